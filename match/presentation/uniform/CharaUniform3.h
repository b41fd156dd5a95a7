// One cached uniform: its request count, its two body textures and its optional head sprite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class CharaUniform3 {
 public:
  using TexList = std::vector<std::shared_ptr<engine::Texture>>;

  // A blank 1 x 1 sprite shared by the whole program.
  static const std::shared_ptr<engine::Sprite>& NOP_SPRITE();

  const TexList& GetTexList() const { return _tex_list; }
  // Null when the list has no such texture.
  std::shared_ptr<engine::Texture> GetBodyTex00() const { return TexAt(0); }
  std::shared_ptr<engine::Texture> GetBodyTex01() const { return TexAt(1); }
  const std::shared_ptr<engine::Sprite>& GetHeadSprite() const { return _head_sprite; }
  bool IsHeadSprite() const { return _head_sprite != nullptr; }
  std::shared_ptr<engine::Texture> GetHeadTexture() const;
  // The uniform's head, else the heroine's own, else the blank sprite.
  std::shared_ptr<engine::Sprite> GetCharaORUniformHead(
      const std::shared_ptr<engine::Sprite>& chara_head) const;

  int32_t GetReqCnt() const { return _req_cnt; }
  void AddReqCnt(int32_t amount) { _req_cnt += amount; }
  void ResetReqCnt() { _req_cnt = 0; }
  const std::string& GetUniformId() const { return _uniform_id; }
  void SetUniformId(std::string id) { _uniform_id = std::move(id); }
  void SetTexList(TexList list) { _tex_list = std::move(list); }
  void SetHeadSprite(std::shared_ptr<engine::Sprite> sprite) { _head_sprite = std::move(sprite); }
  std::string ToString() const;

 private:
  std::shared_ptr<engine::Texture> TexAt(std::size_t index) const {
    return index < _tex_list.size() ? _tex_list[index] : nullptr;
  }
  int32_t _req_cnt = 0;
  std::string _uniform_id;
  TexList _tex_list;
  std::shared_ptr<engine::Sprite> _head_sprite;
};

}  // namespace LeagueGame2
