/*
 * Asks the engine, at creation, to keep this object alive.
 */
#include "game/state/scr_DontDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void scr_DontDestroy::onCreate() { gameObject().engine().keepAlive(gameObject()); }
