// A player's cut-in, face and on-head pictures as textures.
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

namespace {

// Hands out the textures behind a player's sprites, with null for a cut-in or face sprite that is
// not set.
std::shared_ptr<engine::Texture> TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->texture() : nullptr;
}

}  // namespace

std::shared_ptr<engine::Texture> Chara::GetCutInTex() const {
  return TextureOf(_cutin_sprite);
}

std::shared_ptr<engine::Texture> Chara::GetFaceTex() const {
  return TextureOf(_face_sprite);
}

// A missing head sprite gives a black 1x1 texture instead of null, created on the first call and
// shared by all players.
std::shared_ptr<engine::Texture> Chara::GetOnHeadTex() const {
  static const std::shared_ptr<engine::Texture> black =
      engine::Texture::Create(1, 1, engine::Color::Black(), "black");
  return _head_sprite ? TextureOf(_head_sprite) : black;
}

}  // namespace LeagueGame2
