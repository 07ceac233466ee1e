#include "game/state/scr_gameData.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"

namespace {

scr_gameData* g_instance = nullptr;

// The row's position in kHeroes is the toy number, so the order of the rows must not change.
struct HeroRow {
  HeroData stats;
  int price;
};

// Prices are exact: 1561 and 15001 are not typos. Toys 3, 6 and 9 are level rewards.
constexpr std::array<HeroRow, 12> kHeroes{{
    {{0.25f, 6, 1.5f, 0.5f, 7}, 0},
    {{0.25f, 4, 1.5f, 0.84f, 5}, 720},
    {{0.24f, 8, 1.5f, 0.65f, 5}, 1561},
    {{0.24f, 10, 1.5f, 0.65f, 5}, 0},
    {{0.23f, 12, 1.5f, 0.65f, 5}, 4200},
    {{0.23f, 16, 1.5f, 0.6f, 5}, 5400},
    {{0.22f, 16, 1.5f, 0.75f, 5}, 0},
    {{0.22f, 10, 1.5f, 1.f, 5}, 8400},
    {{0.21f, 16, 1.3f, 0.8f, 5}, 10200},
    {{0.21f, 20, 1.3f, 0.8f, 5}, 0},
    {{0.2f, 24, 1.3f, 1.f, 5}, 15001},
    {{0.18f, 24, 1.3f, 1.2f, 5}, 18000},
}};

bool validHero(int i) { return i >= 0 && i < static_cast<int>(kHeroes.size()); }

constexpr double kConnectivityPeriod = 2.0;

}  // namespace

void scr_gameData::describe(eng::TypeBuilder<scr_gameData>& b) {
  b.field("noLevels", &scr_gameData::noLevels)
      .field("noHeros", &scr_gameData::noHeros)
      .field("clearAllData", &scr_gameData::clearAllData)
      .field("gameId", &scr_gameData::gameId)
      .field("testMode", &scr_gameData::testMode)
      .op("Initialize", &scr_gameData::Initialize)
      .op("FindCurrentLevel", &scr_gameData::FindCurrentLevel)
      .op("ShowStats", &scr_gameData::ShowStats)
      .op("ClearAll", &scr_gameData::ClearAll)
      .op("GameOverReset", &scr_gameData::GameOverReset, {0, keys::kLevelCount - 1});
}

scr_gameData::~scr_gameData() {
  // A duplicate being deleted must not clear the pointer to the surviving instance, hence the
  // comparison.
  if (g_instance == this) g_instance = nullptr;
}

scr_gameData* scr_gameData::instance() { return g_instance; }

void scr_gameData::onCreate() {
  // A later scene brings its own copy of the game data object; the one already alive wins.
  if (g_instance && g_instance != this && !g_instance->gameObject().isDestroyed()) {
    gameObject().engine().destroy(gameObject());
    return;
  }
  // Also reached while an older instance is marked destroyed but not yet deleted; its destructor
  // then finds another pointer here and leaves it alone.
  g_instance = this;
  // Forced off so that the Initialize call below cannot take the ClearAll branch and wipe the
  // progress.
  clearAllData = false;
  noHeros = 12;
  Initialize();
}

void scr_gameData::Initialize() {
  if (clearAllData) {
    clearAllData = false;
    ClearAll();  // initialises again itself
    return;
  }
  eng::Store& store = eng::Saves::store();
  // A value of the wrong type or below what can occur (an edited or damaged save) starts again.
  store.conform(keys::storeRules());
  // The first start speaks the device's language when the table has it.
  if (!store.exists(keys::lan)) {
    const ServiceHooks& h = ServiceHooks::get();
    const std::string device = h.systemLanguage ? h.systemLanguage() : "";
    store.saveString(keys::lan, device == "sp" ? "sp" : "en");
  }
  for (const keys::SaveKey& k : keys::all()) {
    if (!k.createdAtFirstStart || store.exists(k.name)) continue;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int32_t>)
            store.saveInt(k.name, v);
          else if constexpr (std::is_same_v<V, bool>)
            store.saveBool(k.name, v);
          else
            store.saveString(k.name, v);
        },
        k.first);
  }
  moralLevel = store.loadInt(keys::moral);
  FindCurrentLevel();
  ShowStats();
  selectedHero = keys::heroIndex(store.loadInt(keys::selectedHero));
}

int scr_gameData::FindCurrentLevel() {
  // Only the copy is brought into range; the stored value is not rewritten.
  currentLevel = keys::levelIndex(eng::Saves::store().loadInt(keys::currentLevel));
  return currentLevel;
}

void scr_gameData::ShowStats() { coinCount = eng::Saves::store().loadInt(keys::coinCount); }

void scr_gameData::ClearAll() {
  // The language is the player's choice, like the volumes: a reset keeps it.
  const std::string lan = eng::Saves::store().loadString(keys::lan);
  eng::Saves::store().clearAll();
  if (!lan.empty()) eng::Saves::store().saveString(keys::lan, lan);
  // The surviving instance refills the store at once rather than relying on the reloaded scene:
  // the scene may hold no game data object, and its duplicate would remove itself first anyway.
  Initialize();
  gameObject().engine().scenes().reload();
}

HeroData scr_gameData::HeroStats(int heroNum) {
  if (!validHero(heroNum)) {
    eng::Log::warn("no toy " + std::to_string(heroNum) + "; using toy 0");
    heroNum = 0;
  }
  return kHeroes[static_cast<size_t>(heroNum)].stats;
}

int scr_gameData::ReturnCostOfHeroes(int heroNum) {
  // 0 means an unknown toy as well as one without a price (0, 3, 6 and 9), so the cost alone does
  // not tell whether a toy is for sale.
  return validHero(heroNum) ? kHeroes[static_cast<size_t>(heroNum)].price : 0;
}

int scr_gameData::UpdateMoral(int status, int /*levelNumber*/) {
  eng::Store& store = eng::Saves::store();
  int moral = store.loadInt(keys::moral);
  // Clamped so that a loss with motivation already at 0 still reads as game over.
  if (status < 1) {
    moral = std::max(0, moral - 1);
    store.saveInt(keys::moral, moral);
  }
  moralLevel = moral;
  return moral;
}

std::string scr_gameData::ReturnMoralValue() const {
  // By motivation 0 (and anything out of range) to 6; in Spanish the words say how Vure, a girl,
  // feels.
  struct Wording {
    const char* en;
    const char* sp;
  };
  static constexpr std::array<Wording, 7> kWordings{{{"00% Panic", "00% Pánico"},
                                                     {"16% Nervous", "16% Nerviosa"},
                                                     {"33% Tensed", "33% Tensa"},
                                                     {"50% Worried", "50% Preocupada"},
                                                     {"67% Happy", "67% Feliz"},
                                                     {"83% Cheerful", "83% Alegre"},
                                                     {"100% Excited", "100% Emocionada"}}};
  const Wording& w = kWordings[moralLevel >= 1 && moralLevel <= 6 ? static_cast<size_t>(moralLevel) : 0];
  return eng::Saves::store().loadString(keys::lan) == "sp" ? w.sp : w.en;
}

std::string scr_gameData::PowerUpName(int i) {
  if (i == 0) return "pu_infy";
  if (i == 1) return "pu_freeze";
  return "";
}

int scr_gameData::HighestLevel() const {
  eng::Store& store = eng::Saves::store();
  // Searches from the top and returns a count, not an index: if level_11 is the last one not at
  // -1, the result is 12. A fresh store gives 1, since level_0 starts at 0.
  for (int n = keys::kLevelCount - 1; n >= 0; --n)
    if (store.loadInt(keys::level(n)) != -1) return n + 1;
  return 0;
}

void scr_gameData::GameOverReset(int lostLevel) {
  lostLevel = std::clamp(lostLevel, 0, keys::kLevelCount - 1);
  eng::Store& store = eng::Saves::store();
  int week = 0;
  int restartMoral = 4;
  // Goes back from the lost level's week to the latest week with a checkpoint. Losing level 17
  // starts at week 2; if checkpoint_2 is 0 and checkpoint_1 is 3, play resumes at level 7 with
  // motivation 3. With no checkpoint at all, it is level 0 with motivation 4.
  for (int w = lostLevel / 7; w >= 0; --w) {
    if (int m = store.loadInt(keys::checkpoint(w)); m != 0) {
      week = w;
      restartMoral = m;
      break;
    }
  }
  store.saveInt(keys::moral, restartMoral);
  store.saveInt(keys::currentLevel, 7 * week);
  moralLevel = restartMoral;
}

void scr_gameData::onStart() {
  ServiceHooks& hooks = ServiceHooks::get();
  if (hooks.checkAnalyticsDependencies) {
    // The answer may come after this object is gone: it touches only statics.
    hooks.checkAnalyticsDependencies([](bool available, const std::string& status) {
      appAnalyticsAvailable = available;
      if (!available) eng::Log::error("Could not resolve all app-analytics dependencies: " + status);
    });
  }
  if (hooks.startAdvertising) {
    std::string id = hooks.platformGameId ? hooks.platformGameId() : std::string();
    hooks.startAdvertising(id.empty() ? gameId : id, testMode, *this);
    // Remembered so that onDestroy stops the service only if this instance started it.
    advertisingStarted_ = true;
  }
  startRoutine(watchConnectivity());
}

// The service must not be left calling a listener that is gone.
void scr_gameData::onDestroy() {
  ServiceHooks& hooks = ServiceHooks::get();
  if (advertisingStarted_ && hooks.stopAdvertising) hooks.stopAdvertising(*this);
  advertisingStarted_ = false;
}

void scr_gameData::onReady(const std::string& placement) { eng::Log::info("Placement ID is: " + placement); }

void scr_gameData::onStarted(const std::string&) {
  // Scaled game time stands still while the video plays; onFinished and onError set it back to 1.
  eng::Time::setScale(0);
  eng::Log::warn("The ad has started");
}

void scr_gameData::onError(const std::string& message) {
  eng::Time::setScale(1);
  eng::Log::info("rewarded video error: " + message);
}

void scr_gameData::onFinished(const std::string&, eng::AdResult result) {
  eng::Time::setScale(1);
  eng::Log::info(std::string("ad result ") + eng::adResultName(result) + " for " +
                 (adCaller ? adCaller->name() : std::string("nobody")));
  if (!adCaller) return;
  switch (result) {
    case eng::AdResult::Failed:
      adCaller->sendMessage("AdFailed");
      eng::Log::warn("The ad did not finish due to an error.");
      break;
    case eng::AdResult::Skipped:
      adCaller->sendMessage("AdSkipped");
      break;
    case eng::AdResult::Finished:
      eng::Log::info(std::string("Is the adCaller active: ") +
                     (adCaller->activeInHierarchy() ? "true" : "false"));
      adCaller->sendMessage("HonourAdReward");
      break;
  }
}

// Real seconds: a paused game or a playing video (time scale 0) must still notice going offline.
eng::Routine scr_gameData::watchConnectivity() {
  for (;;) {
    // Checked before the wait, so the first answer does not take two seconds. Readers such as
    // ShowRewardedAd see the latest result, not a fresh query.
    internetStatus = networkReachable();
    co_await eng::waitReal(kConnectivityPeriod);
  }
}
