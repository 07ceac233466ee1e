#pragma once

// The nights of weeks 5 to 7 and the final night; called by registerWaveTypes().
void registerLateWaveTypes();
