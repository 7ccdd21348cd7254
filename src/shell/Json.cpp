/*
 * Parses and writes JSON within fixed limits, reads numbers from loosely typed values, and logs
 * tables line by line. parseJson checks size and nesting on the raw bytes before the parser builds
 * any value. Bad input yields an empty optional instead of an exception. Both table printers share
 * printMembers and differ only in which Logger call they hand it.
 */
#include "shell/Json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "shell/Logger.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

/// Copying or writing a value recurses, so depth is measured on the text, before there is a value.
bool isTooDeep(std::string_view bytes) {
  // Counts the brackets open outside strings. A stray closing bracket can take the count below
  // zero, but the parser then rejects that text anyway.
  int depth = 0;
  bool isInString = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (byte == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
      if (byte == '\\') ++i;
    } else if (byte == '[' || byte == '{') {
      // The 32nd level still passes; the 33rd is refused.
      if (++depth > maxDocumentDepth) return true;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return false;
}

template <typename Print>
void printMembers(const json& table, std::string_view title, int depth, const Print& print) {
  if (!title.empty()) print(title);
  if (!table.is_structured()) return;
  // A negative depth would turn into a huge length here, so it counts as 0.
  const std::string tabs(std::max(depth, 0), '\t');
  int place = 0;
  for (const auto& member : table.items()) {
    const json& value = member.value();
    // List entries are numbered from 1, not from 0.
    const std::string key = table.is_array() ? std::to_string(++place) : member.key();
    if (!value.is_structured()) {
      print(fmt::format("{}[{}] = {}", tabs, key, value.is_string() ? value.get<std::string>() : value.dump()));
      continue;
    }
    print(fmt::format("{}[{}] = table", tabs, key));
    print(tabs + "{");
    printMembers(value, {}, depth + 1, print);
    print(tabs + "}");
  }
}

}  // namespace

std::optional<json> parseJson(std::string_view bytes) {
  if (bytes.size() > maxDocumentBytes || isTooDeep(bytes)) return std::nullopt;
  // The last argument turns exceptions off, so a syntax error shows only as a discarded value,
  // which has to be tested for.
  json value = json::parse(bytes, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string encodeJson(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::optional<double> numberIn(const json& value) {
  // Stays NAN for a boolean, null, list or map, and the final check turns that into no number.
  double number = NAN;
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    // The whole text must be used up: "12" is a number, "12px" is not. Text such as "inf" gets
    // through here and is stopped by the check for a finite number.
    if (std::from_chars(text.data(), end, number).ptr != end) return std::nullopt;
  }
  return std::isfinite(number) ? std::optional{number} : std::nullopt;
}

json plainNumber(double number) {
  constexpr double twoTo63 = 0x1p63;
  // The range is tested before the cast, because converting a double that does not fit is
  // undefined. The upper bound is exclusive, since 2^63 is one more than the largest 64-bit
  // integer, while -2^63 fits. Infinity equals its own floor but fails the range, and stays a
  // double.
  if (number == std::floor(number) && number >= -twoTo63 && number < twoTo63) return static_cast<std::int64_t>(number);
  return number;
}

void printTable(const Logger& log, const json& table, std::string_view title, int depth) {
  printMembers(table, title, depth, [&](std::string_view line) { log("{}", line); });
}

void printTable_force(const Logger& log, const json& table, std::string_view title, int depth) {
  printMembers(table, title, depth, [&](std::string_view line) { log.force("{}", line); });
}

}  // namespace zumbalo::shell
