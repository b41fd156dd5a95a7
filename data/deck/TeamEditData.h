#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"

class Value;

namespace GameLib {

// The team-edit data set (per-user data type TEAM_EDIT, response key "team_edit_res"): the
// unlocked formations.
class TeamEditData : public UserDataSet {
 public:
  // Replaces the list with the ids of a team-edit text: TAB-separated, item 1 the formation
  // ids joined by "," (empty for none). A text without a TAB or with an id that is not a
  // decimal number is refused (false, logged) and the list stays as it was.
  bool SetResponseStr(std::string_view text);
  // The cached set stays valid.
  bool IsValid() const { return true; }

  // The data cache's builder of type TEAM_EDIT: a new set from the member's text, null when
  // the text is refused.
  static std::shared_ptr<UserDataSet> Build(const Value& value);

  std::vector<int32_t> _releaseFormationIdList;
};

}  // namespace GameLib
