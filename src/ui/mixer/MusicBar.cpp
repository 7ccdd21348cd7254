/*
 * Builds the song bar from three groups laid over one background: the play button at the left, the
 * song panel next to it and the price at the right. The constructor places everything once, from
 * the screen's size and the pictures' widths. `show` then takes the texts from the configuration
 * and fits them to the room that is left.
 */
#include "ui/mixer/MusicBar.h"

#include "ui/mixer/MixerSkin.h"

namespace zumbalo::ui {
namespace {

namespace anchors = engine::anchors;

constexpr double buttonSide = 40;
constexpr double margin = 5;
constexpr double roomForButtons = 100;
constexpr double endInset = 4;
constexpr double iconX = 10;
constexpr double priceRoom = 36;

}  // namespace

MusicBar::MusicBar(shell::Context& services, engine::Group& disp, const MixerSkin& skin)
    : Base(services, disp),
      bkgr(group, skin.frame("bkgr-bar")),
      btnG(group, {.x = -context.globals.sW + margin + buttonSide / 2}),
      hitArea(btnG, {buttonSide, buttonSide}, {.fill = engine::colors::black.withAlpha(0.04)}),
      btnPlay(context.sprites.newSprite(
          btnG, {{"pause", skin.frameName("btn-pause")}, {"play", skin.frameName("btn-play")}})),
      contentG(group, {.x = -context.globals.sW + buttonSide + margin}),
      priceG(group, {.x = context.globals.sW - margin, .anchor = anchors::right}),
      seg(contentG, skin.frame("bkgr-seg"), {.anchor = anchors::left}),
      head(contentG, skin.frame("bkgr-head"), {.x = endInset, .anchor = anchors::left}),
      tail(contentG, skin.frame("bkgr-head"), {.anchor = anchors::left}),
      icon(contentG, skin.frame("icon-music"), {.x = iconX, .anchor = anchors::left}),
      txt(contentG, context.font(context.globals.fontChoice, 13), {}),
      btnBuy(priceG, skin.frame("btn-buy")),
      priceTxt(priceG, context.font(context.globals.fontChoice, 12), {}) {
  bkgr.xScale = context.globals.dW / bkgr.width();
  // Half of both heights is counted, so that neither the bar nor a buy button centred on it
  // reaches into the screen at rest.
  yInit = -context.globals.sH - (bkgr.height() + btnBuy.height()) / 2;
  layOutSongPanel();
}

void MusicBar::layOutSongPanel() {
  const double panelWidth = context.globals.dW - roomForButtons;
  // The pieces are translucent, so they meet and do not overlap.
  seg.x = endInset + head.width();
  // With a panel 220 wide and a head of 10, the segment starts at 14 and is stretched to 220 - 28
  // = 192, so it ends at 206. The tail is the head's picture mirrored about its left anchor at
  // 216, so it reaches back to 206 and closes the panel.
  seg.xScale = (panelWidth - 2 * seg.x) / seg.width();
  tail.x = panelWidth - endInset;
  tail.xScale = -1;
  txt.x = panelWidth / 2 + margin;
}

void MusicBar::show(const engine::Pose& pose) {
  Base::show(pose);
  const shell::MusicMixerConfig& offer = context.config().musicmixer;
  // The hyphen appears only between two names; an author or a song alone stands without it.
  const bool hasBoth = !offer.author.empty() && !offer.song.empty();
  txt.setText(offer.author + (hasBoth ? "-" : "") + offer.song);
  // The room between the icon and the text's middle is doubled, as the text spreads to both sides.
  // With the middle at 115 and an icon 12 wide that is 2 * (115 - 10 - 12 - 5) = 176.
  txt.fitWidth(2 * (txt.x - iconX - icon.width() - margin));
  priceTxt.setText(offer.price);
  priceTxt.fitWidth(priceRoom);
}

engine::Pose MusicBar::shownPlace() const { return {.y = -context.globals.sH + bkgr.height() / 2}; }

engine::Pose MusicBar::hiddenPlace() const { return {.y = -context.globals.sH - group.height() / 2}; }

}  // namespace zumbalo::ui
