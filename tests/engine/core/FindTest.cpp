#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace eng;

namespace {
// A base type with two kinds under it, and one unrelated kind.
struct Toy : Component {};
struct Ball : Toy {};
struct Kite : Toy {};
struct Lamp : Component {};
// Kinds that appear only after the first look-up for their base.
struct Late : Component {};
struct LateOne : Late {};
struct LateTwo : Late {};
}  // namespace

TEST(FindObjectOfType, BaseTypeFindsTheFirstObjectInWorldOrder) {
  Engine e;
  GameObject& first = e.createObject("first");
  GameObject& second = e.createObject("second");
  second.addComponent<Ball>();
  first.addComponent<Lamp>();
  auto& kite = first.addComponent<Kite>();  // joined the index after the ball
  EXPECT_EQ(e.findObjectOfType<Toy>(), &kite);
  EXPECT_EQ(e.findObjectOfType<Lamp>(), first.getComponent<Lamp>());
}

TEST(FindObjectOfType, SkipsObjectsNotInPlay) {
  struct Case {
    const char* name;
    void (*spoil)(Engine&, GameObject&, Toy& firstToy);
  };
  const Case cases[] = {
      {"inactive", [](Engine&, GameObject& o, Toy&) { o.setActive(false); }},
      {"destroyed this frame", [](Engine& e, GameObject& o, Toy&) { e.destroy(o); }},
      // The object counts with its first toy only, as getComponent finds it.
      {"first toy disabled", [](Engine&, GameObject&, Toy& t) { t.setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    GameObject& spoilt = e.createObject("spoilt");
    Toy& firstToy = spoilt.addComponent<Ball>();
    spoilt.addComponent<Kite>();
    GameObject& next = e.createObject("next");
    auto& kite = next.addComponent<Kite>();
    ASSERT_EQ(e.findObjectOfType<Toy>(), &firstToy);
    c.spoil(e, spoilt, firstToy);
    EXPECT_EQ(e.findObjectOfType<Toy>(), &kite);
  }
}

TEST(FindObjectOfType, SeesKindsThatAppearAfterTheFirstLookUp) {
  Engine e;
  EXPECT_EQ(e.findObjectOfType<Late>(), nullptr);
  GameObject& a = e.createObject("a");
  auto& one = a.addComponent<LateOne>();
  EXPECT_EQ(e.findObjectOfType<Late>(), &one);
  e.destroyImmediate(a);
  EXPECT_EQ(e.findObjectOfType<Late>(), nullptr);
  // A kind whose list was empty at the last look-up, then one never seen before.
  GameObject& b = e.createObject("b");
  auto& two = b.addComponent<LateTwo>();
  EXPECT_EQ(e.findObjectOfType<Late>(), &two);
  auto& again = e.createObject("c").addComponent<LateOne>();
  e.destroyImmediate(b);
  EXPECT_EQ(e.findObjectOfType<Late>(), &again);
}
