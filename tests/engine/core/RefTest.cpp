/*
 * Checks that a Ref answers with its target only during the life in which it was taken, and that
 * RefSet membership follows the same rule. A life ends when the object is destroyed, at once or
 * deferred, or restarted, and the end of a parent's life also ends those of its children and
 * components. Switching an object off and on does not end it.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

using namespace eng;

namespace {
struct Mark : Component {};
}  // namespace

TEST(Ref, NamesItsObjectUntilDestroyedEvenOnceTheMemoryIsReused) {
  Engine e;
  GameObject& a = e.createObject("a");
  Mark& mark = a.addComponent<Mark>();
  GameObject& child = e.createObject("child", &a);
  Ref<GameObject> toA = &a;
  Ref<Mark> toMark = &mark;
  Ref<Transform> toChild = &child.transform();
  EXPECT_EQ(toA.get(), &a);
  EXPECT_EQ(toMark.get(), &mark);
  EXPECT_EQ(toChild.get(), &child.transform());

  e.destroy(a);  // deferred: still in memory, already gone for its references
  EXPECT_EQ(toA.get(), nullptr);
  EXPECT_EQ(toMark.get(), nullptr);
  // Only the parent was passed to destroy, yet the reference to the child's transform ends with
  // it, before any tick has run.
  EXPECT_EQ(toChild.get(), nullptr);
  e.tick(0.02);
  // New objects of the same size often land where the freed ones were; none is taken for them.
  for (int i = 0; i < 8; ++i) {
    GameObject& fresh = e.createObject("a");
    fresh.addComponent<Mark>();
    EXPECT_FALSE(toA) << i;
    EXPECT_FALSE(toMark) << i;
    // Comparing against a live object must fail too, even if the fresh object has the address that
    // the reference was taken from.
    EXPECT_FALSE(toA.is(&fresh)) << i;
  }
  EXPECT_FALSE(Ref<GameObject>());
  EXPECT_FALSE(Ref<GameObject>(nullptr));
}

TEST(Ref, ARestartEndsTheLifeOfTheSubtreeButHidingDoesNot) {
  std::vector<std::string> j;
  Engine e;
  GameObject& pooled = e.createObject("pooled");
  addProbe(pooled, j, "p");
  GameObject& part = e.createObject("part", &pooled);
  Mark& partMark = part.addComponent<Mark>();
  GameObject& other = e.createObject("other");
  Ref<GameObject> toPooled = &pooled;
  Ref<Mark> toPart = &partMark;
  Ref<GameObject> toOther = &other;

  pooled.setActive(false);
  pooled.setActive(true);
  EXPECT_EQ(toPooled.get(), &pooled) << "hidden and shown in the same life";
  EXPECT_EQ(toPart.get(), &partMark);

  j.clear();
  e.restart(pooled);
  // No create or destroy entry: a restart keeps the same components in memory, so the references
  // below end although their addresses stay valid.
  EXPECT_EQ(j, (std::vector<std::string>{"p:disable", "p:enable"}));
  EXPECT_EQ(toPooled.get(), nullptr);
  EXPECT_EQ(toPart.get(), nullptr);
  EXPECT_EQ(toOther.get(), &other);
  Ref<GameObject> again = &pooled;  // taken in the new life
  EXPECT_EQ(again.get(), &pooled);

  pooled.setActive(false);  // a copy back in the pool: a restart of an inactive one
  e.restart(pooled);
  // The object was inactive before the restart, so restart also switches it on.
  EXPECT_TRUE(pooled.activeSelf());
  EXPECT_EQ(again.get(), nullptr);
}

TEST(RefSet, HoldsMembersOnlyForTheirLife) {
  Engine e;
  RefSet<const GameObject> used;
  GameObject& a = e.createObject("a");
  GameObject& b = e.createObject("b");
  used.insert(&a);
  // A second insert of the same member changes nothing; the count stays 1.
  used.insert(&a);
  EXPECT_EQ(used.count(&a), 1u);
  EXPECT_EQ(used.count(&b), 0u);
  EXPECT_EQ(used.count(nullptr), 0u);
  e.restart(a);
  // The pointer is the one inserted above, but it now stands for a new life.
  EXPECT_EQ(used.count(&a), 0u);
  used.insert(&b);
  e.destroyImmediate(b);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(used.count(&e.createObject("b")), 0u) << i;
  // The restart already dropped this object, so it must go in again for clear() to have something
  // to remove.
  used.insert(&a);
  used.clear();
  EXPECT_EQ(used.count(&a), 0u);
}
