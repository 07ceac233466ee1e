#include "engine/input/RegisterInput.h"

namespace eng {

void registerInputTypes() {}

}  // namespace eng
