/*
 * Reads scenario records in two stages: Init starts a routine that copies the pack's index into
 * _fileInfoDict, and ReadScenarioInfoData then looks up entries there and decodes them within the
 * call. Callers wait for IsEndInit or IsInitFailed between the two.
 */
#include "story/info/AdvInfoDataLoader.h"

#include <set>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"

namespace Scenario2 {

std::shared_ptr<AdvInfoDataLoader> AdvInfoDataLoader::GetInstance() {
  if (!_this) _this = std::make_shared<AdvInfoDataLoader>();
  return _this;
}

void AdvInfoDataLoader::Release() {
  // This drops only the static reference. A header routine still running holds its own pointer and
  // finishes on the old instance, while the next GetInstance makes a fresh one.
  _this.reset();
}

void AdvInfoDataLoader::Init() {
  _isEndInit = false;
  _isInitFailed = false;
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("AdvInfoDataLoader: no persistent behaviour to read on");
    _isInitFailed = true;
    return;
  }
  runner->StartRoutine(ReadScenarioFileHeader(GetInstance()));
}

engine::Routine AdvInfoDataLoader::ReadScenarioFileHeader(std::shared_ptr<AdvInfoDataLoader> self) {
  co_await engine::NextFrame{};
  Adv::AdvPack pack;
  std::string error;
  if (!pack.Open(error)) {
    engine::LogError("ERROR!!:AdvInfoData:" + error);
    self->_isInitFailed = true;
    co_return;
  }
  self->_fileNum = static_cast<int32_t>(pack.Index().entries.size() + 1);
  self->_fileInfoDict.clear();
  for (const auto& entry : pack.Index().entries) {
    // The file name field stays empty, since the map key already carries the name.
    self->_fileInfoDict[entry.name] = FileInfo{{}, entry.offset, entry.size};
  }
  // Set last, so that a true flag means the dictionary is filled.
  self->_isEndInit = true;
}

std::map<std::string, Adv::ScenarioInfoPtr> AdvInfoDataLoader::ReadScenarioInfoData(
    const std::vector<std::string>& adv_ids) const {
  std::map<std::string, Adv::ScenarioInfoPtr> result;
  if (!_isEndInit) {
    engine::LogError("AdvInfoDataLoader: the pack's index is not read");
    return result;
  }
  Adv::AdvPack pack;
  std::string error;
  if (!pack.Open(error)) {
    engine::LogError("ERROR!!:AdvInfoData:" + error);
    return result;
  }
  std::map<std::string, std::set<std::string>> by_key;
  for (const std::string& id : adv_ids) {
    if (const auto key = Adv::AdvPack::CategoryKey(id)) by_key[*key].insert(id);
  }
  for (const auto& [key, ids] : by_key) {
    const auto info = _fileInfoDict.find(key);
    // Ids whose category has no entry in the pack are passed over without a log.
    if (info == _fileInfoDict.end()) continue;
    const GameLib::PackedFileIndex::Entry entry{key, info->second._offset, info->second._size};
    result.merge(pack.ReadRows(entry, ids));
  }
  return result;
}

}  // namespace Scenario2
