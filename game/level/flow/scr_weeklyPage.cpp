/*
 * Switches on the first n artworks and the others off, skipping empty entries: n = 2 shows entries
 * 0 and 1, and n = 0 hides them all.
 */
#include "game/level/flow/scr_weeklyPage.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_weeklyPage::describe(eng::TypeBuilder<scr_weeklyPage>& b) {
  b.field("artwork", &scr_weeklyPage::artwork).op("SetItUpArtwork", &scr_weeklyPage::SetItUpArtwork);
}

void scr_weeklyPage::SetItUpArtwork(int n) {
  for (size_t i = 0; i < artwork.size(); ++i)
    if (artwork[i]) artwork[i]->setActive(static_cast<int>(i) < n);
}
