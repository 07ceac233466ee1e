#pragma once

// Registers the component types of game/progress with eng::ComponentTypes::global(). Idempotent.
void registerProgressTypes();
