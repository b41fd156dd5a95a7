/*
 * Puts characters, item pictures, the background and a colour plane on the story stage and
 * animates them. The components keep the logical state (type, place, base line, background id,
 * fade colour) and leave the motion to a TransUnit2D. A slot is filled through Init first, because
 * that sets the type and base line from which SetPos and Move work out coordinates. Moves, hops
 * and fades take a completion callback, and each has a matching Comp call that cuts it short.
 * Fades animate the holder's colour, which LateUpdate then copies to the renderer.
 */
#include "story/player/AdvStage.h"

#include <any>

#include "assets/cache/DataCache.h"
#include "assets/load/Resource.h"
#include "display/motion/TransUnit2D.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Easing.h"
#include "foundation/common/Common.h"
#include "navi/portrait/CharaBase.h"
#include "story/player/AdvItem.h"
#include "story/player/AdvPreload.h"

namespace Adv {

namespace {

using StdAdv::POS;

constexpr auto kEaseOutSine = static_cast<int32_t>(engine::EaseType::easeOutSine);
constexpr auto kEaseInOutBack = static_cast<int32_t>(engine::EaseType::easeInOutBack);
constexpr auto kLinear = static_cast<int32_t>(engine::EaseType::linear);
constexpr int32_t kPingPong = 2;
constexpr float kJumpHeight = 0.12f;
constexpr float kJumpTime = 0.09f;
constexpr int32_t kJumpCount = 3;

}  // namespace

// --- the character slot ------------------------------------------------------------------------

void AdvChara::Awake() {
  _trans = gameObject()->GetComponent<TransUnit2D>();
  if (!_trans) {
    engine::LogError("AdvChara: the slot has no motion holder");
    return;
  }
  // Starts off stage: -100 is also the abscissa of POS::OUT, so an unfilled slot stands where
  // Delete puts one.
  _trans->SetPos(-100.0f, 0.0f);
  _trans->SetScale(engine::Vec2{0.8f, 0.8f});
  _trans->SetRotate(0.0f, 0.0f, 0.0f);
  _trans->SetColor(engine::Color::White());
  _trans->SetSelf(true);
}

// `param` packs face and blush: 103 gives face 3 with blush, 3 the same face without it, and 203
// again face 3 without, since the blush range ends at 199. Any other type leaves the slot as it
// was.
void AdvChara::Init(TYPE type, int32_t chara, int32_t param) {
  if (type == TYPE::ITEM) {
    InitItem(chara);
  } else if (type == TYPE::CHARA) {
    InitChara(chara, param % 100, param >= 100 && param <= 199);
  }
}

// Portrait and item picture share one slot, so filling one empties the other by giving it the id
// -1. The new base line moves nothing by itself; it counts from the next SetPos with `update` or
// the next Move.
void AdvChara::InitChara(int32_t chara, int32_t face, bool dere) {
  _type = TYPE::CHARA;
  if (_chara) {
    _chara->Init(chara, face);
    _chara->SetDere(dere);
  }
  if (_item) _item->Init(-1, nullptr);
  _base_line = BASE_LINE_CHARA;
  ToStageLayer();
}

void AdvChara::InitItem(int32_t item_id) {
  std::shared_ptr<engine::Sprite> sprite;
  // An id of -1 skips the lookup and its warning, yet still turns the slot into an item slot, with
  // a null sprite.
  if (item_id != -1) {
    const std::string url = ItemPictureURL(item_id);
    const auto held = DataCache::GetInstance()->getData(url);
    // The pointer form of any_cast gives null for an entry of another type instead of throwing, so
    // such an entry ends in the same warning as an absent one.
    const auto* texture = held ? std::any_cast<std::shared_ptr<engine::Texture>>(&*held) : nullptr;
    if (texture && *texture) {
      sprite = engine::Sprite::FromTexture(*texture);
    } else {
      engine::LogWarning("AdvChara: the item picture " + url + " is not loaded");
    }
  }
  _type = TYPE::ITEM;
  if (_chara) _chara->Init(-1, 1);
  if (_item) _item->Init(item_id, std::move(sprite));
  _base_line = BASE_LINE_ITEM;
  ToStageLayer();
}

void AdvChara::ToStageLayer() {
  Common::SetLayer(gameObject(), LAYER);
}

// With the type cleared, GetSceneObject gives null, but POS::OUT can still be placed because its
// abscissa comes from a table and not from a picture. The base line keeps its last value.
void AdvChara::Delete() {
  _type = TYPE::NONE;
  if (_chara) _chara->Init(-1, 1);
  if (_item) _item->Init(-1, nullptr);
  SetPos(POS::OUT, true);
}

// Without `update` only the logical place changes and the picture stays put; a later Move from
// NONE then starts from the recorded place.
void AdvChara::SetPos(POS pos, bool update) {
  _pos = pos;
  if (update && _trans) _trans->SetPos(StdAdv::GetPosition(pos, GetSceneObject()), _base_line);
}

void AdvChara::Move(POS from_pos, POS to_pos, float time, Callback callback) {
  if (from_pos == POS::NONE) from_pos = _pos;
  // Recorded at the start of the motion, so GetPos already names the destination while the slot is
  // still travelling.
  _pos = to_pos;
  const engine::SceneObject* picture = GetSceneObject();
  StartMove({StdAdv::GetPosition(from_pos, picture), _base_line},
            {StdAdv::GetPosition(to_pos, picture), _base_line}, time, std::move(callback));
}

// For a portrait a y of 0 lands on -4.2, for an item on 0.7.
void AdvChara::Move(float from_x, float from_y, float to_x, float to_y, float time,
                    Callback callback) {
  StartMove({from_x, from_y + _base_line}, {to_x, to_y + _base_line}, time, std::move(callback));
}

void AdvChara::StartMove(engine::Vec2 from, engine::Vec2 to, float time, Callback callback) {
  if (!_trans) return;
  engine::SceneObject* obj = gameObject();
  _trans->Move(obj, from, to, time, kEaseOutSine);
  // The lean follows the signed horizontal distance: from -2.36 to 2.36 it is 4.72, on the way
  // back -4.72, and a purely vertical move has none.
  _trans->RotateFrom(obj, {0.0f, 0.0f, to.x - from.x}, time, kEaseInOutBack);
  // Completion hangs on the position motion alone, not on the lean.
  _trans->SetMoveOnCompleteFunction(std::move(callback));
}

// StartMove begins two motions, so both are stopped here; otherwise the lean would run on by
// itself.
void AdvChara::MoveComp() {
  if (!_trans) return;
  _trans->MoveStop(gameObject(), true);
  _trans->RotateStop(gameObject(), true);
}

// Hops on the holder's offset, which has its own stop and its own callback, apart from those a
// Move uses.
void AdvChara::Jump(Callback callback) {
  if (!_trans) return;
  _trans->MoveOffsetTo(gameObject(), {0.0f, kJumpHeight}, kJumpTime, kEaseOutSine, kPingPong,
                       kJumpCount);
  _trans->SetMoveOffsetOnCompleteFunction(std::move(callback));
}

void AdvChara::JumpComp() {
  if (_trans) _trans->MoveOffsetStop(gameObject(), true);
}

void AdvChara::Shake(float power) {
  if (_trans) _trans->Shake(power);
}

void AdvChara::ShakeComp() {
  if (_trans) _trans->ShakeStop();
}

// The portrait part stays bound while the slot shows an item, so the type is checked as well as
// the reference.
void AdvChara::SetDere(bool dere) {
  if (_type == TYPE::CHARA && _chara) _chara->SetDere(dere);
}

void AdvChara::SetMouthAnim(bool on) {
  if (_type == TYPE::CHARA && _chara) _chara->SetMouthAnim(on);
}

// Asks the portrait whatever the slot's type, unlike GetFace; an item slot does not report its
// item id here.
int32_t AdvChara::GetId() const {
  return _chara ? _chara->GetChara() : -1;
}

int32_t AdvChara::GetFace() const {
  return _type == TYPE::CHARA && _chara ? _chara->GetFace() : -1;
}

// StdAdv::GetPosition measures this object to find the off-stage places. An empty slot has none.
engine::SceneObject* AdvChara::GetSceneObject() const {
  switch (_type) {
    case TYPE::ITEM:
      return _item ? _item->gameObject() : nullptr;
    case TYPE::CHARA:
      return _chara ? _chara->GetBase() : nullptr;
    default:
      return nullptr;
  }
}

// The motion holder is not bound here: Awake takes it from the slot's own object.
void AdvChara::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _chara, _item);
}

PITCH_REGISTER_COMPONENT(AdvChara)

// --- the background -------------------------------------------------------------------------

void AdvBg::Awake() {
  if (!_trans) _trans = gameObject()->GetComponent<TransUnit2D>();
}

void AdvBg::SetBg(int32_t bg) {
  if (bg == -1 || bg == _bg) return;
  auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (renderer)
    renderer->SetSprite(SpriteManager::SetSprite(Resource::GetPath(Resource::Bg, bg), 0));
  _bg = bg;
}

void AdvBg::Shake(float power) {
  if (_trans) _trans->Shake(power);
}

void AdvBg::ShakeComp() {
  if (_trans) _trans->ShakeStop();
}

void AdvBg::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_trans", _trans);
}

PITCH_REGISTER_COMPONENT(AdvBg)

// --- the fade plane ---------------------------------------------------------------------------

engine::SpriteRenderer* AdvFade::Renderer() const {
  return gameObject()->GetComponent<engine::SpriteRenderer>();
}

void AdvFade::Awake() {
  if (!_trans) _trans = gameObject()->GetComponent<TransUnit2D>();
  if (_trans) _trans->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void AdvFade::FadeOut(float r, float g, float b, float /*a*/, float time, Callback callback) {
  if (!_trans) return;
  // Takes the target colour at alpha 0, so only alpha has to be animated. The hue is kept for the
  // next FadeIn: after a white fade out that one starts from (1, 1, 1, 1).
  _color = engine::Color{r, g, b, 0.0f};
  _running = true;
  _trans->SetColor(_color);
  _trans->FadeTo(gameObject(), 1.0f, time, kLinear);
  _trans->SetFadeOnCompleteFunction(std::move(callback));
}

void AdvFade::FadeIn(float time, Callback callback) {
  if (!_trans) return;
  _color.a = 1.0f;
  _running = true;
  _trans->SetColor(_color);
  _trans->FadeTo(gameObject(), 0.0f, time, kLinear);
  _trans->SetFadeOnCompleteFunction(std::move(callback));
}

void AdvFade::FadeComp() {
  if (_running && _trans) {
    _trans->FadeStop(gameObject());
    // Shows the colour at once instead of waiting for the next LateUpdate.
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetColor(_trans->_color);
  }
  // No other place lowers this flag.
  _running = false;
}

void AdvFade::LateUpdate() {
  engine::SpriteRenderer* renderer = Renderer();
  if (!renderer || !_trans) return;
  const engine::Color c = _trans->_color;
  const engine::Color now = renderer->color();
  // The comparison spares the renderer a write while the colour stands still.
  if (now.r != c.r || now.g != c.g || now.b != c.b || now.a != c.a) renderer->SetColor(c);
}

void AdvFade::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_trans", _trans);
}

PITCH_REGISTER_COMPONENT(AdvFade)

}  // namespace Adv
