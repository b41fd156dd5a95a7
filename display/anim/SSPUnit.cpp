// Loading, playing, texture swaps, shaders and sound tags of one sprite animation instance.
#include "display/anim/SSPUnit.h"

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "display/anim/SoundTagScanner.h"
#include "display/anim/SspShaderData.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/component/Pauser.h"
#include "ui/touch/EventHelpers.h"

namespace {

// The endings a material name can carry after its base name. SwapTexture tries each of them;
// SetupShader lists the same four kinds without the underscore.
constexpr const char* kSuffixes[] = {"_ADD", "_MIX", "_MUL", "_SUB"};

// Walks depth first, a parent before its children, so the instance's own player comes first in the
// list. `obj` must not be null.
void CollectPlayers(engine::SceneObject* obj,
                    std::vector<engine::ObjRef<engine::SpriteAnimation>>& out) {
  if (auto* player = obj->GetComponent<engine::SpriteAnimation>()) out.emplace_back(player);
  for (int i = 0; i < obj->childCount(); ++i) CollectPlayers(obj->GetChild(i), out);
}

}  // namespace

// The old animation is deleted before the template is checked, so a refused template leaves the
// unit empty. `active` is ignored: a loaded animation ends up active.
void SSPUnit::LoadFile_fromResourceObj(const engine::SceneObject* template_obj, bool /*active*/,
                                       engine::SceneObject* view) {
  Delete();
  if (!template_obj || !template_obj->GetComponent<engine::SpriteAnimation>()) {
    engine::LogError("SSPUnit: the animation template has no sprite-animation player");
    return;
  }
  // The instance hangs below a wrapper object. Showing, hiding and depth act on the wrapper, which
  // leaves the instance's own transform to the 0.01 scale set below.
  engine::SceneObject* parent = engine::CreateObject("SSP_Parent");
  _obj = parent;
  _callback = parent->AddComponent<CallbackSceneBehaviour>();
  engine::SceneObject* instance = engine::Instantiate(template_obj, parent);
  _obj_ssp = instance;
  instance->SetActive(true);
  auto* root = instance->GetComponent<engine::SpriteAnimation>();
  _ssspr = root;
  // The callback holds a weak reference to the slot with the unit's address, not `this`. If an
  // event arrives after the slot is gone, lock() fails and the event is dropped.
  std::weak_ptr<SSPUnit*> self = _self;
  root->Startup();
  root->SetUserDataCallback([self](const engine::SpriteAnimUserValue& value) {
    if (auto unit = self.lock()) (*unit)->OnUserData(value);
  });
  root->SetPlayCount(1);
  _sub_ssspr_list.clear();
  CollectPlayers(instance, _sub_ssspr_list);
  for (auto& sub : _sub_ssspr_list) {
    // The root was started above, before its callback was set, and is also in this list; the test
    // keeps it from being started twice.
    if (sub.get() != root) sub->Startup();
    SetupShader(*sub);
  }
  // The default view is used only when the caller gave none. Without a game manager either, the
  // wrapper is not moved under a view.
  if (!view && GameLib::GameMgr::IsCreated())
    view = GameLib::GameMgr::GetInstance()->GetSSPViewDefaultObj();
  if (view) parent->SetParent(view, false);
  // A length of 250 in the animation's own units becomes 2.5 in the wrapper's.
  instance->SetLocalScale(engine::Vec3(0.01f, 0.01f, 0.01f));
  parent->SetActive(true);
}

engine::SceneObject* SSPUnit::CreateSSPViewObj(engine::SceneObject* camera) {
  engine::SceneObject* view = engine::Instantiate("Prefabs/Common/ssp_view", camera);
  if (!view) return nullptr;
  // A template that already carries a Pauser keeps that one instead of getting a second.
  auto* pauser = view->GetOrAddComponent<Pauser>();
  pauser->SetPauseName("ssp_view");
  pauser->SetChildFlg(true);
  view->SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
  return view;
}

bool SSPUnit::AnimationPlay(int no, int times, int start_frame, float rate) {
  if (!_ssspr) return false;
  // AnimationStop deactivates the wrapper, so it is switched on again before every play.
  SetActive(true);
  return _ssspr->Play(no, times, start_frame, rate, -1, "", INT_MIN, "", INT_MAX);
}

bool SSPUnit::AnimationPlay(const std::string& name, int times, int start_frame, float rate) {
  if (!_ssspr) return false;
  const int index = _ssspr->IndexOfAnimation(name);
  // An unknown name returns before AnimationPlay by index is reached, so a hidden animation stays
  // hidden.
  if (index < 0) return false;
  return AnimationPlay(index, times, start_frame, rate);
}

void SSPUnit::AnimationStop() {
  if (_ssspr) _ssspr->Stop();
  SetActive(false);
}

void SSPUnit::AnimationPause(bool paused) {
  if (_ssspr) _ssspr->Pause(paused);
}

bool SSPUnit::AnimationCheckPlay() const {
  return _ssspr && _ssspr->IsPlaying();
}
bool SSPUnit::AnimationCheckPause() const {
  return _ssspr && _ssspr->IsPaused();
}

void SSPUnit::SetActive(bool active) {
  if (_obj) _obj->SetActive(active);
}

void SSPUnit::SetPos_Z(float z) {
  if (!_obj) return;
  // The position is read back first so that x and y are kept.
  engine::Vec3 p = _obj->localPosition();
  p.z = z;
  _obj->SetLocalPosition(p);
}

void SSPUnit::SetLayer(const engine::SceneObject* obj) {
  if (!obj || !_obj) return;
  _obj->SetLayer(obj->layer());
  if (_obj_ssp) _obj_ssp->SetLayer(_obj->layer());
}

void SSPUnit::SetLayer(const std::string& layer_name) {
  const int layer = engine::Layers::NameToLayer(layer_name);
  if (layer < 0 || !_obj) {
    engine::LogError("SSPUnit.SetLayer: no layer \"" + layer_name + "\"");
    return;
  }
  _obj->SetLayer(layer);
  if (_obj_ssp) _obj_ssp->SetLayer(layer);
}

// Both arguments are ignored and only a log line is written; depth is set with SetPos_Z.
void SSPUnit::SetSortingLayer(const std::string& /*name*/, int /*order*/) {
  Common::Log("SetSortingLayer:未対応になりました。SetPos_Zを使用してください");
}

void SSPUnit::SwapTexture(engine::SpriteAnimation& root, const std::string& material_name,
                          const std::shared_ptr<engine::Texture>& texture) {
  auto& table = root.materials();
  for (const char* suffix : kSuffixes) {
    // The match is by prefix: "face" takes "face_ADD" and "face_ADD_2", but not "face2_ADD".
    const std::string prefix = material_name + suffix;
    for (auto& material : table) {
      if (!material) {
        Common::Log("+++++++++++++++++++++");
        continue;
      }
      if (!material->name.starts_with(prefix)) continue;
      // The table entry is replaced by a copy instead of being edited, so other holders of the old
      // material keep their texture.
      auto copy = std::make_shared<engine::SpriteAnimMaterial>(*material);
      copy->mainTexture = texture;
      material = std::move(copy);
    }
  }
  // A paused or stopped animation steps no frame: the swap shows on the one it stands on.
  root.Redraw();
}

// Swaps in every collected player, nested ones included; entries whose player is gone are skipped.
void SSPUnit::SetTexture(const std::string& material_name,
                         const std::shared_ptr<engine::Texture>& texture) {
  for (auto& root : _sub_ssspr_list)
    if (root) SwapTexture(*root, material_name, texture);
}

// Swaps only in the player on `anim_obj` itself, not in players below it. A null object or one
// without a player is left alone.
void SSPUnit::SetTexture(engine::SceneObject* anim_obj, const std::string& material_name,
                         const std::shared_ptr<engine::Texture>& texture) {
  if (auto* root = anim_obj ? anim_obj->GetComponent<engine::SpriteAnimation>() : nullptr)
    SwapTexture(*root, material_name, texture);
}

// The texture's own name serves as the material base name: a texture named "face" goes to
// "face_ADD", "face_MIX" and so on. Of two textures with one name, the later stays.
void SSPUnit::SetTextureAll(const std::vector<std::shared_ptr<engine::Texture>>& textures) {
  for (const auto& texture : textures)
    if (texture) SetTexture(texture->name(), texture);
}

void SSPUnit::SetupQuickTexture2(const std::vector<std::string>& material_names) {
  if (!_ssspr) return;
  // The root is prepared first and its table copied afterwards. Every live player then gets that
  // table and the root's swap map, so SetQuickTexture2 can address them all by the same material
  // names. Call this before SetQuickTexture2.
  _ssspr->SetupQuickSwap(material_names);
  const auto table = _ssspr->MaterialsCopy();
  for (auto& root : _sub_ssspr_list) {
    if (!root) continue;
    root->SetMaterials(table);
    root->ShareQuickSwapMap(_ssspr->quickSwapMap());
  }
}

void SSPUnit::SetQuickTexture2(const std::string& material_name,
                               const std::shared_ptr<engine::Texture>& texture) {
  for (auto& root : _sub_ssspr_list)
    if (root) root->QuickSwap(material_name, texture);
}

int SSPUnit::GetTextureNum(const std::string& material_name) const {
  if (!_ssspr) return 0;
  int count = 0;
  // Only the "_ADD" materials of the root count, so other blend kinds add nothing: "face_ADD" with
  // "face_MIX" gives 1, "face_ADD_1" with "face_ADD_2" gives 2.
  const std::string prefix = material_name + "_ADD";
  for (const auto& material : _ssspr->MaterialsCopy())
    if (material && material->name.starts_with(prefix)) ++count;
  return count;
}

// Unlike SwapTexture, this edits the materials in place, so every holder of the same material sees
// the new shader. Nothing changes unless the install manager asks for the default shaders.
void SSPUnit::SetupShader(engine::SpriteAnimation& root) {
  if (!GameLib::InstallMgr::IsUseSspDefaultShader()) return;
  const GameLib::SspShaderData& shaders = GameLib::SspShaderData::DefaultSspShader();
  const std::pair<const char*, const std::string*> map[] = {{"ADD", &shaders._add},
                                                            {"MIX", &shaders._mix},
                                                            {"MUL", &shaders._mul},
                                                            {"SUB", &shaders._sub}};
  for (auto& material : root.materials()) {
    // Names under three characters are skipped because size() - 3 would wrap around. The kind is
    // the last three characters: "face_MIX" gives "MIX", and a name that ends otherwise keeps its
    // shader.
    if (!material || material->name.size() < 3) continue;
    const std::string kind = material->name.substr(material->name.size() - 3);
    for (const auto& [key, shader] : map)
      if (kind == key) material->shader = *shader;
  }
}

void SSPUnit::OnUserData(const engine::SpriteAnimUserValue& value) {
  // Values that are not text are dropped here and never reach the user's callback.
  const auto* text = std::get_if<std::string>(&value.value);
  if (!text) return;
  // The copy keeps the text independent of the player's event data while sounds start and the
  // callback runs.
  const std::string copy = *text;
  // The digits are used as text, so leading zeros survive: "012" plays "se_012". Effects start
  // first, then music, which loops without a fade.
  for (const std::string& digits : ScanSoundTags(copy, "SE:"))
    AudioManager::PlaySe("se_" + digits, _se_group, false, {});
  for (const std::string& digits : ScanSoundTags(copy, "BGM:"))
    AudioManager::PlayBgm("bgm_" + digits, 0.0f, true);
  // The callback comes last and gets the whole text, sound tags included.
  if (_userDataCallback) _userDataCallback(copy);
}

// Does nothing on an empty unit, so it can be called repeatedly. AnimationStop must come first,
// while the player and wrapper references are still set. The sound group and user callback are not
// touched and carry over to the next load.
void SSPUnit::Delete() {
  if (!_obj) return;
  AnimationStop();
  engine::Destroy(_obj.get());
  if (_obj_ssp) engine::Destroy(_obj_ssp.get());
  _obj = nullptr;
  _obj_ssp = nullptr;
  _ssspr = nullptr;
  _sub_ssspr_list.clear();
}
