#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 6, level 36: floater pairs and bags in turn.
class lss2f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2f_enemySetup>& b);
  lss2f_enemySetup();
};
