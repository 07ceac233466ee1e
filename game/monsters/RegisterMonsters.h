#pragma once

// Adds the monster, pool and spawner component types to the global registry. Idempotent.
void registerMonsterTypes();
