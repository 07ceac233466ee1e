// The small moving and sounding parts of the real level scenes and their prefabs: the floor mist,
// the toy's reload pose, the plane's propeller and marks, the smoke curl, the boxes' hiss and the
// bubble that carries little ghosts.
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/scr_ghostPlane_main.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/toys/scr_gunFire.h"
#include "support/RealScenes.h"
#include "support/RecordingAudio.h"

namespace {

// Runs on scenes opened through RealScenes, so paths such as "room/nightMist" must exist in the
// opened level. The helpers only shorten lookups and frame stepping, and they keep no state
// between calls.
class LevelDressing : public RealScenes {
 protected:
  // Rounds to the nearest whole frame at 60 a second, so 0.7 gives 42 frames even when the product
  // lands just under 42. Plain truncation could lose a frame there.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Sends the start message itself, so no touch is needed. It runs no frames afterwards, and
  // callers must tick before they look for anything the start brings about.
  void startNight(const char* scene) {
    open(scene);
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  }
  // A null result is reported here but does not stop the test, so callers that dereference the
  // object should assert on it first.
  eng::GameObject* spawn(const char* tag, eng::Vec3 at) {
    eng::GameObject* o = scr_objectPooler::Instance->SpawnFromPool(tag, at, 0);
    EXPECT_NE(o, nullptr) << tag;
    return o;
  }
  // The object must carry a SpriteRenderer, since the result is dereferenced unchecked.
  static int order(eng::GameObject& o) { return o.getComponent<eng::SpriteRenderer>()->sortingOrder; }
  static int order(eng::Transform* t) { return order(t->gameObject()); }
  float mistAlpha() { return engine.find("room/nightMist")->getComponent<eng::SpriteRenderer>()->color.a; }
};

TEST_F(LevelDressing, TheFloorMistLiftsWhenTheNightStartsAndRollsBackWhenItEnds) {
  open("level_3");
  seconds(3);
  // Three seconds without a start must change nothing, which ties the lifting to the start message
  // and not to time since loading.
  EXPECT_FLOAT_EQ(mistAlpha(), 1) << "it lies there while the child waits for the start";
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  seconds(2);
  EXPECT_FLOAT_EQ(mistAlpha(), 0);
  // The flag is static, so setting it ends the night without a battle being played. The check
  // below asks only for more than 0.8, so the mist need not have settled fully by then.
  scr_sceneManager::won = true;
  seconds(3);
  EXPECT_GT(mistAlpha(), 0.8f);
}

// Every reload shows the fresh clip going into the toy, not only the first one.
TEST_F(LevelDressing, EachReloadShowsTheFreshClipGoingIn) {
  startNight("level_3");
  scr_gunFire* gun = nullptr;
  // Waits at most 600 frames, ten seconds, for both the gun and open interaction. The gun is
  // looked up after each frame because it need not be there when the scene opens.
  for (int guard = 0; guard < 60 * 10 && !(gun && scr_sceneManager::interactionOn); ++guard) {
    frames(1);
    if (eng::GameObject* g = engine.findWithTag("gun")) gun = g->getComponent<scr_gunFire>();
  }
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(gun->reloadingBody, nullptr);
  eng::GameObject* clip = &gun->reloadingBody->transform().find("clip")->gameObject();
  // Taken before the first reload, so it is the value each later reload has to restore.
  const int restOrder = order(gun->gameObject());
  // No release follows, so the press is held through both passes. That alone has to bring on the
  // two reloads, as the loops below only run frames.
  input->push(eng::RawEvent::down(0, eng::Camera::main()->worldToScreen({3, 2})));

  for (int reload = 0; reload < 2; ++reload) {
    SCOPED_TRACE(reload);
    // The previous pass ended with reloading false, so the second pass waits here for a new reload
    // and cannot count the first one twice.
    for (int guard = 0; guard < 60 * 5 && !gun->reloading; ++guard) frames(1);
    ASSERT_TRUE(gun->reloading);
    // Gives the pose a frame to follow the flag before it is looked at.
    frames(1);
    EXPECT_TRUE(gun->reloadingBody->activeInHierarchy());
    EXPECT_TRUE(clip->activeInHierarchy()) << "the fresh clip shows at the start of the reload";
    seconds(0.7);
    // Reads the clip's own flag and not its visibility in the hierarchy. A hidden parent would
    // make the latter false too and prove nothing about the clip.
    EXPECT_FALSE(clip->activeSelf()) << "and has gone in by the end of the pose's animation";
    // During the pose the gun's own sprite drops to order -1. The check after the reload makes
    // sure that this does not stick.
    EXPECT_EQ(order(gun->gameObject()), -1);
    for (int guard = 0; guard < 60 * 3 && gun->reloading; ++guard) frames(1);
    frames(1);
    EXPECT_FALSE(gun->reloadingBody->activeInHierarchy());
    EXPECT_EQ(order(gun->gameObject()), restOrder);
  }
}

// The plane's drawing order is drawn anew at every spawn; its marks and propeller follow it, so
// another monster in front of the plane is never drawn under the plane's scratches.
TEST_F(LevelDressing, PlanePartsStayJustAboveItsBodyAndThePropellerSpinsClockwise) {
  open("level_30");  // plain planes: level_29 sends armoured ones
  // Fixes the random sequence, so the orders drawn for the three spawns do not change from one run
  // to the next.
  eng::Random::seed(3);
  eng::GameObject* plane = nullptr;
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE(life);
    // Each pass spawns anew and so draws a new order. The last plane is kept for the propeller
    // check after the loop.
    plane = spawn("ghost_plane", {0, 2.5f, 0});
    ASSERT_NE(plane, nullptr);
    // One point of damage is enough to bring out a mark. Without it the propeller alone would show
    // and the count below would fall short of two.
    plane->getComponent<scr_ghostPlane_main>()->HitByRay(1);
    frames(2);
    eng::Transform& body = plane->transform().find("renderObject")->gameObject().transform();
    const int bodyOrder = order(body.gameObject());
    int shown = 0;
    for (eng::Transform* part : body.children()) {
      // Marks that are not showing are left out of both the order check and the count. Active
      // children must have a SpriteRenderer, because order() reads it.
      if (!part->gameObject().activeInHierarchy()) continue;
      ++shown;
      EXPECT_EQ(order(part), bodyOrder + 1) << part->gameObject().name();
    }
    EXPECT_GE(shown, 2) << "a damage mark and the propeller";
  }
  eng::Transform* propeller = plane->transform().find("renderObject/propeller");
  const float before = propeller->rotation();
  frames(15);  // a quarter second at 480 degrees a second
  // Folds the difference into -180 to 180, so passing the 360 mark does not matter: a raw
  // difference of 240 becomes -120. The turn has to stay under 180 degrees for its sign to show
  // the direction, which is why only 15 frames are run.
  const float turned = std::remainder(propeller->rotation() - before, 360.0f);
  EXPECT_NEAR(turned, -120, 1);
}

TEST_F(LevelDressing, EachSmokePuffCurlsFromItsOwnAngleEightDegreesAFrame) {
  open("level_3");
  std::vector<float> starts;
  for (int i = 0; i < 2; ++i) {
    eng::Transform* swirl = spawn("puff", {float(i), 0, 0})->transform().find("swirl");
    ASSERT_NE(swirl, nullptr);
    // Read before any frame runs, so it is the angle the spawn gave the puff and not one already
    // turned.
    const float start = swirl->localRotation();
    frames(3);
    // Three frames of eight degrees make 24, negative because the curl turns clockwise. The
    // remainder again hides a wrap past 360.
    EXPECT_NEAR(std::remainder(swirl->localRotation() - start, 360.0f), -24, 0.01);
    starts.push_back(start);
  }
  EXPECT_NE(starts[0], starts[1]);
}

// Sunday of the second week sends bubbles of three little ghosts: the bubble heads for the bed
// facing its way from either side, each ghost is shot on its own and the bubble goes with the last.
TEST_F(LevelDressing, ABubbleCarriesItsGhostsToTheBedAndGoesWithTheLast) {
  open("level_14");
  const eng::Vec3 bed = engine.findWithTag("sleepingBaby")->transform().position();
  // One bubble from the left and one from the right, so a heading that is right for one side only
  // is caught.
  for (const float x : {-5.f, 5.f}) {
    SCOPED_TRACE(x);
    eng::GameObject* group = spawn("ghost_bubble", {x, 3, 0});
    ASSERT_NE(group, nullptr);
    frames(30);
    const eng::Vec3 at = group->transform().position();
    // After half a second the bubble must have come nearer the middle and lower than its start at
    // height 3, whichever side it came from.
    EXPECT_LT(std::abs(at.x), 5);
    EXPECT_LT(at.y, 3);
    // The factor 180/pi turns the angle from atan2 into degrees. It is measured from the bubble's
    // present place, not from where it spawned.
    const float heading = std::atan2(bed.y - at.y, bed.x - at.x) * 57.29578f;
    EXPECT_NEAR(std::remainder(group->transform().find("bubble")->rotation() - heading, 360.0f), 0, 2)
        << "the bubble faces the way it goes";

    auto* manager = engine.findWithTag("GameController")->getComponent<scr_sceneManager>();
    // The count runs on through both passes, so the kills of the first bubble have to be taken off
    // for the second.
    const int killsBefore = manager->kills;
    std::vector<scr_ghost_main*> ghosts;
    for (const char* kid : {"kid1", "kid2", "kid3"}) {
      eng::Transform* k = group->transform().find(kid);
      ASSERT_NE(k, nullptr);
      ASSERT_TRUE(k->gameObject().activeInHierarchy()) << kid;
      // The three ghosts are gathered before the first shot, so the shooting loop does not depend
      // on how the group looks once some are gone.
      ghosts.push_back(k->gameObject().getComponent<scr_ghost_main>());
    }
    for (scr_ghost_main* g : ghosts) {
      // Checked before each shot, the last one included: the bubble has to stay as long as one
      // ghost is left.
      EXPECT_TRUE(group->activeSelf());
      // A hit of exactly the remaining health is enough to kill the ghost.
      g->HitByRay(g->health);
      frames(1);
      EXPECT_FALSE(g->gameObject().activeSelf());
    }
    EXPECT_FALSE(group->activeSelf()) << "gone in the frame its last ghost went";
    EXPECT_EQ(manager->kills - killsBefore, 3);
  }
}

// Two boxes on the floor must not hiss as one: each starts its fuse at its own pitch and volume.
TEST_F(LevelDressing, EachBoxHissesAtItsOwnPitchAndVolume) {
  auto owned = std::make_unique<RecordingAudio>();
  RecordingAudio* recorder = owned.get();
  recorder->open();
  eng::Audio::init(std::move(owned));
  open("level_44");
  const auto hissPitches = [&](eng::GameObject* box) {
    std::vector<float> pitches;
    recorder->plays.clear();
    box->setActive(false);
    box->setActive(true);
    for (const RecordingAudio::Play& p : recorder->plays)
      if (p.params.loop) pitches.push_back(p.params.pitch);
    return pitches;
  };
  std::vector<float> heard;
  for (eng::GameObject* box : scr_objectPooler::Instance->poolDictionary.at("scary_box")) {
    auto* source = box->getComponent<eng::AudioSource>();
    const std::vector<float> pitches = hissPitches(box);
    ASSERT_EQ(pitches.size(), 1u) << "one fuse hiss per box";
    EXPECT_FLOAT_EQ(pitches[0], source->pitch()) << "the pitch is set before the hiss starts";
    EXPECT_GE(source->pitch(), 0.85f);
    EXPECT_LE(source->pitch(), 1.2f);
    EXPECT_GE(source->volume(), 0.45f);
    EXPECT_LE(source->volume(), 0.7f);
    heard.push_back(pitches[0]);
    box->setActive(false);
  }
  eng::Audio::shutdown();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_NE(heard[0], heard[1]);
}

}  // namespace
