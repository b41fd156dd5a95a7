/*
 * Works out what a card gains from events: which of its event rows are open, and how large its
 * bonus is. GetCalcCharaSpVal settles the event, takes GetSpecialTotalParam for it and adds the
 * league's share. GetSpecialTotalParam in turn picks the first fitting value from GetSpecialParam
 * and adds GetSpecialParam_fromSkill for the same event. The league share comes from a
 * process-wide callback, which SetLeagueCharaBonus must install first; without it the share is
 * zero.
 */
#include "data/event/CharaEventBonus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/event/EventDataMgr.h"
#include "data/skill/SkillDataPassive.h"

namespace StdChara {

namespace {

// Created at the first call, so installing the callback does not depend on static initialisation
// order.
CharaEventBonus::LeagueCharaBonus& InstalledLeagueBonus() {
  static CharaEventBonus::LeagueCharaBonus bonus;
  return bonus;
}

}  // namespace

CharaEventBonus::EventPeriods CharaEventBonus::GetEventPeriod(const CharaDataEx& card,
                                                              const GameLib::IdFilter& event_ids,
                                                              const GameLib::IdFilter& types,
                                                              int32_t pose, int32_t costume) {
  if (pose == -1) pose = card._pose;
  if (costume == -1) costume = card._costume;
  const GameLib::EventCharaRows rows =
      GameLib::EventCharaDataMgr::GetInstance()->GetEventCharaDataAry(card._chara_id, pose, costume,
                                                                      false);
  EventPeriods periods;
  for (const auto& [event_id, by_type] : rows) {
    if (!GameLib::EventSpecialValues::Keeps(event_ids, event_id)) continue;
    // The entry is made before the types are filtered, so an event none of whose types passes
    // still appears, with an empty inner map; IsEventPeriod counts it as not open.
    auto& event_periods = periods[event_id];
    for (const auto& [type, row] : by_type) {
      if (GameLib::EventSpecialValues::Keeps(types, type)) event_periods[type] = row.IsPeriod();
    }
  }
  return periods;
}

bool CharaEventBonus::IsEventPeriod(const CharaDataEx& card, const GameLib::IdFilter& event_ids,
                                    const GameLib::IdFilter& types, int32_t pose, int32_t costume) {
  for (const auto& [event_id, by_type] : GetEventPeriod(card, event_ids, types, pose, costume)) {
    for (const auto& [type, open] : by_type) {
      if (open) return true;
    }
  }
  return false;
}

GameLib::SpecialValues CharaEventBonus::GetSpecialParam(const CharaDataEx& card,
                                                        const GameLib::IdFilter& event_ids,
                                                        const GameLib::IdFilter& types,
                                                        bool possession_check_flg) {
  const GameLib::EventCharaRows rows =
      GameLib::EventCharaDataMgr::GetInstance()->GetEventCharaDataAry(
          card._chara_id, card._pose, card._costume, possession_check_flg);
  // A row adjusted to 100 or more counts outright; a lower one, such as 50, needs its pose and
  // costume among the card's appearances. The possession flag only steers the row lookup above,
  // and this predicate is passed on either way.
  const auto owns_costume = [&card](const GameLib::EventCharaData& row) {
    return row._param_adj_value >= 100.0f ||
           card._appearance_data.contains(CharaFormat(row._pose, row._costume));
  };
  return GameLib::EventSpecialValues::Collect(rows, event_ids, types, card._rarity, owns_costume);
}

int32_t CharaEventBonus::GetSpecialTotalParam(const CharaDataEx& card,
                                              const GameLib::IdFilter& event_ids,
                                              const GameLib::IdFilter& types,
                                              bool possession_check_flg) {
  namespace Values = GameLib::EventSpecialValues;
  const auto first = Values::FirstJoinedEventPointValue(
      GetSpecialParam(card, event_ids, types, possession_check_flg));
  if (!first) return 0;
  // Added in 64 bits so that two 32-bit parts cannot overflow before the cap. A value of 150 is 50
  // above base; with a skill share of 2 the bonus is 52, while a total of 1200 would be cut to
  // 999.
  const int64_t bonus =
      int64_t{Values::AboveBase(first->value)} + GetSpecialParam_fromSkill(card, first->event_id);
  return static_cast<int32_t>(std::min<int64_t>(bonus, Values::MAX_EVENT_POINT_BONUS));
}

int32_t CharaEventBonus::GetSpecialParam_fromSkill(const CharaDataEx& card, int32_t event_id) {
  int64_t sum = 0;
  for (const CharaSkillData& learned : card._lern_skill) {
    if (!learned._skillData || !learned._skillData->IsPassive()) continue;
    const SkillDataPassive* passive = learned._skillData->PassiveData();
    if (passive && passive->GetEventId() == event_id) sum += passive->GetEventBonus();
  }
  // Kept within 32 bits: each bonus is, their sum need not be.
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
  // A sum of 250 gives 2, 99 gives 0, and -30 is returned undivided.
  if (sum < 1) return static_cast<int32_t>(sum);
  return static_cast<int32_t>(std::floor(static_cast<float>(sum) / 100.0f));
}

int32_t CharaEventBonus::GetCalcCharaSpVal(const CharaDataEx& card, int32_t event_id,
                                           int32_t league_type, int32_t league_id,
                                           int32_t division_id) {
  const auto events = GameLib::EventDataMgr::GetInstance();
  // Event 0 is resolved through the league, while a given id must be known to the event manager;
  // if the lookup fails, the bonus is 0.
  if (event_id == 0) {
    const GameLib::EventDataMgr::Entry entry =
        events->GetEventData_fromLeagueId(league_type, league_id);
    if (!entry) return 0;
    event_id = entry->_eventId;
  } else if (!events->GetEventData(event_id)) {
    return 0;
  }
  // The filter holds this one event, so the first joined value found can belong to no other.
  const int32_t bonus = GetSpecialTotalParam(
      card, std::vector<int32_t>{event_id},
      std::vector<int32_t>{GameLib::EventSpecialValues::EventPointType()}, true);
  if (league_type == -1) return bonus;
  const LeagueCharaBonus& league_bonus = InstalledLeagueBonus();
  if (!league_bonus) return bonus;
  // Added after the cap, so 999 limits the event part alone and not this sum.
  return bonus + league_bonus(event_id, league_type, league_id, division_id, card);
}

void CharaEventBonus::SetLeagueCharaBonus(LeagueCharaBonus bonus) {
  InstalledLeagueBonus() = std::move(bonus);
}

}  // namespace StdChara
