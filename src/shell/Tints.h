#pragma once

#include <array>
#include <span>

#include "engine/Color.h"
#include "engine/scene/Shape.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {
class Clock;
}

// Colours that change over time. What is coloured must outlive the task.
namespace zumbalo::shell {

inline constexpr std::array rainbow{engine::Color{0.545, 0.023, 1}, engine::Color{0.553, 0.776, 0.247},
                                    engine::Color{1, 0.69, 0.251}, engine::Color{0.153, 0.667, 0.882},
                                    engine::Color{0.925, 0, 0.549}};

/// Takes the first colour at once and the next one every `time`, round and round.
engine::Task flashRainbowColor(engine::Clock& clock, engine::Color& color, engine::Millis time = 150ms,
                               std::span<const engine::Color> colors = rainbow);

/// Fades a colour from what it is to `to`, by an equal amount each frame.
engine::Task colorTrans(engine::Clock& clock, engine::Color& color, const engine::Color& to,
                        engine::Millis time = 500ms);

/// The same for both colours of a shape's gradient. A plain shape starts as a gradient from its colour to itself.
engine::Task gradientTrans(engine::Clock& clock, engine::Shape& shape, const engine::Color& toFill,
                           const engine::Gradient& toGradient, engine::Millis time = 500ms);

}  // namespace zumbalo::shell
