#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"

using namespace eng;
using J = std::vector<std::string>;

namespace {
constexpr double kFrame = 1.0 / 50;  // exactly one fixed step per frame

// Builds objects through staging so hooks run only on commit, as a scene load does.
struct World {
  J j;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
};
}  // namespace

TEST(Lifecycle, OrderOnCreationActivationAndFrames) {
  World w;
  Staging st(w.engine);
  auto& a = st.create("a");
  auto& b = st.create("b");
  addProbe(a, w.j, "a");
  addProbe(b, w.j, "b");
  auto& dormant = st.create("dormant");
  dormant.setActive(false);
  addProbe(dormant, w.j, "d");
  auto& off = st.create("off");
  addProbe(off, w.j, "o").setEnabled(false);
  w.engine.commit(st);
  EXPECT_EQ(w.j, (J{"a:create", "a:enable", "b:create", "b:enable", "o:create"}));

  w.j.clear();
  w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"a:start", "b:start", "a:step", "b:step", "a:frame", "b:frame", "a:late", "b:late"}));

  struct Case {
    const char* what;
    std::function<void()> act;
    J expect;
  };
  std::vector<Case> cases = {
      {"deactivate", [&] { a.setActive(false); }, {"a:disable"}},
      {"reactivate runs enable only", [&] { a.setActive(true); }, {"a:enable"}},
      {"same value is a no-op", [&] { a.setActive(true); }, {}},
      {"first activation creates", [&] { dormant.setActive(true); }, {"d:create", "d:enable"}},
      {"enabling a component", [&] { off.getComponent<Probe>()->setEnabled(true); }, {"o:enable"}},
      {"disabling a component", [&] { b.getComponent<Probe>()->setEnabled(false); }, {"b:disable"}},
  };
  for (auto& c : cases) {
    w.j.clear();
    c.act();
    EXPECT_EQ(w.j, c.expect) << c.what;
  }
  // Late starters get their first tick before their first step or frame call.
  w.j.clear();
  w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"d:start", "o:start", "a:step", "d:step", "o:step", "a:frame", "d:frame", "o:frame",
                    "a:late", "d:late", "o:late"}));
}

TEST(Lifecycle, SubtreeActivationAndFinds) {
  World w;
  auto& root = w.engine.createObject("root");
  auto& child = w.engine.createObject("child", &root);
  auto& hidden = w.engine.createObject("hidden", &child);
  hidden.setActive(false);
  child.setTag("t");
  addProbe(child, w.j, "c");
  addProbe(hidden, w.j, "h");
  w.j.clear();

  root.setActive(false);
  // hidden was inactive already, so it has nothing to disable and h writes nothing.
  EXPECT_EQ(w.j, (J{"c:disable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(w.engine.find("child"), nullptr);
  EXPECT_EQ(w.engine.findWithTag("t"), nullptr);
  // Lookups on the engine skip inactive objects, but a path followed from a transform does not.
  EXPECT_EQ(root.transform().find("child/hidden"), &hidden.transform()) << "child lookup sees inactive";

  w.j.clear();
  root.setActive(true);
  EXPECT_EQ(w.j, (J{"c:enable"})) << "an object inactive itself stays inactive";
  EXPECT_EQ(w.engine.find("child"), &child);
  EXPECT_EQ(w.engine.find("root/child"), &child);
  EXPECT_EQ(w.engine.find("root/child/hidden"), nullptr);
  auto& other = w.engine.createObject("other");
  other.setTag("t");
  EXPECT_EQ(w.engine.findAllWithTag("t").size(), 2u);
}

// Hooks of a committed batch see every active object of it, whatever their order.
TEST(Lifecycle, CreateSeesWholeBatch) {
  // Looks for the tagged object from inside onCreate. Its own object is staged first, so the
  // search succeeds only if the whole batch is in the world before the first hook runs.
  struct Seeker : Component {
    GameObject* seen = nullptr;
    void onCreate() override { seen = gameObject().engine().findWithTag("late"); }
  };
  Engine e;
  Staging st(e);
  auto& first = st.create("first");
  auto& seeker = first.addComponent<Seeker>();
  st.create("second").setTag("late");
  e.commit(st);
  ASSERT_NE(seeker.seen, nullptr);
  EXPECT_EQ(seeker.seen->name(), "second");
}

TEST(Lifecycle, DestroyIsDeferredToFrameEnd) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    bool sawVictimAlive = false;
    void onFrame() override {
      if (!victim) return;
      gameObject().engine().destroy(*victim);
      sawVictimAlive = victim->isDestroyed() && victim->name() == "victim";  // marked, still addressable
      victim = nullptr;
    }
  };
  World w;
  auto& victim = w.engine.createObject("victim");
  auto& kid = w.engine.createObject("kid", &victim);
  addProbe(kid, w.j, "k");
  auto& killer = w.engine.createObject("killer").addComponent<Killer>();
  w.engine.tick(kFrame);
  killer.victim = &victim;
  w.j.clear();
  w.engine.tick(kFrame);
  EXPECT_TRUE(killer.sawVictimAlive);
  EXPECT_EQ(w.j, (J{"k:step", "k:frame", "k:disable", "k:destroy"}))
      << "victim's child ran its frame before the killer";
  EXPECT_EQ(w.engine.find("victim"), nullptr);
  EXPECT_EQ(w.engine.objectCount(), 1u);
}

TEST(Lifecycle, ComponentAddedToLiveObjectRunsAtOnce) {
  World w;
  auto& o = w.engine.createObject("o");
  addProbe(o, w.j, "p");
  EXPECT_EQ(w.j, (J{"p:create", "p:enable"}));
  auto& off = w.engine.createObject("off");
  off.setActive(false);
  w.j.clear();
  addProbe(off, w.j, "q");
  EXPECT_TRUE(w.j.empty()) << "inactive object defers creation";
}

// The frame's passes skip an object once its components have shown they leave a hook to the
// base; a component that uses the hook, added later or placed beside them, is still called.
TEST(Lifecycle, HooksLeftToTheBaseAreSkippedWithoutMissingOnesAddedLater) {
  struct FrameOnly : Component {
    std::vector<std::string>* j;
    explicit FrameOnly(std::vector<std::string>* journal) : j(journal) {}
    void onFrame() override { j->push_back("f:frame"); }
  };
  World w;
  auto& plain = w.engine.createObject("plain");
  plain.addComponent<Component>();
  auto& mixed = w.engine.createObject("mixed");
  mixed.addComponent<Component>();
  mixed.addComponent<FrameOnly>(&w.j);
  for (int i = 0; i < 3; ++i) w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"f:frame", "f:frame", "f:frame"}));

  w.j.clear();
  addProbe(plain, w.j, "p");
  w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"p:create", "p:enable", "p:start", "p:step", "p:frame", "f:frame", "p:late"}));
}

// Passes visit only objects that may use the hook; objects that come back must keep their place.
TEST(Lifecycle, ObjectsBackInAPassRunInWorldOrder) {
  struct Switch : Component {
    GameObject* target = nullptr;
    bool on = false;
    void onFrame() override {
      if (on) target->setActive(true);
    }
  };
  World w;
  auto& quiet = w.engine.createObject("quiet");
  quiet.addComponent<Component>();
  auto& switcher = w.engine.createObject("switch");
  auto& flip = switcher.addComponent<Switch>();
  auto& later = w.engine.createObject("later");
  addProbe(later, w.j, "l");
  flip.target = &later;
  w.engine.tick(kFrame);  // "quiet" shows it leaves every hook to the base

  // A component added while the object is inactive runs once it is active, before objects after it.
  quiet.setActive(false);
  addProbe(quiet, w.j, "q");
  quiet.setActive(true);
  w.engine.tick(kFrame);
  w.j.clear();
  w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"q:step", "l:step", "q:frame", "l:frame", "q:late", "l:late"}));

  // Activated by an earlier object during the frame pass: it runs in that same pass.
  later.setActive(false);
  flip.on = true;
  w.j.clear();
  w.engine.tick(kFrame);
  EXPECT_EQ(w.j, (J{"q:step", "q:frame", "l:enable", "l:frame", "q:late", "l:late"}));
}
