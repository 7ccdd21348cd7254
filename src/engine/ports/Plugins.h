#pragma once

namespace zumbalo::engine {

/// The outside services that come as libraries. They draw in the window, so they are made after the engine.
struct Plugins {};

}  // namespace zumbalo::engine
