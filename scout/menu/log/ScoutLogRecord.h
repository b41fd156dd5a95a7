#pragma once

// One shown row of the scout history: the drawn heroine's icon, name, costume and rarity, the
// scout's name and the time of the draw.

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/list/canvas/CanvasScrollControlFixedRecordNum.h"

class ScoutLogResponseRecordData;
class TextUnit;

class ScoutLogRecord : public CanvasScrollControlFixedRecordNum::RecordClass {
 public:
  // Finds the row's parts under its object.
  void Init(engine::SceneObject* obj);
  void Setup(const ScoutLogResponseRecordData* record_data);
  // The icon from the loaded icon sheets; hidden while it has not loaded.
  void SetupCharaIcon();

  // "★", rarity - 1, a blank and the rarity's name.
  static std::string RarityText(int32_t rarity);
  // The rarity picture's sprite name: "rarity_" and rarity - 1.
  static std::string RaritySpriteName(int32_t rarity);

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SpriteRenderer> _icon;
  engine::ObjRef<engine::SpriteRenderer> _rarityIcon;
  engine::ObjRef<TextUnit> _textName;
  engine::ObjRef<TextUnit> _textCostumeName;
  engine::ObjRef<TextUnit> _textRarityName;
  engine::ObjRef<TextUnit> _textScoutNmae;
  engine::ObjRef<TextUnit> _textScoutTime;
  const ScoutLogResponseRecordData* _scoutLogResponseRecordData = nullptr;
};
