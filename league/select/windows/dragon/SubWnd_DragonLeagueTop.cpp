/*
 * Runs the dragon league's top window: it writes the user's record and the standing bar, slides
 * the marker along the bar and finds an opponent. Startup stores the scene root that the other
 * methods use, InitWnd sets the exhibition and whether the user has joined, and StartWnd fills the
 * window before showing it. The start button leads through the matching request to team editing.
 * The marker's object, angle and end position are members, set while the bar is laid out and read
 * by the animation routine.
 */
#include "league/select/windows/dragon/SubWnd_DragonLeagueTop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/SymbolCarousel.h"
#include "league/select/windows/dragon/DragonLeagueBar.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/ExhibitionMatching.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

// Shared by the marker and both border signs, which keeps them at one height.
constexpr float kMarkerY = 0.04f;
constexpr int32_t kStageMarks = 6;

// Sets the whole position, so z always becomes 0; a missing object is skipped.
void Place(engine::SceneObject* obj, float x, float y) {
  if (obj) obj->SetLocalPosition({x, y, 0.0f});
}

// Y and z return to 1, so any other scale from the layout is lost.
void ScaleX(engine::SceneObject* obj, float x) {
  if (obj) obj->SetLocalScale({x, 1.0f, 1.0f});
}

}  // namespace

SubWnd_DragonLeagueTop::SubWnd_DragonLeagueTop()
    : SetupSubWnd({ASSET_CTRL_KEY, Exhibition2SymbolOne::DRAGON_HELP_URL, FOOTER_MESSAGE}) {}

// Wires both variants of the start button once. SetDragonLeagueOwnerInfo later decides which
// variant is visible, so neither action checks the points itself.
void SubWnd_DragonLeagueTop::Startup(Main_League2Select& root) {
  _root = &root;
  engine::SceneObject* start = Common::GetFindGameObj(gameObject(), "game_start");
  if (ButtonAction* play = ButtonAt(start, "_case_can_play/btn_game_start")) {
    play->SetActionFunction([this] { StartMatching(); });
  }
  if (ButtonAction* lack = ButtonAt(start, "_case_lack_actionP/btn_game_start")) {
    lack->SetActionFunction([this] { _root->SetOpenMotivationWnd(); });
  }
}

// Reads the scene's data through _root, so Startup must have run. No record, or a rank of 0,
// counts as not joined.
void SubWnd_DragonLeagueTop::InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
  _exhibition_data_m = std::move(exhibition_data);
  const auto& dragon = _root->Data()._dragonLeagueData;
  _isJoin = dragon && dragon->GetRank() > 0;
}

void SubWnd_DragonLeagueTop::StartupWnd() {
  // The window is passed as a parameter and not captured: the lambda object dies at the end of
  // this statement, while a parameter is kept in the coroutine's frame. The window is marked as
  // set up one frame later.
  _root->StartRoutine([](SubWnd_DragonLeagueTop* self) -> engine::Routine {
    co_await engine::NextFrame{};
    self->_is_setup = true;
  }(this));
}

void SubWnd_DragonLeagueTop::StartWnd() {
  // Both fills come before ShowWnd, so the window does not appear with old values. The bar must
  // also be laid out before StartMyPointBarAnm, which uses its marker and end position.
  if (const auto& dragon = _root->Data()._dragonLeagueData) {
    SetDragonLeagueOwnerInfo(*dragon);
    SetDragonLeagueUpDownInfo(*dragon);
  } else {
    engine::LogWarning("SubWnd_DragonLeagueTop: the scene holds no dragon league record");
  }
  ShowWnd();
  StartMyPointBarAnm();
}

void SubWnd_DragonLeagueTop::SetDragonLeagueOwnerInfo(DragonLeague2Data& data) {
  engine::SceneObject* wnd = gameObject();
  if (engine::SceneObject* owner = Common::GetFindGameObj(wnd, "OwnerInfo")) {
    if (engine::SceneObject* rank = owner->Find("belong/LeagueRank")) {
      // Stages count from 0 and the marks from 1: stage 0 lights "1" and stage 5 lights "6". A
      // stage outside that range lights none.
      for (int32_t i = 0; i < kStageMarks; ++i) {
        engine::SetShown(rank->Find(std::to_string(i + 1)), i == data.GetNowStage());
      }
    }
  }
  if (engine::SceneObject* point = Common::GetFindGameObj(wnd, "point")) {
    Common::SetFindTextVal(point, "_dytext_rank", Common::GetValueCommaStr(data.GetMaxPoint()));
    // At least one point is required, so a user with 0 now and 0 at best does not get the mark.
    engine::SetShown(Common::GetFindGameObj(point, "_if_over"),
                     data.GetNowPoint() >= 1 && data.GetNowPoint() >= data.GetMaxPoint());
  }
  if (engine::SceneObject* past = Common::GetFindGameObj(wnd, "5past")) {
    const auto& games = data.GetNowDataAry();
    for (int32_t k = 0; k < DragonLeague2Data::SCORE_COUNT_GAME_NUM; ++k) {
      // A missing list or a negative entry is a game without a score and reads "-"; a real score
      // of 0 reads "0".
      const int32_t value = games ? (*games)[static_cast<size_t>(k)] : -1;
      if (engine::SceneObject* game = past->Find("past" + std::to_string(k + 1))) {
        Common::SetFindTextVal(game, "_dytext_point",
                               value < 0 ? std::string("-") : Common::GetValueCommaStr(value));
      }
    }
    if (engine::SceneObject* total = past->Find("past_total")) {
      Common::SetFindTextVal(total, "_dytext_point", Common::GetValueCommaStr(data.GetNowPoint()));
    }
  }
  if (engine::SceneObject* change = Common::GetFindGameObj(wnd, "NextLeagueRankChange")) {
    Common::SetFindTextVal(change, "_dytext_title", data.GetNextRankChangeTime());
  }
  engine::SceneObject* start = Common::GetFindGameObj(wnd, "game_start");
  if (!start) return;
  // Without an exhibition the cost counts as 0. Exactly enough points is no lack: 10 held for a
  // cost of 10 shows the playable button.
  const int32_t cost = _exhibition_data_m ? _exhibition_data_m->_use_act : 0;
  const bool lack = UserData::GetMotivationNow() < cost;
  engine::SceneObject* can_play = start->Find("_case_can_play");
  engine::SceneObject* lack_obj = start->Find("_case_lack_actionP");
  engine::SetShown(can_play, !lack);
  engine::SetShown(lack_obj, lack);
  if (lack && lack_obj) {
    Common::SetFindTextVal(lack_obj, "_dytext_need_actionP", std::to_string(cost));
  } else if (can_play) {
    Common::SetFindTextVal(can_play, "_dytext_need_actionP", "AP " + std::to_string(cost));
  }
}

void SubWnd_DragonLeagueTop::SetDragonLeagueUpDownInfo(DragonLeague2Data& data) {
  engine::SceneObject* bar_obj = gameObject()->Find("UpDownBar");
  if (!bar_obj) return;
  const DragonLeagueBar bar =
      CreateDragonLeagueBar(data.GetMyPer(), data.GetUpPer(), data.GetDownPer());
  // Kept as a member because the animation routine moves this object over later frames.
  _my_point_obj = bar_obj->Find("position_base/myPoint");
  if (_my_point_obj) {
    Common::SetFindTextVal(_my_point_obj, "_dytext_point",
                           Common::GetValueCommaStr(data.GetMaxPoint()));
  }
  // Puts the marker back at the left end, so a return to the window does not show it at its old
  // place during the wait.
  _my_point_angle = 0.0;
  _my_point_pos_x = 0.0;
  _my_point_pos_x_max = bar.my_point_x_max;
  Place(_my_point_obj, 0.0f, kMarkerY);
  engine::SetShown(_my_point_obj, _isJoin);
  engine::SetShown(bar_obj->Find("_if_not_join"), !_isJoin);
  engine::SceneObject* up_span = bar_obj->Find("position_base/span/upspan");
  engine::SceneObject* down_span = bar_obj->Find("position_base/span/downspan");
  Place(up_span, bar.up_span_x, kMarkerY);
  Place(down_span, bar.down_span_x, kMarkerY);
  if (up_span)
    Common::SetFindTextVal(up_span, "_dytext_spanpoint", std::to_string(data.GetUpPer()) + "%");
  if (down_span) {
    Common::SetFindTextVal(down_span, "_dytext_spanpoint", std::to_string(data.GetDownPer()) + "%");
  }
  engine::SetShown(up_span, bar.show_up_span);
  engine::SetShown(down_span, bar.show_down_span);
  // The zones are held by reference into bar, a local that outlives the loop. Pairing each bar
  // with its label here keeps both on the same zone's numbers.
  const struct {
    const char* bar;
    const char* label;
    const DragonZone& zone;
  } zones[] = {
      {"position_base/bar/bar_up_grade", "position_base/text_img/d_up_grade", bar.up},
      {"position_base/bar/bar_leave_grade", "position_base/text_img/d_leave_grade", bar.leave},
      {"position_base/bar/bar_down_grade", "position_base/text_img/d_down_grade", bar.down}};
  for (const auto& z : zones) {
    engine::SceneObject* zone_bar = bar_obj->Find(z.bar);
    Place(zone_bar, z.zone.x, 0.0f);
    ScaleX(zone_bar, z.zone.scale_x);
    engine::SceneObject* label = bar_obj->Find(z.label);
    Place(label, z.zone.label_x, 0.0f);
    ScaleX(label, z.zone.label_scale_x);
  }
}

void SubWnd_DragonLeagueTop::StartMyPointBarAnm() {
  // An earlier run is stopped first, or two routines would move the same marker and share one
  // angle.
  if (_bar_routine.IsRunning()) _bar_routine.Stop();
  _bar_routine = StartRoutine(MyPointBarCoroutine());
}

// Follows DragonMarkerX's curve step by step: after the wait the angle goes 0, 6, 12 and so on to
// 90, sixteen placements in all.
engine::Routine SubWnd_DragonLeagueTop::MyPointBarCoroutine() {
  co_await engine::WaitFrames{DragonLeagueBar::MARKER_WAIT_FRAMES};
  _my_point_angle = 0.0;
  for (;;) {
    _my_point_pos_x = std::sin(_my_point_angle * static_cast<double>(DragonLeagueBar::RADIAN)) *
                      _my_point_pos_x_max;
    Place(_my_point_obj, static_cast<float>(_my_point_pos_x), kMarkerY);
    // Tested after the marker is placed, so the position at 90 degrees is drawn before the routine
    // ends.
    if (_my_point_angle >= 90.0) co_return;
    _my_point_angle = std::min(90.0, _my_point_angle + DragonLeagueBar::MY_POINT_ADD_ANGLE);
    co_await engine::NextFrame{};
  }
}

void SubWnd_DragonLeagueTop::StartMatching() {
  // A second press while a request is still running is ignored, so one matching runs at a time.
  if (_matching_routine.IsRunning()) return;
  _matching_routine = StartRoutine(MatchingCoroutine());
}

engine::Routine SubWnd_DragonLeagueTop::MatchingCoroutine() {
  // Shared with the matching routine, which leaves the answer in it; the optional stays empty when
  // there is none.
  auto entry = std::make_shared<std::optional<Dict>>();
  engine::Routine matching = MatchExhibition(*_root, _root->GetSelectExhibitionId(), true, entry);
  co_await matching;
  // A failed request showed its panel; an answer without opponents is kept nowhere.
  if (!*entry) co_return;
  _target_user_data_list = ReadTargetUsers(**entry);
  if (_target_user_data_list.empty()) co_return;
  // The first opponent of the answer is the one played, and is stored before the move so that team
  // editing can read it.
  _root->SetSelectExhibitionUserData(_target_user_data_list.front());
  MoveNextWnd(0, {});
}

// The arguments are not used. Without a team edit window the user stays here.
void SubWnd_DragonLeagueTop::MoveNextWnd(int, const std::vector<std::any>&) {
  if (SubWnd* team_edit = _root->GetTeamEditWnd()) _root->SetMoveWnd(team_edit);
}

void SubWnd_DragonLeagueTop::MovePrevWndSub(int, const std::vector<std::any>&) {
  auto* select = _root->GetSubWndClass<SubWnd_ExhibitionSelect>();
  // Cleared before the move, so that the exhibition select window enters it as not yet set up.
  if (select) select->set_is_setup(false);
  _root->SetMoveWnd_Quick(select);
}

}  // namespace League2Select
