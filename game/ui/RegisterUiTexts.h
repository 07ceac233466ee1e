#pragma once

// Registers the text components of game/ui with eng::ComponentTypes::global(). Idempotent.
void registerUiTextTypes();
