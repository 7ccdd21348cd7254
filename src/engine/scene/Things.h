#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace zumbalo::engine {

/// Something that is drawn, as a player would describe it.
struct Thing {
  Label::Kind kind;
  std::string name;  ///< Its frame, image path, text or shape.
  Bounds bounds;     ///< In content units from the top left, whatever clips it.
  double alpha;      ///< With that of its groups.
};

/// All that is visible, not wholly transparent and not wholly clipped away by a group, from back to front.
std::vector<Thing> thingsIn(const Group& root);

}  // namespace zumbalo::engine
