/*
 * Turns a division's records into the values its row displays, keeping no state between calls. A
 * missing record counts as locked and as not in play. Score attack rows depend on the unlock state
 * alone, both for the button mode and for the row brought into view, while other rows also look at
 * whether the division is in play.
 */
#include "league/select/windows/division/DivisionRowState.h"

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"

namespace League2Select {
namespace {

constexpr const char* kBu = "\xE9\x83\xA8";  // 部
constexpr int32_t kUnlockByValue = 2;
constexpr int32_t kUnlockByClear = 3;

bool IsUnlock(const League2DivisionDataM& division) {
  const auto record = division.GetDivisionDataI();
  return record && record->IsUnlock();
}

bool IsScoreAttackEvent(const League2DivisionDataM& division) {
  return division.IsScoreAttackEvent();
}

std::string RemoveAll(std::string text, const std::string& mark) {
  // The search resumes where the mark was erased, since the rest of the text has moved there, so
  // adjacent marks go too. The mark must not be empty, or the loop would not end.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.erase(at, mark.size());
  }
  return text;
}

}  // namespace

BTN_MODE GetDivisionBtnMode(const League2DivisionDataM& division) {
  if (IsScoreAttackEvent(division))
    return IsUnlock(division) ? BTN_MODE::CHALLENGE : BTN_MODE::LOCK;
  if (!IsUnlock(division)) return BTN_MODE::LOCK;
  const auto record = division.GetDivisionDataI();
  // IsUnlock has already shown that the record exists. A cleared division that is in play again
  // stays CHALLENGE.
  if (record->IsPlaying(true) || !record->IsClear()) return BTN_MODE::CHALLENGE;
  return BTN_MODE::RETRY;
}

bool IsDivisionJoining(const League2DivisionDataM& division) {
  const auto record = division.GetDivisionDataI();
  return !IsScoreAttackEvent(division) && record && record->IsPlaying(true);
}

DivisionGrade GetDivisionGrade(const std::string& name) {
  // The order matters for a name with both marks: it counts as BU and keeps its "+". "2+" alone
  // gives PLUS with "2".
  if (name.find(kBu) != std::string::npos) return {DivisionGrade::Kind::BU, RemoveAll(name, kBu)};
  if (name.find('+') != std::string::npos) return {DivisionGrade::Kind::PLUS, RemoveAll(name, "+")};
  return {DivisionGrade::Kind::OTHER, name};
}

int32_t GetDivisionViewIndex(const League2DataM& league) {
  const auto& rows = league.GetDivisionDataMList();
  int32_t index = static_cast<int32_t>(rows.size()) - 1;
  if (league.IsEvent_ScoreAttack()) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (IsUnlock(*rows[i])) return static_cast<int32_t>(i);
    }
    return index;
  }
  // The test compares i before lowering it, so three rows are visited as 2, 1, 0 and the unsigned
  // index ends the loop without a wrapped value reaching the body.
  for (size_t i = rows.size(); i-- > 0;) {
    const auto record = rows[i]->GetDivisionDataI();
    if (record && record->IsPlaying(true)) return static_cast<int32_t>(i);
  }
  return index;
}

std::string GetDivisionLockText(const League2DivisionDataM& division) {
  // A start time takes precedence over the unlock type.
  const std::string start = division.GetUnlockStartTimeStr();
  if (!start.empty()) return start + "Unlocked after";
  switch (division.GetUnlockType()) {
    case kUnlockByValue:
      return std::to_string(division.GetUnlockVal()) + " Unlocked ";
    case kUnlockByClear: {
      // Here the unlock value is the id of another division in the same league; if that is not
      // found, the brackets stay empty.
      const auto other =
          GameLib::GameMgr::GetLeagueDivisionDataM(division._league_id, division.GetUnlockVal());
      return "Clear [" + (other ? other->_name : std::string()) + "] to unlock";
    }
    default:
      return {};
  }
}

}  // namespace League2Select
