// The point, combo and commentary displays of the match HUD.

#include "match/presentation/view/MatchHud.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/view/PlaceholderArt.h"

namespace LeagueGame2 {
namespace {

using engine::SceneObject;
using engine::Vec3;
using placeholder::Node;

constexpr int kOrder = 400;

engine::TextLabel* Text(SceneObject* parent, const std::string& name, Vec3 pos, int px,
                        engine::Color color) {
  return placeholder::Text(parent, name, pos, px, color, kOrder);
}

bool IsIndex(int32_t index) {
  return index >= 0 && index < LeagueCommentary::COMMENTATOR_NUM;
}

}  // namespace

std::string FormatGrouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3) {
    digits.insert(static_cast<std::size_t>(pos), ",");
  }
  return value < 0 ? "-" + digits : digits;
}

MatchHud::MatchHud(SceneObject* parent)
    : _root(engine::CreateObject("MatchHud", parent)), _score_board(_root) {
  const engine::Color white{1, 1, 1};
  const engine::Color gold{1.0f, 0.85f, 0.3f};
  _point = Node(_root, "WeeklyChallengePoint", Vec3{-4.3f, 2.9f, -0.2f});
  _total_label = Text(_point, "total", Vec3{}, 22, white);
  _gain_label = Text(_point, "gain", Vec3{0, -0.35f, 0}, 18, gold);
  _combo = Node(_root, "Combo", Vec3{-2.8f, 2.9f, -0.2f});
  _combo_label = Text(_combo, "nums", Vec3{}, 22, gold);
  _combo_rate = Node(_root, "Combo_kakeru", Vec3{-2.8f, 2.55f, -0.2f});
  _combo_rate_label = Text(_combo_rate, "nums", Vec3{}, 16, gold);
  SceneObject* commentary = Node(_root, "Commentary", Vec3{0, -2.95f, -0.2f});
  _commentary = commentary;
  for (int32_t i = 0; i < LeagueCommentary::COMMENTATOR_NUM; ++i) {
    SceneObject* side = Node(commentary, std::to_string(i), Vec3{i == 0 ? -2.8f : 2.8f, 0, 0});
    _commentary_labels[i] = Text(side, "text", Vec3{}, 18, white);
    _figure_labels[i] = Text(side, "figure", Vec3{0, 0.3f, 0}, 12, gold);
  }
  _gain_label->gameObject()->SetActive(false);
  _combo->SetActive(false);
  _combo_rate->SetActive(false);
  ShowTotal(0);
}

void MatchHud::SetVisible(bool point, bool combo, bool combo_rate) {
  _point->SetActive(point);
  _combo->SetActive(combo);
  _combo_rate->SetActive(combo_rate);
}

void MatchHud::ShowTotal(int32_t total) {
  _total_label->SetText(FormatGrouped(total));
}

bool MatchHud::StopCountUp() {
  const bool running = IsCountingUp();
  _count_frame = COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES + 1;
  return running;
}

void MatchHud::CountUpTotal(int32_t from, int32_t to) {
  _count_shown = from;
  _count_to = to;
  _count_step = (int64_t{to} - from) / COUNT_UP_FRAMES;
  _count_frame = 0;
}

void MatchHud::PlayGain(int32_t gain, int32_t combo_cnt) {
  _gain_label->SetText("+" + FormatGrouped(gain));
  _gain_label->gameObject()->SetActive(true);
  _gain_frames_left = GAIN_FRAMES;
  // No multiplier below a combo of one.
  _combo_rate_label->gameObject()->SetActive(combo_cnt >= 1);
  _combo_rate_label->SetText("x" + std::to_string(combo_cnt));
}

void MatchHud::PlayComboIn(int32_t combo_cnt) {
  _combo_label->SetText(std::to_string(combo_cnt) + " COMBO");
}

void MatchHud::PlayComboOut(bool /*forced*/) {
  // Placeholder art has no closing animation: out is out at once.
  _combo_label->SetText("");
}

void MatchHud::PlayFigureAnim(int32_t index, const std::string& anim) {
  if (IsIndex(index)) _figure_labels[index]->SetText(anim);
}

void MatchHud::PlayTextAnim(int32_t index, const std::string& /*anim*/) {
  // Placeholder art: every text animation brings the line in.
  if (IsIndex(index)) _commentary_labels[index]->gameObject()->SetActive(true);
}

void MatchHud::SetText(int32_t index, const std::string& text) {
  if (IsIndex(index)) _commentary_labels[index]->SetText(text);
}

void MatchHud::UpdateFrame() {
  if (_gain_frames_left > 0 && --_gain_frames_left == 0) {
    _gain_label->gameObject()->SetActive(false);
  }
  if (!IsCountingUp()) return;
  ++_count_frame;
  if (_count_frame <= COUNT_UP_WAIT_FRAMES) return;
  if (_count_frame <= COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES) {
    _count_shown += _count_step;
  } else {
    _count_shown = _count_to;
  }
  _total_label->SetText(FormatGrouped(_count_shown));
}

std::string MatchHud::GetTotalText() const {
  return _total_label->text();
}

std::string MatchHud::GetComboText() const {
  return _combo_label->text();
}

std::string MatchHud::GetGainText() const {
  return _gain_label->gameObject()->activeSelf() ? _gain_label->text() : std::string();
}

std::string MatchHud::GetComboRateText() const {
  return _combo_rate_label->gameObject()->activeSelf() ? _combo_rate_label->text() : std::string();
}

void MatchHud::HideCommentary() {
  _commentary->SetActive(false);
}

std::string MatchHud::GetCommentaryText(int32_t index) const {
  return IsIndex(index) ? _commentary_labels[index]->text() : std::string();
}

}  // namespace LeagueGame2
