// The number forms of the game record page.
#pragma once

#include <cstdint>
#include <string>

namespace GameRecord {

// "#,0": a comma every three digits.
std::string Comma(int64_t value);
// The shortest general form of a float (1.67, 67, 0).
std::string Shortest(float value);

}  // namespace GameRecord
