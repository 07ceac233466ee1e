/*
 * Checks how the stored motivation reaches the screen: as four-segment bars on the result panel,
 * the level map and the launch panel, and as a text label. A test writes its save keys first, then
 * stages objects through load, which builds the scene and runs one frame, and finally reads which
 * segments are active. The keys must be in the store before the components are enabled, because
 * that is when the bars are drawn. Segment pointers belong to the scene just built, so each new
 * load needs a new set.
 */
#include "ProgressFixture.h"
#include "game/progress/ProgressUi.h"
#include "game/progress/scr_moralDisplay.h"
#include "game/progress/scr_ui_moral.h"
#include "game/progress/scr_ui_motivationBarManager.h"

namespace {

class MotivationTest : public ProgressTest {
 protected:
  // Four segments under `parent`, each with a presentation animator, all shown and running.
  static progress_ui::Segments segments(eng::Staging& st, eng::GameObject& parent) {
    progress_ui::Segments s{};
    for (size_t i = 0; i < s.size(); ++i) {
      s[i] = &st.create(progress_ui::kSegmentNames[i], &parent);
      // Half size at the start, so the later check for scale 1 passes only if the bar itself has
      // resized the segment.
      s[i]->transform().setLocalScale({0.5f, 0.5f, 1});
      s[i]->addComponent<FakeAnimate>();
    }
    return s;
  }
  static int shownCount(const progress_ui::Segments& s) {
    int n = 0;
    for (auto* o : s) n += o->activeSelf();
    return n;
  }
  // Stricter than a count: the visible segments must be an unbroken run from the first, so with m
  // = 2 showing segments 1 and 3 fails.
  static bool firstShown(const progress_ui::Segments& s, int m) {
    for (int i = 0; i < 4; ++i)
      if (s[i]->activeSelf() != (i < m)) return false;
    return true;
  }
  static bool animated(eng::GameObject* o) { return o->getComponent<FakeAnimate>()->enabled(); }
};

TEST_F(MotivationTest, ResultPanelBarShowsWhatIsLeftAndAnimatesTheSegmentJustLost) {
  struct Case {
    int moral;
    bool lost;
    int shown;     // segments 1 … shown are visible
    int animated;  // 1-based segment with a running animator, 0 for none
  };
  // After a loss one segment more than the remaining motivation is visible, and that extra one
  // animates: moral 1 shows two and runs the second. Moral 4 has no fifth segment to animate, and
  // moral 0 shows nothing.
  const Case cases[] = {
      {0, true, 0, 0},  {1, true, 2, 2},  {2, true, 3, 3},  {3, true, 4, 4},  {4, true, 4, 0},
      {0, false, 0, 0}, {1, false, 1, 0}, {2, false, 2, 0}, {3, false, 3, 0}, {4, false, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("moral " + std::to_string(c.moral) + (c.lost ? " lost" : " won"));
    store->saveInt(keys::moral, c.moral);
    progress_ui::Segments s{};
    eng::GameObject* box = nullptr;
    load([&](eng::Staging& st) {
      auto& bar = st.create("motivation");
      bar.setActive(false);  // the panel shows it once the run is over
      s = segments(st, bar);
      box = &st.create("Green_motivBox");
      auto& m = bar.addComponent<scr_ui_moral>();
      m.bar.assign(s.begin(), s.end());
      m.Green_motivBox = box;
    });
    // Must be set before the bar is activated: activation draws it at once, with no frame in
    // between, and the flag decides between the two pictures.
    scr_sceneManager::lost = c.lost;
    s[0]->parent()->setActive(true);

    EXPECT_TRUE(firstShown(s, c.shown));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(animated(s[i]), i + 1 == c.animated) << "segment " << i + 1;
    for (int i = 0; i < std::min(c.moral, 4); ++i) EXPECT_FLOAT_EQ(s[i]->transform().localScale().x, 1);
    EXPECT_EQ(box->activeSelf(), c.lost);
  }
}

TEST_F(MotivationTest, ResultPanelBarIgnoresValuesOutsideTheRange) {
  store->saveInt(keys::moral, 7);
  progress_ui::Segments s{};
  load([&](eng::Staging& st) {
    auto& bar = st.create("motivation");
    s = segments(st, bar);
    // A gap in the middle is a pattern that drawing a run from the left cannot leave, so finding
    // it again proves the bar was not redrawn for 7.
    s[2]->setActive(false);
    bar.addComponent<scr_ui_moral>().bar.assign(s.begin(), s.end());
  });
  EXPECT_EQ(shownCount(s), 3);
  EXPECT_FALSE(s[2]->activeSelf());
}

// The level map: one bar per week-first button and the launch panel's bar on the line.
class MapBarsTest : public MotivationTest {
 protected:
  struct Bar {
    progress_ui::Segments s{};
    scr_ui_motivationBarManager* manager = nullptr;
  };
  Bar bar(eng::Staging& st, const std::string& name, int levelNumber, bool dashboard) {
    auto& o = st.create(name);
    Bar b;
    b.s = segments(st, o);
    b.manager = &o.addComponent<scr_ui_motivationBarManager>();
    b.manager->levelNumber = levelNumber;
    b.manager->DashboardOne = dashboard;
    return b;
  }
};

TEST_F(MapBarsTest, ButtonBarsShowTheMotivationLaunchingThemWouldGive) {
  store->saveInt(keys::moral, 2);
  store->saveInt(keys::currentLevel, 14);  // button 15 is current
  // Buttons count from 1 and stored levels from 0, so button 8 is level 7 and 7 / 7 = 1 picks this
  // checkpoint. Button 15 gets checkpoint 2, whose 0 means none, and falls back to the motivation
  // of 2.
  store->saveInt(keys::checkpoint(1), 3);
  store->saveInt(keys::checkpoint(2), 0);
  Bar week1, week2, week3, week4, plain;
  load([&](eng::Staging& st) {
    week1 = bar(st, "b1", 1, false);    // checkpoint 0 = 4
    week2 = bar(st, "b8", 8, false);    // checkpoint 3
    week3 = bar(st, "b15", 15, false);  // current, no checkpoint
    week4 = bar(st, "b22", 22, false);  // neither
    plain = bar(st, "b16", 16, false);
  });
  EXPECT_TRUE(firstShown(week1.s, 4));
  EXPECT_TRUE(firstShown(week2.s, 3));
  EXPECT_TRUE(firstShown(week3.s, 2));
  EXPECT_TRUE(firstShown(week4.s, 4));  // untouched
  EXPECT_TRUE(firstShown(plain.s, 4));

  // Drawn once per enabling: a later change shows at the next opening of the map.
  store->saveInt(keys::moral, 1);
  frames(1);
  EXPECT_TRUE(firstShown(week3.s, 2));
  week3.s[0]->parent()->setActive(false);
  week3.s[0]->parent()->setActive(true);
  frames(1);
  EXPECT_TRUE(firstShown(week3.s, 1));
}

TEST_F(MapBarsTest, CurrentButtonWithNoMotivationShowsAnEmptyBar) {
  store->saveInt(keys::moral, 0);
  // Level 10 is button 11, which starts no week, so its bar takes the stored motivation because it
  // is current. Here 0 is drawn as an empty bar.
  store->saveInt(keys::currentLevel, 10);
  Bar current;
  load([&](eng::Staging& st) { current = bar(st, "b11", 11, false); });
  EXPECT_EQ(shownCount(current.s), 0);
}

TEST_F(MapBarsTest, LaunchPanelFollowsTheChosenLevelAndItsCheckpoint) {
  store->saveInt(keys::moral, 1);
  store->saveInt(keys::currentLevel, 11);  // the launch line opens on button 12
  store->saveInt(keys::checkpoint(1), 4);
  scr_ui_lineRender* line = nullptr;
  Bar panel;
  load([&](eng::Staging& st) {
    auto& l = st.create("launchPanel");
    line = &l.addComponent<scr_ui_lineRender>();
    panel = bar(st, "panelBar", 0, true);
  });
  EXPECT_TRUE(firstShown(panel.s, 1));

  // Choosing week 2's first night, which has a checkpoint, even though motivation is 1.
  line->levelNumber = 8;
  // One frame is enough for the new choice to reach both the line's value and the bar.
  frames(1);
  EXPECT_EQ(line->moralValue, 4);
  EXPECT_TRUE(firstShown(panel.s, 4));

  line->levelNumber = 12;
  line->moralValue = 0;  // outside 1 … 4: the bar stays as it is
  frames(1);
  EXPECT_TRUE(firstShown(panel.s, 4));
}

TEST_F(MotivationTest, MoralDisplayShowsTheGameDataWording) {
  store->saveInt(keys::moral, 3);
  eng::GameObject* label = nullptr;
  load([&](eng::Staging& st) {
    auto& gd = st.create("GameData");
    gd.setTag("gameData");
    gd.addComponent<scr_DontDestroy>();
    gd.addComponent<scr_gameData>();
    label = &textObject(st, "moralText");
    label->addComponent<scr_moralDisplay>();
  });
  // The wording runs over six steps, unlike the four segments of a bar, so 3 reads as half.
  EXPECT_EQ(textOf(label), "50% Worried");
}

}  // namespace
