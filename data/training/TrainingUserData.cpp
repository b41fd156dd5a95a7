/*
 * Parses the server's tab-separated training texts into the player's owned menus and into the
 * result of one training. ImportFields checks the item count first, so the fixed indexes used
 * afterwards exist; number errors gather in the parser's status and are tested after the reads.
 * The owned menus are built aside and replace the held state only when everything was read.
 */
#include "data/training/TrainingUserData.h"

#include <string>

#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

namespace GameLib::TrainingData {

namespace {

// Decimal numbers joined by ","; the empty text is the empty list.
std::vector<int32_t> ReadNumberList(const std::string& text, const char* what, ReadStatus& status) {
  // An empty text returns before the parser is used, so it cannot count as a malformed number.
  std::vector<int32_t> numbers;
  if (text.empty()) return numbers;
  ResStrParser items;
  items.SetSeparator(',');
  items.ImportString(text);
  for (int i = 0; i < items.Count(); ++i) numbers.push_back(items.GetVal<int32_t>(i));
  if (!items.status()) status.Fail(std::string(what) + ": " + items.status().error());
  return numbers;
}

// The tab-separated fields of a record; false (status failed) when it has fewer than `needed`.
bool ImportFields(ResStrParser& fields, const Value& value, int needed, const char* what,
                  ReadStatus& status) {
  // The caller's parser is filled even when the record is too short, because its count goes into
  // the message.
  fields.ImportString(value.ToText());
  if (fields.Count() >= needed) return true;
  status.Fail(std::string(what) + " has " + std::to_string(fields.Count()) + " items, needs " +
              std::to_string(needed));
  return false;
}

}  // namespace

// All three reads share one status, so the caller tests it once after construction.
TrainingUserData::TrainingMenu::TrainingMenu(const Dict& dict, ReadStatus& status)
    : _man_id(MasterRowRead::ParsedInt(dict, "man_id", std::nullopt, status)),
      _menu(MasterRowRead::ParsedInt(dict, "menu", std::nullopt, status)),
      _get_time(MasterRowRead::Date(dict, "get_time", std::nullopt, status)) {}

void TrainingUserData::InitMetaData(const Value& value, ReadStatus& status) {
  ResStrParser fields;
  if (!ImportFields(fields, value, 3, "training state", status)) return;
  // Checked before the entries are read, so a bad capacity is reported as such and not blamed on a
  // menu.
  const int32_t extend = fields.GetVal<int32_t>(1);
  if (!fields.status()) {
    status.Fail("training state: " + fields.status().error());
    return;
  }
  // Filled aside, so the early returns below leave both _extend and _menu_list untouched.
  std::map<int32_t, std::shared_ptr<TrainingMenu>> menus;
  for (const std::string& entry : Common::SplitText(fields.GetVal<std::string>(2), "|")) {
    ResStrParser items;
    items.SetSeparator(',');
    items.ImportString(entry);
    auto menu = std::make_shared<TrainingMenu>(items.GetVal<int32_t>(0), items.GetVal<int32_t>(1),
                                               items.GetVal<DateTime>(2));
    if (!items.status()) {
      status.Fail("training menu \"" + entry + "\": " + items.status().error());
      return;
    }
    // emplace does not overwrite an existing key, so its false result is how a repeated own id is
    // noticed.
    if (!menus.emplace(menu->_man_id, menu).second) {
      status.Fail("training menu id " + std::to_string(menu->_man_id) + " appears twice");
      return;
    }
  }
  _extend = extend;
  _menu_list = std::move(menus);
}

// Counts by menu id, not by own id: owning menu 12 under the own ids 3 and 8 gives 2.
int32_t TrainingUserData::GetTrainingMenuNum(int32_t menu) const {
  int32_t count = 0;
  for (const auto& [id, owned] : _menu_list) count += owned->_menu == menu ? 1 : 0;
  return count;
}

std::shared_ptr<UserDataSet> TrainingUserData::Build(const Value& value) {
  ReadStatus status;
  auto set = std::make_shared<TrainingUserData>(value, status);
  if (!status) {
    engine::LogError("TrainingUserData: " + status.error());
    return nullptr;
  }
  return set;
}

void TrainingResult::InitMetaData(const Value& value, ReadStatus& status) {
  ResStrParser fields;
  if (!ImportFields(fields, value, 8, "training result", status)) return;
  // Unlike the training state, these members are written as they are read, so after a failure the
  // object may be partly filled and `status` has to be tested before it is used.
  _result = fields.GetVal<int32_t>(1);
  _token_flg = fields.GetVal<int32_t>(2);
  _staff_chara_id = fields.GetVal<int32_t>(3);
  _exe_chara_param = ReadNumberList(fields.GetVal<std::string>(4), "parameters", status);
  _param_up = ReadNumberList(fields.GetVal<std::string>(5), "gains", status);
  _leagueGameNumBefore = fields.GetVal<int32_t>(6);
  _leagueGameNumUp = fields.GetVal<int32_t>(7);
  // The lists report their own errors through `status`; this covers the items read directly from
  // `fields`.
  if (!fields.status()) status.Fail("training result: " + fields.status().error());
}

}  // namespace GameLib::TrainingData
