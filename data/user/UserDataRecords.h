#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Dict;

// Two small records that the user store holds although their features sit higher up (the
// home menus and the league data). They live here so the store can create and keep them;
// their features read and change them through these members.

// The seen state of the home screen's big banner.
class BigBannerData {
 public:
  bool _isLooked = false;
  bool _isNoLookToday = false;
  DateTime _setDataDate;
  bool _isUpdate = false;

  void Init(DateTime last_update, bool no_look_today) {
    _setDataDate = last_update;
    _isNoLookToday = no_look_today;
  }
  // A new day clears both flags; the whole date counts, so the same day of another month
  // clears them too.
  void Update(DateTime now) {
    if (_setDataDate.Date() == now.Date()) return;
    _isLooked = false;
    _isNoLookToday = false;
    _setDataDate = now;
    _isUpdate = true;
  }
  void Look() { _isLooked = true; }
  bool IsLooked() const { return _isLooked; }
  void SetData(bool no_look_today, DateTime t) {
    if (no_look_today == _isNoLookToday) return;
    _isNoLookToday = no_look_today;
    _setDataDate = t;
    _isUpdate = true;
  }
  DateTime GetUpdateTime() const { return _setDataDate; }
  bool IsNoLookToday() const { return _isNoLookToday; }
  // False once the state changed.
  bool IsValid() const { return !_isUpdate; }
};

// The uniform colours of league matches; uniform master rows carry the same numbers.
enum class UNIFORM_COLOR_TYPE : int32_t {
  TYPE_0 = 0,
  TYPE_1 = 1,
  TYPE_2 = 2,
  TYPE_3 = 3,
  TYPE_4 = 4,
  TYPE_5 = 5,
  TYPE_6 = 6,
  // A colour only opponents wear.
  TYPE_ENEMEY_ONLY = 6,
  TYPE_7 = 7,
  TYPE_8 = 8,
  TYPE_9 = 9,
  TYPE_10 = 10,
  TYPE_11 = 11,
  TYPE_12 = 12,
  TYPE_13 = 13,
};

// The user's league setting: the uniform colour the user's team wears.
class LeagueUserSettingDataI {
 public:
  static constexpr int32_t LAST_UNIFORM_COLOR_TYPE = 13;

  // "version<TAB>colour": the colour TYPE_0 and the device user's id first, then the colour.
  // A text without a colour of 0 to 13 fails `status` and keeps TYPE_0.
  void SetData_fromString(std::string_view text, ReadStatus& status);
  // "user_id" and "select_uniform_color_type" (0 when absent); a number that does not read,
  // or a colour outside 0 to 13, fails `status` and leaves that field as it was.
  void SetData_fromMetaObj(const Dict& dictionary, ReadStatus& status);

  UNIFORM_COLOR_TYPE GetSelectUniformColorType() const { return _select_uniform_color_type; }
  int32_t GetUserId() const { return _user_id; }
  void SetUserId(int32_t user_id) { _user_id = user_id; }

  int32_t _user_id = 0;
  UNIFORM_COLOR_TYPE _select_uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
};
