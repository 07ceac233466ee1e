#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 4, level 26: spider waves with a floater rule between them from W1 on.
class lss6d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6d_enemySetup>& b);
  lss6d_enemySetup();
};
