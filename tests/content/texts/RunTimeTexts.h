#pragma once
// The texts game code writes at run time, with every content it may write, for content checks.
// A label filled when something is touched (a medal's description, a toy's facts) is empty as the
// scene loads, so a check that reads only the scene's own texts never sees it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/level/flow/scr_GameLoadingManager.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_ui_watchAdSlot.h"
#include "game/progress/MedalCatalogue.h"
#include "game/progress/MedalHowTo.h"
#include "game/progress/ToyFacts.h"
#include "game/progress/scr_showCurrentLevel.h"
#include "game/progress/scr_ui_badgeManager.h"
#include "game/progress/scr_ui_levelProgress.h"
#include "game/progress/scr_ui_medalCounter.h"
#include "game/services/scr_adManager.h"
#include "game/ui/Translations.h"
#include "game/ui/present/scr_joker.h"

namespace run_time_texts {

using Contents = std::map<const eng::GameObject*, std::vector<std::string>>;

template <class T>
std::vector<T*> every(eng::Engine& engine) {
  std::vector<T*> out;
  auto visit = [&](auto& self, eng::GameObject& o) -> void {
    for (auto& c : o.components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (eng::Transform* ch : o.transform().children()) self(self, ch->gameObject());
  };
  for (eng::GameObject* r : engine.roots()) visit(visit, *r);
  return out;
}

// Every text the scene's components may write, by the object they write it on, in language `lan`
// (the store's code: "en", "sp").
inline Contents of(eng::Engine& engine, const std::string& lan) {
  Contents out;
  auto add = [&](const eng::GameObject* at, const std::string& s) {
    if (at && !s.empty()) out[at].push_back(s);
  };
  auto say = [&](const eng::GameObject* at, const std::string& key) {
    add(at, Translations::Writing(key, lan));
  };
  // A medal's title and description when its icon is touched; its title and how to earn it when
  // the grey place of an unearned one is.
  // (Both look their labels up by name as they first run: on a page not opened yet, not at all.)
  const eng::GameObject* medalTitle = engine.findIncludingInactive("medal_title");
  const eng::GameObject* medalText = engine.findIncludingInactive("medal_text");
  for (auto* b : every<scr_ui_badgeManager>(engine)) {
    say(medalTitle, medal_catalogue::titleKey(b->medalNumber));
    say(medalText, medal_catalogue::descriptionKey(b->medalNumber));
  }
  for (auto* h : every<MedalHowTo>(engine)) {
    say(medalTitle, medal_catalogue::titleKey(h->medalNumber));
    add(medalText, h->sentence(lan));
  }
  // The picked toy's name and what its gun does.
  for (auto* f : every<ToyFacts>(engine)) {
    for (const std::string& k : f->nameKeys) say(f->nameLabel, k);
    for (const std::string& k : f->gunKeys) say(f->gunLabel, k);
  }
  // How she slept, by the panel: a lost night by her sleep left, a won one by its stars.
  for (auto* p : every<scr_ui_levelProgress>(engine)) {
    const std::string& panel = p->gameObject().tag();
    if (panel == "ui_gameLost") {
      for (const char* k : {"she_is", "she_got"}) say(p->line1, k);
      for (const char* k : {"terrified", "scared", "disturbed"}) say(p->line2, k);
    } else if (panel == "ui_gameWon") {
      for (const char* k : {"she_is", "she_had_a", "she_had"}) say(p->line1, k);
      for (const char* k : {"sleepy", "sound_sleep", "sweetdreams"}) say(p->line2, k);
    } else if (panel == "ui_gameOver") {
      say(p->line1, "she_had_a");
      say(p->line2, "nervous_breakdown");
      say(p->line3, "gameLostText");
    }
  }
  for (auto* j : every<scr_joker>(engine))
    for (int d = 0; d < scr_joker::kDraws; ++d) add(&j->gameObject(), std::string(scr_joker::Joke(d, lan)));
  // The video's outcomes on the panel's own box, where no box of their own shows them: a key of
  // the table, or the text itself where the table has none.
  for (auto* a : every<scr_adManager>(engine)) {
    std::vector<std::string> onPanel = {a->notReadyText, a->skippedText};
    if (!a->offlineBox && !engine.findWithTag("offlineBox")) onPanel.push_back(a->offlineText);
    if (!a->errorBox && !engine.findIncludingInactive("somethingWrong")) onPanel.push_back(a->failedText);
    for (const std::string& m : onPanel) {
      const std::string t = Translations::Writing(m, lan);
      add(a->messageText, t.empty() ? m : t);
    }
  }
  // A video slot's offer, or its note that the game is offline.
  for (auto* w : every<scr_ui_watchAdSlot>(engine))
    if (eng::GameObject* offer = powerup_ui::findDescendant(w->gameObject(), "getItText"))
      for (const char* k : {"get_it", "offline"}) say(offer, k);
  // Numbers at their widest.
  for (auto* m : every<scr_ui_medalCounter>(engine)) add(&m->gameObject(), "52/52");
  for (auto* c : every<scr_showCurrentLevel>(engine))
    add(&c->gameObject(), Translations::Writing("day_caption", lan) + "50");
  for (auto* l : every<scr_GameLoadingManager>(engine)) {
    add(l->weekNumber, Translations::Writing("week_", lan) + "8");
    add(l->textNum, "49");
    say(l->m_Text, "touch_continue");
    add(l->m_Text, Translations::Writing("progress_text", lan) + "100%");
  }
  return out;
}

}  // namespace run_time_texts
