#include "menus/Dashboard.h"

namespace zumbalo::menus {

Dashboard::Dashboard(shell::Context& context, gameplay::Scope& scope, online::Online& /*online*/)
    : group(context, scope) {}

}  // namespace zumbalo::menus
