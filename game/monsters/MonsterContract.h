#pragma once
// What every monster kind shares: the tags others find monsters by, and the scoring steps of a
// kill (multiplier and points) that all kinds with a kill count run the same way.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class Component;
class GameObject;
class Transform;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace eng
class scr_levelStats;
class scr_ghost_linearForce;

namespace monsters {

// Bounds on spawn timings and areas written in scene files: far beyond any night's, close enough
// that every spawn comes round (an interval of 1e308 never would). Intervals at or below 0 spawn
// every frame; content uses -1.
inline constexpr double kMaxSpawnSeconds = 600;
inline constexpr double kMinSpawnInterval = -60;
inline constexpr double kMinDropInterval = 0.05;  // a plane's passengers, one per this many seconds
inline constexpr double kMaxSpawnReach = 50;      // world units (the view is 10 high)
inline constexpr double kMaxPassengers = 100;

inline constexpr const char* kTagGhost = "ghost";
inline constexpr const char* kTagGhostShield = "ghost_shield";
inline constexpr const char* kTagSleepingBaby = "sleepingBaby";
inline constexpr const char* kTagUnderBed = "underBed";
inline constexpr const char* kTagBoundingBox = "boundingBox";
inline constexpr const char* kTagBonusZone = "bonusPointsZone";
inline constexpr const char* kTagGameController = "GameController";
inline constexpr const char* kTagBossWeakPoint = "bigBossWeakPoint";
inline constexpr const char* kTagSpiderThread = "spider_thread";
inline constexpr const char* kTagRoom = "room";
inline constexpr const char* kFloorName = "floor";
inline constexpr const char* kTagExplosionRadius = "explosionRadius";
inline constexpr const char* kTagCrawlerWaypoint = "crawler_waypoint";
inline constexpr const char* kTagPusherWaypoint = "crawler_waypoint1";
inline constexpr const char* kPoolTextPoint = "textPoint";
inline constexpr const char* kPoolFloaterRemains = "ps_floater";
inline constexpr const char* kPoolSpiderRemains = "ps_spider";
inline constexpr const char* kPoolCrawlerRemains = "ps_crawler";
inline constexpr const char* kPoolShieldRemains = "shield_dead";
inline constexpr const char* kPoolPuff = "puff";
inline constexpr const char* kPoolKidGhost = "ghost_kid";
inline constexpr const char* kPoolBigPuff = "bigPuff";
inline constexpr const char* kTagScaryBox = "scary_box";

// The run has ended (won or lost): monsters leave without points.
bool runOver();

// Steps 1 and 2 of a kill: inside the bonus zone the multiplier rises and its text ("3X") rises
// from the monster, otherwise it drops to 1; points are added while the run is on. Returns false
// when the text could not be taken from the pool, in which case the points are not added.
// `textOut` receives the multiplier text when one was spawned.
bool scoreKill(scr_levelStats* stats, bool insideBonusZone, float pointsValue, eng::Vec3 position,
               float textRotation, eng::TextRenderer** textOut = nullptr);

// Spawns a death effect and gives it the monster's local scale (size and facing).
eng::GameObject* spawnRemains(const std::string& tag, eng::Vec3 position, float rotation, eng::Vec3 scale);

// The smoke under a death effect: a "puff" at its pose, its scale times a random factor in
// puffRange - 1 .. puffRange + 1.
eng::GameObject* spawnPuff(eng::Vec3 position, float rotation, eng::Vec3 scale, float puffRange);

// k of the way from one heading to another (degrees) the short way round, so 23 to 342 passes
// through 0; k >= 1 ends on the very heading asked for.
float lerpAngle(float from, float to, float k);

// A crawling life's pace: speed ± 3, and the squash rate that goes with it.
void drawCrawlSpeed(float speed, float& tempSpeed, float& squezeSpeed);

// A crawl's turn at a waypoint, one step: the rotation and the position (as a vector from the
// origin) turn by k of the way to angleToTurn and to the landing line, which is the waypoint's
// height for a floor waypoint and its x otherwise.
void stepTurn(eng::Transform& tr, float angleToTurn, eng::Vec3 landingPos, bool onGround, float k);

// A uniform random point of the box of half-size (xRange, yRange) around `centre`, at z = 0.
eng::Vec3 randomPointAround(eng::Vec3 centre, float xRange, float yRange);

using SpritePtr = std::shared_ptr<const eng::Sprite>;
using ClipList = std::vector<std::shared_ptr<const eng::AudioClip>>;

// Seconds a hit frame and a blink frame stay; the entry frame shows this long after enabling.
inline constexpr float kFlashSeconds = 0.15f;
inline constexpr float kEntrySeconds = 0.1f;

// The sprite cycle's clocks and frames, shared by every kind that blinks.
struct BlinkFrames {
  SpritePtr ghost, ghostBlink, ghostEntry;
};
// Entry frame while t2 < 0, then the normal frame; a blink of kFlashSeconds every blinkTime seconds
// unless a hit is shown.
void entryAndBlink(eng::SpriteRenderer* sr, const BlinkFrames& f, float& t2, float& t3, float blinkTime,
                   bool gotHit, float dt);

// Mirrors a monster that starts right of the child; returns the flip (-1 or +1) and the child.
float faceAwayFromChildSide(eng::GameObject& self, float size, eng::GameObject** childOut);

// The floater movement's draw for one life: a dancing one sways and is faster.
void setUpFloaterMovement(scr_ghost_linearForce* move, bool dancing);

// Scale between minSize and maxSize by the share of health left, clamped to 0..1.
float sizeByHealth(float tempHealth, float health, float minSize, float maxSize);

// Helmet picture (1 intact .. 4 nearly broken) by the helmet's share left: tempHealth - health
// against shieldHealth, above 75 %, 50 %, 25 %.
int helmetWear(float tempHealth, float health, float shieldHealth);

// The helmet picture for that share (see helmetWear), of intact .. nearly broken.
SpritePtr helmetPicture(const std::array<SpritePtr, 4>& wear, float tempHealth, float health,
                        float shieldHealth);
// A hit shows on the helmet while it is worn, else on the body.
void showHelmetHit(eng::GameObject* helmet, eng::SpriteRenderer* helmetRenderer, const SpritePtr& helmetHit,
                   eng::SpriteRenderer* body, const SpritePtr& bodyHit);

// A hit sound unless one is playing: clips[first .. first+count) at random, pitch 1..1.5.
void playHitSound(eng::AudioSource* src, const ClipList& clips, size_t first, size_t count, float volMin,
                  float volMax);

// The world directions of an object's rotation alone, whatever its mirroring: what a monster
// moves along when it walks forward or lowers itself.
eng::Vec2 rotationRight(float worldDegrees);
eng::Vec2 rotationUp(float worldDegrees);

// The final night's boss as its floaters watch it: found by its weak point's tag and read through
// its registered `freezNow` field, so floaters need not know its class.
struct BossWatch {
  eng::GameObject* head = nullptr;
  eng::Component* boss = nullptr;
  const bool* freezNow = nullptr;
  void find(eng::GameObject& self);
  // Looks for the boss while none is known; once known, true while it is losing a stage (every
  // floater on screen then dies, with points).
  bool losingAStage(eng::GameObject& self);
};

// Advances the hit flash; true on the frame it ends (gotHit cleared, the clock back to 0).
bool hitFlashEnds(float& t, bool& gotHit, float dt);
// A copy back from the pool starts without its last life's hit flash, hit sound or hit frame:
// the flag and its clock cleared, `normal` shown when given.
void forgetHit(bool& gotHit, float& t, eng::SpriteRenderer* sr = nullptr, const SpritePtr& normal = nullptr);

// The kill sequence of floaters, helmeted floaters and spiders, run each frame after the sprite
// cycle: when the run has ended health drops to 0 without points or kill; with no health left
// the monster vanishes (`vanish`), counts a kill unless the run ended, and `leaving` is switched
// off. True when it went.
template <class VanishFn>
bool killSequence(float& tempHealth, bool& gameover, int* kills, eng::GameObject& leaving, VanishFn vanish);

// A freezer's remains: its ice, then its broken helmet.
void spawnFreezerRemains(eng::Vec3 position, float rotation, eng::Vec3 scale);

// Vanish of the kinds that score like the floater: multiplier and points, then the remains at the
// monster's place with its local scale (a freezer's ice and broken helmet instead of `remains`).
struct Scoring {
  scr_levelStats* stats;
  bool insideBonusZone;
  float pointsValue;
};
void vanishWithRemains(const eng::Transform& monster, const Scoring& s, const std::string& remains,
                       bool freeze, eng::TextRenderer** textOut);

// A hit shrinks the monster by the share of health left, keeping its facing; returns the new size.
float shrinkByHealth(eng::Transform& monster, float tempHealth, float health, float minSize, float maxSize,
                     float flipScale);

// What touching an object means to a monster: reaching the child (or the area under the bed, for
// kinds that notice it), or leaving the playfield.
enum class Touch { None, Child, Bounds };
Touch touchOf(const std::string& tag, bool underBedCounts);
// Reacts to a touch as every kind does: reaching the child drops the multiplier to 1 and removes
// `leaving`, the playfield limit removes it silently. True when it left.
bool leaveOnTouch(const std::string& tag, bool underBedCounts, scr_levelStats* stats,
                  eng::GameObject& leaving);

void switchOff(eng::GameObject& o);

// The component of a monster that takes HitByBullet (blasts and thrown shots call it directly).
eng::Component* bulletReceiver(const eng::GameObject& monster);

template <class VanishFn>
bool killSequence(float& tempHealth, bool& gameover, int* kills, eng::GameObject& leaving, VanishFn vanish) {
  if (runOver()) {
    tempHealth = 0;
    gameover = true;
  }
  if (!gameover && tempHealth > 0) return false;
  vanish();
  if (!gameover && kills) *kills += 1;
  switchOff(leaving);
  return true;
}

}  // namespace monsters
