#pragma once

#include <filesystem>

namespace zumbalo::bake {

/// Plays the score `source` and writes it to `ogg` as Ogg Vorbis. The score may use the patches in the folder
/// "patches" beside its own folder. The same sources always give the same bytes, and calls may run in parallel.
/// Throws std::runtime_error, naming the file, on a bad source.
void bakeSound(const std::filesystem::path& source, const std::filesystem::path& ogg);

}  // namespace zumbalo::bake
