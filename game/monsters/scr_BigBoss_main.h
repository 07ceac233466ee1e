#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_bigBossHealthDisplay;
class scr_bigMonster_move;
class scr_ghostSpawner;
class scr_level_musicLibrary;
class scr_machineCtrl;
class scr_music_libraryGeneral;

// The last night's boss, on its head (tag "bigBossWeakPoint"). Its health is seven stages; the
// wave script starts battle phases (bossBattleMode, reset) in which it throws four punches, and
// each stage it loses slows time, blasts the room, and sends it into hiding. After the seventh
// the end sequence wins the night.
class scr_BigBoss_main final : public eng::Component {
 public:
  static constexpr int kStages = 7;
  static constexpr int kDefeated = kStages + 1;
  static constexpr int kPunchSpawners = 4;
  static void describe(eng::TypeBuilder<scr_BigBoss_main>& b);

  // The time between punches at a stage (1..7); other stages keep `current`.
  static float punchGapFor(int stage, float current);

  bool laughingDone = false;
  eng::AudioSource* audSrc = nullptr;  // the level music
  eng::AudioSource* audSfx = nullptr;
  scr_music_libraryGeneral* scrSfxLib = nullptr;  // 1 laugh, 2..5 hit
  int bossStage = 1;
  bool bossBattleMode = false;
  bool onScreen = false;
  bool bossSafe = false;
  std::vector<eng::GameObject*> punchSpawners;
  std::vector<float> bossHealth;
  bool bigBossHurt = false;
  bool reset = true;
  std::shared_ptr<const eng::Sprite> bossNormal, bossHit, bossRetreating, bossBlink, bossAttacking;
  eng::GameObject* blastRadius = nullptr;
  float punchGapTime = 5;
  float punchTimer = 0;
  float punchCount = 0;
  scr_bigBossHealthDisplay* scrBossHealth = nullptr;
  eng::GameObject* bossHealthObj = nullptr;
  scr_bigMonster_move* scriptMonsterMove = nullptr;
  std::vector<scr_ghostSpawner*> scrPunchSpawner;
  float timer1 = 0;   // quiet time after the last punch
  double timer2 = 0;  // real time of the last hurt
  float timer3 = 0;   // hit flash
  float blinkTime = 1, t2 = 0, t3 = 0;
  bool gotHit = false;
  eng::GameObject* bossHead = nullptr;
  bool freezNow = false;
  bool theEndAnimation = false;
  eng::SpriteRenderer* sr = nullptr;
  scr_machineCtrl* scrMachine = nullptr;
  scr_level_musicLibrary* scrMusicLibrary = nullptr;

  void HitByRay(float v);

  void onCreate() override;
  void onFrame() override;

 private:
  void show(const std::shared_ptr<const eng::Sprite>& s);
  void blink(float dt);
  void hurt();
  void battle(float dt);
  void playSfx(int index, float pitchLo, float pitchHi, float volLo, float volHi);
  void clearPunchCounts();
};
