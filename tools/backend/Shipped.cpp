/*
 * Reads the configuration and the pictures from the baked resources and makes the sample
 * configuration out of the shipped one. The files are read whole, and one that cannot be used ends
 * in an exception rather than an empty result. The sample's picture addresses are built from the
 * origin and imagesPath, so they lead back to the images that readImages collects by file name.
 */
#include "backend/Shipped.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/Json.h"

namespace zumbalo::backend {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
  std::ostringstream bytes;
  // An empty file gives an empty string and no error here; readDocument then turns it down as
  // JSON.
  bytes << in.rdbuf();
  return bytes.str();
}

json houseImage(const std::string& origin, std::string_view kind, std::string_view game, int width, int height) {
  // The kind "banner" and the game "comet" ask for banner-comet.png, which has to be among the
  // images read.
  return {{"isActive", true}, {"imgURL", fmt::format("{}{}{}-{}.png", origin, imagesPath, kind, game)},
          {"fullUrl", true},  {"clickURL", fmt::format("https://games.example.com/{}", game)},
          {"width", width},   {"height", height}};
}

}  // namespace

json readDocument(const fs::path& file) {
  std::optional<json> document = shell::parseJson(readFile(file));
  if (!document || !document->is_object()) throw std::runtime_error(file.string() + " holds no JSON object");
  return std::move(*document);
}

json shippedDocument(const fs::path& resources) {
  std::string version = ZUMBALO_VERSION;
  // The file name has underscores for the version's dots: 1.2.3 reads en-google-v1_2_3.json. A new
  // version therefore needs a file of its own.
  std::ranges::replace(version, '.', '_');
  return readDocument(resources / fmt::format("Data/en-google-v{}.json", version));
}

json sampleDocument(json shipped, const std::string& origin) {
  shipped["host"] = origin;
  // One above the shipped number; where there is none it counts as 0 and the sample gets 1.
  shipped["serverVersion"] = shipped.value("serverVersion", 0) + 1;
  // A list of objects becomes a JSON array, whereas the lists of key and value pairs below become
  // objects.
  shipped["moregames"] = {houseImage(origin, "banner", "zindles", 254, 50),
                          houseImage(origin, "banner", "comet", 254, 50)};

  // A reference into the document, so the lines below change what is returned. Members of "ads"
  // that they do not name stay as shipped.
  json& ads = shipped["ads"];
  ads["customInterstitial"] = {houseImage(origin, "house", "zindles", 400, 250),
                               houseImage(origin, "house", "comet", 400, 250)};
  ads["iads"] = {{"banner", true}, {"id", "local-iads"}};
  ads["admob"] = {{"isActive", true}, {"bannerId", "local-banner"}, {"fullscreenId", "local-fullscreen"}};
  ads["chartboost"] = {{"isActive", true}, {"id", "local-interstitial"}, {"appSignature", "local-signature"}};
  ads["inneractive"] = {{"isActive", true}, {"id", "local-inneractive"}};
  return shipped;
}

std::map<std::string, std::string> readImages(const fs::path& resources) {
  std::map<std::string, std::string> images;
  // Throws if the folder is missing, with an error that derives from std::runtime_error. Folders
  // inside it are not entered.
  for (const fs::directory_entry& file : fs::directory_iterator(resources / "Backend")) {
    if (file.path().extension() == ".png") images.emplace(file.path().filename(), readFile(file.path()));
  }
  return images;
}

}  // namespace zumbalo::backend
