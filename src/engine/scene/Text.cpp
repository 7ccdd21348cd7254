/*
 * Turns UTF-8 text into glyph boxes centred on the node's origin, which drawing then only copies
 * out as quads. A change of text or wrap width lays out the whole text again: rows are measured
 * and cut one by one, placed below each other, and finally shifted together. Measuring and placing
 * must add up kerning and advances in the same way, or rows would not match their measured widths.
 */
#include "engine/scene/Text.h"

#include <bit>

#include "engine/DrawList.h"

namespace zumbalo::engine {
namespace {

/// Room for any score, so that a counter never allocates.
constexpr std::size_t glyphsMadeAhead = 12;

/// Takes one character off the front. A byte that begins none reads as "?".
char32_t takeCharacter(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // Leading one bits give the length: none for ASCII, two to four for a longer character. A single
  // one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  // Keeps the payload of the lead byte, then adds six bits per byte. E2 82 AC gives 2, then 0x82,
  // then 0x20AC.
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the character off stays unread, so it can begin the next one.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return U'?';
    character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return character;
}

double shareOfSlackOnLeft(Align align) {
  if (align == Align::Left) return 0;
  return align == Align::Centre ? 0.5 : 1;
}

}  // namespace

Text::Text(Group& parent, Typeface& typeface, std::string_view text, const TextStyle& style, const Setup& setup)
    : Node(&parent, setup),
      color(style.color),
      face(typeface),
      wrapWidth(style.width),
      align(style.align),
      content(text) {
  glyphs.reserve(glyphsMadeAhead);
  layOut();
}

void Text::setText(std::string_view text) {
  // A counter can be set in each frame and costs a layout only when its digits change.
  if (text == content) return;
  content = text;
  layOut();
}

void Text::setNumber(std::int64_t number) { setText(std::to_string(number)); }

// The size is unscaled: text 200 wide in a room of 150 gets 0.75. Empty text of no width keeps
// `scale`, as long as the room is not negative.
void Text::fitWidth(double room, double scale) { setScale(size.width * scale > room ? room / size.width : scale); }

void Text::fitBox(Size room, double scale) {
  constexpr double shrink = 0.95;
  constexpr double least = 0.2;  // Past this, no text is read any more: it is only kept inside its room.
  for (;; scale *= shrink) {
    // In the text's own units the wrap width grows as the scale falls: a room of 300 at scale 0.5
    // wraps at 600. It stays in force for later texts.
    wrapWidth = room.width / scale;
    layOut();
    // Gives up once the next scale would fall below the least, even if the text is still too tall.
    if (size.height * scale <= room.height || scale * shrink < least) break;
  }
  setScale(scale);
}

void Text::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  const PackedColor packed = pack(color, opacity);
  for (const Glyph& glyph : glyphs) list.addQuad(glyph.texture, toScreen, glyph.box, glyph.uv, packed);
}

void Text::layOut() {
  glyphs.clear();
  const double share = shareOfSlackOnLeft(align);
  Size lines;
  // Each row is laid about x = 0 by its alignment, since the widest is not known before the last.
  for (std::string_view rest = content;;) {
    const Row row = firstRowOf(rest);
    // A centred row 40 wide starts at -20.
    addRow(rest.substr(0, row.length), {-row.width * share, lines.height});
    lines = {std::max(lines.width, row.width), lines.height + face.lineHeight()};
    // Text that ends in a line break leaves an empty rest, which makes one more row. Empty text
    // likewise is one row high.
    if (row.length == rest.size()) break;
    rest.remove_prefix(row.length);
    // Drops the one break or space at which the row was cut. A row cut within a word loses
    // nothing.
    if (rest.front() == '\n' || rest.front() == ' ') rest.remove_prefix(1);
  }
  lines.width = wrapWidth.value_or(lines.width);

  Bounds box = Bounds::at({-lines.width * share, 0}, lines);
  if (face.isMeasuredByInk() && !wrapWidth && !glyphs.empty()) {
    box = glyphs.front().box;
    for (const Glyph& glyph : glyphs) box = box.including(glyph.box);
  }
  size = {box.width(), box.height()};
  for (Glyph& glyph : glyphs) glyph.box = glyph.box.movedBy(box.centre() * -1);
}

/// As much as fits: up to a line break, else the last space, else the last character.
Text::Row Text::firstRowOf(std::string_view text) const {
  Row row{0, 0};
  std::optional<Row> toLastSpace;
  char32_t previous = 0;
  for (std::string_view rest = text; !rest.empty() && rest.front() != '\n';) {
    const char32_t character = takeCharacter(rest);
    // Remembers the row as it was before the space, so that the space adds nothing to the width.
    if (character == U' ' && row.length > 0) toLastSpace = row;
    const double kerning = previous != 0 ? face.kerning(previous, character) : 0;
    const double width = row.width + kerning + face.glyph(character).advance;
    // At least one character is taken even if it is too wide, or the layout would not advance.
    if (wrapWidth && width > *wrapWidth && row.length > 0) return toLastSpace.value_or(row);
    row = {text.size() - rest.size(), width};
    previous = character;
  }
  return row;
}

void Text::addRow(std::string_view row, Vec2 pen) {
  for (char32_t previous = 0; !row.empty();) {
    const char32_t character = takeCharacter(row);
    if (previous != 0) pen.x += face.kerning(previous, character);
    Glyph glyph = face.glyph(character);
    glyph.box = glyph.box.movedBy(pen);
    // A glyph without a texture is not drawn but still moves the pen.
    if (glyph.texture != nullptr) glyphs.push_back(glyph);
    pen.x += glyph.advance;
    previous = character;
  }
}

}  // namespace zumbalo::engine
