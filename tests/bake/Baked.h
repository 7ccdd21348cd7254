#pragma once

#include <string>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "bake/Bitmap.h"
#include "bake/Files.h"

namespace zumbalo::bake {

/// A PNG as a decoder other than the bake's own sees it: ARGB with straight alpha, and zero where it is clear.
inline Bitmap readPng(const fs::path& file) {
  int width = 0;
  int height = 0;
  stbi_uc* bytes = stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha);
  if (!bytes) throw FileError(file, "not a picture");
  Bitmap bitmap(width, height);
  const stbi_uc* rgba = bytes;
  for (std::uint32_t& pixel : bitmap.pixels) {
    if (rgba[3] != 0) pixel = static_cast<std::uint32_t>(rgba[3]) << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    rgba += STBI_rgb_alpha;
  }
  stbi_image_free(bytes);
  return bitmap;
}

inline Rect rectOf(const nlohmann::json& entry) {
  return {entry.at("x"), entry.at("y"), entry.at("width"), entry.at("height")};
}

inline bool keepApart(const Rect& a, const Rect& b, int gap) {
  return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
         b.y + b.height + gap <= a.y;
}

/// The entry of a frame table for a name.
inline const nlohmann::json& frameOf(const nlohmann::json& table, const std::string& name) {
  return table.at("sheet").at("frames").at(table.at("frameIndex").at(name).get<int>() - 1);
}

}  // namespace zumbalo::bake
