#pragma once
// What every monster kind shares: the tags others find monsters by, and the scoring steps of a
// kill (multiplier and points) that all kinds with a kill count run the same way.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class TextRenderer;
}
class scr_levelStats;

namespace monsters {

inline constexpr const char* kTagGhost = "ghost";
inline constexpr const char* kTagGhostShield = "ghost_shield";
inline constexpr const char* kTagSleepingBaby = "sleepingBaby";
inline constexpr const char* kTagUnderBed = "underBed";
inline constexpr const char* kTagBoundingBox = "boundingBox";
inline constexpr const char* kTagBonusZone = "bonusPointsZone";
inline constexpr const char* kTagGameController = "GameController";
inline constexpr const char* kTagBossWeakPoint = "bigBossWeakPoint";
inline constexpr const char* kPoolTextPoint = "textPoint";
inline constexpr const char* kPoolPuff = "puff";
inline constexpr const char* kPoolKidGhost = "ghost_kid";
inline constexpr const char* kPoolBigPuff = "bigPuff";
inline constexpr const char* kTagScaryBox = "scary_box";
inline constexpr const char* kTagExplosionRadius = "explosionRadius";
inline constexpr const char* kTagRoom = "room";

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

// A uniform random point of the box of half-size (xRange, yRange) around `centre`, at z = 0.
eng::Vec3 randomPointAround(eng::Vec3 centre, float xRange, float yRange);

}  // namespace monsters
