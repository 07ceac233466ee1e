#pragma once

// Adds the sound library components (general, level music, clicks, home music, effects).
void registerAudioLibraryTypes();
