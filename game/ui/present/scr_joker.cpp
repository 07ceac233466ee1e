/*
 * Writes a randomly drawn joke into the text of its own object on each enabling. onEnable draws a
 * number, Joke turns it into a view of the fixed table, and a string made from that view goes to
 * the label. No earlier draw is remembered, so the same joke can come twice running.
 */
#include "game/ui/present/scr_joker.h"

#include <array>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "game/ui/SceneUi.h"

namespace {
// The size comes from kDraws: with fewer entries the rest would be empty views, with more the
// table would not compile. The repeated joke takes two of the 16 draws.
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
}  // namespace

void scr_joker::describe(eng::TypeBuilder<scr_joker>&) {}

std::string_view scr_joker::Joke(int d) {
  // The range is checked before the cast, since -1 as size_t would be a huge index. Draw 15 gives
  // the last entry, 16 an empty view.
  return d >= 0 && d < kDraws ? kJokes[static_cast<size_t>(d)] : std::string_view();
}

void scr_joker::onEnable() {
  scene_ui::setText(&gameObject(), std::string(Joke(eng::Random::range(0, kDraws))));
}
