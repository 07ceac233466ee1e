/*
 * Looks up the saved language and writes the composed text into the label on the same object, at
 * start and again at later enablings. A language change while the label stays enabled shows only
 * after it is enabled again.
 */
#include "game/ui/scr_ui_allText.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Saves.h"
#include "engine/ui/Text.h"
#include "game/state/SaveKeys.h"
#include "game/ui/Translations.h"

void scr_ui_allText::describe(eng::TypeBuilder<scr_ui_allText>& b) {
  b.field("textOnLabel", &scr_ui_allText::textOnLabel).field("moreLabels", &scr_ui_allText::moreLabels);
}

void scr_ui_allText::onStart() { showText(); }

// The first enabling is covered by the first tick, which runs right after it.
void scr_ui_allText::onEnable() {
  if (hasStarted()) showText();
}

void scr_ui_allText::showText() {
  eng::GameObject* controller = gameObject().engine().findWithTag("GameController");
  Translations* table = controller ? controller->getComponent<Translations>() : nullptr;
  // Without the table the label keeps the text it had, and the warning names its path.
  if (!table) {
    eng::Log::warn("label \"" + gameObject().path() +
                   "\": no text table on the object tagged \"GameController\"");
    return;
  }
  if (auto* label = gameObject().getComponent<eng::Text>())
    label->text = composed(eng::Saves::store().loadString(keys::lan));
}

// With one further key, texts A and B give "A\n\nB"; with none, the result is A alone.
std::string scr_ui_allText::composed(const std::string& lan) const {
  std::string text = Translations::Writing(textOnLabel, lan);
  for (const std::string& key : moreLabels) text += "\n\n" + Translations::Writing(key, lan);
  return text;
}
