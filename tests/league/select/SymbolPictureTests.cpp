// A symbol picture's "image" text stays a file under the data server's folder: pieces are
// percent-encoded, and texts that climb out or are not a plain path name no picture.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "league/select/SymbolPicture.h"

namespace selecttest {
namespace {

TEST(SymbolPicture, PathsAreEncodedAndEscapesRefused) {
  struct Case {
    const char* image;
    std::optional<std::string> path;
  };
  for (const Case& c : {
           Case{"league/symbol_1.png", "league/symbol_1.png"},
           Case{"league/my symbol?.png", "league/my%20symbol%3F.png"},
           Case{"a/%2e%2e/b.png", "a/%252e%252e/b.png"},
           Case{"../secret.png", std::nullopt},
           Case{"league/../../x.png", std::nullopt},
           Case{"/etc/passwd", std::nullopt},
           Case{"league//x.png", std::nullopt},
           Case{"league/./x.png", std::nullopt},
           Case{"league\\..\\x.png", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(League2Select::GetSymbolPicturePath(c.image), c.path) << c.image;
  }
}

}  // namespace
}  // namespace selecttest
