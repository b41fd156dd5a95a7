/*
 * Builds a portrait from one body layer and three face layers and drives it through a TransUnit2D.
 * An Init call runs InitBase, which picks the body sprite and records heroine, pose and costume,
 * and then InitFace, which reads those fields to choose the face sheet, so the order matters. Once
 * the first InitParam has run, blink, lip and blush switches set while no face sheet is assigned
 * are remembered until InitFace applies them. Motion goes to the holder rather than the layers:
 * LateUpdate copies its place, scale, angle and colour out, then steps the face animations.
 */
#include "navi/portrait/CharaBase.h"

#include "assets/load/PathFormat.h"
#include "assets/load/Resource.h"
#include "display/motion/TransUnit2D.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/record/NumberText.h"

namespace {

constexpr int32_t kEaseOutSine = 13;
constexpr int32_t kPingPong = 2;

// Zero-padded to the eight characters that SetSprite cuts apart: heroine 12, pose 1, costume 3
// gives "00120103". A heroine id above 9999 would widen the text, and SetSprite would then reject
// it.
std::string Appearance(int32_t chara_id, int32_t pose, int32_t costume) {
  return GameLib::PathFormat("%04d%02d%02d", chara_id, pose, costume);
}

}  // namespace

std::string CharaBase::SheetPath(int32_t chara_id, int32_t pose, int32_t costume) {
  return Resource::GetPath(Resource::CharaExtra, Resource::AdvBase, chara_id, pose, costume);
}

// Type 1, pose 2, costume 3 gives "base01_0203_00". The heroine is not part of the name, because
// the sheet path already carries her id.
std::string CharaBase::BaseSpriteName(int32_t type, int32_t pose, int32_t costume) {
  return GameLib::PathFormat("base%02d_%02d%02d_00", type, pose, costume);
}

void CharaBase::ReadProperties(const engine::PropertyReader& reader) {
  _type = static_cast<TYPE>(reader.GetInt("spriteType", static_cast<int>(_type)));
  _rate = reader.GetVec2("rate", _rate);
  _trans_active = reader.GetBool("transActive", _trans_active);
  reader.Bind("base", _obj_base);
  reader.Bind("dere", _obj_dere);
  reader.Bind("eye", _obj_eye);
  reader.Bind("mouth", _obj_mouth);
}

// Reuses a TransUnit2D already on the object, else adds one. It is seeded with the object's
// position and `_rate` because LateUpdate writes the holder's values over the object's own.
void CharaBase::Awake() {
  TransUnit2D* trans = gameObject()->GetComponent<TransUnit2D>();
  if (!trans) trans = gameObject()->AddComponent<TransUnit2D>();
  _trans = trans;
  trans->SetPos(gameObject());
  trans->SetScale(_rate);
  trans->SetRotate(0.0f, 0.0f, 0.0f);
  trans->SetColor(engine::Color::White());
  InitParam();
}

// The block under `_init` runs once, while the reset of the three applied marks at the end runs on
// each call. InitBase and InitFace both start here, so they can be called before Awake, and the
// switch setters that follow do not return early on an unchanged flag.
void CharaBase::InitParam() {
  if (!_init) {
    _sprite_renderer_or_ui_image_base.Take(_obj_base.get());
    _sprite_renderer_or_ui_image_dere.Take(_obj_dere.get());
    _sprite_renderer_or_ui_image_eye.Take(_obj_eye.get());
    _sprite_renderer_or_ui_image_mouth.Take(_obj_mouth.get());
    // The animations keep raw pointers to layer members of this object, so they stay valid only
    // while it is neither moved nor destroyed.
    _anim_dere.SetSpriteRendererOrUIImage(&_sprite_renderer_or_ui_image_dere);
    _anim_eye.SetSpriteRendererOrUIImage(&_sprite_renderer_or_ui_image_eye);
    _anim_mouth.SetSpriteRendererOrUIImage(&_sprite_renderer_or_ui_image_mouth);
    for (AdvCharaAnime* anim : {&_anim_dere, &_anim_eye, &_anim_mouth})
      anim->SetType(static_cast<int32_t>(_type));
    // On a fresh portrait no face sheet is assigned yet, so these calls just record the defaults:
    // blinking on, lips still, no blush. Switches set before this point are overwritten.
    SetEyeAnim(true);
    SetMouthAnim(false);
    SetDere(false);
    engine::SpriteRenderer* eye = _sprite_renderer_or_ui_image_eye.GetSpriteRenderer();
    engine::SpriteRenderer* mouth = _sprite_renderer_or_ui_image_mouth.GetSpriteRenderer();
    // Puts the eyes one step above the mouth: with the mouth at order 5 the eyes get 6. Skipped
    // when either layer has no sprite renderer.
    if (eye && mouth) eye->SetSortingOrder(mouth->sortingOrder() + 1);
    _init = true;
  }
  _animation_dere_init = _animation_eye_init = _animation_mouth_init = false;
}

void CharaBase::Init(int32_t code, int32_t face) {
  if (code == -1) {
    InitBase("-1", false);
    InitFace("-1", false);
    return;
  }
  // Splits the code by decimal digits: 120103 gives heroine 12, pose 1, costume 3. A bare id is
  // widened first, so 12 becomes 120000 and yields heroine 12 with pose and costume 0.
  int32_t value = code;
  if (value < 10000) value *= 10000;
  Init((value / 10000) % 10000, (value / 100) % 100, value % 100, face);
}

void CharaBase::Init(int32_t chara_id, int32_t pose, int32_t costume, int32_t face) {
  InitBase(chara_id, pose, costume, false);
  InitFace(face, false);
}

void CharaBase::InitBase(int32_t chara_id, int32_t pose, int32_t costume, bool update) {
  InitBase(Appearance(chara_id, pose, costume), update);
}

std::string CharaBase::AppearanceText() const {
  return Appearance(_chara, _pose, _costume);
}

void CharaBase::ShowLayers(bool show) {
  for (const auto* layer : {&_obj_base, &_obj_dere, &_obj_eye, &_obj_mouth})
    engine::SetShown(*layer, show);
}

void CharaBase::InitBase(std::string_view appearance, bool update) {
  InitParam();
  if (appearance == "-1") {
    // While `_chara` is -1, InitFace without `update` returns early, so an emptied portrait loads
    // no face until a body is set.
    _chara = -1;
    _pose = 0;
    _costume = 0;
    ShowLayers(false);
    if (TransUnit2D* trans = _trans.get()) {
      trans->ShakeStop();
      trans->MoveStop(gameObject(), true);
      trans->RotateStop(gameObject(), true);
      trans->FadeStop(gameObject());
      trans->ScaleStop(gameObject());
    }
    return;
  }
  // Repeating the present appearance ends here unless `update` is set, which is how UpdateSprite
  // gets the same body fetched again after a change of type.
  if (!update && appearance == AppearanceText()) return;
  ShowLayers(true);
  SetSprite(appearance, update);
}

void CharaBase::SetSprite(std::string_view appearance, bool update) {
  if (appearance.empty() || (!update && appearance == AppearanceText())) return;
  // Each parse depends on the one before, so `costume` has a value just when the text is eight
  // characters long and its three parts are numbers. The fields are written after that test, so a
  // bad text keeps the previous heroine and body sprite.
  const auto chara =
      appearance.size() == 8 ? NumberText::ParseInt32(appearance.substr(0, 4)) : std::nullopt;
  const auto pose = chara ? NumberText::ParseInt32(appearance.substr(4, 2)) : std::nullopt;
  const auto costume = pose ? NumberText::ParseInt32(appearance.substr(6, 2)) : std::nullopt;
  if (!costume) {
    engine::LogError("CharaBase: \"" + std::string(appearance) + "\" is not an appearance");
    return;
  }
  _chara = *chara;
  _pose = *pose;
  _costume = *costume;
  const std::string sheet = SheetPath(_chara, _pose, _costume);
  _sprite_renderer_or_ui_image_base.SetSprite(CharaBaseParts::CachedSprite(
      _sprite_cache, sheet, BaseSpriteName(static_cast<int32_t>(_type), _pose, _costume)));
}

void CharaBase::InitFace(std::string_view face_text, bool update) {
  InitParam();
  const auto face = NumberText::ParseInt32(face_text);
  if (!face) {
    engine::LogError("CharaBase: face \"" + std::string(face_text) + "\" is not a number");
    return;
  }
  if (*face == -1) {
    _face = -1;
    return;
  }
  if (!update && (_chara == -1 || *face == _face)) return;
  _face = *face;
  const std::string sheet =
      Resource::GetPath(Resource::CharaExtra, Resource::AdvFace, _chara, _pose, _costume);
  for (AdvCharaAnime* anim : {&_anim_dere, &_anim_eye, &_anim_mouth}) anim->Init(sheet);
  // Each switch is passed its present value. InitParam has cleared the applied marks, so the
  // setters run through and put the new face's sprites on the layers.
  SetEyeAnim(_animation_eye);
  SetMouthAnim(_animation_mouth);
  SetDere(_animation_dere);
}

// The flag is stored before the IsInit check, so a request made without a face sheet survives
// until InitFace repeats it. The mark is set last, so such a request does not count as applied.
void CharaBase::SetEyeAnim(bool flag) {
  if (flag == _animation_eye && _animation_eye_init) return;
  _animation_eye = flag;
  if (!_anim_eye.IsInit()) return;
  if (flag) {
    _anim_eye.SetAnimetionEye(_face);
  } else {
    _anim_eye.SetAnimetionEyeClose(_face);
  }
  _anim_eye.SetActive(flag);
  _animation_eye_init = true;
}

void CharaBase::SetMouthAnim(bool flag) {
  if (flag == _animation_mouth && _animation_mouth_init) return;
  _animation_mouth = flag;
  if (!_anim_mouth.IsInit()) return;
  if (flag) {
    _anim_mouth.SetAnimetionMouth(_face);
  } else {
    _anim_mouth.SetAnimetionMouthClose(_face);
  }
  _anim_mouth.SetActive(flag);
  _animation_mouth_init = true;
}

// Unlike the eye and mouth switches, switching off hides the layer object instead of choosing
// another sprite set.
void CharaBase::SetDere(bool flag) {
  if (flag == _animation_dere && _animation_dere_init) return;
  _animation_dere = flag;
  if (!_anim_dere.IsInit()) return;
  if (flag) _anim_dere.SetAnimetionDere(_face);
  engine::SetShown(_obj_dere, flag);
  _animation_dere_init = true;
}

// The type is part of the sprite names. Without `update` just the stored numbers change, and the
// sprites on display stay until something sets them again.
void CharaBase::SetType(TYPE type, bool update) {
  if (type == _type) return;
  _type = type;
  for (AdvCharaAnime* anim : {&_anim_dere, &_anim_eye, &_anim_mouth})
    anim->SetType(static_cast<int32_t>(type));
  if (!update) return;
  UpdateSprite();
  for (AdvCharaAnime* anim : {&_anim_dere, &_anim_eye, &_anim_mouth}) anim->UpdateSprite();
}

void CharaBase::UpdateSprite() {
  InitBase(AppearanceText(), true);
  InitFace(_face, true);
}

void CharaBase::ClearSpriteCache() {
  _sprite_cache.clear();
  for (AdvCharaAnime* anim : {&_anim_dere, &_anim_eye, &_anim_mouth}) anim->ClearSpriteCache();
}

float CharaBase::GetScaleRate(float width, float height) const {
  return SpriteManager::GetScaleRate(_obj_base.get(), width, height);
}

engine::Vec2 CharaBase::GetPivotOffset() const {
  return SpriteManager::GetPivotOffset(_obj_base.get());
}

// Written to the holder because LateUpdate copies its scale over the object's, and to the object
// so that the rate also applies while `_trans_active` is off.
void CharaBase::SetRate(engine::Vec2 rate) {
  _rate = rate;
  if (TransUnit2D* trans = _trans.get()) trans->SetScale(rate);
  gameObject()->SetLocalScale(engine::Vec3{rate.x, rate.y, 1.0f});
}

void CharaBase::HoldPlace() {
  TransUnit2D* trans = _trans.get();
  if (!trans) return;
  trans->SetPos(gameObject());
  trans->SetRotate(gameObject());
}

void CharaBase::Jump(float power, float time, int32_t count) {
  if (TransUnit2D* trans = _trans.get())
    trans->MoveOffsetTo(gameObject(), engine::Vec2{0.0f, power}, time, kEaseOutSine, kPingPong,
                        count);
}

void CharaBase::JumpComp() {
  if (TransUnit2D* trans = _trans.get()) trans->MoveOffsetStop(gameObject(), true);
}

void CharaBase::Shake(float power) {
  if (TransUnit2D* trans = _trans.get()) trans->Shake(power);
}

void CharaBase::ShakeComp() {
  if (TransUnit2D* trans = _trans.get()) trans->ShakeStop();
}

// With `_trans_active` on, a position, scale or layer colour set directly is overwritten here, so
// such changes must go through the holder. With it off those are left alone, yet the face
// animations are still stepped.
void CharaBase::LateUpdate() {
  TransUnit2D* trans = _trans.get();
  if (trans && _trans_active) {
    engine::SceneObject* obj = gameObject();
    obj->SetWorldPosition(trans->GetPos(obj));
    obj->SetLocalScale(trans->GetScale(obj));
    obj->SetWorldEulerZ(trans->GetRotate(obj).z);
    const engine::Color color = trans->GetColor(obj);
    for (SpriteRendererOrUIImage* layer :
         {&_sprite_renderer_or_ui_image_base, &_sprite_renderer_or_ui_image_dere,
          &_sprite_renderer_or_ui_image_eye, &_sprite_renderer_or_ui_image_mouth})
      layer->SetColor(color);
  }
  _anim_dere.Update();
  _anim_eye.Update();
  _anim_mouth.Update();
}

PITCH_REGISTER_COMPONENT(CharaBase)
