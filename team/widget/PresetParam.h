// The parameter block of a player card: totals (raised by a position's aptitude), the
// breakdown of each total, favour and stamina gauges, the aptitude panel and the club values.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}
class PositionPanel;
class TextUnit;

// Every label array is optional: a layout carries the rows it shows, and each operation skips
// a missing label.
class PresetParam : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  enum class PARAM_TYPE : int32_t {
    TOTAL = 0,
    FAVOR = 1,
    STAMINA = 2,
    BASE = 3,
    SKILL = 4,
    APPEARANCE = 5,
    MANAGE = 6,
    TRAINING = 7,
    EX_STATUS = 8,
  };
  using Labels = std::vector<engine::ObjRef<TextUnit>>;
  using Objects = std::vector<engine::ObjRef<engine::SceneObject>>;
  // Shoot, dribble, pass, technic.
  static const std::vector<int32_t>& DefaultParamList();

  // `a_deck_num`: the position index 0..9 whose aptitude raises the totals, -1 for none;
  // `a_param_list`: the parameter indexes in label order, null for the default list.
  void SetParam(StdChara::CharaDataEx& a_chara_data, bool a_detail, bool a_favor,
                int32_t a_deck_num, const std::vector<int32_t>* a_param_list = nullptr);
  void SetFavorGauge(int32_t a_now, int32_t a_max, int32_t a_extra,
                     SpriteUtil::BarSpriteRenderer::DIR a_bar_dir, bool a_max_view, bool a_round);
  void SetStaminaGauge(int32_t a_now, int32_t a_max);
  // `param` raised by the card's aptitude at that position: 5 % at level 1, 10 % from level 2,
  // when the bonus reaches a whole point.
  static int32_t GetParamProper(const StdChara::CharaDataEx& chara_data, int32_t param,
                                int32_t select_deck_num);
  void SetParam_Unknown();
  void SetProper(const StdChara::CharaDataEx& a_chara_data, int32_t a_position);
  // "+v" for v >= 1, "-" for 0, "v" for a negative v.
  void SetPlusParam(const std::vector<int32_t>& a_param, bool a_parent, PARAM_TYPE a_param_type);
  // "#RRGGBB"; any other text makes the label fully transparent.
  void SetColor(PARAM_TYPE a_param_type, int32_t a_param, std::string_view a_color);

  engine::ObjRef<PositionPanel> _position_panel;
  Labels _text_param_total;
  Objects _obj_max_total;
  Labels _text_param_pos_maching;
  engine::ObjRef<engine::SceneObject> _obj_favor_base;
  engine::ObjRef<engine::SceneObject> _obj_favor_extra;
  engine::ObjRef<TextUnit> _text_favor;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_favor;
  engine::ObjRef<TextUnit> _text_stamina;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_stamina;
  engine::ObjRef<engine::SceneObject> _obj_detail;
  Objects _obj_icon_detail;
  Labels _text_param_base;
  Labels _text_param_training;
  Labels _text_param_max;
  Labels _text_param_basic;
  Labels _text_param_skill;
  Labels _text_param_appearance;
  Labels _text_param_manage;
  Labels _text_param_ex_status;

 private:
  // The label row of a parameter type; null for favour, stamina and club values.
  Labels* Row(PARAM_TYPE type);
  void SetFavorFrom(const StdChara::CharaDataEx& card);
};
