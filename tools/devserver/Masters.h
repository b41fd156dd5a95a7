#pragma once

// The master files the stand-in serves ("files/android/db/<name>.dat" below a data folder), read
// back with the client's table reader so the server's answers follow the same rows the client
// installs.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

namespace devserver {

// The served master `name` ("league2_division_data_m"): row key to row; none (and `error`) when
// it does not read.
std::optional<Dict> ReadServedMaster(const std::string& data_dir, std::string_view name,
                                     const std::string& response_password, std::string* error);

// The first row of `rows` whose `key` holds `value` (compared as text); none when no row does.
const Dict* FindRow(const Dict& rows, std::string_view key, std::string_view value);

}  // namespace devserver
