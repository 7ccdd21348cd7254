/*
 * Fills the `{{...}}` placeholders of a text from left to right. Each one is first looked up whole
 * as a parameter and, failing that, evaluated as arithmetic. The evaluator consumes `rest` from
 * the front, with one method per level of precedence: sums are made of products, and products of
 * factors, which may be numbers, names, calls or bracketed sums. Problems surface as exceptions
 * that quote the placeholder.
 */
#include "bake/Template.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace zumbalo::bake {
namespace {

// The casts matter because std::isspace is undefined for negative values, which a plain char may
// hold.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// Evaluates arithmetic over numeric parameters, by recursive descent.
class Expression {
public:
  // Holds views and a reference, so the text and the parameters must outlive the expression.
  Expression(std::string_view text, const Parameters& parameters) : whole(text), rest(text), parameters(parameters) {}

  double evaluate() {
    const double value = sum();
    // The last take() in sum() has already dropped trailing blanks, so whatever is left is a real
    // leftover, such as the "n" of "2n".
    if (!rest.empty()) fail(fmt::format("unexpected \"{}\"", rest));
    // Catches a division by zero and the square root of a negative number, which floating point
    // lets through.
    if (!std::isfinite(value)) fail("not a finite number");
    return value;
  }

private:
  // Looping rather than recursing on the right groups from the left: 8-3-2 is 3, not 7.
  double sum() {
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else {
        return value;
      }
    }
  }

  // A sign belongs to the factor after it, so "2*-3" needs no brackets.
  double factor() {
    if (take('-')) return -factor();
    if (take('+')) return factor();
    if (take('(')) {
      const double value = sum();
      close();
      return value;
    }
    if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return named();
    double value = 0;
    // from_chars does not skip blanks; the calls to take() above have done so.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) fail("a value is missing");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  double named() {
    // A hyphen ends a name, so "frame-1" is a subtraction here, unless a parameter of exactly that
    // name was found by valueOf first.
    const auto end =
        std::find_if(rest.begin(), rest.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(rest.begin(), end);
    rest.remove_prefix(name.size());
    // The bracket is tried first, so a parameter called "max" does not hide the function.
    if (take('(')) return call(name);
    if (name == "pi") return std::numbers::pi;
    const auto found = parameters.find(name);
    if (found == parameters.end()) fail(fmt::format("no parameter \"{}\"", name));
    if (!std::holds_alternative<double>(found->second)) fail(fmt::format("\"{}\" is not a number", name));
    return std::get<double>(found->second);
  }

  double call(std::string_view name) {
    std::vector<double> arguments{sum()};
    while (take(',')) arguments.push_back(sum());
    close();
    if (name == "min") return *std::min_element(arguments.begin(), arguments.end());
    if (name == "max") return *std::max_element(arguments.begin(), arguments.end());
    if (name == "pow" && arguments.size() == 2) return std::pow(arguments[0], arguments[1]);
    if (arguments.size() == 1) {
      if (name == "sin") return std::sin(arguments[0]);
      if (name == "cos") return std::cos(arguments[0]);
      if (name == "abs") return std::abs(arguments[0]);
      if (name == "floor") return std::floor(arguments[0]);
      if (name == "sqrt") return std::sqrt(arguments[0]);
    }
    // Reached by an unknown name and also by a known one with the wrong number of arguments, such
    // as pow(2).
    fail(fmt::format("no function \"{}\" of {} argument(s)", name, arguments.size()));
  }

  // Drops leading blanks even when the symbol is not there, which the callers that then look at
  // `rest` depend on.
  bool take(char symbol) {
    rest = trimmed(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void close() {
    if (!take(')')) fail("\")\" is missing");
  }

  [[noreturn]] void fail(const std::string& problem) const {
    // Doubled braces print as single ones, so the message reads like "{{1/0}}: not a finite
    // number".
    throw std::runtime_error(fmt::format("{{{{{}}}}}: {}", whole, problem));
  }

  std::string_view whole;
  std::string_view rest;
  const Parameters& parameters;
};

// A string parameter can be used only as a whole placeholder; within an expression named() rejects
// it.
std::string valueOf(std::string_view placeholder, const Parameters& parameters) {
  const auto found = parameters.find(placeholder);
  if (found != parameters.end() && std::holds_alternative<std::string>(found->second)) {
    return std::get<std::string>(found->second);
  }
  const double value =
      found != parameters.end() ? std::get<double>(found->second) : Expression(placeholder, parameters).evaluate();
  // Rounded, so that sin(pi) reads "0"; adding zero turns -0 into 0.
  constexpr double precision = 1e4;
  // Keeps four decimals: 1/3 becomes 0.3333.
  return fmt::format("{}", std::round(value * precision) / precision + 0.0);
}

}  // namespace

std::string fillTemplate(std::string_view text, const Parameters& parameters) {
  std::string filled;
  for (auto open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
    const auto close = text.find("}}", open);
    if (close == std::string_view::npos) throw std::runtime_error("\"{{\" is never closed");
    filled += text.substr(0, open);
    filled += valueOf(trimmed(text.substr(open + 2, close - open - 2)), parameters);
    // The search continues after the placeholder and never looks into `filled`, so braces inside a
    // parameter's value are left alone.
    text.remove_prefix(close + 2);
  }
  return filled += text;
}

}  // namespace zumbalo::bake
