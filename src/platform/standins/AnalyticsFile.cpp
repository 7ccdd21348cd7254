/*
 * Turns each event into a line of JSON and appends it to a file, with the file's size counted in
 * memory so that an append needn't read it. A line that would pass the limit has the file
 * rewritten with only its newest lines. Events before `start` are dropped.
 */
#include "platform/standins/AnalyticsFile.h"

#include <nlohmann/json.hpp>

namespace zumbalo::platform {
namespace {

std::string lineOf(std::string_view name, const engine::AnalyticsParams& params) {
  nlohmann::json event{{"name", name}, {"params", nlohmann::json::object()}};
  for (const auto& [key, value] : params) {
    event["params"][key] = std::visit([](const auto& each) { return nlohmann::json(each); }, value);
  }
  // Bytes that aren't valid UTF-8 are replaced, where the default would throw.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// The last whole lines that fit.
std::string tailOf(const std::string& lines, std::size_t room) {
  if (lines.size() <= room) return lines;
  // With room for 5 of "aa\nbb\ncc\n", the search starts at 4, finds the break at 5 and keeps
  // "cc\n".
  const std::size_t cut = lines.find('\n', lines.size() - room);
  return cut == std::string::npos ? "" : lines.substr(cut + 1);
}

}  // namespace

void AnalyticsFile::start(std::string_view /*apiKey*/) {
  // A file that can't be read counts as full, and so is begun afresh.
  const engine::FileContent file = files.read(engine::Folder::Documents, filename, maxBytes);
  size = file.error && !file.error->isMissing ? maxBytes : file.bytes.size();
}

void AnalyticsFile::logEvent(std::string_view name, const engine::AnalyticsParams& params) {
  if (!size) return;
  const std::string line = lineOf(name, params);
  if (*size + line.size() <= maxBytes) {
    // The count grows only when the append reports no error.
    if (!files.append(filename, line)) *size += line.size();
    return;
  }
  const std::string kept = tailOf(files.read(engine::Folder::Documents, filename, maxBytes).bytes + line, maxBytes / 2);
  if (!files.write(filename, kept)) size = kept.size();
}

}  // namespace zumbalo::platform
