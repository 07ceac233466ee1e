#pragma once
#include <string>
#include <vector>

#include "game/waves/TableNight.h"

class scr_BigBoss_main;

// The final night, level 49: the big boss's seven stages. Between its battles each stage sends
// its minions (re-armed whenever the boss asks), and once they are all gone the boss fights. The
// timer runs only outside battle, the slider shows the stage, and the boss's end wins the night.
class lss1h_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1h_enemySetup>& b);
  lss1h_enemySetup();

  eng::GameObject* bigBoss = nullptr;
  scr_BigBoss_main* bigBossMain = nullptr;
  int bossStage = 0;
  int a = 0, b = 0, c = 0;
  int tempNum = 0;

  void onStart() override;

 protected:
  bool timerRuns() const override;
  int sliderMaximum() const override { return 7; }
  int sliderValue() const override { return bossStage; }
  void endCheck() override {}

 private:
  void stageStep();
  bool followStage();
  void rearm(int stage);
  void minions(int stage);
  bool complete(int stage) const;
  void on(const std::vector<std::string>& names);
  void off(const std::vector<std::string>& names);
  void zero(int kind, const std::vector<std::string>& names);
  void pickFloater(const std::string& name);
  void pickCrawler(const std::string& name);

  bool battleNow_ = false;
};
