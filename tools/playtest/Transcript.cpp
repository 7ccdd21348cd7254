/*
 * Writes each happening as one line of JSON, and flushes only with an answer, so a program waiting
 * on a pipe gets the events and the answer together.
 */
#include "playtest/Transcript.h"

#include <nlohmann/json.hpp>

namespace zumbalo::playtest {

void Transcript::open(std::string_view url) { print({{"opened", url}}); }

void Transcript::event(const engine::EventId& id) {
  Json fields{{"event", id.name}};
  if (!id.phase.empty()) fields["phase"] = id.phase;
  print(fields);
}

void Transcript::answer(const Json& fields) {
  print(fields);
  out.flush();
}

void Transcript::print(const Json& fields) {
  Json line{{"frame", frame}};
  line.update(fields);
  // Invalid UTF-8 is replaced, where the default handler would throw.
  out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace zumbalo::playtest
