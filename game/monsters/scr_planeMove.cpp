#include "game/monsters/scr_planeMove.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "game/monsters/MonsterContract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_plane_pingPong.h"

namespace {
constexpr const char* kMarkerTag = "plane_pingPong";
constexpr const char* kEngineObject = "renderObject";
}  // namespace

void scr_planeMove::describe(eng::TypeBuilder<scr_planeMove>& b) {
  b.field("ghostName", &scr_planeMove::ghostName)
      .namesKey("pool tag")
      .field("speed", &scr_planeMove::speed)
      .field("spawnFrequency", &scr_planeMove::spawnFrequency)
      .range(monsters::kMinDropInterval, monsters::kMaxSpawnSeconds)
      .field("holdDuration", &scr_planeMove::holdDuration)
      .range(0.0, monsters::kMaxSpawnSeconds)
      .field("spawnCount", &scr_planeMove::spawnCount)
      .range(0.0, monsters::kMaxPassengers)
      .field("canMove", &scr_planeMove::canMove)
      .field("holdtime", &scr_planeMove::holdtime)
      .field("spawntime", &scr_planeMove::spawntime)
      .field("flipScale", &scr_planeMove::flipScale)
      .field("spawnedCounting", &scr_planeMove::spawnedCounting)
      .field("renderObj", &scr_planeMove::renderObj);
}

void scr_planeMove::setEngineVolume(float v) {
  if (audsrc) audsrc->setVolume(v);
}

void scr_planeMove::onCreate() {
  if (eng::Transform* t = transform().find(kEngineObject))
    audsrc = t->gameObject().getComponent<eng::AudioSource>();
}

void scr_planeMove::onEnable() {
  holdtime = 0;
  spawntime = 0;
  canMove = false;  // a new plane first holds still
  // A re-used plane would keep the way its last life ended and could leave the room at once
  // without being seen: each life starts heading for the middle, its drawing unmirrored.
  flipScale = transform().position().x > 0 ? -1 : 1;
  if (renderObj) {
    const eng::Vec3 s = renderObj->transform().localScale();
    currentScale = {std::fabs(s.x), s.y};
    // Drawn the way it will fly from its first frame, not the way the last life ended.
    renderObj->transform().setLocalScale({currentScale.x * static_cast<float>(flipScale), s.y, s.z});
  }
  spawnedCounting = 0;
  setEngineVolume(0);
}

void scr_planeMove::onFrame() {
  const float dt = eng::Time::delta();
  if (!canMove) {
    holdtime += dt;
    if (holdtime > holdDuration) {
      holdtime = 0;
      spawntime = 0;
      canMove = true;
      spawnedCounting = 0;
    }
    setEngineVolume(0);
    return;
  }

  const float step = scr_sceneManager::slowmoSettings * speed * dt * static_cast<float>(flipScale);
  const eng::Vec2 along = transform().right() * step;
  transform().setPosition(transform().position() + eng::Vec3(along));
  if (renderObj)
    renderObj->transform().setLocalScale({currentScale.x * static_cast<float>(flipScale), currentScale.y,
                                          renderObj->transform().localScale().z});

  // Drops keep the frame clock: slow motion slows the flight, not the passengers.
  spawntime += dt;
  if (spawntime > spawnFrequency && static_cast<float>(spawnedCounting) < spawnCount) {
    scr_objectPooler::Spawn(ghostName, transform().position(), transform().rotation());
    spawntime = 0;
    spawnedCounting += 1;
  }
  setEngineVolume(1);
}

void scr_planeMove::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled() || !other.gameObject().compareTag(kMarkerTag)) return;
  auto* marker = other.gameObject().getComponent<scr_plane_pingPong>();
  if (!marker) return;
  scriptPingPong = marker;
  canMove = false;
  flipScale = marker->flipScale;
}
