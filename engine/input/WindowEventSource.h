#pragma once
#include <functional>
#include <memory>

#include "engine/input/RawEvent.h"

namespace eng {

// The platform's own events as an input source: SDL's queue on desktop (SdlEventSource), the
// page's pointer, key and visibility events in the browser. `onToggleFullscreen` runs when the
// player asks for full screen from the keyboard (F11).
std::unique_ptr<InputSource> createWindowEventSource(std::function<void()> onToggleFullscreen);

}  // namespace eng
