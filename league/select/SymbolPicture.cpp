#include "league/select/SymbolPicture.h"

#include "engine/io/OAuth1.h"

namespace League2Select {

std::optional<std::string> GetSymbolPicturePath(std::string_view image) {
  if (image.empty() || image.find('\\') != std::string_view::npos) return std::nullopt;
  std::string path;
  size_t start = 0;
  while (true) {
    const size_t slash = image.find('/', start);
    const std::string_view piece =
        image.substr(start, slash == std::string_view::npos ? slash : slash - start);
    // A picture stays inside the folder: no climbing out, no absolute or empty pieces.
    if (piece.empty() || piece == "." || piece == "..") return std::nullopt;
    if (!path.empty()) path += '/';
    path += engine::OAuth1::PercentEncode(piece);
    if (slash == std::string_view::npos) return path;
    start = slash + 1;
  }
}

}  // namespace League2Select
