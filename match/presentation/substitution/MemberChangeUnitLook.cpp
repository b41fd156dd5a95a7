// The substitution tiles' texts and pulses.
#include "match/presentation/substitution/MemberChangeUnitLook.h"

#include <array>
#include <cmath>

namespace LeagueGame2 {

namespace {

constexpr float kPulseSpeed = 4.0f;
constexpr std::array<const char*, 11> kCircled = {"①", "②", "③", "④", "⑤", "⑥",
                                                  "⑦", "⑧", "⑨", "⑩", "⑪"};
constexpr const char* kIdeographicSpace = "\u3000";

engine::Color WithAlpha(float from, float to, float t) {
  return {1.0f, 1.0f, 1.0f, from + (to - from) * t};
}

}  // namespace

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
