// The process-wide store of the friend scene: the three user lists, the limits, the rental
// panel data, the invite data, the selected user and the flags the scene's parts hand work
// over with; and the reading of the friend requests' answers.
#pragma once

// The server owns every friendship: after each action it sends all three lists anew and the
// store replaces its lists; the client never moves an entry itself. The friend scene resets
// the store at entry (initFriendAppData, initFriendDBData) and clears it when it leaves
// (ClearFriendData). Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class HttpLoader;

namespace Friend {

class StdFriend {
 public:
  // A value record, copied wherever it goes.
  struct FriendData {
    int32_t _user_id = 0;
    int32_t _user_lv = 0;
    // Null only in the reset and cleared records: no user selected (or none found).
    std::optional<std::string> _user_name;
    std::optional<std::string> _league_name;
    int32_t _captain_man_id = 0;
    int32_t _captain_chara_id = 0;
    int32_t _pose = 0;
    int32_t _costume = 0;
    std::optional<std::string> _update_time;
    int32_t _new_flg = 0;
    bool _is_invitation = false;  // a sent request shown as already related
  };

  static constexpr int32_t DB_TYPE_START = 0;
  static constexpr int32_t DB_TYPE_EXE = 1;
  static constexpr int32_t DB_TYPE_SEARCH = 2;
  // The search field in design coordinates (1138 x 640).
  static constexpr int32_t INPUT_BOX_X = 195;
  static constexpr int32_t INPUT_BOX_Y = 240;
  static constexpr int32_t INPUT_BOX_WIDTH = 550;
  static constexpr int32_t INPUT_BOX_HEIGHT = 38;
  static constexpr int32_t INPUT_FONT_SIZE = 38;
  static constexpr int32_t INPUT_STRING_LIMIT = 12;
  // The error panel of an action the server answered with 0.
  static constexpr int32_t ERROR_CODE_ACTION = 5001;

  enum class TabType : int32_t {
    NONE = -1,
    FELLOW_LIST = 0,
    FELLOW_APPROVAL = 1,
    FELLOW_APPLY = 2
  };
  enum class DialogType : int32_t {
    NONE = -1,
    APPLICATE = 0,
    APPLICATE_MAX = 1,
    REFUSE = 2,
    PERMIT = 3,
    RELEASE = 4,
    SEARCH = 5,
    WITHDRAW = 6
  };
  enum class FooterButtonType : int32_t { NONE = -1, BACK = 0, MENU = 1 };
  enum class BtnActionType : int32_t {
    NONE = -1,
    LIST_DELETE = 0,
    LIST_REJECT = 1,
    LIST_APPROVAL = 2,
    LIST_APPLICATE = 3,
    LIST_WITHDRAW = 4,
    DIALOG_DELETE = 5,
    DIALOG_REJECT = 6,
    DIALOG_APPROVAL = 7,
    DIALOG_APPLICATE = 8,
    DIALOG_WITHDRAW = 9,
    SEARCH = 10,
    DIALOG_SEARCH = 11,
    DIALOG_BACK = 12
  };
  // Pending limit dialog: -1 none, 0 own list full, 1 the other's list full, 2 requests full.
  static constexpr int32_t MAX_DIALOG_NONE = -1;

  // The nine rental-point keys, all held as decimal text.
  static const std::vector<std::string>& RentalKeys();

  // Every id -1, texts null, flag off.
  static FriendData ResetFriendData();
  // Every field zero, null or off.
  static FriendData ClearedFriendData() { return FriendData{}; }

  // --- life cycle ---
  static void initFriendAppData();
  static void initFriendDBData();
  static void ClearFriendData();
  // Reads one answer of the kind `a_type`; `isApplicate` for the answer to the user's own
  // friend request. False at the first key that is missing or of another type; what was taken
  // before it stays.
  static bool setFriendDBData(const Dict& a_result_data, int32_t a_type, bool isApplicate,
                              ReadStatus& status);

  // --- accessors ---
  static const std::vector<FriendData>& getFriendList() { return S()._friend_data_list; }
  static const std::vector<FriendData>& getFriendApprovalList() {
    return S()._friend_approval_data_list;
  }
  static const std::vector<FriendData>& getFriendApplyList() { return S()._friend_apply_data_list; }
  static const std::map<std::string, std::string>& getFriendRentalData() {
    return S()._friend_rental_data;
  }
  static int32_t getFriendNum() { return static_cast<int32_t>(S()._friend_data_list.size()); }
  static int32_t getFriendApplyNum() {
    return static_cast<int32_t>(S()._friend_apply_data_list.size());
  }
  static int32_t getFriendMaxNum() { return S()._friend_max_num; }
  static void setFriendMaxNum(int32_t n) { S()._friend_max_num = n; }
  static int32_t getFriendApplyMaxNum() { return S()._friend_apply_max_num; }
  static void setFriendApplyMaxNum(int32_t n) { S()._friend_apply_max_num = n; }
  static int32_t getRequestRecieveNum() { return S()._friend_request_receive_num; }
  static void setRequestRecieveNum(int32_t n) { S()._friend_request_receive_num = n; }
  static const std::optional<std::string>& getUserFriendCode() { return S()._user_friend_code; }
  static void setUserFriendCode(std::optional<std::string> code) {
    S()._user_friend_code = std::move(code);
  }
  static int32_t GetUserInviteNum() { return S()._inviteNum; }
  static void SetUserInviteNum(int32_t n) { S()._inviteNum = n; }
  static const std::map<int32_t, std::map<int32_t, std::string>>& GetInviteRewardData() {
    return S()._inviteRewardData;
  }
  static void SetInviteRewardData(std::map<int32_t, std::map<int32_t, std::string>> data) {
    S()._inviteRewardData = std::move(data);
  }
  static const std::map<int32_t, std::map<std::string, std::string>>& GetRewardCharaData() {
    return S()._rewardCharaDataList;
  }
  static void SetRewardCharaData(std::map<int32_t, std::map<std::string, std::string>> data) {
    S()._rewardCharaDataList = std::move(data);
  }
  static const std::map<int32_t, std::map<std::string, int32_t>>& GetRewardCharaSettingData() {
    return S()._rewardCharaSettingList;
  }
  static void SetRewardCharaSettingData(std::map<int32_t, std::map<std::string, int32_t>> data) {
    S()._rewardCharaSettingList = std::move(data);
  }
  static const Dict& GetInviteCodeData() { return S()._inviteCodeData; }
  static const std::string& GetWebPageUrl() { return S()._webPageUrl; }
  static const std::string& GetPostsTextTwitter() { return S().posts_text_twitter; }
  static const std::string& GetPostsTextLine() { return S().posts_text_line; }
  static int32_t GetTwitterEventId() { return S()._twitter_event_id; }
  static int32_t GetLineEventId() { return S()._line_event_id; }
  static FriendData getFriendUserData() { return S()._select_user_friend_data; }
  static void setFriendUserData(const FriendData& data) { S()._select_user_friend_data = data; }
  static const std::string& getFriendInputId() { return S()._friend_input_id; }
  static void setFriendInputId(std::string text) { S()._friend_input_id = std::move(text); }
  static bool getFriendTabChangeFlg() { return S()._friend_tab_change_flg; }
  static void setFriendTabChangeFlg(bool f) { S()._friend_tab_change_flg = f; }
  static bool getAppDialogViewFlg() { return S()._app_dialog_view_flg; }
  static void setAppDialogViewFlg(bool f) { S()._app_dialog_view_flg = f; }
  static bool getAppDialogFncFlg() { return S()._app_dialog_fnc_flg; }
  static void setAppDialogFncFlg(bool f) { S()._app_dialog_fnc_flg = f; }
  static bool getSeachDialogFlg() { return S()._search_dialog_flg; }
  static void setSeachDialogFlg(bool f) { S()._search_dialog_flg = f; }
  static int32_t getMaxDialogViewType() { return S()._max_dialog_type; }
  static void setMaxDialogViewType(int32_t t) { S()._max_dialog_type = t; }
  static DialogType getAppDialogViewType() { return S()._app_dialog_type; }
  static void setAppDialogViewType(DialogType t) { S()._app_dialog_type = t; }

 private:
  struct Store {
    int32_t _friend_max_num = 0;
    int32_t _friend_apply_max_num = 0;
    int32_t _friend_request_receive_num = 0;
    std::optional<std::string> _user_friend_code;
    std::string _friend_input_id;
    int32_t _inviteNum = 0;
    std::map<int32_t, std::map<int32_t, std::string>> _inviteRewardData;
    std::map<int32_t, std::map<std::string, std::string>> _rewardCharaDataList;
    std::map<int32_t, std::map<std::string, int32_t>> _rewardCharaSettingList;
    Dict _inviteCodeData;
    std::string posts_text_twitter;
    std::string posts_text_line;
    std::string _webPageUrl;
    int32_t _twitter_event_id = -1;
    int32_t _line_event_id = -1;
    FriendData _select_user_friend_data;
    std::vector<FriendData> _friend_data_list;
    std::vector<FriendData> _friend_approval_data_list;
    std::vector<FriendData> _friend_apply_data_list;
    std::map<std::string, std::string> _friend_rental_data;
    bool _friend_tab_change_flg = false;
    bool _app_dialog_view_flg = false;
    bool _app_dialog_fnc_flg = false;
    bool _search_dialog_flg = false;
    int32_t _max_dialog_type = 0;
    DialogType _app_dialog_type = DialogType::APPLICATE;
  };
  static Store& S();
  static bool ReadSceneData(const Dict& data, ReadStatus& status);
  static bool ReadLists(const Dict& data, bool isApplicate, ReadStatus& status);
};

// The friend scene's requests, each through its own loader, normal mode, token check on.
struct FriendRequests {
  static constexpr const char* START_KEY = "scene_start";
  static constexpr const char* UPDATE_KEY = "scene_update";
  static constexpr const char* START_PATH = "web/friend/get_friend_data.php";
  static constexpr const char* SEARCH_PATH = "web/friend/exe_friend_search.php";

  // The five actions on a selected user.
  enum class Action { APPLICATE, REFUSE, PERMIT, RELEASE, WITHDRAW };
  static const char* ActionPath(Action action);

  // The scene data (an empty field set), read as DB_TYPE_START.
  static void StartSceneData(HttpLoader& loader);
  // "target_user_id" (the user's id) and "scene" 3; read as DB_TYPE_EXE, an application with
  // isApplicate.
  static void StartAction(HttpLoader& loader, Action action, int32_t target_user_id);
  // "target_user_id" (the typed text as text) and "scene" 3; read as DB_TYPE_SEARCH.
  static void StartSearch(HttpLoader& loader, const std::string& text);
};

}  // namespace Friend
