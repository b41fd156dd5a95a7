/*
 * Draws the state of one board node and of one edge by switching parts of their templates on and
 * off. A node takes one of four looks, and each goes through Marks, which sets four parts together
 * so that no mark of the former look stays behind. The select and highlight marks are separate and
 * survive a change of look. Reward pictures come from an icon sheet that the resource holder loads
 * in Init, so Init has to run before a node asks for its picture. The Is...Shown queries count an
 * unbound part as not shown.
 */
#include "board/graph/GraphNodeBehaviour.h"

#include <cstdio>

#include "data/item/ItemData.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"

namespace LumenBoard {

namespace {

// Reads the object's own switch, so a part counts as shown even while a parent of it is inactive.
bool Shown(const engine::ObjRef<engine::SceneObject>& obj) {
  return obj && obj->activeSelf();
}

}  // namespace

void CharaGraphResourceHolder::Init(int32_t direction, int32_t distance) {
  _directionNum = direction;
  _distanceNum = distance;
  _sheet = LoadIconSheet();
}

std::shared_ptr<engine::SpriteSheet> CharaGraphResourceHolder::LoadIconSheet() {
  engine::Engine* engine = engine::Engine::Current();
  engine::Renderer* renderer = engine ? engine->renderer() : nullptr;
  // Used when there is no engine or renderer; the sheet then outlives this local library through
  // the returned shared pointer.
  engine::SpriteLibrary uncached;
  engine::SpriteLibrary& library = renderer ? renderer->sprites() : uncached;
  return library.LoadSheet(ICON_SHEET);
}

std::shared_ptr<engine::Sprite> CharaGraphResourceHolder::GetNodeSprite(
    const std::string& sprite_name) const {
  if (!_sheet) {
    engine::LogError(std::string("CharaGraphResourceHolder: no sheet ") + ICON_SHEET);
    return nullptr;
  }
  return _sheet->Get(sprite_name);
}

std::string CharaGraphResourceHolder::GetPathObject(int32_t direction, int32_t distance) const {
  if (direction < 0 || direction >= _directionNum || distance < 0 || distance >= _distanceNum) {
    engine::LogError("CharaGraphResourceHolder: no edge for direction " +
                     std::to_string(direction) + ", distance " + std::to_string(distance));
    return {};
  }
  // The templates count distance from 1 but direction from 0: distance 0 with direction 3 gives
  // path_1_3.
  return "Prefabs/LumenBoard/Path/path_" + std::to_string(distance + 1) + "_" +
         std::to_string(direction);
}

std::string CharaGraphResourceHolder::ItemImageName(const ObjectManager::ObjectData& item) {
  const bool position = ItemManager::IsPositionChangeItem(static_cast<int32_t>(item._id));
  switch (item._type) {
    case 2:
      // Tested before the ids, so a position-change item gets its own picture even if its id is 4,
      // 1 or 13.
      if (position) return "position";
      if (item._id == 4) return "gold";
      if (item._id == 1) return "heart";
      if (item._id == 13) return "rental";
      return "other";
    case 3:
      return "gold";
    case 5:
      return "heart";
    case 6: {
      // An _extra of 5 gives story_05. The buffer holds 15 characters and the terminator, and
      // snprintf cuts off what goes beyond.
      char name[16];
      std::snprintf(name, sizeof name, "story_%02d", item._extra);
      return name;
    }
    case 7:
      return position ? "position" : "parts";
    case 8:
      return "staminaplus";
    case 10:
      return "rental";
    default:
      return {};
  }
}

void GraphNodeBehaviour::Marks(bool need, bool mask, bool locked, bool unlocked) {
  if (_needKoukando) _needKoukando->gameObject()->SetActive(need);
  engine::SetShown(_unreleaseMaskObj, mask);
  engine::SetShown(_lockedObj, locked);
  engine::SetShown(_unlockedObj, unlocked);
}

void GraphNodeBehaviour::SetNodeLocked() {
  Marks(false, true, true, false);
}

void GraphNodeBehaviour::SetNodeUnreleasable(int32_t need) {
  Marks(true, true, false, false);
  SetNeedKoukando(need);
}

// Differs from the unreleasable look in the unlocked mark alone; the mask stays until the node is
// released.
void GraphNodeBehaviour::SetNodeReleasable(int32_t need) {
  Marks(true, true, false, true);
  SetNeedKoukando(need);
}

void GraphNodeBehaviour::SetNodeReleased() {
  Marks(false, false, false, false);
}

void GraphNodeBehaviour::SetNeedKoukando(int32_t need) {
  if (_needKoukando) _needKoukando->SetText(std::to_string(need));
}

void GraphNodeBehaviour::SetSelect(bool on) {
  engine::SetShown(_selectedObj, on);
}

void GraphNodeBehaviour::SetHighLight(bool on) {
  engine::SetShown(_highLightingObj, on);
}

void GraphNodeBehaviour::SetCharaIcon(const CharaGraphResourceHolder& res,
                                      std::shared_ptr<engine::Sprite> icon) {
  engine::SetShown(_rootObj, true);
  if (_charaSp) _charaSp->SetSprite(std::move(icon));
  // The heroine has a sprite of her own, so the node's sprite goes back to the plain picture
  // instead of keeping an earlier reward's.
  if (_nodeItemSp) _nodeItemSp->SetSprite(res.GetNodeSprite("base"));
}

bool GraphNodeBehaviour::SetItemImage(const CharaGraphResourceHolder& res,
                                      const ObjectManager::ObjectData& item,
                                      std::shared_ptr<engine::Sprite> chara_icon) {
  // Hidden first so that a node once drawn with a heroine does not keep her group; SetCharaIcon
  // shows it again for type 1.
  engine::SetShown(_rootObj, false);
  if (item._type == 1) {
    SetCharaIcon(res, std::move(chara_icon));
    return true;
  }
  const std::string name = CharaGraphResourceHolder::ItemImageName(item);
  // A type without a picture name is no failure: the sprite keeps what it had.
  if (name.empty()) return true;
  auto sprite = res.GetNodeSprite(name);
  // The old picture stays on the sprite, but the heroine group is already hidden by now.
  if (!sprite) return false;
  if (_nodeItemSp) _nodeItemSp->SetSprite(std::move(sprite));
  return true;
}

bool GraphNodeBehaviour::IsNeedShown() const {
  return _needKoukando && _needKoukando->gameObject()->activeSelf();
}
bool GraphNodeBehaviour::IsMaskShown() const {
  return Shown(_unreleaseMaskObj);
}
bool GraphNodeBehaviour::IsLockedShown() const {
  return Shown(_lockedObj);
}
bool GraphNodeBehaviour::IsReleasableShown() const {
  return Shown(_unlockedObj);
}
bool GraphNodeBehaviour::IsSelectShown() const {
  return Shown(_selectedObj);
}
bool GraphNodeBehaviour::IsHighLightShown() const {
  return Shown(_highLightingObj);
}
std::string GraphNodeBehaviour::NeedText() const {
  return _needKoukando ? _needKoukando->text() : std::string();
}

void GraphNodeBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _rootObj, _charaSp, _highLightingObj, _unreleaseMaskObj, _selectedObj,
                   _lockedObj, _unlockedObj, _nodeItemSp, _needKoukando);
}

void CharaGraphPathBehaviour::SetReleasePath() {
  // The two parts are switched as a pair, because IsReleasedShown reads the on part alone.
  engine::SetShown(_onObj, true);
  engine::SetShown(_offObj, false);
}

void CharaGraphPathBehaviour::SetUnreleasePath() {
  engine::SetShown(_onObj, false);
  engine::SetShown(_offObj, true);
}

bool CharaGraphPathBehaviour::IsReleasedShown() const {
  return Shown(_onObj);
}

void CharaGraphPathBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _onObj, _offObj);
}

PITCH_REGISTER_COMPONENT(GraphNodeBehaviour)
PITCH_REGISTER_COMPONENT(CharaGraphPathBehaviour)

}  // namespace LumenBoard
