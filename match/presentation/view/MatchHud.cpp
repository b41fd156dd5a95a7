// The point, combo and commentary displays of the match HUD.

#include "match/presentation/view/MatchHud.h"

#include <algorithm>
#include <cstdlib>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2 {
namespace {

using engine::SceneObject;

// Guards the label arrays, which are indexed directly; the commentary calls go through it before
// they touch them.
bool IsIndex(int32_t index) {
  return index >= 0 && index < LeagueCommentary::COMMENTATOR_NUM;
}

// The label at the path under the main UI; logged when there is none.
engine::TextLabel* LabelAt(SceneObject* main_ui, const std::string& path) {
  SceneObject* obj = main_ui ? main_ui->Find(path) : nullptr;
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  if (label == nullptr) engine::LogError("MatchHud: no label \"" + path + "\"");
  return label;
}

// Accepts a null label, so a layout with a missing label still runs and just does not show that
// text.
void SetLabelText(engine::TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

bool IsShown(const engine::TextLabel* label) {
  // Looks only at the label's own active flag, so a label under a hidden parent still counts as
  // shown.
  return label && label->gameObject()->activeSelf();
}

std::string TextOf(const engine::TextLabel* label) {
  return label ? label->text() : std::string();
}

}  // namespace

// Inserts from the right, so the positions still to come are not shifted: 1234567 becomes
// "1234,567" at position 4, then "1,234,567" at position 1. The sign is taken off first, so -123
// does not become "-,123".
std::string FormatGrouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // The position must be signed: for "12" it starts at -1 and the loop is skipped, where an
  // unsigned value would wrap. Stopping at 0 keeps "123" free of a leading comma.
  for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3) {
    digits.insert(static_cast<std::size_t>(pos), ",");
  }
  return value < 0 ? "-" + digits : digits;
}

MatchHud::MatchHud(SceneObject* main_ui)
    : _root(main_ui),
      _point(main_ui ? main_ui->Find("WeeklyChallengePoint") : nullptr),
      _combo(main_ui ? main_ui->Find("Combo") : nullptr),
      _combo_rate(main_ui ? main_ui->Find("Combo_kakeru") : nullptr),
      _commentary(main_ui ? main_ui->Find("Commentary") : nullptr),
      _total_label(LabelAt(main_ui, "WeeklyChallengePoint/total")),
      _gain_label(LabelAt(main_ui, "WeeklyChallengePoint/gain")),
      _combo_label(LabelAt(main_ui, "Combo/nums")),
      _combo_rate_label(LabelAt(main_ui, "Combo_kakeru/nums")),
      _score_board(main_ui) {
  for (int32_t i = 0; i < LeagueCommentary::COMMENTATOR_NUM; ++i) {
    const std::string side = "Commentary/" + std::to_string(i);
    _commentary_labels[i] = LabelAt(main_ui, side + "/text");
    _figure_labels[i] = LabelAt(main_ui, side + "/figure");
  }
  // The gain, combo and multiplier start hidden, while the point display keeps its layout's state
  // and shows a total of 0.
  engine::SetShown(_gain_label, false);
  engine::SetShown(_combo, false);
  engine::SetShown(_combo_rate, false);
  ShowTotal(0);
}

void MatchHud::SetVisible(bool point, bool combo, bool combo_rate) {
  engine::SetShown(_point, point);
  engine::SetShown(_combo, combo);
  engine::SetShown(_combo_rate, combo_rate);
}

void MatchHud::ShowTotal(int32_t total) {
  SetLabelText(_total_label, FormatGrouped(total));
}

// Moves the counter past the last frame, which is what IsCountingUp takes as stopped. The label
// keeps the value it had reached, so the caller must show the final total if it wants it.
bool MatchHud::StopCountUp() {
  const bool running = IsCountingUp();
  _count_frame = COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES + 1;
  return running;
}

// Only sets up the run; UpdateFrame does the counting. From 1000 to 1100 the step is 100 / 30 = 3,
// so frames 16 to 45 climb to 1090 and frame 46 sets 1100.
void MatchHud::CountUpTotal(int32_t from, int32_t to) {
  _count_shown = from;
  _count_to = to;
  // Widened before the subtraction, so totals far apart do not overflow 32 bits. A difference
  // under 30 gives a step of 0, and the total then changes only on the last frame.
  _count_step = (int64_t{to} - from) / COUNT_UP_FRAMES;
  _count_frame = 0;
}

// A new gain restarts the 60 frames even while an older one shows. Only the multiplier's label is
// switched here; its parent object follows SetVisible, so both must be on for it to be seen.
void MatchHud::PlayGain(int32_t gain, int32_t combo_cnt) {
  SetLabelText(_gain_label, "+" + FormatGrouped(gain));
  engine::SetShown(_gain_label, true);
  _gain_frames_left = GAIN_FRAMES;
  // No multiplier below a combo of one.
  engine::SetShown(_combo_rate_label, combo_cnt >= 1);
  SetLabelText(_combo_rate_label, "x" + std::to_string(combo_cnt));
}

void MatchHud::PlayComboIn(int32_t combo_cnt) {
  SetLabelText(_combo_label, std::to_string(combo_cnt) + " COMBO");
}

void MatchHud::PlayComboOut(bool /*forced*/) {
  // The combo has no closing animation: out is out at once.
  SetLabelText(_combo_label, "");
}

// The state's name is written as text into the figure label; no animation is started.
void MatchHud::PlayFigureAnim(int32_t index, const std::string& anim) {
  if (IsIndex(index)) SetLabelText(_figure_labels[index], anim);
}

void MatchHud::PlayTextAnim(int32_t index, const std::string& /*anim*/) {
  // Every text animation brings the line in.
  if (IsIndex(index)) engine::SetShown(_commentary_labels[index], true);
}

void MatchHud::SetText(int32_t index, const std::string& text) {
  if (IsIndex(index)) SetLabelText(_commentary_labels[index], text);
}

void MatchHud::UpdateFrame() {
  // The decrement runs only while frames are left, so the label is hidden once, on the frame the
  // counter reaches 0. It stands before the early return because a gain runs on without a
  // count-up.
  if (_gain_frames_left > 0 && --_gain_frames_left == 0) engine::SetShown(_gain_label, false);
  if (!IsCountingUp()) return;
  ++_count_frame;
  if (_count_frame <= COUNT_UP_WAIT_FRAMES) return;
  if (_count_frame <= COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES) {
    _count_shown += _count_step;
  } else {
    // Sets the exact target, making up what the truncated steps left out.
    _count_shown = _count_to;
  }
  SetLabelText(_total_label, FormatGrouped(_count_shown));
}

std::string MatchHud::GetTotalText() const {
  return TextOf(_total_label);
}

std::string MatchHud::GetComboText() const {
  return TextOf(_combo_label);
}

std::string MatchHud::GetGainText() const {
  return IsShown(_gain_label) ? TextOf(_gain_label) : std::string();
}

std::string MatchHud::GetComboRateText() const {
  return IsShown(_combo_rate_label) ? TextOf(_combo_rate_label) : std::string();
}

// Hides the parent of both commentators, so a later PlayTextAnim, which activates only a line's
// label, does not bring them back.
void MatchHud::HideCommentary() {
  engine::SetShown(_commentary, false);
}

std::string MatchHud::GetCommentaryText(int32_t index) const {
  return IsIndex(index) ? TextOf(_commentary_labels[index]) : std::string();
}

}  // namespace LeagueGame2
