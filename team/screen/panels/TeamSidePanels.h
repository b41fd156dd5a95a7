// The side panels of team edit: the detail panel of the selected place, the character detail
// pop-up, the event point total per line and the team-battle bonus total of the selected deck.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "assets/load/GameAssetMgr.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "team/screen/panels/EventPointTotals.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class CharaDetailWindow;
class EventSpPointManager;
class TeamCharaDetail;
class TeamScreen;

class TeamSidePanels {
 public:
  static constexpr const char* ASSET_LOAD_KEY = "TeamSelectManager";
  static constexpr int32_t kAssetKeyNum = 10;

  struct Parts {
    // Carries TeamCharaDetail and the children "_case_not_empty" and "_case_empty".
    engine::ObjRef<engine::SceneObject> rightSelectCharaDetail;
    engine::ObjRef<CharaDetailWindow> charaDetailWindow;
    engine::ObjRef<EventSpPointManager> specialNumObj;
    // Holds "teamBtlPointUp" (with "btn_eventPointUp/event_pointUp" and its sign).
    engine::ObjRef<engine::SceneObject> screenRoot;
  };

  TeamSidePanels(TeamScreen& screen, Parts parts, engine::Component* runner);
  ~TeamSidePanels();

  void ShowRightSelectedCharaDetail();
  void HideRightCharaDetail();
  void ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card);
  // Recomputed after every change; the total object is shown only while an event shows
  // special points in team edit.
  EventPointLines SetEventPointNum();
  // The selected deck's team-battle bonus; none when no battle is in a bonus phase.
  std::optional<int32_t> tmp_UpdateTeamBtlPointTotal();
  void ReleaseAll() { _assetLoadKeyCtrl.ReleaseAll(); }

 private:
  std::shared_ptr<StdChara::CharaDataEx> FindCard(int32_t man_id) const;

  TeamScreen& _screen;
  Parts _parts;
  engine::Component* _runner;
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{kAssetKeyNum};
};

}  // namespace Team
