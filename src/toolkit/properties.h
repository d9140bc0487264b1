// Property lists: ordered key/value pairs stored as constant data, applied to
// a control or a window by one function. An unknown key, or a value of the
// wrong type for its key, is an error, never ignored.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "toolkit/controls.h"
#include "toolkit/graphics.h"

namespace tk {

class Window;

struct TextSize {  // a 4-byte number: the text size, 0 for the default
  float value = 0;
  friend constexpr bool operator==(const TextSize&, const TextSize&) = default;
};
struct TextUnit {  // a 1-byte code: the unit of the text size
  std::uint8_t value = 0;
  friend constexpr bool operator==(const TextUnit&, const TextUnit&) = default;
};

using PropValue = std::variant<std::int64_t, bool, std::string_view, Color, TextSize, TextUnit>;

struct Prop {
  std::string_view key;
  PropValue value;
};

constexpr Prop P(std::string_view key, std::int64_t v) { return {key, PropValue{v}}; }
constexpr Prop P(std::string_view key, int v) { return {key, PropValue{std::int64_t{v}}}; }
constexpr Prop P(std::string_view key, bool v) { return {key, PropValue{v}}; }
constexpr Prop P(std::string_view key, const char* v) { return {key, PropValue{std::string_view(v)}}; }
constexpr Prop P(std::string_view key, std::string_view v) { return {key, PropValue{v}}; }
constexpr Prop P(std::string_view key, Color v) { return {key, PropValue{v}}; }
constexpr Prop P(std::string_view key, TextSize v) { return {key, PropValue{v}}; }
constexpr Prop P(std::string_view key, TextUnit v) { return {key, PropValue{v}}; }

// Applies the pairs in order. KeyNotFoundException for a key the kind does
// not have, TypeMismatchException for a value of the wrong type; pairs before
// the failing one stay applied.
void SetProperties(Control& control, std::span<const Prop> props);
void SetProperties(Window& window, std::span<const Prop> props);
void ApplyProperty(Control& control, const Prop& prop);

// Whether a kind has a property of that key (for checks of stored lists).
bool HasProperty(Kind kind, std::string_view key);

}  // namespace tk
