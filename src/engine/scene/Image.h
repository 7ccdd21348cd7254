#pragma once

#include "engine/Color.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

namespace zumbalo::engine {

/// A node that shows one picture.
class Image : public Node {
public:
  Image(Group& parent, FrameRef frame, const Setup& setup = {});

  void setImage(FrameRef frame);

  Bounds localBounds() const override { return shown != nullptr ? Bounds::centred(shown->size) : Bounds{}; }
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;
  Label label() const override;

  /// Multiplies the picture's own colours.
  Color tint;

protected:
  const Frame* shown = nullptr;

private:
  FrameRef held;
};

}  // namespace zumbalo::engine
