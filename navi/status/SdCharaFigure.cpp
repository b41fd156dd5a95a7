/*
 * Builds the small animated heroine, one animation unit for each entry of kFigureAnimations, and
 * switches between them on a tap. LoadFigureAnimations queues the bundles, which must be loaded
 * before BuildFigure asks for their objects. BuildFigure clears the old units first, so the same
 * figure can be built again for another heroine. The units are held in the figure's _ssp slots,
 * and no state is kept here.
 */
#include "navi/status/SdCharaFigure.h"

#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaDataM.h"
#include "data/user/UserData.h"
#include "display/anim/SSPUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace CharaStatusWindow {

namespace {

using TexturePtr = League::LeagueCharaSd::TexturePtr;

TexturePtr TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->texture() : nullptr;
}

struct FigureLooks {
  TexturePtr face, head, body0, body1;
};

FigureLooks LooksOf(int32_t chara_id) {
  FigureLooks looks;
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  // Without a master there is no uniform id to look up, so all four textures stay null.
  if (!master) return looks;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  const std::string uniform = FigureUniformId(*master);
  looks.face = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_00"));
  looks.head = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_02"));
  if (!looks.head) looks.head = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_01"));
  looks.body0 = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_00"));
  looks.body1 = TextureOf(assets->Load2_chara_uniform3(uniform, "uniform_01"));
  return looks;
}

}  // namespace

FigureType NextFigureType(FigureType type) {
  const int32_t now = static_cast<int32_t>(type);
  // Values 0 and 1 move up by one; 2 and anything out of range fall back to RUN, so the result is
  // a usable slot.
  return now >= 0 && now <= 1 ? static_cast<FigureType>(now + 1) : FigureType::RUN;
}

std::string FigureUniformId(const CharaDataM& master) {
  return master.GetUniformId3(static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()),
                              false);
}

void LoadFigureAnimations(engine::Component* runner, std::string_view asset_key) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const FigureAnimation& each : kFigureAnimations)
    assets->StartLoadAsset_Ssp(runner, each.bundle, std::string(asset_key));
}

void BuildFigure(League::LeagueCharaSd& figure, int32_t chara_id) {
  // Clearing first means a slot whose bundle is missing ends up empty instead of keeping the
  // previous heroine's animation.
  ReleaseFigure(figure);
  const FigureLooks looks = LooksOf(chara_id);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const FigureAnimation& each : kFigureAnimations) {
    const engine::SceneObject* animation = assets->Load2_ssp(each.bundle, each.object);
    if (!animation) {
      engine::LogError(std::string("SdCharaFigure: no animation ") + each.object + " in " +
                         each.bundle);
      continue;
    }
    // Each slot gets its own view, because ReleaseFigure destroys the view together with the unit
    // in it.
    engine::SceneObject* view = SSPUnit::CreateSSPViewObj(figure.GetCharaParent(each.type));
    auto unit = std::make_shared<SSPUnit>();
    unit->LoadFile_fromResourceObj(animation, false, view);
    figure.SetSdChara(std::move(unit), looks.face, looks.head, looks.body0, looks.body1,
                      engine::Vec3{0.0f, 0.0f, 0.0f}, engine::Vec3{1.0f, 1.0f, 1.0f}, view,
                      each.type);
  }
  // The figure goes back to RUN before it is hidden, so it does not reappear in a jump left by an
  // earlier tap.
  figure.ChangeAnimationType(FigureType::RUN);
  figure.gameObject()->SetActive(false);
}

void ReleaseFigure(League::LeagueCharaSd& figure) {
  for (const FigureAnimation& each : kFigureAnimations) {
    auto& unit = figure._ssp[static_cast<std::size_t>(each.type)];
    if (!unit) continue;
    // The unit's view was made for it alone.
    engine::SceneObject* view = unit->_obj ? unit->_obj->parent() : nullptr;
    // The view is looked up before this point because it is reached through the unit, which is
    // gone after the reset.
    unit->Delete();
    unit.reset();
    // A unit hanging directly under the slot's parent must not take that parent with it, as the
    // next BuildFigure creates its view there.
    if (view && view != figure.GetCharaParent(each.type)) engine::Destroy(view);
  }
}

void TapFigure(League::LeagueCharaSd& figure) {
  const FigureType next = NextFigureType(figure.GetAnimationType());
  figure.ChangeAnimationType(next);
  // A paused slot is resumed and one that is not playing is started; a slot already playing is
  // left alone, so its animation does not restart.
  if (figure.CheckPauseSdChara(next))
    figure.PauseSdChara(false, next);
  else if (!figure.CheckPlaySdChara(next))
    figure.PlaySdChara(next, 0, 0, -1, 0.0f);
}

}  // namespace CharaStatusWindow
