// One touchable place of the team-edit board (a starter slot or a bench place): the card's
// icon with rarity and condition, the position mark of its slot, the selection cursor, the
// swap marker and the event point bonus. A tap selects the place, a second tap in
// position-change mode exchanges the two places, and holding it opens the card's detail window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "display/icon/ObjectIcon.h"
#include "display/widget/NumericObj.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamCharaUnit : public ButtonAction {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  static constexpr float kPressInterval = 0.6f;
  static constexpr int32_t kStarterOrder = 10;
  static constexpr int32_t kBenchOrder = 50;
  static constexpr int32_t kHeldOrder = 100;

  // Sets the unit up for one place: the card of that heroine (-1: an empty place). Deck id
  // and position index matter for starters only.
  void Init(int32_t chara_id, const std::string& layer, const std::string& sorting_layer,
            int32_t sorting_order, int32_t place_index, bool is_bench, int32_t deck_id,
            int32_t position_index);
  // Another card (or none) in the same place, after a change or a swap.
  void UpdateIcon(std::shared_ptr<StdChara::CharaDataEx> card);
  // change false: the cursor shows `flag`, the swap marker hides; true: the reverse.
  void SetCursor(bool flag, bool change);
  // Starters only: the mark of the slot's position (-1: the own slot, the selected deck).
  void SetPosition(int32_t slot, int32_t deck_id);
  void SetEventPointData(const StdChara::CharaDataEx* card);
  void SetBasePosition();

  int32_t GetManId() const { return _man_id; }
  int32_t GetPosIndex() const { return _posIndex; }
  bool GetBenchFlg() const { return _isBench; }
  int32_t GetAffiliationPosition() const { return _affiliation_position; }
  int32_t GetSpecialTotalParam() const { return _specialTotalParam; }
  engine::Vec3 GetBasePosition() const { return _base_pos; }

  void Action() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void Update() override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::SceneObject> _icon_cursor;
  // Forward, midfield, defence, keeper; each with children "1".."11".
  std::array<engine::ObjRef<engine::SceneObject>, 4> _icon_position;
  engine::ObjRef<engine::SceneObject> _icon_rate;
  engine::ObjRef<engine::SceneObject> _swap_circle;
  engine::ObjRef<NumericObj> _specialPointUpObj;
  // The placeholder layout's caption: the card's name (the shipped icon shows the face).
  engine::ObjRef<engine::TextLabel> _caption;

 private:
  void ShowCard(const StdChara::CharaDataEx& card);
  void ShowEmpty();
  void ShowEventPoint(const StdChara::CharaDataEx* card);
  void SetOrders(int32_t icon_order, int32_t cursor_order);

  engine::Vec3 _base_pos{};
  int32_t _man_id = -1;
  int32_t _posIndex = -1;
  int32_t _positionType = 0;
  bool _isBench = false;
  int32_t _affiliation_position = -1;
  int32_t _affiliation_position_index = -1;
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  bool _isActiveCharaDetail = false;
  int32_t _specialTotalParam = 0;
};

}  // namespace Team
