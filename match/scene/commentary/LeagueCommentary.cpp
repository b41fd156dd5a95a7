// The commentators' lines and their count-down.

#include "match/scene/commentary/LeagueCommentary.h"

#include "match/sim/Def.h"

namespace LeagueGame2 {

// Holds a text and a frame counter for each of two commentators and mirrors changes to a view when
// there is one. SetCommentary starts the animations, sets the text and loads the counter;
// UpdateCommentary then takes one frame off per call and returns the commentator to rest when the
// counter runs out. State is kept without a view too, so the getters work in a headless match.
void LeagueCommentary::Startup(int32_t left_chara_id, int32_t right_chara_id,
                               CommentaryView* view) {
  _view = view;
  _commentary_chara_id_ary = {left_chara_id, right_chara_id};
  _commentary_cnt_ary = {0, 0};
  // The view is stored by now, so blanking the texts also clears what it shows.
  for (int32_t i = 0; i < COMMENTATOR_NUM; ++i) SetCommentaryText(i, "");
}

std::string LeagueCommentary::GetCommentaryAnimName(int32_t index, int32_t anim_no) {
  switch (anim_no) {
    case 0:
      return "Commentary--default-normal";
    case 1:
      return "Commentary--default-jump";
    case 2:
      return "Commentary--large1-jump";
    case 3:
      return "Commentary--large2-jump";
    case 4:
      return index == 0 ? "Commentary--large3-leftChara-jump"
                        : "Commentary--large3-rightChara-jump";
    // The empty name makes SetCommentaryAnim skip the view, so the figure keeps its running
    // animation.
    default:
      return {};
  }
}

void LeagueCommentary::SetCommentary(int32_t index, const std::string& text, int32_t anim_no,
                                     int32_t frames) {
  if (!IsIndex(index)) return;
  SetCommentaryAnim(index, anim_no);
  if (_view != nullptr)
    _view->PlayTextAnim(index, index == 0 ? "CommentaryText-in" : "CommentaryText_right--in");
  SetCommentaryText(index, text);
  _commentary_cnt_ary[index] = frames < 0 ? Def::COMMENTARY_TIME_DEF : frames;
}

void LeagueCommentary::SetCommentaryAnim(int32_t index, int32_t anim_no) {
  const std::string anim = GetCommentaryAnimName(index, anim_no);
  if (IsIndex(index) && _view != nullptr && !anim.empty()) _view->PlayFigureAnim(index, anim);
}

void LeagueCommentary::SetCommentaryText(int32_t index, const std::string& text) {
  if (!IsIndex(index)) return;
  _text[index] = text;
  if (_view != nullptr) _view->SetText(index, text);
}

void LeagueCommentary::UpdateCommentary() {
  for (int32_t i = 0; i < COMMENTATOR_NUM; ++i) {
    // A counter of 0 means either at rest or a line held without limit, so neither may be counted
    // down or cleared here.
    if (_commentary_cnt_ary[i] <= 0) continue;
    // With 2 frames, the first call leaves 1 and the second reaches 0 and clears the line.
    if (--_commentary_cnt_ary[i] < 1) {
      SetCommentaryAnim(i, 0);
      SetCommentaryText(i, "");
    }
  }
}

int32_t LeagueCommentary::GetCommentaryCharaId(int32_t index) const {
  return IsIndex(index) ? _commentary_chara_id_ary[index] : 0;
}

int32_t LeagueCommentary::GetFramesLeft(int32_t index) const {
  return IsIndex(index) ? _commentary_cnt_ary[index] : 0;
}

const std::string& LeagueCommentary::GetText(int32_t index) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string kNone;
  return IsIndex(index) ? _text[index] : kNone;
}

}  // namespace LeagueGame2
