#pragma once

// The owner info window the menu's owner header opens: name, level, team, user id, fan points,
// experience still needed, the rental heroine with her icon and the rental points, and buttons
// to the game record and the ranking. Layout "Prefabs/OwnerRoom/owner_info_window"; the parts
// are named by child path in its properties.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class BackButtonInterfaceClass;
class ButtonAction;
class ObjectIcon;
class TextUnit;

namespace OwnerRoom {

class OwnerInfoDisp : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/OwnerRoom/owner_info_window";
  static constexpr const char* kRecordScene = "game_record";
  static constexpr const char* kRankingScene = "ranking";
  // The rental point is this item.
  static constexpr const char* kRentalPointItem = "13";
  static constexpr const char* kFanPointPath = "owner_info/fan_point/Text";

  // Waits for the owned cards' icons (busy indicator meanwhile), opens the window and destroys
  // it once it has been closed.
  static engine::Routine CreateCoroutine();
  // "-" while the level has no next level in the growth table.
  static std::string NextExpText(int64_t next_exp);

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;
  void OnDestroy() override;
  // Fills the texts and icon and wires the buttons and the back key.
  void Setup();

  engine::ObjRef<ButtonAction> _btnToRecord;
  engine::ObjRef<ButtonAction> _btnToRanking;
  engine::ObjRef<ButtonAction> _btnToClose;
  engine::ObjRef<TextUnit> _txtOwnerName;
  engine::ObjRef<TextUnit> _txtOwnerLv;
  engine::ObjRef<TextUnit> _txtOwnerNextExp;
  engine::ObjRef<TextUnit> _txtRentalCharaName;
  engine::ObjRef<TextUnit> _txtRentalPoint;
  engine::ObjRef<TextUnit> _txtTeamName;
  engine::ObjRef<TextUnit> _txtUserId;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _txtFanPoint;

 private:
  void SetupRental();
  void Close();

  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  struct Paths {
    std::string record, ranking, close, owner_name, owner_lv, next_exp, rental_name, rental_point,
        team_name, user_id, icon, fan_point;
  } _paths;
};

}  // namespace OwnerRoom
