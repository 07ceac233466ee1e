#pragma once

// Registers the component types of game/state with eng::ComponentTypes::global(). Idempotent.
void registerStateTypes();
