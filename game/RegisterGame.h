#pragma once

// Registers every component type of the game (each subsystem's list).
void registerGameTypes();
