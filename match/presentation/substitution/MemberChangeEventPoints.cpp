// The substitution dialog's event-point totals.
#include "match/presentation/substitution/MemberChangeEventPoints.h"

#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventSpecialValues.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {

namespace {

// Adds up the event bonus of the players on the pitch per position group, once for the line-up as
// it stands and once as if the reserved changes were made. Calc fills both maps, and until it has
// run the getters return 0. GetLabel compares a group's two totals to choose text, colour and
// pulse. LabelName and PulseAlpha use no state of the object.
constexpr int32_t kFirstBenchSlot = 11;
constexpr int32_t kFieldMax = 10;
constexpr engine::Color kHigher{1.0f, 1.0f, 0.0f};
constexpr engine::Color kLower{0.0f, 1.0f, 1.0f};
constexpr float kPulseLowAlpha = 0.3f;

// A null player or one without a card counts as 0, so callers can pass an empty place straight in.
int32_t BonusOf(const Chara* chara, int32_t event_id, const MemberChangeLeague& league) {
  const StdChara::CharaDataEx* card = chara ? league.GetCharaDataEx(*chara) : nullptr;
  if (!card) return 0;
  return StdChara::CharaEventBonus::GetSpecialTotalParam(
      *card, GameLib::IdFilter{{event_id}},
      GameLib::IdFilter{{GameLib::EventSpecialValues::EventPointType()}}, true);
}

}  // namespace

void MemberChangeEventPoints::Calc(const std::map<int32_t, Chara*>& members,
                                   const std::vector<const FormationData*>& positions,
                                   const std::vector<MemberChangeData>& reserve, int32_t event_id,
                                   const MemberChangeLeague& league) {
  // Zeroing the keys -1 to 3 first keeps a second Calc from adding to the results of the first.
  for (int32_t key = KEY_TOTAL; key <= KEY_GK; ++key) {
    _special_param_data[key] = 0;
    _special_param_reserve[key] = 0;
  }
  for (const auto& [member_index, chara] : members) {
    if (member_index < 0 || member_index > kFieldMax) continue;
    const auto slot = static_cast<std::size_t>(member_index);
    const FormationData* position = slot < positions.size() ? positions[slot] : nullptr;
    if (!position) continue;
    const int32_t key = position->ToStdCharaPosition();
    // A position value of -1 would add straight into KEY_TOTAL, so values outside 0 to 3 are
    // dropped here.
    if (key < KEY_FW || key > KEY_GK) continue;
    const int32_t now = BonusOf(chara, event_id, league);
    int32_t reserved = now;
    for (const MemberChangeData& entry : reserve) {
      if (entry._state != MemberChangeData::STATE::RESERVE || entry._field_index != member_index)
        continue;
      // Entry index 2 is member 13. His bonus goes to the group of the slot he takes over,
      // whatever his own position. If no such member exists, the place counts 0; if two entries
      // name the same pitch member, the later one wins.
      const auto bench = members.find(kFirstBenchSlot + entry._index);
      reserved = BonusOf(bench == members.end() ? nullptr : bench->second, event_id, league);
    }
    _special_param_data[key] += now;
    _special_param_reserve[key] += reserved;
  }
  for (int32_t key = KEY_FW; key <= KEY_GK; ++key) {
    _special_param_data[KEY_TOTAL] += _special_param_data[key];
    _special_param_reserve[KEY_TOTAL] += _special_param_reserve[key];
  }
}

int32_t MemberChangeEventPoints::Value(const std::map<int32_t, int32_t>& totals, int32_t key) {
  const auto found = totals.find(key);
  return found == totals.end() ? 0 : found->second;
}

MemberChangeEventPoints::Label MemberChangeEventPoints::GetLabel(int32_t key) const {
  const int32_t now = GetCurrent(key);
  const int32_t reserved = GetReserved(key);
  Label label;
  label.color = reserved > now ? kHigher : reserved < now ? kLower : engine::Color::White();
  label.pulse = reserved != now;
  // The text shows the reserved total: 5 now and 0 reserved gives a cyan, pulsing "-".
  label.text = reserved < 1 ? "-" : "+" + std::to_string(reserved) + "%";
  return label;
}

std::string MemberChangeEventPoints::LabelName(int32_t key) {
  switch (key) {
    case KEY_TOTAL:
      return "_dytext_amount_eventpoint";
    case 0:
      return "_dytext_fw_eventpoint";
    case 1:
      return "_dytext_mf_eventpoint";
    case 2:
      return "_dytext_df_eventpoint";
    case 3:
      return "_dytext_gk_eventpoint";
    default:
      return {};
  }
}

float MemberChangeEventPoints::PulseAlpha(float seconds) {
  // The pulse runs from 0 to 1 and back: at 0 s alpha is 1, at 0.25 s it is 0.3, at 0.5 s it is 1
  // again.
  return 1.0f + (kPulseLowAlpha - 1.0f) * MemberChangePulse(seconds);
}

}  // namespace LeagueGame2
