#pragma once

#include "bake/Job.h"

namespace zumbalo::bake {

/// Draws the font that `source` describes, from the outlines of `face` and the SVG template `style`, and writes its
/// page and its descriptor, named as the source is, to Fonts/.
Job bitmapFontJob(const fs::path& source, const fs::path& face, const fs::path& style);

}  // namespace zumbalo::bake
