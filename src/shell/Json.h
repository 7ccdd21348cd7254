#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zumbalo::shell {

class Logger;

/// No document, from disk or from the network, is larger or nested deeper than this.
inline constexpr std::size_t maxDocumentBytes = 2 << 20;
inline constexpr int maxDocumentDepth = 32;

/// Nothing for bytes that are not JSON in UTF-8, or that are beyond the limits above.
std::optional<nlohmann::json> parseJson(std::string_view bytes);

/// One line of JSON. Unlike `dump`, it does not throw on a string that is not UTF-8.
std::string encodeJson(const nlohmann::json& value);

/// A finite number, or the one that a text spells out.
std::optional<double> numberIn(const nlohmann::json& value);

/// The number as an integer where it is one, so that 1200.0 is written as 1200.
nlohmann::json plainNumber(double number);

/// Logs a line a key, nested tables indented; outside production only. An empty title is left out.
void printTable(const Logger& log, const nlohmann::json& table, std::string_view title = {}, int depth = 1);

/// The same in every environment.
void printTable_force(const Logger& log, const nlohmann::json& table, std::string_view title = {}, int depth = 1);

}  // namespace zumbalo::shell
