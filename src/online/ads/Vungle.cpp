/*
 * Plays videos on request and holds the requester's callback until the network reports back. The
 * end of the ad counts as success and an error at its start as failure; other reports are only
 * logged.
 */
#include "online/ads/Vungle.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

using engine::AdProvider;
using engine::AdReport;

Vungle::Vungle(shell::Context& services, engine::AdsLibrary& library, const shell::AdNetwork& group)
    : context(services) {
  listeners += library.init(AdProvider::Vungle, group.id, [this](const AdReport& report) { adListener(report); });
  listeners += context.app.on<shell::ShowAd>([this, &library](const shell::ShowAd& request) {
    if (request.type != shell::AdType::Video) return;
    onComplete = request.onComplete;
    library.show(AdProvider::Vungle, engine::AdKind::Interstitial, {});
  });
}

void Vungle::adListener(const AdReport& report) {
  context.log("VUNGLE >> response: {}, error: {}", report.response, report.isError);
  if (report.kind == AdReport::Kind::AdEnd) {
    answer(true);
    context.app.send(shell::VideoAdComplete{});
    context.app.send(CloseOutOfTimeMenu{});
  } else if (report.kind == AdReport::Kind::AdStart && report.isError) {
    answer(false);
  }
}

void Vungle::answer(bool success) {
  context.engine.dialogs.setBusy(false);
  // Emptied before the call, so that a requester who asks for another video from inside it doesn't
  // lose the new callback, and a second report finds nobody to call.
  if (const auto requester = std::exchange(onComplete, nullptr)) requester(success);
}

}  // namespace zumbalo::online
