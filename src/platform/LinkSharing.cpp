/*
 * Builds an address for the kind of sharing, with the user's text percent-encoded, and hands it to
 * the browser.
 */
#include "platform/LinkSharing.h"

#include <fmt/core.h>

namespace zumbalo::platform {
namespace {

using engine::ShareKind;

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é" gives "%C3%A9". An "&" in a
// message becomes "%26" and can't begin another parameter.
std::string percentEncoded(std::string_view text, std::string_view alsoKept = {}) {
  constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (unreserved.find(byte) != std::string_view::npos || alsoKept.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Where char is signed, a byte such as C3 would be formatted as a negative number without
      // the cast.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string addressFor(ShareKind kind, const engine::ShareOptions& options) {
  std::string to;
  // The commas are added after encoding, so only they separate recipients; one within a recipient
  // becomes "%2C".
  for (const std::string& recipient : options.to) to += (to.empty() ? "" : ",") + percentEncoded(recipient, "@+");
  const std::string message = percentEncoded(options.message);
  switch (kind) {
    case ShareKind::Facebook: return "https://www.facebook.com/sharer/sharer.php?quote=" + message;
    case ShareKind::Twitter: return "https://twitter.com/intent/tweet?text=" + message;
    case ShareKind::Mail:
      return fmt::format("mailto:{}?subject={}&body={}", to, percentEncoded(options.subject), message);
    case ShareKind::Sms: return fmt::format("sms:{}?body={}", to, message);
  }
  return {};
}

}  // namespace

bool LinkSharing::show(ShareKind kind, const engine::ShareOptions& options) {
  browser.open(addressFor(kind, options));
  if (options.onComplete) options.onComplete();  // No more is heard of an address once it is handed over.
  return true;
}

}  // namespace zumbalo::platform
