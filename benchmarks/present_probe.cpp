// Preloaded into a program under measurement: writes one byte to standard output after its first frame.
#include <dlfcn.h>
#include <unistd.h>

#include <utility>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool first = true;
  present(renderer);
  if (std::exchange(first, false) && write(STDOUT_FILENO, "!", 1) != 1) _exit(1);
}
