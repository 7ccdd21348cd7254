#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"

namespace zumbalo::platform {

/// The stand-ins' colours, which are not the game's on purpose.
namespace slate {
inline constexpr engine::Color deep = engine::Color::bytes(22, 30, 58);
inline constexpr engine::Color mid = engine::Color::bytes(52, 72, 130);
inline constexpr engine::Color pale = engine::Color::bytes(198, 211, 240);
inline constexpr engine::Color accent = engine::Color::bytes(255, 198, 64);
}  // namespace slate

/// The label that says of a thing that it is only a stand-in.
class StandinTag {
public:
  StandinTag(engine::Engine& engine, engine::Group& parent, engine::Vec2 centre);

private:
  engine::Rect plate;
  engine::Text label;
};

/// A stand-in's button. It acts when a finger that came down on it lifts there, and the action may destroy it.
class SheetButton {
public:
  struct Look {
    std::string_view text;
    engine::Vec2 centre;
    engine::Size size{112, 34};
    bool isMain = false;
  };

  SheetButton(engine::Engine& engine, engine::Group& parent, const Look& look, std::function<void()> action);

private:
  engine::Rect plate;
  engine::Text label;
  std::optional<int> finger;
};

/// A stand-in's card over the dimmed screen, with its tag, a title and a line of text. It takes every touch.
class Sheet {
public:
  static constexpr engine::Size size{360, 250};

  Sheet(engine::Engine& host, std::string_view heading, std::string_view explanation);
  virtual ~Sheet() = default;

  /// In the row at the card's foot, `x` from its middle.
  void addButton(std::string_view text, double x, bool isMain, std::function<void()> action);

protected:
  static constexpr double footY = 93;

  engine::Engine& engine;
  engine::Group group;

private:
  engine::Rect screen;
  engine::Rect card;
  StandinTag tag;
  engine::Text title;
  engine::Text message;
  std::deque<SheetButton> buttons;
  engine::Task fade;

protected:
  /// Where a kind of sheet draws its picture, about the origin.
  engine::Group picture;
};

}  // namespace zumbalo::platform
