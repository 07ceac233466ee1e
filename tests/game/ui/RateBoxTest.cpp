/*
 * Checks what the rating box opens, saves and hides when it gets its messages. The fixture allows
 * one store page and replaces the launcher, so the addresses land in opened and no process is
 * started; the in-memory store shows whether the answer was kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/OpenAddress.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/ui/RegisterUiTexts.h"
#include "game/ui/scr_rateTheGame.h"

namespace {

// The box with a configured store page and a launcher that only records what it was asked.
class RateBox : public ::testing::Test {
 protected:
  RateBox() {
    eng::Settings s;
    s.storePage = "https://store.example.org/app/dreamguard";
    eng::setAllowedAddresses(s);
    eng::setSpawnFunction([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return std::string();
    });
  }
  // Both settings live outside the fixture. The launcher holds this, so if left in place it would
  // write into a destroyed vector.
  ~RateBox() override {
    eng::setSpawnFunction(nullptr);
    eng::setAllowedAddresses({});
  }

  std::vector<std::string> opened;
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  // Made after the types are registered, so the component knows its operations.
  eng::GameObject& box = (registerUiTextTypes(), engine.createObject("rateGameMessageBox"));
  scr_rateTheGame& rate = box.addComponent<scr_rateTheGame>();
};

}  // namespace

TEST_F(RateBox, RatingOpensTheStorePageOnceAnsweredAndHidesTheBox) {
  box.sendMessage("CallAndroidRateGame");
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.org/app/dreamguard"});
  EXPECT_TRUE(store->loadBool("android_rate_done"));
  EXPECT_FALSE(box.activeSelf());
}

TEST_F(RateBox, PlainRateKeepsTheBoxAndCloseOnlyHides) {
  box.sendMessage("CallRateTheGame");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(box.activeSelf());
  // Stricter than reading the flag: the key must not have been written at all, not even as false.
  EXPECT_FALSE(store->exists("android_rate_done"));
  box.sendMessage("CloseThisBox");
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(opened.size(), 1u);
}
