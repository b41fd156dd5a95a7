/*
 * Splits a packed appearance id into heroine, pose and costume and puts the matching sprite on the
 * base renderer.
 */
#include "story/player/AdvPortrait.h"

#include <cstdio>

#include "assets/load/GameAssetMgr.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Adv {

void AdvPortrait::Init(int32_t chara, int32_t face) {
  _face = face;
  engine::SpriteRenderer* renderer =
      _base ? _base->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (chara < 0) {
    _chara_id = -1;
    if (renderer) renderer->SetSprite(nullptr);
    return;
  }
  // A bare id is widened first: 12 becomes 120000, pose 0 and costume 0. The packed 120304 gives
  // heroine 12, pose 3, costume 4 and the name "chara_0012_0304".
  const int32_t packed = chara < 10000 ? chara * 10000 : chara;
  _chara_id = packed / 10000 % 10000;
  const int32_t pose = packed / 100 % 100;
  const int32_t costume = packed % 100;
  // The id and face are already kept here, so the getters answer even without a renderer.
  if (!renderer) return;
  char name[32];
  std::snprintf(name, sizeof(name), "chara_%04d_%02d%02d", _chara_id, pose, costume);
  auto sprite = GameLib::GameAssetMgr::GetInstance()->Load<engine::Sprite>(
      GameLib::GameAssetMgr::GetPath_chara(_chara_id, pose, costume), name);
  // A missing picture is only logged; the null sprite then replaces the former one.
  if (!sprite) engine::LogWarning(std::string("AdvPortrait: no standing picture ") + name);
  renderer->SetSprite(std::move(sprite));
}

void AdvPortrait::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_base", _base);
}

PITCH_REGISTER_COMPONENT(AdvPortrait)

}  // namespace Adv
