#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// The story book: ten pages, of which pages 0 .. bookUnlocked can be read; a locked page shows
// its blank picture and no text. The loading screen uses it to show one page without the lock.
class scr_ui_storyBook_collection final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_storyBook_collection>& b);

  static constexpr int kPages = 10;

  std::vector<std::shared_ptr<const eng::Sprite>> img;        // page pictures
  std::vector<std::shared_ptr<const eng::Sprite>> img_blank;  // locked-page pictures
  std::vector<eng::GameObject*> textObj;
  std::vector<eng::GameObject*> booksIcon;
  std::vector<eng::GameObject*> bookButton;  // previous, next
  bool menuScreen = true;
  int currentPage = 0;
  int tempCurrentPageOpened = 0;
  eng::Image* imgHolder = nullptr;  // this object's image when not set

  void OpenBook(int cp);
  void FlipPage(int next);
  void OpenPage(int p);

  void onCreate() override;
  void onEnable() override;

 private:
  void showPage(int p);
  void hideTexts();
  void setPicture(const std::shared_ptr<const eng::Sprite>& s);
  void arrow(size_t i, bool shown);
};
