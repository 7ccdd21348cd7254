#pragma once

#include "platform/standins/Sheet.h"

namespace zumbalo::platform {

/// The picture that stands for an advertisement: a sun over hills.
class Poster {
public:
  explicit Poster(engine::Group& parent);

private:
  engine::Rect sky;

public:
  engine::Circle sun;

private:
  engine::Polygon farHills;
  engine::Polygon nearHills;
  engine::Rect border;
};

/// An interstitial, which stays until it is closed.
class InterstitialSheet : public Sheet {
public:
  /// `onClose` may destroy it.
  InterstitialSheet(engine::Engine& host, std::string_view network, std::function<void()> onClose);

private:
  Poster poster{picture};
};

/// A video of five seconds, which can't be skipped.
class VideoSheet : public Sheet {
public:
  /// `onEnd` may destroy it.
  VideoSheet(engine::Engine& host, std::function<void()> onEnd);

private:
  Poster poster{picture};
  engine::Rect track;
  engine::Rect progress;
  engine::Text countdown;
  int secondsLeft;
  engine::Tasks playing;
};

/// A banner. Touches pass through all of it but its close button, so that it never keeps the player from steering.
class BannerStrip {
public:
  static constexpr engine::Size size{216, 32};

  /// `onClose` may destroy it.
  BannerStrip(engine::Engine& engine, std::string_view network, engine::Vec2 topLeft, std::function<void()> onClose);

private:
  engine::Group group;
  engine::Rect plate;
  StandinTag tag;
  engine::Text label;
  SheetButton closeButton;
};

}  // namespace zumbalo::platform
