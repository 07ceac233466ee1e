/*
 * Checks how interface texts get filled: labels that look up a key in the text table, and a quit
 * box that picks one of its lines at random. The fixture keeps the language in an in-memory store
 * and builds objects straight in an engine. A test first creates the controller holding the table,
 * then its labels, then ticks. After that, switching an object off and on is what makes a label
 * read its text again.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ui/RegisterUiTexts.h"
#include "game/ui/Translations.h"
#include "game/ui/scr_quitBoxTextManager.h"
#include "game/ui/scr_ui_allText.h"

namespace {

class Labels : public ::testing::Test {
 protected:
  Labels() {
    registerUiTextTypes();
    store->saveString("lan", "en");
  }

  eng::GameObject& controller() {
    eng::GameObject& c = engine.createObject("Controller");
    c.setTag("GameController");
    c.addComponent<Translations>();
    return c;
  }
  // A label as scenes hold it: the text widget, then the component that fills it.
  scr_ui_allText& label(const std::string& name, const std::string& key, const std::string& initial = "") {
    // The key is set after the component is added, so a label has its key only by the first tick,
    // which is when the tests expect the text.
    eng::GameObject& o = engine.createObject(name);
    o.addComponent<eng::Text>().text = initial;
    auto& t = o.addComponent<scr_ui_allText>();
    t.textOnLabel = key;
    return t;
  }
  std::string shown(scr_ui_allText& label) { return label.gameObject().getComponent<eng::Text>()->text; }

  // Declaration order matters: the saves refer to the store, and all three members exist before
  // the constructor body writes the language. They are destroyed in reverse, the engine first.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
};

}  // namespace

TEST_F(Labels, LabelShowsItsKeysTextAtFirstTickAndWhenEnabledAgain) {
  controller();
  scr_ui_allText& resume = label("Resume", "resume", "placeholder");
  scr_ui_allText& title = label("Title", "she_got");
  EXPECT_EQ(shown(resume), "placeholder") << "texts are set at the first tick";
  engine.tick(0.02);
  EXPECT_EQ(shown(resume), "  RESUME");
  EXPECT_EQ(shown(title), "SHE GOT");

  // Changing the stored language alone redraws nothing; each label keeps its English until its own
  // object is switched off and on.
  store->saveString("lan", "sp");
  resume.gameObject().setActive(false);
  resume.gameObject().setActive(true);
  EXPECT_EQ(shown(resume), "  SEGUIR");
  EXPECT_EQ(shown(title), "SHE GOT") << "only the enabled label refreshes";
  title.gameObject().setActive(false);
  title.gameObject().setActive(true);
  EXPECT_EQ(shown(title), "LA HAN");
}

TEST_F(Labels, SwitchedOffLabelKeepsTheTextCodeGaveIt) {
  controller();
  scr_ui_allText& title = label("Title", "yay");
  engine.tick(0.02);
  // Only the component is disabled here, so toggling the whole object afterwards must not bring
  // the table's text back.
  title.setEnabled(false);
  title.gameObject().getComponent<eng::Text>()->text = "composed by code";
  title.gameObject().setActive(false);
  title.gameObject().setActive(true);
  engine.tick(0.02);
  EXPECT_EQ(shown(title), "composed by code");
}

// No controller is made, so there is no table to find and the laid out text must survive the tick.
TEST_F(Labels, WithoutATextTableTheLabelIsLeftAlone) {
  scr_ui_allText& orphan = label("Orphan", "resume", "as laid out");
  engine.tick(0.02);
  EXPECT_EQ(shown(orphan), "as laid out");
}

TEST_F(Labels, QuitBoxShowsExactlyOneRandomTextEachTimeItOpens) {
  // A fixed seed makes the forty draws repeatable, so seeing all four texts does not depend on
  // luck.
  eng::Random::seed(7);
  eng::GameObject& box = engine.createObject("QuitBox");
  // The box is closed before its component and list are added, so the first opening already finds
  // all four texts.
  box.setActive(false);
  std::vector<eng::GameObject*> texts;
  for (const char* key : {"areyousurequit", "dontgiveup", "reallyleaving", "missionisnotover"})
    texts.push_back(&engine.createObject(key, &box));
  box.addComponent<scr_quitBoxTextManager>().textLabel = texts;

  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    box.setActive(true);
    int active = 0;
    for (eng::GameObject* t : texts)
      if (t->activeSelf()) {
        ++active;
        seen.insert(t->name());
      }
    EXPECT_EQ(active, 1);
    box.setActive(false);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Labels, QuitBoxToleratesMissingLabels) {
  eng::GameObject& box = engine.createObject("QuitBox");
  box.setActive(false);
  auto& m = box.addComponent<scr_quitBoxTextManager>();
  EXPECT_EQ(m.textLabel.size(), 4u);
  box.setActive(true);  // four empty slots: nothing to show, nothing breaks
  // The list is emptied while the box is open, so the next opening has to draw from zero entries.
  m.textLabel.clear();
  box.setActive(false);
  box.setActive(true);
}
