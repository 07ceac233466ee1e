#pragma once
// The home screens' click library (scr_ui_buttonSFX on the object tagged "uiSfx"), null-safe:
// a screen without one stays silent.
namespace eng {
class Engine;
}

namespace ui_clicks {
void normal(eng::Engine& engine);
void commit(eng::Engine& engine);
void refusal(eng::Engine& engine);  // the "spacial" click
void toyUnlocked(eng::Engine& engine);
}  // namespace ui_clicks
