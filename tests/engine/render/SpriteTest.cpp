/*
 * Checks how art files become sprites: their size in world units, pivot, format, identity in the
 * asset cache, and the error text when loading fails. Each test writes its own files into the
 * fixture's temporary art folder and then asks for them by name, without folder prefix or
 * extension. No render system is created, since loading alone is under test.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Image.h"

using namespace eng;

namespace {
class SpriteTest : public RenderFixture {
 protected:
  // Returns the message of the AssetError that loading raises. If loading succeeds the result is
  // "(loaded)", which contains none of the expected fragments, so an unexpected success fails the
  // caller's searches. Other exception types are not caught and fail the test.
  std::string loadError(const std::string& name) {
    try {
      sprite(name);
    } catch (const AssetError& e) {
      return e.what();
    }
    return "(loaded)";
  }
};
}  // namespace

TEST_F(SpriteTest, SizeComesFromTheSvgAndPerSpriteOverrides) {
  writeArt("plain", solidSvg("#fff", 200, 50));
  // With no width or height, the size comes from the viewBox: 300 x 150 pixels at 100 a unit is 3
  // x 1.5.
  writeArt("boxed", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 150'><circle r='4'/></svg>");
  // 120 / 40 = 3 and 60 / 40 = 1.5 units: the file's own density replaces the usual 100 pixels a
  // unit.
  writeArt("dense", solidSvg("#fff", 120, 60, " data-pixels-per-unit='40' data-pivot='0.5 0'"));
  // An inch counts as 96 pixels, giving 0.96 units. The XML declaration and comment ahead of the
  // root element must be accepted too.
  writeArt("inches",
           "<?xml version='1.0'?>\n<!-- art -->\n<svg xmlns='http://www.w3.org/2000/svg' width='1in' "
           "height='0.5in'/>");
  // A slash in the name selects a subfolder, which writeArt() creates.
  writeArt("monsters/ghost", solidSvg("#fff", 100, 100));

  struct Case {
    const char* name;
    Vec2 size, pivot;
  } cases[] = {
      {"plain", {2, 0.5f}, {0.5f, 0.5f}},       {"boxed", {3, 1.5f}, {0.5f, 0.5f}},
      {"dense", {3, 1.5f}, {0.5f, 0}},          {"inches", {0.96f, 0.48f}, {0.5f, 0.5f}},
      {"monsters/ghost", {1, 1}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = sprite(c.name);
    EXPECT_NEAR(s->size().x, c.size.x, 1e-4);
    EXPECT_NEAR(s->size().y, c.size.y, 1e-4);
    EXPECT_EQ(s->pivot(), c.pivot);
    EXPECT_EQ(s->format(), Sprite::Format::Svg);
  }
}

TEST_F(SpriteTest, SameNameGivesTheSameObject) {
  writeArt("moon", solidSvg("#ffe", 100, 100));
  // The same content as "moon" under another name: identity follows the name, not the picture.
  writeArt("star", solidSvg("#ffe", 100, 100));
  auto a = sprite("moon");
  EXPECT_EQ(a.get(), sprite("moon").get());
  EXPECT_NE(a.get(), sprite("star").get());
  EXPECT_NE(a->id(), sprite("star")->id());
}

TEST_F(SpriteTest, PngArtIsUsedWhenThereIsNoSvg) {
  PixelImage img;
  img.width = 50;
  img.height = 20;
  // Four bytes a pixel, so the buffer has to hold 50 * 20 * 4 values to match the width and height
  // set above.
  img.rgba.assign(50 * 20 * 4, 200);
  savePng(img, (dir() / "art" / "tile.png").string());
  auto s = sprite("tile");
  EXPECT_EQ(s->format(), Sprite::Format::Png);
  EXPECT_NEAR(s->size().x, 0.5f, 1e-5);
  EXPECT_NEAR(s->size().y, 0.2f, 1e-5);
}

TEST_F(SpriteTest, ErrorsNameTheFileAndTheReason) {
  const std::string svgOpen = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>";
  writeArt("truncated", svgOpen + "\n<g>\n<circle r='3'/>\n");
  writeArt("unquoted", svgOpen + "\n\n<circle r=3/></svg>");
  writeArt("open-attr", svgOpen + "<circle r='3/></svg>");
  writeArt("mismatch", svgOpen + "<g></svg>");
  writeArt("html", "<html><body/></html>");
  writeArt("text", "just some words");
  writeArt("empty", "");
  writeArt("no-size", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='4' height='4'/></svg>");
  writeArt("percent", "<svg xmlns='http://www.w3.org/2000/svg' width='100%' height='10'/>");
  writeArt("bad-ppu",
           "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' data-pixels-per-unit='0'/>");
  writeArt("bad-pivot",
           "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' data-pivot='middle'/>");
  std::filesystem::create_directories(dir() / "art");
  // Written directly because writeArt() adds the .svg extension. With no broken.svg beside it, the
  // loader falls back to this file.
  std::ofstream(dir() / "art" / "broken.png", std::ios::binary) << "not a png";

  struct Case {
    const char* name;
    const char* file;  // "" when no file exists
    const char* reason;
  } cases[] = {
      {"truncated", "truncated.svg", "line 4: unexpected end of file: <g> opened at line 2 is not closed"},
      {"unquoted", "unquoted.svg", "line 3: attribute r of <circle> is not quoted"},
      {"open-attr", "open-attr.svg", "attribute r of <circle> is never closed"},
      {"mismatch", "mismatch.svg", "</svg> does not close <g>"},
      {"html", "html.svg", "the top element is <html>, not <svg>"},
      {"text", "text.svg", "text outside the <svg> element"},
      {"empty", "empty.svg", "the file is empty"},
      {"no-size", "no-size.svg", "has no width and no viewBox"},
      {"percent", "percent.svg", "width=\"100%\" is not a length"},
      {"bad-ppu", "bad-ppu.svg", "data-pixels-per-unit=\"0\" is not a positive number"},
      {"bad-pivot", "bad-pivot.svg", "data-pivot=\"middle\" is not two numbers"},
      {"broken", "broken.png", "cannot be decoded"},
      {"missing", "", "no art file: neither"},
      {"../escape", "", "not a name inside the content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string err = loadError(c.name);
    // Whatever the failure, the message must quote the sprite name as requested, including a name
    // that is refused for leaving the folder.
    EXPECT_NE(err.find(std::string("sprite \"") + c.name + "\""), std::string::npos) << err;
    if (*c.file) {
      // The full path is expected, so that the message leads straight to the file at fault.
      EXPECT_NE(err.find((dir() / "art" / c.file).string()), std::string::npos) << err;
    }
    // Searches for a fragment, so wording around the reason may change without breaking the test.
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
  // The missing case names both places it looked.
  std::string missing = loadError("missing");
  EXPECT_NE(missing.find("missing.svg"), std::string::npos);
  EXPECT_NE(missing.find("missing.png"), std::string::npos);
}
