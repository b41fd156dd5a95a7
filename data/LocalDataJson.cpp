/*
 * Turns a tree of values into one compact JSON string. Write starts with an empty string and
 * Append adds to it, calling itself for the members of dictionaries and lists. Keys and texts go
 * through the same escaping, and real numbers through a check for values JSON cannot hold.
 */
#include "data/LocalDataJson.h"

#include <cmath>

#include "foundation/NumberText.h"
#include "foundation/Value.h"

namespace LocalDataJson {

namespace {

void AppendText(const std::string& text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, pass
        // this test and be escaped by mistake.
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendReal(double v, int digits, std::string& out) {
  // JSON has no form for infinity or NaN, so such a number is written as null.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  out += NumberText::FormatReal(v, digits);
}

void Append(const Value& value, std::string& out) {
  // A new value type needs its own case here; without one nothing is added, and a dictionary
  // member would end after its colon.
  switch (value.type()) {
    case Value::Type::Null:
      out += "null";
      return;
    case Value::Type::Bool:
      out += *value.TryGetBool() ? "true" : "false";
      return;
    case Value::Type::Int32:
    case Value::Type::UInt32:
    case Value::Type::Int64:
    case Value::Type::UInt64:
      out += value.ToText();
      return;
    case Value::Type::Float:
      AppendReal(*value.TryGetFloat(), 7, out);
      return;
    case Value::Type::Double:
      AppendReal(*value.TryGetDouble(), 15, out);
      return;
    case Value::Type::Text:
      AppendText(*value.TryGetText(), out);
      return;
    case Value::Type::Bytes: {
      out += '[';
      // Empty before the first element and a comma after it, so bytes 1 and 255 give [1,255] and
      // an empty sequence gives [].
      const char* comma = "";
      for (std::uint8_t b : *value.TryGetBytes()) {
        out += comma;
        out += std::to_string(b);
        comma = ",";
      }
      out += ']';
      return;
    }
    case Value::Type::Dict: {
      out += '{';
      const char* comma = "";
      for (const auto& [key, member] : *value.TryGetDict()) {
        out += comma;
        AppendText(key, out);
        out += ':';
        Append(member, out);
        comma = ",";
      }
      out += '}';
      return;
    }
    case Value::Type::List: {
      out += '[';
      const char* comma = "";
      for (const Value& element : *value.TryGetList()) {
        out += comma;
        Append(element, out);
        comma = ",";
      }
      out += ']';
      return;
    }
  }
}

}  // namespace

std::string Write(const Value& value) {
  std::string out;
  Append(value, out);
  return out;
}

}  // namespace LocalDataJson
