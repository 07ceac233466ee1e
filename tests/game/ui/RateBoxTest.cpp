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
    eng::setSpawnFunction([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return std::string();
    });
  }
  static bool configureStorePage(bool on) {
    eng::Settings s;
    if (on) s.storePage = "https://store.example.org/app/dreamguard";
    eng::setAllowedAddresses(s);
    return on;
  }
  ~RateBox() override {
    eng::setSpawnFunction(nullptr);
    eng::setAllowedAddresses({});
  }

  bool storePage = configureStorePage(true);  // before the box is made and enabled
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

// No store page configured: nothing to rate at, so no rate control may show.
TEST_F(RateBox, WithoutAStorePageTheBoxAndTheSettingsControlHide) {
  configureStorePage(false);
  eng::GameObject& second = engine.createObject("rateGameMessageBox");
  second.setActive(false);
  second.addComponent<scr_rateTheGame>();
  second.setActive(true);  // the won panel offers it
  EXPECT_FALSE(second.activeSelf());

  eng::GameObject& links = engine.createObject("links");
  links.setActive(false);
  eng::GameObject& control = engine.createObject("rate", &links);
  links.addComponent<scr_rateTheGame>().rateControl = &control;
  links.setActive(true);  // the settings open
  EXPECT_FALSE(control.activeSelf());
  EXPECT_TRUE(links.activeSelf()) << "the links' other controls stay";
  links.sendMessage("CallRateTheGame");
  EXPECT_TRUE(opened.empty());
}
