#pragma once

// The address of a league's or exhibition's symbol picture: its "image" text from the server
// names a file under the data server's "cmn/" folder.

#include <optional>
#include <string>
#include <string_view>

namespace League2Select {

// Each "/"-separated piece is percent-encoded; an empty text, an empty piece, a piece "." or
// "..", or a text with "\\" names no picture (none).
std::optional<std::string> GetSymbolPicturePath(std::string_view image);

}  // namespace League2Select
