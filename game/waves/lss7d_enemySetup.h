#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 4, level 27: spider waves; from W3 on the floaters keep running through the pauses.
class lss7d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7d_enemySetup>& b);
  lss7d_enemySetup();
};
