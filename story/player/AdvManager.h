#pragma once

// The story player: the scene "adv_scenario". It fetches the script "scenario/" + id and the
// user's state of the scenario ("web/adv/get_scenario.php"), reads the scenario's master
// record, loads everything the script needs before its first row, then plays the rows: a tap
// on the balloon completes the running command, completes the typing or goes on; the skip
// button and the back key play the rest at once. Its end shows the branch verdict, the skill
// wake-up, the board opening and the reward list, moves the opening sequence on and loads
// the next scene. The scene is never put on the back stack.
//
// Layout: the template "Prefabs/Adv/AdvScenario", whose root carries this component with the
// parts by path: "_stage" (the slots' parent), "_obj_confirm" (the name input's parent),
// "_button_skip", "_script", "_message", "_bg", "_fade", "_confirm_choice_result".

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "data/story/ScenarioRecords.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "story/player/AdvMessage.h"
#include "story/player/AdvStage.h"

class ButtonAction;
class ConfirmAdvReward;
class HttpLoader;

namespace Adv {

class AdvLumenBoardRelease;
class AdvScript;
class AdvSkillWakeup;
class ConfirmAdvChoiceResult;
class ConfirmAdvInputName;

class AdvManager : public CommonManager, public AdvMessageOwner {
 public:
  static constexpr const char* ASSET_KEY = "AdvManager";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Adv/AdvScenario";
  static constexpr const char* CHARA_TEMPLATE = "Prefabs/Adv/AdvChara";
  static constexpr const char* INPUT_NAME_TEMPLATE = "Prefabs/Adv/ConfirmInputName";
  static constexpr const char* REWARD_TEMPLATE = "Prefabs/Confirm/DialogAdvReward";
  static constexpr const char* SKILL_WAKEUP_TEMPLATE = "Prefabs/Adv/AdvSkillWakeup";
  static constexpr const char* BOARD_OPEN_TEMPLATE = "Prefabs/Adv/AdvEventboard_open";
  static constexpr const char* REQUEST_KEY = "get_scenario";
  static constexpr const char* REQUEST_PATH = "web/adv/get_scenario.php";
  static constexpr const char* TAP_SE = "se_0001";
  // The balloon's frame sheets, by frame (none, left, centre, right, own), each with a picture of
  // every balloon kind ("normal", "jaggy", "fluffy", "mind"); the layout's balloons show them.
  static constexpr const char* kBalloonFrames[] = {
      "scenario/txtwin_none_Delay.png", "scenario/txtwin_left_Delay.png",
      "scenario/txtwin_center_Delay.png", "scenario/txtwin_right_Delay.png",
      "scenario/txtwin_own_Delay.png"};
  static constexpr const char* OPENING_FIRST = "90010001";
  static constexpr const char* OPENING_LAST = "90010002";
  static constexpr int32_t NO_ADV_ID_ERROR = 5001;
  static constexpr int32_t CHARA_NUM = 3;

  // The scene manager now running when it is the story player, else null.
  static AdvManager* Active();

  // --- scene steps ---
  void InitScene() override;
  bool IsStartSceneOK() override { return !_loading_scenario; }
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  // --- the rows ---
  void Next() override;
  bool NextScenario(int32_t& bg, bool skip);
  void Action() override;
  void Skip();
  void SetSkip(bool skip);
  void SkipScript();
  void SkipMessage();
  // Ends the scenario: the end routine shows its windows and loads the address. An option
  // index other than -1 is kept as the user's choice; a next id becomes the scenario to play.
  void LoadLevel(const std::string& address, int32_t option_index, const std::string& next_id);
  // A SCENE row (played or skipped to): its address comes with the script, so it must name a
  // scene a link may open (else the story goes home, logged); without one the story goes where
  // its caller asked, else back.
  void EndAtScene(const std::string& address);
  // A SCENARIO row: the story scene starts again with that scenario. One naming the scenario
  // being played would play it for ever: the story ends as without a scene of its own.
  void PlayNextScenario(const std::string& adv_id);
  void LoadData();

  // --- slots ---
  AdvChara* AddChara(int32_t chara, int32_t param);
  AdvChara* GetChara(AdvChara::TYPE type, int32_t id) const;
  void UpdateCharaPriority(AdvChara* slot);
  void SetCharaMouse(bool on, AdvChara* slot) override;
  int32_t GetFuchi() const override;

  // --- accessors ---
  AdvMessage* GetMessage() const { return _message.get(); }
  AdvBg* GetBg() const { return _bg.get(); }
  AdvFade* GetFade() const { return _fade.get(); }
  AdvScript* GetScript() const { return _script.get(); }
  ConfirmAdvInputName* GetConfirmInputName() const { return _confirm_input.get(); }
  bool GetSkip() const override { return _skip; }
  bool finish_flg() const override { return _finish_flg; }
  const std::shared_ptr<const StdAdv::ScenarioUserInfo>& GetScenarioUserInfo() const {
    return _scenario_user_info;
  }
  const std::shared_ptr<const StdAdv::ScenarioInfo>& GetScenarioInfo() const {
    return _scenario_info;
  }
  const std::string& GetAdvId() const { return _adv_id; }
  std::size_t RowCount() const { return _scenario_data.size(); }
  std::size_t RowIndex() const { return _scenario_no; }
  bool IsStep2End() const { return _isStep2End; }
  const std::vector<engine::ObjRef<AdvChara>>& Slots() const { return _chara; }
  ConfirmAdvReward* GetRewardWindow() const { return _reward_window.get(); }
  ConfirmAdvChoiceResult* GetChoiceResult() const { return _confirm_choice_result.get(); }
  // The scene address the end routine loads; empty before the end.
  const std::string& GetEndAddress() const { return _end_address; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine LoadRoutine();
  engine::Routine EndRoutine(std::string address);
  void ApplyResponse(const Dict& response);
  void onEndLoadScenario(bool success, const std::string& text);
  void PreloadRows();
  void PlayRows(bool skip);
  std::string LoadedSceneName() const;
  // Waits while a display's flag is false, with the back key off.
  engine::Routine WaitWithoutBackKey(const bool& flag);
  engine::Routine ShowSkillWakeup();
  engine::Routine ShowBoardOpening();

  // Parts of the layout.
  engine::ObjRef<engine::SceneObject> _stage;
  engine::ObjRef<engine::SceneObject> _obj_confirm;
  engine::ObjRef<ButtonAction> _button_skip;
  engine::ObjRef<AdvScript> _script;
  engine::ObjRef<AdvMessage> _message;
  engine::ObjRef<AdvBg> _bg;
  engine::ObjRef<AdvFade> _fade;
  engine::ObjRef<ConfirmAdvChoiceResult> _confirm_choice_result;

  // State.
  std::string _adv_id;
  std::vector<Dict> _scenario_data;
  std::size_t _scenario_no = 0;
  bool _is_scenario_base_data_loading = false;
  bool _loading_scenario = false;
  bool _isStep2End = false;
  std::shared_ptr<const StdAdv::ScenarioInfo> _scenario_info;
  std::shared_ptr<const StdAdv::ScenarioUserInfo> _scenario_user_info;
  std::shared_ptr<Message::WordMap> _replace_word_map;
  int32_t _reward = 0;
  std::string _add_get_object;
  std::vector<engine::ObjRef<AdvChara>> _chara;
  int32_t _chara_id = -1;
  int32_t _face = -1;
  std::string _serif;
  bool _skip = false;
  bool _finish_flg = false;
  bool _choice_result_flg = false;
  bool _skill_wakeup_flg = false;
  bool _lmb_release_flg = false;
  bool _reward_closed = false;
  engine::ObjRef<AdvSkillWakeup> _skill_wakeup;
  engine::ObjRef<AdvLumenBoardRelease> _lmb_release;
  engine::ObjRef<ConfirmAdvInputName> _confirm_input;
  engine::ObjRef<ConfirmAdvReward> _reward_window;
  std::vector<std::string> _load_sound_se;
  std::vector<std::shared_ptr<engine::Texture>> _image_data_list;
  std::shared_ptr<HttpLoader> _http_loader;
  std::string _end_address;
  // Rows without a line go on in the loop of the outermost Next, not by nesting.
  bool _in_next = false;
  bool _next_pending = false;
};

// Registers the scene "adv_scenario" (its layout, or a bare manager when it does not load).
void RegisterAdvScene();

}  // namespace Adv
