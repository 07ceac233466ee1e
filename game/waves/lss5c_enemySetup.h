#pragma once
#include "game/waves/TableNight.h"

// Friday of week 3, level 18: as Thursday with later freezers; after its last wave three blocks pass in one
// frame after every pause.
class lss5c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5c_enemySetup>& b);
  lss5c_enemySetup();

  // Floater counts at which the freezers come, drawn at the first wave.
  int n1 = 0, n3 = 0, n5 = 0, n6 = 0;
};
