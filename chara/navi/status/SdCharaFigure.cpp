/*
 * Dresses the small league figure for a heroine and steps its animation on a tap. DressFigure puts
 * the same four textures on the run and jump slots, so a tap changes only the movement and not the
 * look. TapFigure then moves from slot to slot, reading the current one from the figure itself.
 */
#include "chara/navi/status/SdCharaFigure.h"

#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/UserData.h"
#include "data/charamaster/CharaDataM.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace CharaStatusWindow {

namespace {

League::LeagueCharaSd::TexturePtr TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->texture() : nullptr;
}

}  // namespace

// Values 0 and 1 move up by one; 2 and anything out of range return to RUN, so the cast never
// makes an unknown type.
FigureType NextFigureType(FigureType type) {
  const int32_t now = static_cast<int32_t>(type);
  return now >= 0 && now <= 1 ? static_cast<FigureType>(now + 1) : FigureType::RUN;
}

std::string FigureUniformId(const CharaDataM& master) {
  return master.GetUniformId3(static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()),
                              false);
}

void DressFigure(League::LeagueCharaSd& figure, int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  // Leaves before the figure is touched, so its old textures and visibility both stay.
  if (!master) return;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  const std::string uniform = FigureUniformId(*master);
  const auto face = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_00"));
  auto head = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_02"));
  if (!head) head = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_01"));
  const auto body0 = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_00"));
  const auto body1 = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_01"));
  // The slots keep their animations; a missing head texture turns black there.
  for (FigureType type : {FigureType::RUN, FigureType::JUMP1, FigureType::JUMP2})
    figure.SetSdChara(face, head, body0, body1, type);
  figure.gameObject()->SetActive(false);
}

void TapFigure(League::LeagueCharaSd& figure) {
  const FigureType next = NextFigureType(figure.GetAnimationType());
  // The type is switched first, then the slot is handled: a paused one resumes, an idle one
  // starts, and one already playing is left to run.
  figure.ChangeAnimationType(next);
  if (figure.CheckPauseSdChara(next))
    figure.PauseSdChara(false, next);
  else if (!figure.CheckPlaySdChara(next))
    figure.PlaySdChara(next, 0, 0, -1, 0.0f);
}

}  // namespace CharaStatusWindow
