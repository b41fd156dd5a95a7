// The purchase journal's entries, trimming, and its enciphered save and load with the backup.
#include "net/store/PurchaseData.h"

#include <algorithm>

#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/EncipheredFilePair.h"

namespace GameLib {
namespace {

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

std::string_view Member(const Dict& entry, std::string_view key) {
  const Value* value = entry.Find(key);
  return value ? value->AsText() : std::string_view();
}

// The journal text: a JSON list (of entry objects); none when it is not one.
std::optional<Value> ParseJournal(std::string_view plain) {
  std::optional<Value> parsed = Json::Parse(plain);
  if (!parsed || !parsed->IsList()) return std::nullopt;
  return parsed;
}

EncipheredFilePair JournalFiles() {
  return EncipheredFilePair("PurchaseData", {PurchaseData::GetFileName(), PurchaseData::FILE_PATH},
                            {PurchaseData::GetFileNameSub(), PurchaseData::FILE_PATH_SUB},
                            Common::DES_PASS(),
                            [](std::string_view plain) { return ParseJournal(plain).has_value(); });
}

}  // namespace

void PurchaseData::AddReceipt(std::string_view receipt) {
  Dict entry;
  std::string date = TimeManager::GetNowTime(kDateFormat);
  if (date.starts_with("0001-01-01")) {
    entry.Set("date", TimeManager::GetDeviceLocalDateTime().Format(kDateFormat));
    entry.Set("terminal_time", "1");
  } else {
    entry.Set("date", std::move(date));
  }
  entry.Set("receipt", receipt);
  entry.Set("flg", "0");
  entry.Set("cnt", std::to_string(_cnt));
  if (_cnt < INT64_MAX) ++_cnt;
  _datas.push_back(std::move(entry));
}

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

void PurchaseData::SetSuitableData() {
  std::size_t excess = _datas.size() > MAX_SAVED ? _datas.size() - MAX_SAVED : 0;
  std::erase_if(_datas, [&](const Dict& entry) {
    if (excess == 0 || Member(entry, "flg") != "1") return false;
    --excess;
    return true;
  });
}

bool PurchaseData::Save() {
  SetSuitableData();
  List list;
  list.reserve(_datas.size());
  for (const Dict& entry : _datas) list.emplace_back(entry);
  const std::string text = Json::Write(Value(std::move(list)));
  std::string error;
  if (!JournalFiles().Write(text, text, &error)) {
    Common::LogError("PurchaseData: the purchase journal was not written: " + error);
    return false;
  }
  return true;
}

bool PurchaseData::Load() {
  _datas.clear();
  const EncipheredFilePair::ReadResult read = JournalFiles().Read();
  if (read.found == EncipheredFilePair::Found::kNoFile) return true;
  if (read.found == EncipheredFilePair::Found::kUnreadable) return false;
  const std::optional<Value> parsed = ParseJournal(read.plain);
  if (!parsed) return false;
  int64_t greatest = 1;
  for (const Value& element : parsed->AsList()) {
    Dict entry;
    if (const Dict* members = element.TryGetDict()) {
      for (const auto& [key, value] : *members) {
        entry.Set(key, value.IsText() ? value.AsText() : value.ToText());
      }
    }
    // A number at the 64-bit limit is not continued past it.
    if (auto cnt = NumberText::ParseInt64(Member(entry, "cnt")))
      greatest = std::min(std::max(greatest, *cnt), INT64_MAX - 1);
    _datas.push_back(std::move(entry));
  }
  _cnt = greatest + 1;
  return true;
}

std::string PurchaseData::GetFileName() {
  return Common::GetLocalFilePath(FILE_PATH);
}

std::string PurchaseData::GetFileNameSub() {
  return Common::GetLocalFilePath(FILE_PATH_SUB);
}

}  // namespace GameLib
