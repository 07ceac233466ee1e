/*
 * Adds the interface component types to the global type table, each under the name given here.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLine.h"
#include "engine/ui/UiRect.h"

namespace eng {

void registerUiTypes() {
  auto& types = ComponentTypes::global();
  // Referenced types first, so reference fields name them in messages.
  types.add<UiRect>("UiRect");
  types.add<Image>("Image");
  types.add<Canvas>("Canvas");
  types.add<Text>("Text");
  // Button points to an Image, and ScrollBar below to UiRects, so both come after the types they
  // refer to.
  types.add<Button>("Button");
  types.add<Slider>("Slider");
  types.add<ScrollBar>("ScrollBar");
  types.add<UiLine>("UiLine");
}

}  // namespace eng
