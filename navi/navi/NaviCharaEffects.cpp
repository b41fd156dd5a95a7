// The navigator's celebration effects and her placement on pages that borrow her.
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "display/sound/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

namespace {

using EFFECT = NaviCharaDefs::EFFECT;

// FillEffects and the stop loops run over this list, so a new kind must be added here as well as
// in EffectPath and EffectSound. NONE is left out because it has no object.
constexpr EFFECT kEffects[] = {EFFECT::FAVOR_UP, EFFECT::EXP_UP, EFFECT::RARITY_UP,
                               EFFECT::RARITY_UP_S_NOVA, EFFECT::OTHER};

// Null for NONE, which never reaches PlaySe: EffectCoroutine ends earlier, as NONE has no table
// entry.
const char* EffectSound(EFFECT effect) {
  switch (effect) {
    case EFFECT::FAVOR_UP:
      return "se_0105";
    case EFFECT::EXP_UP:
      return "se_0109";
    case EFFECT::RARITY_UP:
    case EFFECT::RARITY_UP_S_NOVA:
    case EFFECT::OTHER:
      return "se_0113";
    default:
      return nullptr;
  }
}

}  // namespace

const char* NaviChara::EffectPath(EFFECT effect) {
  switch (effect) {
    case EFFECT::FAVOR_UP:
      return "Effect/love_UP(好感度アップ時に使用)";
    case EFFECT::EXP_UP:
      return "Effect/Expup(Expアップ時に使用)";
    case EFFECT::RARITY_UP:
      return "Effect/RarityUp(Rptアップ時に使用)";
    case EFFECT::RARITY_UP_S_NOVA:
      return "Effect/RarityUp(Sノヴァ)";
    case EFFECT::OTHER:
      return "Effect/other(上記3つ以外)";
    default:
      return nullptr;
  }
}

void NaviChara::FillEffects() {
  auto& table = _obj_effect.emplace();
  for (EFFECT effect : kEffects)
    table[effect] = Common::GetFindGameObj_formPath(gameObject(), EffectPath(effect));
}

// The objects are looked up at the first request. Asking for NONE just turns the effects off,
// because the routine finds no entry for it after its stop loop.
void NaviChara::SetEffect(EFFECT effect, bool sound) {
  if (!_obj_effect) FillEffects();
  StartRoutine(EffectCoroutine(effect, sound), "EffectCoroutine");
}

engine::Routine NaviChara::EffectCoroutine(EFFECT effect, bool sound) {
  for (EFFECT kind : kEffects) StopEffect(kind);
  const auto found = _obj_effect->find(effect);
  if (found == _obj_effect->end() || !found->second) co_return;
  engine::ObjRef<engine::SceneObject> shown = found->second;
  // Off for one frame and then on, so that an effect asked for again while it shows is activated
  // anew instead of simply staying active.
  shown->SetActive(false);
  co_await engine::NextFrame{};
  // The object may have been destroyed during the frame waited.
  if (!shown) co_return;
  shown->SetActive(true);
  Common::SetLayer(shown.get(), gameObject()->layer());
  if (sound) AudioManager::PlaySe(EffectSound(effect));
}

void NaviChara::StopEffect(EFFECT effect) {
  if (!_obj_effect) return;
  const auto found = _obj_effect->find(effect);
  if (found != _obj_effect->end() && found->second) found->second->SetActive(false);
}

void NaviChara::StopEffectAll(bool create) {
  if (!_obj_effect) {
    // Without create and before any lookup nothing is touched, so objects active in the template
    // stay active; with create they are looked up and switched off.
    if (!create) return;
    FillEffects();
  }
  for (EFFECT kind : kEffects) StopEffect(kind);
}

void NaviChara::TransformSetup::SetupByNaviChara(const NaviChara& navi) {
  const engine::SceneObject* obj = navi.gameObject();
  _localPosition = obj->localPosition();
  _localScale = obj->localScale();
  _localEulerAngles = engine::Vec3{0.0f, 0.0f, obj->localEulerZ()};
  // Without a portrait the two portrait fields keep what they held, at first (0, -2, 0) and a
  // scale of 0.8.
  if (const CharaBase* chara = navi._chara.get()) {
    _charaLocalPosition = chara->gameObject()->localPosition();
    // The portrait's rate is its scale (applied to its object every frame).
    _charaLoaclScale = chara->GetRate();
  }
  _layer = obj->layer();
}

void NaviChara::TransformSetup::Execution(NaviChara& navi) const {
  engine::SceneObject* obj = navi.gameObject();
  obj->SetLocalPosition(_localPosition);
  obj->SetLocalEulerZ(_localEulerAngles.z);
  obj->SetLocalScale(_localScale);
  if (CharaBase* chara = navi._chara.get()) {
    chara->gameObject()->SetLocalPosition(_charaLocalPosition);
    chara->HoldPlace();
    chara->SetRate(_charaLoaclScale);
  }
  Common::SetLayer2(obj, _layer);
}
