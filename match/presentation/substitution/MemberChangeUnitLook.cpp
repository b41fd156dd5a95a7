// The substitution tiles' texts and pulses.
#include "match/presentation/substitution/MemberChangeUnitLook.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "match/sim/FormationData.h"

namespace LeagueGame2 {

namespace {

constexpr float kPulseSpeed = 4.0f;
// The pitch's size; the half width of the dialog's pitch the tiles' centres spread over, and
// the half height: the dialog's pitch (2.5) less a tile's half (0.45) and a little room.
constexpr engine::Vec2 kPitch{1050.0f, 680.0f};
constexpr engine::Vec2 kDialogHalf{3.3f, 2.0f};
constexpr std::array<const char*, 11> kCircled = {"①", "②", "③", "④", "⑤", "⑥",
                                                  "⑦", "⑧", "⑨", "⑩", "⑪"};
constexpr const char* kIdeographicSpace = "\u3000";

engine::Color WithAlpha(float from, float to, float t) {
  return {1.0f, 1.0f, 1.0f, from + (to - from) * t};
}

// The slot's pitch place as the side attacking right stands (keeper at the left).
engine::Vec2 OwnHalfPlace(const FormationData& slot) {
  const engine::Vec2 pos = slot.GetPos();
  return pos.x > kPitch.x * 0.5f ? engine::Vec2{kPitch.x - pos.x, kPitch.y - pos.y} : pos;
}

}  // namespace

engine::Vec2 GetMemberChangeTilePlace(const FormationData& slot,
                                      const std::vector<const FormationData*>& formation) {
  const engine::Vec2 list = slot.GetListPos();
  if (list.x != 0.0f || list.y != 0.0f) return list;
  // The line-up's depth from the own goal line spreads over the whole dialog pitch. Across,
  // its own width does: a line's players stand closer than the tiles are tall on the pitch's
  // own scale.
  const engine::Vec2 pos = OwnHalfPlace(slot);
  float low = pos.y;
  float high = pos.y;
  for (const FormationData* other : formation) {
    if (!other) continue;
    const float y = OwnHalfPlace(*other).y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  const float half = kPitch.x * 0.25f;
  const float across = high - low < 1.0f ? 0.0f : (pos.y - low) / (high - low) * 2.0f - 1.0f;
  return {(pos.x - half) / half * kDialogHalf.x, across * kDialogHalf.y};
}

float MemberChangePulse(float seconds) {
  const float t = std::fmod(std::fabs(seconds * kPulseSpeed), 2.0f);
  return t <= 1.0f ? t : 2.0f - t;
}

std::string GetMemberChangeSlotMark(int32_t member_index) {
  if (member_index < 0 || member_index > MemberChange::FIELD_MEMBER_MAX) return kIdeographicSpace;
  return kCircled[static_cast<std::size_t>(MemberChange::FIELD_MEMBER_MAX - member_index)];
}

std::string GetMemberChangeNameText(int32_t member_index, const std::string& name) {
  return GetMemberChangeSlotMark(member_index) + name;
}

std::string GetMemberChangeStaminaText(int32_t now, int32_t max) {
  return std::to_string(now) + "/" + std::to_string(max);
}

engine::Color GetMemberChangeTileColor(bool bench_flg, bool lock_flg,
                                       MemberChange::UNIT_STATE state, float seconds) {
  if (bench_flg || !lock_flg || state == MemberChange::UNIT_STATE::NONE)
    return engine::Color::White();
  return WithAlpha(1.0f, 0.3f, MemberChangePulse(seconds));
}

engine::Color GetMemberChangeBenchBackColor(bool is_drop_target, float seconds) {
  if (!is_drop_target) return engine::Color::White();
  return WithAlpha(0.2f, 0.8f, MemberChangePulse(seconds));
}

}  // namespace LeagueGame2
