/*
 * Keeps store receipts in memory as dictionaries of texts and moves them to and from one
 * enciphered JSON file. AddReceipt and SetEndFlag change memory only, so a change lasts past the
 * process only once Save has succeeded. Load throws away what is in memory first, so it belongs
 * before the first AddReceipt. Nothing here takes a lock; calls on one object must not overlap.
 */
#include "net/PurchaseData.h"

#include <algorithm>

#include "engine/Files.h"
#include "foundation/Common.h"
#include "foundation/DateTime.h"
#include "foundation/Json.h"
#include "foundation/NumberText.h"
#include "foundation/TimeManager.h"
#include "net/TextUtil.h"

namespace GameLib {
namespace {

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

// Returns a reference, so a missing key needs an empty text that outlives the call. Callers see a
// missing member and an empty one alike.
const std::string& Member(const Dict& entry, std::string_view key) {
  const Value* value = entry.Find(key);
  static const std::string kEmpty;
  return value ? value->AsText() : kEmpty;
}

}  // namespace

void PurchaseData::AddReceipt(std::string_view receipt) {
  Dict entry;
  std::string date = TimeManager::GetNowTime(kDateFormat);
  // A date in year 1 is taken as no usable time, and the device clock fills in.
  if (date.starts_with("0001-01-01")) {
    entry.Set("date", TimeManager::GetDeviceLocalDateTime().Format(kDateFormat));
    entry.Set("terminal_time", "1");
  } else {
    entry.Set("date", std::move(date));
  }
  entry.Set("receipt", receipt);
  entry.Set("flg", "0");
  entry.Set("cnt", std::to_string(_cnt));
  ++_cnt;
  _datas.push_back(std::move(entry));
}

// The pointer leads into `_datas`: adding, trimming in Save or loading can invalidate it.
const Dict* PurchaseData::getReceipt(std::string_view receipt) const {
  for (const Dict& entry : _datas) {
    if (Member(entry, "receipt") == receipt) return &entry;
  }
  return nullptr;
}

bool PurchaseData::ExistReceipt(std::string_view receipt) const {
  return std::ranges::any_of(_datas, [&](const Dict& entry) {
    return Member(entry, "receipt") == receipt && NumberText::ParseInt32(Member(entry, "flg")) == 0;
  });
}

void PurchaseData::SetEndFlag(std::string_view receipt) {
  for (Dict& entry : _datas) {
    if (Member(entry, "receipt") == receipt) entry.Set("flg", "1");
  }
}

bool PurchaseData::isExistHalfFinished() const {
  return std::ranges::any_of(_datas, [](const Dict& entry) { return Member(entry, "flg") != "1"; });
}

bool PurchaseData::Save() {
  // Trimming goes by position alone: of 32 entries the first two are dropped, open or not, and
  // they stay dropped in memory even when the write fails.
  if (_datas.size() > MAX_SAVED) {
    _datas.erase(_datas.begin(), _datas.end() - static_cast<std::ptrdiff_t>(MAX_SAVED));
  }
  List list;
  list.reserve(_datas.size());
  for (const Dict& entry : _datas) list.emplace_back(entry);
  std::string error;
  if (!TextUtil::SaveTextFile_Cryptography(GetFileName(), Json::Write(Value(std::move(list))),
                                           Common::DES_PASS(), engine::FileMode::OwnerOnly,
                                           &error)) {
    Common::LogError("PurchaseData: the purchase journal was not written: " + error);
    return false;
  }
  return true;
}

bool PurchaseData::Load() {
  _datas.clear();
  const std::string path = GetFileName();
  if (!engine::Files::Exists(path)) return true;
  int cipher_error = TextUtil::ERROR_NONE;
  const std::string text =
      TextUtil::LoadTextFile_Cryptography(path, Common::DES_PASS(), cipher_error);
  std::string parse_error;
  const std::optional<Value> parsed =
      cipher_error == TextUtil::ERROR_NONE ? Json::Parse(text, &parse_error) : std::nullopt;
  if (!parsed || !parsed->IsList()) {
    Common::LogError("PurchaseData: the purchase journal is unreadable (cipher error " +
                     std::to_string(cipher_error) + ") " + parse_error);
    return false;
  }
  int32_t greatest = 1;
  for (const Value& element : parsed->AsList()) {
    Dict entry;
    if (const Dict* members = element.TryGetDict()) {
      for (const auto& [key, value] : *members) {
        // Member reads texts, so a number such as 0 in the file becomes "0" here.
        entry.Set(key, value.IsText() ? value.AsText() : value.ToText());
      }
    }
    if (auto cnt = NumberText::ParseInt32(Member(entry, "cnt")))
      greatest = std::max(greatest, *cnt);
    _datas.push_back(std::move(entry));
  }
  // Numbering goes on after the greatest stored count: entries 3 and 7 make the next one 8.
  _cnt = greatest + 1;
  return true;
}

std::string PurchaseData::GetFileName() {
  return Common::GetLocalFilePath(FILE_PATH);
}

}  // namespace GameLib
