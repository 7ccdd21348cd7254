#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

// What the backend takes from the baked resources. Each of these throws std::runtime_error when a file is of no use.
namespace zumbalo::backend {

/// The folder of the backend's pictures, in its addresses.
inline constexpr const char* imagesPath = "/images/";

/// A JSON file that holds an object.
nlohmann::json readDocument(const std::filesystem::path& file);

/// The configuration that ships with the game.
nlohmann::json shippedDocument(const std::filesystem::path& resources);

/// The shipped configuration with house ads, more-games banners and every ad network switched on, and with its
/// addresses leading to `origin`.
nlohmann::json sampleDocument(nlohmann::json shipped, const std::string& origin);

/// The house images and the friends' photos: their bytes, by file name.
std::map<std::string, std::string> readImages(const std::filesystem::path& resources);

}  // namespace zumbalo::backend
