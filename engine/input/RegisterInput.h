#pragma once

namespace eng {

// Registers the component types of the input area. It has none today (input is read through
// eng::Input); the function exists so every area is set up the same way. Idempotent.
void registerInputTypes();

}  // namespace eng
