/*
 * Walks a JSON document and turns its values into checked C++ ones. A field points into the
 * document, which must outlive it; stepping to a member or an entry copies the field with a longer
 * path, so the log and the out-of-range rule travel down with it. A form called directly lets its
 * `FieldError` out to the caller. Called through `take`, it runs inside `attempt`, which logs the
 * fault or, for a value out of range under `Refuse`, throws it on.
 */
#include "shell/documents/Field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "shell/Logger.h"

namespace zumbalo::shell {

Field::Field(const nlohmann::json& document, const Logger& logger, std::string_view area, OutOfRange rule)
    : node(&document), log(&logger), logArea(area), outOfRange(rule) {}

Field Field::child(const nlohmann::json* member, std::string memberPath) const {
  Field field = *this;
  field.node = member;
  field.path = std::move(memberPath);
  return field;
}

// `contains` is false on anything but a map, so a list or a text here gives an empty member. The
// path grows even then, so that a later fault names the key in full.
Field Field::operator[](std::string_view key) const {
  const nlohmann::json* member = node && node->contains(key) ? &node->at(key) : nullptr;
  return child(member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
}

Field Field::group(std::string_view key) const {
  Field member = (*this)[key];
  // Missing, null and false pass without a log line. A wrong type does not count as out of range,
  // so this does not throw even under `Refuse`.
  if (member.isSet()) attempt([&] { member.asMap(); });
  return member;
}

Field Field::asMap() const {
  if (!value().is_object()) wrongType("a map");
  return *this;
}

Field Field::refusing() const {
  Field field = *this;
  field.outOfRange = OutOfRange::Refuse;
  return field;
}

std::vector<std::pair<std::string, Field>> Field::members(std::size_t most) const {
  if (asMap().value().size() > most) refuse(fmt::format("more than {} members", most));
  std::vector<std::pair<std::string, Field>> all;
  for (const auto& member : node->items()) {
    if (!member.value().is_null()) all.emplace_back(member.key(), (*this)[member.key()]);
  }
  return all;
}

std::vector<Field> Field::entries(std::size_t least, std::size_t most) const {
  if (!value().is_array()) wrongType("a list");
  if (node->size() < least) refuse(least == 1 ? "empty" : fmt::format("fewer than {} entries", least));
  if (node->size() > most) refuse(fmt::format("more than {} entries", most));
  std::vector<Field> all;
  // The size is read before the push, so the first entry is [1]. A null entry stays in, as a field
  // that is not present, and positions hold.
  for (const nlohmann::json& entry : *node) all.push_back(child(&entry, fmt::format("{}[{}]", path, all.size() + 1)));
  return all;
}

bool Field::isPresent() const { return node && !node->is_null(); }

bool Field::isSet() const { return isPresent() && (!node->is_boolean() || node->get<bool>()); }

const nlohmann::json& Field::value() const {
  if (!isPresent()) fail("missing", false);
  return *node;
}

void Field::attempt(const std::function<void()>& read) const {
  try {
    read();
  } catch (const FieldError& error) {
    // A wrong type is swallowed under either rule. The form throws before `take` assigns, so the
    // target keeps its default, and one bad entry costs an optional list all its entries.
    if (error.isOutOfRange && outOfRange == OutOfRange::Refuse) throw;
    log->force("{} >> ignored {}", logArea, error.what());
  }
}

void Field::wrongType(std::string_view expected) const { fail(fmt::format("not {}", expected), false); }

void Field::refuse(std::string_view why) const { fail(why, true); }

void Field::note(std::string_view done, std::string_view why) const {
  log->force("{} >> {} {}: {}", logArea, done, path.empty() ? "document" : path, why);
}

void Field::fail(std::string_view why, bool isOutOfRange) const {
  throw FieldError(fmt::format("{}: {}", path.empty() ? "document" : path, why), isOutOfRange);
}

namespace form {

std::string text(const Field& field) {
  if (!field.value().is_string()) field.wrongType("a text");
  const auto& string = field.value().get_ref<const std::string&>();
  if (string.size() > longestText) field.refuse(fmt::format("longer than {} bytes", longestText));
  return string;
}

std::vector<std::string> texts(const Field& field) {
  constexpr std::size_t most = 256;
  return listOf(text, 0, most)(field);
}

std::string label(const Field& field) { return field.value().is_number() ? field.value().dump() : text(field); }

bool boolean(const Field& field) {
  if (!field.value().is_boolean()) field.wrongType("true or false");
  return field.value().get<bool>();
}

engine::Color color(const Field& field) {
  constexpr double any = std::numeric_limits<double>::max();
  // A plain number has size 1 in the library, so it passes this test and fails in `entries` as not
  // a list. Components are clamped, not refused: [2, 0.5, -1] becomes 1, 0.5, 0.
  const std::size_t count = field.value().size();
  if (count != 1 && count != 3 && count != 4) field.wrongType("a colour");
  std::vector<double> parts = listOf(Number{-any, any}, count, count)(field);
  for (double& part : parts) part = std::clamp(part, 0.0, 1.0);
  if (count == 1) return engine::Color::grey(parts[0]);
  return {parts[0], parts[1], parts[2], count == 4 ? parts[3] : 1};
}

double Number::operator()(const Field& field) const {
  if (!field.value().is_number()) field.wrongType("a number");
  const auto number = field.value().get<double>();
  // NaN fails both comparisons, so without its own test it would pass as in range.
  if (std::isnan(number) || number < least || number > most) {
    field.refuse(fmt::format("not from {} to {}", least, most));
  }
  return number;
}

std::int64_t LongWhole::operator()(const Field& field) const {
  const double number = Number{static_cast<double>(least), static_cast<double>(most)}(field);
  // The range comes first. From 1 to 10, 12.5 is out of range and may refuse the document, while
  // 2.5 is a wrong type, which an optional key only logs.
  if (number != std::floor(number)) field.wrongType("a whole number");
  return static_cast<std::int64_t>(number);
}

}  // namespace form

}  // namespace zumbalo::shell
