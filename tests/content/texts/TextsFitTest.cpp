// Every interface text of every scene, in English and in Spanish, laid out as a 1280x720 and a
// 1920x1080 window and a 915x412 phone show it,
// stays inside its rectangle: as written, or wrapped and shrunk where its settings allow; and no
// mark drawn after it (a tick, a badge) lies over its middle, shown yet or not. On the phone
// (915x412 CSS px, one CSS px a pixel of that window) every text stays readable: at least 11 px,
// 12 for body text (a text that wraps into lines).
// Labels are checked with the text their localisation key gives (a key with no text is a blank
// label, a fault too); the reward dialog's name with every text the reward pass may write there;
// and a text the game's components fill at run time (a touched medal's description, the picked
// toy's facts) with every content they may write there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform.h"
#include "RunTimeTexts.h"
#include "SceneWithUi.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/progress/MedalCatalogue.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"
#include "game/ui/Translations.h"
#include "game/ui/scr_ui_allText.h"

namespace {

constexpr const char* kRewardName = "Canvas/ui_unlockables/object name";

std::vector<std::string> rewardTexts(const std::string& lan) {
  std::vector<std::string> out = {Translations::Writing("new_hero", lan)};
  for (int n = 0; n < medal_catalogue::kCount; ++n)
    out.push_back(Translations::Writing(medal_catalogue::titleKey(n), lan));
  return out;
}

void collectTexts(eng::GameObject& o, std::vector<eng::Text*>& out) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<eng::Text*>(c.get())) out.push_back(t);
  for (eng::Transform* ch : o.transform().children()) collectTexts(ch->gameObject(), out);
}

// Where the lines are drawn: aligned across the rectangle, centred down it.
eng::Rect linesBox(const eng::Text& t, const eng::Rect& r, eng::Vec2 extent) {
  const float x = t.align() == eng::TextAlign::Left    ? r.x
                  : t.align() == eng::TextAlign::Right ? r.x + r.w - extent.x
                                                       : r.x + (r.w - extent.x) / 2;
  return {x, r.y + (r.h - extent.y) / 2, extent.x, extent.y};
}

// The smallest readable size on a phone, in CSS px.
constexpr eng::Vec2 kPhone{915, 412};
constexpr float kMinLabelPx = 11, kMinBodyPx = 12;
constexpr float kPhoneScale = 412.f / 1080;  // the 1920x1080 interface fills the phone's height

bool inside(const eng::Rect& a, const eng::Rect& b) {
  constexpr float kSlack = 1;
  return a.x >= b.x - kSlack && a.y >= b.y - kSlack && a.x + a.w <= b.x + b.w + kSlack &&
         a.y + a.h <= b.y + b.h + kSlack;
}
bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Pictures with a fold, a dotted frame or a ribbon: a text written on one keeps to one of its
// writing areas (art pixels: left, top, right, bottom), clear of the lines drawn between them.
struct WritingAreas {
  const char* sprite;
  float artW, artH;
  std::vector<eng::Rect> areas;  // x, y, w, h in art pixels
};
eng::Rect area(float l, float t, float r, float b) { return {l, t, r - l, b - t}; }
const std::vector<WritingAreas>& writingAreas() {
  static const std::vector<WritingAreas> table = {
      {"loading/week_page", 1500, 820, {area(74, 70, 738, 750), area(762, 70, 1426, 750)}},  // the two pages
      {"ui/box", 700, 420, {area(48, 48, 652, 372)}},  // inside the dots
      {"home/panel", 1600, 900, {area(48, 48, 1552, 852)}},
      {"home/week_plate", 400, 120, {area(22, 16, 378, 104)}},
      {"home/current_bar", 300, 100, {area(16, 14, 284, 86)}},
      {"home/tile_grey", 300, 400, {area(24, 24, 276, 376)}},
      {"ui/title_card", 820, 300, {area(205, 26, 615, 134), area(54, 146, 766, 246)}},
      {"ui/panel_pause", 700, 760, {area(175, 26, 525, 134), area(54, 146, 646, 706)}},
      {"ui/panel_won", 900, 700, {area(225, 26, 675, 134), area(54, 146, 846, 646)}},
      {"ui/panel_lost", 900, 700, {area(225, 26, 675, 134), area(54, 146, 846, 646)}},
      {"ui/panel_gameover", 900, 700, {area(225, 26, 675, 134), area(54, 146, 846, 646)}},
      {"ui/panel_reward", 900, 700, {area(225, 26, 675, 134), area(54, 146, 846, 646)}},
  };
  return table;
}

// The pictures under a text's lines: images shown with it, drawn before it beside it and its ancestors,
// nearest first, down to the first ancestor with an image or the first plain dim layer (either
// covers what lies below).
std::vector<eng::Image*> picturesUnder(eng::GameObject& text, const eng::Rect& lines) {
  std::vector<eng::Image*> out;
  for (eng::GameObject* n = &text; n->parent(); n = n->parent()) {
    eng::GameObject* up = n->parent();
    const auto& siblings = up->transform().children();
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [n](eng::Transform* s) { return &s->gameObject() == n; });
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend(); ++it) {
      eng::GameObject& o = (*it)->gameObject();
      auto* img = o.getComponent<eng::Image>();
      auto* rect = o.getComponent<eng::UiRect>();
      // Shown with the text: beside its branch and shown or hidden as that branch is.
      if (!img || !rect || o.activeSelf() != n->activeSelf() ||
          !overlap(lines, img->pictureRect(rect->screenRect())))
        continue;
      if (!img->sprite) return out;
      out.push_back(img);
    }
    if (auto* img = up->getComponent<eng::Image>()) {
      if (img->sprite) out.push_back(img);
      return out;
    }
  }
  return out;
}

std::string offWritingArea(eng::GameObject& text, const eng::Rect& lines) {
  for (eng::Image* img : picturesUnder(text, lines)) {
    auto* rect = img->gameObject().getComponent<eng::UiRect>();
    if (!rect) continue;
    const eng::Rect pic = img->pictureRect(rect->screenRect());
    if (!overlap(lines, pic)) continue;
    for (const WritingAreas& w : writingAreas()) {
      if (img->sprite->name() != w.sprite) continue;
      const float kx = pic.w / w.artW, ky = pic.h / w.artH;
      bool kept = false;
      for (const eng::Rect& a : w.areas)
        kept = kept || inside(lines, {pic.x + a.x * kx, pic.y + a.y * ky, a.w * kx, a.h * ky});
      if (!kept) return "crosses a line drawn on \"" + img->gameObject().name() + "\" (" + w.sprite + ")";
    }
  }
  return {};
}

// What the lines must also keep to: the picture they are written on (the parent's image and the
// writing areas of the pictures under them), and clear of the controls beside them.
std::string collision(eng::Text& t, const eng::Rect& lines) {
  eng::GameObject* parent = t.gameObject().parent();
  if (!parent) return {};
  auto* backdrop = parent->getComponent<eng::Image>();
  auto* parentRect = parent->getComponent<eng::UiRect>();
  if (backdrop && backdrop->sprite && parentRect && !inside(lines, parentRect->screenRect()))
    return "leaves its panel \"" + parent->name() + "\"";
  if (std::string off = offWritingArea(t.gameObject(), lines); !off.empty()) return off;
  bool after = false;  // siblings after the text are drawn over it
  for (eng::Transform* sib : parent->transform().children()) {
    eng::GameObject& o = sib->gameObject();
    if (&o == &t.gameObject()) {
      after = true;
      continue;
    }
    auto* r = o.getComponent<eng::UiRect>();
    if (!r) continue;
    if (o.getComponent<eng::Button>() && overlap(lines, r->screenRect()))
      return "runs into the control \"" + o.name() + "\"";
    // A mark that may show over the text, such as a tick, hides it when it lies on the text's middle.
    // A picture with content of its own is a panel opened on top, meant to cover.
    auto* img = o.getComponent<eng::Image>();
    if (!after || !img || !img->sprite || !o.transform().children().empty()) continue;
    const eng::Rect middle{lines.x + lines.w / 2 - 1, lines.y + lines.h / 2 - 1, 2, 2};
    if (overlap(middle, img->pictureRect(r->screenRect())))
      return "is covered by the mark \"" + o.name() + "\"";
  }
  return {};
}

std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '|';
  return s;
}

// The game speaks English and Spanish.
constexpr const char* kLanguages[] = {"en", "sp"};

// One case a language, so the two run side by side.
class EveryText : public testing::TestWithParam<const char*> {};

TEST_P(EveryText, FitsItsRectangleAtEveryWindowSize) {
  const std::string language = GetParam();
  useRealContent();
  auto measurer = eng::createOffscreenBackend(64, 64);
  std::ostringstream overflow;
  int checked = 0;
  for (const std::string& scene : eng::listScenes()) {
    SceneWithUi run(scene, language);
    eng::Engine& engine = run.engine;
    eng::UiSystem& ui = run.ui;
    const std::string lan = run.store->loadString(keys::lan);
    std::vector<eng::Text*> texts;
    for (eng::GameObject* r : engine.roots()) collectTexts(*r, texts);
    const run_time_texts::Contents runTime = run_time_texts::of(engine, lan);
    ui.setLayoutHidden(true);
    for (eng::Vec2 window : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}, kPhone}) {
      ui.setViewport([window] { return eng::Rect{0, 0, window.x, window.y}; });
      ui.setLayoutHidden(true);
      ui.layout();
      for (eng::Text* t : texts) {
        auto* rect = t->gameObject().getComponent<eng::UiRect>();
        if (!rect) continue;
        std::vector<std::string> shown = {t->text};
        if (auto* label = t->gameObject().getComponent<scr_ui_allText>()) {
          shown = {label->composed(lan)};
          // A key the table does not know leaves the label blank on screen.
          if (label->enabled() && shown.front().empty() && window.x == 1280)
            overflow << scene << ": \"" << t->gameObject().path() << "\" key \"" << label->textOnLabel
                     << "\" has no text\n";
        }
        if (t->gameObject().path() == kRewardName) shown = rewardTexts(lan);
        if (auto written = runTime.find(&t->gameObject()); written != runTime.end())
          shown.insert(shown.end(), written->second.begin(), written->second.end());
        for (const std::string& s : shown) {
          if (s.empty()) continue;
          const eng::Rect r = rect->screenRect();
          const eng::FittedText f = t->fitFor(s, *measurer, r, rect->drawScale());
          ++checked;
          const std::string where = scene + " (" + lan + ") at " + std::to_string(int(window.x)) + "x" +
                                    std::to_string(int(window.y)) + ": \"" + t->gameObject().path() +
                                    "\" \"" + oneLine(s) + "\" ";
          const float minPx = t->wrap ? kMinBodyPx : kMinLabelPx;
          if (!f.fits)
            overflow << where << "needs " << f.extent.x << "x" << f.extent.y << " px in " << r.w << "x" << r.h
                     << "\n";
          // As laid out at rest: an animation scaling the text in (from 0) is not its size.
          else if (const float px = f.sizePx * kPhoneScale / rect->drawScale();
                   window.x == kPhone.x && px < minPx - 0.01f)
            overflow << where << "is " << px << " px on a phone, under " << minPx << "\n";
          else if (std::string c = collision(*t, linesBox(*t, r, f.extent)); !c.empty())
            overflow << where << c << "\n";
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_EQ(overflow.str(), "");
}
INSTANTIATE_TEST_SUITE_P(Texts, EveryText, testing::ValuesIn(kLanguages));

// The pause menu's title is written on the ribbon across the top of its panel picture
// (ui/panel_pause, 700 x 760): between the notches, x 175 .. 525, and inside the outline,
// y 26 .. 134.
TEST(Texts, ThePauseTitleStaysOnItsRibbon) {
  useRealContent();
  auto measurer = eng::createOffscreenBackend(64, 64);
  for (const std::string language : kLanguages) {
    SCOPED_TRACE(language);
    SceneWithUi run("level_1", language);
    eng::UiSystem& ui = run.ui;
    const std::string lan = run.store->loadString(keys::lan);
    eng::GameObject* canvas = run.engine.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    eng::Transform* found = canvas->transform().find("Game Paused/label");  // hidden until a pause
    ASSERT_NE(found, nullptr);
    eng::GameObject* title = &found->gameObject();
    auto* t = title->getComponent<eng::Text>();
    auto* rect = title->getComponent<eng::UiRect>();
    auto* panel = title->parent()->getComponent<eng::UiRect>();
    for (eng::Vec2 window : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
      SCOPED_TRACE(window.x);
      ui.setViewport([window] { return eng::Rect{0, 0, window.x, window.y}; });
      ui.setLayoutHidden(true);
      ui.layout();
      const eng::Rect p = panel->screenRect();
      const eng::Rect ribbon{p.x + p.w * 175 / 700, p.y + p.h * 26 / 760, p.w * 350 / 700, p.h * 108 / 760};
      const std::string s = title->getComponent<scr_ui_allText>()->composed(lan);
      const eng::FittedText f = t->fitFor(s, *measurer, rect->screenRect(), rect->drawScale());
      ASSERT_TRUE(f.fits);
      const eng::Rect lines = linesBox(*t, rect->screenRect(), f.extent);
      EXPECT_TRUE(inside(lines, ribbon))
          << "lines " << lines.x << "," << lines.y << " " << lines.w << "x" << lines.h << " ribbon "
          << ribbon.x << "," << ribbon.y << " " << ribbon.w << "x" << ribbon.h;
    }
  }
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
float luminance(eng::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// What is drawn under a text's lines, back to front: the interface layers under it (pictures,
// and plain colour layers, which cover what lies below once nearly opaque), down to the first
// ancestor with a picture.
std::vector<eng::Image*> layersUnder(eng::GameObject& text, const eng::Rect& lines) {
  std::vector<eng::Image*> out;
  auto covers = [](const eng::Image* img) { return !img->sprite && img->color.a >= 0.75f; };
  for (eng::GameObject* n = &text; n->parent(); n = n->parent()) {
    eng::GameObject* up = n->parent();
    const auto& siblings = up->transform().children();
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [n](eng::Transform* s) { return &s->gameObject() == n; });
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend(); ++it) {
      eng::GameObject& o = (*it)->gameObject();
      auto* img = o.getComponent<eng::Image>();
      auto* rect = o.getComponent<eng::UiRect>();
      if (!img || !img->enabled() || !rect || o.activeSelf() != n->activeSelf() ||
          !overlap(lines, img->pictureRect(rect->screenRect())))
        continue;
      out.push_back(img);
      if (covers(img)) return {out.rbegin(), out.rend()};
    }
    if (auto* img = up->getComponent<eng::Image>();
        img && img->enabled() && (img->sprite || img->color.a > 0)) {
      out.push_back(img);
      if (img->sprite || covers(img)) return {out.rbegin(), out.rend()};
    }
  }
  return {out.rbegin(), out.rend()};
}

// Every text of every scene at 1280x720, in both languages, reads at a contrast of at least
// 4.5:1 against what is drawn under its lines: the scene's world as the camera draws it, with
// the interface layers under the text painted over it. The middle brightness of the pixels under
// the lines stands for the background, so a thin outline or a stripe does not decide it.
TEST_P(EveryText, ReadsAgainstWhatIsDrawnUnderIt) {
  const std::string language = GetParam();
  useRealContent();
  auto measurer = eng::createOffscreenBackend(64, 64);
  auto layers = eng::createOffscreenBackend(1280, 720);
  std::ostringstream faint;
  int checked = 0;
  for (const std::string& scene : eng::listScenes()) {
    SceneWithUi run(scene, language);
    eng::Engine& engine = run.engine;
    const std::string lan = run.store->loadString(keys::lan);
    run.ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
    run.ui.setLayoutHidden(true);
    run.ui.layout();
    eng::PixelImage world;
    {
      eng::RenderSystem render(engine, eng::createOffscreenBackend(1280, 720));
      world = render.capture();
    }
    std::vector<eng::Text*> texts;
    for (eng::GameObject* r : engine.roots()) collectTexts(*r, texts);
    std::map<std::string, eng::PixelImage> painted;  // by the layers drawn
    for (eng::Text* t : texts) {
      auto* rect = t->gameObject().getComponent<eng::UiRect>();
      if (!rect || !t->enabled()) continue;
      std::string s = t->text;
      if (auto* label = t->gameObject().getComponent<scr_ui_allText>(); label && label->enabled())
        s = label->composed(lan);
      if (s.empty()) continue;
      const eng::Rect r = rect->screenRect();
      const eng::FittedText f = t->fitFor(s, *measurer, r, rect->drawScale());
      const eng::Rect lines = linesBox(*t, r, f.extent);
      const std::vector<eng::Image*> under = layersUnder(t->gameObject(), lines);
      std::string key;
      for (eng::Image* img : under) {
        const eng::Rect pic = img->pictureRect(img->gameObject().getComponent<eng::UiRect>()->screenRect());
        const eng::Color c = img->drawColor();
        key += (img->sprite ? img->sprite->name() : std::string("fill")) + " " + std::to_string(pic.x) + "," +
               std::to_string(pic.y) + "," + std::to_string(pic.w) + "," + std::to_string(pic.h) + " " +
               std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b) + std::to_string(c.a) + ";";
      }
      auto found = painted.find(key);
      if (found == painted.end()) {
        layers->beginFrame(eng::Color{0, 0, 0, 0});
        for (eng::Image* img : under) {
          const eng::Rect pic = img->pictureRect(img->gameObject().getComponent<eng::UiRect>()->screenRect());
          if (img->sprite)
            layers->drawSpriteRect(*img->sprite, pic, img->drawColor());
          else
            layers->fillRect(pic, img->drawColor());
        }
        found = painted.emplace(key, layers->readPixels()).first;
      }
      const eng::PixelImage& over = found->second;
      std::vector<float> seen;
      const int x0 = std::max(0, int(lines.x)), x1 = std::min(1280, int(std::ceil(lines.x + lines.w)));
      const int y0 = std::max(0, int(lines.y)), y1 = std::min(720, int(std::ceil(lines.y + lines.h)));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const eng::Color top = over.at(x, y);
          const eng::Color below = world.empty() ? eng::Color{0, 0, 0, 1} : world.at(x, y);
          seen.push_back(
              luminance({top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                         top.b * top.a + below.b * (1 - top.a), 1}));
        }
      if (seen.empty()) continue;
      std::nth_element(seen.begin(), seen.begin() + seen.size() / 2, seen.end());
      const float background = seen[seen.size() / 2];
      const float ratio = contrast(luminance(t->color), background);
      ++checked;
      if (ratio < 4.5f)
        faint << scene << " (" << lan << "): \"" << t->gameObject().path() << "\" \"" << oneLine(s)
              << "\" contrast " << ratio << ":1 on "
              << (under.empty() ? std::string("the world") : under.back()->gameObject().name()) << "\n";
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_EQ(faint.str(), "");
}
}  // namespace
