/*
 * Animates one layer of a portrait's face by swapping sprites at counted intervals. The
 * SetAnimetion variants turn a face number into a list of sprite numbers, each with its interval,
 * and show the first at once; Update then counts its calls, steps through the list and wraps
 * around. SetSprite builds the sprite's name from the sheet path, the type and the number and
 * fetches it through the cache. Without a set renderer or a path nothing is drawn.
 */
#include "navi/portrait/AdvCharaAnime.h"

#include "assets/load/PathFormat.h"

#include "engine/io/Log.h"
#include "foundation/common/Common.h"

namespace CharaBaseParts {

namespace {

constexpr int32_t kBlinkOpenMin = 120;
constexpr int32_t kBlinkOpenEnd = 240;  // exclusive
constexpr int32_t kBlinkClosed = 6;
constexpr int32_t kLipFrames = 3;

// Faces count from 1 and each takes LENGTH numbers, so face 1 starts at 0 and face 2 at LENGTH.
int32_t Part(int32_t face, int32_t part) {
  return (face - 1) * AdvCharaAnime::LENGTH + part;
}

// The "0102" of "chara/0012/chara_0012_0102": the third "/" piece cut at "_", third piece.
std::string PoseCostumePart(const std::string& sheet) {
  const std::vector<std::string> pieces = Common::SplitText(sheet, "/");
  if (pieces.size() < 3) return {};
  const std::vector<std::string> parts = Common::SplitText(pieces[2], "_");
  return parts.size() < 3 ? std::string() : parts[2];
}

}  // namespace

// Numbers start at 0 but names at 1: the sheet chara/0012/chara_0012_0102 with type 1 and number 0
// gives face01_0102_01_01.
std::string AdvCharaAnime::SpriteName(const std::string& sheet, int32_t type, int32_t number) {
  return GameLib::PathFormat("face%02d_%s_01_%02d", type, PoseCostumePart(sheet).c_str(),
                             number + 1);
}

void AdvCharaAnime::SetAnimetion(std::vector<int32_t> sprites, std::vector<int32_t> intervals) {
  _animation = std::move(sprites);
  _animation_interval = std::move(intervals);
  _animation_index = 0;
  _animation_frame = 0;
  if (!_animation.empty()) SetSprite(_animation[0]);
}

void AdvCharaAnime::SetAnimetionEye(int32_t face) {
  // Drawn once per call, so the blink repeats with this open time until the next call.
  const int32_t open = Common::GetRandVal(kBlinkOpenMin, kBlinkOpenEnd);
  SetAnimetion({Part(face, EYE_OPEN), Part(face, EYE_CLOSE)}, {open, kBlinkClosed});
}

void AdvCharaAnime::SetAnimetionEyeClose(int32_t face) {
  SetAnimetion({Part(face, EYE_CLOSE)}, {1});
}

void AdvCharaAnime::SetAnimetionMouth(int32_t face) {
  SetAnimetion({Part(face, MOUTH_ANIM_1), Part(face, MOUTH_ANIM_2), Part(face, MOUTH_ANIM_3)},
               {kLipFrames, kLipFrames, kLipFrames});
}

void AdvCharaAnime::SetAnimetionMouthClose(int32_t face) {
  SetAnimetion({Part(face, MOUTH_STOP)}, {1});
}

void AdvCharaAnime::SetAnimetionDere(int32_t /*face*/) {
  SetAnimetion({DERE}, {1});
}

void AdvCharaAnime::Update() {
  if (!_active || !_sprite_renderer_or_ui_image || !_sprite_renderer_or_ui_image->IsSet()) return;
  if (_animation.empty()) return;
  ++_animation_frame;
  const std::size_t index = static_cast<std::size_t>(_animation_index);
  // The change comes when the count exceeds the interval: with 3, on the fourth Update. A sprite
  // without an interval stays.
  if (index >= _animation_interval.size() || _animation_frame <= _animation_interval[index]) return;
  _animation_index = (_animation_index + 1) % static_cast<int32_t>(_animation.size());
  _animation_frame = 0;
  SetSprite(_animation[static_cast<std::size_t>(_animation_index)]);
}

void AdvCharaAnime::SetSprite(int32_t number) {
  if (!_sprite_renderer_or_ui_image || !_sprite_renderer_or_ui_image->IsSet() || !_path) return;
  _sprite_renderer_or_ui_image->SetSprite(
      CachedSprite(_sprite_cache, *_path, SpriteName(*_path, _type, number)));
}

// Draws the current sprite again without restarting the animation, so a changed _path shows at
// once.
void AdvCharaAnime::UpdateSprite() {
  if (_animation.empty()) return;
  SetSprite(_animation[static_cast<std::size_t>(_animation_index) % _animation.size()]);
}

engine::SpriteRenderer* AdvCharaAnime::GetSpriteRenderer() const {
  return _sprite_renderer_or_ui_image ? _sprite_renderer_or_ui_image->GetSpriteRenderer() : nullptr;
}

}  // namespace CharaBaseParts
