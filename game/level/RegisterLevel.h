#pragma once

// Registers the level run's component types (run controller, start button, stars, reward
// dialog, level statistics, child, sleep display, bad-dream cloud, room).
void registerLevelTypes();
