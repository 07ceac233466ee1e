#pragma once
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace eng {

// Text in the world at the object's position: fontSize world units high (times the object's
// y scale), '\n' starts a new line. "left" starts the lines at the position, "right" ends them
// there, "center" centres them; the block is centred vertically. Rotation is not applied.
class TextRenderer : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::white();
  std::string alignment = "center";
  bool bold = false;

  static void describe(TypeBuilder<TextRenderer>& b);
  void onCreate() override;
  void draw(const RenderContext& ctx) override;
  TextAlign align() const;
};

}  // namespace eng
