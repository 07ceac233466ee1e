#pragma once
#include "engine/core/Math.h"

namespace eng {
class Button;
class Engine;
}  // namespace eng

namespace dreamguard {

// What the bot does on the home screen before it plays on, one touch at a time, as a player
// would: buy every toy it can afford (in toy order), select the newest toy it owns, open every
// new medal, then close the panel and leave the map's play control to the caller.
struct HomeTouch {
  eng::Button* button = nullptr;  // a control to press, or
  bool atPoint = false;           // a bare touch at `point` (window pixels), e.g. on a scroll bar
  eng::Vec2 point{};
};

// The next touch of the errands, or none (no button, no point) once they are done or the scene
// is not the home screen.
HomeTouch nextHomeTouch(eng::Engine& engine);

}  // namespace dreamguard
