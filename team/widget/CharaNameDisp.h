// The older name plate of a player card: rarity emblem, name, reading, level and experience to
// the next level.
#pragma once

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}  // namespace StdChara
class RarityEmblem;
class TextUnit;

namespace Chara {

// Every part is optional.
class CharaNameDisp : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;

  void SetData(const StdChara::CharaDataEx& charaData);

  engine::ObjRef<RarityEmblem> _rarity_emblem;
  engine::ObjRef<TextUnit> _name;
  engine::ObjRef<TextUnit> _furigana;
  engine::ObjRef<TextUnit> _lv;
  engine::ObjRef<TextUnit> _nextExp;
};

}  // namespace Chara
