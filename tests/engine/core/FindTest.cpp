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

namespace {
struct Named {
  virtual ~Named() = default;
  virtual const char* label() const { return "named"; }
};
// Component is not its first base, so the cast moves the pointer.
struct Badge : Named, Toy {};
}  // namespace

TEST(GetComponent, AnswersAsDynamicCastDoes) {
  Engine e;
  GameObject& o = e.createObject("o");
  auto& lamp = o.addComponent<Lamp>();
  auto& badge = o.addComponent<Badge>();
  auto& ball = o.addComponent<Ball>();
  // Asked in both orders so that no answer comes from the one before.
  EXPECT_EQ(o.getComponent<Ball>(), &ball);
  EXPECT_EQ(o.getComponent<Badge>(), &badge);
  EXPECT_EQ(o.getComponent<Toy>(), static_cast<Toy*>(&badge));
  EXPECT_EQ(o.getComponent<Named>(), static_cast<Named*>(&badge));
  EXPECT_EQ(o.getComponent<Lamp>(), &lamp);
  EXPECT_EQ(o.getComponent<Kite>(), nullptr);
  EXPECT_EQ(o.getComponents<Toy>(), (std::vector<Toy*>{&badge, &ball}));
  EXPECT_EQ(o.getComponents<Component>().size(), 3u);
  // The same types on another object, after the answers were kept.
  GameObject& p = e.createObject("p");
  auto& other = p.addComponent<Badge>();
  EXPECT_EQ(p.getComponent<Toy>(), static_cast<Toy*>(&other));
  EXPECT_EQ(p.getComponent<Ball>(), nullptr);
}

TEST(FindWithTag, TagsAskedInTurnEachFindTheirOwn) {
  Engine e;
  GameObject& x = e.createObject("x");
  x.setTag("axb");
  GameObject& y = e.createObject("y");
  y.setTag("ayb");  // same length and ends as "axb"
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(e.findWithTag("axb"), &x);
    EXPECT_EQ(e.findWithTag("ayb"), &y);
    EXPECT_EQ(e.findAllWithTag("axb"), (std::vector<GameObject*>{&x}));
  }
  // A tag nobody had when it was asked for, then given; and one taken away.
  EXPECT_EQ(e.findWithTag("azb"), nullptr);
  GameObject& z = e.createObject("z");
  z.setTag("azb");
  EXPECT_EQ(e.findWithTag("azb"), &z);
  x.setTag("ayb");
  EXPECT_EQ(e.findWithTag("axb"), nullptr);
  EXPECT_EQ(e.findAllWithTag("ayb"), (std::vector<GameObject*>{&y, &x}));
  x.setActive(false);
  EXPECT_EQ(e.findAllWithTag("ayb"), (std::vector<GameObject*>{&y}));
}
