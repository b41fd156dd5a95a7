#pragma once

// The result scene's step windows, one shown at a time: score (SubWnd1), growth (SubWnd2),
// reward (SubWnd3) and rental points (SubWnd4); a match skipped with a ticket shows the skip
// result (SubWnd_GameSkip). Each opens the next through Main_League2Result::SetActiveSubWnd.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "league/result/League2ResultSubWnd.h"
#include "league/result/Main_League2Result.h"
#include "league/result/windows/RentalPointItem.h"

namespace League2Result {

class AddAnimTextObj;

// Score, win points and the earnings; the gold counts from before to after.
class SubWnd1 : public SubWnd {
 public:
  static constexpr int32_t GOLD_COUNT_FRAMES = 60;
  // The earnings area's entry animation.
  static constexpr const char* MIDDLE_STATE = "middle";
  void StartWnd() override;
  // A tap while the panels come in ends their entry and shows the gold after.
  void SkipPanel();
  // A tap while the gold counts shows the value after.
  void SkipCount();
  bool IsCountFinish() const;

 private:
  engine::Routine tmp_startup();
  void start_up_header();
  // The opening tutorial's explanation of the panels (StepTutorials.cpp).
  engine::Routine tmp_tutorial();
  // The figure cheers again and the growth step opens.
  void LeaveStep();
  AddAnimTextObj* _count = nullptr;
};

// The players' experience, MVP, goals and injuries, and the owner's level.
class SubWnd2 : public SubWnd {
 public:
  class WorkIcon;
  // An owner gauge segment takes about this many frames.
  static constexpr int32_t OWNER_SEGMENT_FRAMES = 15;
  // The icons' entry animation over their slots, numbered from 1 after SLOT_PATH, and the
  // icon template (below the scene manager) copied into each.
  static constexpr const char* ENTRY_PATH = "Scene/animation_root";
  static constexpr const char* ENTRY_STATE = "characters_all";
  static constexpr const char* SLOT_PATH = "Scene/animation_root/animation_item";
  static constexpr const char* ICON_TEMPLATE_PATH = "Items/chara_confirm_icon";
  // A row's button to its player's card, and its sound.
  static constexpr const char* DETAIL_BUTTON_PATH = "bg";
  static constexpr const char* DETAIL_SE = "se_0008";
  // The owner's gauge panel over the step (below the scene manager) and its gauge.
  static constexpr const char* OWNER_PANEL_PATH = "Canvas_exp_gage";
  static constexpr const char* OWNER_GAUGE_PATH = "banner_bg/exp_gage_bg/exp_gage";
  void StartWnd() override;
  WorkIcon* GetWorkIcon(std::string_view chara_g_man_id) const;
  const std::vector<WorkIcon*>& GetWorkIconList() const { return _work_icon_list; }
  bool IsAnimEnd() const { return _is_anim_end; }
  // Ends the owner panel's closing wait (its tap and the back key).
  void TapExpGageEffect();

 private:
  void tmp_startup();
  engine::Routine tmp_anim_coroutine();
  engine::Routine tmp_entry_coroutine();
  engine::Routine tmp_mvp_coroutine();
  engine::Routine tmp_score_coroutine();
  // Waits for a press of the object's button; the waiting action stays on it.
  engine::Routine tmp_wait_click(engine::SceneObject* mask);
  void SetExpSummary();
  void EnableDetailButtons();
  engine::Routine tmp_user_exp_coroutine();
  engine::Routine tmp_user_exp_coroutine_BarAnim_Unit(int64_t start_exp, int64_t end_exp,
                                                      int64_t max_exp);
  // The injury label over the step, back key off, then the reward step.
  engine::Routine tmp_injury_coroutine();
  // The opening tutorial's speech (StepTutorials.cpp): the MVP, the others' experience with the
  // overlay on the next button, and the injury over the label paused at its middle.
  engine::Routine tmp_tutorial_1();
  engine::Routine tmp_tutorial_2();
  engine::Routine tmp_tutorial_3();
  engine::Routine tmp_injury_tutorial(engine::Animator* animator);
  void SetOwnerGauge(int64_t now, int64_t max);
  engine::SceneObject* OwnerPanel() const;
  std::vector<WorkIcon*> _work_icon_list;
  bool _is_anim_end = false;
  bool _isTapWait = true;
};

// The match's rewards, at most nine, headed by their kind.
class SubWnd3 : public SubWnd {
 public:
  static constexpr int32_t REWARD_MAX = 9;
  static constexpr const char* ICON_TEMPLATE_PATH = "Items/reward_confirm_icon";
  static constexpr const char* SLOT_PATH = "Scene/items/animation_root6/animation_item";
  static constexpr float REVEAL_INTERVAL = 0.1f;
  // The count's "×" moves this far left per digit.
  static constexpr float BY_SHIFT = -0.24f;
  // The icons, hidden until the reveal, and the buttons: built once at scene start.
  void Startup(Main_League2Result& root) override;
  void StartWnd() override;
  // The effect windows the match earned, then the rewards one after another.
  engine::Routine tmp_startup();
  // After the rewards of a league match: the event point result and reward windows, then the
  // rental point step.
  engine::Routine StartEventResultWnd();
  bool IsStartupEnd() const { return _is_startup_end; }
  bool IsRevealEnd() const { return _is_reveal_end; }
  // The rewards in showing order: championship, victory, participation, manual play.
  static std::vector<Main_League2Result::WorkRewardData> AddRewardData_fromNodeList(
      League2ResultDataI& result);
  // The copy of the icon template standing for each reward, in showing order.
  const std::vector<engine::ObjRef<engine::SceneObject>>& RewardIcons() const {
    return _reward_icons;
  }

 private:
  void tmp_SetupRewardIcon(engine::SceneObject* icon_obj,
                           const Main_League2Result::WorkRewardData& reward_data);
  engine::Routine reward_anim_coroutine();
  // The opening tutorial's speech on the first two rewards, then the way to "treatment"
  // (StepTutorials.cpp).
  engine::Routine tmp_tutorial();
  void ReturnFooter();
  std::vector<engine::ObjRef<engine::SceneObject>> _reward_icons;
  bool _is_startup_end = false;
  bool _is_reveal_end = false;
};

// The rental points the match earned, filled through the reward chain's thresholds beside the
// rental owner's card; the ways back to the league select once the fill has run.
class SubWnd4 : public SubWnd {
 public:
  static constexpr const char* FRIEND_KEY = "scene_request";
  static constexpr const char* FRIEND_PATH = "web/friend/exe_friend_applicate.php";
  static constexpr const char* FRIEND_FULL_MSG =
      "Your friends list has reached its maximum size. You cannot submit more friend requests.";
  static constexpr const char* APPLICATE_CASE = "_case_applicate(仲間枠に余裕のある時)";
  static constexpr const char* CANNOT_APPLICATE_CASE = "_case_cannot_applicate(仲間枠いっぱい時)";
  static constexpr const char* SENT_ANIM =
      "scout_end(ページ移動はせず、申請ボタンだけ非表示にする)";
  static constexpr const char* REWARD_ANIM = RentalPointItem::REWARD_ANIM;
  void StartWnd() override;
  bool IsFillEnd() const;
  // Thresholds passed by the fill.
  int32_t RewardsGot() const;
  bool IsApplicateRunning() const { return _is_applicate; }
  bool IsRewardAnimRunning() const;
  RentalPointItem* GetRentalPointItem() const { return _rental_point_item; }
  // A tap on the touch area: the fill ends once the panel and a sent request's animation have
  // played in.
  void Skip();

 private:
  void tmp_startup();
  // The rental owner's panel: a friend's card, or a stranger's with the friend request.
  void setup_rental_user(int32_t friend_num, int32_t friend_max, bool is_frined);
  void setup_rental_user_info(const League2UserInfoData& user_info_data,
                              const League2DivisionDataM* division_data,
                              engine::SceneObject* wnd_obj);
  void setup_rental_point_item(int32_t start_point, int32_t end_point, bool reward_get_flg,
                               bool multi_get_flg);
  engine::Routine StartRentalPointAnim();
  void AfterRentalPointAnim();
  engine::Routine UpdateApplicateFriend();
  bool _is_applicate = false;
  RentalPointItem* _rental_point_item = nullptr;
  engine::SceneObject* _event_gacha_obj = nullptr;
};

// The compact result of a match played with a skip ticket.
class SubWnd_GameSkip : public SubWnd {
 public:
  // The receiver of the end event of the window's "motion" animation.
  class DummyAnim : public engine::Component {
   public:
    static constexpr const char* END_EVENT = "OnAnimationFinishEndSet";
    void OnAnimationFinishEndSet() {}
    bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;
  };

  void StartWnd() override;

 private:
  engine::Routine ShowReturnAfterMotion();
};

}  // namespace League2Result
