/*
 * Gives readable text for operation arguments and their kinds.
 */
#include "engine/core/Value.h"

namespace eng {

const char* kindName(ValueKind k) {
  switch (k) {
    case ValueKind::None:
      return "none";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::String:
      return "string";
  }
  return "?";
}

std::string describe(const Value& v) {
  // The kind is the variant's index, so each std::get matches what is held as long as ValueKind
  // lists the kinds in the variant's order.
  switch (kindOf(v)) {
    case ValueKind::None:
      return "nothing";
    case ValueKind::Bool:
      return std::get<bool>(v) ? "true" : "false";
    case ValueKind::Int:
      return std::to_string(std::get<int>(v));
    case ValueKind::Float:
      // Prints six decimals: 0.5 becomes 0.500000.
      return std::to_string(std::get<float>(v));
    case ValueKind::String:
      return "\"" + std::get<std::string>(v) + "\"";
  }
  return "?";
}

}  // namespace eng
