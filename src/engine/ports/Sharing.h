#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/Files.h"

namespace zumbalo::engine {

enum class ShareKind { Facebook, Twitter, Mail, Sms };

struct ShareImage {
  std::string filename;
  Folder folder = Folder::Resources;
};

struct ShareOptions {
  std::string message;          ///< The post, or the body of the mail or SMS.
  std::string subject;          ///< Mail only.
  std::vector<std::string> to;  ///< Mail and SMS only.
  std::optional<ShareImage> image;
  std::function<void()> onComplete;  ///< Called when a popup that opened is done with.
};

/// The share popups.
class Sharing {
public:
  virtual ~Sharing() = default;

  virtual bool canShow(ShareKind kind) const = 0;
  /// Tells whether the popup opened.
  virtual bool show(ShareKind kind, const ShareOptions& options) = 0;
};

}  // namespace zumbalo::engine
