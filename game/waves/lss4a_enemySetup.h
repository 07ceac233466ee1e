#pragma once
#include "game/waves/OneKindNight.h"

// Thursday, level 3: `spawner4` is counted but never switched on.
class lss4a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss4a_enemySetup>& b);
  lss4a_enemySetup();

 protected:
  void dropStep() override;
};
