/*
 * Shows a ten-page book by swapping one image's sprite and switching a text object per page.
 * onEnable reads the last readable page from the save; OpenBook jumps to a page and FlipPage steps
 * by one, both drawing through showPage, which applies the lock. OpenPage draws directly and
 * leaves currentPage and the arrows alone, so a later FlipPage continues from the page held
 * before.
 */
#include "game/progress/scr_ui_storyBook_collection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_ui_buttonSFX.h"

namespace {
template <class V>
auto at(const V& v, int i) -> typename V::value_type {
  // An index outside the list yields an empty value, null for the pointers held here, so a list
  // shorter than the book gives no picture or text instead of a read out of bounds.
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : typename V::value_type{};
}
}  // namespace

void scr_ui_storyBook_collection::describe(eng::TypeBuilder<scr_ui_storyBook_collection>& b) {
  using T = scr_ui_storyBook_collection;
  b.field("img", &T::img)
      .field("img_blank", &T::img_blank)
      .field("textObj", &T::textObj)
      .field("booksIcon", &T::booksIcon)
      .field("bookButton", &T::bookButton)
      .field("menuScreen", &T::menuScreen)
      .field("imgHolder", &T::imgHolder)
      .op("OpenBook", &T::OpenBook)
      .op("FlipPage", &T::FlipPage)
      .op("OpenPage", &T::OpenPage);
}

void scr_ui_storyBook_collection::onCreate() {
  // The fallback comes first because setPicture does nothing without an image holder.
  if (!imgHolder) imgHolder = gameObject().getComponent<eng::Image>();
  setPicture(nullptr);
}

void scr_ui_storyBook_collection::onEnable() {
  // Read ahead of the menuScreen check because showPage needs this limit in either mode. It is
  // cached, so a page unlocked later counts from the next enabling.
  tempCurrentPageOpened = eng::Saves::store().loadInt(keys::bookUnlocked);
  if (!menuScreen) return;
  // The limit is inclusive: a stored 2 shows icons 0, 1 and 2.
  for (size_t i = 0; i < booksIcon.size(); ++i)
    if (booksIcon[i]) booksIcon[i]->setActive(static_cast<int>(i) <= tempCurrentPageOpened);
}

void scr_ui_storyBook_collection::setPicture(const std::shared_ptr<const eng::Sprite>& s) {
  if (imgHolder) imgHolder->sprite = s;
}

void scr_ui_storyBook_collection::arrow(size_t i, bool shown) {
  if (i < bookButton.size() && bookButton[i]) bookButton[i]->setActive(shown);
}

void scr_ui_storyBook_collection::hideTexts() {
  for (auto* t : textObj)
    if (t) t->setActive(false);
}

void scr_ui_storyBook_collection::showPage(int p) {
  hideTexts();
  // With a limit of 3, page 3 is readable and page 4 gets its blank picture. Its text stays off
  // because hideTexts has already run.
  if (p > tempCurrentPageOpened) {
    setPicture(at(img_blank, p));
    return;
  }
  if (auto* t = at(textObj, p)) t->setActive(true);
  setPicture(at(img, p));
}

void scr_ui_storyBook_collection::OpenBook(int cp) {
  currentPage = cp;
  showPage(cp);
  if (cp == 0) {
    arrow(0, false);
    arrow(1, true);
  } else {
    arrow(0, true);
    // The next arrow is hidden on page 9, the last one, just as the previous arrow is hidden on
    // page 0.
    arrow(1, cp != kPages - 1);
  }
}

void scr_ui_storyBook_collection::FlipPage(int next) {
  if (auto* sfx = gameObject().engine().findWithTag("uiSfx"))
    if (auto* clicks = sfx->getComponent<scr_ui_buttonSFX>()) clicks->PlayNormalClick();
  // A value of 1 goes forward and any other goes back. At either end the page stays put, though
  // the click still sounds and the page is drawn again.
  if (next == 1) {
    // Page 8 is the last that can advance: it moves to 9 and loses the next arrow.
    if (currentPage <= kPages - 2) {
      ++currentPage;
      arrow(0, true);
      if (currentPage == kPages - 1) arrow(1, false);
    }
  } else if (currentPage > 0) {
    --currentPage;
    if (currentPage == 0) arrow(0, false);
    arrow(1, true);
  }
  showPage(currentPage);
}

void scr_ui_storyBook_collection::OpenPage(int p) {
  hideTexts();
  setPicture(at(img, p));
  if (auto* t = at(textObj, p)) t->setActive(true);
}
