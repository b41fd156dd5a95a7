#pragma once

// The scene "scout_first": the new user's first scout. The server sends a list of candidates;
// the scene offers one at a time (never one of the last five offers), the user asks for
// another as often as liked and takes one, the server grants her, and her portrait and line
// show before the result scene.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/ScoutDrawSceneBase.h"
#include "scout/draw/first/ScoutFirstSsp.h"

class ButtonAction;
class NaviChara;
class PositionPanel;
class RarityEmblem;
class ScoutPieceKit;
class TextUnit;
namespace Adv {
class AdvFade;
class AdvMessage;
}  // namespace Adv
namespace GameLib {
class ScoutPlayData;
}

namespace Scout {

class ScoutFirstProduction : public ScoutDrawSceneBase {
 public:
  static constexpr const char* kSceneName = "scout_first";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutFirstProduction";
  static constexpr const char* GET_FIRST_SCOUT_URL = "web/scout/get_first_scout.php";
  static constexpr const char* EXE_FIRST_SCOUT_URL = "web/scout/exe_first_scout.php";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutFirstProduction";
  static constexpr const char* ASSET_LOAD_KEY2 = "ScoutFirstProduction2";
  static constexpr const char* ASSET_LOAD_KEY3 = "ScoutFirstProduction3";
  static constexpr const char* SSP_URL = "ssp_sorascout";
  static constexpr const char* CUTIN_MATERIAL = "cutin_player_00";
  static constexpr int32_t LOG_NUM = 5;
  using OfferLog = std::array<int32_t, LOG_NUM>;

  ScoutFirstProduction();
  ~ScoutFirstProduction() override;

  void InitScene() override;
  void StartScene() override;
  void UpdateAfter() override;
  void DestoryScene() override;
  // The back-to-title window (over a scene tutorial while one shows).
  void BackButtonFuncSub() override;

  // The indices of `count` candidates not among the log's values, ascending. When the list is
  // too short to leave one, every index but the one on offer (or 0 when alone).
  static std::vector<int32_t> OpenCandidates(int32_t count, const OfferLog& log, int32_t current);
  // "★" with rarity - 1, then the rarity's name in parentheses.
  static std::string RarityText(const std::string& rarity, const std::string& rarity_name);

  bool IsLoadEnd() const { return _isLoadEnd; }
  int32_t OfferedIndex() const { return _scout_id; }
  bool IsChanging() const { return _isLoadFlag; }
  bool IsInputBlocked() const;
  const std::vector<int32_t>& CandidateCharaIds() const { return _scout_chara_ids; }
  const OfferLog& Log() const { return _scout_chara_id_log; }
  ButtonAction* StartButton() const { return _buttonStart.get(); }
  ButtonAction* OkButton() const { return _buttonOK.get(); }
  ButtonAction* RetryButton() const { return _buttonRetry.get(); }
  ButtonAction* FadeButton() const { return _buttonFade.get(); }
  ButtonAction* SkipButton() const { return _buttonSkip.get(); }

  // The candidate list's answer: records, type table, the units and their bundle.
  void onGetPHPResonse(const Dict& response);
  // Ends the scene for the result (once).
  void gotoNextScene() { LeaveForResult(); }

 private:
  engine::Routine sceneInitCoroutine();
  engine::Routine ChangeScoutTarget();
  engine::Routine Decision();
  bool IsDrawReady() const override { return _isLoadEnd; }
  void StopProduction() override;
  void SetupUnits();
  void OnStart();
  void EndShake();
  void OnlyShake();
  void Retry();
  void EndClose();
  void OnDecide();
  void OnFade();
  void ShowOffer(const Dict& record);
  const Dict* Record(int32_t index) const;

  engine::ObjRef<engine::SceneObject> _ssp_view;
  engine::ObjRef<ButtonAction> _buttonSkip;
  engine::ObjRef<ButtonAction> _buttonStart;
  engine::ObjRef<ButtonAction> _buttonOK;
  engine::ObjRef<ButtonAction> _buttonRetry;
  engine::ObjRef<ButtonAction> _buttonFade;
  engine::ObjRef<NaviChara> _chara;
  engine::ObjRef<Adv::AdvMessage> _message;
  engine::ObjRef<Adv::AdvFade> _fade;
  engine::ObjRef<engine::SceneObject> _talk_scene;
  engine::ObjRef<engine::SceneObject> _chara_detail;
  engine::ObjRef<TextUnit> _chara_name_text;
  engine::ObjRef<TextUnit> _chara_cv_text;
  engine::ObjRef<TextUnit> _chara_rarity_text;
  std::array<engine::ObjRef<TextUnit>, 5> _chara_status_text;
  engine::ObjRef<PositionPanel> _positionPanel;
  engine::ObjRef<RarityEmblem> _rarity_emblem;
  engine::ObjRef<engine::SceneObject> _no_push_obj;

  OfferLog _scout_chara_id_log{};
  int32_t _log_id = 0;
  bool _isLoadEnd = false;
  int32_t _scout_id = -1;
  std::vector<int32_t> _scout_chara_ids;
  std::unique_ptr<ScoutPieceKit> _kit;
  engine::ObjRef<engine::SceneObject> _templates;
  ScoutFirstSsp _ssp_1, _ssp_2, _ssp_3_2, _ssp_3_3, _ssp_3_4, _ssp_3_5, _ssp_4_1, _ssp_4_2;
  engine::ObjRef<engine::SceneObject> _ssp_view_obj;
  std::shared_ptr<GameLib::ScoutPlayData> _playData;
  std::map<std::string, std::vector<int32_t>> _typeData;
  Dict _chara_data_list;
  bool _shake_flg = false;
  bool _isLoadFlag = false;
  engine::Random _random;
};

}  // namespace Scout
