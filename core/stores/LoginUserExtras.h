#pragma once

// The login answer's per-user voice entries ("special_user_data": a heroine who speaks with
// voice files recorded for one user) and its switches for the friend-invite entry, the
// offer-wall button and the management message the caution scene shows.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/record/Value.h"

namespace GameLib {

class SpecialUserData {
 public:
  SpecialUserData() = default;
  // "user_id" and "chara_id" (integers) and "start_time" (text), each when present; a value
  // that is not a dictionary keeps the defaults.
  explicit SpecialUserData(const Value& value);

  int32_t _user_id = 0;
  int32_t _chara_id = 0;
  std::optional<std::string> _start_time;
};

// Kept from the last login answer; an answer without a key leaves its value as it was.
class ApplicationSettingData {
 public:
  static bool getFriendInviteViewFlg() { return _app_friend_invite_flg; }
  static void setFriendInviteViewFlg(bool flg) { _app_friend_invite_flg = flg; }
  static bool GetTapjoyViewFlg() { return _appTapjoyViewFlg; }
  static void SetTapjoyViewFlg(bool flg) { _appTapjoyViewFlg = flg; }
  static const std::optional<std::string>& GetMngMsg() { return _mngMsg; }
  static void SetMngMsg(std::optional<std::string> msg) { _mngMsg = std::move(msg); }

 private:
  static inline bool _app_friend_invite_flg = false;
  static inline bool _appTapjoyViewFlg = false;
  static inline std::optional<std::string> _mngMsg;
};

}  // namespace GameLib
