/*
 * Keeps the install record in memory and in an enciphered JSON file. The singleton fills itself
 * through Load when it is built; the setters change memory only, so a caller must call Save for a
 * change to outlast the run. Load and Save have to agree on key names and value types. The flags
 * for a forced reinstall, a changed file list and a due existence check are not stored and start
 * false in each new object. A category's cache number goes through set, compare and flush, in that
 * order.
 */
#include "assets/install/FileListNoFile.h"

#include <array>
#include <utility>

#include "assets/cache/FileCache.h"
#include "assets/install/InstallText.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"

namespace GameLib {

namespace {

// Load passes no format when it parses the time, so this must stay a form that TryString2DateTime
// reads; otherwise the time falls back to the minimum.
constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace

std::string FileListNoFile::UpdateNumber::GetSaveStr() const {
  // The previous number goes first, the order ReadSaveStr expects: 3 and 5 become "3<TAB>5" and
  // read back as a pending update.
  return std::to_string(_prevNumber) + "\t" + std::to_string(_nextNumber);
}

void FileListNoFile::UpdateNumber::ReadSaveStr(std::string_view saveStr) {
  // Set before any early return, so bad text leaves two equal numbers, and IsUpdate stays false
  // until SetNumber brings a different one.
  _prevNumber = -1;
  _nextNumber = -1;
  const size_t tab = saveStr.find('\t');
  if (tab == std::string_view::npos) return;
  const auto prev = ParseWholeNumber<int32_t>(saveStr.substr(0, tab));
  const auto next = ParseWholeNumber<int32_t>(saveStr.substr(tab + 1));
  // Both must parse before either is stored. Keeping just the 7 of "7<TAB>x" would leave 7 against
  // -1, which IsUpdate reports as an update.
  if (!prev || !next) return;
  _prevNumber = *prev;
  _nextNumber = *next;
}

FileListNoFile::FileListNoFile() {
  Load();
}

bool FileListNoFile::ResetKeepTermsVersion() {
  // Read before the release, because this call loads the stored record when none is held.
  const int32_t terms = GetInstance()->GetTeamsOfServiceVer();
  Release();
  // The Unread constructor skips Load, so nothing of the old file is carried over. This is a local
  // object, not the singleton; the next GetInstance reads whatever file is then on disk.
  FileListNoFile fresh{Unread{}};
  fresh.SetTeamsOfServiceVer(terms);
  return fresh.Save();
}

std::string FileListNoFile::GetFilePath() {
  return Common::GetLocalFilePath(fileName);
}

bool FileListNoFile::Load() {
  int error = 0;
  const std::string text =
      TextUtil::LoadTextFile_Cryptography(GetFilePath(), Common::DES_PASS(), error);
  if (error != 0 || text.empty()) return false;
  std::string parse_error;
  const auto record = CommonJson::JsonData2DictionaryEx(text, &parse_error);
  if (!record) {
    engine::LogError("FileListNoFile: unreadable install record: " + parse_error);
    return false;
  }
  // A missing key and a value that is no integer look the same here: the member keeps what it had.
  auto read_int = [&](std::string_view key) -> std::optional<int32_t> {
    const Value* value = record->Find(key);
    return value ? value->TryGetInt32() : std::nullopt;
  };
  if (const auto no = read_int("fileListNo")) _fileListNo = *no;
  if (const auto no = read_int("installCtrlNo")) _installCtrlNo = *no;
  // Absent or non-text values leave the time alone, while text that is no date resets it to the
  // minimum.
  if (const Value* time = record->Find("cacheCheckTime"); time && time->TryGetText())
    _cacheCheckTime =
        TimeManager::TryString2DateTime(*time->TryGetText()).value_or(DateTime::MinValue());
  if (const auto boot = read_int("bootNum")) _bootNum = *boot;

  // A record without isInstallNotEnd counts as an unfinished install, whereas with no readable
  // record at all the flag keeps its initial false.
  _isFileExistCheck = 0;
  _isInstallNotEnd = true;
  // The optional keys came one by one over versions: a bad one ends the reading, and what
  // was read before it stays.
  auto optional_int = [&](std::string_view key, auto&& apply) {
    const Value* value = record->Find(key);
    if (!value) return true;
    const auto number = value->TryGetInt32();
    if (!number) return false;
    apply(*number);
    return true;
  };
  // Stopping early still returns true, since the main keys were read. On a new object, text under
  // isInstallNotEnd leaves that flag true, the terms version at 0 and all cache numbers at -1.
  if (!optional_int("isFileExistCheck", [&](int32_t v) { _isFileExistCheck = v; })) return true;
  if (!optional_int("isInstallNotEnd", [&](int32_t v) { _isInstallNotEnd = v == 1; })) return true;
  if (!optional_int("teamsOfServiceVer", [&](int32_t v) { _teamsOfServiceVer = v; })) return true;
  // The order matters: a value that is not text ends the loop, and the categories after it keep
  // their numbers.
  const std::array<std::pair<std::string_view, UpdateNumber*>, 10> numbers = {{
      {"itemUpdate", &_itemUpdateNumber},
      {"bgUpdate", &_bgUpdateNumber},
      {"leagueBgUpdate", &_leagueBgUpdateNumber},
      {"sspUpdate", &_sspUpdateNumber},
      {"assetUpdate", &_assetUpdateNumber},
      {"uniformUpdate", &_uniformUpdateNumber},
      {"uniformLightUpdate", &_uniformLightUpdateNumber},
      {"charaUpdate", &_charaUpdateNumber},
      {"eventBannerUpdate", &_eventBannerUpdateNumber},
      {"eventBannerLUpdate", &_eventBannerLUpdateNumber},
  }};
  for (const auto& [key, number] : numbers) {
    const Value* value = record->Find(key);
    if (value && !value->TryGetText()) return true;
    number->ReadSaveStr(value ? std::string_view(*value->TryGetText()) : std::string_view());
  }
  return true;
}

bool FileListNoFile::Save() const {
  Dict record;
  record.Set("fileListNo", _fileListNo);
  record.Set("cacheCheckTime", TimeManager::DateTime2String(_cacheCheckTime, kDateFormat));
  record.Set("installCtrlNo", _installCtrlNo);
  record.Set("bootNum", _bootNum);
  record.Set("isFileExistCheck", _isFileExistCheck);
  // Stored as a number because Load reads it with TryGetInt32 and takes 1 alone as true.
  record.Set("isInstallNotEnd", _isInstallNotEnd ? 1 : 0);
  record.Set("teamsOfServiceVer", _teamsOfServiceVer);
  record.Set("itemUpdate", _itemUpdateNumber.GetSaveStr());
  record.Set("bgUpdate", _bgUpdateNumber.GetSaveStr());
  record.Set("leagueBgUpdate", _leagueBgUpdateNumber.GetSaveStr());
  record.Set("sspUpdate", _sspUpdateNumber.GetSaveStr());
  record.Set("assetUpdate", _assetUpdateNumber.GetSaveStr());
  record.Set("uniformUpdate", _uniformUpdateNumber.GetSaveStr());
  record.Set("uniformLightUpdate", _uniformLightUpdateNumber.GetSaveStr());
  record.Set("charaUpdate", _charaUpdateNumber.GetSaveStr());
  record.Set("eventBannerUpdate", _eventBannerUpdateNumber.GetSaveStr());
  record.Set("eventBannerLUpdate", _eventBannerLUpdateNumber.GetSaveStr());
  std::string error;
  if (!TextUtil::SaveTextFile_Cryptography(
          GetFilePath(), CommonJson::ConvertObjectToJsonStr(Value(std::move(record))),
          Common::DES_PASS(), engine::FileMode::Normal, &error)) {
    engine::LogError("FileListNoFile: install record not saved: " + error);
    return false;
  }
  return true;
}

// An equal number changes nothing, so the reinstall is forced once per change, provided the new
// number is saved.
void FileListNoFile::SetInstallCtrlNo(int32_t installCtrlNo) {
  if (installCtrlNo == _installCtrlNo) return;
  _installCtrlNo = installCtrlNo;
  _isforceReinstall = true;
}

void FileListNoFile::SetForceFileUpdate() {
  // With -1 stored, the next SetFileListNo with a real number differs and is taken. The flag is
  // set directly, so it also works when the number is already -1.
  _fileListNo = -1;
  _isUpdateFileList = true;
}

void FileListNoFile::SetFileListNo(int32_t fileListNo) {
  if (fileListNo == _fileListNo) return;
  _fileListNo = fileListNo;
  _isUpdateFileList = true;
}

void FileListNoFile::CountBootNum() {
  // A check requested in an earlier run is moved into this run's flag and cleared, so it happens
  // once; the clearing lasts only if Save follows.
  if (_isFileExistCheck != 0) {
    _isCheckInstallFileExist = true;
    _isFileExistCheck = 0;
  }
  ++_bootNum;
  // Counted before the test, so from 0 the check falls on boots 3, 6, 9 and so on.
  if (_bootNum % 3 == 0) _isCheckInstallFileExist = true;
}

// The pointer leads into this object and must not be kept past Release.
FileListNoFile::UpdateNumber* FileListNoFile::GetHeaderFileType(int32_t fileType) {
  switch (fileType) {
    case FileCache::CHARA:
      return &_charaUpdateNumber;
    case FileCache::BG:
      return &_bgUpdateNumber;
    case FileCache::LEAGUE_BG:
      return &_leagueBgUpdateNumber;
    case FileCache::ITEM:
      return &_itemUpdateNumber;
    case FileCache::SSP:
      return &_sspUpdateNumber;
    case FileCache::UNIFORM:
      return &_uniformUpdateNumber;
    case FileCache::UNIFORM_LIGHT:
      return &_uniformLightUpdateNumber;
    case FileCache::EVENT_BANNER:
      return &_eventBannerUpdateNumber;
    case FileCache::EVENT_BANNER_L:
      return &_eventBannerLUpdateNumber;
    case FileCache::ASSETS:
      return &_assetUpdateNumber;
    default:
      return nullptr;
  }
}

void FileListNoFile::SetHeaderFileNumber(int32_t fileType, int32_t number) {
  if (UpdateNumber* update = GetHeaderFileType(fileType)) update->SetNumber(number);
}

// A type without a category never reports an update. From -1 and -1, setting 5 makes this true,
// and flushing makes it false again.
bool FileListNoFile::IsHeaderFileUpdate(int32_t fileType) {
  const UpdateNumber* update = GetHeaderFileType(fileType);
  return update && update->IsUpdate();
}

// Call it once the category's cache is cleared; flushed earlier, the pending update would be
// forgotten if the clearing did not finish.
void FileListNoFile::FlushHeaderFileNumber(int32_t fileType) {
  if (UpdateNumber* update = GetHeaderFileType(fileType)) update->Flush();
}

}  // namespace GameLib
