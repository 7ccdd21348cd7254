/*
 * Spins a picture and a black copy of it by 8 degrees a frame, a full turn in 45 frames, from
 * `show` until `hide`.
 */
#include "ui/widgets/LoadCircle.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr engine::Size pictureSize{20, 20};
constexpr double shadowDrop = 2;
constexpr double degreesPerFrame = 8;

}  // namespace

// Passing the picture on to the private constructor lets both images share a single lookup.
LoadCircle::LoadCircle(shell::Context& services, engine::Group& disp)
    : LoadCircle(services, disp,
                 services.image(fmt::format("{}Images/load-circle.png", shell::utilsAssets), pictureSize)) {}

LoadCircle::LoadCircle(shell::Context& services, engine::Group& disp, const engine::FrameRef& picture)
    : Base(services, disp), shadow(group, picture, {.y = shadowDrop}), circle(group, picture) {
  shadow.tint = engine::colors::black;
}

void LoadCircle::show(const engine::Pose& pose) {
  Base::show(pose);
  turning = context.clock.eachFrame([this] {
    circle.rotation += degreesPerFrame;
    // The images turn one by one, not as a group, so the shadow stays straight below the circle.
    shadow.rotation = circle.rotation;
  });
}

void LoadCircle::hide() {
  turning.cancel();
  Base::hide();
}

}  // namespace zumbalo::ui
