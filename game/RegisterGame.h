#pragma once

// Registers every component type of the game (each subsystem's list).
void registerGameTypes();

// Reads the game's data tables from the content folder once, so that a broken one stops the game
// at start with an error naming the file and the entry, before anything is played or saved.
void loadGameData();
