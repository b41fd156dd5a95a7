// The team-edit screen plugged into the team-edit scene: a screen part of TeamSelectManager
// that builds the screen's layout under the scene, owns its TeamScreen and hands on every
// view report, mode change and back key to it. The screen's host answers come from the
// manager: its editor, its deck-copy panel and its position-change flag.
#pragma once

#include <memory>

#include "team/edit/scene/TeamSelectScreen.h"

namespace Team {

class TeamScreen;

class TeamScreenPart : public TeamSelectScreen {
 public:
  TeamScreenPart();
  ~TeamScreenPart() override;

  // The screen once the decks are in (null before).
  TeamScreen* Screen() const { return _screen.get(); }

  void OnDataIn(TeamSelectManager& manager) override;
  bool IsReady() const override { return _isSortReady; }
  void StartScene(TeamSelectManager& manager) override;
  void OnModeShown(Mode mode) override;
  bool BackButtonFuncSub() override;
  void ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card) override;
  void DestroyScene() override;

  void ShowSelectedCharaDetail() override;
  void HideRightCharaDetail() override;
  void UpdateCharaList() override;
  void UpdatePointTotals() override;
  void SetSelectFormationBtnStat() override;
  void EndPositionChgMode() override;

 private:
  class Host;

  TeamSelectManager* _manager = nullptr;
  std::unique_ptr<Host> _host;
  std::unique_ptr<TeamScreen> _screen;
  bool _isSortReady = false;
};

}  // namespace Team
