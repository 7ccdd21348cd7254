/*
 * Measures the time between frames on the wall clock and shows the average rate beside the texture
 * memory in use. update() runs on each frame: it brings the overlay to the front, adds one sample,
 * and hands every tenth one on to report(), which rewrites both texts.
 */
#include "app/debug/Performance.h"

#include "shell/Context.h"

namespace zumbalo::app {
namespace {

namespace anchors = engine::anchors;

constexpr std::string_view font = "Helvetica";
constexpr double fontSize = 12;
constexpr double lineHeight = 16;
constexpr double margin = 5;
constexpr engine::Size plateSize{104, 38};
constexpr engine::Color firstColor{0, 0.4, 0};
constexpr engine::Color steadyColor{0, 0.41, 0};
constexpr engine::Color poorColor{0.61, 0.2, 0.2};

constexpr int samplesPerReport = 10;
constexpr int bestPoorRate = 45;

/// Millions of bytes, cut to two decimals.
double megabytes(std::size_t bytes) {
  // The whole-number division cuts instead of rounding: 12,345,678 bytes are 1234 hundredths, and
  // so 12.34.
  const std::size_t hundredths = bytes / 10'000;
  return static_cast<double>(hundredths) / 100;
}

}  // namespace

Performance::Performance(shell::Context& services)
    : context(services),
      plate(context.engine.stage, plateSize, {.cornerRadius = margin},
            {.x = 1, .y = context.globals.dH - 1, .alpha = 0.8, .anchor = anchors::bottomLeft}),
      group(context.engine.stage,
            {.x = margin, .y = context.globals.dH - margin, .alpha = 0.5, .anchor = anchors::bottomLeft}),
      holdTxt(group, context.font(font, fontSize), "FPS steady", {.color = firstColor},
              {.y = lineHeight, .anchor = anchors::topLeft}),
      memoryTxt(group, context.font(font, fontSize), "00 00.00 000", {.color = firstColor},
                {.y = 2 * lineHeight, .anchor = anchors::topLeft}),
      updateFC(context.clock.eachFrame([this] { update(); })) {}

void Performance::update() {
  plate.toFront();
  group.toFront();

  const engine::Millis now = context.engine.ports.wallClock.uptime();
  const engine::Millis interval = now - previousTime;
  if (interval < 1ms) return;  // A step that catches up after a stall is no frame of its own.
  previousTime = now;

  // The return above leaves at least 1 ms here, so this never divides by zero. It also leaves
  // previousTime alone, so a skipped step's time counts towards the next sample. An interval of 16
  // ms adds 62, as the cast drops the half.
  sampleSum += static_cast<int>(1000ms / interval);
  if (++sampleCount < samplesPerReport) return;
  // This is the mean of the rates, not of the times: nine samples of 60 and one of 10 report 55.
  report(sampleSum / sampleCount);
  sampleSum = sampleCount = 0;
}

void Performance::report(int framesPerSecond) {
  const double memory = megabytes(context.engine.ports.textures.bytesInUse());
  memoryTxt.setText(fmt::format("{} FPS, {} MB", framesPerSecond, memory));

  // A rate of 45 still counts as poor, and 46 is the first steady one.
  const bool isSteady = framesPerSecond > bestPoorRate;
  holdTxt.setText(isSteady ? "FPS steady" : "FPS poor");
  holdTxt.color = isSteady ? steadyColor : poorColor;
}

}  // namespace zumbalo::app
