#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

template <class T>
T* Checked(T* created, const char* what) {
  return created ? created
                 : throw std::runtime_error(fmt::format("Cannot create {}: {}", what, SDL_GetError()));
}

bool HasGpu() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, &Files::Exists);
}

void Unpremultiply(Bitmap& bitmap) {
  uint32_t neighbour = 0xffffff;
  for (uint32_t& pixel : bitmap.pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      pixel = neighbour;  // Keeps black out of the edges when the texture is scaled.
    } else if (alpha < 255) {
      const auto channel = [&](int shift) {
        return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
      };
      pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    neighbour = pixel & 0xffffff;
  }
}

class Renderer {
 public:
  explicit Renderer(std::shared_ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer knows only the stock blend modes.
    if (SDL_SetRenderDrawBlendMode(Get(), premultiplied) == 0) _blend = premultiplied;
    SDL_SetRenderDrawBlendMode(Get(), _blend);
    SDL_RendererInfo info{};
    _isSoftware = SDL_GetRendererInfo(Get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }

  SDL_Renderer* Get() const { return _renderer.get(); }

  void Draw(const DrawList& list) {
    _vertices.clear();
    for (const Vertex& vertex : list.vertices) {
      const auto [r, g, b, a] = vertex.color;
      const auto channel = [&](int value) {
        return static_cast<Uint8>(IsStraight() ? value : value * a / 255);
      };
      // The software renderer truncates a quad's corner and its size apart, which opens seams.
      const auto place = [&](float value) { return _isSoftware ? std::round(value) : value; };
      _vertices.push_back({{place(vertex.position.x), place(vertex.position.y)},
                           {channel(r), channel(g), channel(b), a},
                           {vertex.uv.x, vertex.uv.y}});
    }

    SDL_RenderSetClipRect(Get(), nullptr);
    SDL_SetRenderDrawColor(Get(), 0, 0, 0, 255);
    SDL_RenderClear(Get());
    for (const DrawList::Batch& batch : list.batches) {
      const auto whole = [](float value) { return Saturate(std::round(value)); };
      const int left = whole(batch.clip.min.x), top = whole(batch.clip.min.y);
      const SDL_Rect clip{left, top, whole(batch.clip.max.x) - left, whole(batch.clip.max.y) - top};
      if (SDL_RectEmpty(&clip)) continue;
      SDL_RenderSetClipRect(Get(), &clip);
      SDL_RenderGeometry(Get(), batch.texture ? Upload(*batch.texture) : nullptr, &_vertices[batch.first],
                         static_cast<int>(batch.count), nullptr, 0);
    }
    SDL_RenderFlush(Get());
  }

 private:
  bool IsStraight() const { return _blend == SDL_BLENDMODE_BLEND; }

  SDL_Texture* Upload(Texture& texture) {
    if (!texture.handle) {
      Bitmap& bitmap = texture.bitmap;
      if (IsStraight()) Unpremultiply(bitmap);
      SDL_Texture* created = Checked(SDL_CreateTexture(Get(), SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
                                     "a texture");
      SDL_UpdateTexture(created, nullptr, bitmap.pixels.data(), bitmap.width * 4);
      SDL_SetTextureBlendMode(created, _blend);
      SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
      // A texture keeps its renderer alive.
      texture.handle = {created, [renderer = _renderer](SDL_Texture* old) { SDL_DestroyTexture(old); }};
      bitmap.pixels = std::vector<uint32_t>();
    }
    return static_cast<SDL_Texture*>(texture.handle.get());
  }

  std::shared_ptr<SDL_Renderer> _renderer;
  bool _isSoftware = false;
  SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> _vertices;
};

SDL_Surface* SurfaceOver(Bitmap& bitmap) {
  return Checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                 "a surface");
}

class Offscreen : public IOffscreen {
 public:
  Offscreen(int width, int height)
      : _frame(new Bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)}),
        _renderer(RendererOver(_frame)) {}

  const Bitmap& Draw(const DrawList& list) override {
    _renderer.Draw(list);
    return *_frame;
  }

 private:
  static std::shared_ptr<SDL_Renderer> RendererOver(const std::shared_ptr<Bitmap>& frame) {
    SDL_Surface* surface = SurfaceOver(*frame);
    return {Checked(SDL_CreateSoftwareRenderer(surface), "a renderer"),
            [frame, surface](SDL_Renderer* renderer) {
              SDL_DestroyRenderer(renderer);
              SDL_FreeSurface(surface);
            }};
  }

  std::shared_ptr<Bitmap> _frame;
  Renderer _renderer;
};

class Window : public IWindow {
 public:
  Window(const std::string& title, std::string iconKey)
      : _window(CreateWindow(title)),
        _renderer({Checked(SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC), "a renderer"),
                   [window = _window](SDL_Renderer* renderer) {
                     SDL_DestroyRenderer(renderer);
                     SDL_DestroyWindow(window);
                   }}),
        _iconKey(std::move(iconKey)) {}

  void Run(Runtime& runtime) override {
    using Clock = std::chrono::steady_clock;
    // Longer stalls slow the game down rather than make it jump.
    constexpr float LongestFrame = 0.1f;
    // A screen that has been still this long is stepped less often; any event ends the doze at once.
    constexpr auto DozeAfter = std::chrono::seconds(1);
    constexpr int DozeMilliseconds = 50;

    Device& device = Device::Get();
    DisposableBag subscriptions;
    subscriptions +=
        device.clipboardChanged.Subscribe([](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
    subscriptions += device.urlOpened.Subscribe([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    for (Clock::time_point previous = Clock::now(), lastActive = previous; !_closed;) {
      const Clock::time_point start = Clock::now();
      Measure();
      for (SDL_Event event; SDL_PollEvent(&event); lastActive = start) Handle(event, runtime);
      runtime.Step(std::min(std::chrono::duration<float>(start - previous).count(), LongestFrame));
      previous = start;
      if (const DrawList* changes = runtime.PaintChanges(_viewport)) {
        Present(*changes);
        if (!std::exchange(_hasIcon, true)) SetIcon();
        lastActive = start;
      }
      if (start - lastActive > DozeAfter) {
        SDL_WaitEventTimeout(nullptr, DozeMilliseconds);
        continue;
      }
      const int rate = device.targetFrameRate > 0 ? device.targetFrameRate : 60;
      std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / rate));
    }
  }

  void Present(const DrawList& list) override {
    _renderer.Draw(list);
    SDL_RenderPresent(_renderer.Get());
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
    Unpremultiply(icon);
    SDL_Surface* surface = SurfaceOver(icon);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  void Measure() {
    int width = 0, height = 0, points = 0;
    SDL_GetRendererOutputSize(_renderer.Get(), &width, &height);
    SDL_GetWindowSize(_window, &points, nullptr);
    const Vec2 pixels(std::max(width, 1), std::max(height, 1));
    if (std::exchange(_viewport.pixels, pixels) != pixels) Stage::Get().Invalidate(false);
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
        Stage::Get().Invalidate(false);
        break;
    }
  }

  SDL_Window* _window;
  Renderer _renderer;
  std::string _iconKey;
  Viewport _viewport;
  float _pixelsPerPoint = 1;
  bool _hasIcon = false;
  bool _closed = false;
};

}  // namespace

std::unique_ptr<IWindow> OpenWindow(const std::string& title, const std::string& iconKey) {
  // Bitmaps and sounds come and go; mapped on their own they leave no holes in the heap.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  return std::make_unique<Window>(title, iconKey);
}

std::unique_ptr<IOffscreen> CreateOffscreen(Vec2 pixels) {
  return std::make_unique<Offscreen>(Saturate(pixels.x), Saturate(pixels.y));
}

}  // namespace Engine
