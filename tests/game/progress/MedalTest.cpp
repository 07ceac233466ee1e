/*
 * Checks the medals from their data to the page that shows them. The first tests compare the
 * catalogue's keys and the content's medal table with the expected list, and feed the parser
 * altered tables to see what it refuses. The page tests then build icons in code and follow the
 * stored value of a medal: absent means not earned, 0 means new and 1 means opened. That value
 * decides whether an icon shows and animates, and opening an icon moves it from 0 to 1.
 */
#include <set>

#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/progress/MedalCatalogue.h"
#include "game/progress/scr_ui_badgeManager.h"
#include "game/progress/scr_ui_medalCounter.h"
#include "game/state/MedalTable.h"

namespace {

// An in-memory picture keeps the page tests independent of image files. Each icon gets a sprite of
// its own, so a test can tell by comparing sprites whose picture the large image took.
std::shared_ptr<const eng::Sprite> picture(const std::string& name) {
  return eng::Sprite::fromMemory(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)",
                                 eng::Sprite::Format::Svg);
}

TEST(MedalCatalogue, EveryMedalHasItsOwnTitleAndDescriptionText) {
  // The assets object is shared by the whole process, so the directory is set before anything is
  // looked up in the content.
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  std::set<std::string> titles;
  for (int n = 0; n < medal_catalogue::kCount; ++n) {
    const std::string key = medal_catalogue::titleKey(n);
    SCOPED_TRACE("medal " + std::to_string(n) + " " + key);
    EXPECT_FALSE(Translations::Writing(key, "en").empty());
    EXPECT_EQ(medal_catalogue::descriptionKey(n), key + "_des");
    EXPECT_FALSE(Translations::Writing(medal_catalogue::descriptionKey(n), "en").empty());
    titles.insert(key);
  }
  // The set drops duplicates, so 52 entries mean that no two medals share a title key. Numbers
  // just outside the range, 52 and -1, give an empty key instead of failing.
  EXPECT_EQ(titles.size(), 52u);
  EXPECT_EQ(medal_catalogue::titleKey(52), "");
  EXPECT_EQ(medal_catalogue::titleKey(-1), "");
}

// The content's table, against the medal list it is written from.
TEST(MedalTable, TheContentTableHoldsTheMedalsOfTheList) {
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  const medals::Table& t = medals::table();
  ASSERT_EQ(t.rows.size(), 52u);
  using medals::Rule;
  // In night, index and owned, -1 stands for a field the medal does not have. Title and popup are
  // kept apart because they can differ: medals 4 and 7 have titles of their own but share the
  // popup new_hero.
  struct Row {
    int number;
    const char* title;
    const char* popup;
    Rule rule;
    int night, index, moreThan, owned;
    std::vector<int> offered;
  };
  const Row rows[] = {
      {0, "pu_powerUp_unlock", "pu_powerUp_unlock", Rule::PowerUp, 6, 2, 0, -1, {}},
      {2, "extraZ_unlock", "extraZ_unlock", Rule::PowerUp, 34, 4, 0, -1, {}},
      {3, "rew_f_retry", "rew_f_retry", Rule::FirstRetry, 0, -1, 0, -1, {}},
      {4, "new_hero1", "new_hero", Rule::Toys, 2, 1, 0, -1, {1, 2}},
      {7, "new_hero4", "new_hero", Rule::Toys, 37, 4, 0, 9, {10, 11}},
      {8, "b_lev1", "b_lev1", Rule::Kills, -1, 0, 50, -1, {}},
      {12, "b_lev5", "b_lev5", Rule::Kills, -1, 4, 10000, -1, {}},
      {15, "fe_freezer", "fe_freezer", Rule::FirstMeeting, 13, -1, 0, -1, {}},
      {24, "fe_s_spider", "fe_s_spider", Rule::FirstMeeting, 37, -1, 0, -1, {}},
      {28, "gn2", "gn2", Rule::WeekAllStars, -1, 2, 0, -1, {}},
      {33, "gameComplete", "gameComplete", Rule::GameComplete, 49, -1, 0, -1, {}},
      {36, "levLoc2", "levLoc2", Rule::NightBadge, 24, 2, 0, -1, {}},
      {44, "heroBadge5", "heroBadge5", Rule::ToyBadge, -1, 5, 0, -1, {}},
      {51, "secretAllStar", "secretAllStar", Rule::AllStars, 49, -1, 0, -1, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("medal " + std::to_string(r.number));
    // medal() looks up by number, not by position in rows: medal 24 stands at position 21, as the
    // order check below shows.
    const medals::Medal& m = t.medal(r.number);
    EXPECT_EQ(m.number, r.number);
    EXPECT_EQ(m.title, r.title);
    EXPECT_EQ(m.popup, r.popup);
    EXPECT_EQ(m.rule, r.rule);
    EXPECT_EQ(m.night, r.night);
    EXPECT_EQ(m.index, r.index);
    EXPECT_EQ(m.moreThan, r.moreThan);
    EXPECT_EQ(m.owned, r.owned);
    EXPECT_EQ(m.offered, r.offered);
  }
  // The order of the checks: by number, but for the four later first meetings.
  std::vector<int> order;
  for (const medals::Medal& m : t.rows) order.push_back(m.number);
  std::vector<int> expected;
  for (int n = 0; n <= 20; ++n) expected.push_back(n);
  // These four stand where 21 to 24 would, so sorting the rows by number would break this
  // expectation. The three runs add up to 21 + 4 + 27 = 52.
  for (int n : {24, 22, 23, 21}) expected.push_back(n);
  for (int n = 25; n <= 51; ++n) expected.push_back(n);
  EXPECT_EQ(order, expected);
}

// A table of all 52 medals, medal n on line n + 2: medal 0 the medal of toy 3, the others plain
// rows "n tn first_retry night=0", and medal `replaced` given as `row` instead.
std::string tableWith(int replaced, const std::string& row) {
  std::string text = "# medals\n";
  for (int n = 0; n < 52; ++n) {
    // The plain titles t0 to t51 all differ and the toy is used once, so an unreplaced table
    // breaks no rule. Toy 3 and title t3 are there for a replaced row to collide with.
    const std::string plain = n == 0 ? "0 t0 toy_badge toy=3"
                                     : std::to_string(n) + " t" + std::to_string(n) + " first_retry night=0";
    // A replaced row still fills exactly one line, even when it is a comment, so the line numbers
    // of the other medals do not shift.
    text += (n == replaced ? row : plain) + "\n";
  }
  return text;
}

TEST(MedalTable, ABadRowIsRefusedNamingItsLineMedalAndFault) {
  struct Case {
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {tableWith(20, "20 x nap night=3"), "line 22, medal 20 x: unknown rule \"nap\""},
      {tableWith(20, "20 x night_badge badge=1"), "line 22, medal 20 x: rule night_badge needs night="},
      {tableWith(20, "20 x night_badge badge=1 night=50"), "night=50 is outside 0 to 49"},
      {tableWith(20, "20 x night_badge badge=1 night=3x"), "night=3x is not a whole number"},
      {tableWith(20, "20 x night_badge badge=1 night=3 week=2"), "rule night_badge has no field week"},
      {tableWith(20, "20 x night_badge badge=1 night=3 night=4"), "field night appears twice"},
      {tableWith(20, "20 x toys night=3 set=1 offered=1,,2"), "offered= is not a whole number"},
      {tableWith(20, "20 x first_meeting night=3"), "the title \"x\" is not a monster's first-meeting flag"},
      {tableWith(20, "20 x toy_badge toy=3"), "line 22, medal 20 x: toy=3 is taken by an earlier row"},
      {tableWith(20, "19 x night_badge badge=1 night=3"), "line 22, medal 19 x: medal 19 is listed twice"},
      {tableWith(20, "20 t3 night_badge badge=1 night=3"), "the title t3 is listed twice"},
      {tableWith(20, "52 x night_badge badge=1 night=3"), "medal number=52 is outside 0 to 51"},
      {tableWith(20, "# gone"), "medal 20 is missing"},
      {tableWith(20, "20 x"), "line 22, medal 20 x: a row is: number, title, rule"},
  };
  // With -1 no row is replaced. This table has to parse, or the refusals below could come from the
  // plain rows instead of the altered one.
  EXPECT_NO_THROW(medals::parse(tableWith(-1, "")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      medals::parse(c.text);
      // Reached when parse() accepts the text. The failure is recorded and the loop goes on, so
      // one run reports all the wrongly accepted rows.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // Compares part of the message, so an entry may give just the fault and leave out the line
      // and medal.
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.says));
    }
  }
}

class MedalPageTest : public ProgressTest {
 protected:
  struct Icon {
    eng::GameObject* obj = nullptr;
    scr_ui_badgeManager* badge = nullptr;
    FakeAnimate* anim = nullptr;
  };

  // A medal page with the large image, its two texts, a counter and one icon per medal given.
  void page(std::vector<int> medals) {
    load([this, medals](eng::Staging& st) {
      auto& canvas = st.create("Canvas");
      big = &st.create("medalInquestion", &canvas);
      // Starts dark and without a sprite, so that both the picture and the white colour seen later
      // must come from opening an icon.
      big->addComponent<eng::Image>().color = eng::Color{0.2f, 0.2f, 0.2f, 1};
      title = &textObject(st, "medal_title", &canvas);
      text = &textObject(st, "medal_text", &canvas);
      counter = &textObject(st, "counter", &canvas);
      counter->addComponent<scr_ui_medalCounter>();
      // Keeps the indices in step with the medals given: icons[i] belongs to the i-th number
      // passed to page().
      icons.clear();
      for (int m : medals) {
        Icon icon;
        icon.obj = &st.create("medal_" + std::to_string(m), &canvas);
        // A size and angle other than the defaults of 1 and 0, so a test can tell a return to the
        // icon's own pose from a plain reset.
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
  // Switching the counter off and on makes it count again without reloading the page; no frame
  // passes before the text is read. The new medals 0 and 51 and the opened medal 13 give 3, and
  // the ends of the range are included.
  counter->setActive(false);
  counter->setActive(true);
  EXPECT_EQ(textOf(counter), "3/52");
}

TEST_F(MedalPageTest, IconsShowOnlyEarnedMedalsAndAnimateOnlyNewOnes) {
  store->saveInt(keys::medals(8), 0);
  store->saveInt(keys::medals(9), 1);
  // Medal 7 has no stored value, 8 is new and 9 is opened, so the three icons cover hidden, shown
  // with animation, and shown at rest.
  page({7, 8, 9});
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
  // The special arrival takes the place of the zoom and twirl a new medal's icon had until then,
  // although the same component runs both.
  EXPECT_FALSE(icons[0].anim->zoom || icons[0].anim->twirl);
}

TEST_F(MedalPageTest, RuleBookClearsForThePageSlotsAndIgnoresOtherNumbers) {
  store->saveInt(keys::medals(3), 1);
  page({3});
  icons[0].badge->RuleBook(3);
  EXPECT_EQ(textOf(title), Translations::Writing("rew_f_retry", "en"));
  // Tried while the title is filled, because on an empty page ignoring a number would look the
  // same as clearing. For the same reason 52, which does clear both texts, comes last.
  icons[0].badge->RuleBook(56);
  icons[0].badge->RuleBook(-1);
  EXPECT_EQ(textOf(title), Translations::Writing("rew_f_retry", "en"));
  icons[0].badge->RuleBook(52);
  EXPECT_EQ(textOf(title), "");
  EXPECT_EQ(textOf(text), "");
}

TEST_F(MedalPageTest, TouchingAnotherIconMovesTheSelection) {
  // Both medals are already opened, so an icon that loses the selection should go back to rest,
  // not to the animation of a new medal.
  store->saveInt(keys::medals(0), 1);
  store->saveInt(keys::medals(1), 1);
  page({0, 1});
  Icon& a = icons[0];
  Icon& b = icons[1];
  a.badge->IamOpened();
  frames(1);
  // The special arrival moves the selected icon around.
  a.obj->transform().setLocalScale({1.4f, 1.4f, 1});
  a.obj->transform().setLocalRotation(33);

  b.badge->IamOpened();
  frames(1);
  EXPECT_TRUE(b.anim->specialArrival);
  EXPECT_FALSE(a.anim->specialArrival);
  EXPECT_FALSE(a.anim->enabled());
  // The zoom and twirl flags are set again although the component is disabled, so the icon stands
  // still but is no longer marked for the special arrival.
  EXPECT_TRUE(a.anim->zoom && a.anim->twirl);
  // Back from 1.4 and 33 degrees to the 0.8 and 10 that page() gave it, so the icon's starting
  // pose has to be remembered before the arrival moves it.
  EXPECT_FLOAT_EQ(a.obj->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(a.obj->transform().localRotation(), 10);
  EXPECT_EQ(textOf(title), Translations::Writing("dreamBurst_unlock", "en"));
}

}  // namespace
