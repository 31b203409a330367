#pragma once
// Json — plain records and enumerations over nlohmann-json, declared in one line each.
//
//   THRUMBO_RECORD(Type, a, b, c)          to_json/from_json for a plain record (at namespace scope, after it);
//                                         a member absent from the JSON keeps a fresh Type's value
//   THRUMBO_RECORD_INTRUSIVE(Type, a, b)   the same as friends, inside the record (for private members)
//   THRUMBO_ENUM(Type, Underlying, LIST)   enum class Type : Underlying from an X-macro list of (name, value):
//                                           #define EDATA_VALUES(X) X(Coin, 0) X(Diamond, 1)
//                                           THRUMBO_ENUM(eData, int, EDATA_VALUES)
//                                         works in any namespace; JSON is the integer value
//   THRUMBO_CLASS_ENUM(Type, Underlying, LIST)   the same, nested inside a class
//
//   EnumName(e)              "Coin"; a value not in the list gives its number as text ("7")
//   EnumFindName(e)          constexpr: the name, or nullopt
//   EnumTryParse(text, out)  constexpr: by name (exact case); false leaves out untouched
//   EnumFromName<E>(text)    constexpr: optional value
//   EnumValues<E>()          constexpr std::array of every value, in declaration order
//   EnumIsDefined(e), EnumCount<E>(), EnumToUnderlying(e)
//
//   Json::TryRead(json, out [, &error])    true and out set, or false with out untouched; never throws, never logs
//   Json::TryParse(text, out [, &error])   the same from JSON text
//   Json::Parse(text [, &error])           optional json; never throws, never logs; text nested deeper than
//                                         kMaxDepth arrays and objects is refused (every JSON the game reads
//                                         comes through here)
//   Json::NestingDepth(text)               the deepest nesting of arrays and objects (strings skipped)
//   Json::ToText(value, indent = -1)       JSON text; invalid UTF-8 in strings is replaced, never throws
//
// Reading stays quiet on purpose: the caller knows what the data is and writes the one log line.
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Satisfied by enumerations declared with THRUMBO_ENUM / THRUMBO_CLASS_ENUM (found by ADL).
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
  ThrumboEnumEntries(e);
};

namespace detail {
template <DeclaredEnum E>
inline constexpr auto kEnumEntries = ThrumboEnumEntries(E{});

template <class E>
std::string EnumNumberText(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    return std::to_string(static_cast<unsigned long long>(value));
  }
}

[[noreturn]] void ThrowUnknownEnumName(const std::string& name);
[[noreturn]] void ThrowNotEnumValue(const char* jsonType);

template <DeclaredEnum E>
void EnumFromJson(const nlohmann::json& j, E& out);
}  // namespace detail

template <DeclaredEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
  return detail::kEnumEntries<E>;
}

template <DeclaredEnum E>
constexpr std::size_t EnumCount() {
  return detail::kEnumEntries<E>.size();
}

template <DeclaredEnum E>
constexpr auto EnumValues() {
  std::array<E, EnumCount<E>()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = detail::kEnumEntries<E>[i].value;
  return values;
}

template <DeclaredEnum E>
constexpr std::underlying_type_t<E> EnumToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

template <DeclaredEnum E>
constexpr std::optional<std::string_view> EnumFindName(E value) {
  for (const auto& entry : detail::kEnumEntries<E>) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

template <DeclaredEnum E>
constexpr bool EnumIsDefined(E value) {
  return EnumFindName(value).has_value();
}

template <DeclaredEnum E>
std::string EnumName(E value) {
  if (auto name = EnumFindName(value)) return std::string(*name);
  return detail::EnumNumberText(value);
}

template <DeclaredEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : detail::kEnumEntries<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <DeclaredEnum E>
constexpr bool EnumTryParse(std::string_view name, E& out) {
  if (auto value = EnumFromName<E>(name)) {
    out = *value;
    return true;
  }
  return false;
}

// Enumerations are written as their integer value; a name is accepted on reading too, since
// hand-edited files tend to carry names.
template <DeclaredEnum E>
void detail::EnumFromJson(const nlohmann::json& j, E& out) {
  if (j.is_string()) {
    const auto& text = j.get_ref<const std::string&>();
    if (!EnumTryParse(text, out)) ThrowUnknownEnumName(text);
    return;
  }
  if (!j.is_number_integer()) ThrowNotEnumValue(j.type_name());
  out = static_cast<E>(j.get<std::underlying_type_t<E>>());
}

namespace Json {

inline constexpr std::size_t kMaxDepth = 64;
std::size_t NestingDepth(std::string_view text);
std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);

template <class T>
bool TryRead(const nlohmann::json& j, T& out, std::string* error = nullptr) {
  try {
    T value = j.get<T>();
    out = std::move(value);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

template <class T>
bool TryParse(std::string_view text, T& out, std::string* error = nullptr) {
  std::optional<nlohmann::json> j = Parse(text, error);
  return j && TryRead(*j, out, error);
}

std::string Dump(const nlohmann::json& j, int indent = -1);
std::string Dump(const nlohmann::ordered_json& j, int indent = -1);

// Records declared with THRUMBO_RECORD are written with their members in declaration order.
template <class T>
std::string ToText(const T& value, int indent = -1) {
  try {
    if constexpr (requires(nlohmann::ordered_json & j, const T& v) { to_json(j, v); }) {
      nlohmann::ordered_json j;
      to_json(j, value);
      return Dump(j, indent);
    } else {
      return Dump(nlohmann::json(value), indent);
    }
  } catch (const std::exception&) {
    return "null";
  }
}

}  // namespace Json
}  // namespace Engine

// ---- declaration macros ----------------------------------------------------------------------------

#define THRUMBO_RECORD(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)
#define THRUMBO_RECORD_INTRUSIVE(Type, ...) NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)
// The same, and written (Json::ToText) with its members in the order they are declared here, for records
// people read: every member of it must be a type of this kind, a plain value or a list of them.
#define THRUMBO_ORDERED_RECORD(Type, ...)                                                     \
  NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                          \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
  }

#define THRUMBO_ENUM_DECLARE_(name_, value_) name_ = value_,
#define THRUMBO_ENUM_ENTRY_(name_, value_) {ThrumboEnumSelf_::name_, #name_},

#define THRUMBO_ENUM_FUNCTIONS_(prefix_, Type, Underlying, LIST)                                     \
  prefix_ constexpr auto ThrumboEnumEntries(Type) {                                                  \
    using ThrumboEnumSelf_ = Type;                                                                   \
    return std::to_array<::Engine::EnumEntry<Type>>({LIST(THRUMBO_ENUM_ENTRY_)});                    \
  }                                                                                                  \
  prefix_ inline void to_json(nlohmann::json& j, Type value) { j = static_cast<Underlying>(value); } \
  prefix_ inline void from_json(const nlohmann::json& j, Type& value) { ::Engine::detail::EnumFromJson(j, value); }

#define THRUMBO_ENUM(Type, Underlying, LIST)                    \
  enum class Type : Underlying { LIST(THRUMBO_ENUM_DECLARE_) }; \
  THRUMBO_ENUM_FUNCTIONS_([[maybe_unused]], Type, Underlying, LIST)

#define THRUMBO_CLASS_ENUM(Type, Underlying, LIST)              \
  enum class Type : Underlying { LIST(THRUMBO_ENUM_DECLARE_) }; \
  THRUMBO_ENUM_FUNCTIONS_(friend, Type, Underlying, LIST)
