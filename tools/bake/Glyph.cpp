#include "bake/Glyph.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace zumbalo::bake {
namespace {

/// Of a pair's air beyond the usual, this much is taken out.
constexpr double tightening = 0.6;

/// For each row of the line on which a glyph has ink, the air between the ink and the two ends of its advance.
struct Profile {
  struct Margins {
    int left = 0;
    int right = 0;
  };

  explicit Profile(const Glyph& glyph) : character(glyph.character) {
    for (int y = 0; y < glyph.pixels.height; ++y) {
      const Rect ink = glyph.pixels.cropped({0, y, glyph.pixels.width, 1}).ink();
      const int left = glyph.xOffset + ink.x;
      if (ink.width > 0) rows[glyph.yOffset + y] = {left, glyph.advance - left - ink.width};
    }
  }

  /// Where the two come closest; nothing if they share no row.
  std::optional<int> airBefore(const Profile& next) const {
    std::optional<int> least;
    for (const auto& [y, margins] : rows) {
      const auto beside = next.rows.find(y);
      if (beside == next.rows.end()) continue;
      const int air = margins.right + beside->second.left;
      least = std::min(air, least.value_or(air));
    }
    return least;
  }

  char character;
  std::map<int, Margins> rows;
};

}  // namespace

std::vector<KerningPair> kernLoosestPairs(const std::vector<Glyph>& glyphs, std::size_t count) {
  std::vector<Profile> profiles;
  for (const Glyph& glyph : glyphs) {
    if (std::isalpha(glyph.character) || glyph.character == '.' || glyph.character == ',') profiles.emplace_back(glyph);
  }

  // Until the end, `amount` holds a pair's air.
  std::vector<KerningPair> pairs;
  for (const Profile& first : profiles) {
    if (!std::isalpha(first.character)) continue;
    for (const Profile& second : profiles) {
      if (const auto air = first.airBefore(second)) pairs.push_back({first.character, second.character, *air});
    }
  }
  if (pairs.empty()) return pairs;
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.amount > b.amount; });
  const int usualAir = pairs[pairs.size() / 2].amount;

  pairs.resize(std::min(count, pairs.size()));
  for (KerningPair& pair : pairs) pair.amount = -static_cast<int>(std::ceil((pair.amount - usualAir) * tightening));
  std::sort(pairs.begin(), pairs.end(),
            [](const auto& a, const auto& b) { return std::tie(a.first, a.second) < std::tie(b.first, b.second); });
  return pairs;
}

}  // namespace zumbalo::bake
