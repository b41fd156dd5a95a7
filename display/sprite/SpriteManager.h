// Sprite lookup by sheet and index or name, the heroine icon, tree-wide sorting and portrait
// fitting measures.
#pragma once

// Sprites by sheet path and index or name, from the downloadable bundles or from the shipped
// resources (cached by path for the whole run); the heroine icon; sorting of a whole object
// tree; and two measures that fit a portrait into a box.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"

class SpriteManager {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // The index-th sprite of the sheet; none when out of range.
  static SpritePtr SetSprite(std::string_view path, int32_t index);
  // The first sprite of the sheet with exactly that name.
  static SpritePtr SetSprite(std::string_view path, std::string_view name);
  // (sheet path, sprite name).
  static SpritePtr SetSprite(const std::pair<std::string, std::string>& path_name);
  static SpritePtr SetSpriteFromInLoaded(std::string_view path, std::string_view name);
  // The heroine icon of (id, pose, costume): sheet from the heroine icon path, sprite
  // "icon_" + pose and costume as two digits each.
  static SpritePtr SetSprite_CharaIcon(int32_t chara_id, int32_t pose, int32_t costume);
  // The item icon of an item id: the first sprite of the item's icon sheet.
  static SpritePtr SetSprite_ItemIcon(int32_t item_id);
  // The same heroine icon, or none without a log while its bundle is not loaded (screens that show
  // a placeholder until then).
  static SpritePtr GetLoadedCharaIcon(int32_t chara_id, int32_t pose, int32_t costume);

  // Every sprite renderer of the target and its active descendants takes the layer / the
  // order max(0, order). A non-empty set name records the previous values under that name.
  static void SetSortingLayer(engine::SceneObject* target, std::string_view layer_name,
                              std::string_view set_name = {});
  static void SetSortingOrder(engine::SceneObject* target, int32_t order,
                              std::string_view set_name = {});

  // The scale that fits the object's picture into width x height pixels (100 px per unit).
  static float GetScaleRate(const engine::SceneObject* obj, float width, float height);
  // How far the object's position lies from its picture's centre, in world units.
  static engine::Vec2 GetPivotOffset(const engine::SceneObject* obj);
};
