// Common's scene-tree group: finding objects by path or name, listing children, setting
// activity, layers, sorting orders, texts and images across an object's subtree.

#pragma once

// Scene-object members of Common: path walk, name search, component lookups, activity,
// texts, render layers and sorting orders over object trees. Main thread only. A null object
// argument logs one line and gives the fallback (null, empty, nothing).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

struct CommonScene {
  // Child names separated by "/", walked from target_obj; an empty segment stays on the
  // current object (so "", "/a", "a/" and "a//b" need no cleaning); null when a segment has no
  // child of exactly that name.
  static engine::SceneObject* GetFindGameObj_formPath(const engine::SceneObject* target_obj,
                                                      std::string_view obj_path);
  // First descendant named exactly obj_name: all children first, then each child's subtree.
  static engine::SceneObject* GetFindGameObj(const engine::SceneObject* target_obj,
                                             std::string_view obj_name);

  template <class T>
  static T* GetFindGameObjComponent_formPath(const engine::SceneObject* target_obj,
                                             std::string_view obj_path) {
    engine::SceneObject* found = GetFindGameObj_formPath(target_obj, obj_path);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // Component T of the object, else of its parent, and so on (at most kMaxDepth objects).
  template <class T>
  static T* GetFindParentGameObjComponent(const engine::SceneObject* target_obj) {
    int tried = 0;
    for (const engine::SceneObject* o = target_obj; o && tried < kMaxDepth; o = o->parent()) {
      ++tried;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // The top ancestor (the object itself without a parent); null kMaxDepth or more levels down.
  static engine::SceneObject* GetTopParentGameObj(engine::SceneObject* target_obj);

  template <class T>
  static T* Add_OR_GetComponent(engine::SceneObject* target_obj) {
    return target_obj ? target_obj->GetOrAddComponent<T>() : nullptr;
  }

  static std::vector<engine::SceneObject*> CreateOneChildGameObjList(
      const engine::SceneObject* target_obj);
  // Every descendant once: the children in order, then each child's descendants by this rule.
  static std::vector<engine::SceneObject*> CreateAllChildGameObjList(
      const engine::SceneObject* target_obj);

  // Destroyed at the end of the frame.
  static void DeleteChildAll(engine::SceneObject* game_obj);
  static void SetActive_OneChild(engine::SceneObject* target_obj, bool enable);
  static void SetActive_fromObjPath(engine::SceneObject* target_obj, std::string_view obj_path,
                                    bool enable);

  // The found object's text label (TextUnitBase), without number formatting.
  static void SetFindTextVal(engine::SceneObject* target_obj, std::string_view text_obj_name,
                             std::string_view val, int32_t line = 0);
  // An empty path means the object itself.
  static void SetFindTextVal2(engine::SceneObject* target_obj, std::string_view text_obj_path,
                              std::string_view val, int32_t line = 0);

  // The UI text (a TextLabel; the display kit's KstUIText is one) of the object at the path,
  // the object itself for an empty path. Nothing when the path does not resolve; an object
  // without a UI text is logged.
  static void SetFindUITextVal(engine::SceneObject* target_obj, std::string_view text_obj_path,
                               std::string_view val);
  // Replaces every occurrence of target_str (non-empty) in that UI text by val.
  static void SetFindUITextVal_Replace(engine::SceneObject* target_obj,
                                       std::string_view text_obj_path, std::string_view target_str,
                                       std::string_view val);
  // The sprite of the UI image at the path; nothing when there is no object or no image.
  static void SetFindUIImageSprite(engine::SceneObject* target_obj, std::string_view img_obj_path,
                                   std::shared_ptr<engine::Sprite> sprite);
  // The fill amount (0..1) of the UI image at the path; nothing when there is no image.
  static void SetFindUIImageFillAmount(engine::SceneObject* target_obj,
                                       std::string_view img_obj_path, float val);

  // Render layer of the object and its active descendants (an inactive object and its subtree
  // are left alone); objects already on the layer named `exclusion` keep theirs (their
  // descendants are still visited). An unknown layer name is logged and changes nothing.
  static void SetLayer(engine::SceneObject* a_obj_target, std::string_view a_layer_name,
                       std::optional<std::string_view> exclusion = std::nullopt);
  static void SetLayer(engine::SceneObject* a_obj_target, int32_t a_layer,
                       std::optional<std::string_view> exclusion = std::nullopt);
  static void SetLayer(engine::SceneObject* a_obj_target, const engine::SceneObject* a_obj,
                       std::optional<std::string_view> exclusion = std::nullopt);
  // As SetLayer, inactive descendants included.
  static void SetLayer2(engine::SceneObject* a_obj_target, int32_t a_layer,
                        std::optional<std::string_view> exclusion = std::nullopt);

  // On the object and every descendant, active or not: drawables get the sorting layer and
  // order; text labels get both through TextUnitBase (which applies them to its own drawable);
  // canvases get both. UI images are left to their canvas, which owns their sorting.
  static void SetOrder_All(engine::SceneObject* game_obj, std::string_view sorting_layer_name,
                           int32_t sorting_order_val);
  // Adds the offset to the sorting order of drawables and text labels; canvases (and so the
  // UI images they sort) are not touched.
  static void SetOffsetOrder_All(engine::SceneObject* game_obj, int32_t offset_order_val);

  // The scene manager: the first active component of type T (the scene-manager base).
  template <class T>
  static T* GetFindCommonMgr() {
    return engine::FindObjectOfType<T>();
  }

  static constexpr int kMaxDepth = 10000;
};
