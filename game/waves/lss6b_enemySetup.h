#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 2, level 12: each wave has a floater part and a crawler part and waits for both.
class lss6b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6b_enemySetup>& b);
  lss6b_enemySetup();

 protected:
  void dropStep() override;
};
