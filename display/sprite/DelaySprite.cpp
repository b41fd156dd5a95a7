// DelaySprite: the component's request at creation and the static sheet operations.
#include "display/sprite/DelaySprite.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

// Held sheets and the scene number survive a change of runner; only the loads in flight are
// forgotten.
void DelaySprite::Init(engine::Component* runner) {
  _runner = runner;
  // Loads in flight ran on the old runner and died with it.
  _resLoader.Reset();
}

std::string DelaySprite::GetDirectory() {
  // The slash at the end is needed: BundlePath appends the file name directly to this string.
  return Common::ApplicationPresistentDataPath() + "/data/DelaySprite/";
}

std::shared_ptr<engine::Sprite> DelaySprite::GetSprite(const std::string& file,
                                                       const std::string& name) {
  return _dataHolder.GetSprite(file, name);
}

// Loads the sheet ahead of use: with no caller, no picture is set.
void DelaySprite::RequestLoadImg(const std::string& file) {
  RequestLoadImg(file, "", nullptr);
}

// For a held sheet the callback runs inside this call; otherwise it comes from LoadImg some frames
// later. Callers must cope with both.
void DelaySprite::RequestLoadImg(const std::string& file, const std::string& name,
                                 DelaySprite* caller) {
  if (_dataHolder.IsHold(file)) {
    _dataHolder.Touch(file);
    if (caller) caller->LoadEndImgCallback(GetSprite(file, name));
    return;
  }
  engine::Component* runner = _runner.get();
  // Before Init (or after its runner went) the game manager's persistent component serves.
  if (!runner && GameLib::GameMgr::IsCreated())
    runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  // The caller goes in as an ObjRef because it can be destroyed before the load ends.
  _resLoader.Request(file, {name, engine::ObjRef<DelaySprite>(caller)}, runner);
}

bool DelaySprite::isNowLoading() {
  return _resLoader.IsNowLoading();
}

// Sheets stored or touched from here on carry the new number; older ones keep theirs until they
// are asked for again.
void DelaySprite::StartNewScene() {
  ++_sceneNumber;
  _dataHolder.SetControlNumber(_sceneNumber);
}

// Call it after StartNewScene and after the new scene's requests for sheets already held. When the
// number goes from 6 to 7, a sheet asked for again has tag 7 and stays, while one still at 6 is
// dropped; called earlier, it would drop both.
void DelaySprite::DiscardPrevSceneResource() {
  _dataHolder.Discard(_sceneNumber);
}

size_t DelaySprite::HeldSheetCount() {
  return _dataHolder.size();
}

void DelaySprite::LoadEndImgCallback(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(sprite);
  if (auto* image = gameObject()->GetComponent<engine::UIImage>()) image->SetSprite(sprite);
}

void DelaySprite::Awake() {
  std::shared_ptr<engine::Sprite> current;
  // The image is looked at only when the object has no sprite renderer.
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    current = renderer->sprite();
  } else if (auto* image = gameObject()->GetComponent<engine::UIImage>()) {
    current = image->sprite();
  }
  // Compares pointers, so the request is skipped only when the object already shows the very
  // sprite held in the cache, not one that merely has the same name.
  if (current && _dataHolder.IsHold(_imgFileName) &&
      GetSprite(_imgFileName, _spriteName) == current)
    return;
  RequestLoadImg(_imgFileName, _spriteName, this);
}

void DelaySprite::ReadProperties(const engine::PropertyReader& reader) {
  // A property that is absent keeps the value the field already has.
  _imgFileName = reader.GetString("imgFileName", _imgFileName);
  _spriteName = reader.GetString("spriteName", _spriteName);
}

PITCH_REGISTER_COMPONENT(DelaySprite)
