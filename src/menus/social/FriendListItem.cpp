/*
 * Lays out a row of the friends list from two plates, a masked photo and three texts, and fits
 * what it is given into fixed widths. The row is meant for reuse: the setters overwrite what the
 * last person left, and setUser() and setFriend() both set the plate and the text colours. Names
 * are the hard part, as they come in UTF-8 and at unknown length.
 */
#include "menus/social/FriendListItem.h"

#include <algorithm>
#include <array>

#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

using engine::Color;
namespace anchors = engine::anchors;

constexpr std::string_view typeface = "SystemBold";
constexpr Color blue{0, 0.33, 0.59};
constexpr Color userColor{0.27, 0.67, 0.76};
constexpr std::array<Color, 3> medals{{{1, 0.855, 0}, {0.5, 0.5, 0.5}, {0.807, 0.42, 0}}};
constexpr Color ink = Color::bytes(58, 28, 12);
constexpr engine::ShapeStyle shadowStyle{.fill = ink.withAlpha(0.45), .cornerRadius = 13};
constexpr engine::ShapeStyle faceStyle{.stroke = ink, .strokeWidth = 2, .cornerRadius = 12};
constexpr engine::ShapeStyle shineStyle{.fill = engine::colors::white.withAlpha(0.42),
                                        .gradient = engine::Gradient{engine::colors::white.withAlpha(0.04)},
                                        .cornerRadius = 8};
constexpr double shineInset = 3;
constexpr double footShade = 0.2;  // How much darker a plate is at its foot.

constexpr double photoX = -80;
constexpr double textX = -51;
// From textX at -51 this reaches 91, which is 9 short of the main plate's right edge at 100.
constexpr double textRoom = 142;
constexpr double rankRoom = 20;
constexpr double smallestNameScale = 0.8;
constexpr std::size_t longestName = 120;  // In bytes: more than a row can show.

/// Cuts UTF-8 text to at most `length` bytes, between two characters.
void cutTo(std::string& text, std::size_t length) {
  // Past this check text[length] is a valid index. It is the first byte to go, and if it continues
  // a character the cut moves back to that character's start: "aé" is 3 bytes, and a cut to 2
  // leaves "a".
  if (length >= text.size()) return;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) --length;
  text.resize(length);
}

}  // namespace

// The group's scale shrinks the offsets too, so the eyes at 9 from the middle end up 7.2 from it.
FriendListItem::DefaultFace::DefaultFace(shell::Context& context, engine::Group& parent)
    : Group(parent, {.scl = 0.8}),
      face(*this, context.sprites.frame("tiko/face-01")),
      leftEye(*this, context.sprites.frame("tiko/eye-01"), {.x = -9}),
      rightEye(*this, context.sprites.frame("tiko/eye-01"), {.x = 9}),
      mouth(*this, context.sprites.frame("tiko/mouth-01"), {.y = 15}) {}

// The shine is anchored by its bottom at the plate's centre and so covers the upper half less the
// inset: on a 200 by 40 plate it is 194 by 17 and stops 3 below the top edge.
FriendListItem::Plate::Plate(engine::Group& parent, engine::Size size, double centreX)
    : Group(parent, {.x = centreX}),
      shadow(*this, {size.width + 2, size.height}, shadowStyle, {.y = 3.5}),
      face(*this, size, faceStyle),
      shine(*this, {size.width - 2 * shineInset, size.height / 2 - shineInset}, shineStyle,
            {.anchor = anchors::bottom}) {}

void FriendListItem::Plate::setColor(const Color& color) {
  face.fill = color;
  face.gradient = engine::Gradient{color.towards(ink, footShade)};
}

// The rank plate spans -131 to -81 and the main plate starts at -100, so the two overlap. The rank
// is right aligned at -109 with 20 of room, which keeps it on the part that stays in view.
FriendListItem::FriendListItem(shell::Context& services, ui::PhotoDownloads& photos)
    : HorizontalListItem(services),
      rankBkgr(group, {50, 30}, -106),
      rankTxt(group, context.font(typeface, 12), "", {}, {.x = -109, .anchor = anchors::right}),
      bkgr(group, {200, 40}, 0),
      frame(group, context.sprites.frame("social/pic-frame"), {.x = photoX}),
      photoGroup(group, {.x = photoX}),
      photo(context, photos, defaultPhoto),
      nameTxt(group, context.font(typeface, 13), "", {}, {.x = textX, .y = -9, .anchor = anchors::left}),
      scoreTxt(group, context.font(typeface, 14), "", {}, {.x = textX, .y = 8, .anchor = anchors::left}) {
  frame.tint = {0.8, 0.8, 1};
  photoGroup.mask.image = context.image("Images/mask-social-pic.png");
}

void FriendListItem::hide() {
  photo.clear();
  HorizontalListItem::hide();
}

void FriendListItem::setRank(int rank) {
  const auto place = static_cast<std::size_t>(rank - 1);
  // Ranks 1 to 3 take a medal colour. Rank 4 gives place 3 and falls back to blue, as does rank 0,
  // whose -1 becomes a huge unsigned number.
  rankBkgr.setColor(place < medals.size() ? medals[place] : blue);
  rankTxt.color = rank == 1 ? ink : engine::colors::white;
  rankTxt.setNumber(rank);
  rankTxt.fitWidth(rankRoom);
}

void FriendListItem::setName(std::string_view first, std::string_view last) {
  std::string text = fmt::format("{} {}", first, last);
  // Bounds the loop below, which measures the text again for each character it drops.
  cutTo(text, longestName);
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, ' ');
  nameTxt.setText(text);
  // Letters go once shrinking to 0.8 isn't enough, that is above 142 / 0.8 = 177.5. A name 170
  // wide stays whole and is scaled, while one 190 wide is cut until it fits with its dots.
  while (nameTxt.width() * smallestNameScale > textRoom && !text.empty()) {
    cutTo(text, text.size() - 1);
    nameTxt.setText(text + "...");
  }
  nameTxt.fitWidth(textRoom);
}

void FriendListItem::setScore(std::int64_t score) {
  scoreTxt.setNumber(score);
  scoreTxt.fitWidth(textRoom);
}

void FriendListItem::setUser() {
  bkgr.setColor(userColor);
  nameTxt.color = scoreTxt.color = ink;
}

void FriendListItem::setFriend() {
  bkgr.setColor(blue);
  nameTxt.color = scoreTxt.color = engine::colors::white;
}

}  // namespace zumbalo::menus
