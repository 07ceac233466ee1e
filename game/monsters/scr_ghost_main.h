#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/monsters/MonsterContract.h"

namespace eng {
class AudioSource;
class GameObject;
class SpriteRenderer;
class TextRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;
class scr_sceneManager;
class scr_ghost_linearForce;

// The floating monster: plain, dancing, freezer, kid ghost and the boss level's floaters. It
// drifts to the child (its movement component does that), shrinks while it takes hits, blinks,
// and dies through the shared kill sequence on its own next frame.
class scr_ghost_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_main>& b);

  // Per kind, set on the template.
  bool bossLevel = false;
  float health = 1;
  float maxSize = 1;
  float minSize = 0.5f;
  float tempHealth = 1;
  float pointsValue = 0;
  std::string deadBodyName = "ps_floater";
  std::shared_ptr<const eng::Sprite> ghost, ghostHit, ghostBlink, ghostEntry;
  float currentScale = 1;
  float flipScale = 1;
  float t = 0;          // hit-flash timer
  float blinkTime = 1;  // seconds between blinks
  float t2 = 0;         // blink cycle
  float t3 = 0;         // blink frame
  bool dancingGhost = false;
  bool freeze = false;
  bool kidGhost = false;
  // Hit sounds, one picked at random per hit.
  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;

  // Run state and partners.
  eng::GameObject* playerObj = nullptr;
  eng::GameObject* bossHead = nullptr;
  scr_levelStats* levelStats = nullptr;
  bool insideBonusZone = false;
  bool gotHit = false;
  bool gameover = false;
  eng::TextRenderer* textMeshPt = nullptr;
  eng::SpriteRenderer* sr = nullptr;
  scr_sceneManager* scrSceneManager = nullptr;
  scr_ghost_linearForce* scrDancingForce = nullptr;
  eng::Component* scrBossHealth = nullptr;
  eng::AudioSource* audSrc = nullptr;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  // Points and death effect; the floater itself stays as it is.
  void Vanish();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void hit(float hitVal);
  void setUpMovement();
  void show(const std::shared_ptr<const eng::Sprite>& s);
  void watchBoss();
  void findBoss();
  void touched(eng::Collider& other);
  monsters::BossWatch bossWatch_;
};
