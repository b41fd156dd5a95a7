// Sprite sheets from the bundles or the shipped files with their run-long cache, sorting of a
// tree's renderers, and the portrait scale and pivot measures.
#include "display/sprite/SpriteManager.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

namespace {

using SpriteArray = std::vector<std::shared_ptr<engine::Sprite>>;

// The class's static fields, made empty on first use.
struct SpriteManagerState {
  // Shipped sheets only, by path; bundle sheets are fetched anew at each lookup. std::less<> lets
  // find take a string_view without building a string.
  std::map<std::string, SpriteArray, std::less<>> _sprite_table;
  // Set name to the root of the tree. It is written together with the entry of the same name in
  // _sorting_layer, as the next pair is for orders.
  std::map<std::string, engine::ObjRef<engine::SceneObject>, std::less<>> _sorting_layer_obj;
  std::map<std::string, std::vector<std::string>, std::less<>> _sorting_layer;
  std::map<std::string, engine::ObjRef<engine::SceneObject>, std::less<>> _sorting_order_obj;
  std::map<std::string, std::vector<int32_t>, std::less<>> _sorting_order;
};

SpriteManagerState& State() {
  // A local static is built at the first call, so the tables are ready even for a caller that runs
  // during static initialisation.
  static SpriteManagerState state;
  return state;
}

// The path must end in ".png", because four characters are cut off its end unchecked; both calls
// in LoadAllShipped ensure that.
void AppendPicture(const std::string& relative_png, SpriteArray& out) {
  const std::string png = engine::Resources::PathOf(relative_png);
  const std::string json = png.substr(0, png.size() - 4) + ".json";
  // A frame description beside the picture decides: "a.json" next to "a.png" makes it a sheet. If
  // that sheet fails to load, nothing is added; the picture is not used whole instead.
  if (engine::Files::Exists(json)) {
    if (auto sheet = engine::SpriteSheet::Load(png)) {
      out.insert(out.end(), sheet->frames().begin(), sheet->frames().end());
    }
    return;
  }
  auto texture = engine::Texture::Load(png);
  if (!texture) return;
  // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole string is kept.
  // "face/a.png" ends as "a", the name that a lookup by name must use.
  std::string stem = relative_png.substr(relative_png.find_last_of('/') + 1);
  stem.resize(stem.size() - 4);
  if (auto sprite =
          engine::Sprite::Create(texture,
                                 engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                              static_cast<float>(texture->height())},
                                 engine::Vec2{0.5f, 0.5f}, 100.0f, stem)) {
    out.push_back(std::move(sprite));
  }
}

// Every sprite under a shipped path: the frames of a sheet (picture + frame description), a
// single picture, or the pictures of a folder in name order.
SpriteArray LoadAllShipped(std::string_view path) {
  SpriteArray out;
  const std::string base(path);
  // A picture wins over a folder of the same name, whose files are then not read.
  if (engine::Resources::Exists(base + ".png")) {
    AppendPicture(base + ".png", out);
    return out;
  }
  for (const std::string& file : engine::Resources::List(base, ".png"))
    AppendPicture(base + "/" + file, out);
  return out;
}

// The sheet of a path, or null when its bundle is not loaded.
const SpriteArray* Sheet(std::string_view path, SpriteArray& bundle_sheet) {
  // The result points either into the caller's `bundle_sheet`, which must outlive it, or into the
  // table. Table entries are not erased in this code and std::map does not move them, so that
  // pointer stays valid while other paths are added.
  if (GameLib::GameAssetMgr::IsAssetTarget(path)) {
    const int32_t type = GameLib::GameAssetMgr::GetAssetType(path);
    auto mgr = GameLib::GameAssetMgr::GetInstance();
    // A bundle that is not loaded is only reported; no load starts here, so the caller must have
    // loaded it before.
    if (!mgr->IsLoadAsset(path)) {
      engine::LogError("SpriteManager : asset is not loaded: " + std::string(path));
      return nullptr;
    }
    bundle_sheet = mgr->LoadAll(type, path);
    return &bundle_sheet;
  }
  auto& table = State()._sprite_table;
  auto it = table.find(path);
  // An empty result is stored too, so a path without pictures is searched once and then stays
  // empty for the whole run.
  if (it == table.end()) it = table.emplace(std::string(path), LoadAllShipped(path)).first;
  return &it->second;
}

// A null target gives an empty list, which turns the sorting methods into loops over nothing.
std::vector<engine::SpriteRenderer*> TreeRenderers(engine::SceneObject* target) {
  return target ? target->GetComponentsInChildren<engine::SpriteRenderer>(false)
                : std::vector<engine::SpriteRenderer*>{};
}

}  // namespace

SpriteManager::SpritePtr SpriteManager::SetSprite(std::string_view path, int32_t index) {
  SpriteArray bundle_sheet;
  const SpriteArray* sheet = Sheet(path, bundle_sheet);
  if (!sheet) return nullptr;
  // An empty sheet fails here even for index 0. Sheet has already logged the case of a bundle that
  // is not loaded, so each failure gets one message.
  if (index < 0 || static_cast<size_t>(index) >= sheet->size()) {
    Common::Log("IndexOutOfRange[" + std::string(path) + "," + std::to_string(index) + "]");
    return nullptr;
  }
  return (*sheet)[static_cast<size_t>(index)];
}

// Searches in sheet order and steps over null entries. A name that is not found gives null without
// a log, unlike an index out of range.
SpriteManager::SpritePtr SpriteManager::SetSprite(std::string_view path, std::string_view name) {
  SpriteArray bundle_sheet;
  const SpriteArray* sheet = Sheet(path, bundle_sheet);
  if (!sheet) return nullptr;
  auto it = std::find_if(sheet->begin(), sheet->end(),
                         [&](const SpritePtr& s) { return s && s->name() == name; });
  return it == sheet->end() ? nullptr : *it;
}

SpriteManager::SpritePtr SpriteManager::SetSprite(
    const std::pair<std::string, std::string>& path_name) {
  return SetSprite(path_name.first, std::string_view(path_name.second));
}

SpriteManager::SpritePtr SpriteManager::SetSpriteFromInLoaded(std::string_view path,
                                                              std::string_view name) {
  return SetSprite(path, name);
}

namespace {

// Shared by the lookup and the loaded test, so both ask about the same path.
std::string CharaIconPath(int32_t chara_id, int32_t pose, int32_t costume) {
  return Resource::GetPath(Resource::CharaExtra, Resource::KindIcon, chara_id, pose, costume);
}

}  // namespace

SpriteManager::SpritePtr SpriteManager::SetSprite_CharaIcon(int32_t chara_id, int32_t pose,
                                                            int32_t costume) {
  char name[32];
  // Pose 1 and costume 12 give "icon_0112". Two digits are a minimum, so larger numbers take more
  // room; even two full-length int32_t values fit in the 32 bytes.
  std::snprintf(name, sizeof name, "icon_%02d%02d", pose, costume);
  return SetSprite(CharaIconPath(chara_id, pose, costume), std::string_view(name));
}

SpriteManager::SpritePtr SpriteManager::SetSprite_ItemIcon(int32_t item_id) {
  // Taken by index, so the name of the sprite inside the sheet does not matter.
  return SetSprite(Resource::GetPath(Resource::Item, Resource::KindIcon, item_id), 0);
}

SpriteManager::SpritePtr SpriteManager::GetLoadedCharaIcon(int32_t chara_id, int32_t pose,
                                                           int32_t costume) {
  // Asked first because SetSprite would log an error for a bundle that is not loaded.
  if (!GameLib::GameAssetMgr::GetInstance()->IsLoadAsset(CharaIconPath(chara_id, pose, costume)))
    return nullptr;
  return SetSprite_CharaIcon(chara_id, pose, costume);
}

// The old names are read before any renderer is changed, in the order TreeRenderers gives, which
// is all that ties a name to its renderer. Using a set name again overwrites its earlier record.
void SpriteManager::SetSortingLayer(engine::SceneObject* target, std::string_view layer_name,
                                    std::string_view set_name) {
  const auto renderers = TreeRenderers(target);
  if (!set_name.empty()) {
    auto& state = State();
    std::vector<std::string> previous;
    for (auto* r : renderers) previous.push_back(r->sortingLayerName());
    state._sorting_layer_obj[std::string(set_name)] = target;
    state._sorting_layer[std::string(set_name)] = std::move(previous);
  }
  for (auto* r : renderers) r->SetSortingLayerName(std::string(layer_name));
}

// Each renderer gets the same order, so differences within the tree are lost unless a set name
// records them first. The recorded orders are the renderers' own, without the clamp.
void SpriteManager::SetSortingOrder(engine::SceneObject* target, int32_t order,
                                    std::string_view set_name) {
  const auto renderers = TreeRenderers(target);
  if (!set_name.empty()) {
    auto& state = State();
    std::vector<int32_t> previous;
    for (auto* r : renderers) previous.push_back(r->sortingOrder());
    state._sorting_order_obj[std::string(set_name)] = target;
    state._sorting_order[std::string(set_name)] = std::move(previous);
  }
  // An order of -5 becomes 0.
  for (auto* r : renderers) r->SetSortingOrder(std::max(0, order));
}

namespace {

// A null object and one without a renderer end in the same log line; `what` puts the calling
// method into it.
const engine::Drawable* RendererOf(const engine::SceneObject* obj, const char* what) {
  const engine::Drawable* renderer = obj ? obj->GetComponent<engine::Drawable>() : nullptr;
  if (!renderer) engine::LogError(std::string("SpriteManager.") + what + ": no renderer");
  return renderer;
}

}  // namespace

// Without a usable size the result is 1, which leaves a picture's scale as it is when multiplied
// in.
float SpriteManager::GetScaleRate(const engine::SceneObject* obj, float width, float height) {
  const engine::Drawable* renderer = RendererOf(obj, "GetScaleRate");
  if (!renderer) return 1.0f;
  const engine::Vec3 s = renderer->bounds().size();
  // Written as negated comparisons so that NaN is refused as well as zero; the division below
  // needs both sizes above 0.
  if (!(s.x > 0.0f) || !(s.y > 0.0f)) {
    engine::LogError("SpriteManager.GetScaleRate: the picture has no size");
    return 1.0f;
  }
  // The smaller ratio keeps the whole picture inside the box. A picture of 2 x 4 units in a 300 x
  // 300 box gives 300 / 200 = 1.5 and 300 / 400 = 0.75, so the rate is 0.75.
  return std::min(width / (s.x * 100.0f), height / (s.y * 100.0f));
}

engine::Vec2 SpriteManager::GetPivotOffset(const engine::SceneObject* obj) {
  const engine::Drawable* renderer = RendererOf(obj, "GetPivotOffset");
  // No renderer gives a zero offset, so a caller that adds it moves nothing.
  if (!renderer) return {};
  // s * (0.5 - ((c - p) + e) / s) reduces to p - c, which also holds for a zero size.
  const engine::Vec3 p = renderer->gameObject()->position();
  // With the object at (1, 0) and the picture's centre at (0.5, 1), the offset is (0.5, -1).
  const engine::Vec3 c = renderer->bounds().center;
  return engine::Vec2{p.x - c.x, p.y - c.y};
}
