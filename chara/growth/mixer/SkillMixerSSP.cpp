/*
 * Plays the mix production as three stages in a row, with their sounds, and then hands control
 * back through the end function. Init has to come first, as it builds the units; SetSkillIcon then
 * puts the chosen items' pictures into the third. SSPCoroutine starts each stage and waits on
 * `_is_skip`, while a tap, the back key, an animation's end or a missing animation all go through
 * the one action made by SkipAction. EndSSP hides the units and brings the earlier music back.
 */
#include "chara/growth/mixer/SkillMixerSSP.h"

#include <optional>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/CommonManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "engine/anim/SpriteAnimData.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/control/ButtonAction.h"

namespace SkillMixer {

namespace {

constexpr const char* kLoopSe = "se_5072";
constexpr const char* kTapSe = "se_5073";
constexpr const char* kFirstMarkSe = "se_5076";
constexpr const char* kMarkSe = "se_5075";

// The bundle's animation of the name as a hidden object under the holder; null when the
// install has none.
const engine::SceneObject* BundleTemplate(engine::SceneObject* holder, const std::string& name) {
  auto entry = GameLib::GameAssetMgr::GetInstance()->LoadSSPAsset<GameLib::AssetBundle::Asset>(
      GameLib::GameAssetMgr::GetPath_ssp(SkillMixerSSP::BUNDLE),
      std::string(SkillMixerSSP::TEMPLATE_FOLDER) + name + ".prefab");
  if (!entry) return nullptr;
  std::optional<engine::SpriteAnimData> data =
      engine::SpriteAnimData::Parse(entry->bytes, std::string(SkillMixerSSP::BUNDLE) + ": " + name);
  // Unreadable data counts as missing too; the object is made only after a good parse, so a
  // failure leaves nothing under the holder.
  if (!data) return nullptr;
  engine::SceneObject* obj = engine::CreateObject(name, holder);
  obj->AddComponent<engine::SpriteAnimation>()->SetData(
      std::make_shared<const engine::SpriteAnimData>(std::move(*data)), {});
  return obj;
}

// Null while the item's picture is not loaded.
std::shared_ptr<engine::Texture> ItemIconTexture(int32_t item_id) {
  const std::string path = Resource::GetPath(Resource::Item, Resource::KindIcon, item_id);
  if (!GameLib::GameAssetMgr::GetInstance()->IsLoadAsset(path)) return nullptr;
  auto sprite = SpriteManager::SetSprite(path, 0);
  return sprite ? sprite->texture() : nullptr;
}

}  // namespace

void SkillMixerSSP::Init(const std::string& layer, float depth, DelgateFunciton end_func,
                         ButtonAction* screen_btn) {
  // The units copy the templates, which go with the holder at the end.
  engine::SceneObject* holder = engine::CreateObject("SkillMixerSSPTemplates");
  holder->SetActive(false);
  const auto texture = GameLib::GameAssetMgr::GetInstance()->LoadAll_skill_mixer_ssp_texutre();
  // Paired with ANIMATIONS by index, so that list may not grow past these three units.
  SSPUnit* units[] = {&_ssp1, &_ssp2, &_ssp3};
  for (size_t i = 0; i < ANIMATIONS.size(); ++i) {
    SSPUnit& unit = *units[i];
    // Clears what an earlier Init loaded. A unit whose animation is missing stays empty, and
    // SSPCoroutine then ends its stage at once.
    unit.Delete();
    const engine::SceneObject* source = BundleTemplate(holder, ANIMATIONS[i]);
    if (!source) {
      engine::LogWarning(std::string("SkillMixerSSP: no animation ") + ANIMATIONS[i]);
      continue;
    }
    unit.LoadFile_fromResourceObj(source, false, nullptr);
    if (!unit._obj) continue;
    if (unit._obj_ssp) unit._obj_ssp->SetLocalPosition({0, 0, 0});
    unit.SetPos_Z(depth - 0.1f);
    unit.SetLayer(layer);
    if (texture.size() == 1 && texture.front()) unit.SetTextureAll(texture);
    unit.SetActive(false);
  }
  engine::Destroy(holder);
  std::weak_ptr<SkillMixerSSP> self = weak_from_this();
  // The second stage gets no end callback and waits for a tap or the back key. The callbacks hold
  // a weak pointer because the units belong to this object, which a strong one would keep alive.
  for (SSPUnit* unit : {&_ssp1, &_ssp3})
    if (unit->_ssspr)
      unit->_ssspr->SetPlayEndCallback([self](engine::SceneObject*) {
        if (auto ssp = self.lock())
          BackButtonInterfaceClass::InvokeBackButtonFunc(ssp->SkipAction());
        return true;
      });
  _is_finished = false;
  _end_func = std::move(end_func);
  _screen_btn = screen_btn;
}

void SkillMixerSSP::SetSkillIcon(const std::vector<std::shared_ptr<MixerSkillData>>& inputs) {
  if (!Loaded(_ssp3)) return;
  int k = 0;
  for (const auto& input : inputs)
    for (int n = 0; n < input->_useNum && k < 5; ++n) {
      // Counts units, not items: inputs using 2 and 3 fill icon_1 and icon_2, then icon_3 to
      // icon_5. It goes up before the picture is looked up, so a missing one leaves its own place
      // unchanged and does not shift the others.
      ++k;
      if (auto texture = ItemIconTexture(input->_skill_data->_item_id))
        _ssp3.SetTexture("icon_" + std::to_string(k), texture);
    }
}

const SSPUnit& SkillMixerSSP::Unit(int stage) const {
  return stage == 1 ? _ssp1 : stage == 2 ? _ssp2 : _ssp3;
}

// Built anew for each register and invoke call; the owner and the name stay the same between them.
BackButtonAction SkillMixerSSP::SkipAction() {
  std::weak_ptr<SkillMixerSSP> self = weak_from_this();
  return {this, "SkillMixerSSP", [self] {
            if (auto ssp = self.lock()) ssp->Skip();
          }};
}

engine::Routine SkillMixerSSP::SSPCoroutine() {
  // The production outlives a reset that drops the singleton mid-play.
  const auto keep = shared_from_this();
  using Start = void (SkillMixerSSP::*)();
  const std::pair<Start, const SSPUnit*> stages[] = {{&SkillMixerSSP::StartSSP1, &_ssp1},
                                                     {&SkillMixerSSP::StartSSP2, &_ssp2},
                                                     {&SkillMixerSSP::StartSSP3, &_ssp3}};
  for (const auto& [start, unit] : stages) {
    BackButtonInterfaceClass::RegisterBackButtonFunc(SkipAction());
    (this->*start)();
    // Has to stand between the start and the check below. Left set from the stage before, the flag
    // would end this one at once; cleared later, it would wipe out the skip of an empty stage and
    // the loop would wait on.
    _is_skip = false;
    // Nothing to watch: the stage ends by itself.
    if (!Loaded(*unit)) BackButtonInterfaceClass::InvokeBackButtonFunc(SkipAction());
    while (!_is_skip) co_await engine::NextFrame{};
  }
  EndSSP();
}

void SkillMixerSSP::ShowScreenButton(std::function<void()> tap) {
  if (!_screen_btn) return;
  _screen_btn->SetActionFunction(std::move(tap));
  _screen_btn->gameObject()->SetActive(true);
}

void SkillMixerSSP::HideScreenButton() {
  if (_screen_btn) _screen_btn->gameObject()->SetActive(false);
}

void SkillMixerSSP::TapSkip() {
  // Hidden before the skip, so a second tap cannot reach the same stage; the next start shows the
  // button again with its own function.
  HideScreenButton();
  BackButtonInterfaceClass::InvokeBackButtonFunc(SkipAction());
}

void SkillMixerSSP::StartSSP1() {
  _is_finished = false;
  // Read before the stop so that EndSSP can start the same music again; without a name it starts
  // none.
  _bgm_name = AudioManager::GetPlayBgm();
  AudioManager::StopBgm(0);
  if (Loaded(_ssp1)) {
    _ssp1.SetActive(true);
    _ssp1.AnimationPlay(0, 1, -1, 0.0f);
  }
  AudioManager::PlaySe(kLoopSe, std::nullopt, true);
  std::weak_ptr<SkillMixerSSP> self = weak_from_this();
  ShowScreenButton([self] {
    if (auto ssp = self.lock()) ssp->TapSkip();
  });
}

void SkillMixerSSP::StartSSP2() {
  _ssp1.SetActive(false);
  if (Loaded(_ssp2)) {
    _ssp2.SetActive(true);
    _ssp2.AnimationPlay(0, 0, -1, 0.0f);
  }
  std::weak_ptr<SkillMixerSSP> self = weak_from_this();
  ShowScreenButton([self] {
    auto ssp = self.lock();
    if (!ssp) return;
    // The sound started in the first stage runs on into this one until the tap; EndSSP stops it as
    // well, for a stage left another way.
    AudioManager::StopSe(kLoopSe);
    AudioManager::PlaySe(kTapSe);
    ssp->TapSkip();
  });
}

void SkillMixerSSP::StartSSP3() {
  _ssp2.SetActive(false);
  engine::Component* runner = nullptr;
  // The sounds need a component to run their routine beside SSPCoroutine. With neither the system
  // behaviour nor a scene manager, the stage plays without them.
  if (GameLib::GameMgr::IsCreated())
    runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) runner = CommonManager::Instance();
  if (runner) runner->StartRoutine(PlaySoundSSP3());
  if (Loaded(_ssp3)) {
    _ssp3.SetActive(true);
    _ssp3.AnimationPlay(0, 1, -1, 0.0f);
  }
  std::weak_ptr<SkillMixerSSP> self = weak_from_this();
  ShowScreenButton([self] {
    if (auto ssp = self.lock()) ssp->TapSkip();
  });
}

engine::Routine SkillMixerSSP::PlaySoundSSP3() {
  const auto keep = shared_from_this();
  bool first = true;
  // The marks have to be in rising order, as each is waited for in turn. Comparing with >= still
  // catches a mark at 30 when the animation steps from 29 to 31.
  for (const int mark : SOUND_FRAMES) {
    while (!_is_finished && !(_ssp3._ssspr && _ssp3._ssspr->CurrentFrame() >= mark))
      co_await engine::NextFrame{};
    // An early end of the production drops the marks not yet reached; without an animation this is
    // the only way out of the wait.
    if (_is_finished) co_return;
    AudioManager::PlaySe(first ? kFirstMarkSe : kMarkSe);
    first = false;
  }
}

void SkillMixerSSP::EndSSP() {
  HideScreenButton();
  for (SSPUnit* unit : {&_ssp1, &_ssp2, &_ssp3})
    if (unit->_obj) unit->SetActive(false);
  AudioManager::StopSe(kLoopSe);
  // Runs before the music returns and before `_is_finished` is set. It may drop the last outside
  // reference to this object, since SSPCoroutine holds its own.
  if (_end_func) _end_func();
  if (_bgm_name) AudioManager::PlayBgm(*_bgm_name, 0, true);
  _is_finished = true;
}

}  // namespace SkillMixer
