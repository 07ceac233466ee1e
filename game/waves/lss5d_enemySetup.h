#pragma once
#include "game/waves/TableNight.h"

// Friday of week 4, level 25: spider waves; the floaters follow their own rule after the wave stage, pauses
// included.
class lss5d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5d_enemySetup>& b);
  lss5d_enemySetup();
};
