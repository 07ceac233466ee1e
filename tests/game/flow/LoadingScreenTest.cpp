/*
 * Builds a small loading scene out of plain game objects, loads it on top of chosen save values
 * and checks what the loading manager, the story book and the background picture make of them.
 * Every load runs build(), which refills the record s with pointers into the new scene, so a test
 * writes its save values first, loads the scene and only then reads s. What shows on load is
 * checked straight away, while the choice between story and picture needs one frame. The last test
 * steps frame by frame through loading to the wait for a touch.
 */
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "game/level/flow/scr_GameLoadingManager.h"
#include "game/level/flow/scr_ui_loadingScreen_image.h"
#include "game/level/flow/scr_weeklyPage.h"
#include "game/progress/scr_ui_storyBook_collection.h"
#include "game/state/SaveKeys.h"

namespace {

// The parts of "02_loading" the loading screen drives, and what it hands them.
struct LoadingScene {
  scr_GameLoadingManager* manager = nullptr;
  eng::GameObject *week = nullptr, *progress = nullptr, *nightsLeft = nullptr;
  std::vector<eng::GameObject*> pointers, finished, pages;
  std::vector<std::vector<eng::GameObject*>> artworks, stars;
  eng::GameObject* story = nullptr;
  std::vector<eng::GameObject*> storyTexts;
  scr_ui_loadingScreen_image* background = nullptr;
};

class LoadingScreenTest : public FlowTest {
 protected:
  LoadingScreenTest() {
    scenes["02_loading"] = [this](eng::Staging& st) { build(st); };
    scenes["level_10"] = [](eng::Staging& st) { st.create("Level10Marker"); };
    scenes["level_15"] = [](eng::Staging& st) { st.create("Level15Marker"); };
  }

  void build(eng::Staging& st) {
    // Each load starts from an empty record; otherwise the push_back calls below would append to
    // pointers into the scene loaded before.
    s = LoadingScene{};
    eng::GameObject& root = st.create("Loading");
    s.week = &textObject(st, "Week", &root);
    s.progress = &textObject(st, "Progress", &root);
    s.nightsLeft = &textObject(st, "NightsLeft", &root);
    auto& m = root.addComponent<scr_GameLoadingManager>();
    s.manager = &m;
    m.weekNumber = s.week;
    m.m_Text = s.progress;
    m.textNum = s.nightsLeft;
    for (int d = 0; d < 7; ++d) {
      s.pointers.push_back(&st.create("pointer" + std::to_string(d), &root));
      eng::GameObject& f = st.create("finished" + std::to_string(d), &root);
      s.finished.push_back(&f);
      s.stars.emplace_back();
      // The stars are named from 1 but stored from 0, so star1 is index 0 of its day's list. They
      // hang below the day's finished marker.
      for (int k = 1; k <= 3; ++k) s.stars.back().push_back(&st.create("star" + std::to_string(k), &f));
    }
    for (int w = 0; w < 7; ++w) {
      eng::GameObject& page = st.create("week" + std::to_string(w), &root);
      auto& wp = page.addComponent<scr_weeklyPage>();
      s.artworks.emplace_back();
      for (int d = 0; d < 7; ++d) s.artworks.back().push_back(&st.create("art" + std::to_string(d), &page));
      wp.artwork = s.artworks.back();
      s.pages.push_back(&page);
    }
    m.pointer = s.pointers;
    m.finishedPointer = s.finished;
    m.weeklyPage = s.pages;

    eng::GameObject& story = st.create("monday_story", &root);
    auto& book = story.addComponent<scr_ui_storyBook_collection>();
    book.menuScreen = false;
    for (int p = 0; p < 10; ++p) s.storyTexts.push_back(&st.create("storyText" + std::to_string(p), &story));
    book.textObj = s.storyTexts;
    s.story = &story;
    eng::GameObject& picture = st.create("page", &root);
    s.background = &picture.addComponent<scr_ui_loadingScreen_image>();
    // Seven default entries, one per week, are enough: the tests ask only which index was placed,
    // not what the picture shows.
    s.background->images.resize(7);
  }

  // Gives the indexes of the objects whose own active flag is set. The state of a parent plays no
  // part, so a star can count as shown below a hidden marker.
  static std::vector<int> shown(const std::vector<eng::GameObject*>& objs) {
    std::vector<int> out;
    for (size_t i = 0; i < objs.size(); ++i)
      if (objs[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }

  std::string progressText() const { return flow_text(s.progress); }
  static std::string flow_text(eng::GameObject* o) { return o->getComponent<eng::Text>()->text; }

  LoadingScene s;
};

TEST_F(LoadingScreenTest, NamesTheWeekAndDayOfTheNightToCome) {
  // Saved levels count from 0 and scenes from 1: 9 / 7 = 1 gives "WEEK 2" and page 1, 9 % 7 = 2
  // gives pointer 2, the scene is level_10, and 49 - 9 = 40 nights are left.
  store->saveInt(keys::currentLevel, 9);  // week 1, Wednesday
  store->saveString(keys::lan, "en");
  // Levels 7 and 8 are the first two days of that week, so their 2 and 3 stars must turn up under
  // days 0 and 1.
  store->saveInt(keys::level(7), 2);
  store->saveInt(keys::level(8), 3);
  engine.scenes().loadNow("02_loading");

  EXPECT_EQ(s.manager->levelName, "level_10");
  EXPECT_EQ(flow_text(s.week), "WEEK 2");
  EXPECT_EQ(flow_text(s.nightsLeft), "40");
  EXPECT_EQ(shown(s.pointers), (std::vector<int>{2}));
  EXPECT_EQ(shown(s.finished), (std::vector<int>{0, 1}));
  EXPECT_EQ(shown(s.stars[0]), (std::vector<int>{0, 1}));
  EXPECT_EQ(shown(s.stars[1]), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s.manager->starValue[0], 2);
  EXPECT_EQ(s.manager->starValue[1], 3);
  EXPECT_EQ(shown(s.pages), (std::vector<int>{1}));
  EXPECT_EQ(shown(s.artworks[1]), (std::vector<int>{0, 1}));

  frames(1);  // first tick: a mid-week night shows the week's picture, not the story
  EXPECT_FALSE(s.story->activeSelf());
  EXPECT_EQ(s.background->placed(), 1);
}

TEST_F(LoadingScreenTest, FirstNightOfAWeekOpensTheStoryPage) {
  // 14 / 7 = 2 and 14 % 7 = 0: the third week's first day, hence story text 2, pointer 0 and no
  // finished day.
  store->saveInt(keys::currentLevel, 14);
  engine.scenes().loadNow("02_loading");
  frames(1);
  EXPECT_TRUE(s.story->activeSelf());
  EXPECT_EQ(shown(s.storyTexts), (std::vector<int>{2}));
  EXPECT_EQ(s.background->placed(), -1);
  EXPECT_EQ(shown(s.pointers), (std::vector<int>{0}));
  EXPECT_TRUE(shown(s.finished).empty());
}

TEST_F(LoadingScreenTest, HoldsAtNinetyPercentUntilTouched) {
  store->saveInt(keys::currentLevel, 9);
  store->saveString(keys::lan, "en");
  engine.scenes().loadNow("02_loading");

  std::vector<std::string> texts;
  // Ends at the touch prompt or after ten frames, so a load that never gets there fails at the
  // check below instead of hanging.
  for (int i = 0; i < 10 && progressText() != scr_GameLoadingManager::kTouchToContinue; ++i) {
    frames(1);
    ASSERT_EQ(engine.scenes().activeScene(), "02_loading") << "activated without a touch";
    texts.push_back(progressText());
  }
  ASSERT_EQ(progressText(), "Touch to continue");
  ASSERT_GE(texts.size(), 2u);
  // The last text collected is the prompt itself, so the one before it is the last percentage
  // shown. The size check above keeps this index valid.
  EXPECT_EQ(texts[texts.size() - 2], "Midnight approaching: 50%");

  frames(30);  // no touch: the night waits, fully built
  EXPECT_EQ(engine.scenes().activeScene(), "02_loading");
  EXPECT_FLOAT_EQ(s.manager->load()->progress(), 0.9f);
  EXPECT_EQ(progressText(), "Touch to continue");

  touchScreen();
  frames(2);
  EXPECT_EQ(engine.scenes().activeScene(), "level_10");
  EXPECT_NE(engine.find("Level10Marker"), nullptr);
}

}  // namespace
