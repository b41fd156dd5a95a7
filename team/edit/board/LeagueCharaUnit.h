// The league variant of the line-up board's places: a tappable slot with a player icon and a
// selection cursor (own or rental card), the bench of up to four such slots, and the level
// badge drawn with number sprites. No screen places them yet; a layout that carries a slot
// gets its touch behaviour from the button base.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/icon/ObjectIconKinds.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ImageNumber;
class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

namespace League {

class LeagueCharaUnit : public ButtonAction {
 public:
  using DECK_PARAM = ObjectIconKinds::DECK_PARAM;

  void SetCursor(bool flg);
  ObjectIcon* GetIcon() const { return _icon.get(); }
  void SetIcon(ObjectIcon* a_icon) { _icon = a_icon; }
  void SetManId(int32_t a_man_id) { _man_id = a_man_id; }
  int32_t GetManId() const { return _man_id; }
  const std::shared_ptr<StdChara::CharaDataEx>& GetRentalCharaData() const {
    return _rental_chara_data;
  }
  void SetRentalCharaData(std::shared_ptr<StdChara::CharaDataEx> a_rental_chara_data) {
    _rental_chara_data = std::move(a_rental_chara_data);
  }
  // One deck value on the icon: NONE hides it; RARITY shows rarity (and the condition when
  // asked); any other kind hides both and shows the value.
  void SetParam(DECK_PARAM a_param, StdChara::CharaDataEx* a_chara_data, int32_t a_value,
                bool a_is_enable_condition);
  // The same for the slot's rental card, its value read from the card. A slot without a
  // rental card shows the value plate only (an own card's values are the caller's to give).
  void SetParam(DECK_PARAM a_param, bool a_is_enable_condition);
  // The captain's slot has the untouchable frame and cannot be pressed.
  void UpdateData(bool a_captain, bool a_none);
  bool IsActiveCharaDetail() const { return _isActiveCharaDetail; }

  // Fires only for a slot with a card (own or rental).
  void Action() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void Update() override;

  std::vector<engine::ObjRef<engine::SceneObject>> _position;
  std::vector<engine::ObjRef<engine::SceneObject>> _icon_position;
  std::vector<engine::ObjRef<engine::SceneObject>> _rate;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::SceneObject> _iconCursor;
  engine::ObjRef<engine::SceneObject> _iconCursorRental;
  int32_t _memberIndex = -1;
  bool _isBench = false;
  bool _isEnemy = false;
  int32_t _affiliation_position_index = -1;

 private:
  void ShowParam(DECK_PARAM a_param, StdChara::CharaDataEx* card, bool a_is_enable_condition);

  int32_t _man_id = -1;
  std::shared_ptr<StdChara::CharaDataEx> _rental_chara_data;
  bool _isActiveCharaDetail = false;
};

class LeagueBenchMember : public engine::Component {
 public:
  static constexpr int32_t BENCH_MAX = 4;
  using DelegateFunc =
      std::function<void(int32_t a_chara_idx, std::shared_ptr<StdChara::CharaDataEx> a_chara_data)>;

  // The cursor on slot `select_num` of the first BENCH_MAX slots; -1 hides all.
  void SetSelectCursor(int32_t select_num, bool is_bench, int32_t mode);
  const std::string& GetLayerName() const { return _layer_name; }
  void SetLayerName(std::string a_layer_name) { _layer_name = std::move(a_layer_name); }
  const std::string& GetSortingName() const { return _sorting_name; }
  void SetSortingName(std::string a_sorting_name) { _sorting_name = std::move(a_sorting_name); }
  int32_t GetSortingOrder() const { return _sorting_order; }
  void SetSortingOrder(int32_t a_sorting_order) { _sorting_order = a_sorting_order; }

  std::vector<engine::ObjRef<LeagueCharaUnit>> _bench_member;

 private:
  std::string _layer_name = "Default";
  std::string _sorting_name = "middle";
  int32_t _sorting_order = 0;
};

class CharaLv : public engine::Component {
 public:
  void SetLv(int32_t a_lv);
  void SetOrder(int32_t a_order);
  void SetLayerName(const std::string& a_layer);
  void SetPos(engine::Vec3 a_pos);
  void ShowLv();
  void HideLv();

  engine::ObjRef<engine::SpriteRenderer> _img_lv;
  engine::ObjRef<ImageNumber> _img_number;
};

}  // namespace League
