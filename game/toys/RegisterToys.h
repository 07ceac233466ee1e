#pragma once

// Adds the toy, aim, gun and bullet components to the global component table.
void registerToyTypes();
