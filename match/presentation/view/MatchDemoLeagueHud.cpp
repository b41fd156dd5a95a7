// What a cut-in shows around it on the match screen: the main UI, the battle display, the skill
// cut-in panel and the two cut-in gauges, and the shared textures it binds.

#include <array>
#include <string_view>

#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/scene/game/LeagueGame2.h"

namespace LeagueGame2 {
namespace {

// The pitch backgrounds the cut-ins show behind the players.
constexpr std::array<std::string_view, 4> kLeagueBgNames{"bg_league_10", "bg_league_23",
                                                         "bg_league_24", "bg_league_25"};

// The bundle names a texture by its path; the animations' materials by its file name.
std::vector<NamedTexture> Named(const std::vector<std::shared_ptr<engine::Texture>>& textures) {
  std::vector<NamedTexture> named;
  for (const auto& texture : textures) {
    if (!texture) continue;
    const std::string& path = texture->name();
    named.emplace_back(path.substr(path.find_last_of('/') + 1), texture);
  }
  return named;
}

}  // namespace

void MatchDemoLeague::SetUIMode_formDemoType(int32_t demo_type) {
  const std::optional<HudMode> mode =
      ::LeagueGame2::SetUIMode_formDemoType(static_cast<DEMO_TYPE>(demo_type), _game.GetPKProc() != nullptr);
  if (!mode) return;
  SetActive_MainUI(mode->main_ui);
  _cut_in_hud.SetBattleUIActive(mode->battle_ui);
  if (mode->reset_battle) _cut_in_hud.ResetBattleUI();
  _cut_in_hud.SetSkillUIActive(mode->skill_ui);
}

void MatchDemoLeague::SetActive_MainUI(bool active) {
  _is_main_ui_hidden = !active;
  engine::SceneObject* main_ui = _main_ui.get();
  if (main_ui == nullptr) return;
  main_ui->SetActive(active);
  if (!active) return;
  LeaguePitch& pitch = _game.GetPitch();
  pitch.SetTeamStrategy(pitch.GetTeamStrategy(0), 0, true);
}

void MatchDemoLeague::SetCharaGaugeDemo(int32_t side, Chara* chara, int32_t mark,
                                        int32_t sub_mark) {
  if (chara) _is_gauge_shown = true;
  if (side == 0)
    _chara_gauges.SetCharaGaugeDemo_1p(chara, mark, sub_mark);
  else
    _chara_gauges.SetCharaGaugeDemo_2p(chara, mark, sub_mark);
}

void MatchDemoLeague::EndCutInHud() {
  if (_is_gauge_shown) _chara_gauges.HideAll();
  _is_gauge_shown = false;
  // The shoot-out keeps it hidden to its end.
  if (_is_main_ui_hidden && _game.GetPKProc() == nullptr) SetActive_MainUI(true);
}

void MatchDemoLeague::StartupCoreTextures() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  _core_textures = Named(assets->LoadAll_league_ssp_texutre());
  _league_bg_textures.clear();
  for (const auto& sprite : assets->LoadAll2_league_bg(_game.GetStartData()._league_bg_id)) {
    if (sprite && sprite->texture()) _league_bg_textures.emplace_back(sprite->name(), sprite->texture());
  }
}

void MatchDemoLeague::SetPKCoreTextures(bool is_loaded) {
  _pk_core_textures =
      is_loaded ? Named(GameLib::GameAssetMgr::GetInstance()->LoadAll_league_pk_ssp_texutre())
                : std::vector<NamedTexture>{};
}

std::vector<NamedTexture> MatchDemoLeague::GetCoreTextures() const {
  std::vector<NamedTexture> textures = _core_textures;
  if (_game.GetPKProc()) textures.insert(textures.end(), _pk_core_textures.begin(), _pk_core_textures.end());
  for (std::string_view name : kLeagueBgNames) {
    for (const auto& [bg_name, texture] : _league_bg_textures) {
      if (bg_name != name) continue;
      textures.emplace_back(bg_name, texture);
      break;
    }
  }
  return textures;
}

}  // namespace LeagueGame2
