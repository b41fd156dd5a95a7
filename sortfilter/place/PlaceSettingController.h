#pragma once

// The places of the sort and filter engine (one per kind of list) and the building of a
// place's targets: each object with its bits in the place's filter groups and its name text.

#include <cstdint>
#include <optional>
#include <vector>

#include "sortfilter/process/SortFilterTargetOne.h"

namespace SortFilterPlaceSetting {

class PlaceSettingController {
 public:
  enum class PlaceId : int32_t {
    CharaList = 1,
    TeamEdit = 2,
    Expedition = 3,
    Manage = 4,
    SkillMixer = 5,
    ExchangeChara = 6,
    ExchangeItem = 7,
    LumenBoard = 8,
    CharaDetailSkill = 9,
    CharaDetailTraining = 10,
    PlayersBook = 11,
    AbilityActive = 12,
    AbilityParamUp = 13,
    Scenario = 14,
  };

  // One target per object in order; none for a place outside 1 to 14. At the places whose
  // kind is tested (cards, skills, heroine master rows) an object of another kind throws
  // SortProcessUtility::InvalidCastError; an absent object passes.
  static std::optional<std::vector<SortFilter::SortFilterTargetOne>> CreateTargetList(
      int32_t placeId, const std::vector<SortProcessUtility::SortFilterObject>& objects,
      const std::vector<int32_t>& filterGroupIds);
};

using PlaceId = PlaceSettingController::PlaceId;

}  // namespace SortFilterPlaceSetting
