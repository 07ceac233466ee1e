// The floor under the game's window benchmark: an SDL window of the same size and renderer that
// clears and presents and does nothing else. Prints one JSON object in the game's report terms:
// frame_work_p99_ms is a frame's work without present (as the game counts it), frame_p99_ms with
// it, peak_resident_mb from the kernel.
//   empty_window [--window-size WxH] [--frames N]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double p99(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(v.size())))];
}

double peakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1920, height = 1080, frames = 600;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--window-size") && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
      continue;
    if (!std::strcmp(argv[i], "--frames") && (frames = std::atoi(argv[i + 1])) > 0) continue;
    std::fprintf(stderr, "empty_window: bad argument %s %s\n", argv[i], argv[i + 1]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<double> work, whole;
  for (int f = 0; f < frames; ++f) {
    const auto start = Clock::now();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetRenderDrawColor(renderer, 19, 21, 56, 255);
    SDL_RenderClear(renderer);
    const auto presenting = Clock::now();
    SDL_RenderPresent(renderer);
    const auto end = Clock::now();
    work.push_back(ms(presenting - start));
    whole.push_back(ms(end - start));
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf(
      "{\"renderer\": \"%s\", \"frames\": %d, \"frame_work_p99_ms\": %.4f, \"frame_p99_ms\": %.4f, "
      "\"peak_resident_mb\": %.1f}\n",
      info.name ? info.name : "?", frames, p99(work), p99(whole), peakResidentMb());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
