#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system temp folder, deleted with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return _path; }
  // path() + "/" + name
  std::string operator/(const std::string& name) const;

 private:
  std::string _path;
};

}  // namespace testsupport
