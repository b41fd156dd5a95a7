// One row of the character list: the card with its parameters, its aptitude for the selected
// slot and its event point bonus, with change and detail buttons; a club staff card or an
// expedition member shows why it cannot join a deck and offers the release instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/icon/ObjectIcon.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamScreen;

class TeamCharaListDetail : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // Club jobs (facility types of the club).
  static constexpr int32_t COMPANY = 0, STADIUM = 1, CLUBHOUSE = 2;

  void SetScreen(TeamScreen* screen) { _screen = screen; }
  // Fills the row for a card (nothing else without one).
  void SetCharaDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t index);
  // The card's aptitude for the selected slot's position 0..9; -1 for none.
  void SetPositionMaching(int32_t position_index);
  // The staff and expedition display; true when the card is staff or an expedition member.
  bool SetSelectMask(const StdChara::CharaDataEx& card);
  void SetProperRate(int32_t position_index, int32_t level);
  void onRemoveOtherMember();

  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaData() const { return _chara_data; }
  int32_t GetIndex() const { return _index; }

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<PresetName> _preset_name;
  engine::ObjRef<ButtonAction> _btn_change;
  engine::ObjRef<ButtonAction> _btnDetail;
  engine::ObjRef<engine::SceneObject> _positionMaching;
  engine::ObjRef<engine::SceneObject> _canNotSelectMask;
  engine::ObjRef<engine::SceneObject> _caseStaff;
  std::array<engine::ObjRef<engine::SceneObject>, 3> _caseStaffList;
  engine::ObjRef<engine::SceneObject> _caseExpedition;
  // Only its length is read: the number of parameter lines shown with a position.
  std::vector<engine::ObjRef<engine::SceneObject>> _text_param_pos_match;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_param;
  // Aptitude-rate digits for forward, midfield, defence and keeper.
  std::array<engine::ObjRef<PositionPanelProperRate>, 4> _proper_rate;
  engine::ObjRef<PresetParam> _presetParam;
  engine::ObjRef<NumericObj> _specialPointUpObj;

 private:
  void SetEventPoint(const StdChara::CharaDataEx& card);

  TeamScreen* _screen = nullptr;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  int32_t _index = -1;
};

}  // namespace Team
