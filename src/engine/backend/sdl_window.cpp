#include <chrono>
#include <thread>

#include "engine/backend/sdl_renderer.h"
#include "engine/core/files.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

using Sdl::Checked;

bool HasGpu() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, &Files::Exists);
}

class Window : public IWindow {
 public:
  Window(const std::string& title, std::string iconKey)
      : _window(CreateWindow(title)),
        _renderer({Checked(SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC), "a renderer"),
                   [window = _window](SDL_Renderer* renderer) {
                     SDL_DestroyRenderer(renderer);
                     SDL_DestroyWindow(window);
                   }},
                  SDL_GetWindowPixelFormat(_window),
                  [window = _window] { return SDL_GetWindowSurface(window); }),
        _iconKey(std::move(iconKey)) {}

  void Run(Runtime& runtime) override {
    using Clock = std::chrono::steady_clock;
    // Longer stalls slow the game down rather than make it jump.
    constexpr float LongestFrame = 0.1f;
    // A screen that has been still this long is stepped less often; any event ends the doze at once.
    constexpr auto DozeAfter = std::chrono::seconds(1);
    // Changes further apart than this (a countdown's seconds) are no motion, and let the screen doze.
    constexpr auto MotionGap = std::chrono::milliseconds(250);

    Device& device = Device::Get();
    DisposableBag subscriptions;
    subscriptions +=
        device.clipboardChanged.Subscribe([](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
    subscriptions += device.urlOpened.Subscribe([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    bool dozed = false;
    for (Clock::time_point previous = Clock::now(), lastActive = previous, lastPaint = previous; !_closed;) {
      const Clock::time_point start = Clock::now();
      Measure();
      bool input = false;
      for (SDL_Event event; SDL_PollEvent(&event); lastActive = start, input = true) Handle(event, runtime);
      // Hidden, nothing animates or draws until the player comes back. Without focus, nothing moves
      // either, but what the window shows is painted again whenever it has lost it (another window
      // moved over it and away, or it was shown again): the player may well be looking at it.
      if (_hidden || !device.focused) {
        if (!_hidden && std::exchange(_repaint, false)) {
          if (const DrawList* changes = runtime.PaintChanges(_viewport)) {
            Present(*changes);
            // What is still to be rasterised comes in over the next frames.
            _repaint = true;
            continue;
          }
        }
        if (SDL_Event event; !_closed && SDL_WaitEvent(&event)) Handle(event, runtime);
        previous = lastActive = Clock::now();
        continue;
      }
      const float longest = std::exchange(dozed, false) ? DozeLongestFrame : LongestFrame;
      runtime.Step(std::min(std::chrono::duration<float>(start - previous).count(), longest));
      previous = start;
      if (const DrawList* changes = runtime.PaintChanges(_viewport)) {
        Present(*changes);
        if (!std::exchange(_hasIcon, true)) SetIcon();
        if (start - std::exchange(lastPaint, start) < MotionGap) lastActive = start;
      }
      const bool fast = Stage::Get().TakeFastChange() || input;
      if (start - lastActive > DozeAfter) {
        SDL_WaitEventTimeout(nullptr, UntilDozeEnds());
        dozed = true;
        continue;
      }
      const int rate = device.targetFrameRate > 0 ? device.targetFrameRate : 60;
      const auto next = start + std::chrono::microseconds(1'000'000 / rate);
      if (fast) {
        std::this_thread::sleep_until(next);
        continue;
      }
      // Nothing but slow motion moved: the frames until its next tick would have nothing to show.
      // Any event wakes the loop at once.
      const auto tick = std::max(next, start + UntilSlowMotionTick());
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(tick - Clock::now());
      if (wait.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    }
  }

  // A dozing screen wakes a little past the wall clock's quarter seconds: a countdown to a whole second
  // then turns on time, and what waits on a still screen starts within a quarter of one.
  static constexpr auto DozeStep = std::chrono::milliseconds(250);
  static constexpr float DozeLongestFrame = 0.3f;
  static int UntilDozeEnds() {
    const auto sinceStep = std::chrono::system_clock::now().time_since_epoch() % DozeStep;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(DozeStep - sinceStep) + std::chrono::milliseconds(1);
    return static_cast<int>(wait.count());
  }

  // On the wall clock, a little past the boundary so that the step there is on the tick; of those ticks,
  // the next on which one of the slow motions poses.
  static std::chrono::microseconds UntilSlowMotionTick() {
    const double rate = Stage::SlowMotionRate / Stage::Get().SlowMotionEvery();
    const double now = Time::Now() * rate;
    const double ticks = std::floor(now) + 1 - now;
    const double seconds = Time::Scale() > 0 ? ticks / rate / Time::Scale() + 0.001 : 1 / rate;
    return std::chrono::microseconds(static_cast<int64_t>(std::min(seconds, 0.2) * 1e6));
  }

  void Present(const DrawList& list) override {
    // In software the window keeps its pixels, so only the changes are painted and sent; a GPU's
    // back buffer is gone after every present.
    if (!_renderer.IsSoftware()) {
      _renderer.DrawWhole(list, _viewport.pixels);
      SDL_RenderPresent(_renderer.Get());
      return;
    }
    const std::vector<PixelRect> damage = _renderer.DrawChanges(list, _viewport.pixels);
    if (damage.empty()) return;
    _rects.clear();
    for (const PixelRect& rect : damage) _rects.push_back({rect.x, rect.y, rect.width, rect.height});
    SDL_UpdateWindowSurfaceRects(_window, _rects.data(), static_cast<int>(_rects.size()));
  }

 private:
  static SDL_Window* CreateWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no display to be found, SDL falls back on a driver that shows nothing.
    const bool hasDisplay =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay || SDL_Init(SDL_INIT_VIDEO) != 0 ||
        (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
      throw std::runtime_error("Cannot open a window: no display is available");
    }
    // Emulated OpenGL takes five times the CPU of SDL's own software renderer, and twice the memory.
    if (!HasGpu() && !SDL_getenv("SDL_RENDER_DRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Rect screen{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int height = std::min(screen.h * 9 / 10, screen.w * 16 / 9) / 16 * 16;
    SDL_Window* window =
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "a window");
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
  }

  void SetIcon() {
    Bitmap icon = Rasterizer::Get().DrawSprite(Sprite::Art(_iconKey), 96, 96, 1);
    Sdl::Unpremultiply(icon.Pixels());
    SDL_Surface* surface = Sdl::SurfaceOver(icon);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  void Measure() {
    int width = 0, height = 0, points = 0;
    SDL_GetRendererOutputSize(_renderer.Get(), &width, &height);
    SDL_GetWindowSize(_window, &points, nullptr);
    const Vec2 pixels(std::max(width, 1), std::max(height, 1));
    if (std::exchange(_viewport.pixels, pixels) != pixels) {
      _renderer.Forget();
      Stage::Get().Invalidate(false);
      _repaint = true;
    }
    _pixelsPerPoint = pixels.x / static_cast<float>(std::max(points, 1));
  }

  Vec2 ToWorld(int x, int y) const { return _viewport.ToWorld(Vec2(x, y) * _pixelsPerPoint); }

  // SDL reports the first finger as a mouse, which is all the game needs.
  void Handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = Input::Get();
    switch (event.type) {
      case SDL_QUIT:
        _closed = true;
        break;
      case SDL_MOUSEMOTION:
        input.PushMove(ToWorld(event.motion.x, event.motion.y), event.motion.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        (input.*(event.button.state == SDL_PRESSED ? &Input::PushPress : &Input::PushRelease))(
            ToWorld(event.button.x, event.button.y), event.button.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEWHEEL:
        input.PushWheel(event.wheel.preciseY);
        break;
      case SDL_TEXTINPUT:
        input.textTyped.OnNext(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) input.backspacePressed.OnNext();
        if (event.key.keysym.sym == SDLK_RETURN) input.enterPressed.OnNext();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
        // The window's pixels are gone: all of it is painted again, not only what changed.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _renderer.Forget();
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          _hidden = true;
        }
        if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          _hidden = false;
          _repaint = true;
        }
        Stage::Get().Invalidate(false);
        break;
    }
  }

  SDL_Window* _window;
  Sdl::Renderer _renderer;
  std::vector<SDL_Rect> _rects;
  std::string _iconKey;
  Viewport _viewport;
  float _pixelsPerPoint = 1;
  bool _hasIcon = false;
  bool _hidden = false;
  // Painted again though it has no focus.
  bool _repaint = false;
  bool _closed = false;
};

}  // namespace

std::unique_ptr<IWindow> OpenWindow(const std::string& title, const std::string& iconKey) {
  return std::make_unique<Window>(title, iconKey);
}

void ShowStopReason(const std::string& title, const std::string& reason) {
  // Standard error is all a terminal needs, and is all there is without a desktop.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

}  // namespace Engine
