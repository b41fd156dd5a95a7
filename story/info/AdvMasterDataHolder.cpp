/*
 * Loads the category table and the list of scenario ids per main category into a shared instance.
 * Init reads both within the call, one after the other, and a failure in one does not stop the
 * other. The accessors return references or pointers into the instance, so they are valid only
 * while it lives; keep the shared pointer or copy what must outlast Release.
 */
#include "story/info/AdvMasterDataHolder.h"

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"

namespace Scenario2 {

std::shared_ptr<AdvMasterDataHolder> AdvMasterDataHolder::GetInstance() {
  if (!_this) _this = std::make_shared<AdvMasterDataHolder>();
  return _this;
}

void AdvMasterDataHolder::Release() {
  _this.reset();
}

void AdvMasterDataHolder::Init() {
  // Without this guard a second call would append the released categories again.
  if (_isEndInit) return;
  ReadCategoryTable(TimeManager::GetNowDateTime());
  ReadIdList();
  // Set even when a file could not be read, so the same instance does not retry; that takes
  // Release and a new instance.
  _isEndInit = true;
}

void AdvMasterDataHolder::ReadCategoryTable(DateTime now) {
  int error = 0;
  std::string reason;
  const auto rows = KstFile::LoadLocalDBFile_toDicionary(
      Common::GetLocalInstallFilePath(AdvCategoryData::FILE_PATH), Common::RESPONSE_ENCRYPT_STR(),
      error, &reason);
  if (!rows) {
    engine::LogError(std::string("AdvMasterDataHolder: ") + AdvCategoryData::FILE_PATH +
                     ": error " + std::to_string(error) + ": " + reason);
    return;
  }
  for (const auto& [key, value] : *rows) {
    const Dict* row = value.TryGetDict();
    ReadStatus status;
    // The status fails before the constructor runs on an empty Dict, so a value that is not a
    // record takes the same log-and-skip path as a bad row.
    if (!row) status.Fail("not a record");
    AdvCategoryData category(row ? *row : Dict(), now, status);
    if (!status) {
      engine::LogError(std::string("AdvMasterDataHolder: ") + AdvCategoryData::FILE_PATH + " row " +
                       key + ": " + status.error());
      continue;
    }
    // Release is judged once, at Init's time. A category released later appears only in a new
    // instance.
    if (category.IsReleased(now)) _advCategoryList.push_back(std::move(category));
  }
}

void AdvMasterDataHolder::ReadIdList() {
  int error = 0;
  const std::string text = TextUtil::LoadTextFile_Cryptography(
      Common::GetLocalInstallFilePath(ID_LIST_PATH), Common::RESPONSE_ENCRYPT_STR(), error);
  if (error != 0) {
    engine::LogError(std::string("AdvMasterDataHolder: ") + ID_LIST_PATH + ": error " +
                     std::to_string(error));
    return;
  }
  for (const std::string& line : Common::SplitText(text, "\n")) {
    const std::size_t colon = line.find(':');
    // A line "3:a,b" gives category 3 with the ids "a" and "b". A line with no colon or no number
    // before it yields no value and is skipped.
    const auto main = colon == std::string::npos
                          ? std::nullopt
                          : NumberText::ParseInt32(std::string_view(line).substr(0, colon));
    if (!main) {
      engine::LogError(std::string("AdvMasterDataHolder: ") + ID_LIST_PATH +
                       ": line skipped, not \"category:ids\": " + line);
      continue;
    }
    // A later line for the same category replaces the earlier one.
    _advCategoryAdvIdDict[*main] = Common::SplitText(line.substr(colon + 1), ",");
  }
}

const std::vector<std::string>* AdvMasterDataHolder::GetAdvIdAry(int32_t main_category) const {
  const auto it = _advCategoryAdvIdDict.find(main_category);
  return it == _advCategoryAdvIdDict.end() ? nullptr : &it->second;
}

}  // namespace Scenario2
