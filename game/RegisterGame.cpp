#include "game/RegisterGame.h"

#include "game/state/RegisterState.h"
#include "game/ui/RegisterUiTexts.h"

void registerGameTypes() {
  registerStateTypes();
  registerUiTextTypes();
}
