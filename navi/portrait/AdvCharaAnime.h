#pragma once

// The frame animation of one face layer: sprite numbers of the face sheet with a frame count
// each, advanced once per frame while active.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "navi/portrait/CharaLayer.h"

namespace CharaBaseParts {

class AdvCharaAnime {
 public:
  // The seven sprites of one face in the face sheet.
  enum FACE_PATRS : int32_t {
    DERE = 0,
    EYE_OPEN = 1,
    EYE_CLOSE = 2,
    MOUTH_STOP = 3,
    MOUTH_ANIM_1 = 4,
    MOUTH_ANIM_2 = 5,
    MOUTH_ANIM_3 = 6,
    LENGTH = 7,
  };

  void Init(std::string path) { _path = std::move(path); }
  bool IsInit() const { return _path.has_value(); }
  // Stores both arrays, starts at their first entry and shows its sprite.
  void SetAnimetion(std::vector<int32_t> sprites, std::vector<int32_t> intervals);
  // The face's part sets (numbers shifted by (face - 1) x 7; the blush is always number 0).
  // Blinking keeps the eyes open 120 to 239 frames (drawn once here), closed for 6.
  void SetAnimetionEye(int32_t face);
  void SetAnimetionEyeClose(int32_t face);
  void SetAnimetionMouth(int32_t face);
  void SetAnimetionMouthClose(int32_t face);
  void SetAnimetionDere(int32_t face);
  // One frame: the next sprite once the current one has been shown past its interval.
  void Update();
  void SetSprite(int32_t number);
  void UpdateSprite();

  void SetSpriteRendererOrUIImage(SpriteRendererOrUIImage* layer) {
    _sprite_renderer_or_ui_image = layer;
  }
  void SetType(int32_t type) { _type = type; }
  engine::SpriteRenderer* GetSpriteRenderer() const;
  void ClearSpriteCache() { _sprite_cache.clear(); }
  bool GetActive() const { return _active; }
  void SetActive(bool active) { _active = active; }
  // The sprite name of a number: "face", the type, the sheet's pose-and-costume part, "_01",
  // then the number + 1, each two digits.
  static std::string SpriteName(const std::string& sheet, int32_t type, int32_t number);

  SpriteRendererOrUIImage* _sprite_renderer_or_ui_image = nullptr;
  int32_t _type = 0;
  std::optional<std::string> _path;
  std::vector<int32_t> _animation;
  std::vector<int32_t> _animation_interval;
  int32_t _animation_index = 0;
  int32_t _animation_frame = 0;
  bool _active = false;
  SpriteCache _sprite_cache;
};

}  // namespace CharaBaseParts
