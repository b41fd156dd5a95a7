/*
 * Turns the answers to friend requests into one process-wide store that the static accessors
 * expose. setFriendDBData is the entry point: a start answer goes through ReadSceneData and then
 * ReadLists, a search fills the selected user, and an action goes to ReadLists alone. Required
 * reads report into a shared ReadStatus, which must be tested before the values are used.
 * FriendRequests only sends, so its caller must pass the DB_TYPE value that matches the request
 * when the answer arrives.
 */
#include "social_data/friend/StdFriend.h"

#include "data/Def.h"
#include "data/master/MasterRowRead.h"
#include "foundation/record/NumberText.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "social_data/GameRequest.h"
#include "social_data/ResponseRead.h"

namespace Friend {

namespace {

namespace Read = GameLib::MasterRowRead;

// Stands in for a league or update time whose key is missing; a missing user name becomes empty
// text instead.
constexpr const char* kUnknown = "???";

// None means the key is absent. A key that holds null still goes through ToText and yields a
// value.
std::optional<std::string> OptionalText(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  if (!value) return std::nullopt;
  return value->ToText();
}

// One user entry, starting from the cleared record.
StdFriend::FriendData ReadUser(const Dict& entry, ReadStatus& status) {
  StdFriend::FriendData d = StdFriend::ClearedFriendData();
  // The number fields have no default, so a missing one fails the status. The record is still
  // returned, partly filled, and the caller has to check the status before storing it.
  d._user_id = Read::TypedInt(entry, "user_id", std::nullopt, status);
  d._user_lv = Read::TypedInt(entry, "lv", std::nullopt, status);
  d._user_name = OptionalText(entry, "user_name").value_or("");
  d._league_name = OptionalText(entry, "league").value_or(kUnknown);
  d._captain_man_id = Read::TypedInt(entry, "captain_man_id", std::nullopt, status);
  d._captain_chara_id = Read::TypedInt(entry, "captain_chara_id", std::nullopt, status);
  d._pose = Read::TypedInt(entry, "pose", std::nullopt, status);
  d._costume = Read::TypedInt(entry, "costume", std::nullopt, status);
  d._update_time = OptionalText(entry, "update_time").value_or(kUnknown);
  d._new_flg = Read::TypedInt(entry, "new_flg", std::nullopt, status);
  return d;
}

// The entries under "0" to count - 1, in that order, while the status holds.
void ForEachIndexed(const Dict& list, std::string_view name,
                    const std::function<void(const Dict& entry)>& take, ReadStatus& status) {
  // Entries are looked up by number, not taken in the dictionary's own order, so the keys must run
  // without a gap. With keys "0" and "2" the size is 2, and the read fails when it looks for "1".
  for (std::size_t i = 0; i < list.size() && status; ++i) {
    const Value* value = list.Find(std::to_string(i));
    const Dict* entry = value ? value->TryGetDict() : nullptr;
    if (!entry) {
      status.Fail("\"" + std::string(name) + "\" has no entry \"" + std::to_string(i) + "\"");
      return;
    }
    // `take` may fail the same status, which ends the loop before the next entry.
    take(*entry);
  }
}

// Appends to `out` without clearing it; ReadLists empties the vectors first. `invitation` gets the
// fully read user, so it can decide from fields such as _new_flg.
void ReadUserList(const Dict& list, std::string_view name, std::vector<StdFriend::FriendData>& out,
                  const std::function<bool(const StdFriend::FriendData&)>& invitation,
                  ReadStatus& status) {
  ForEachIndexed(
      list, name,
      [&](const Dict& entry) {
        StdFriend::FriendData d = ReadUser(entry, status);
        // Keeps a half-read user out of the list. The users added before it stay.
        if (!status) return;
        d._is_invitation = invitation(d);
        out.push_back(std::move(d));
      },
      status);
}

// Takes no status because the invite data is optional: a list that is missing or of another type
// is skipped, and so is an entry that cannot be parsed. Entries are merged by key, replacing equal
// keys and leaving others, so a clean start depends on initFriendAppData having cleared the maps.
void ReadInviteMaps(const Dict& data, std::map<int32_t, std::map<int32_t, std::string>>& rewards,
                    std::map<int32_t, std::map<std::string, std::string>>& charas,
                    std::map<int32_t, std::map<std::string, int32_t>>& settings) {
  const auto entries = [&data](std::string_view key) -> const Dict* {
    const Value* value = data.Find(key);
    return value ? value->TryGetDict() : nullptr;
  };
  if (const Dict* list = entries("friend_invite_reward_data")) {
    for (const auto& [key, value] : *list) {
      const std::optional<int32_t> step = NumberText::ParseInt32(key);
      const Dict* inner = value.TryGetDict();
      if (!step || !inner) continue;
      std::map<int32_t, std::string> texts;
      for (const auto& [inner_key, inner_value] : *inner) {
        // The inner keys are dropped and the texts numbered by position: {"a": x, "b": y} becomes
        // {0: x, 1: y}.
        texts.emplace(static_cast<int32_t>(texts.size()), inner_value.ToText());
      }
      rewards[*step] = std::move(texts);
    }
  }
  if (const Dict* list = entries("reward_chara_data_list")) {
    for (const auto& [key, value] : *list) {
      const Dict* inner = value.TryGetDict();
      // The id comes from inside the record, not from the outer key. It is parsed from its text
      // form, so a number and a numeric string both work.
      const Value* id = inner ? inner->Find("chara_id") : nullptr;
      const std::optional<int32_t> chara_id =
          id ? NumberText::ParseInt32(id->ToText()) : std::nullopt;
      if (!chara_id) continue;
      const Value* name = inner->Find("name");
      charas[*chara_id] = {{"chara_id", id->ToText()}, {"name", name ? name->ToText() : ""}};
    }
  }
  if (const Dict* list = entries("reward_chara_setting_list")) {
    for (const auto& [key, value] : *list) {
      const std::optional<int32_t> chara_id = NumberText::ParseInt32(key);
      const Dict* inner = value.TryGetDict();
      if (!chara_id || !inner) continue;
      // A part that is missing or not a number is left out of the map, so readers must not expect
      // both "pose" and "costume". A character with neither still gets an empty entry.
      std::map<std::string, int32_t> setting;
      for (const char* part : {"pose", "costume"}) {
        if (const Value* v = inner->Find(part)) {
          if (const auto n = NumberText::ParseInt32(v->ToText())) setting[part] = *n;
        }
      }
      settings[*chara_id] = std::move(setting);
    }
  }
}

Value FriendScene() {
  return Value(static_cast<int32_t>(GameLib::FriendDef::APPLICATE_SCENE::FRIEND));
}

}  // namespace

// Built on first use and then shared by all accessors. Those that return references point into
// this object, so a later answer changes what they show.
StdFriend::Store& StdFriend::S() {
  static Store store;
  return store;
}

// ReadLists uses this list both to check the rental answer and to copy it, so a key added here
// also becomes required from the server.
const std::vector<std::string>& StdFriend::RentalKeys() {
  static const std::vector<std::string> keys = {"rental_point",
                                                "rental_point_max",
                                                "rental_reward_get_flg",
                                                "rental_reward_type",
                                                "rental_reward_item_id",
                                                "rental_reward_num",
                                                "rental_next_reward_type",
                                                "rental_next_reward_item_id",
                                                "rental_next_reward_num"};
  return keys;
}

StdFriend::FriendData StdFriend::ResetFriendData() {
  FriendData d;
  d._user_id = d._user_lv = d._captain_man_id = d._captain_chara_id = d._pose = d._costume =
      d._new_flg = -1;
  return d;
}

// The posting texts, the two event ids, the typed search text and the dialog type are not touched
// here. ReadSceneData overwrites the posting texts and event ids only when the answer carries
// them.
void StdFriend::initFriendAppData() {
  Store& s = S();
  s._friend_max_num = 0;
  s._friend_apply_max_num = 0;
  s._friend_request_receive_num = 0;
  // Empty text, not null; null is what ReadSceneData stores when the server sends a null code.
  s._user_friend_code = std::string();
  s._friend_tab_change_flg = false;
  s._app_dialog_view_flg = false;
  s._app_dialog_fnc_flg = false;
  s._search_dialog_flg = false;
  // The store is created with 0 here, which stands for the full own list, so this step is what
  // makes "none pending" true.
  s._max_dialog_type = MAX_DIALOG_NONE;
  s._inviteNum = 0;
  s._select_user_friend_data = ClearedFriendData();
  s._inviteRewardData.clear();
  s._rewardCharaDataList.clear();
  s._rewardCharaSettingList.clear();
  s._inviteCodeData = Dict();
  s._webPageUrl.clear();
}

void StdFriend::initFriendDBData() {
  Store& s = S();
  s._friend_data_list.clear();
  s._friend_approval_data_list.clear();
  s._friend_apply_data_list.clear();
  // Needed for a fresh rental panel, because ReadLists keeps the old values when the server sends
  // an empty rental dictionary.
  s._friend_rental_data.clear();
}

// Unlike initFriendAppData, this leaves the invite maps, the invite codes, the web page address
// and the pending limit dialog as they are, but it also empties the lists.
void StdFriend::ClearFriendData() {
  Store& s = S();
  s._friend_max_num = 0;
  s._friend_apply_max_num = 0;
  s._friend_request_receive_num = 0;
  s._user_friend_code = std::string();
  s._select_user_friend_data = ClearedFriendData();
  s._friend_tab_change_flg = false;
  s._app_dialog_view_flg = false;
  s._app_dialog_fnc_flg = false;
  s._search_dialog_flg = false;
  initFriendDBData();
}

bool StdFriend::setFriendDBData(const Dict& a_result_data, int32_t a_type, bool isApplicate,
                                ReadStatus& status) {
  // A start answer is not asked for "exe_result"; for every other kind the key is required.
  if (a_type != DB_TYPE_START) {
    const int32_t result = Read::TypedInt(a_result_data, "exe_result", std::nullopt, status);
    if (!status) return false;
    // The panel does not end the read: the lists in the same answer are still taken. For the
    // user's own application a 0 raises no panel here.
    if (result == 0 && !isApplicate) {
      GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(ERROR_CODE_ACTION, nullptr);
    }
    // Turns the server's code into the pending limit dialog, for example -10 into 0. Any other
    // result leaves the earlier pending value in place, so whoever shows the dialog has to reset
    // it.
    switch (result) {
      case -100:
        S()._max_dialog_type = 1;
        break;
      case -10:
        S()._max_dialog_type = 0;
        break;
      case -1:
        S()._max_dialog_type = 2;
        break;
      default:
        break;
    }
  }
  // On success a start answer continues to ReadLists at the end, since it carries the three lists
  // as well.
  if (a_type == DB_TYPE_START && !ReadSceneData(a_result_data, status)) return false;
  if (a_type == DB_TYPE_SEARCH) {
    const Dict* hits = SocialRead::RequiredDict(a_result_data, "seach_friend_data", status);
    if (!hits) return false;
    // No hit is a valid answer: the cleared record, whose name is null, tells the scene that
    // nobody was found.
    if (hits->empty()) {
      S()._select_user_friend_data = ClearedFriendData();
      return true;
    }
    // Each hit overwrites the selected user, so with several hits the last one stays. The three
    // lists are left alone.
    ForEachIndexed(
        *hits, "seach_friend_data",
        [&status](const Dict& entry) {
          FriendData d = ReadUser(entry, status);
          if (status) S()._select_user_friend_data = d;
        },
        status);
    return status.ok();
  }
  return ReadLists(a_result_data, isApplicate, status);
}

bool StdFriend::ReadSceneData(const Dict& data, ReadStatus& status) {
  Store& s = S();
  s._friend_max_num = Read::TypedInt(data, "friend_max", std::nullopt, status);
  // The key must be present but its value may be null, so its presence is tested by hand. The
  // status check that follows guards the dereference of `code`.
  if (!data.Find("friend_code")) status.Fail("\"friend_code\" is missing");
  if (!status) return false;
  const Value* code = data.Find("friend_code");
  s._user_friend_code = code->IsNull() ? std::nullopt : std::optional(code->ToText());
  s._friend_request_receive_num = Read::TypedInt(data, "request_receive_num", std::nullopt, status);
  s._friend_apply_max_num = Read::TypedInt(data, "friend_apply_max", std::nullopt, status);
  if (!status) return false;
  // The invite count may be absent, which keeps the stored number, but a present value of the
  // wrong type fails the whole read.
  if (data.Find("friend_invite_num")) {
    s._inviteNum = Read::TypedInt(data, "friend_invite_num", std::nullopt, status);
    if (!status) return false;
  }
  ReadInviteMaps(data, s._inviteRewardData, s._rewardCharaDataList, s._rewardCharaSettingList);
  if (const Value* codes = data.Find("code_data_list"); codes && codes->IsDict()) {
    s._inviteCodeData = *codes->TryGetDict();
  }
  if (const auto text = OptionalText(data, "post_text_twitter")) s.posts_text_twitter = *text;
  if (const auto text = OptionalText(data, "post_text_line")) s.posts_text_line = *text;
  if (const auto text = OptionalText(data, "web_page_url")) s._webPageUrl = *text;
  // Pairs each key with the store field it fills. Text that is not a number leaves the id
  // unchanged.
  for (const auto& [key, field] : {std::pair{"twitter_event_id", &s._twitter_event_id},
                                   std::pair{"line_event_id", &s._line_event_id}}) {
    if (const auto text = OptionalText(data, key)) {
      if (const auto id = NumberText::ParseInt32(*text)) *field = *id;
    }
  }
  return true;
}

bool StdFriend::ReadLists(const Dict& data, bool isApplicate, ReadStatus& status) {
  // All three lists are looked up before any is cleared, so an answer lacking one keeps the old
  // lists. A bad entry found later leaves the lists partly filled.
  const Dict* friends = SocialRead::RequiredDict(data, "friend_list", status);
  const Dict* approvals = SocialRead::RequiredDict(data, "friend_applicate_list", status);
  const Dict* applies = SocialRead::RequiredDict(data, "friend_apply_list", status);
  if (!status) return false;
  Store& s = S();
  s._friend_data_list.clear();
  s._friend_approval_data_list.clear();
  s._friend_apply_data_list.clear();
  const auto never = [](const FriendData&) { return false; };
  ReadUserList(*friends, "friend_list", s._friend_data_list, never, status);
  ReadUserList(*approvals, "friend_applicate_list", s._friend_approval_data_list, never, status);
  // A sent request is marked when its _new_flg is 0; in the answer to the user's own application
  // every entry is marked. With _new_flg 1 and isApplicate false the mark stays off.
  ReadUserList(
      *applies, "friend_apply_list", s._friend_apply_data_list,
      [isApplicate](const FriendData& d) { return d._new_flg == 0 || isApplicate; }, status);
  const Dict* rental = SocialRead::RequiredDict(data, "friend_rental_data", status);
  // Also catches a failure from the three list reads above, before `rental` is used.
  if (!status) return false;
  if (rental->empty()) return true;
  // Every key is checked before the first is copied, so the rental map never mixes old and new
  // values.
  for (const std::string& key : RentalKeys()) {
    if (!rental->Find(key)) status.Fail("\"friend_rental_data\" lacks \"" + key + "\"");
  }
  if (!status) return false;
  for (const std::string& key : RentalKeys())
    s._friend_rental_data[key] = rental->Find(key)->ToText();
  return true;
}

// The switch has no default, so a new action without a case here would be sent to an empty path.
const char* FriendRequests::ActionPath(Action action) {
  switch (action) {
    case Action::APPLICATE:
      return "web/friend/exe_friend_applicate.php";
    case Action::REFUSE:
      return "web/friend/exe_friend_refuse.php";
    case Action::PERMIT:
      return "web/friend/exe_friend_permit.php";
    case Action::RELEASE:
      return "web/friend/exe_friend_release.php";
    case Action::WITHDRAW:
      return "web/friend/exe_friend_withdraw.php";
  }
  return "";
}

void FriendRequests::StartSceneData(HttpLoader& loader) {
  const Dict none;
  SocialRequest::Start(loader, START_KEY, START_PATH, &none);
}

void FriendRequests::StartAction(HttpLoader& loader, Action action, int32_t target_user_id) {
  const Dict fields{{"target_user_id", Value(target_user_id)}, {"scene", FriendScene()}};
  SocialRequest::Start(loader, UPDATE_KEY, ActionPath(action), &fields);
}

// Uses the same UPDATE_KEY as the actions, so the key alone does not tell a search answer from an
// action answer.
void FriendRequests::StartSearch(HttpLoader& loader, const std::string& text) {
  const Dict fields{{"target_user_id", Value(text)}, {"scene", FriendScene()}};
  SocialRequest::Start(loader, UPDATE_KEY, SEARCH_PATH, &fields);
}

}  // namespace Friend
