#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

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
  DateTime GetUpdateTime() const { return _setDataDate; }
  bool IsNoLookToday() const { return _isNoLookToday; }
};

// The uniform colours of league matches; the league data names its members.
enum class UNIFORM_COLOR_TYPE : int32_t {};

// The user's league setting record.
class LeagueUserSettingDataI {
 public:
  int32_t _user_id = 0;
  UNIFORM_COLOR_TYPE _select_uniform_color_type{};

  void SetUserId(int32_t user_id) { _user_id = user_id; }
  UNIFORM_COLOR_TYPE GetSelectUniformColorType() const { return _select_uniform_color_type; }
};
