#pragma once

namespace eng {
class GameObject;
}

// Plays the interface click on the object tagged "uiSfx" (its audio source, its click clip).
// Does nothing without one: a screen without interface sounds still works.
void playInterfaceClick(eng::GameObject* uiSfx);
