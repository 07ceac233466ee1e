#pragma once

namespace eng {

// Registers the Animator component type and the loader of "animator" assets
// (<content>/anim/<name>.json). Safe to call more than once.
void registerAnimTypes();

}  // namespace eng
