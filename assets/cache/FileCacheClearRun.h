#pragma once

// The download-cache clearing after the install: for each category whose server cache number
// differs from the one in the install record, the category's header list is fetched and the
// cached files it no longer lists (or lists anew) are deleted; only a finished category takes
// the new number into the record.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace GameLib {

class FileCacheClear {
 public:
  static constexpr int kHeaderTimeoutSeconds = 20;

  // host runs the header downloads.
  explicit FileCacheClear(engine::Component* host) : _host(host) {}

  // Item, bg, league bg, ssp, assets, the uniform category of the draw mode, heroines.
  engine::Routine ClearCache();
  engine::Routine ClearOneCache(int32_t fileType, int32_t cacheNumber);
  engine::Routine GetFile(std::string fileName, int32_t cacheNo);

  const std::string& FileString() const { return _fileString; }

 private:
  engine::Component* _host;
  std::string _fileString;
};

}  // namespace GameLib
