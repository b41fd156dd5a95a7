// One slot of the half-time formation map: the player's icon, position, stamina with its
// pinch mark, condition, rental and came-on marks and his event or team-battle bonus.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace LeagueHalfTime2 {

class CharaHT;
class CharaObj;

// What a slot needs of the formation map that owns it.
class CharaObjOwner {
 public:
  struct Bonus {
    int32_t value = 0;
    // A team-battle bonus; else an event bonus, shown as a per cent.
    bool team_battle = false;
  };
  virtual void OnClickCharaIcon(CharaObj& slot) = 0;
  virtual void OnPressedClickCharaIcon(CharaObj& slot) = 0;
  // The player's icon; null for none.
  virtual std::shared_ptr<engine::Sprite> GetIconSprite(const CharaHT& chara) = 0;
  // A sprite of a loaded half-time sheet.
  virtual std::shared_ptr<engine::Sprite> GetUISprite(std::string_view sheet,
                                                      std::string_view name) = 0;
  virtual Bonus GetBonus(const CharaHT& chara) = 0;

 protected:
  ~CharaObjOwner() = default;
};

class CharaObj : public engine::Component {
 public:
  enum class HOLD_LV : int32_t { NORMAL = 0, SELECT = 1, SYS = 2, NUM = 3 };
  static constexpr const char* kPositionSheet = "common/icon_position.png";
  static constexpr const char* kEventPointSheet = "common/icon_eventPoint.png";

  // "({slot}):{match record}".
  std::string ToString() const;

  // `formation_pos`: 0 FW, 1 MF, 2 DF, 3 GK, -1 for a bench slot.
  void Setup(CharaObjOwner* owner, int32_t index, int32_t formation_pos);
  void SetCharaHT(std::shared_ptr<CharaHT> chara, bool refresh);
  const std::shared_ptr<CharaHT>& GetCharaHT() const { return _chara; }
  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx() const;
  std::string GetGlobalManId() const;
  int32_t GetIndex() const { return _index; }
  bool IsEmpty() const { return _chara == nullptr; }
  bool IsBench() const { return _index >= FIELD_NUM; }
  bool IsField() const { return _index < FIELD_NUM; }
  bool IsCanGoBench() const { return IsField() && !IsEmpty(); }
  void SetActive(bool active);
  void SetSelect(bool select);
  bool IsSelect() const { return _is_select; }
  void SetHold(HOLD_LV level, bool hold);
  bool IsHold() const;
  void ResetParam();
  void SetClickAction_InHoldMode(bool enable);
  void SetCharaHTChangeStatus(int32_t status, bool mark);
  bool IsCharaHTNewBenchToFiledUpdate() const;

  static int32_t GetChoiceBench(int32_t a, int32_t b, int32_t fallback);
  static int32_t GetChoiceField(int32_t a, int32_t b, int32_t fallback);
  static void SwapCharaData(CharaObj& a, CharaObj& b);

  void SetupImage();
  void UpdateUI();
  void UpdateStatus();
  void SetPointUpVal(int32_t value, bool per_cent);
  static std::string GetPostionIndexSpriteName(int32_t index, int32_t formation_pos);
  static std::string GetPostionNameSpriteName(int32_t formation_pos);

 private:
  static constexpr int32_t FIELD_NUM = 11;
  void SetImageSprite(engine::SceneObject* obj, std::shared_ptr<engine::Sprite> sprite);

  CharaObjOwner* _owner = nullptr;
  std::shared_ptr<CharaHT> _chara;
  bool _is_select = false;
  int32_t _index = 0;
  engine::ObjRef<engine::SceneObject> _select_obj;
  engine::ObjRef<engine::SceneObject> _rental_obj;
  engine::ObjRef<engine::SceneObject> _hold_obj;
  engine::ObjRef<engine::SceneObject> _icon_obj;
  engine::ObjRef<engine::SceneObject> _position_obj;
  engine::ObjRef<engine::SceneObject> _point_up_obj;
  engine::ObjRef<engine::SceneObject> _condition_obj;
  engine::ObjRef<engine::SceneObject> _stamina_obj;
  engine::ObjRef<engine::SceneObject> _stamina_pinch_obj;
  engine::ObjRef<engine::SceneObject> _field_in_obj;
  engine::ObjRef<engine::SceneObject> _field_in_new_obj;
  std::array<bool, static_cast<size_t>(HOLD_LV::NUM)> _is_hold_ary{};
  int32_t _formation_pos = -1;
};

}  // namespace LeagueHalfTime2
