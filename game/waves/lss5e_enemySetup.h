#pragma once
#include "game/waves/TableNight.h"

// Friday of week 5, level 32: floater and crawler phases in the order W0, W5, W1, W2.
class lss5e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5e_enemySetup>& b);
  lss5e_enemySetup();
};
