// The title package: the seasonal bundle from the install that dresses the default title
// picture, and its particle materials.
#include <vector>

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "engine/draw/components/ParticleSystem.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Material.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "startup/title/TitleManager2.h"
#include "startup/title/TitlePackageSprite.h"

namespace Title {

namespace {

// Both the prefix that PackagePath demands of a chosen name and the part it cuts off to get the
// bare name.
constexpr std::string_view kPackageFolder = "title/";

// A null root or a path that is not found is skipped, so callers may name optional objects.
void ShowAt(engine::SceneObject* root, const std::string& path, bool shown) {
  if (engine::SceneObject* obj = root ? root->Find(path) : nullptr) obj->SetActive(shown);
}

}  // namespace

// Returns the path to load, or nullopt when there is no usable package. For "title/spring" the
// part checked as a bare name is "spring", while the value returned keeps the folder. An empty
// choice or one outside the folder ends quietly; a package that is not installed leaves a warning.
std::optional<std::string> TitleManager2::PackagePath(const std::string& chosen) {
  if (chosen.empty()) return std::nullopt;
  if (!chosen.starts_with(kPackageFolder)) return std::nullopt;
  const std::string name = chosen.substr(kPackageFolder.size());
  // The master's name becomes a path in the install folder: a bare name only.
  if (!engine::IsBareName(name, "TitleManager2")) return std::nullopt;
  GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  if (!install->IsDownloadFile(chosen)) {
    engine::LogWarning("TitleManager2: the title package " + chosen + " is not installed");
    return std::nullopt;
  }
  return chosen;
}

// The object's bytes and label are set only when the bundle loads and holds that object. Every
// path through the routine ends by setting _is_load_end_asset, so waiting on that flag also gets
// past a missing package.
engine::Routine TitleManager2::LoadAssetDisplayObj() {
  const std::string chosen = GameLib::GameMgr::GetInstance()->GetNowTitleDisplayName(
      TimeManager::GetNowDateTime(), Common::GetBinVersion());
  if (const std::optional<std::string> path = PackagePath(chosen)) {
    const std::string file = Common::GetLocalInstallFilePath(*path + ".dat");
    _assetBundle = GameLib::AssetBundle::LoadFromFile(file, *path);  // a failure is logged
    co_await engine::NextFrame{};
    // Tested after the frame's wait, because ReleaseDisplayObj can reset _assetBundle while this
    // routine is suspended.
    if (_assetBundle) {
      const std::string object = path->substr(path->find_last_of('/') + 1);
      const GameLib::AssetBundle::Asset* base =
          _assetBundle->Find(object, GameLib::AssetBundle::Kind::Json);
      if (base) {
        _load_title_display_obj_base = base->bytes;
        _load_title_display_obj_label = *path;
      } else {
        engine::LogError("TitleManager2: the package " + *path + " has no object " + object);
      }
    }
  }
  _is_load_end_asset = true;
}

// Empties the target's node at the path and hangs the source's node itself, not its separate
// children, beneath it. If either node is missing nothing changes, so a package without this part
// leaves the default in place.
void TitleManager2::ReplaceChildrenAtoB(engine::SceneObject* source, engine::SceneObject* target,
                                        const std::string& path) {
  engine::SceneObject* from = source ? source->Find(path) : nullptr;
  engine::SceneObject* into = target ? target->Find(path) : nullptr;
  if (!from || !into) return;
  // Copied before the move, so destroying cannot disturb the loop and the node moved in below is
  // not among those destroyed.
  const std::vector<engine::SceneObject*> old = into->children();
  for (engine::SceneObject* child : old) engine::Destroy(child);
  from->SetParent(into, true);
}

// Sets up the particles below obj, but not obj itself. A child's own subtree is done before
// SetupParticle removes that child's helper objects.
void TitleManager2::CreateMaterialInParticle(engine::SceneObject* obj) {
  if (!obj) return;
  const std::vector<engine::SceneObject*> children = obj->children();
  for (engine::SceneObject* child : children) {
    CreateMaterialInParticle(child);
    if (child->GetComponent<engine::ParticleSystem>()) SetupParticle(child);
  }
}

// The template carries the shader as an object's name: the first child of objMaterial/shaderName.
void TitleManager2::SetupParticle(engine::SceneObject* obj) {
  engine::SceneObject* holder = obj->Find("objMaterial");
  engine::SceneObject* shader_names = holder ? holder->Find("shaderName") : nullptr;
  if (!shader_names || shader_names->children().empty()) {
    engine::LogError("TitleManager2: the particles " + obj->name() + " name no shader");
    return;
  }
  // Built before the holder is destroyed, since the object that gives the shader name lies under
  // it.
  auto material =
      std::make_shared<engine::Material>(obj->name(), shader_names->children()[0]->name());
  engine::Destroy(holder);
  if (engine::SceneObject* texture = obj->Find("particleTexture")) {
    if (auto* picture = texture->GetComponent<engine::SpriteRenderer>())
      if (picture->sprite()) material->SetMainTexture(picture->sprite()->texture());
    engine::Destroy(texture);
  }
  auto* renderer = obj->GetComponent<engine::ParticleSystemRenderer>();
  if (!renderer) renderer = obj->AddComponent<engine::ParticleSystemRenderer>();
  renderer->SetSharedMaterial(std::move(material));
}

// Uses up the package: sprites, fonts and materials are set while its parts still hang under it,
// then the parts move to the display and the UI root, and what remains is destroyed. Moving first
// would hide those parts from the searches that start at package.
void TitleManager2::ApplyPackage(engine::SceneObject* package) {
  engine::SceneObject* display = _title_display_obj.get();
  // The package's pictures come from its own bundle, by name.
  for (TitlePackageSprite* picture : package->GetComponentsInChildren<TitlePackageSprite>(true)) {
    // Stays null when no name matches or no bundle is loaded; if several sprites share the name,
    // the last one wins.
    std::shared_ptr<engine::Sprite> sprite;
    for (const auto& candidate :
         _assetBundle ? _assetBundle->sprites() : std::vector<std::shared_ptr<engine::Sprite>>{})
      if (candidate && candidate->name() == picture->spriteName()) sprite = candidate;
    if (!sprite)
      engine::LogError("TitleManager2: the package has no picture " + picture->spriteName());
    picture->Apply(std::move(sprite));
  }
  auto shader = std::make_shared<engine::Material>(kFont, kTextShader);
  for (engine::TextLabel* label : package->GetComponentsInChildren<engine::TextLabel>(true)) {
    label->SetFontName(kFont);
    label->SetSharedMaterial(shader);
  }
  engine::SceneObject* ui_root = _notBGObj.get();
  ReplaceChildrenAtoB(package, ui_root, "copyright");
  // Objects such as is2year serve as switches: only their presence in the package counts.
  if (package->Find("is2year")) {
    ShowAt(display, "NotUI/FowardObj/title_chara/title_trophy", false);
    ShowAt(display, "NotUI/FowardObj/title_chara/title_trophy_2year", true);
  }
  if (package->Find("isDisableCanvasEffect")) ShowAt(display, "Canvas_UI/flash", false);
  if (package->Find("isDeleteLogo")) ShowAt(ui_root, "Image_rogo", false);
  if (package->Find("NotUI")) {
    ReplaceChildrenAtoB(package, display, "NotUI/BackObj");
    ReplaceChildrenAtoB(package, display, "NotUI/FowardObj");
    for (const char* particles : {"NotUI/BackParticle", "NotUI/FowardParticle"}) {
      if (!package->Find(particles)) continue;
      // Has to come before the move, after which the package no longer finds this path.
      CreateMaterialInParticle(package->Find(particles));
      ReplaceChildrenAtoB(package, display, particles);
    }
  }
  engine::Destroy(package);
}

// Hides the display before unloading the bundle its pictures come from. The display object is
// kept, and a second call finds no bundle to unload.
void TitleManager2::ReleaseDisplayObj() {
  if (_title_display_obj) _title_display_obj->SetActive(false);
  if (_assetBundle) {
    _assetBundle->Unload();
    _assetBundle.reset();
  }
}

}  // namespace Title
