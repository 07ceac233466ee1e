/*
 * Fills the medal page's detail for a medal still to be earned: Show() reads the stored language,
 * empties the big picture, and writes the title and the result of sentence() into labels found by
 * name.
 */
#include "game/progress/MedalHowTo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/progress/MedalCatalogue.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"
#include "game/ui/Translations.h"
#include "game/ui/shell/UiClicks.h"

void MedalHowTo::describe(eng::TypeBuilder<MedalHowTo>& b) {
  using T = MedalHowTo;
  b.field("medalNumber", &T::medalNumber)
      .field("howKey", &T::howKey)
      .field("number", &T::number)
      .field("endKey", &T::endKey)
      .op("Show", &T::Show);
}

std::string MedalHowTo::sentence(const std::string& lan) const {
  // `number` is appended as it stands, in every language and with no space added, so howKey's text
  // must end with its own space.
  std::string s = Translations::Writing(howKey, lan) + number;
  // An empty endKey means the sentence ends with the number, so no text is looked up for it.
  if (!endKey.empty()) s += Translations::Writing(endKey, lan);
  return s;
}

void MedalHowTo::Show() {
  eng::Engine& e = gameObject().engine();
  ui_clicks::normal(e);
  const std::string lan = eng::Saves::store().loadString(keys::lan);
  // The big picture is of an earned medal only: an unearned one leaves it empty.
  if (eng::GameObject* big = e.find("medalInquestion"))
    if (auto* img = big->getComponent<eng::Image>()) img->sprite = nullptr;
  scene_ui::setText(e.find("medal_title"),
                    Translations::Writing(medal_catalogue::titleKey(medalNumber), lan));
  scene_ui::setText(e.find("medal_text"), sentence(lan));
}
