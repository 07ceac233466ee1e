#pragma once
#include "game/waves/TableNight.h"

// Thursday of week 2, level 10: floaters and crawlers together; after its last wave W1 and W2 pass in one
// frame after every pause.
class lss4b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss4b_enemySetup>& b);
  lss4b_enemySetup();

  // The kinds and spawner fields, for a night that repeats these waves.
  static const waves::NightShape& shape();
};
