#pragma once

namespace eng {

// Registers the component types of the services area (ShakeCamera). Safe to call more than once.
void registerServiceTypes();

}  // namespace eng
