/*
 * Checks the table of medal text keys and a medal page staged in code over an in-memory store. The
 * icon tests write medal values first and then call page(), which loads the scene and runs a
 * frame, so the badges start from those values. An icon is told just its medal number. Opening it
 * is then judged by the stored value, the large image, the two texts and the flags left on the
 * fake animator.
 */
#include <set>

#include "ProgressFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/progress/MedalCatalogue.h"
#include "game/progress/scr_ui_badgeManager.h"
#include "game/progress/scr_ui_medalCounter.h"

namespace {

std::shared_ptr<const eng::Sprite> picture(const std::string& name) {
  return eng::Sprite::fromMemory(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)",
                                 eng::Sprite::Format::Svg);
}

TEST(MedalCatalogue, EveryMedalHasItsOwnTitleAndDescriptionText) {
  std::set<std::string> titles;
  for (int n = 0; n < medal_catalogue::kCount; ++n) {
    const std::string key = medal_catalogue::titleKey(n);
    SCOPED_TRACE("medal " + std::to_string(n) + " " + key);
    EXPECT_FALSE(Translations::Writing(key, "en").empty());
    EXPECT_EQ(medal_catalogue::descriptionKey(n), key + "_des");
    EXPECT_FALSE(Translations::Writing(medal_catalogue::descriptionKey(n), "en").empty());
    titles.insert(key);
  }
  // The set drops repeats, so two medals sharing a title key would leave 51 or fewer. The
  // written-out 52 also fails the test when kCount changes.
  EXPECT_EQ(titles.size(), 52u);
  // Rows the reward chain grants by number.
  EXPECT_EQ(medal_catalogue::titleKey(16), "fe_crawler");
  EXPECT_EQ(medal_catalogue::titleKey(26), "gn0");
  EXPECT_EQ(medal_catalogue::titleKey(44), "heroBadge5");
  EXPECT_EQ(medal_catalogue::titleKey(51), "secretAllStar");
  // 52 is the first number past the table; it and -1 give an empty key.
  EXPECT_EQ(medal_catalogue::titleKey(52), "");
  EXPECT_EQ(medal_catalogue::titleKey(-1), "");
}

class MedalPageTest : public ProgressTest {
 protected:
  // The pointers belong to the loaded scene and are stale once page() is called again.
  struct Icon {
    eng::GameObject* obj = nullptr;
    scr_ui_badgeManager* badge = nullptr;
    FakeAnimate* anim = nullptr;
  };

  // A medal page with the large image, its two texts, a counter and one icon per medal given.
  void page(std::vector<int> medals) {
    // The list is captured by value because load() keeps this builder in a member that outlives
    // the call.
    load([this, medals](eng::Staging& st) {
      auto& canvas = st.create("Canvas");
      big = &st.create("medalInquestion", &canvas);
      // Dark grey, so the opening test can see the colour turn white.
      big->addComponent<eng::Image>().color = eng::Color{0.2f, 0.2f, 0.2f, 1};
      title = &textObject(st, "medal_title", &canvas);
      text = &textObject(st, "medal_text", &canvas);
      counter = &textObject(st, "counter", &canvas);
      counter->addComponent<scr_ui_medalCounter>();
      icons.clear();
      for (int m : medals) {
        Icon icon;
        icon.obj = &st.create("medal_" + std::to_string(m), &canvas);
        // Neither scale 0.8 nor rotation 10 is a default, so a return to the staged pose can be
        // told from a reset to 1 and 0.
        icon.obj->transform().setLocalScale({0.8f, 0.8f, 1});
        icon.obj->transform().setLocalRotation(10);
        icon.obj->addComponent<eng::Image>().sprite = picture("medal_" + std::to_string(m));
        icon.anim = &icon.obj->addComponent<FakeAnimate>();
        icon.badge = &icon.obj->addComponent<scr_ui_badgeManager>();
        icon.badge->medalNumber = m;
        icons.push_back(icon);
      }
    });
  }

  eng::GameObject *big = nullptr, *title = nullptr, *text = nullptr, *counter = nullptr;
  std::vector<Icon> icons;
};

TEST_F(MedalPageTest, CounterCountsNewAndOpenedMedals) {
  page({});
  EXPECT_EQ(textOf(counter), "0/52");

  store->saveInt(keys::medals(0), 0);
  store->saveInt(keys::medals(13), 1);
  store->saveInt(keys::medals(51), 0);
  // Switching the object off and on makes the counter count again. New (0) and opened (1) medals
  // both count, so medals 0, 13 and 51 give 3.
  counter->setActive(false);
  counter->setActive(true);
  EXPECT_EQ(textOf(counter), "3/52");
}

TEST_F(MedalPageTest, IconsShowOnlyEarnedMedalsAndAnimateOnlyNewOnes) {
  store->saveInt(keys::medals(8), 0);
  store->saveInt(keys::medals(9), 1);
  page({7, 8, 9});
  // Medal 7 still holds the fresh game's -1, which hides its icon.
  EXPECT_FALSE(icons[0].obj->activeSelf());
  EXPECT_TRUE(icons[1].obj->activeSelf());
  EXPECT_TRUE(icons[1].anim->enabled());
  EXPECT_TRUE(icons[1].anim->zoom && icons[1].anim->twirl);
  EXPECT_TRUE(icons[2].obj->activeSelf());
  EXPECT_FALSE(icons[2].anim->enabled());
}

TEST_F(MedalPageTest, OpeningAnIconShowsItLargeWithItsTextsAndMarksItOpened) {
  store->saveInt(keys::medals(16), 0);
  page({16});
  icons[0].badge->IamOpened();
  frames(1);

  EXPECT_EQ(store->loadInt(keys::medals(16)), 1);
  auto* image = big->getComponent<eng::Image>();
  EXPECT_EQ(image->sprite, icons[0].obj->getComponent<eng::Image>()->sprite);
  EXPECT_EQ(image->color, eng::Color::white());
  EXPECT_EQ(textOf(title), Translations::Writing("fe_crawler", "en"));
  EXPECT_EQ(textOf(text), Translations::Writing("fe_crawler_des", "en"));
  // The selected icon runs its special arrival.
  EXPECT_TRUE(icons[0].anim->enabled());
  EXPECT_TRUE(icons[0].anim->specialArrival);
  // The idle zoom and twirl are off while the special arrival runs.
  EXPECT_FALSE(icons[0].anim->zoom || icons[0].anim->twirl);
}

TEST_F(MedalPageTest, RuleBookClearsForThePageSlotsAndIgnoresOtherNumbers) {
  store->saveInt(keys::medals(3), 1);
  page({3});
  icons[0].badge->RuleBook(3);
  EXPECT_EQ(textOf(title), Translations::Writing("rew_f_retry", "en"));
  // The refused numbers are tried while a title is showing; on a blank page, ignoring a number and
  // clearing the text would look the same.
  icons[0].badge->RuleBook(56);
  icons[0].badge->RuleBook(-1);
  EXPECT_EQ(textOf(title), Translations::Writing("rew_f_retry", "en"));
  icons[0].badge->RuleBook(52);
  EXPECT_EQ(textOf(title), "");
  EXPECT_EQ(textOf(text), "");
}

TEST_F(MedalPageTest, TouchingAnotherIconMovesTheSelection) {
  store->saveInt(keys::medals(0), 1);
  store->saveInt(keys::medals(1), 1);
  page({0, 1});
  Icon& a = icons[0];
  Icon& b = icons[1];
  a.badge->IamOpened();
  frames(1);
  // The special arrival moves the selected icon around.
  a.obj->transform().setLocalScale({1.4f, 1.4f, 1});
  // The fake animator moves nothing, so the test sets by hand a pose that opening the other icon
  // must undo.
  a.obj->transform().setLocalRotation(33);

  b.badge->IamOpened();
  frames(1);
  EXPECT_TRUE(b.anim->specialArrival);
  EXPECT_FALSE(a.anim->specialArrival);
  EXPECT_FALSE(a.anim->enabled());
  // The idle flags come back although the animator is off, as medal 0 was opened before.
  EXPECT_TRUE(a.anim->zoom && a.anim->twirl);
  EXPECT_FLOAT_EQ(a.obj->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(a.obj->transform().localRotation(), 10);
  EXPECT_EQ(textOf(title), Translations::Writing("dreamBurst_unlock", "en"));
}

}  // namespace
