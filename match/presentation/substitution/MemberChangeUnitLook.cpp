// The substitution tiles' texts and pulses.
#include "match/presentation/substitution/MemberChangeUnitLook.h"

#include <array>
#include <cmath>

#include "match/sim/FormationData.h"

namespace LeagueGame2 {

namespace {

constexpr float kPulseSpeed = 4.0f;
// The pitch's size, and the half extents of the dialog's pitch the tiles spread over.
constexpr engine::Vec2 kPitch{1050.0f, 680.0f};
constexpr engine::Vec2 kDialogHalf{3.3f, 2.15f};
constexpr std::array<const char*, 11> kCircled = {"①", "②", "③", "④", "⑤", "⑥",
                                                  "⑦", "⑧", "⑨", "⑩", "⑪"};
constexpr const char* kIdeographicSpace = "\u3000";

engine::Color WithAlpha(float from, float to, float t) {
  return {1.0f, 1.0f, 1.0f, from + (to - from) * t};
}

}  // namespace

engine::Vec2 GetMemberChangeTilePlace(const FormationData& slot) {
  const engine::Vec2 list = slot.GetListPos();
  if (list.x != 0.0f || list.y != 0.0f) return list;
  // The line-up stands in its own half: its depth from the own goal line spreads over the
  // whole dialog pitch, keeper at the left (a side attacking left sees it mirrored).
  engine::Vec2 pos = slot.GetPos();
  if (pos.x > kPitch.x * 0.5f) pos = {kPitch.x - pos.x, kPitch.y - pos.y};
  const float half = kPitch.x * 0.25f;
  return {(pos.x - half) / half * kDialogHalf.x,
          (pos.y - kPitch.y * 0.5f) / (kPitch.y * 0.5f) * kDialogHalf.y};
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
