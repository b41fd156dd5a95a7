// The number forms of the game record page.
#pragma once

#include <cstdint>
#include <string>

namespace GameRecord {

// "#,0": a comma every three digits.
std::string Comma(int64_t value);
// The label's grouped form: a value that reads as a 32-bit integer gets its commas, a larger
// one is shown in plain digits.
std::string Grouped(int64_t value);
// The shortest general form of a float (1.67, 67, 0).
std::string Shortest(float value);

}  // namespace GameRecord
