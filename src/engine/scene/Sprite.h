#pragma once

#include <vector>

#include "engine/scene/Image.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {

class Clock;

enum class LoopDirection {
  Forward,  ///< 1 ... n, 1 ... n
  Bounce,   ///< 1 ... n, n - 1 ... 1, 2 ... n
};

/// A named run of frames, and how it plays.
struct Sequence {
  std::string name;
  std::vector<FrameRef> frames;
  std::optional<Millis> time;  ///< For one run through the frames. Unset: one frame a step.
  int loopCount = 0;           ///< 0 plays without end.
  LoopDirection loopDirection = LoopDirection::Forward;
};

enum class SpriteEvent {
  Began,  ///< The sequence has started to play.
  Next,   ///< Another frame shows.
  Ended,  ///< The last frame of the last loop has had its time.
};

/// A node that shows one of several sequences. It starts on the first frame of the first, not playing.
class Sprite : public Image {
public:
  Sprite(Group& parent, Clock& gameClock, std::vector<Sequence> all, const Setup& setup = {});

  /// Stops, and shows the first frame of the named sequence. An unknown name changes nothing.
  void setSequence(std::string_view name);
  std::string_view sequence() const;

  /// Frames count from 1.
  void setFrame(int number);
  int frame() const { return index + 1; }

  /// Plays on from the frame that shows.
  void play();
  void pause() { animation.cancel(); }
  bool isPlaying() const { return static_cast<bool>(animation); }

  /// Called in the animation part of a step. The listener may do anything but destroy the sprite.
  void onAnimation(std::function<void(SpriteEvent)> listener) { report = std::move(listener); }

private:
  void animate();
  void show(int frameIndex);

  Clock& clock;
  std::vector<Sequence> sequences;
  const Sequence* current = nullptr;
  int index = 0;
  double progress = 0;  ///< In frames, since the sequence began.
  bool hasBegun = false;
  Task animation;
  std::function<void(SpriteEvent)> report;
};

}  // namespace zumbalo::engine
