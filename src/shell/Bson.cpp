/*
 * Converts between JSON values and BSON bytes. Encoding recurses from `encodeBson` through
 * `encodeValue`, with each table built as a string first so that its length can be put in front.
 * Decoding recurses between `document` and `value`, each table getting a `Decoder` limited to its
 * own bytes; bytes out of shape throw `Malformed`, which `parseBson` turns into an empty result.
 */
#include "shell/Bson.h"

#include <bit>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "shell/Json.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

enum class Type : char {
  Double = 0x01,
  String = 0x02,
  Document = 0x03,
  Array = 0x04,
  Boolean = 0x08,
  Null = 0x0A,
  Int32 = 0x10,
  Int64 = 0x12,
};

constexpr std::size_t lengthBytes = 4;

// Writes the lowest byte first: 300 in four bytes gives 2C 01 00 00. A negative number arrives
// sign-extended, so -2 gives FE FF FF FF.
std::string littleEndian(std::uint64_t bits, std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(bits >> (8 * i));
  return bytes;
}

std::pair<Type, std::string> encodeNumber(const json& value) {
  // An unsigned value above 2^63 - 1 does not fit an Int64 element, so it is converted to a
  // double, which may round it.
  const bool isBeyondInt64 = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
  const json number = value.is_number_float() || isBeyondInt64 ? plainNumber(value.get<double>()) : value;
  if (number.is_number_float()) {
    return {Type::Double, littleEndian(std::bit_cast<std::uint64_t>(number.get<double>()), 8)};
  }
  const auto whole = number.get<std::int64_t>();
  // 3,000,000,000 is above the Int32 limit of 2,147,483,647 and so takes eight bytes.
  if (std::in_range<std::int32_t>(whole)) return {Type::Int32, littleEndian(whole, 4)};
  return {Type::Int64, littleEndian(whole, 8)};
}

std::pair<Type, std::string> encodeValue(const json& value) {
  if (value.is_number()) return encodeNumber(value);
  if (value.is_boolean()) return {Type::Boolean, littleEndian(value.get<bool>() ? 1 : 0, 1)};
  if (value.is_structured()) return {value.is_array() ? Type::Array : Type::Document, encodeBson(value)};
  if (!value.is_string()) return {Type::Null, {}};
  const auto& text = value.get_ref<const std::string&>();
  // The length counts the closing zero: "hi" is 03 00 00 00, then h, i and 00.
  return {Type::String, littleEndian(text.size() + 1, lengthBytes) + text + '\0'};
}

struct Malformed {};

/// Takes values off the front of some bytes, and throws `Malformed` rather than pass their end.
class Decoder {
public:
  explicit Decoder(std::string_view bytes) : rest(bytes) {}

  bool isAtEnd() const { return rest.empty(); }

  json document(Type type, int depth) {
    const std::uint64_t length = integer(lengthBytes);
    // The length counts its own four bytes, so a smaller one would wrap round in the subtraction
    // below. The root is at depth 1.
    if (depth > maxDocumentDepth || length < lengthBytes) throw Malformed{};
    Decoder elements{terminated(length - lengthBytes)};
    json table = type == Type::Array ? json::array() : json::object();
    while (!elements.isAtEnd()) {
      const auto elementType = static_cast<Type>(elements.take(1)[0]);
      // If no zero byte is left, `find` gives `npos` and adding 1 wraps to 0; `terminated` then
      // rejects the empty piece.
      const std::string key = asUtf8(elements.terminated(elements.rest.find('\0') + 1));
      (table.is_array() ? table.emplace_back() : table[key]) = elements.value(elementType, depth);
    }
    return table;
  }

private:
  json value(Type type, int depth) {
    switch (type) {
      case Type::Double: return std::bit_cast<double>(integer(8));
      case Type::String: return asUtf8(terminated(integer(lengthBytes)));
      case Type::Document:
      case Type::Array: return document(type, depth + 1);
      case Type::Boolean: return integer(1) != 0;
      case Type::Null: return nullptr;
      // The narrowing cast restores the sign: FE FF FF FF is read as 4,294,967,294 and becomes -2.
      case Type::Int32: return static_cast<std::int32_t>(integer(4));
      case Type::Int64: return static_cast<std::int64_t>(integer(8));
    }
    throw Malformed{};
  }

  std::string_view take(std::uint64_t size) {
    if (size > rest.size()) throw Malformed{};
    return std::exchange(rest, rest.substr(size)).substr(0, size);
  }

  /// That many bytes, less the last, which must be zero.
  std::string_view terminated(std::uint64_t size) {
    const std::string_view bytes = take(size);
    if (!bytes.ends_with('\0')) throw Malformed{};
    return bytes.substr(0, size - 1);
  }

  std::uint64_t integer(std::size_t size) {
    const std::string_view bytes = take(size);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return bits;
  }

  /// A damaged character becomes U+FFFD, so that it costs nothing but itself.
  static std::string asUtf8(std::string_view bytes) { return json::parse(encodeJson(bytes)).get<std::string>(); }

  std::string_view rest;
};

}  // namespace

std::string encodeBson(const json& map) {
  std::string elements;
  for (const auto& member : map.items()) {
    // Nulls are dropped from objects only: in an array a gap would shift the later elements.
    if (map.is_object() && (member.value().is_null() || member.key().find('\0') != std::string::npos)) continue;
    const auto [type, payload] = encodeValue(member.value());
    elements.append(1, static_cast<char>(type)).append(member.key()).append(1, '\0').append(payload);
  }
  // The length covers itself and the final zero, so an empty map is 05 00 00 00 00.
  return littleEndian(lengthBytes + elements.size() + 1, lengthBytes) + elements + '\0';
}

std::optional<json> parseBson(std::string_view bytes) {
  if (bytes.size() > maxDocumentBytes) return std::nullopt;
  try {
    Decoder decoder{bytes};
    json map = decoder.document(Type::Document, 1);
    if (decoder.isAtEnd()) return map;
    return std::nullopt;
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace zumbalo::shell
