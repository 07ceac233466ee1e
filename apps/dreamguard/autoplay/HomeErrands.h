#pragma once
#include "engine/core/Math.h"

namespace eng {
class Button;
class Engine;
}  // namespace eng

namespace dreamguard {

// What the bot does on the home screen before it plays on, one touch at a time, as a player
// would: buy the affordable toy that would shoot hardest, select the hardest-shooting toy it
// owns, open every new medal, then close the panel and leave the map's play control to the caller.
// A `preferred` toy (0-11; -1 for none) is bought and selected instead whenever it can be had.
struct HomeTouch {
  eng::Button* button = nullptr;  // a control to press, or
  bool atPoint = false;           // a bare touch at `point` (window pixels), e.g. on a scroll bar
  eng::Vec2 point{};
};

// The next touch of the errands, or none (no button, no point) once they are done or the scene
// is not the home screen.
HomeTouch nextHomeTouch(eng::Engine& engine, int preferred = -1);

// Whether the save holds, or can buy, a toy the bot would play better than the selected one: the
// end panels' toy-change control is then worth a visit home. With a `preferred` toy that can be
// had, that one is the better toy until it is selected.
bool betterToyAtHome(int preferred = -1);

}  // namespace dreamguard
