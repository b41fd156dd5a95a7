#pragma once

// The selection scene's reader of the scenario info pack: the pack's index is read once per
// visit (Init, a routine on the game manager's persistent behaviour), then the records of
// chosen scenarios are read straight from their entries. The records are the caller's own,
// not stored in AdvInfoData.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "story/info/AdvPack.h"

namespace Scenario2 {

class AdvInfoDataLoader {
 public:
  struct FileInfo {
    std::string _fileName;
    uint64_t _offset = 0;
    uint64_t _size = 0;
  };

  static std::shared_ptr<AdvInfoDataLoader> GetInstance();
  static void Release();

  // Starts reading the index; IsEndInit once it is read. A pack that cannot be read is logged
  // and ends the read with IsInitFailed, IsEndInit staying false.
  void Init();
  bool IsEndInit() const { return _isEndInit; }
  bool IsInitFailed() const { return _isInitFailed; }
  // The records of those ids, read at once; ids without a row are absent. Empty (logged)
  // before the index is read or when the pack cannot be opened.
  std::map<std::string, Adv::ScenarioInfoPtr> ReadScenarioInfoData(
      const std::vector<std::string>& adv_ids) const;

  int32_t _fileNum = 0;
  std::map<std::string, FileInfo> _fileInfoDict;

 private:
  static engine::Routine ReadScenarioFileHeader(std::shared_ptr<AdvInfoDataLoader> self);

  static inline std::shared_ptr<AdvInfoDataLoader> _this;
  bool _isEndInit = false;
  bool _isInitFailed = false;
};

}  // namespace Scenario2
