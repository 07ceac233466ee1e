/*
 * Adds the night scripts with suffixes e, f and g, seven of each, and the single lss1h to the
 * global component registry. Each type goes in under a string equal to its class name. The order
 * of the calls carries no data from one to the next.
 */
#include "game/waves/RegisterLateWaves.h"

#include "engine/core/ComponentType.h"
#include "game/waves/lss1e_enemySetup.h"
#include "game/waves/lss2e_enemySetup.h"
#include "game/waves/lss3e_enemySetup.h"
#include "game/waves/lss4e_enemySetup.h"
#include "game/waves/lss5e_enemySetup.h"
#include "game/waves/lss6e_enemySetup.h"
#include "game/waves/lss7e_enemySetup.h"
#include "game/waves/lss1f_enemySetup.h"
#include "game/waves/lss2f_enemySetup.h"
#include "game/waves/lss3f_enemySetup.h"
#include "game/waves/lss4f_enemySetup.h"
#include "game/waves/lss5f_enemySetup.h"
#include "game/waves/lss6f_enemySetup.h"
#include "game/waves/lss7f_enemySetup.h"
#include "game/waves/lss1g_enemySetup.h"
#include "game/waves/lss2g_enemySetup.h"
#include "game/waves/lss3g_enemySetup.h"
#include "game/waves/lss4g_enemySetup.h"
#include "game/waves/lss5g_enemySetup.h"
#include "game/waves/lss6g_enemySetup.h"
#include "game/waves/lss7g_enemySetup.h"
#include "game/waves/lss1h_enemySetup.h"

// There is no run-once guard here: registerWaveTypes() calls this inside its own guarded block,
// and a direct call as well would add the same names again.
void registerLateWaveTypes() {
  auto& t = eng::ComponentTypes::global();
  // The string is written out by hand and the compiler does not compare it with the type, so when
  // a night is added or renamed, change the include, the template argument and the string
  // together.
  t.add<lss1e_enemySetup>("lss1e_enemySetup");
  t.add<lss2e_enemySetup>("lss2e_enemySetup");
  t.add<lss3e_enemySetup>("lss3e_enemySetup");
  t.add<lss4e_enemySetup>("lss4e_enemySetup");
  t.add<lss5e_enemySetup>("lss5e_enemySetup");
  t.add<lss6e_enemySetup>("lss6e_enemySetup");
  t.add<lss7e_enemySetup>("lss7e_enemySetup");
  t.add<lss1f_enemySetup>("lss1f_enemySetup");
  t.add<lss2f_enemySetup>("lss2f_enemySetup");
  t.add<lss3f_enemySetup>("lss3f_enemySetup");
  t.add<lss4f_enemySetup>("lss4f_enemySetup");
  t.add<lss5f_enemySetup>("lss5f_enemySetup");
  t.add<lss6f_enemySetup>("lss6f_enemySetup");
  t.add<lss7f_enemySetup>("lss7f_enemySetup");
  t.add<lss1g_enemySetup>("lss1g_enemySetup");
  t.add<lss2g_enemySetup>("lss2g_enemySetup");
  t.add<lss3g_enemySetup>("lss3g_enemySetup");
  t.add<lss4g_enemySetup>("lss4g_enemySetup");
  t.add<lss5g_enemySetup>("lss5g_enemySetup");
  t.add<lss6g_enemySetup>("lss6g_enemySetup");
  t.add<lss7g_enemySetup>("lss7g_enemySetup");
  t.add<lss1h_enemySetup>("lss1h_enemySetup");
}
