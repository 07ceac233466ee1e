/*
 * Each Saves remembers the one attached before it and puts it back when destroyed, so destroy them
 * newest first.
 */
#include <stdexcept>
#include "engine/store/Saves.h"

namespace eng {

namespace {
Saves* g_current = nullptr;
}

Saves::Saves(Store& store) : store_(store), previous_(g_current) { g_current = this; }
Saves::~Saves() {
  store_.commit();
  g_current = previous_;
}

Store& Saves::store() {
  if (g_current) return g_current->store_;
  throw std::logic_error("no save store is attached: a write now would be lost");
}

}  // namespace eng
