// The players' speech scene: effect textures and the comment shown.

#include "match/scene/commentary/LeagueSpTalk.h"

#include <optional>
#include <utility>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "match/scene/commentary/SpTalkCrop.h"
#include "match/scene/commentary/SpTalkStage.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// Loads the two effect textures and fills the speech scene with pictures, effects and lines for
// one comment at a time. LoadEffectTextures should run before the first comment, since
// PlayCharaComment swaps in only textures that are already held. The stage pointer is not owned
// and may be null, in which case playing, hiding and querying a comment do nothing or report none.
// Whether a comment is showing is not stored here but read from the active flag of the stage's
// root object.
std::shared_ptr<engine::Texture> LoadShippedTexture(const std::string& path, std::string& missing) {
  const std::string png = path + ".png";
  std::shared_ptr<engine::Texture> texture =
      engine::Resources::Exists(png) ? engine::Texture::Load(engine::Resources::PathOf(png))
                                     : nullptr;
  if (texture) {
    // Named as shipped, like every resource picture.
    texture->SetName(path);
  } else {
    // Covers both a file that does not exist and one that failed to load. Names are joined with
    // commas so the caller can log them together.
    missing += (missing.empty() ? "" : ", ") + path;
  }
  return texture;
}

SpTalkStage::SIDE SideOf(int32_t side) {
  return side == 0 ? SpTalkStage::SIDE::SPEAKER : SpTalkStage::SIDE::TARGET;
}

}  // namespace

void LeagueSpTalk::LoadEffectTextures() {
  std::string missing;
  _spTalkEffectBlue = LoadShippedTexture(SP_TALK_EFFECT_BLUE, missing);
  _spTalkEffectPink = LoadShippedTexture(SP_TALK_EFFECT_PINK, missing);
  if (!missing.empty()) {
    engine::LogWarning("LeagueSpTalk: not shipped, the speech effect keeps its own: " + missing);
  }
}

engine::SceneObject* LeagueSpTalk::GetSpTalkObject() const {
  return _stage ? _stage->GetSpTalkObject() : nullptr;
}

void LeagueSpTalk::PlayCharaComment(const Chara& speaker, const Chara& target,
                                    const std::string& my_comment,
                                    const std::string& target_comment, float /*frames*/) {
  if (!_stage) return;
  // A new comment hides the one shown and shows itself again.
  HideCharaComment();
  // The rate is read once per comment, so a later change of game speed does not reach the one
  // already showing.
  _stage->SetAnimSpeed(_speed.GetGameSpeedRate());
  SetSpeakerPicture(speaker);
  // The target's cut-in is shown uncropped, unlike the speaker's.
  _stage->SetPicture(SpTalkStage::SIDE::TARGET, _stage->GetCutInSprite(target));
  for (const auto& [side, chara] : {std::pair{SpTalkStage::SIDE::SPEAKER, &speaker},
                                    std::pair{SpTalkStage::SIDE::TARGET, &target}}) {
    // The colour follows the player's team, not the slot, so an opponent who speaks gets blue on
    // the speaker's side.
    if (const std::shared_ptr<engine::Texture>& effect = GetEffectSpTalk(chara->IsEnemy())) {
      _stage->SwapEffectTexture(side, effect);
    }
  }
  SetCharaCommentText(0, my_comment);
  SetCharaCommentText(1, target_comment);
  // The root is switched on last, once pictures, effects and texts are in place, so nothing of the
  // previous comment shows.
  if (engine::SceneObject* obj = _stage->GetSpTalkObject()) obj->SetActive(true);
}

// The speaker's picture is the lower half of the cut-in, from 280 up.
void LeagueSpTalk::SetSpeakerPicture(const Chara& speaker) {
  // Stays null when there is no cut-in, texture or crop. It is still handed to the stage, so an
  // earlier speaker's picture is not left behind.
  std::shared_ptr<engine::Sprite> cropped;
  // The stage is used unchecked; PlayCharaComment, the caller, has already returned when it is
  // null.
  const std::shared_ptr<engine::Sprite> cut_in = _stage->GetCutInSprite(speaker);
  const std::shared_ptr<engine::Texture> texture = cut_in ? cut_in->texture() : nullptr;
  if (texture) {
    if (const std::optional<SpTalkRect> rect = GetSpTalkCrop(texture->width(), texture->height())) {
      // The crop keeps the cut-in's pixels per unit, so it is drawn at the same scale as the full
      // picture.
      cropped = engine::Sprite::Create(
          texture,
          engine::Rect{static_cast<float>(rect->left), static_cast<float>(rect->bottom),
                       static_cast<float>(rect->width), static_cast<float>(rect->height)},
          engine::Vec2{SP_TALK_PIVOT_X, SP_TALK_PIVOT_Y}, cut_in->pixelsPerUnit(), cut_in->name());
    }
  }
  _stage->SetPicture(SpTalkStage::SIDE::SPEAKER, std::move(cropped));
}

void LeagueSpTalk::SetCharaCommentText(int32_t side, const std::string& text) {
  // Tested before the stage, so a wrong side is logged even in a match without one.
  if (side != 0 && side != 1) {
    engine::LogWarning("LeagueSpTalk: no comment side " + std::to_string(side));
    return;
  }
  if (_stage) _stage->SetText(SideOf(side), text);
}

void LeagueSpTalk::HideCharaComment() {
  if (engine::SceneObject* obj = GetSpTalkObject()) obj->SetActive(false);
}

bool LeagueSpTalk::IsActiveCharaComment() const {
  const engine::SceneObject* obj = GetSpTalkObject();
  return obj != nullptr && obj->activeSelf();
}

}  // namespace LeagueGame2
