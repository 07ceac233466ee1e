/*
 * Adds the ShakeCamera component type to the global type registry under that name.
 */
#include "engine/services/RegisterServices.h"

#include "engine/core/ComponentType.h"
#include "engine/services/ShakeCamera.h"

namespace eng {

void registerServiceTypes() { ComponentTypes::global().add<ShakeCamera>("ShakeCamera"); }

}  // namespace eng
