/*
 * Makes a uniquely named folder and, at the end, widens permissions below it before deleting the
 * tree.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pitch-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "TempFolder: cannot create %s\n", pattern.c_str());
  }
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests may leave read-only entries behind; widen them so the folder can go.
  for (auto it = std::filesystem::recursive_directory_iterator(_path, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Changing permissions follows a link and would alter a target outside the folder.
    if (!it->is_symlink(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
  }
  // Errors go to ec, so the destructor doesn't throw.
  std::filesystem::remove_all(_path, ec);
}

std::string TempFolder::operator/(const std::string& name) const {
  return _path + "/" + name;
}

}  // namespace testsupport
