#pragma once

#include <filesystem>

#include "bake/audio/Samples.h"

namespace zumbalo::bake {

/// Writes Ogg Vorbis; the same sound always gives the same bytes.
void writeOgg(const Stereo& sound, const std::filesystem::path& file);

}  // namespace zumbalo::bake
