#pragma once
#include "game/waves/TableNight.h"

// Thursday of week 3, level 17: four freezers sent at floater counts drawn for the night.
class lss4c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss4c_enemySetup>& b);
  lss4c_enemySetup();

  // Floater counts at which the freezers come, drawn at the first wave.
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
};
