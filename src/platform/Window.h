#pragma once

#include <optional>

#include <SDL_video.h>

#include "engine/Engine.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/Renderer.h"

namespace zumbalo::platform {

enum class WindowMode {
  Windowed,
  Fullscreen,
  Offscreen,  ///< Seen by nobody, and needs no display.
};

/// A window with its GL context, in which an engine's frames are drawn. There is one at a time.
class Window {
public:
  /// The size is in the desktop's points. Throws std::runtime_error when there is no display or no OpenGL.
  Window(int width, int height, WindowMode mode);

  /// What is drawn in. On a dense display that is more than its size in points.
  engine::Size pixels() const;
  engine::Size points() const;
  std::optional<double> dotsPerInch() const;

  void draw(const engine::Engine& engine);
  /// Shows what was drawn. It waits for the display where the driver can.
  void present();
  /// What was drawn and not yet presented.
  Pixels capture() const;

private:
  struct Video {
    explicit Video(WindowMode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  Renderer renderer;
  engine::DrawList list;
};

}  // namespace zumbalo::platform
