#pragma once

// The login bonus's data: the calendar and day masters, the server's answer, the per-calendar
// containers the screens read and the calendars' title pictures. The device grants nothing
// itself; it shows what the answer and the masters describe.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace LoginBonusVer5Define {
constexpr int32_t NORMAL_LOGIN_BONUS_ID = 1;
constexpr int32_t DEFAULT_TITLE_IMAGE_ID = 1;
constexpr const char* DELAY_SPRITE_NAME = "login/c32_login_bonus_v5_4_0.png";
constexpr const char* DELAY_SPRITE_NAME_2 = "login/login_bonus_v5_4_0_2.png";
constexpr const char* DELAY_SPRITE_NAME_3 = "common/c32_ui_v5.png";
constexpr const char* TITLE_IMAGE_URL_FORMAT = "login_title/{0:d4}.png";
constexpr const char* RECEIVE_SE = "se_0072";
constexpr const char* STAMP_SE = "se_0065";
constexpr const char* SLIDE_SE = "se_0050";
inline bool IsNormalLoginBonus(int32_t id) {
  return id == NORMAL_LOGIN_BONUS_ID;
}
// The picture key of a title number: 12 gives "login_title/0012.png".
std::string TitleImageKey(int32_t img_id);
}  // namespace LoginBonusVer5Define

class LoginBonusDataM {
 public:
  static constexpr const char* kFile = "db/login_bonus_data_m.dat";

  int32_t _loginBonusId = 0;
  std::string _loginBonusName;
  DateTime _startDate;
  DateTime _endDate;
  int32_t _platForm = 0;
  int32_t _iosFlg = 0;
  int32_t _googleFlg = 0;
  int32_t _rakutenFlg = 0;
  int32_t _amazonFlg = 0;
  int32_t _loopFlg = 0;
  int32_t _imgId = 0;

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  bool IsInPeriod(const DateTime& time) const { return _startDate <= time && time <= _endDate; }
  std::string GetImageUrl() const { return LoginBonusVer5Define::TitleImageKey(_imgId); }
  static std::vector<std::shared_ptr<const LoginBonusDataM>> GetDataMList();
};

class LoginBonusRewardDataM {
 public:
  static constexpr const char* kFile = "db/login_bonus_reward_data_m.dat";
  static constexpr int32_t kTypeChara = 1;
  static constexpr int32_t kTypeItem = 2;
  static constexpr int32_t kTypeGold = 3;
  // Gold is drawn with the picture, name and text of this item.
  static constexpr int32_t kGoldItemId = 4;

  int32_t _loginBonusId = 0;
  int32_t _loginNumCount = 0;
  int32_t _objectType = 0;
  int32_t _objectId = 0;
  int32_t _objectNum = 0;
  int32_t _objectExtra = 0;
  int32_t _specialFlg = 0;
  std::string _itemData;

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  bool IsSpecial() const { return _specialFlg == 1; }
  // The item whose picture and name stand for the reward (gold as item 4).
  int32_t IconItemId() const { return _objectType == kTypeGold ? kGoldItemId : _objectId; }
  static std::vector<std::shared_ptr<const LoginBonusRewardDataM>> GetDataMList();
};

// A heroine reward's eight-digit appearance number split by its decimal text: heroine in
// the first four digits, pose in the next two, costume in the last two. A shorter number is
// read as if padded with leading zeros.
struct LoginBonusAppearance {
  int32_t chara_id = 0;
  int32_t pose = 0;
  int32_t costume = 0;
  static LoginBonusAppearance Split(int32_t object_id);
};

struct LoginBonusDBContainer {
  std::shared_ptr<const LoginBonusDataM> _loginBonusDataM;
  std::vector<std::shared_ptr<const LoginBonusRewardDataM>> _loginBonusRewardDataMList;
};

class LoginBonusDBManager {
 public:
  void AddLoginBonusDataM(std::shared_ptr<const LoginBonusDataM> row);
  bool AddLoginBonusRewardDataM(std::shared_ptr<const LoginBonusRewardDataM> row);
  std::shared_ptr<const LoginBonusDBContainer> GetLoginBonusDataContainer(int32_t id) const;

 private:
  std::map<int32_t, std::shared_ptr<LoginBonusDBContainer>> _LoginBonusDataContainerDic;
};

class LoginBonusVer5Response {
 public:
  struct LoginResponseData {
    int32_t _loginBonusId = 0;
    int32_t _loginNumCount = 0;
  };

  // "login_bonus_data": field 0 unread, field 1 the calendars (lines by LF, id and day by
  // CR), field 2 the next login-bonus time. A calendar named twice keeps its first place
  // and its last day count.
  void Init(std::string_view text, ReadStatus& status);
  std::vector<int32_t> GetLoginBonusIdList() const;
  std::optional<LoginResponseData> GetLoginResponseDataByLoginBonusId(int32_t id) const;
  const std::optional<DateTime>& GetNextLoginBonusTime() const { return _nextLoginBonusTime; }

 private:
  std::vector<LoginResponseData> _loginResponseDataDic;
  std::optional<DateTime> _nextLoginBonusTime;
};

class LoginBonusVer5ResourceManager {
 public:
  // The first sprite of a key stays.
  void AddSprite(const std::string& key, std::shared_ptr<engine::Sprite> sprite);
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& key) const;

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> _spriteDic;
};

class LoginBonusVer5DataManager {
 public:
  struct LoginBonusDataContainer {
    std::shared_ptr<const LoginBonusDBContainer> _loginBonusDBContainer;
    std::optional<LoginBonusVer5Response::LoginResponseData> _loginResponseData;
    std::shared_ptr<engine::Sprite> _spriteTitle;

    int32_t DayCount() const { return _loginResponseData ? _loginResponseData->_loginNumCount : 0; }
    const std::vector<std::shared_ptr<const LoginBonusRewardDataM>>& Days() const;
    // The first day row whose day is the answer's day count, or none.
    std::shared_ptr<const LoginBonusRewardDataM> TodayRow() const;
  };

  LoginBonusDBManager& GetLoginBonusDBManager() { return _db; }
  LoginBonusVer5ResourceManager& GetLoginBonusVer5ResourceManager() { return _resources; }
  LoginBonusVer5Response& GetLoginBonusVer5Response() { return _response; }
  const LoginBonusVer5Response& GetLoginBonusVer5Response() const { return _response; }
  // A new container on every call; none when the calendar master lacks the calendar.
  std::optional<LoginBonusDataContainer> GetLoginBonusDataContainer(int32_t id) const;

 private:
  LoginBonusDBManager _db;
  LoginBonusVer5ResourceManager _resources;
  LoginBonusVer5Response _response;
};
