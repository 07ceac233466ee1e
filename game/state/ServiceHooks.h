#pragma once
// The platform services the game data starts at its first tick (app analytics, the rewarded-video
// service, network reachability) are reached only through these hooks, so the state layer builds
// and runs without them. The application wires them at start-up; tests set fakes. A hook left
// empty means "no such service": analytics stays off, no advertising, no network.
#include <functional>
#include <string>

class scr_gameData;

// The player's choices kept in the settings file, not in the game's store: a progress reset
// leaves them alone.
struct Preferences {
  float musicVolume = 1;  // 0..1
  float soundVolume = 1;  // 0..1
  bool fullScreen = false;
  bool muted = false;  // all sound off, the volumes kept for when it comes back
};

struct ServiceHooks {
  // Reports whether the app-analytics service could resolve its dependencies; may answer later
  // (asynchronously), always on the main thread. `status` names the outcome for the log.
  using AnalyticsResult = std::function<void(bool available, const std::string& status)>;
  std::function<void(AnalyticsResult)> checkAnalyticsDependencies;

  // The advertising game id configured for the platform the game runs on; empty when the
  // settings name none, and the game data then uses its own `gameId`.
  std::function<std::string()> platformGameId;

  // Initialises the rewarded-video service and makes `listener` its one listener; the stop
  // hook unsets that listener again when the game data object goes away.
  std::function<void(const std::string& gameId, bool testMode, scr_gameData& listener)> startAdvertising;
  std::function<void(scr_gameData& listener)> stopAdvertising;

  // Whether the device reports any network reachability right now.
  std::function<bool()> networkReachable;

  // The stored preferences, and applying plus storing new ones. Without them the settings
  // screen shows the defaults and changes last only while the game runs.
  std::function<Preferences()> preferences;
  std::function<void(const Preferences&)> setPreferences;
  // Where currentPreferences()/storePreferences() keep the choices while those hooks are empty.
  Preferences unhookedPreferences;

  // The device's language as a text-table code, "en" or "sp" ("en" for any other language); the
  // first start stores it in `lan`. Empty hook: English.
  std::function<std::string()> systemLanguage;

  // The build's version ("1.0.0 (0123abcdef)"), shown small on the settings screen; empty
  // when no application set it.
  std::string appVersion;

  static ServiceHooks& get();
};

// Convenience for callers that only need the answer.
bool networkReachable();
// The stored preferences (the defaults without the hook), and storing new ones (kept only while
// the game runs without it).
Preferences currentPreferences();
void storePreferences(const Preferences& p);
