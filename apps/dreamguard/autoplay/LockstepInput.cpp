/*
 * Trades pictures for touches with an outside player over two streams, in step with the game's
 * frames. On an exchange poll one shrunken picture goes out, then the call blocks on the input
 * until a line hands control back. The finger's state and last place are kept between exchanges,
 * because a turn may end with the finger still down.
 */
#include "autoplay/LockstepInput.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace dreamguard {

namespace {
constexpr int kFinger = 0;  // the gun reads the first touch
}  // namespace

LockstepInput::LockstepInput(eng::RenderSystem& render, int every, std::FILE* in, std::FILE* out)
    : render_(render), every_(every), in_(in), out_(out) {}

void LockstepInput::poll(eng::InputSystem& into) {
  // The old count is tested, so the first poll is an exchange: with every_ at 3, polls 0, 3 and 6
  // trade. every_ must not be zero.
  if (frame_++ % every_ != 0) return;
  sendFrame();
  readTouches(into);
}

void LockstepInput::sendFrame() {
  // Whole-number division drops leftover edge pixels: a width of 1283 gives 320, and the last 3
  // columns are not sent.
  const eng::PixelImage image = render_.capture();
  const int w = image.width / kShrink, h = image.height / kShrink;
  std::vector<unsigned char> small(static_cast<size_t>(w) * h * 3);
  // Each small pixel is the mean of the kShrink × kShrink it stands for.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kShrink; ++dy)
          for (int dx = 0; dx < kShrink; ++dx) sum += image.pixel(x * kShrink + dx, y * kShrink + dy)[c];
        small[(static_cast<size_t>(y) * w + x) * 3 + c] =
            static_cast<unsigned char>(sum / (kShrink * kShrink));
      }
  // poll has already advanced frame_, so one less is this poll's number, counted from 0.
  std::fprintf(out_, "frame %ld %d %d\n", frame_ - 1, w, h);
  std::fwrite(small.data(), 1, small.size(), out_);
  // Unflushed, the picture could sit in the buffer while each side waits for the other.
  std::fflush(out_);
}

void LockstepInput::readTouches(eng::InputSystem& into) {
  char buffer[256];
  while (!ended_) {
    if (!std::fgets(buffer, sizeof buffer, in_)) {
      ended_ = true;
      // A finger still down when the input ends is lifted where it last was, or it would stay
      // pressed for good.
      if (down_) into.push(eng::RawEvent::up(kFinger, at_));
      down_ = false;
      return;
    }
    ++line_;
    std::istringstream words(buffer);
    std::string verb, rest;
    float x = 0, y = 0;
    words >> verb;
    if (verb == "go") return;
    const bool placed = verb == "down" || verb == "move";
    if (placed && !(words >> x >> y)) verb.clear();
    if (words >> rest) verb.clear();
    if (verb == "down" && !down_) {
      into.push(eng::RawEvent::down(kFinger, {x, y}));
      down_ = true;
    } else if (placed && down_) {  // a finger already down slides there
      into.push(eng::RawEvent::move(kFinger, {x, y}));
    } else if (verb == "up" && down_) {
      into.push(eng::RawEvent::up(kFinger, at_));
      down_ = false;
    } else if (verb != "down" && verb != "move" && verb != "up") {
      std::string text(buffer);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      throw std::runtime_error(
          "--lockstep: line " + std::to_string(line_) +
          " of the input: expected \"down X Y\", \"move X Y\", \"up\" or \"go\", got \"" + text + "\"");
    }
    if (placed) at_ = {x, y};
  }
}

}  // namespace dreamguard
