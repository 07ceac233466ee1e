// The camera's moves, the loading screen's joke and the choice buttons' alpha.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/scr_cameraAnimation.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/present/scr_3dObject.h"
#include "game/ui/present/scr_buttoColorAlpha.h"
#include "game/ui/present/scr_joker.h"

namespace {

constexpr double kFrame = 0.02;

// The night's flags are static and outlive a test, so they are cleared on the way in and again on
// the way out. The time scale is also set to 1, so that a tick of 0.02 counts in full.
struct Presentation : ::testing::Test {
  Presentation() {
    eng::Time::setScale(1);
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  ~Presentation() override {
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  void run(double seconds) {
    // The small tolerance absorbs rounding in the running sum, which could otherwise end just
    // under the target and add a frame: run(0.5) is meant to be 25 ticks.
    for (double s = 0; s < seconds - 1e-9; s += kFrame) engine.tick(kFrame);
  }
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();  // the joke drawn is kept in the save
  eng::Saves saves{*store};
  eng::Engine engine;
};

// The opening factor is the share of the opening offset still left. With a rest of 0.5 and a move
// of 1, time 1.25 gives 1 - 0.75 = 0.25, and it is held at 1 before the rest ends and at 0 after
// 1.5. The closing factor rises instead: 0.5 of a 2 s move gives 0.25, with negative times held at
// 0 and late ones at 1.
TEST_F(Presentation, CameraMoveFactorsAtTheirTimes) {
  const struct {
    float t, expected;
  } opening[] = {{0.0f, 1}, {0.5f, 1}, {1.0f, 0.5f}, {1.25f, 0.25f}, {1.5f, 0}, {3.0f, 0}};
  for (const auto& c : opening)
    EXPECT_FLOAT_EQ(scr_cameraAnimation::OpeningFactor(c.t, 0.5f, 1.0f), c.expected) << "t " << c.t;
  const struct {
    float t2, expected;
  } closing[] = {{-2.0f, 0}, {-0.1f, 0}, {0.5f, 0.25f}, {1.0f, 0.5f}, {2.0f, 1}, {5.0f, 1}};
  for (const auto& c : closing)
    EXPECT_FLOAT_EQ(scr_cameraAnimation::ClosingFactor(c.t2, 2.0f), c.expected) << "t2 " << c.t2;
}

// Waits at its opening spot until the night starts and its rest is over, glides home, and after
// the end holds 2 s before it leaves for its closing spot.
TEST_F(Presentation, CameraWaitsGlidesHomeAndHoldsBeforeItsClosingMove) {
  eng::GameObject& cam = engine.createObject("Main Camera");
  // This spot, y 0, is the home the glide must end at; the opening spot is 2 above it and the
  // closing spot 1 below.
  cam.transform().setPosition({0, 0, -10});
  auto& move = cam.addComponent<scr_cameraAnimation>();
  move.initialPosition = {0, 2, -10};
  move.finalPosition = {1, -1, -10};
  move.i_restingTime = 0.5f;
  move.i_camMovTime = 1;
  move.f_camMovTime = 1;
  auto y = [&] { return cam.transform().position().y; };

  run(1);
  EXPECT_FLOAT_EQ(y(), 2) << "before the start";
  scr_sceneManager::GameStart = true;
  run(0.5);
  EXPECT_FLOAT_EQ(y(), 2) << "resting";
  // One second after the start, half of the glide is done; the check only asks that the camera has
  // left one end and not reached the other.
  run(0.5);
  EXPECT_GT(y(), 0);
  EXPECT_LT(y(), 2);
  // This makes 1.6 s since the start, just past the 0.5 s rest plus the 1 s move.
  run(0.6);
  EXPECT_FLOAT_EQ(y(), 0) << "home once the move time is over";

  scr_sceneManager::lost = true;
  // Stops 0.1 s short of the 2 s hold. The next run brings the total to 3.1 s, past the hold and
  // the 1 s closing move.
  run(1.9);
  EXPECT_FLOAT_EQ(y(), 0) << "holding after the end";
  run(1.2);
  EXPECT_NEAR(cam.transform().position().x, 1, 1e-4);
  EXPECT_NEAR(y(), -1, 1e-4);
}

TEST_F(Presentation, JokerShowsTheJokeOfItsDrawEachTimeItShows) {
  std::set<std::string> texts;
  for (int d = 0; d < scr_joker::kDraws; ++d) texts.emplace(scr_joker::Joke(d));
  EXPECT_EQ(texts.size(), 15u) << "sixteen draws, one joke told twice";
  EXPECT_EQ(scr_joker::Joke(2), scr_joker::Joke(7));
  EXPECT_EQ(scr_joker::Joke(0),
            "Why couldn\u2019t the ghost see its mom and dad?\nBecause they were trans-parents!");
  EXPECT_EQ(scr_joker::Joke(13), "Can a monster jump higher than a tree?\nOf course - trees can't jump.");
  EXPECT_EQ(scr_joker::Joke(-1), "");
  EXPECT_EQ(scr_joker::Joke(16), "");

  eng::GameObject& o = engine.createObject("joke");
  auto& text = o.addComponent<eng::Text>();
  // The object is hidden before the joker is added, so that each draw happens on a showing that
  // follows a known seed.
  o.setActive(false);
  o.addComponent<scr_joker>();
  std::set<std::string> shown;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // The same seed is set twice: once to predict the draw, once for the joker to repeat it. This
    // holds only while showing the object makes that same range draw first, so another random call
    // ahead of it would break the match.
    eng::Random::seed(seed);
    const int d = eng::Random::range(0, scr_joker::kDraws);
    eng::Random::seed(seed);
    o.setActive(true);
    ASSERT_EQ(text.text, scr_joker::Joke(d)) << "seed " << seed;
    shown.insert(text.text);
    o.setActive(false);
  }
  // Over the 200 seeds each of the fifteen different texts must turn up, not merely valid ones.
  EXPECT_EQ(shown, texts);
}

// Six choices of one colour set: the pressed one at full strength, its five siblings in the first
// one's colour at half.
TEST_F(Presentation, AChoiceButtonDimsItsFiveSiblingsAndShowsItselfFull) {
  eng::GameObject& row = engine.createObject("row");
  eng::Image* images[6];
  // Each image starts with a different red, and the chosen one has red 0 and alpha 0.8, so a
  // colour copied from the wrong image would show.
  for (int i = 0; i < 6; ++i) {
    eng::GameObject& b = engine.createObject(i == 0 ? "chosen" : "button" + std::to_string(i), &row);
    images[i] = &b.addComponent<eng::Image>();
    images[i]->color = {0.2f * i, 0.5f, 0.5f, 0.8f};
  }
  // The first sibling gets a colour of its own, which the other four must take over; its alpha of
  // 1 must still drop to a half.
  images[1]->color = {1, 0.4f, 0.2f, 1};
  images[0]->gameObject().addComponent<scr_buttoColorAlpha>().OnCall();
  for (int i = 1; i < 6; ++i) {
    EXPECT_FLOAT_EQ(images[i]->color.r, 1) << i;
    EXPECT_FLOAT_EQ(images[i]->color.g, 0.4f) << i;
    EXPECT_FLOAT_EQ(images[i]->color.a, 0.5f) << i;
  }
  EXPECT_FLOAT_EQ(images[0]->color.a, 1);
  // The chosen button keeps its own red of 0: only its alpha is raised, from 0.8 to 1.
  EXPECT_FLOAT_EQ(images[0]->color.r, 0);
}

// An object drawn by several renderers takes one drawing order at its first tick, its children's
// renderers included, whatever each had.
TEST_F(Presentation, ADrawingOrderHolderPutsEveryRendererOfItsObjectAtOneOrder) {
  eng::GameObject& model = engine.createObject("model");
  auto& body = model.addComponent<eng::SpriteRenderer>();
  body.sortingOrder = 2;
  // The second renderer is of another kind and sits on a child, so the order has to reach down the
  // hierarchy and cover texts as well as sprites.
  eng::GameObject& part = engine.createObject("part", &model);
  auto& label = part.addComponent<eng::TextRenderer>();
  label.sortingOrder = -4;
  model.addComponent<scr_3dObject>().sortingOrderNumber = 35;
  EXPECT_EQ(body.sortingOrder, 2) << "set at the first tick, not before";
  engine.tick(1.0 / 60);
  EXPECT_EQ(body.sortingOrder, 35);
  EXPECT_EQ(label.sortingOrder, 35);
}

}  // namespace
