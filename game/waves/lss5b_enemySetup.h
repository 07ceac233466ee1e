#pragma once
#include "game/waves/TableNight.h"

// Friday of week 2, level 11: a roaming floater spawner paces crawler pairs through lists of events.
class lss5b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5b_enemySetup>& b);
  lss5b_enemySetup();

 protected:
  void dropStep() override;
};
