#pragma once

// The scene "scout_result_0505": the drawn entries of one scout as icons in the order the
// server listed them (fading in behind a touch guard), the bonus cut-ins and window, a
// drawn player's detail view, a drawn item's reward detail, the way back to the scout screen
// and, when the play came from it, the draw-again offer. It takes both scout slots of the game
// manager and clears them. Its pictures (icons, items, background) load under
// ASSET_LOAD_KEY before it starts; the detail view's standing pictures under ASSET_LOAD_KEY2
// in the background.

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
class ConfirmRewardDetail;

namespace ScoutResult {

class OmakeCharaEffect;
class OmakeWindow;
class ScoutResultNormalDetail;
class ScoutResultNormalList;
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
  // How far the list moves aside for the detail view (200 design pixels).
  static constexpr float kDetailListShift = 2.0f;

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
  // Under a scene tutorial the back-to-title window; else home.
  void BackButtonFuncSub() override;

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
  const std::vector<std::shared_ptr<GameLib::ScoutResultData::ScoutCharaData>>&
  getScoutCharaDataList() const {
    return _scountResultData->_getList;
  }
  bool IsOnceMoreOffered() const { return _onceMoreOffered; }
  // A bonus heroine's cut-in, shown until its animation has played.
  void StartOmakeEffect(const OmakeEntry& bonus);
  bool IsActiveOmakeAnim() const;
  // Closes the reward detail pop-up first.
  void ShowOmakeWindow();
  void HideOmakeWindow();
  OmakeWindow* GetOmakeWindow() const { return _omakeWindow.get(); }
  OmakeCharaEffect* GetOmakeEffect() const { return _omakeEffect.get(); }
  ButtonAction* OmakeButton() const;
  ScoutResultNormalList* GetList() const { return _compList.get(); }

  // A drawn player's detail view, once her standing picture has loaded (the busy mark and
  // no back key meanwhile).
  void ShowCharaDetailPre(std::shared_ptr<StdChara::CharaDataEx> card);
  void ShowCharaDetail(std::shared_ptr<StdChara::CharaDataEx> card);
  // Back from the detail view by hand: the list in place, the detail hidden, the footer shown.
  void ShowList();
  bool IsCharaResourceLoaded() const;
  ScoutResultNormalDetail* GetDetail() const { return _compDetail.get(); }

  // A drawn item's reward detail pop-up.
  void OpenItemDetail(const GameLib::ScoutResultData::ScoutCharaData& entry);
  void CloseItemWindow();
  ConfirmRewardDetail* ItemWindow() const { return _itemWindow.get(); }
  // The scout footer's button cover, while the icons fade in.
  void CoverFooterButtons(bool covered);

 private:
  engine::Routine SetupCoroutine();
  engine::Routine WaitDetailPictures(std::shared_ptr<StdChara::CharaDataEx> card);
  void ShowFooter(bool shown);
  void PlaceList(float x);

  engine::ObjRef<ScoutResultNormalList> _compList;
  engine::ObjRef<ScoutResultNormalDetail> _compDetail;
  engine::ObjRef<OmakeCharaEffect> _omakeEffect;
  engine::ObjRef<OmakeWindow> _omakeWindow;
  engine::ObjRef<ConfirmRewardDetail> _itemWindow;
  engine::ObjRef<ButtonAction> _scoutOnceMoreBtn;
  engine::ObjRef<ButtonAction> _scoutOnceMoreLuneBtn;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _getCharaDataList;
  std::shared_ptr<GameLib::ScoutResultData> _scountResultData =
      std::make_shared<GameLib::ScoutResultData>();
  bool _isLoadEnd = false;
  bool _onceMoreOffered = false;
  std::vector<std::string> _load_se = {"se_0107"};
};

}  // namespace ScoutResult
