// Every real night keeps the room busy: the first monster shows within 5 s of START, and the
// room is never empty (no monster alive on screen) for more than 10 s. The player is a quick one
// with the starting toy: a moment after a monster shows it fires at the one nearest the child,
// every shot a hit, at the toy's rate, clip and reload. A quicker killer would see longer gaps,
// a slower one shorter. The child keeps her sleep, so every night is played to its end. Times
// are the game's own (scaled) seconds.
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/scr_levelStats.h"
#include "game/powerups/scr_bottom_powerUpSlot.h"
#include "game/powerups/scr_powerUpMasterUi.h"
#include "support/RealScenes.h"

namespace {

constexpr double kFirstMonsterSeconds = 5;
// Three nights' wave tables hold their first wave until the timer passes 5 s: the frame after.
constexpr double kFrameSlack = 0.05;
constexpr double kLongestEmptySeconds = 10;
// Nights whose wave table itself stops every spawner for longer than the room can stay busy
// against this player (the pause is the table's, no scene value shortens it): the room may stand
// empty no longer than what is left of that pause once the monsters out before it are shot.
struct TablePause {
  int night;
  double seconds;
  const char* why;
};
constexpr TablePause kTablePauses[] = {
    {10, 12.5, "14 s after the first four crawlers"},
    {35, 13, "26 s once its armoured plane is out"},
    {36, 10.5, "14 s after the first bags"},
    {50, 13.5,
     "for the boss's retreat, the 4 s before its next stage and that stage's first minion, whose slow pace "
     "lets the starting toy win the night"},
};
// The room's view at 16:9, in world units around the camera: 10 high.
constexpr float kHalfHeight = 5.0f, kHalfWidth = 5.0f * 16 / 9;
constexpr double kBoundSeconds = 20 * 60;

// The starting toy's gun, and how long the player takes to turn to a new target.
constexpr double kSecondsBetweenShots = 0.22, kReloadSeconds = 1.5, kReactionSeconds = 0.35;
constexpr int kClip = 10;
constexpr float kDamage = 1.0f;

// What a shot can hit, and what counts as a monster in the room: the boss while its weak point
// is on screen, and the box pushers' fused box, a threat though no shot hurts it.
constexpr const char* kShotTargets[] = {"ghost", "ghost_shield", "spider_thread", "ghostBubbles",
                                        "bigBossWeakPoint"};
constexpr const char* kMonsterTags[] = {"ghost", "bigBossWeakPoint", "scary_box"};

struct Pacing {
  double firstMonster = -1;  // seconds after START; -1: none came
  double longestEmpty = 0;
  double emptyFrom = 0;  // when that longest empty stretch began
  double seconds = 0;
};

class RoomNeverEmpty : public RealScenes, public ::testing::WithParamInterface<int> {
 protected:
  eng::PhysicsWorld world{engine};

  bool onScreen(const eng::GameObject* o) const {
    const eng::Vec3 p = o->transform().position();
    return std::fabs(p.x - camera.x) <= kHalfWidth && std::fabs(p.y - camera.y) <= kHalfHeight;
  }
  bool monsterOnScreen() {
    for (const char* tag : kMonsterTags)
      for (eng::GameObject* o : engine.findAllWithTag(tag))
        if (o->activeInHierarchy() && onScreen(o)) return true;
    return false;
  }
  // The power-up tutorial holds the night until its slot is pressed, as a player does at once.
  void answerTutorial() {
    auto* master = engine.findObjectOfType<scr_powerUpMasterUi>();
    if (!master || !master->tutorObj || !master->tutorObj->activeInHierarchy()) return;
    for (auto* slot : engine.findObjectsOfType<scr_bottom_powerUpSlot>())
      if (slot->powerUpIHave == 1) slot->OnButtonPress();
  }
  eng::GameObject* nearestToChild() {
    eng::GameObject* child = engine.findWithTag("sleepingBaby");
    const eng::Vec3 c = child ? child->transform().position() : eng::Vec3{0, -4, 0};
    eng::GameObject* best = nullptr;
    float bestDistance = 0;
    for (const char* tag : kShotTargets)
      for (eng::GameObject* o : engine.findAllWithTag(tag)) {
        if (!o->activeInHierarchy() || !onScreen(o)) continue;
        const eng::Vec3 p = o->transform().position();
        const float d = std::hypot(p.x - c.x, p.y - c.y);
        if (!best || d < bestDistance) best = o, bestDistance = d;
      }
    return best;
  }
  void shoot(double dt) {
    nextShot -= dt;
    if (!scr_sceneManager::interactionOn) return;
    eng::GameObject* target = nearestToChild();
    if (target != aimedAt) {
      aimedAt = target;
      if (nextShot < kReactionSeconds) nextShot = kReactionSeconds;
    }
    if (!target || nextShot > 0) return;
    target->sendMessage("HitByRay", kDamage);
    if (--clip == 0) {
      clip = kClip;
      nextShot = kReloadSeconds;
    } else {
      nextShot = kSecondsBetweenShots;
    }
  }

  Pacing play(const std::string& scene) {
    eng::Random::seed(1);
    open(scene.c_str());
    eng::GameObject* startButton = engine.find("Canvas/startHolder/startButton");
    EXPECT_NE(startButton, nullptr) << scene;
    if (!startButton) return {};
    startButton->sendMessage("gameStart");
    auto* stats = engine.findWithTag("GameController")->getComponent<scr_levelStats>();
    Pacing out;
    double lastSeen = 0;
    const int bound = static_cast<int>(kBoundSeconds * 60);
    for (int frame = 0; frame < bound && !scr_sceneManager::won && !scr_sceneManager::lost; ++frame) {
      frames(1);
      stats->remainingHealth = stats->totalHealth;
      out.seconds += eng::Time::delta();
      if (eng::GameObject* cam = engine.find("Main Camera")) camera = cam->transform().position();
      if (monsterOnScreen()) {
        if (out.firstMonster < 0) out.firstMonster = out.seconds;
        if (out.seconds - lastSeen > out.longestEmpty) {
          out.longestEmpty = out.seconds - lastSeen;
          out.emptyFrom = lastSeen;
        }
        lastSeen = out.seconds;
      }
      answerTutorial();
      shoot(eng::Time::delta());
    }
    return out;
  }

  eng::Vec3 camera{};
  eng::GameObject* aimedAt = nullptr;
  double nextShot = 0;
  int clip = kClip;
};

TEST_P(RoomNeverEmpty, FirstMonsterSoonAndNoLongEmptyRoom) {
  const std::string scene = "level_" + std::to_string(GetParam());
  const Pacing p = play(scene);
  ASSERT_TRUE(scr_sceneManager::won) << scene << " did not end in " << p.seconds << " s";
  EXPECT_GE(p.firstMonster, 0) << scene << ": no monster ever showed";
  EXPECT_LE(p.firstMonster, kFirstMonsterSeconds + kFrameSlack)
      << scene << ": the first monster shows " << p.firstMonster << " s after START";
  double bound = kLongestEmptySeconds;
  std::string why;
  for (const TablePause& t : kTablePauses)
    if (t.night == GetParam()) bound = t.seconds, why = std::string(" (its waves pause ") + t.why + ")";
  EXPECT_LE(p.longestEmpty, bound) << scene << ": the room stands empty for " << p.longestEmpty << " s from "
                                   << p.emptyFrom << " s after START" << why;
  RecordProperty("first_monster", std::to_string(p.firstMonster));
  RecordProperty("longest_empty", std::to_string(p.longestEmpty));
}

INSTANTIATE_TEST_SUITE_P(RealNights, RoomNeverEmpty, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level_" + std::to_string(p.param);
                         });

}  // namespace
