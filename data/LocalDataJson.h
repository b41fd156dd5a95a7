#pragma once

#include <string>

class Value;

// Standard JSON for the local data files (true/false literals, escaped texts), compact. The
// game's request writer (Common::ConvertObjectToJsonStr) writes bools as True/False, which
// these files must not contain.
namespace LocalDataJson {

std::string Write(const Value& value);

}  // namespace LocalDataJson
