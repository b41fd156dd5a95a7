// A cached uniform's pictures and the blank head sprite.
#include "match/presentation/uniform/CharaUniform3.h"

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"

namespace LeagueGame2 {

// Picks a uniform's head picture: its own sprite first, then the one the caller passes, then a
// shared black pixel for when there is neither.
const std::shared_ptr<engine::Sprite>& CharaUniform3::NOP_SPRITE() {
  // Built on the first call; later calls return the same sprite.
  static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
      engine::Texture::Create(1, 1, engine::Color::Black()), {0, 0, 1, 1}, {0, 0});
  return sprite;
}

// Only the uniform's own head counts here, without the fallbacks of GetCharaORUniformHead.
std::shared_ptr<engine::Texture> CharaUniform3::GetHeadTexture() const {
  return _head_sprite ? _head_sprite->texture() : nullptr;
}

std::shared_ptr<engine::Sprite> CharaUniform3::GetCharaORUniformHead(
    const std::shared_ptr<engine::Sprite>& chara_head) const {
  if (_head_sprite) return _head_sprite;
  return chara_head ? chara_head : NOP_SPRITE();
}

std::string CharaUniform3::ToString() const {
  return _uniform_id + ":c=" + std::to_string(_req_cnt) + " CharaUniform3";
}

}  // namespace LeagueGame2
