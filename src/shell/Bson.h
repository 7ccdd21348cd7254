#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zumbalo::shell {

/// A map as one BSON document. A whole number becomes the smallest integer element that holds it, even when it was
/// computed as 1200.0. A member that BSON has no use or no name for (a null, a key with a zero byte) is left out.
std::string encodeBson(const nlohmann::json& map);

/// Nothing unless the bytes are exactly one document, of JSON's types and within the limits of "shell/Json.h".
std::optional<nlohmann::json> parseBson(std::string_view bytes);

}  // namespace zumbalo::shell
