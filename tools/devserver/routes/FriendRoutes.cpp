// The stand-in's friends and their actions.

#include "tools/devserver/routes/FriendRoutes.h"

#include <algorithm>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Keeps three lists of users (friends, requests received, requests sent) and moves users between
// them as actions arrive. The canned answers fill the lists once, and later answers lay the
// current lists over the canned members. The public methods take the mutex; Lists, ActLocked and
// Known do not, and rely on their caller holding it. A separate pool of known users supplies the
// records for searches and new requests.
std::vector<Dict> Entries(const Value* list) {
  std::vector<Dict> users;
  if (list && list->IsList()) {
    for (const Value& user : list->AsList())
      if (user.IsDict()) users.push_back(user.AsDict());
  }
  for (const auto& [key, user] : DictOf(list))
    if (user.IsDict()) users.push_back(user.AsDict());
  return users;
}

// Uses the size so far as the next key, so the entries run "0", "1", "2" without gaps, even after
// a removal from the middle.
Dict Numbered(const std::vector<Dict>& users) {
  Dict list;
  for (const Dict& user : users) list.Set(std::to_string(list.size()), user);
  return list;
}

// An entry without a readable "user_id" matches no id, not even 0.
bool Holds(const std::vector<Dict>& users, int64_t user_id) {
  return std::any_of(users.begin(), users.end(),
                     [user_id](const Dict& user) { return NumberOf(user, "user_id") == user_id; });
}

// Removes every entry with the id, so duplicates go together.
void Drop(std::vector<Dict>& users, int64_t user_id) {
  std::erase_if(users,
                [user_id](const Dict& user) { return NumberOf(user, "user_id") == user_id; });
}

}  // namespace

// The pool is filled here from the three lists and the canned search hits. The actions do not
// touch it, so a released friend can still be found by a search.
Friends::Friends(const Dict& canned, const Dict& search, std::shared_ptr<AccountStore> account)
    : _canned(canned), _account(std::move(account)) {
  _friends = Entries(canned.Find("friend_list"));
  _received = Entries(canned.Find("friend_applicate_list"));
  _sent = Entries(canned.Find("friend_apply_list"));
  for (const auto* users : {&_friends, &_received, &_sent})
    _known.insert(_known.end(), users->begin(), users->end());
  for (const Dict& hit : Entries(search.Find("seach_friend_data"))) _known.push_back(hit);
}

// The first match wins, which puts the lists' records before the search hits. The pointer leads
// into the pool and stays valid because the pool does not change after construction.
const Dict* Friends::Known(int64_t user_id) const {
  const auto found = std::find_if(_known.begin(), _known.end(), [user_id](const Dict& user) {
    return NumberOf(user, "user_id") == user_id;
  });
  return found == _known.end() ? nullptr : &*found;
}

// The order of the writes matters: account keys first, canned members over them, current values
// last. Setting the canned members later would bring back the original lists.
Dict Friends::Lists(int32_t result) const {
  Dict answer = _account->SystemKeys();
  for (const auto& [key, value] : _canned) answer.Set(key, value);
  answer.Set("res_code", 0);
  answer.Set("exe_result", result);
  answer.Set("friend_max", _account->FriendMax());
  answer.Set("request_receive_num", static_cast<int32_t>(_received.size()));
  answer.Set("friend_list", Numbered(_friends));
  answer.Set("friend_applicate_list", Numbered(_received));
  answer.Set("friend_apply_list", Numbered(_sent));
  return answer;
}

Dict Friends::Data() const {
  std::lock_guard lock(_mutex);
  Dict answer = Lists(DONE);
  // Lists writes a result for an action; a plain read has none, so the member is taken out again.
  answer.Erase("exe_result");
  return answer;
}

int32_t Friends::FriendCount() const {
  std::lock_guard lock(_mutex);
  return static_cast<int32_t>(_friends.size());
}

// Checks before it changes, so a result other than DONE leaves the lists as they were. The caller
// holds the mutex.
int32_t Friends::ActLocked(Action action, int64_t user_id) {
  switch (action) {
    case Action::APPLY: {
      // Refuses a missing target (read as 0), the user's own id, a present friend and a repeated
      // request.
      if (user_id <= 0 || user_id == _account->UserId() || Holds(_friends, user_id) ||
          Holds(_sent, user_id))
        return ALREADY;
      if (static_cast<int32_t>(_friends.size()) >= _account->FriendMax()) return FRIENDS_FULL;
      // Without a readable "friend_apply_max" the limit is 0, and new requests are refused as
      // full.
      if (static_cast<int64_t>(_sent.size()) >= NumberOf(_canned, "friend_apply_max").value_or(0))
        return REQUESTS_FULL;
      // A user the lists do not know yet (a lender met in a match) with what her row needs.
      const Dict* user = Known(user_id);
      _sent.push_back(user ? *user
                           : Dict{{"user_id", user_id},
                                  {"lv", 1},
                                  {"captain_man_id", 0},
                                  {"captain_chara_id", 0},
                                  {"pose", 0},
                                  {"costume", 0},
                                  {"new_flg", 0}});
      return DONE;
    }
    case Action::PERMIT: {
      const auto found = std::find_if(_received.begin(), _received.end(), [user_id](const Dict& u) {
        return NumberOf(u, "user_id") == user_id;
      });
      if (found == _received.end()) return ALREADY;
      // Checked before the request is removed, so a full friend list keeps the request waiting.
      if (static_cast<int32_t>(_friends.size()) >= _account->FriendMax()) return FRIENDS_FULL;
      // Copied first, because the erase below invalidates `found`.
      Dict user = *found;
      user.Set("new_flg", 1);
      _received.erase(found);
      _friends.push_back(std::move(user));
      return DONE;
    }
    case Action::REFUSE:
      if (!Holds(_received, user_id)) return ALREADY;
      Drop(_received, user_id);
      return DONE;
    case Action::RELEASE:
      if (!Holds(_friends, user_id)) return ALREADY;
      Drop(_friends, user_id);
      return DONE;
    case Action::WITHDRAW:
      if (!Holds(_sent, user_id)) return ALREADY;
      Drop(_sent, user_id);
      return DONE;
  }
  // Reached only by a value outside the listed actions.
  return ALREADY;
}

// The change and the answer share one lock, so the lists returned show the state right after this
// action. A refused action still gets the full lists, with the reason in "exe_result".
Dict Friends::Act(Action action, const Dict& fields) {
  std::lock_guard lock(_mutex);
  return Lists(ActLocked(action, NumberOf(fields, "target_user_id").value_or(0)));
}

// Applies by the same rules as Act but answers with a message instead of the lists; every result
// other than DONE gets the same refusal.
Dict Friends::ApplyFromTreatment(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const int32_t result = ActLocked(Action::APPLY, NumberOf(fields, "target_user_id").value_or(0));
  if (result != DONE) return Refused(2, "A friend request cannot be sent to this user.");
  return Dict{{"res_code", 0}, {"message", "A friend request was sent."}, {"update_state", "2"}};
}

Dict Friends::Search(const Dict& fields) const {
  const auto user_id = NumberOf(fields, "target_user_id");
  std::lock_guard lock(_mutex);
  // The user's own id and an unknown one both give an empty hit, still answered as done. The
  // record is the pool's, so a later "new_flg" change does not show here.
  const Dict* hit = user_id && *user_id != _account->UserId() ? Known(*user_id) : nullptr;
  return Dict{{"res_code", 0},
              {"exe_result", DONE},
              {"seach_friend_data", hit ? Dict{{"0", *hit}} : Dict{}}};
}

// Returns null and adds no route unless both canned answers read.
std::shared_ptr<Friends> InstallFriendRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(Friends::DATA_ANSWER);
  const auto search = canned ? kit.Canned(Friends::SEARCH_ANSWER) : std::nullopt;
  if (!search) return nullptr;
  auto friends = std::make_shared<Friends>(*canned, *search, kit.account);
  kit.Route(Friends::DATA_PATH, [friends](const Dict&) { return friends->Data(); });
  // The five list actions differ only in path and action. The handler copies the action, since the
  // loop's variable is gone when a request arrives.
  for (const auto& [path, action] : {std::pair{Friends::APPLY_PATH, Friends::Action::APPLY},
                                     std::pair{Friends::PERMIT_PATH, Friends::Action::PERMIT},
                                     std::pair{Friends::REFUSE_PATH, Friends::Action::REFUSE},
                                     std::pair{Friends::RELEASE_PATH, Friends::Action::RELEASE},
                                     std::pair{Friends::WITHDRAW_PATH, Friends::Action::WITHDRAW}})
    kit.Route(path, [friends, action = action](const Dict& fields) {
      return friends->Act(action, fields);
    });
  kit.Route(Friends::TREATMENT_APPLY_PATH,
            [friends](const Dict& fields) { return friends->ApplyFromTreatment(fields); });
  kit.Route(Friends::SEARCH_PATH,
            [friends](const Dict& fields) { return friends->Search(fields); });
  return friends;
}

}  // namespace devserver
