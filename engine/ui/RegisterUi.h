#pragma once

namespace eng {

// Registers Canvas, UiRect, Image, Text, Button, Slider and ScrollBar with their fields and
// operations. Calling it again does nothing.
void registerUiTypes();

}  // namespace eng
