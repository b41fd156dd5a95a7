/*
 * Detects a heroine's rise to S_NOVA and plays it as a routine that runs over many frames. It
 * covers the footer, waits for her picture to load, calls back, opens the pop-up and waits until
 * that closes. Both ways out uncover the footer, so its buttons return even when the pop-up is
 * missing.
 */
#include "board/windows/SNovaPromotion.h"

#include "assets/load/GameAssetMgr.h"
#include "board/BoardHooks.h"
#include "navi/league/LeagueCharaEffect.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

namespace {

void CoverFooter(bool cover) {
  if (const auto& hook = BoardHooks::Get().cover_footer_buttons) hook(cover);
}

}  // namespace

bool IsSNovaPromotion(const StdChara::CharaDataEx* before, const StdChara::CharaDataEx* after) {
  // Below S_NOVA before and exactly at it after: a heroine who already had the rarity gives false,
  // and so does a missing card on either side.
  constexpr auto kSNova = static_cast<int32_t>(StdChara::RARITY::S_NOVA);
  return before && after && before->_rarity < kSNova && after->_rarity == kSNova;
}

engine::Routine StartSNovaEffectCoroutine(engine::ObjRef<League::LeagueCharaEffect> popup,
                                          engine::ObjRef<engine::SceneObject> decoration,
                                          int32_t chara_id, std::function<void()> opened) {
  CoverFooter(true);
  const auto game = GameLib::GameMgr::GetInstance();
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  if (const auto card = game->GetCharaData_fromCharaId(chara_id))
    assets->StartLoadAsset_Chara(game->GetSystemScenebehaviour(), chara_id, card->_pose,
                                 card->_costume, SNOVA_LOAD_KEY);
  // Checks once a frame, so the pop-up does not open before the load under this key has ended.
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(SNOVA_LOAD_KEY))
    co_await engine::NextFrame{};
  // Runs before the pop-up is tested, so the caller is told even when there is nothing to open.
  if (opened) opened();
  if (!popup) {
    engine::LogError("LumenBoard: the promotion pop-up is missing");
    CoverFooter(false);
    co_return;
  }
  popup->Open(League::LeagueCharaEffect::TYPE::S_NOVA_UP, chara_id);
  if (decoration) decoration->SetActive(true);
  AudioManager::PlaySe(SNOVA_SE);
  while (popup && popup->IsActive()) co_await engine::NextFrame{};
  // Tested again because frames have passed since the decoration was switched on.
  if (decoration) decoration->SetActive(false);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(SNOVA_LOAD_KEY);
  CoverFooter(false);
}

}  // namespace LumenBoard
