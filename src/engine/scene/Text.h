#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ports/Fonts.h"
#include "engine/scene/Node.h"

namespace zumbalo::engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
  Color color;
  std::optional<double> width;  ///< Lines wrap to it and are aligned within it. Unset: as wide as its widest line.
  Align align = Align::Left;
};

/// A node that shows UTF-8 text in one typeface, scalable or bitmap. The typeface must outlive it.
class Text : public Node {
public:
  Text(Group& parent, Typeface& typeface, std::string_view text, const TextStyle& style = {}, const Setup& setup = {});

  void setText(std::string_view text);
  void setNumber(std::int64_t number);
  const std::string& text() const { return content; }

  /// Sets its scale to `scale`, or to as much less as it takes to be no wider than `room`.
  void fitWidth(double room, double scale = 1);
  /// Wraps its lines at the room's width, and takes as much less scale than `scale` as it needs, its lines wrapped
  /// at the same width on the screen, to be no taller than the room.
  void fitBox(Size room, double scale = 1);

  Bounds localBounds() const override { return Bounds::centred(size); }
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;
  Label label() const override { return {Label::Kind::Text, content}; }

  /// Multiplies the typeface's own colours.
  Color color;

private:
  struct Row {
    std::size_t length;  ///< In bytes.
    double width;
  };

  void layOut();
  Row firstRowOf(std::string_view text) const;
  void addRow(std::string_view row, Vec2 pen);

  Typeface& face;
  std::optional<double> wrapWidth;
  Align align;
  std::string content;
  std::vector<Glyph> glyphs;  ///< Those with ink, each with its box in the node's own coordinates.
  Size size;
};

}  // namespace zumbalo::engine
