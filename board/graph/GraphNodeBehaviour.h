#pragma once

// The looks of one board node and of one edge. Template "Prefabs/LumenBoard/node" carries
// GraphNodeBehaviour with the parts by path: "_rootObj" (heroine-icon group), "_charaSp",
// "_highLightingObj", "_unreleaseMaskObj", "_selectedObj", "_lockedObj", "_unlockedObj",
// "_nodeItemSp", "_needKoukando" (a label). The edge templates "Prefabs/LumenBoard/Path/
// path_<distance+1>_<direction>" carry CharaGraphPathBehaviour: "_onObj", "_offObj".

#include <cstdint>
#include <memory>
#include <string>

#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class SpriteSheet;
}  // namespace engine

namespace LumenBoard {

// The node pictures and the edge templates of a position table.
class CharaGraphResourceHolder {
 public:
  static constexpr const char* ICON_SHEET = "Texture/Lumenboard/lumenbord_icon";
  static constexpr int32_t DISTANCE_NUM = 2;
  static constexpr int32_t DIRECTION_NUM = 8;

  void Init(int32_t direction, int32_t distance);
  // The node pictures' sheet, loaded once per renderer; null (logged) when it is missing.
  static std::shared_ptr<engine::SpriteSheet> LoadIconSheet();
  // Null, logged, for a name the sheet lacks.
  std::shared_ptr<engine::Sprite> GetNodeSprite(const std::string& sprite_name) const;
  // The edge template's path; empty (logged) outside the table.
  std::string GetPathObject(int32_t direction, int32_t distance) const;
  // The picture name of a reward; empty when the type keeps the picture as it is.
  static std::string ItemImageName(const ObjectManager::ObjectData& item);

  int32_t _distanceNum = 0;
  int32_t _directionNum = 0;

 private:
  std::shared_ptr<engine::SpriteSheet> _sheet;
};

class GraphNodeBehaviour : public engine::Component {
 public:
  void SetNodeLocked();
  void SetNodeUnreleasable(int32_t need);
  void SetNodeReleasable(int32_t need);
  void SetNodeReleased();
  void SetNeedKoukando(int32_t need);
  void SetSelect(bool on);
  void SetHighLight(bool on);
  void SetCharaIcon(const CharaGraphResourceHolder& res, std::shared_ptr<engine::Sprite> icon);
  // False (logged) when the sheet lacks the reward's picture.
  bool SetItemImage(const CharaGraphResourceHolder& res, const ObjectManager::ObjectData& item,
                    std::shared_ptr<engine::Sprite> chara_icon);

  bool IsNeedShown() const;
  bool IsMaskShown() const;
  bool IsLockedShown() const;
  bool IsReleasableShown() const;
  bool IsSelectShown() const;
  bool IsHighLightShown() const;
  std::string NeedText() const;
  const engine::SpriteRenderer* ItemSprite() const { return _nodeItemSp.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Marks(bool need, bool mask, bool locked, bool unlocked);

  engine::ObjRef<engine::SceneObject> _rootObj;
  engine::ObjRef<engine::SpriteRenderer> _charaSp;
  engine::ObjRef<engine::SceneObject> _highLightingObj;
  engine::ObjRef<engine::SceneObject> _unreleaseMaskObj;
  engine::ObjRef<engine::SceneObject> _selectedObj;
  engine::ObjRef<engine::SceneObject> _lockedObj;
  engine::ObjRef<engine::SceneObject> _unlockedObj;
  engine::ObjRef<engine::SpriteRenderer> _nodeItemSp;
  engine::ObjRef<engine::TextLabel> _needKoukando;
};

class CharaGraphPathBehaviour : public engine::Component {
 public:
  void SetReleasePath();
  void SetUnreleasePath();
  bool IsReleasedShown() const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _onObj;
  engine::ObjRef<engine::SceneObject> _offObj;
};

}  // namespace LumenBoard
