#pragma once

// The rental request's answer: the players on offer with their owners, the owners' deepest
// divisions and the user's friends, in answer order.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

class League2DivisionDataM;
class League2UserInfoData;
class SkillData;
namespace StdChara {
class CharaDataEx;
}

namespace League2Select {

struct RentalOffer {
  // Appends the four blocks, each read only when present. An id that is not a number, or a
  // record that does not read, is logged and left out.
  void Read(const Dict& response);
  // The first owner with that user id, or null.
  std::shared_ptr<League2UserInfoData> GetRentalUserData(int32_t rental_user_id) const;

  std::vector<std::shared_ptr<League2UserInfoData>> _rental_user_data_list;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _rental_chara_data_list;
  std::map<int32_t, std::string> _rental_user_id_deepest_division_id_map;
  std::vector<int32_t> _friend_user_id_list;
};

// "rental[<league man id>]": a played game changes the count, so the key.
std::string RentalCacheKey(int32_t league_id, int32_t division_id, int32_t division_cnt);

// League id and division id of "<league>:<division>"; none without the colon or a number.
std::optional<std::pair<int32_t, int32_t>> ParseDeepestDivision(std::string_view text);

// A copy of the division row a "<league>:<division>" text of the map names for the user, cut
// from the user's own record; null when the user, the text or the row is missing.
std::shared_ptr<League2DivisionDataM> GetDeepestDivisionCopy(
    const std::map<int32_t, std::string>& map, int32_t user_id);

// The detail window's skill rows: the card's skill list with an empty costume row for a card
// without a costume, at least eight (null rows stay empty).
std::vector<std::shared_ptr<SkillData>> RentalSkillRows(const StdChara::CharaDataEx& card);

}  // namespace League2Select
