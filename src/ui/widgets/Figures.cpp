/*
 * Keeps the arrow and the star as lists of corners at their natural size. The constructors scale a
 * copy to the size asked for and make a polygon of it.
 */
#include "ui/widgets/Figures.h"

#include <array>

namespace zumbalo::ui {
namespace {

using engine::Vec2;

template <std::size_t Count>
struct Outline {
  std::array<Vec2, Count> at(std::optional<double> size) const {
    std::array scaled = corners;
    // An arrow of size 44 is scaled by 44 / 22 = 2, which moves its tip from -10 to -20. Without a
    // size the factor is 1.
    for (Vec2& corner : scaled) corner = corner * (size.value_or(naturalSize) / naturalSize);
    return scaled;
  }

  double naturalSize;
  std::array<Vec2, Count> corners;
};

constexpr Outline<7> arrowOutline{22, {{{-5, 10}, {-5, 3}, {-10, 3}, {0, -10}, {10, 3}, {4, 3}, {4, 10}}}};
constexpr Outline<10> starOutline{
    205,
    {{{0, -110}, {27, -35}, {105, -35}, {43, 16}, {65, 90}, {0, 45}, {-65, 90}, {-43, 15}, {-105, -35}, {-27, -35}}}};

}  // namespace

Arrow::Arrow(shell::Context& services, engine::Group& disp, const FigureLook& look)
    : Base(services, disp), arrow(group, arrowOutline.at(look.size), look.style) {}

Star::Star(shell::Context& services, engine::Group& disp, const FigureLook& look)
    : Base(services, disp), star(group, starOutline.at(look.size), look.style) {}

}  // namespace zumbalo::ui
