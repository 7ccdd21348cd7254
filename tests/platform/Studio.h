#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Window.h"
#include "platform/graphics/TrueTypeFonts.h"
#include "support/Harness.h"
#include "support/Scratch.h"

namespace zumbalo::platform {

/// An engine that draws offscreen with the real renderer, at two pixels to a content unit.
struct Studio : testing::Test {
  explicit Studio(Upload upload = Upload::AtOnce) : textures(upload) {}

  /// The bytes of a PNG file, from its pixels (not premultiplied).
  static std::string png(int width, int height, const std::function<engine::PackedColor(int, int)>& colorAt) {
    const Pixels pixels{width, height};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.row(y)[x] = colorAt(x, y);
    }
    const test::Scratch scratch;
    pixels.savePng(scratch.path / "picture.png");
    return scratch.read("picture.png");
  }

  engine::FrameRef picture(const std::string& file, engine::Size size) {
    const std::string name = std::to_string(machine.files.resources.size()) + ".png";
    machine.files.resources[name] = file;
    return engine.images.load(name, {.size = size});
  }

  void shoot() {
    window.draw(engine);
    shot = window.capture();
  }

  engine::PackedColor at(double x, double y) const {
    return shot.row(static_cast<int>(y * 2))[static_cast<int>(x * 2)];
  }

  /// Whether the last shot has this colour, as 0xRRGGBB, at a point in content units.
  testing::AssertionResult shows(unsigned rgb, double x, double y, int tolerance = 3) const {
    const engine::PackedColor seen = at(x, y);
    for (int i = 0; i < 3; ++i) {
      if (std::abs(seen[i] - static_cast<int>(rgb >> (16 - 8 * i) & 0xFFU)) > tolerance) {
        return testing::AssertionFailure() << "it is " << +seen[0] << ", " << +seen[1] << ", " << +seen[2];
      }
    }
    return testing::AssertionSuccess();
  }

  /// Around all that is not black, in content units.
  engine::Bounds ink() const {
    std::optional<engine::Bounds> all;
    for (int y = 0; y < shot.height(); ++y) {
      const std::span<const engine::PackedColor> row = shot.row(y);
      for (int x = 0; x < shot.width(); ++x) {
        if (std::max({row[x][0], row[x][1], row[x][2]}) < 64) continue;
        const engine::Bounds pixel = engine::Bounds::at({x / 2.0, y / 2.0}, {0.5, 0.5});
        all = all.value_or(pixel).including(pixel);
      }
    }
    return all.value_or(engine::Bounds{});
  }

  test::Fakes machine;
  Window window{960, 640, WindowMode::Offscreen};
  GlTextures textures;
  TrueTypeFonts fonts{machine.files, textures, 2};
  engine::Engine engine{{machine.log, machine.files, textures, fonts, machine.audio, machine.http, machine.keyring,
                         machine.browser, machine.sharing, machine.wallClock, machine.random},
                        test::narrowScreen};
  engine::Group& stage = engine.stage;
  Pixels shot{1, 1};
};

}  // namespace zumbalo::platform
