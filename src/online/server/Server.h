#pragma once

#include <optional>

#include "online/server/BackendClient.h"
#include "online/server/UpdateScreen.h"
#include "ui/Alert.h"

namespace zumbalo::online {

class CustomInterstitial;

/// The configuration sync, and the start-up's answer. Once both the sync and the logo are done it stops the start
/// with an alert or the forced update, or fetches the house interstitials and sends `shell::ServerResponse`.
class Server {
public:
  /// Sends the sync.
  Server(shell::Context& services, const BackendClient& backend, CustomInterstitial& houseAds);

private:
  nlohmann::json syncBody() const;
  void requestCallback(const BackendAnswer& answer);
  void appVersionCheck();
  void customAdCheck();
  void respondWhenFetched();

  shell::Context& context;
  CustomInterstitial& customInterstitial;
  ui::Alert alert{context};
  std::optional<UpdateScreen> updateScreen;
  bool resRecieved = false;
  bool logoShown = false;
  bool hasResponded = false;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
