/*
 * Counts taps on a picture and turns it opaque white at the third, provided the linked book is at
 * page index 9. A frame spent on another page resets both the count and the near-zero alpha, so
 * neither a partial count nor a finished reveal survives leaving the page.
 */
#include "game/progress/scr_myNameReveal.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/progress/scr_ui_storyBook_collection.h"

void scr_myNameReveal::describe(eng::TypeBuilder<scr_myNameReveal>& b) {
  b.field("book", &scr_myNameReveal::book)
      .field("taps", &scr_myNameReveal::taps)
      .op("OnTap", &scr_myNameReveal::OnTap);
}

bool scr_myNameReveal::onLastPage() const {
  // No book, or one without the collection component, counts as not being on the last page, which
  // keeps the picture hidden.
  auto* story = book ? book->getComponent<scr_ui_storyBook_collection>() : nullptr;
  return story && story->currentPage == kLastPage;
}

void scr_myNameReveal::hide() {
  taps = 0;
  if (auto* img = gameObject().getComponent<eng::Image>()) img->color = {1, 1, 1, 0.01f};
}

void scr_myNameReveal::onEnable() { hide(); }

void scr_myNameReveal::onFrame() {
  if (!onLastPage()) hide();
}

void scr_myNameReveal::OnTap() {
  if (!onLastPage()) return;
  if (++taps >= kTapsToReveal)
    if (auto* img = gameObject().getComponent<eng::Image>()) img->color = eng::Color::white();
}
