#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A label (an eng::Text on the same object) whose text comes from the text table:
// `textOnLabel` is its key. Code that composes a
// label's text itself switches this component off.
class scr_ui_allText final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_allText>& b);

  std::string textOnLabel;
  // Further keys whose texts follow, each as a paragraph of its own.
  std::vector<std::string> moreLabels;

  // The label's text in language `lan`: its key's text, then each further key's as a paragraph.
  std::string composed(const std::string& lan) const;

  void onEnable() override;
  void onStart() override;

 private:
  void showText();
};
