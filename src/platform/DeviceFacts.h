#pragma once

#include "engine/ports/Device.h"

namespace zumbalo::platform {

/// What this machine is, with the language and the country of the user's locale.
engine::Device deviceFacts();

}  // namespace zumbalo::platform
