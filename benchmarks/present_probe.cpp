// Preloaded into a program under measurement: writes one byte to standard output after its first frame,
// whether it presents through a renderer or sends rectangles of the window surface.
#include <dlfcn.h>
#include <unistd.h>

#include <utility>

namespace {

void Presented() {
  static bool first = true;
  if (std::exchange(first, false) && write(STDOUT_FILENO, "!", 1) != 1) _exit(1);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  Presented();
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static const auto update =
      reinterpret_cast<int (*)(void*, const void*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = update(window, rects, count);
  Presented();
  return result;
}
