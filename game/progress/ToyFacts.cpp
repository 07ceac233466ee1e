/*
 * Keeps the facts beside the selected toy in step with the store. onFrame() reads the selected toy
 * each frame and calls show() only when it differs from `shown_`, so texts and bars are not
 * rebuilt needlessly. The bar lengths come from share(), which compares one toy's value with the
 * best of all toys.
 */
#include "game/progress/ToyFacts.h"

#include <algorithm>
#include <functional>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "game/state/HeroData.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"
#include "game/ui/Translations.h"

namespace {

constexpr int kToys = 12;
// An empty bar would read as "none": the weakest still shows a sliver.
constexpr float kLeastShown = 0.08f;

// Scans every toy for the best value, then divides: a clip of 12 against a best of 30 gives 0.4.
// If no toy has a value above 0 the share is 0, which also avoids dividing by zero.
float share(int toy, const std::function<float(const HeroData&)>& value) {
  float best = 0;
  for (int t = 0; t < kToys; ++t) best = std::max(best, value(scr_gameData::HeroStats(t)));
  return best > 0 ? std::clamp(value(scr_gameData::HeroStats(toy)) / best, 0.0f, 1.0f) : 0.0f;
}

void setBar(eng::GameObject* bar, float f) {
  if (!bar) return;
  eng::Vec3 s = bar->transform().localScale();
  // Only the width changes; height and depth keep their scale. A share of 0.05 is drawn as 0.08,
  // one of 0.4 as it is.
  s.x = std::max(kLeastShown, f);
  bar->transform().setLocalScale(s);
}

// A list shorter than the number of toys gives an empty key instead of a read past its end.
std::string keyOf(const std::vector<std::string>& keys, int toy) {
  return toy >= 0 && toy < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(toy)] : std::string();
}

}  // namespace

void ToyFacts::describe(eng::TypeBuilder<ToyFacts>& b) {
  using T = ToyFacts;
  b.field("nameKeys", &T::nameKeys)
      .field("gunKeys", &T::gunKeys)
      .field("nameLabel", &T::nameLabel)
      .field("gunLabel", &T::gunLabel)
      .field("damageBar", &T::damageBar)
      .field("rateBar", &T::rateBar)
      .field("clipBar", &T::clipBar);
}

float ToyFacts::damageShare(int toy) {
  return share(toy, [](const HeroData& h) { return h.hitVal; });
}
float ToyFacts::rateShare(int toy) {
  // `fireRate` is the time between shots, so its reciprocal is compared and a shorter time gives a
  // longer bar: 0.5 against a best of 0.2 is 2 shots to 5, a share of 0.4. Zero or less counts as
  // no fire at all.
  return share(toy, [](const HeroData& h) { return h.fireRate > 0 ? 1.0f / h.fireRate : 0.0f; });
}
float ToyFacts::clipShare(int toy) {
  return share(toy, [](const HeroData& h) { return static_cast<float>(h.clipSize); });
}

void ToyFacts::onEnable() {
  // -1 matches no toy, so the onFrame() call below must redraw. This picks up a language changed
  // while the page was hidden, which the comparison of toys alone would miss.
  shown_ = -1;
  onFrame();
}

void ToyFacts::onFrame() {
  int toy = eng::Saves::store().loadInt(keys::selectedHero);
  if (toy < 0 || toy >= kToys) toy = 0;  // the showcase's picture falls back the same way, quietly
  if (toy != shown_) show(toy);
}

void ToyFacts::show(int toy) {
  shown_ = toy;
  const std::string lan = eng::Saves::store().loadString(keys::lan);
  scene_ui::setText(nameLabel, Translations::Writing(keyOf(nameKeys, toy), lan));
  scene_ui::setText(gunLabel, Translations::Writing(keyOf(gunKeys, toy), lan));
  setBar(damageBar, damageShare(toy));
  setBar(rateBar, rateShare(toy));
  setBar(clipBar, clipShare(toy));
}
