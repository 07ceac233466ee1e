#pragma once
// The game's use of the rewarded-video service.
void registerAdServiceTypes();
