#pragma once

#include "engine/scene/Shape.h"
#include "shell/Base.h"

namespace zumbalo::ui {

struct FigureLook {
  std::optional<double> size;  ///< Roughly its width. Unset: the figure's natural size.
  engine::ShapeStyle style;
};

/// An arrow that points up.
class Arrow : public shell::Base {
public:
  Arrow(shell::Context& services, engine::Group& disp, const FigureLook& look = {});

  engine::Polygon arrow;
};

/// A five-pointed star.
class Star : public shell::Base {
public:
  Star(shell::Context& services, engine::Group& disp, const FigureLook& look = {});

  engine::Polygon star;
};

}  // namespace zumbalo::ui
