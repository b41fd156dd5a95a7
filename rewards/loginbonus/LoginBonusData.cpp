/*
 * Turns the calendar and day master rows and the server's tab-separated answer into the records
 * the login bonus screens read. Rows are joined by calendar id in the database manager, which must
 * hold a calendar before it accepts that calendar's days. The data manager then combines three
 * sources for one id: the joined master rows, the answer's day count and a title picture looked up
 * by key. A missing answer or picture leaves its part of the container empty, while a missing
 * calendar yields no container.
 */
#include "rewards/loginbonus/LoginBonusData.h"

#include <cstdio>

#include "data/master/InstallMasterFile.h"
#include "foundation/record/FieldText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace {

// Default for both ends of a calendar's period. A row that takes it for both is in period only at
// that single instant.
constexpr const char* kNoBonusDate = "20151101000000";

template <class Row>
std::vector<std::shared_ptr<const Row>> ReadRows() {
  std::vector<std::shared_ptr<const Row>> rows;
  GameLib::ReadInstallMasterRows(Row::kFile, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<Row>();
    row->SetData_fromMetaObj(fields, status);
    // The row is tested after its fields are read, so one whose reading failed is dropped and not
    // kept half filled.
    if (status) rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace

// The number is padded to four digits and a longer one keeps all its digits: 12345 gives
// "login_title/12345.png". Sixteen bytes hold any int32 with its sign and terminator.
std::string LoginBonusVer5Define::TitleImageKey(int32_t img_id) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", img_id);
  return std::string("login_title/") + digits + ".png";
}

void LoginBonusDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _loginBonusId = CastMethod::GetInt(row, "login_bonus_id", 0, status);
  _loginBonusName = CastMethod::GetString(row, "login_bonus_name", "", status);
  _startDate = CastMethod::GetDate(row, "start_date", kNoBonusDate, status);
  _endDate = CastMethod::GetDate(row, "end_date", kNoBonusDate, status);
  _platForm = CastMethod::GetInt(row, "platform", 0, status);
  _iosFlg = CastMethod::GetInt(row, "ios_flg", 0, status);
  _googleFlg = CastMethod::GetInt(row, "google_flg", 0, status);
  _rakutenFlg = CastMethod::GetInt(row, "rakuten_flg", 0, status);
  _amazonFlg = CastMethod::GetInt(row, "amazon_flg", 0, status);
  _loopFlg = CastMethod::GetInt(row, "loop_flg", 0, status);
  _imgId = CastMethod::GetInt(row, "img_id", 0, status);
}

std::vector<std::shared_ptr<const LoginBonusDataM>> LoginBonusDataM::GetDataMList() {
  return ReadRows<LoginBonusDataM>();
}

void LoginBonusRewardDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _loginBonusId = CastMethod::GetInt(row, "login_bonus_id", 0, status);
  _loginNumCount = CastMethod::GetInt(row, "login_num_count", 0, status);
  _objectType = CastMethod::GetInt(row, "object_type", 0, status);
  _objectId = CastMethod::GetInt(row, "object_id", 0, status);
  _objectNum = CastMethod::GetInt(row, "object_num", 0, status);
  _objectExtra = CastMethod::GetInt(row, "object_extra", 0, status);
  _specialFlg = CastMethod::GetInt(row, "special_flg", 0, status);
  _itemData = CastMethod::GetString(row, "item_data", "", status);
}

std::vector<std::shared_ptr<const LoginBonusRewardDataM>> LoginBonusRewardDataM::GetDataMList() {
  return ReadRows<LoginBonusRewardDataM>();
}

LoginBonusAppearance LoginBonusAppearance::Split(int32_t object_id) {
  // 12340567 splits into heroine 1234, pose 5 and costume 67. A negative number is read as 0,
  // which keeps all three parts from going negative.
  const int32_t id = object_id < 0 ? 0 : object_id;
  return {id / 10000, (id / 100) % 100, id % 100};
}

// A second row for the same calendar replaces the first, while the days already collected in its
// container stay.
void LoginBonusDBManager::AddLoginBonusDataM(std::shared_ptr<const LoginBonusDataM> row) {
  if (!row) return;
  auto& container = _LoginBonusDataContainerDic[row->_loginBonusId];
  if (!container) container = std::make_shared<LoginBonusDBContainer>();
  container->_loginBonusDataM = std::move(row);
}

// Returns false for a null row or for a calendar not yet added, so calendar rows have to be added
// first. Days keep the order in which they are added, and the screens page through them by that
// order.
bool LoginBonusDBManager::AddLoginBonusRewardDataM(
    std::shared_ptr<const LoginBonusRewardDataM> row) {
  if (!row) return false;
  const auto it = _LoginBonusDataContainerDic.find(row->_loginBonusId);
  if (it == _LoginBonusDataContainerDic.end()) return false;
  it->second->_loginBonusRewardDataMList.push_back(std::move(row));
  return true;
}

// The result shares the manager's own container, so rows added later show up in containers already
// handed out.
std::shared_ptr<const LoginBonusDBContainer> LoginBonusDBManager::GetLoginBonusDataContainer(
    int32_t id) const {
  const auto it = _LoginBonusDataContainerDic.find(id);
  return it == _LoginBonusDataContainerDic.end() ? nullptr : it->second;
}

// Drops the previous answer first, so a text with too few fields leaves no calendars and no next
// time. An unreadable calendar line marks the status as failed but is skipped, and the lines after
// it are still read.
void LoginBonusVer5Response::Init(std::string_view text, ReadStatus& status) {
  _loginResponseDataDic.clear();
  _nextLoginBonusTime.reset();
  const std::vector<std::string_view> fields = FieldText::Split(text, '\t');
  if (fields.size() < 3) {
    status.Fail("\"login_bonus_data\": " + std::to_string(fields.size()) + " fields, not 3");
    return;
  }
  for (std::string_view line : FieldText::Split(fields[1], '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string_view> pair = FieldText::Split(line, '\r');
    const auto id = NumberText::ParseInt32(pair[0]);
    // A line without a CR has no day part; the size test keeps pair[1] from being read past the
    // end and sends the line to the failure below.
    const auto day = pair.size() > 1 ? NumberText::ParseInt32(pair[1]) : std::nullopt;
    if (!id || !day) {
      status.Fail("\"login_bonus_data\": calendar line \"" + std::string(line) + "\" unreadable");
      continue;
    }
    bool known = false;
    // A linear search over a vector keeps the server's calendar order, which GetLoginBonusIdList
    // passes on.
    for (LoginResponseData& held : _loginResponseDataDic)
      if (held._loginBonusId == *id) {
        held._loginNumCount = *day;
        known = true;
      }
    if (!known) _loginResponseDataDic.push_back({*id, *day});
  }
  _nextLoginBonusTime = TimeManager::TryString2DateTime(fields[2]);
  if (!_nextLoginBonusTime)
    status.Fail("\"login_bonus_data\": next time \"" + std::string(fields[2]) + "\" unreadable");
}

std::vector<int32_t> LoginBonusVer5Response::GetLoginBonusIdList() const {
  std::vector<int32_t> ids;
  for (const LoginResponseData& data : _loginResponseDataDic) ids.push_back(data._loginBonusId);
  return ids;
}

std::optional<LoginBonusVer5Response::LoginResponseData>
LoginBonusVer5Response::GetLoginResponseDataByLoginBonusId(int32_t id) const {
  for (const LoginResponseData& data : _loginResponseDataDic)
    if (data._loginBonusId == id) return data;
  return std::nullopt;
}

void LoginBonusVer5ResourceManager::AddSprite(const std::string& key,
                                              std::shared_ptr<engine::Sprite> sprite) {
  // A null sprite is not stored, so it does not take the key and a later real picture can still
  // fill it.
  if (sprite) _spriteDic.try_emplace(key, std::move(sprite));
}

std::shared_ptr<engine::Sprite> LoginBonusVer5ResourceManager::GetSprite(
    const std::string& key) const {
  const auto it = _spriteDic.find(key);
  return it == _spriteDic.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<const LoginBonusRewardDataM>>&
LoginBonusVer5DataManager::LoginBonusDataContainer::Days() const {
  // The method returns a reference, so the case without masters needs an empty list that outlives
  // the call.
  static const std::vector<std::shared_ptr<const LoginBonusRewardDataM>> kNone;
  return _loginBonusDBContainer ? _loginBonusDBContainer->_loginBonusRewardDataMList : kNone;
}

std::shared_ptr<const LoginBonusRewardDataM>
LoginBonusVer5DataManager::LoginBonusDataContainer::TodayRow() const {
  // Without an answer the day count is 0, so rows numbered from 1 give no row for today.
  for (const auto& row : Days())
    if (row->_loginNumCount == DayCount()) return row;
  return nullptr;
}

std::optional<LoginBonusVer5DataManager::LoginBonusDataContainer>
LoginBonusVer5DataManager::GetLoginBonusDataContainer(int32_t id) const {
  auto db = _db.GetLoginBonusDataContainer(id);
  if (!db || !db->_loginBonusDataM) return std::nullopt;
  LoginBonusDataContainer container;
  // The title is looked up now, so a sprite added later appears only in a container fetched after
  // it. This line must come before the next one, which moves db away.
  container._spriteTitle = _resources.GetSprite(db->_loginBonusDataM->GetImageUrl());
  container._loginBonusDBContainer = std::move(db);
  container._loginResponseData = _response.GetLoginResponseDataByLoginBonusId(id);
  return container;
}
