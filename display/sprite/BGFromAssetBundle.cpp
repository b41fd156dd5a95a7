// Loading a scene background's bundle on the scene manager's request and showing its first sprite.
#include "display/sprite/BGFromAssetBundle.h"

#include "assets/load/GameAssetMgr.h"
#include "display/ChildPath.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "net/device/CrashReport.h"

// Shows a background picture that is loaded on demand. ReadProperties supplies the file id,
// LoadAsset starts loading its bundle, and Setup, to be called once that load is done, puts the
// first sprite on the object. Start removes the picture the object came with, unless Setup has
// already run with success. BgManager only looks up the background object by its path when it
// awakes.
void BGFromAssetBundle::Start() {
  // A background set up while its object was still hidden keeps its picture.
  if (_shown) return;
  if (auto* spr = gameObject()->GetComponent<engine::SpriteRenderer>()) spr->SetSprite(nullptr);
  if (auto* img = gameObject()->GetComponent<engine::UIImage>()) img->SetSprite(nullptr);
}

void BGFromAssetBundle::LoadAsset(const std::string& ctrl_key, engine::Component* runner) {
  // Without a runner, this component is handed over in its place.
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Bg(runner ? runner : this, _fileId,
                                                          ctrl_key);
}

void BGFromAssetBundle::Setup() {
  const auto sprites = GameLib::GameAssetMgr::GetInstance()->LoadAll2_bg(_fileId);
  // Checked before front(), which is undefined on an empty list. The failure is logged and
  // reported, the picture stays as it is and _shown stays false, so a later Start still clears it.
  if (sprites.empty()) {
    const std::string title = "BGFromAssetBundle IndexOutOfRangeException";
    const std::string text = "background " + std::to_string(_fileId) +
                             " has no sprite loaded (object '" + gameObject()->Path() + "')";
    engine::LogError(title + ": " + text);
    CrashReport::ReportLocalLogicalError(title, text);
    return;
  }
  // The object may have either component, so each is looked up and set on its own.
  if (auto* spr = gameObject()->GetComponent<engine::SpriteRenderer>())
    spr->SetSprite(sprites.front());
  if (auto* img = gameObject()->GetComponent<engine::UIImage>()) img->SetSprite(sprites.front());
  _shown = true;
}

void BGFromAssetBundle::ReadProperties(const engine::PropertyReader& reader) {
  // A missing "fileId" keeps the current value.
  _fileId = reader.GetInt("fileId", _fileId);
}

void BgManager::ReadProperties(const engine::PropertyReader& reader) {
  _bg_path = reader.GetString("bg", "");
}

void BgManager::Awake() {
  // No path means there is no background to find, so the search and its log entry are skipped.
  if (_bg_path.empty()) return;
  _bg = FindChildOrLog(*gameObject(), _bg_path, "BgManager");
}

PITCH_REGISTER_COMPONENT(BGFromAssetBundle)
PITCH_REGISTER_COMPONENT(BgManager)
