/*
 * Sends messages to an object by operation name and checks which of its components take them. A
 * component type offers an operation by naming it in describe(), and each test registers the types
 * it needs with the global ComponentTypes before it sends. sendMessage returns how many components
 * ran the operation, while the journal in Receiver and the counter in Other show the effect.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
struct Receiver : Component {
  std::vector<std::string> got;
  void Ping() { got.push_back("ping"); }
  // Scaled by ten and cut to a whole number: 2.5f is recorded as "hit 25", and an int 3 that
  // arrives as 3.0f as "hit 30".
  void Hit(float v) { got.push_back("hit " + std::to_string(static_cast<int>(v * 10))); }
  void Flag(bool b) { got.push_back(b ? "flag on" : "flag off"); }
  void Count(int n) { got.push_back("count " + std::to_string(n)); }
  void Say(const std::string& s) { got.push_back("say " + s); }
  static void describe(TypeBuilder<Receiver>& b) {
    b.op("Ping", &Receiver::Ping).op("Hit", &Receiver::Hit).op("Flag", &Receiver::Flag);
    b.op("Count", &Receiver::Count).op("Say", &Receiver::Say);
  }
};
struct Other : Component {
  int pings = 0;
  void Ping() { ++pings; }
  static void describe(TypeBuilder<Other>& b) { b.op("Ping", &Other::Ping); }
};
// Has no describe(), so it adds nothing to a receiver count: "Ping" returns 2 on an object with
// three components.
struct Mute : Component {};
}  // namespace

TEST(Messages, ByNameToEveryOfferingComponent) {
  ComponentTypes::global().add<Receiver>("test.Receiver");
  ComponentTypes::global().add<Other>("test.Other");
  Engine e;
  auto& o = e.createObject("o");
  auto& r = o.addComponent<Receiver>();
  auto& other = o.addComponent<Other>();
  o.addComponent<Mute>();

  struct Case {
    const char* op;
    Value arg;
    int receivers;
    std::string last;
  };
  std::vector<Case> cases = {
      {"Ping", {}, 2, "ping"},      {"Ping", 5, 2, "ping"},   // an argument to a no-argument operation is
                                                              // dropped
      {"Hit", 2.5f, 1, "hit 25"},   {"Hit", 3, 1, "hit 30"},  // ints widen to floats
      {"Flag", true, 1, "flag on"}, {"Count", 7, 1, "count 7"}, {"Say", std::string("hi"), 1, "say hi"},
      {"Nobody", {}, 0, "say hi"},  // no receiver is no error
  };
  // The rows share one object and its journal, so their order matters: "Nobody" expects "say hi",
  // the entry left by the row before it.
  for (auto& c : cases) {
    EXPECT_EQ(o.sendMessage(c.op, c.arg), c.receivers) << c.op;
    EXPECT_EQ(r.got.back(), c.last) << c.op;
  }
  EXPECT_EQ(other.pings, 2);
}

TEST(Messages, WrongArgumentTypeIsLoggedAndSkipped) {
  ComponentTypes::global().add<Receiver>("test.Receiver");
  Engine e;
  auto& o = e.createObject("thing");
  auto& r = o.addComponent<Receiver>();
  LogCapture log;
  EXPECT_EQ(o.sendMessage("Count", std::string("x")), 0);
  // A missing argument is refused just like one of the wrong type, since Flag needs a bool. The
  // extra argument to "Ping" above is the opposite case and is accepted.
  EXPECT_EQ(o.sendMessage("Flag"), 0);
  EXPECT_TRUE(r.got.empty());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("Count"), std::string::npos);
  EXPECT_NE(log.lines()[0].find("\"thing\""), std::string::npos);
  EXPECT_NE(log.lines()[0].find("takes int"), std::string::npos);
}
