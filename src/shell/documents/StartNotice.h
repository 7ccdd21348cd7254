#pragma once

#include <string>

#include "shell/documents/AlertRecord.h"

namespace zumbalo::shell {

struct AppOpenAlert : AlertRecord {
  bool isActive = false;
  bool preventStart = false;
};

struct UpdateTexts {
  std::string msg = "A critical update is available";
  std::string btn = "Download Now";
};

/// The keys of the configuration that speak to the player at launch, and may stop the start.
struct StartNotice {
  /// An active alert wins over the forced update.
  bool stopsStart() const { return appOpenAlert.isActive ? appOpenAlert.preventStart : appUpdate; }

  AppOpenAlert appOpenAlert;  ///< In the document, under `ui`.
  bool appUpdate = false;
  UpdateTexts update;
  std::string storeLink;  ///< `urlSchemaPrefix` followed by `appId`.
};

}  // namespace zumbalo::shell
