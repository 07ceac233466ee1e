#pragma once

// Adds the wave script component types to the global registry. Idempotent.
void registerWaveTypes();
