#pragma once

// Adds the power-up slot, selection, effect and pickup components to the global table.
void registerPowerUpTypes();
