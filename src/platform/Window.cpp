#include "platform/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps Mesa's drivers loaded. Once they were gone, LeakSanitizer would take what their globals hold for leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace zumbalo::platform {
namespace {

constexpr SDL_Point smallestWindow{240, 160};

template <typename T>
T* required(T* made, const std::string& what) {
  if (made == nullptr) throw std::runtime_error{"could not open " + what + ": " + SDL_GetError()};
  return made;
}

SDL_Window* openWindow(int width, int height, WindowMode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (SDL_DisplayMode desktop; mode == WindowMode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // It starts at its final size, since the content area is fixed before a window manager has answered.
    width = desktop.w;
    height = desktop.h;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return SDL_CreateWindow("Zumbalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

/// The drivers that may show a window, in the order tried. Wayland's library complains on stderr wherever it finds
/// no session, so it is only asked where a session has said where to find it.
const char* windowDrivers() {
  const char* session = std::getenv("WAYLAND_DISPLAY");
  return session != nullptr && *session != '\0' ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

bool isInvisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

engine::Size sizeFrom(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

}  // namespace

Window::Video::Video(WindowMode mode) {
  const bool isOffscreen = mode == WindowMode::Offscreen;
  // Only the game's loop reads the quit event that SDL makes of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to choose, SDL would quietly fall back to a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : windowDrivers(),
                          isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error{std::string{"there is no display to open a window on: "} + SDL_GetError()};
  }
  // An empty SDL_VIDEODRIVER in the environment lets SDL settle on one of its invisible drivers.
  const char* current = SDL_GetCurrentVideoDriver();
  if (const std::string driver = current != nullptr ? current : ""; !isOffscreen && isInvisible(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error{"there is no display to open a window on: only the invisible \"" + driver +
                             "\" driver answered"};
  }
  if (!isOffscreen) SDL_DisableScreenSaver();
  SDL_StopTextInput();
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window(int width, int height, WindowMode mode)
    : video(mode),
      window(required(openWindow(width, height, mode), "a window")),
      context(required(SDL_GL_CreateContext(window.get()), "OpenGL ES 2")) {
  if (mode == WindowMode::Offscreen) return;
  SDL_SetWindowMinimumSize(window.get(), std::min(width, smallestWindow.x), std::min(height, smallestWindow.y));
  SDL_GL_SetSwapInterval(1);
}

engine::Size Window::pixels() const { return sizeFrom(SDL_GL_GetDrawableSize, window.get()); }

engine::Size Window::points() const { return sizeFrom(SDL_GetWindowSize, window.get()); }

std::optional<double> Window::dotsPerInch() const {
  float diagonal = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &diagonal, nullptr, nullptr);
  return diagonal > 0 ? std::optional<double>{diagonal} : std::nullopt;
}

void Window::draw(const engine::Engine& engine) {
  const engine::Size surface = pixels();
  const engine::Size content = engine.screen.content;
  engine.draw(list, engine::letterbox(content, surface).width() / content.width);
  renderer.draw(list, surface);
}

void Window::present() { SDL_GL_SwapWindow(window.get()); }

Pixels Window::capture() const {
  Pixels picture{static_cast<int>(pixels().width), static_cast<int>(pixels().height)};
  glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom) {
    std::ranges::swap_ranges(picture.row(top), picture.row(bottom));
  }
  return picture;
}

}  // namespace zumbalo::platform
