/*
 * Draws one frame as a single tinted quad. `setImage` keeps the frame alive through `held`, while
 * drawing and labelling read the raw pointer `shown`; when that is null, nothing is drawn.
 */
#include "engine/scene/Image.h"

#include "engine/DrawList.h"

namespace zumbalo::engine {

Image::Image(Group& parent, FrameRef frame, const Setup& setup) : Node(&parent, setup) { setImage(std::move(frame)); }

void Image::setImage(FrameRef frame) {
  held = std::move(frame);
  shown = held.get();
}

void Image::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  if (shown != nullptr) list.addQuad(shown->texture.get(), toScreen, shown->box, shown->uv, pack(tint, opacity));
}

Label Image::label() const {
  if (shown == nullptr) return {};
  return {shown->isWholeFile ? Label::Kind::Image : Label::Kind::Frame, shown->name};
}

}  // namespace zumbalo::engine
