// The stand-in's friendly-match opponents registered by user id.

#include "tools/devserver/league/FriendMatch.h"

#include <algorithm>
#include <cstdio>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// The owner records of each canned answer.
constexpr const char* kOwnerBlocks[] = {"friendmatch_user_data", "add_user_data", "user_info_data"};

}  // namespace

// Builds the known owners first and the registered list from the registration answer.
// "friendmatch_user_data" is among the owner blocks, so each id registered here already has an
// owner record.
FriendMatch::FriendMatch(std::vector<std::pair<std::string, Dict>> canned, int32_t user_id)
    : _canned(std::move(canned)), _user_id(user_id) {
  for (const auto& [path, answer] : _canned) {
    for (const char* block : kOwnerBlocks) {
      for (const auto& [key, owner] : DictOf(answer.Find(block))) {
        const auto id = NumberOf(DictOf(&owner), "owner_user_id");
        // The first record met for an id is kept, and later answers naming the same owner do not
        // replace it.
        if (!id || Owner(*id)) continue;
        _owners.emplace_back(*id, DictOf(&owner));
      }
    }
    if (path != REGIST_PATH) continue;
    for (const auto& [key, owner] : DictOf(answer.Find("friendmatch_user_data"))) {
      if (const auto id = NumberOf(DictOf(&owner), "owner_user_id")) _registered.push_back(*id);
    }
  }
}

// The pointer reaches into _owners, which is filled only in the constructor and so stays put while
// requests are answered.
const Dict* FriendMatch::Owner(int64_t user_id) const {
  for (const auto& [id, owner] : _owners)
    if (id == user_id) return &owner;
  return nullptr;
}

// Works in two passes: the first reads the whole text into changes, the second applies them. A bad
// entry therefore returns before _registered is touched. The caller holds _mutex.
bool FriendMatch::Apply(std::string_view update_id) {
  std::vector<std::pair<bool, int64_t>> changes;
  for (const std::string& entry : Split(update_id, '|')) {
    // The bars around each change leave empty pieces: "|add,12,5||del,12,6|" has one between the
    // two changes.
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, ',');
    const auto owner = parts.size() == 3 ? NumberText::ParseInt64(parts[1]) : std::nullopt;
    if (!owner || (parts[0] != "add" && parts[0] != "del") || !NumberText::ParseInt64(parts[2]))
      return false;
    changes.emplace_back(parts[0] == "add", *owner);
  }
  // Order matters: add 12 then del 12 leaves 12 off the list, while the reverse leaves it on if
  // there is room. Removing an absent owner does nothing, and a known owner is passed over
  // silently when already listed or when the list is full.
  for (const auto& [is_add, owner] : changes) {
    const auto at = std::find(_registered.begin(), _registered.end(), owner);
    if (!is_add) {
      if (at != _registered.end()) _registered.erase(at);
    } else if (at == _registered.end() && _registered.size() < REGIST_MAX && Owner(owner)) {
      _registered.push_back(owner);
    } else if (!Owner(owner)) {
      std::printf("pitch_devserver: friendly-match owner %lld is not known\n",
                  static_cast<long long>(owner));
    }
  }
  return true;
}

// The caller holds _mutex. The refusals carry "res_code" 0 and tell the screen through "result" 1.
// A missing or unreadable id falls through to the last of them.
Dict FriendMatch::LookUp(const Dict& fields) const {
  const auto id = NumberOf(fields, "id");
  const auto refused = [](const char* message) {
    return Dict{{"res_code", 0}, {"result", 1}, {"msg", message}};
  };
  if (id && *id == _user_id) return refused("That is your own ID.");
  if (id && std::find(_registered.begin(), _registered.end(), *id) != _registered.end())
    return refused("Already on list.");
  const Dict* owner = id ? Owner(*id) : nullptr;
  if (!owner) return refused("No club has this ID.");
  return Dict{{"res_code", 0},
              {"result", 0},
              {"msg", ""},
              {"add_user_data", Dict{{std::to_string(*id), *owner}}}};
}

Dict FriendMatch::Answer(const std::string& path, const Dict& fields) {
  std::lock_guard lock(_mutex);
  // Runs before the path is looked at, so a look-up already sees the additions and removals sent
  // with it.
  if (!Apply(TextOf(fields, "update_id")))
    return Refused(UNREAD_CODE, "The opponent list's changes do not read.");
  if (path == LOOKUP_PATH) return LookUp(fields);
  // The answer for a path without a canned one, such as UPDATE_PATH.
  Dict answer{{"res_code", 0}};
  for (const auto& [canned_path, canned] : _canned)
    if (canned_path == path) answer = canned;
  if (path == REGIST_PATH) {
    Dict owners;
    // Owner is not null here: the constructor and Apply register only ids that have an owner
    // record. Any new way to register must keep to this.
    for (int64_t id : _registered) owners.Set(std::to_string(id), *Owner(id));
    answer.Set("friendmatch_user_data", std::move(owners));
    answer.Set("regist_max", static_cast<int32_t>(REGIST_MAX));
  }
  return answer;
}

// Locks _mutex itself, so it must not be called from Answer or its helpers. The copy stays valid
// after later changes.
std::vector<int64_t> FriendMatch::Registered() const {
  std::lock_guard lock(_mutex);
  return _registered;
}

std::shared_ptr<FriendMatch> InstallFriendMatchRoutes(const RouteKit& kit) {
  std::vector<std::pair<std::string, Dict>> canned;
  for (const char* path : {FriendMatch::REGIST_PATH, FriendMatch::LOOKUP_PATH,
                           FriendMatch::FRIEND_PATH, FriendMatch::RESULT_PATH}) {
    auto answer = kit.Canned("answers" + std::string(path) + ".answer");
    // Returns before any route is set up, so the paths are served together or not at all.
    if (!answer) return nullptr;
    canned.emplace_back(path, std::move(*answer));
  }
  auto match = std::make_shared<FriendMatch>(std::move(canned), kit.account->UserId());
  // UPDATE_PATH has a route but no canned answer. Each handler holds its own copy of the path and
  // shares the one match, so all five work on the same list.
  for (const char* path :
       {FriendMatch::REGIST_PATH, FriendMatch::LOOKUP_PATH, FriendMatch::FRIEND_PATH,
        FriendMatch::RESULT_PATH, FriendMatch::UPDATE_PATH})
    kit.Route(path, [match, route = std::string(path)](const Dict& fields) {
      return match->Answer(route, fields);
    });
  return match;
}

}  // namespace devserver
