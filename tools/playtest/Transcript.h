#pragma once

#include <cstdint>
#include <ostream>

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Dispatcher.h"
#include "engine/ports/Browser.h"

namespace zumbalo::playtest {

using Json = nlohmann::ordered_json;

/// What playtest prints: one JSON object a line, each led by the frame's number. It stands in for the browser too.
class Transcript : public engine::Browser {
public:
  explicit Transcript(std::ostream& stream) : out(stream) {}

  void open(std::string_view url) override;
  void event(const engine::EventId& id);
  /// Ends a command, and hands over all that was printed for it.
  void answer(const Json& fields);

  std::int64_t frame = 0;

private:
  void print(const Json& fields);

  std::ostream& out;
};

}  // namespace zumbalo::playtest
