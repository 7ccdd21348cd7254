/*
 * Gives a node its new parent first, then its layer if one is given.
 */
#include "shell/Regroup.h"

namespace zumbalo::shell {

void toDisp(engine::Node& node, engine::Group& disp, std::optional<std::size_t> layer) {
  if (node.parent() == &disp) return;
  node.moveInto(disp);
  if (layer) disp.insert(node, *layer);
}

}  // namespace zumbalo::shell
