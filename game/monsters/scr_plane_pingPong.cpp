/*
 * Publishes `flipScale` under its own name through the type builder.
 */
#include "game/monsters/scr_plane_pingPong.h"

#include "engine/core/ComponentType.h"

void scr_plane_pingPong::describe(eng::TypeBuilder<scr_plane_pingPong>& b) {
  b.field("flipScale", &scr_plane_pingPong::flipScale);
}
