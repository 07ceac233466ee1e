#pragma once
#include "game/waves/OneKindNight.h"

// Sunday, level 6: three plain and six side spawners; pickups come down a ladder of counts,
// always at `powerSpawner1`.
class lss7a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss7a_enemySetup>& b);
  lss7a_enemySetup();

 protected:
  void dropStep() override;
};
