#pragma once

// Adds the interface movers: the general animator and the in-level display slide.
void registerUiAnimTypes();
