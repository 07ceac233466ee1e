/*
 * Each enabling reads the saved language, draws a number and writes the matching joke into the
 * text of this object. The jokes sit in two fixed tables of the same size, one per language, and
 * the draw is the index into either. Joke does the lookup without touching the object, so it can
 * be called on its own.
 */
#include "game/ui/present/scr_joker.h"

#include <array>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"

namespace {
// The position in the table is the draw number, counted from 0. The array size comes from kDraws:
// one joke too many does not compile, but one too few leaves an empty entry at the end. A
// forgotten comma has the same effect, because neighbouring literals join into one joke.
constexpr std::array<std::string_view, scr_joker::kDraws> kJokes{
    "Why couldn\u2019t the ghost see its mom and dad?\nBecause they were trans-parents!",
    "Why do ghosts hate rain?\nBecause it dampens their spirits.",
    "Why are ghosts such terrible liars?\nBecause you can see right through them.",
    "What's a ghost's favourite fruit?\nBoo-berries.",
    "Why did the policeman let the ghost go?\nHe couldn't pin anything on him.",
    "Who did the scary ghost invite to his party?\nAny old friend he could dig up!",
    "What kind of street do ghosts prefer to live on?\nA dead end.",
    "Why are ghosts such terrible liars?\nBecause you can see right through them.",
    "Where do ghosts mail their letters?\nAt the ghost office.",
    "Where does a ghost go on vacation?\nMali-boo.",
    "What room of the house are you least likely to find a ghost in?\nThe living room.",
    "Why do ghosts like to ride in elevators?\nIt raises their spirits.",
    "What's a ghost's favourite dessert?\nI scream.",
    "Can a monster jump higher than a tree?\nOf course - trees can't jump.",
    "What do mummies like listening to on Halloween?\nWrap Music.",
    "Why didn\u2019t the skeleton like the Halloween candy?\nAHe didn\u2019t have the stomach for it!",
};

// Not the English puns word for word (they do not survive translation): jokes of the same kind
// that work in Spanish, one for each draw.
constexpr std::array<std::string_view, scr_joker::kDraws> kSpanishJokes{
    "\u00bfQu\u00e9 come un fantasma al desayuno?\n\u00a1Bu-\u00f1uelos!",
    "\u00bfPor qu\u00e9 los fantasmas no mienten?\nPorque se les ve a trav\u00e9s.",
    "\u00bfD\u00f3nde guardan los fantasmas sus cartas?\nEn el bu-z\u00f3n.",
    "\u00bfQu\u00e9 le dice un fantasma a otro?\n\u00a1Qu\u00e9 s\u00e1bana tan bonita llevas!",
    "\u00bfC\u00f3mo se r\u00ede un fantasma?\n\u00a1Bu-ja-ja-ja!",
    "\u00bfPor qu\u00e9 el fantasma no fue a la fiesta?\nPorque no ten\u00eda cuerpo para bailar.",
    "\u00bfQu\u00e9 m\u00fasica escucha un fantasma?\nLa de los bu-gies.",
    "\u00bfPor qu\u00e9 los fantasmas no mienten?\nPorque se les ve a trav\u00e9s.",
    "\u00bfQu\u00e9 asignatura prefieren los fantasmas?\nEl bu-cabulario.",
    "\u00bfAd\u00f3nde van los fantasmas de vacaciones?\nA las islas Bu-leares.",
    "\u00bfPor qu\u00e9 el monstruo se come las luces?\nPorque le gusta la comida ligera.",
    "\u00bfQu\u00e9 hace un fantasma en un ascensor?\n\u00a1Levantar el \u00e1nimo!",
    "\u00bfCu\u00e1l es el postre favorito de un fantasma?\nEl bu-din.",
    "\u00bfPuede un monstruo saltar m\u00e1s alto que un \u00e1rbol?\nClaro: los \u00e1rboles no saltan.",
    "\u00bfQu\u00e9 m\u00fasica les gusta a las momias?\nLa que viene bien envuelta.",
    "\u00bfPor qu\u00e9 el esqueleto no fue al baile?\nPorque no ten\u00eda con qui\u00e9n ir... \u00a1ni "
    "cuerpo!",
};
}  // namespace

void scr_joker::describe(eng::TypeBuilder<scr_joker>&) {}

// The view points into string literals, which last as long as the program, so callers may keep it.
// Joke(15, "sp") gives the last Spanish joke, while -1 and 16 both give an empty view.
std::string_view scr_joker::Joke(int d, const std::string& lan) {
  // Both tables have the same type, so this binds a reference to one of them and copies nothing.
  const auto& jokes = lan == "sp" ? kSpanishJokes : kJokes;
  return d >= 0 && d < kDraws ? jokes[static_cast<size_t>(d)] : std::string_view();
}

void scr_joker::onEnable() {
  // Read at each enabling, so a language changed in between shows with the next joke.
  const std::string lan = eng::Saves::store().loadString(keys::lan);
  // The upper bound is left out of the draw, which gives 0 to 15 for kDraws = 16.
  scene_ui::setText(&gameObject(), std::string(Joke(eng::Random::range(0, kDraws), lan)));
}
