// The panel that describes the card in the selected place of a lineup: name, parameters,
// aptitude map, position name, event point bonus and the button to the full detail window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "display/icon/ObjectIcon.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/EngineFwd.h"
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

class TeamCharaDetail : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // Position name images: FW, MF, DF, GK and NONE (-1, a bench place).
  enum class POSITION_NAME : int32_t { NONE = -1, FW = 0, MF = 1, DF = 2, GK = 3 };
  // What the team-edit scene gives the panel: it opens its detail window, tells whether a
  // bench place is selected and sets the icon's team-battle bonus mark. Without it (and
  // outside half time) the panel fills only itself and the icon shows no team-battle mark.
  struct TeamEditContext {
    std::function<void(std::shared_ptr<StdChara::CharaDataEx>)> show_chara_detail_window;
    std::function<bool()> is_bench_selected;
    std::function<void(ObjectIcon&, const StdChara::CharaDataEx&)> set_team_btl_bonus;
  };

  // Formation slot 0..2 FW, 3..5 MF, 6..8 DF, 9 GK; anything else NONE.
  static POSITION_NAME PositionNameOf(int32_t position_index);

  void SetTeamEditContext(TeamEditContext context) { _team_edit = std::move(context); }
  // `a_position`: the slot's position 0..9, -1 for a bench place. The favour flag is unused
  // (the parameter block always fills its favour).
  void SetCharaDetail(std::shared_ptr<StdChara::CharaDataEx> a_chara, int32_t a_position,
                      int32_t a_favor, bool a_is_half);
  void SetStaminaGauge(int32_t a_now, int32_t a_max);
  void SetPositionNameImage(POSITION_NAME a_position);

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<PresetName> _preset_name;
  engine::ObjRef<engine::SceneObject> _obj_favor_base;
  engine::ObjRef<engine::SceneObject> _obj_favor_extra;
  engine::ObjRef<TextUnit> _text_favor;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_favor;
  engine::ObjRef<PositionPanel> _position_panel;
  engine::ObjRef<TextUnit> _text_stamina;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_stamina;
  engine::ObjRef<TextUnit> _text_param_total;
  engine::ObjRef<PresetParam> _presetParam;
  engine::ObjRef<ButtonAction> _btnDetail;
  engine::ObjRef<engine::SceneObject> _favorObj;
  engine::ObjRef<NumericObj> _specialPointUpObj;

 private:
  void SetIcon(const std::shared_ptr<StdChara::CharaDataEx>& card);
  void SetSpecialPoint(const StdChara::CharaDataEx& card, bool at_half_time);

  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  bool _isHalfTile = false;
  std::optional<std::map<POSITION_NAME, engine::ObjRef<engine::SceneObject>>>
      _positionNameImageDict;
  std::optional<TeamEditContext> _team_edit;
};

}  // namespace Team
