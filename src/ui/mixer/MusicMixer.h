#pragma once

#include "ui/mixer/MixerSkin.h"
#include "ui/mixer/MusicBar.h"
#include "ui/mixer/MusicButton.h"

namespace zumbalo::ui {

/// How a part of the mixer slides. Each slide has its own default easing.
struct MixerSlide {
  engine::Millis time = 250ms;
  engine::Millis delay{};
  engine::Easing ease = nullptr;
  bool noScrollOut = false;  ///< The bar stays until it is touched or sent away.
  /// Gets `time`. It is called at once when the part is already there.
  std::function<void(engine::Millis)> onComplete;
};

/// Promotes the game's song: a button in the corner gives way to a song bar, which leaves again when left alone.
/// Its owner shows it and then calls `animBtnIn`.
class MusicMixer : public shell::Base {
public:
  /// Either of these, on `scopeEvents`, keeps the bar up for longer.
  struct PlayBtn {
    static constexpr engine::EventId id{"onScopeEvent", "playBtn"};
  };
  struct BuyBtn {
    static constexpr engine::EventId id{"onScopeEvent", "buyBtn"};
  };

  /// `disp` has its origin at the centre of the screen.
  MusicMixer(shell::Context& services, engine::Group& disp, MixerStyle style = MixerStyle::Default);

  void hide() override;

  /// One part comes in only after the other has gone out.
  void animBtnIn(const MixerSlide& slide = {});
  void animBarIn(const MixerSlide& slide = {});
  void animBtnOut(const MixerSlide& slide = {});
  void animBarOut(const MixerSlide& slide = {});
  void animAllOut(const MixerSlide& slide = {});
  /// Starts anew the wait after which the bar gives way to the button.
  void autoScrollOut();

private:
  void togglePlay();
  void offerSong();

  MixerSkin skin;
  MusicButton musicBtn;
  MusicBar musicBar;
  engine::Task timer;
  engine::Listeners listeners;
};

}  // namespace zumbalo::ui
