// Finds the sound tags ("SE:12", "BGM:3") in the text of animation user data.
#pragma once

// A plain linear scan (no regular expression over downloaded text): every occurrence of the
// tag followed by one or more ASCII digits, in order, gives the digits as written (leading
// zeros kept). Digit runs are capped so a hostile text cannot make huge sound names.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ScanSoundTags(std::string_view text, std::string_view tag);
