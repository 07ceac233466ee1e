#pragma once

// One toy's gun: what the main gun of a level is set up with when that toy is selected.
struct HeroData {
  float fireRate = 0;    // seconds between shots
  int clipSize = 0;      // shots per clip
  float reloadTime = 0;  // seconds
  float hitVal = 0;      // damage per shot
  float powerUpVal = 0;  // seconds; only toy 0's is read: how long infinite shots last, whatever the toy
};
