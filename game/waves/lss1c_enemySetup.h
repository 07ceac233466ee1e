#pragma once
#include "game/waves/TableNight.h"

// Monday of week 3, level 14: the two freezers come first (W0, W2), then the floater waves (W1, W3 ...).
class lss1c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1c_enemySetup>& b);
  lss1c_enemySetup();
};
