#pragma once
#include "game/waves/OneKindNight.h"

// Tuesday, level 1: the night of the power-up tutorial. Once its first monsters are out it asks
// "PowerUpMaster" to show the tutorial and freezes the night at a tenth of the speed until the
// slot is pressed.
class lss2a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss2a_enemySetup>& b);
  lss2a_enemySetup();

 protected:
  void dropStep() override;

 private:
  void tutorial();
  bool tutorAsked_ = false;
};
