#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// A content folder of its own (art written by the test), a fresh engine and, on request, an
// off-screen render system. Assets are cached process-wide, so the cache is emptied around
// every test.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dreamguard-render-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    std::filesystem::create_directories(dir_ / "art");
    savedContent_ = eng::Assets::instance().contentDir();
    eng::Assets::instance().setContentDir(dir_);
    eng::Assets::instance().clearCache();
    eng::registerRenderTypes();
    eng::Random::seed(7);
  }
  ~RenderFixture() override {
    if (system_) engine.removeSystem(system_.get());
    system_.reset();
    eng::Assets::instance().clearCache();
    eng::Assets::instance().setContentDir(savedContent_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& dir() const { return dir_; }

  void writeArt(const std::string& name, const std::string& text) {
    std::filesystem::path p = dir_ / "art" / (name + ".svg");
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A w x h SVG filled with one colour (edge to edge, so every pixel of it shows the colour).
  static std::string solidSvg(const std::string& fill, int w = 100, int h = 100,
                              const std::string& extra = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"" + extra + "><rect width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
  }
  std::shared_ptr<const eng::Sprite> sprite(const std::string& name) {
    return eng::Assets::instance().get<eng::Sprite>(name);
  }

  eng::RenderSystem& renderer(int w = 640, int h = 360) {
    if (system_) engine.removeSystem(system_.get());
    system_ = std::make_unique<eng::RenderSystem>(engine, eng::createOffscreenBackend(w, h));
    engine.addSystem(system_.get());
    return *system_;
  }

  eng::Camera& addCamera(eng::Color background = {0, 0, 0.25f, 1}) {
    auto& o = engine.createObject("camera");
    auto& c = o.addComponent<eng::Camera>();
    c.backgroundColor = background;
    return c;
  }

  eng::SpriteRenderer& addSprite(const std::string& art, eng::Vec2 at, int order = 0) {
    auto& o = engine.createObject(art);
    o.transform().setPosition(at);
    auto& r = o.addComponent<eng::SpriteRenderer>();
    r.sprite = sprite(art);
    r.sortingOrder = order;
    return r;
  }

  eng::Engine engine;  // declared before the render system, destroyed after it

 private:
  std::filesystem::path dir_, savedContent_;
  std::unique_ptr<eng::RenderSystem> system_;
};

// Colours compared per channel with a tolerance for blending and rounding.
inline ::testing::AssertionResult near(eng::Color got, eng::Color want, float tol = 0.06f) {
  auto off = [&](float a, float b) { return std::fabs(a - b) > tol; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
  return ::testing::AssertionSuccess();
}

inline eng::Color pixelAt(const eng::PixelImage& img, eng::Vec2 p) {
  return img.at(static_cast<int>(p.x), static_cast<int>(p.y));
}
