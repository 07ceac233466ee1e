/*
 * Answers the page's questions about the running game as JSON text through two exported C
 * functions. attach supplies the engine, store and UI, and until it has run both functions answer
 * with an empty object. frameDone adds up the frame count and work time behind the reported mean.
 * Both functions put their text in one shared string, so a returned pointer is good only until the
 * next call to either.
 */
#include "WebProbe.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace dreamguard {

namespace {

// The three pointers are borrowed and must stay valid while the page can call in. attach sets them
// together, so testing engine alone covers the other two.
struct Probed {
  eng::Engine* engine = nullptr;
  eng::Store* store = nullptr;
  eng::UiSystem* ui = nullptr;
  long frames = 0;
  double workMs = 0;
  std::string answer;
};
Probed g_probed;

nlohmann::json controls() {
  nlohmann::json list = nlohmann::json::array();
  // Dividing by the ratio turns screen pixels into page pixels: 300 at a ratio of 2 becomes 150. A
  // ratio of zero or less counts as 1, which avoids dividing by zero.
  const float ratio = eng::Screen::pixelRatio() > 0 ? eng::Screen::pixelRatio() : 1;
  for (eng::Button* b : g_probed.engine->findObjectsOfType<eng::Button>()) {
    if (!b->isActiveAndEnabled()) continue;
    auto* rect = b->gameObject().getComponent<eng::UiRect>();
    if (!rect) continue;
    eng::Rect r = rect->screenRect();
    if (r.w < 1 || r.h < 1) continue;
    eng::GameObject* hit = g_probed.ui->raycast(r.center());
    // The hit may be a child of the button, so the search climbs to the enclosing Button. If
    // something else covers the middle, the result differs and the control is listed as not
    // reachable.
    bool reachable = hit && hit->getComponentInParent<eng::Button>() == b;
    list.push_back({{"name", b->gameObject().name()},
                    {"path", b->gameObject().path()},
                    {"x", r.x / ratio},
                    {"y", r.y / ratio},
                    {"w", r.w / ratio},
                    {"h", r.h / ratio},
                    {"reachable", reachable}});
  }
  return list;
}

nlohmann::json touches() {
  nlohmann::json list = nlohmann::json::array();
  if (auto* input = eng::InputSystem::instance())
    for (const auto& t : input->touches()) list.push_back({{"id", t.id}});
  return list;
}

}  // namespace

void WebProbe::attach(eng::Engine& engine, eng::Store& store, eng::UiSystem& ui) {
  g_probed.engine = &engine;
  g_probed.store = &store;
  g_probed.ui = &ui;
}

void WebProbe::frameDone(double workMs) {
  ++g_probed.frames;
  g_probed.workMs += workMs;
}

}  // namespace dreamguard

extern "C" EMSCRIPTEN_KEEPALIVE const char* dg_probe() {
  using dreamguard::g_probed;
  if (!g_probed.engine) return "{}";
  // The save is parsed so that it nests as an object instead of a quoted string. Before the first
  // frame the mean is given as 0.
  nlohmann::json j = {
      {"scene", g_probed.engine->scenes().activeScene()},
      {"frames", g_probed.frames},
      {"meanFrameWorkMs", g_probed.frames ? g_probed.workMs / static_cast<double>(g_probed.frames) : 0.0},
      {"timeScale", eng::Time::scale()},
      {"touches", dreamguard::touches()},
      {"background", eng::InputSystem::instance() && eng::InputSystem::instance()->appInBackground()},
      {"save", nlohmann::json::parse(g_probed.store->toJson())},
      {"controls", dreamguard::controls()}};
  g_probed.answer = j.dump();
  return g_probed.answer.c_str();
}

// Builds every scene (objects, prefabs, art, sounds, animators) without starting any, as the
// desktop content check does: the browser's own C++ library parses the numbers here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dg_check_content() {
  using dreamguard::g_probed;
  if (!g_probed.engine) return "{}";
  nlohmann::json errors = nlohmann::json::array();
  auto build = eng::makeSceneBuilder();
  auto scenes = eng::listScenes();
  for (const std::string& name : scenes) {
    try {
      // Each scene gets its own staging, dropped uncommitted at the end of the block. A scene that
      // throws adds one error and the loop goes on to the next.
      eng::Staging staged(*g_probed.engine);
      build(name, staged);
    } catch (const std::exception& e) {
      errors.push_back(name + ": " + e.what());
    }
  }
  g_probed.answer = nlohmann::json{{"scenes", scenes.size()}, {"errors", errors}}.dump();
  return g_probed.answer.c_str();
}
