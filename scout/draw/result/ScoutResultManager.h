#pragma once

// The scene "scout_result_0505": the drawn entries of one scout as icons in the order the
// server listed them, the way back to the scout screen and, when the play came from it, the
// draw-again offer. It takes both scout slots of the game manager and clears them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "data/chara/CharaDataEx.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;

namespace ScoutResult {

class OmakeCharaEffect;
class OmakeWindow;
class ScoutResultIcon;
class ScoutResultNormalDetail;
using OmakeEntry = std::map<std::string, int32_t>;

class ScoutResultManager : public CommonManager {
 public:
  static constexpr const char* kSceneName = "scout_result_0505";
  static constexpr const char* kLayoutTemplate = "Prefabs/Scout/ScoutResult";
  static constexpr const char* kScoutScene = "scout_ver5";
  static constexpr const char* ASSET_LOAD_KEY = "ScoutResultManager";
  static constexpr const char* ASSET_LOAD_KEY2 = "ScoutResultManagerDetail";
  // The scout footer of the home shell.
  static constexpr int kFooterType = 4;
  // Icon slots of the layout: "Canvas/icon_list/icon_01" ..., each dressed by a
  // ScoutResultIcon with its ObjectIcon at "icon".
  static constexpr int kIconSlots = 10;

  // The draw-again button calls this hook with the play's scout set and the result; the app
  // points it at the scout menus' dialog.
  using OnceMoreHook = std::function<void(std::shared_ptr<GameLib::ScoutGachaData> set,
                                          std::shared_ptr<GameLib::ScoutResultData> result)>;
  static void SetOnceMoreHook(OnceMoreHook hook);

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void DestoryScene() override;
  // Runs the slots' gauges.
  void UpdateAfter() override;

  void gotoNextScene();

  // The costumes the draw added to a card: keys of the new card's costumes other than the
  // base one that the old card (none: a new card) lacks.
  static std::vector<std::string> getNewClothData(const StdChara::CharaDataEx& new_card,
                                                  const StdChara::CharaDataEx* old_card);
  static bool isHaveNewCloth(const StdChara::CharaDataEx& new_card,
                             const StdChara::CharaDataEx* old_card);

  const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& getGetCharaData() const {
    return _getCharaDataList;
  }
  const std::shared_ptr<GameLib::ScoutResultData>& getResultData() const {
    return _scountResultData;
  }
  bool IsOnceMoreOffered() const { return _onceMoreOffered; }
  // A bonus heroine's cut-in, shown until its animation has played.
  void StartOmakeEffect(const OmakeEntry& bonus);
  bool IsActiveOmakeAnim() const;
  void ShowOmakeWindow();
  OmakeWindow* GetOmakeWindow() const { return _omakeWindow.get(); }
  OmakeCharaEffect* GetOmakeEffect() const { return _omakeEffect.get(); }
  ButtonAction* OmakeButton() const { return _omakeBtn.get(); }
  // A drawn player's slot opens the detail view of its card.
  void OpenDetail(size_t index);
  ScoutResultNormalDetail* GetDetail() const { return _detail.get(); }

 private:
  engine::Routine SetupCoroutine();
  void FillList();
  // The bonus heroines' cut-ins one after the other, then the bonus window.
  engine::Routine DisplayNext();

  engine::ObjRef<ButtonAction> _closeBtn;
  engine::ObjRef<ButtonAction> _scoutOnceMoreBtn;
  engine::ObjRef<ButtonAction> _scoutOnceMoreLuneBtn;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _getCharaDataList;
  std::shared_ptr<GameLib::ScoutResultData> _scountResultData;
  bool _isLoadEnd = false;
  bool _onceMoreOffered = false;
  std::vector<std::string> _load_se = {"se_0107"};
  std::vector<engine::ObjRef<ScoutResultIcon>> _resultIcons;
  engine::ObjRef<ButtonAction> _omakeBtn;
  engine::ObjRef<OmakeCharaEffect> _omakeEffect;
  engine::ObjRef<OmakeWindow> _omakeWindow;
  engine::ObjRef<ScoutResultNormalDetail> _detail;
};

}  // namespace ScoutResult
