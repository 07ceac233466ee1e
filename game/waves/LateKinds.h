#pragma once
#include <string>
#include <vector>

#include "game/waves/TableNight.h"

// The counted kinds the nights of weeks 5 to 7 share, with the spawner fields that feed them.
namespace waves::late {

inline const std::vector<std::string> kFloatTrio{"floatSpawner1", "floatSpawner2", "floatSpawnerMove"};
inline const std::vector<std::string> kFloatPair{"floatSpawner1", "floatSpawner2"};
inline const std::vector<std::string> kCrawlerPair{"crawlerSpawn1", "crawlerSpawn2"};
inline const std::vector<std::string> kCrawlerFour{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3",
                                                   "crawlerSpawn4"};
inline const std::vector<std::string> kSpiderTrio{"spiderSpawner1", "spiderSpawner2", "spiderSpawnerMove"};
inline const std::vector<std::string> kBags{"bagSpawner1", "bagSpawner2"};
inline const std::vector<std::string> kPushers{"boxPusher1", "boxPusher2"};
inline const std::vector<std::string> kGenerators{"boxGenerator1", "boxGenerator2"};
inline const std::vector<std::string> kFloaterTrio{"floaters1", "floaters2", "floatersMove"};
inline const std::vector<std::string> kTopTrio{"spawner1", "spawner2", "spawner3"};

inline KindShape planes() { return {"totalPlane", "planeSpawned", {"spawner_plane"}}; }
inline KindShape crawlerPair() { return {"totalCrawlers", "crawlersSpawned", kCrawlerPair}; }
inline KindShape crawlerFour() { return {"totalCrawlers", "crawlersSpawned", kCrawlerFour}; }
inline KindShape floatTrio() { return {"totalFloaters", "floatersSpawned", kFloatTrio}; }
inline KindShape spiderTrio() { return {"totalSpiders", "spidersSpawned", kSpiderTrio}; }
inline KindShape bags(const char* total = "totalBags") { return {total, "bagsSpawned", kBags}; }
inline KindShape pushers() { return {"totalBoxPusher", "boxPusherSpawned", kPushers}; }
// Boxes steer the waves only: no total, neither on the slider nor in the end check.
inline KindShape boxes() { return {"", "boxSpawned", kGenerators}; }
inline KindShape floaterTrio() { return {"totalFloaters", "floatersSpawned", kFloaterTrio}; }
inline KindShape topTrio() { return {"totalFloaters", "floaterSpawned", kTopTrio}; }

// The cascade most of these nights use: S == 27, then S > 24.
inline Cascade cascade27(Kinds kinds) { return {.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = kinds}; }

// The roaming floater spawner between its two fixed neighbours, x only.
inline constexpr const char* kMove = "floatSpawnerMove";

}  // namespace waves::late
