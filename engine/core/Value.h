#pragma once
#include <string>
#include <variant>

namespace eng {

// The argument of an operation called by name: nothing, or one bool, int, float or string.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

enum class ValueKind { None, Bool, Int, Float, String };

inline ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }
const char* kindName(ValueKind k);
std::string describe(const Value& v);

}  // namespace eng
