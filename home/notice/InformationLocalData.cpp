/*
 * Keeps the opened notices in memory and turns them into enciphered text and back. Two maps share
 * the state: one finds a record by notice id, the other lists the ids of each tab in the order
 * they were added, and AddSaveInfoData is the one place that fills them. Load adds to what is
 * already held; Save writes the shortened list from RecordText and leaves the maps as they are.
 */
#include "home/notice/InformationLocalData.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "home/notice/InfoListDataM.h"
#include "net/cipher/TextUtil.h"
#include "net/device/CrashReport.h"

namespace {

constexpr const char* kKey = "readIdAryStr";
constexpr char kRecordSeparator = '\t';
constexpr char kFieldSeparator = '\n';

}  // namespace

bool InformationLocalData::SaveInfoData::SetupFromDataStr(std::string_view text, char separator) {
  int32_t fields[3] = {};
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t end = text.find(separator, start);
    // The first two numbers must be followed by a separator and the third must not: "5\n1\n9"
    // reads, "5\n1" fails on its second number and "5\n1\n9\n" on its third.
    if ((i < 2) == (end == std::string_view::npos)) return false;
    const auto value = NumberText::ParseInt32(text.substr(start, end - start));
    if (!value) return false;
    fields[i] = *value;
    start = end + 1;
  }
  // The members are set after the three numbers have been read, so a failed parse leaves the
  // record as it was.
  _infoId = fields[0];
  _tabId = fields[1];
  _priority = fields[2];
  return true;
}

void InformationLocalData::SaveInfoData::SetupFromInfoListDataM(const InfoListDataM& notice) {
  _infoId = notice._id;
  _tabId = notice._tabId;
  _priority = notice._priority;
}

std::string InformationLocalData::SaveInfoData::GetDataStr(std::string_view separator) const {
  return std::to_string(_infoId) + std::string(separator) + std::to_string(_tabId) +
         std::string(separator) + std::to_string(_priority);
}

std::string InformationLocalData::GetFilePath() {
  return Common::GetLocalFilePath(fileName);
}

bool InformationLocalData::Load() {
  const std::string path = GetFilePath();
  if (!engine::Files::Exists(path)) return false;
  int error = 0;
  const std::string text = TextUtil::LoadTextFile_Cryptography(path, Common::DES_PASS(), error);
  if (error != 0) return false;
  const auto record = Common::JsonData2DictionaryEx(text);
  const Value* list = record ? record->Find(kKey) : nullptr;
  // The file deciphered, so this counts as loaded even without a record text.
  if (!list || !list->IsText()) return true;
  const std::string_view all = list->AsText();
  size_t start = 0;
  // An empty text, or one ending in a separator, gives an empty last record, which the parser
  // refuses and so ends the loop.
  while (start <= all.size()) {
    const size_t end = all.find(kRecordSeparator, start);
    SaveInfoData data;
    if (!data.SetupFromDataStr(all.substr(start, end - start), kFieldSeparator)) break;
    AddSaveInfoData(data);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

std::string InformationLocalData::RecordText() const {
  std::string text;
  for (const auto& [tab, ids] : _infoIdListTabIdDic) {
    std::vector<int32_t> kept = ids;
    // Equal priorities stay in the order they were added, so of 31 equal records the last one
    // added is cut. The lookups with at succeed because both maps are filled together.
    std::stable_sort(kept.begin(), kept.end(), [this](int32_t a, int32_t b) {
      return _saveInfoDataDic.at(a).Priority() > _saveInfoDataDic.at(b).Priority();
    });
    if (kept.size() > kKeptPerTab) kept.resize(kKeptPerTab);
    for (const int32_t id : kept)
      text +=
          _saveInfoDataDic.at(id).GetDataStr(std::string(1, kFieldSeparator)) + kRecordSeparator;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

bool InformationLocalData::Save() const {
  Dict file;
  file.Set(kKey, Value(RecordText()));
  std::string error;
  if (TextUtil::SaveTextFile_Cryptography(GetFilePath(), Json::Write(Value(std::move(file))),
                                          Common::DES_PASS(), engine::FileMode::OwnerOnly, &error))
    return true;
  engine::LogError("InformationLocalData: cannot write " + GetFilePath() + ": " + error);
  CrashReport::AddTyousaMsg("");
  return false;
}

bool InformationLocalData::IsSaved(const InfoListDataM& notice) const {
  // The id alone decides; a changed tab or priority does not make a notice new again.
  return _saveInfoDataDic.count(notice._id) != 0;
}

void InformationLocalData::AddSaveInfoDataFromInfoListDataM(const InfoListDataM& notice) {
  SaveInfoData data;
  data.SetupFromInfoListDataM(notice);
  AddSaveInfoData(data);
}

void InformationLocalData::AddSaveInfoData(const SaveInfoData& data) {
  // A known id keeps its first record, and returning here prevents a second listing under a tab.
  if (!_saveInfoDataDic.emplace(data.InfoId(), data).second) return;
  _infoIdListTabIdDic[data.TabId()].push_back(data.InfoId());
}
