#pragma once

#include <map>
#include <memory>

#include "engine/ports/Keyring.h"
#include "engine/ports/Log.h"

namespace zumbalo::platform {

/// Credentials in the desktop's keyring, through libsecret. Where none answers they last for this run.
///
/// The keyring may be slow, locked or stuck, so a thread of its own does all the talking. It reads the game's entries
/// once, while the game starts, and from then on the game works on a copy in memory.
class SecretKeyring : public engine::Keyring {
public:
  explicit SecretKeyring(engine::Log& failures);
  SecretKeyring(const SecretKeyring&) = delete;
  SecretKeyring& operator=(const SecretKeyring&) = delete;
  /// Gives the changes that are still on their way a moment to arrive.
  ~SecretKeyring() override;

  std::optional<std::string> find(std::string_view name) override;
  void store(std::string_view name, std::string_view secret) override { change(name, std::string{secret}); }
  void erase(std::string_view name) override { change(name, std::nullopt); }

private:
  struct Exchange;

  void change(std::string_view name, std::optional<std::string> secret);

  engine::Log& log;
  std::shared_ptr<Exchange> exchange;
  /// What this run stored or erased. It holds over what the keyring had.
  std::map<std::string, std::optional<std::string>, std::less<>> changed;
  bool hasReportedAbsence = false;
};

}  // namespace zumbalo::platform
