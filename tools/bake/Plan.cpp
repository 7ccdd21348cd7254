/*
 * Reads the asset folders and lists the jobs that will make the resources. The shared library is
 * loaded first, because atlases and images need it to complete their pictures; then each selected
 * group appends its jobs to one list. The jobs built here pair a fingerprint of their sources with
 * a function that does the writing later, so planning itself writes nothing. Clashing names and
 * unreadable sources are found at this stage, before a job runs.
 */
#include "bake/Plan.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Atlas.h"
#include "bake/BitmapFont.h"
#include "bake/audio/Audio.h"

namespace zumbalo::bake {
namespace {

using Files = std::vector<std::string>;

// The function captures copies, because it runs after the planner's variables are gone. It
// therefore writes the very bytes that were fingerprinted.
Job copyJob(const std::string& group, const std::string& bytes, const std::string& target) {
  return {group + '/' + target, Fingerprint().add(bytes), [=](const fs::path& out) {
            writeFile(out / target, bytes);
            return Files{target};
          }};
}

void planAtlases(const Options& options, const Library& library, std::vector<Job>& jobs) {
  const std::vector<AtlasSettings> atlases = readAtlasSettings(options.assets / "art/atlases.json");
  const fs::path folder = options.assets / "art/atlases";
  for (const fs::path& file : filesUnder(folder, ".svg")) {
    // The first part of the relative path names the atlas: "ui/buttons/ok.svg" belongs to "ui". A
    // file lying directly in the folder gives its own file name, which normally matches no atlas.
    const std::string name = *file.lexically_relative(folder).begin();
    // This check comes before any selection, so a stray folder stops even a bake of another group.
    if (std::none_of(atlases.begin(), atlases.end(), [&](const AtlasSettings& atlas) { return atlas.name == name; })) {
      throw FileError(file, fmt::format("atlases.json has no atlas \"{}\"", name));
    }
  }

  std::map<std::string, const AtlasSettings*> owners;
  for (const AtlasSettings& atlas : atlases) {
    if (!options.selects(atlas.name)) continue;
    std::vector<Picture> frames = readPictures(folder / atlas.name, library);
    for (const Picture& frame : frames) {
      // The first atlas to use a frame name stays its owner, and later ones are compared with that
      // owner. A name may be shared only if one of the two atlases is declared the alternative to
      // the other. The pointers stay valid because `atlases` does not change.
      const AtlasSettings& owner = *owners.emplace(frame.name, &atlas).first->second;
      if (&owner != &atlas && owner.name != atlas.alternativeTo && atlas.name != owner.alternativeTo) {
        throw FileError(frame.source,
                        fmt::format(R"(duplicate name "{}", also in the atlas "{}")", frame.name, owner.name));
      }
    }
    jobs.push_back(atlasJob(atlas, std::move(frames)));
  }
}

void planImages(const Options& options, const Library& library, std::vector<Job>& jobs) {
  for (const Picture& image : readPictures(options.assets / "art/images", library)) {
    jobs.push_back({"images/" + image.name, Fingerprint().add(image.svg),
                    [image](const fs::path& out) { return writeVariants(image.draw(), out, image.name); }});
  }
}

void planFonts(const Options& options, std::vector<Job>& jobs) {
  const fs::path folder = options.assets / "fonts";
  const fs::path list = folder / "faces.json";
  if (!fs::exists(list)) return;
  blaming(list, [&] {
    const auto files = readJson(list).get<std::map<std::string, std::string>>();
    for (const auto& [name, file] : files) jobs.push_back(copyJob("fonts", readFile(folder / file), "Fonts/" + name));
    for (const fs::path& font : filesUnder(folder / "bitmap", ".json")) {
      // The outline font is looked up by its key in faces.json, so a missing entry throws as soon
      // as there is a bitmap font to plan.
      jobs.push_back(bitmapFontJob(font, folder / files.at("CherryBomb.ttf"), folder / "glyph.svg"));
    }
  });
}

void planAudio(const Options& options, std::vector<Job>& jobs) {
  const fs::path folder = options.assets / "audio";
  std::map<std::string, fs::path> sounds;
  Fingerprint shared;
  for (const fs::path& file : filesUnder(folder)) {
    // Whatever lies outside the two score folders, such as a patch, may affect any sound, so a
    // change to it changes the fingerprints of them all. Files in subfolders of "effects" or
    // "music" count as shared too.
    if (file.parent_path() != folder / "effects" && file.parent_path() != folder / "music") {
      shared.add(readFile(file));
    } else if (const auto [first, isNew] = sounds.emplace(file.stem(), file); !isNew) {
      // Sounds are named by stem, so "effects/pop" and "music/pop" would both become
      // "Sounds/pop.ogg".
      throw FileError(file, "duplicate name, also from " + first->second.string());
    }
  }
  // A second pass, because `shared` is complete only after the first. Each job adds its score to a
  // copy, as add() changes the fingerprint in place.
  for (const auto& [name, file] : sounds) {
    jobs.push_back({"audio/" + name, Fingerprint(shared).add(readFile(file)),
                    [source = file, target = "Sounds/" + name + ".ogg"](const fs::path& out) {
                      fs::create_directories((out / target).parent_path());
                      bakeSound(source, out / target);
                      return Files{target};
                    }});
  }
}

void planData(const Options& options, std::vector<Job>& jobs) {
  const fs::path folder = options.assets / "data";
  std::string version = options.version;
  // Version "1.4.2" gives "Data/en-google-v1_4_2.json".
  std::replace(version.begin(), version.end(), '.', '_');
  for (const fs::path& file : filesUnder(folder, ".json")) {
    readJson(file);  // A document that does not parse stops the build, not the game.
    const std::string name = file.lexically_relative(folder).generic_string();
    // The name is relative to the data folder, so a "config.json" in a subfolder is copied like
    // any other document.
    if (name != "config.json") {
      jobs.push_back(copyJob("data", readFile(file), "Data/" + name));
      continue;
    }
    for (const char* market : {"google", "apple"}) {
      jobs.push_back(copyJob("data", readFile(file), fmt::format("Data/en-{}-v{}.json", market, version)));
    }
  }
}

}  // namespace

std::vector<Job> plan(const Options& options) {
  const Library library(options.assets / "art/shared");
  std::vector<Job> jobs;
  planAtlases(options, library, jobs);
  if (options.selects("audio")) planAudio(options, jobs);
  if (options.selects("images")) planImages(options, library, jobs);
  if (options.selects("fonts")) planFonts(options, jobs);
  if (options.selects("data")) planData(options, jobs);
  // An empty list is an error only when a group was asked for, which also catches a misspelt
  // group.
  if (jobs.empty() && !options.only.empty()) throw std::runtime_error("nothing to bake for \"" + options.only + '"');
  return jobs;
}

}  // namespace zumbalo::bake
