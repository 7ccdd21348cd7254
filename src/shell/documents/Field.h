#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/time/Millis.h"
#include "shell/documents/Names.h"

namespace zumbalo::shell {

class Logger;

/// What is wrong with a key, after its path: "game.exp[3]: not a whole number".
struct FieldError : std::runtime_error {
  FieldError(const std::string& message, bool isBadValue) : runtime_error(message), isOutOfRange(isBadValue) {}

  bool isOutOfRange;  ///< As opposed to missing, or of the wrong type.
};

/// A place in a document, which knows its path and may be empty. The readers of all documents are written with it.
/// A "form" is any function from a field to a value that throws `FieldError`; the common ones are in `form` below.
class Field {
public:
  /// What an optional key does with a value of the right type that its form will not have: refuse the whole document,
  /// or be logged and keep its default, as a value of the wrong type does.
  enum class OutOfRange { Refuse, Ignore };

  /// The root of a document. `area` opens the log lines, and must outlive the fields.
  Field(const nlohmann::json& document, const Logger& logger, std::string_view area, OutOfRange rule);

  /// A member. It is empty if there is none, or if this is no map.
  Field operator[](std::string_view key) const;
  /// A member that is an optional map: anything else there is logged, and has no members.
  Field group(std::string_view key) const;
  /// This field, which must be a map.
  Field asMap() const;
  /// The same place, below which a value out of range refuses the document even in an optional key: for a group that
  /// has no defaults to fall back on as a whole.
  Field refusing() const;
  /// The members of what must be a map, by key.
  std::vector<std::pair<std::string, Field>> members(std::size_t most) const;
  /// The entries of what must be a list.
  std::vector<Field> entries(std::size_t least, std::size_t most) const;

  bool isPresent() const;
  /// A flag is set when it is there with any value but false or null.
  bool isSet() const;
  /// The value, which must be there.
  const nlohmann::json& value() const;

  /// Reads an optional key: `target` keeps its default when the key is missing, and also, with a log line, when it is
  /// of the wrong type.
  template <typename T, typename Form>
  void take(T& target, const Form& form) const {
    if (isPresent()) attempt([&] { target = form(*this); });
  }

  [[noreturn]] void wrongType(std::string_view expected) const;
  [[noreturn]] void refuse(std::string_view why) const;
  /// Logs what was done with a value that was taken in part: "CONFIG >> cut rateme.msg: longer than 4096 bytes".
  void note(std::string_view done, std::string_view why) const;

private:
  Field child(const nlohmann::json* member, std::string memberPath) const;
  void attempt(const std::function<void()>& read) const;
  [[noreturn]] void fail(std::string_view why, bool isOutOfRange) const;

  const nlohmann::json* node;
  std::string path;
  const Logger* log;
  std::string_view logArea;
  OutOfRange outOfRange;
};

/// Applied to a field directly, a form reads a required key: `form::text(root["host"])`.
namespace form {

/// In bytes.
inline constexpr std::size_t longestText = 4096;

std::string text(const Field& field);
/// A text, or a number as its text.
std::string label(const Field& field);
bool boolean(const Field& field);
/// A list of 1 (grey), 3 or 4 components.
engine::Color color(const Field& field);

struct Number {
  double operator()(const Field& field) const;

  double least;
  double most;
};

/// Takes 1200.0 as well as 1200. The bounds must lie within 2^53.
struct LongWhole {
  std::int64_t operator()(const Field& field) const;

  std::int64_t least;
  std::int64_t most;
};

struct Whole {
  int operator()(const Field& field) const { return static_cast<int>(LongWhole{least, most}(field)); }

  int least;
  int most;
};

/// Milliseconds, from 0.
struct Duration {
  engine::Millis operator()(const Field& field) const { return engine::Millis{Number{0, most.count()}(field)}; }

  engine::Millis most;
};

template <Named E>
E oneOf(const Field& field) {
  const std::optional<E> value = fromName<E>(text(field));
  if (!value) field.refuse("unknown name");
  return *value;
}

template <typename Form>
auto listOf(Form entryForm, std::size_t least, std::size_t most) {
  return [=](const Field& field) {
    std::vector<decltype(entryForm(field))> list;
    for (const Field& entry : field.entries(least, most)) list.push_back(entryForm(entry));
    return list;
  };
}

std::vector<std::string> texts(const Field& field);

}  // namespace form

}  // namespace zumbalo::shell
