#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/user/UserDataSet.h"
#include "foundation/singleton/Singleton.h"

class Value;

namespace GameLib {

// The per-user data sets the server delivers on demand. A feature marks the type it needs in
// the request-flag pool ("udreq"); the answer's "udres" stores sets here and "memory_clear"
// drops them. The set classes belong to their features, which install one builder per type at
// start-up; the builders and hooks are kept across resets, the sets are not.
class UserDataManager : public Singleton<UserDataManager> {
 public:
  // Also the bit numbers of "udreq" and the keys of "udres" and "memory_clear".
  enum class DataType : int32_t {
    TRAINING = 1,
    EXPEDITION = 2,
    CAMPAIGN = 3,
    TEAM_EDIT = 4,
    TEAM_BATTLE = 5,
    SKILL_MIXER = 6,
    VOTE = 7,
    VIP = 8,
    EVENT_DATA = 9,
    SHOP_BUY = 10,
    LUMENBOARD_DATA = 11,
    LUMENBOARD_POINT = 12,
    LUMENBOARD_LIST_DATA = 13,
    MANAGE = 14,
    LEAGUE_SETTING_DATA_LOCAL = 15,
    MANAGE_LOG = 16,
    DURATION_PASS = 17,
    PARTYTRACK_SENDREQ = 18,
  };
  static constexpr int32_t DATA_TYPE_MAX = 18;

  // Builds a set from its "udres" member: types 1 and 2 get the value itself, type 5 the
  // value when it is a dictionary (else null), every other type the value's text. A null
  // result (unreadable member) is logged and keeps the set held before.
  using Builder = std::function<std::shared_ptr<UserDataSet>(const Value& value)>;
  static void SetBuilder(DataType type, Builder builder);
  // Type 9 is not cached here: it fills the event list.
  struct EventListHooks {
    std::function<void(const std::string& text)> set_data;
    std::function<void()> clear;
  };
  static void SetEventListHooks(EventListHooks hooks);
  // Marks a type in the request-flag pool of the next request.
  static void SetRequestPoolMarker(std::function<void(DataType)> marker);

  // Builds and stores one set, replacing the old one as a whole; 18 and unknown types are
  // ignored.
  void SetServerResponseData(int32_t data_type, const Value& value);
  // Drops one set so it is fetched again; 9 empties the event list.
  void ClearFormServer(int32_t data_type);
  // Drops the board sets (11 to 13) so they are fetched afresh after a match.
  void ClearAtBeforeMatch();
  // Marks type 15 for the next request unless a fresh set is held and `force` is off.
  bool SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(bool force);

  // Response members: "memory_clear" (type numbers joined by ",") before "udres" (an object
  // keyed by type number). False (logged) when a piece or key is not a type number; the
  // others still apply.
  bool ApplyMemoryClear(std::string_view memory_clear);
  bool ApplyUdres(const Value& udres);

  std::shared_ptr<UserDataSet> GetData(DataType type) const;
  // Stores a set the feature made itself (null drops it); types without a set are ignored.
  void SetData(DataType type, std::shared_ptr<UserDataSet> set);
  template <class T>
  std::shared_ptr<T> Get(DataType type) const {
    return std::dynamic_pointer_cast<T>(GetData(type));
  }
  bool Has(DataType type) const { return GetData(type) != nullptr; }

 private:
  static bool IsCachedType(int32_t data_type);

  std::array<std::shared_ptr<UserDataSet>, DATA_TYPE_MAX + 1> _sets;
};

}  // namespace GameLib
