// One row of the formation list: the formation's diagram and description, and a select button,
// or a lock with the condition that unlocks it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/deck/FormationMasterData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

namespace Team {

class TeamScreen;

class FormationListDetail : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // The diagram a formation type shows ("4-4-2A" is drawn as "4-4-2").
  static std::string DiagramName(const std::string& type);
  // The unlock condition of a locked formation.
  static std::string ReleaseText(int32_t formation_id, int32_t owner_lv);

  // The screen the row acts on; without one the row only fills itself.
  void SetScreen(TeamScreen* screen) { _screen = screen; }
  // Collects the diagrams: the direct children of "list_title".
  void Setup();
  void SetFormationDetail(GameLib::FormationMasterData::Node formation);
  // Selected when the id is the row's own, else selectable; a locked row is left alone.
  void SetSelectFormationBtnStat(int32_t formation_id);
  void ReleaseSelectFormation();
  const GameLib::FormationMasterData::Node& GetFormationData() const { return _formation; }
  int32_t GetFormationId() const { return _formationId; }
  bool IsLocked() const { return _lockFlg; }

  std::vector<engine::ObjRef<engine::SceneObject>> _formationList;
  engine::ObjRef<TextUnit> _formationText;
  engine::ObjRef<ButtonAction> _btnSelect;
  engine::ObjRef<engine::SceneObject> _btnSelected;
  engine::ObjRef<engine::SceneObject> _cannotSelectMask;
  engine::ObjRef<TextUnit> _releaseText;

 private:
  void ShowSelected(bool selected);
  void OnSelect();

  TeamScreen* _screen = nullptr;
  int32_t _formationId = 0;
  std::string _formationType;
  bool _lockFlg = false;
  GameLib::FormationMasterData::Node _formation;
};

}  // namespace Team
