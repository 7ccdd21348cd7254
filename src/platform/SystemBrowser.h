#pragma once

#include "engine/ports/Browser.h"
#include "engine/ports/Log.h"

namespace zumbalo::platform {

/// Opens addresses in the desktop's own programs, with no shell in between.
class SystemBrowser : public engine::Browser {
public:
  explicit SystemBrowser(engine::Log& failures) : log(failures) {}

  void open(std::string_view url) override;

private:
  engine::Log& log;
};

}  // namespace zumbalo::platform
