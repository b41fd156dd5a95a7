#pragma once

// The bingo card view (`BingoOne`, on "Prefabs/Bingo/BingoOne") and its nine cell views
// (`BingoUnit`, "Prefabs/Bingo/BingoUnit", made into the card's holders "panel1" to "panel9").
// Besides drawing a card they play the stamp of a new cell, a new line over its cells and the
// completion of a full card. The templates' animations call back through `CallInAnimaton`
// ("CallInAnim" events) and the views chain the cell flashes from those calls.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "missions/bingo/BingoData.h"

class ButtonAction;
class TextUnit;

namespace Bingo {

class BingoDetailDialog;

// The animated object has played through (every animator under it at or past its end), or
// has been hidden.
bool IsAnimEnded(const engine::SceneObject* obj);

class BingoUnit : public engine::Component {
 public:
  void FindObj();
  void Init(std::shared_ptr<BingoUnitData> bingo_unit_data, bool is_get_reward_after);
  void SetOpenDialog(BingoDetailDialog* confirm);
  int32_t GetUnitId() const { return _bingo_unit_data ? _bingo_unit_data->_unit_id : -1; }
  const std::shared_ptr<BingoUnitData>& Data() const { return _bingo_unit_data; }

  engine::Routine RewardAnimationCoroutine(std::string se_str);
  engine::Routine RewardAnimationCoroutine_Line(std::string se_str);
  engine::Routine RewardAnimationCoroutine_Comp(std::string se_str);
  void CallInAnimPanel();
  void SetCallAnimFunc(std::function<void()> func);
  void SkipAnimPanel();
  void SkipAnimLine();
  void SkipAnimComp();
  bool IsEndCompAnim() const;
  bool IsStamped() const;

 private:
  std::shared_ptr<BingoUnitData> _bingo_unit_data;
  engine::ObjRef<engine::SceneObject> _icon_obj;
  engine::ObjRef<ButtonAction> _detail_btn;
  engine::ObjRef<engine::SceneObject> _clear_obj;
  engine::ObjRef<TextUnit> _text_message;
  engine::ObjRef<TextUnit> _text_reward;
  engine::ObjRef<engine::SceneObject> _panel_clear_anim_obj;
  engine::ObjRef<engine::SceneObject> _line_clear_anim_obj;
};

class BingoOne : public engine::Component {
 public:
  enum LINE_ANIM_TYPE : int32_t {
    UL_TO_UR = 0,
    CL_TO_CR = 1,
    DL_TO_DR = 2,
    UL_TO_DL = 3,
    UC_TO_DC = 4,
    UR_TO_DR = 5,
    UL_TO_DR = 6,
    UR_TO_DL = 7,
  };
  static constexpr int32_t LINE_COUNT = 8;
  static constexpr const char* UNIT_TEMPLATE = "Prefabs/Bingo/BingoUnit";
  // The line objects by LINE_ANIM_TYPE.
  static const std::array<const char*, LINE_COUNT> LINE_PATHS;
  static constexpr const char* DEFAULT_PANEL_END_SE = "se_0065";
  static constexpr const char* DEFAULT_LINE_PANEL_SE = "se_0067";
  static constexpr const char* DEFAULT_COMP_SE = "se_0115";

  void Init(std::shared_ptr<BingoData> bingo_data, bool is_get_reward_after);
  void InitAnimObj();
  void InitUnitList(const std::shared_ptr<BingoData>& bingo_data, bool is_get_reward_after);
  void SetBingoData(std::shared_ptr<BingoData> bingo_data) { _bingo_data = std::move(bingo_data); }
  void SetOpenDialog(BingoDetailDialog* confirm);
  void SetSeAry(const std::vector<std::string>& se_str_ary);

  engine::Routine RewardAnimationCoroutine_Stamp(int32_t unit_id);
  engine::Routine RewardAnimationCoroutine_Line(int32_t target_line_id,
                                                std::vector<int32_t> target_unit_id_list);
  engine::Routine RewardAnimationCoroutine_Comp();
  void CallInAnimPanel();
  void CallInAnimLine();
  void CallInAnimComp();
  void RewardAnimationCompLast();
  void SkipAnim_Stamp(const std::vector<std::shared_ptr<BingoUnitData>>& unit_data_list);
  void SkipAnim_Line();
  void SkipAnim_Comp();
  int32_t GetPeriodId() const { return _bingo_data ? _bingo_data->_period_id : 0; }
  void AnimAll();

  const std::shared_ptr<BingoData>& Data() const { return _bingo_data; }
  const std::vector<engine::ObjRef<BingoUnit>>& Units() const { return _bingo_unit_list; }
  BingoUnit* UnitOf(int32_t unit_id) const;
  engine::SceneObject* Ball() const { return _panel_anim_obj.get(); }
  engine::SceneObject* Line(int32_t type) const;
  engine::SceneObject* Comp() const { return _comp_anim_obj.get(); }
  // The sounds in the order panel, panel end, line, line panel, complete.
  std::array<std::string, 5> Sounds() const;

 private:
  void PlaySe(const std::string& name) const;
  // Takes the next waiting cell and starts `routine` of it on this view.
  void StartNextUnit(engine::Routine (BingoUnit::*routine)(std::string), const std::string& se);

  engine::ObjRef<engine::SceneObject> _panel_anim_obj;
  std::array<engine::ObjRef<engine::SceneObject>, LINE_COUNT> _line_anim_obj_dic;
  engine::ObjRef<engine::SceneObject> _comp_anim_obj;
  std::vector<engine::ObjRef<BingoUnit>> _bingo_unit_list;
  std::shared_ptr<BingoData> _bingo_data;
  std::vector<engine::ObjRef<BingoUnit>> _anim_unit_list;
  std::string _anim_panel_se;
  std::string _anim_panel_end_se = DEFAULT_PANEL_END_SE;
  std::string _anim_line_se;
  std::string _anim_line_panel_se = DEFAULT_LINE_PANEL_SE;
  std::string _anim_comp_se = DEFAULT_COMP_SE;
  bool _is_skip_anim = false;
  bool _anim_found = false;
  bool _units_made = false;
};

}  // namespace Bingo
