#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zumbalo::bake {

using Parameters = std::map<std::string, std::variant<double, std::string>, std::less<>>;

/// Replaces each `{{name}}` by that parameter and each `{{expression}}` by its value. Throws std::runtime_error.
std::string fillTemplate(std::string_view text, const Parameters& parameters);

}  // namespace zumbalo::bake
