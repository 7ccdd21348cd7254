/*
 * Turns a folder of SVG files into pictures ready to draw, and writes drawn ones in three sizes. A
 * file with a JSON sidecar of the same stem is a template for a family, filled in once per member;
 * any other file is one picture, named by its path. Both kinds get their shared definitions from
 * the library before the list is sorted and checked for duplicate names.
 */
#include "bake/Picture.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Template.h"

namespace zumbalo::bake {
namespace {

using nlohmann::json;

// Takes `parameters` by value, so each member starts from its own copy of the defaults, and a
// value of the same name replaces the default.
Parameters overlaid(Parameters parameters, const json& values) {
  for (const auto& [name, value] : values.items()) {
    if (value.is_string()) {
      parameters[name] = value.get<std::string>();
    } else {
      parameters[name] = value.get<double>();
    }
  }
  return parameters;
}

/// The names of a family's members, each with its parameters.
std::multimap<std::string, Parameters> membersOf(const json& family) {
  const Parameters defaults = overlaid({}, family.value("defaults", json::object()));
  // A multimap keeps a name that occurs in both "frames" and "run", so that readPictures can
  // report it rather than lose one.
  std::multimap<std::string, Parameters> members;
  if (family.contains("frames")) {
    for (const auto& [name, values] : family["frames"].items()) members.emplace(name, overlaid(defaults, values));
  }
  if (family.contains("run")) {
    const json& run = family["run"];
    const int count = run.at("count");
    for (int n = 0; n < count; ++n) {
      // With the name "walk", first 1 and digits 2, the members are "walk01", "walk02" and so on.
      const std::string name = fmt::format("{}{:0{}}", run.at("name").get<std::string>(),
                                           run.at("first").get<int>() + n, run.at("digits").get<int>());
      // `n` counts from 0 whatever "first" is, so n/count stops short of 1: a count of 4 gives 0,
      // 0.25, 0.5 and 0.75.
      members.emplace(name, overlaid(defaults, {{"n", n}, {"count", count}}));
    }
  }
  if (members.empty()) throw std::runtime_error(R"(a family needs "frames" or a "run")");
  return members;
}

}  // namespace

Bitmap Picture::draw() const {
  return blaming(source, [this] { return Bitmap::fromSvg(svg, fullScale); });
}

std::vector<Picture> readPictures(const fs::path& folder, const Library& library) {
  std::vector<Picture> pictures;
  for (const fs::path& file : filesUnder(folder, ".svg")) {
    blaming(file, [&] {
      const std::string text = readFile(file);
      const fs::path sidecar = fs::path(file).replace_extension(".json");
      if (!fs::exists(sidecar)) {
        pictures.push_back(
            {file.lexically_relative(folder).replace_extension().generic_string(), file, library.complete(text)});
        return;
      }
      for (const auto& [name, parameters] : blaming(sidecar, [&] { return membersOf(readJson(sidecar)); })) {
        pictures.push_back({name, file, library.complete(fillTemplate(text, parameters))});
      }
    });
  }

  // The suffix affects the order: "a-b.png" comes before "a.png", though "a" comes before "a-b".
  // Sorting also brings equal names together, which the search for a twin relies on.
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const Picture& a, const Picture& b) { return a.name + ".png" < b.name + ".png"; });
  const auto twin = std::adjacent_find(pictures.begin(), pictures.end(),
                                       [](const Picture& a, const Picture& b) { return a.name == b.name; });
  if (twin != pictures.end()) {
    throw FileError(twin[1].source,
                    fmt::format("duplicate name \"{}\", also from {}", twin->name, twin->source.string()));
  }
  return pictures;
}

std::vector<std::string> writeVariants(const Bitmap& full, const fs::path& out, const std::string& name) {
  std::vector<std::string> files{name + "@4x.png", name + "@2x.png", name + ".png"};
  const Bitmap half = full.halved();
  writeFile(out / files[0], full.png());
  writeFile(out / files[1], half.png());
  writeFile(out / files[2], half.halved().png());
  return files;
}

}  // namespace zumbalo::bake
