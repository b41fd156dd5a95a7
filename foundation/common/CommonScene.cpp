// Common's scene-tree walks: path and name search, descendant lists, layer and sorting-order
// changes, and the text, UI text and UI image setters by path.

#include "foundation/common/CommonScene.h"

#include <string>
#include <vector>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/TextUnitBase.h"

namespace {

// Guards the public entry points below: on null it logs one line naming the caller, and the false
// result tells that caller to return its fallback. The text in `what` is the method name as it
// should read after "Common.".
bool CheckObject(const engine::SceneObject* obj, const char* what) {
  if (obj) return true;
  engine::LogError(std::string("Common.") + what + ": the object is null");
  return false;
}

// Appends all direct children before descending, so the order is by sibling group: a root holding
// A{A1{X}} and B{B1} gives A, B, A1, X, B1. The object itself is not added, and what `out` already
// holds stays in front.
void AppendDescendants(const engine::SceneObject* obj, std::vector<engine::SceneObject*>& out) {
  const auto& children = obj->children();
  out.insert(out.end(), children.begin(), children.end());
  for (const engine::SceneObject* child : children) AppendDescendants(child, out);
}

// Shared walk behind SetLayer and SetLayer2. Without include_inactive, the early return cuts off
// the whole subtree of an inactive object, the starting object included. The exclusion test guards
// only the assignment, so the walk still goes on below an excluded object.
void ApplyLayer(engine::SceneObject* obj, int layer, int excluded, bool include_inactive) {
  if (!include_inactive && !obj->activeInHierarchy()) return;
  if (obj->layer() != excluded) obj->SetLayer(layer);
  for (engine::SceneObject* child : obj->children()) {
    ApplyLayer(child, layer, excluded, include_inactive);
  }
}

// -1 stands for "exclude nothing". NameToLayer also gives a negative number for an unknown name.
int ExcludedLayer(std::optional<std::string_view> exclusion) {
  return exclusion ? engine::Layers::NameToLayer(*exclusion) : -1;
}

// The drawables of an object that carry their own sorting: a UI image takes its canvas's.
std::vector<engine::Drawable*> SortedDrawables(const engine::SceneObject* obj) {
  std::vector<engine::Drawable*> drawables = obj->GetComponents<engine::Drawable>();
  // Only the local list of pointers shrinks here; the components stay on the object. The cast also
  // matches classes derived from UIImage.
  std::erase_if(drawables, [](engine::Drawable* d) { return dynamic_cast<engine::UIImage*>(d); });
  return drawables;
}

// Calls f on the parent before its children. A return inside f ends the work on that one object
// only, and its children are still visited. f must not add or remove children while the walk runs.
template <class F>
void ForSelfAndDescendants(engine::SceneObject* obj, F&& f) {
  f(obj);
  for (engine::SceneObject* child : obj->children()) ForSelfAndDescendants(child, f);
}

}  // namespace

engine::SceneObject* CommonScene::GetFindGameObj_formPath(const engine::SceneObject* target_obj,
                                                          std::string_view obj_path) {
  if (!CheckObject(target_obj, "GetFindGameObj_formPath")) return nullptr;
  const engine::SceneObject* current = target_obj;
  std::size_t start = 0;
  // The bound is <= so that a path ending in "/" gets one last, empty segment, which leaves
  // `current` where it is. A failed segment sets `current` to null and ends the loop.
  while (current && start <= obj_path.size()) {
    const std::size_t slash = obj_path.find('/', start);
    const std::size_t stop = slash == std::string_view::npos ? obj_path.size() : slash;
    const std::string_view segment = obj_path.substr(start, stop - start);
    if (!segment.empty()) {
      const engine::SceneObject* next = nullptr;
      // The first child with the name wins and the walk never backtracks: with two children "a" of
      // which only the second holds "b", the path "a/b" gives null.
      for (const engine::SceneObject* child : current->children()) {
        if (child->name() == segment) {
          next = child;
          break;
        }
      }
      current = next;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // An empty path returns target_obj itself, which came in as const, hence the cast. A path that
  // does not resolve returns null without a log line.
  return const_cast<engine::SceneObject*>(current);
}

// The object itself is never tested. A direct child wins over a deeper match, but after that the
// first child's whole subtree is searched before the second child's, so a deep match there comes
// ahead of a shallower one further along.
engine::SceneObject* CommonScene::GetFindGameObj(const engine::SceneObject* target_obj,
                                                 std::string_view obj_name) {
  if (!CheckObject(target_obj, "GetFindGameObj")) return nullptr;
  for (engine::SceneObject* child : target_obj->children()) {
    if (child->name() == obj_name) return child;
  }
  for (const engine::SceneObject* child : target_obj->children()) {
    if (engine::SceneObject* found = GetFindGameObj(child, obj_name)) return found;
  }
  return nullptr;
}

engine::SceneObject* CommonScene::GetTopParentGameObj(engine::SceneObject* target_obj) {
  if (!CheckObject(target_obj, "GetTopParentGameObj")) return nullptr;
  engine::SceneObject* top = target_obj;
  for (int levels = 0; top->parent(); ++levels) {
    // Bounds the climb: with kMaxDepth 10000, an object with 9999 ancestors still gets its top,
    // and one with 10000 gets null. A parent chain that loops would end here too.
    if (levels + 1 >= kMaxDepth) return nullptr;
    top = top->parent();
  }
  return top;
}

// Returns a separate list, so later changes to the tree do not alter it. The pointers own nothing
// and must not be used once their objects are gone.
std::vector<engine::SceneObject*> CommonScene::CreateOneChildGameObjList(
    const engine::SceneObject* target_obj) {
  if (!CheckObject(target_obj, "CreateOneChildGameObjList")) return {};
  return target_obj->children();
}

std::vector<engine::SceneObject*> CommonScene::CreateAllChildGameObjList(
    const engine::SceneObject* target_obj) {
  std::vector<engine::SceneObject*> out;
  if (CheckObject(target_obj, "CreateAllChildGameObjList")) AppendDescendants(target_obj, out);
  return out;
}

void CommonScene::DeleteChildAll(engine::SceneObject* game_obj) {
  if (CheckObject(game_obj, "DeleteChildAll")) game_obj->DestroyChildren();
}

// Sets the flag of the direct children only; the object itself and deeper descendants keep their
// own setting.
void CommonScene::SetActive_OneChild(engine::SceneObject* target_obj, bool enable) {
  if (!CheckObject(target_obj, "SetActive_OneChild")) return;
  for (engine::SceneObject* child : target_obj->children()) child->SetActive(enable);
}

// An empty path switches target_obj itself. A path that finds nothing is passed over silently,
// while a null target_obj is logged by the path search.
void CommonScene::SetActive_fromObjPath(engine::SceneObject* target_obj, std::string_view obj_path,
                                        bool enable) {
  if (engine::SceneObject* found = GetFindGameObj_formPath(target_obj, obj_path)) {
    found->SetActive(enable);
  }
}

namespace {

// The component callers count on being there: its absence is logged.
template <class T>
T* ExpectedComponent(engine::SceneObject* obj, const char* what, const char* kind) {
  // Silent on purpose of the lookup: a null target was already logged by the search, and a name or
  // path that matched nothing counts as a normal result. Only an object that exists without the
  // component is reported.
  if (!obj) return nullptr;
  T* component = obj->GetComponent<T>();
  if (!component) {
    engine::LogError(std::string("Common.") + what + ": " + obj->name() + " has no " + kind);
  }
  return component;
}

// Common end of SetFindTextVal and SetFindTextVal2, which differ only in how they find the object.
// `what` names the public method in the log line.
void SetLabelText(engine::SceneObject* obj, std::string_view val, int32_t line, const char* what) {
  if (auto* label = ExpectedComponent<TextUnitBase>(obj, what, "text label")) {
    label->SetText(val, line, 0);
  }
}

engine::TextLabel* FindUIText(engine::SceneObject* target_obj, std::string_view path,
                              const char* what) {
  return ExpectedComponent<engine::TextLabel>(
      CommonScene::GetFindGameObj_formPath(target_obj, path), what, "UI text");
}

}  // namespace

// Searches descendants by name, so target_obj's own label is out of reach here, and with repeated
// names the search order of GetFindGameObj decides which label changes.
void CommonScene::SetFindTextVal(engine::SceneObject* target_obj, std::string_view text_obj_name,
                                 std::string_view val, int32_t line) {
  SetLabelText(GetFindGameObj(target_obj, text_obj_name), val, line, "SetFindTextVal");
}

void CommonScene::SetFindTextVal2(engine::SceneObject* target_obj, std::string_view text_obj_path,
                                  std::string_view val, int32_t line) {
  SetLabelText(GetFindGameObj_formPath(target_obj, text_obj_path), val, line, "SetFindTextVal2");
}

void CommonScene::SetFindUITextVal(engine::SceneObject* target_obj, std::string_view text_obj_path,
                                   std::string_view val) {
  if (auto* text = FindUIText(target_obj, text_obj_path, "SetFindUITextVal")) {
    text->SetText(std::string(val));
  }
}

void CommonScene::SetFindUITextVal_Replace(engine::SceneObject* target_obj,
                                           std::string_view text_obj_path,
                                           std::string_view target_str, std::string_view val) {
  // Tested before the lookup, so an empty search text leaves the label untouched.
  if (target_str.empty()) {
    engine::LogError("Common.SetFindUITextVal_Replace: the text to replace is empty");
    return;
  }
  if (auto* text = FindUIText(target_obj, text_obj_path, "SetFindUITextVal_Replace")) {
    // Works on a copy and hands it back through SetText. The replaced marker is gone afterwards:
    // "Lv {n}" with "{n}" set to "5" becomes "Lv 5", and a second call for "{n}" finds nothing to
    // replace unless the text is set anew.
    std::string replaced = text->text();
    engine::ReplaceAll(replaced, target_str, val);
    text->SetText(std::move(replaced));
  }
}

void CommonScene::SetFindUIImageSprite(engine::SceneObject* target_obj,
                                       std::string_view img_obj_path,
                                       std::shared_ptr<engine::Sprite> sprite) {
  // Uses the plain component lookup, so unlike the text setters an object without an image is not
  // logged. The sprite reference taken by value is then released on return.
  if (auto* image = GetFindGameObjComponent_formPath<engine::UIImage>(target_obj, img_obj_path)) {
    image->SetSprite(std::move(sprite));
  }
}

void CommonScene::SetFindUIImageFillAmount(engine::SceneObject* target_obj,
                                           std::string_view img_obj_path, float val) {
  // The value goes to the image as given; keeping it within 0..1 is up to the caller.
  if (auto* image = GetFindGameObjComponent_formPath<engine::UIImage>(target_obj, img_obj_path)) {
    image->SetFillAmount(val);
  }
}

void CommonScene::SetLayer(engine::SceneObject* a_obj_target, std::string_view a_layer_name,
                           std::optional<std::string_view> exclusion) {
  const int layer = engine::Layers::NameToLayer(a_layer_name);
  // A negative index means the name is unknown. Returning here keeps that index from being written
  // to the whole subtree.
  if (layer < 0) {
    engine::LogError("Common.SetLayer: unknown layer " + std::string(a_layer_name));
    return;
  }
  SetLayer(a_obj_target, layer, exclusion);
}

// The name and object overloads both end here. The layer number is not checked, so a caller
// passing one directly must give a valid index.
void CommonScene::SetLayer(engine::SceneObject* a_obj_target, int32_t a_layer,
                           std::optional<std::string_view> exclusion) {
  if (CheckObject(a_obj_target, "SetLayer")) {
    ApplyLayer(a_obj_target, a_layer, ExcludedLayer(exclusion), false);
  }
}

void CommonScene::SetLayer(engine::SceneObject* a_obj_target, const engine::SceneObject* a_obj,
                           std::optional<std::string_view> exclusion) {
  // Only the source object is checked here; the target is checked by the overload this calls.
  if (CheckObject(a_obj, "SetLayer")) SetLayer(a_obj_target, a_obj->layer(), exclusion);
}

void CommonScene::SetLayer2(engine::SceneObject* a_obj_target, int32_t a_layer,
                            std::optional<std::string_view> exclusion) {
  if (CheckObject(a_obj_target, "SetLayer2")) {
    ApplyLayer(a_obj_target, a_layer, ExcludedLayer(exclusion), true);
  }
}

void CommonScene::SetOrder_All(engine::SceneObject* game_obj, std::string_view sorting_layer_name,
                               int32_t sorting_order_val) {
  if (!CheckObject(game_obj, "SetOrder_All")) return;
  ForSelfAndDescendants(game_obj, [&](engine::SceneObject* obj) {
    if (auto* canvas = obj->GetComponent<engine::Canvas>()) {
      canvas->SetSortingLayerName(std::string(sorting_layer_name));
      canvas->SetSortingOrder(sorting_order_val);
    }
    // The label passes the order on to its own drawable, so the drawables of this object are
    // skipped. The canvas step comes before this return, so an object with both a canvas and a
    // label gets both set.
    if (auto* label = obj->GetComponent<TextUnitBase>()) {
      label->SetSortingLayer(sorting_layer_name, sorting_order_val);
      return;
    }
    for (engine::Drawable* drawable : SortedDrawables(obj)) {
      drawable->SetSortingLayerName(std::string(sorting_layer_name));
      drawable->SetSortingOrder(sorting_order_val);
    }
  });
}

// Shifts each order by the same amount, so the relative stacking is kept. Calls add up, and the
// opposite offset undoes one. The sums must stay within int32_t.
void CommonScene::SetOffsetOrder_All(engine::SceneObject* game_obj, int32_t offset_order_val) {
  if (!CheckObject(game_obj, "SetOffsetOrder_All")) return;
  ForSelfAndDescendants(game_obj, [&](engine::SceneObject* obj) {
    if (auto* label = obj->GetComponent<TextUnitBase>()) {
      label->SetSortingOrder(label->GetSortingOrder() + offset_order_val);
      // Without this return the label's drawable would be shifted twice: from order 5 with offset
      // 10 it would end at 25 instead of 15.
      return;
    }
    for (engine::Drawable* drawable : SortedDrawables(obj)) {
      drawable->SetSortingOrder(drawable->sortingOrder() + offset_order_val);
    }
  });
}
