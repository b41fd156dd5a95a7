// Putting the players' pictures and the match's shared textures into a demo's animations
// under the material names the animations use, and counting the slots a demo has.
#include <algorithm>
#include <cstdio>

#include "display/anim/SSPUnit.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/demo/DemoPlayerLeague.h"
#include "match/presentation/demo/LeagueDemoPlayer.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

namespace {

// The animations name their slots with two-digit numbers.
std::string D2(std::size_t value) {
  // Room for the 20 digits of the largest 64-bit value and the terminator. The width is a minimum:
  // 3 gives "03", and 100 would give "100".
  char text[24];
  std::snprintf(text, sizeof text, "%02zu", value);
  return text;
}

}  // namespace

void LeagueDemoPlayer::SetTexture(const std::string& name,
                                  const std::shared_ptr<engine::Texture>& texture) {
  for (auto& unit : _demo_ssp_list) unit->SetTexture(name, texture);
}

void LeagueDemoPlayer::SetCharaTexture_1P(const std::vector<Chara*>& charas) {
  SetCharaTexture(charas, "player");
}

void LeagueDemoPlayer::SetCharaTexture_2P(const std::vector<Chara*>& charas) {
  SetCharaTexture(charas, "enemy");
}

void LeagueDemoPlayer::SetCharaTexture(const std::vector<Chara*>& charas, const std::string& key) {
  if (!_league) return;
  for (std::size_t i = 0; i < charas.size(); ++i) {
    // A null player is skipped but keeps its number, so in a list of A, null, B the last one still
    // fills slot 02.
    if (!charas[i]) continue;
    const DemoCharaTextures textures = _league->GetDemoCharaTextures(*charas[i]);
    for (std::size_t t = 0; t < textures.uniforms.size(); ++t) {
      // For the second player of the first side the names are "player_uf_01_00" and up, then
      // "cutin_player_01", "player_01_00" for the face and "player_hd_01_00" for the head. A
      // picture that is absent leaves its slot untouched.
      if (textures.uniforms[t])
        SetTexture(key + "_uf_" + D2(i) + "_" + D2(t), textures.uniforms[t]);
    }
    if (textures.cutin) SetTexture("cutin_" + key + "_" + D2(i), textures.cutin);
    if (textures.face) SetTexture(key + "_" + D2(i) + "_00", textures.face);
    if (textures.on_head) SetTexture(key + "_hd_" + D2(i) + "_00", textures.on_head);
  }
}

void LeagueDemoPlayer::SetCoreTexture(SSPUnit& unit, const DemoPlayerLeague& league) {
  for (const auto& [name, texture] : league.GetCoreTextures()) unit.SetTexture(name, texture);
}

void LeagueDemoPlayer::SetCoreTexture() {
  if (!_league) return;
  for (auto& unit : _demo_ssp_list) SetCoreTexture(*unit, *_league);
}

void LeagueDemoPlayer::SetupDefUniformTexture() {
  if (!_league) return;
  const Chara* c1 = _chara_1p_ary.empty() ? nullptr : _chara_1p_ary.front();
  const Chara* c2 = _chara_2p_ary.empty() ? nullptr : _chara_2p_ary.front();
  // A side without a player borrows one: from the league's first player when both are empty,
  // otherwise the keeper looked up from the other side's player.
  if (!c1 && !c2) {
    c1 = c2 = _league->GetFirstPlayer();
  } else if (!c1) {
    c1 = _league->GetTargetTeamKeeper(*c2);
  } else if (!c2) {
    c2 = _league->GetTargetTeamKeeper(*c1);
  }
  // Runs after the gaps are filled, so it also covers the case above where both sides got the same
  // first player. With the setting on, two players of the same side would otherwise give both
  // slots a uniform from one team.
  if (_league->IsV5120LeagueDefUniform() && c1 && c2 && c1->IsEnemy() == c2->IsEnemy()) {
    c2 = _league->GetTargetTeamKeeper(*c1);
  }
  SetDefUniformTexture(c1, c2);
}

void LeagueDemoPlayer::SetDefUniformTexture(const Chara* c1, const Chara* c2) {
  const CharaUniform3Mgr* cache = _league ? _league->GetCharaUniform3Mgr() : nullptr;
  if (!cache) return;
  const std::pair<const Chara*, std::string> sides[] = {{c1, "player_uf_def_"},
                                                        {c2, "enemy_uf_def_"}};
  for (const auto& [chara, prefix] : sides) {
    const CharaUniform3* uniform =
        chara ? cache->GetCharaUniform(_league->GetDefUniformId3(*chara)) : nullptr;
    // Each side stands alone: one without a player or cached uniform is passed over and the other
    // is still filled.
    if (!uniform) continue;
    const auto& textures = uniform->GetTexList();
    for (std::size_t t = 0; t < textures.size(); ++t) {
      // The player number is fixed at 00 and only the texture number counts up, as in
      // "player_uf_def_00_01".
      if (textures[t]) SetTexture(prefix + D2(0) + "_" + D2(t), textures[t]);
    }
  }
}

int32_t LeagueDemoPlayer::GetTextureNum(const std::string& name) const {
  int32_t most = 0;
  // The largest count of a single unit is taken, not the sum, so a name used by several layers is
  // not counted once per layer.
  for (const auto& unit : _demo_ssp_list) most = std::max(most, unit->GetTextureNum(name));
  return most;
}

int32_t LeagueDemoPlayer::GetCharaTextureNum(const std::string& key) const {
  int32_t sum = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    // The four names belong to one player, so the largest counts instead of the total. If slot 00
    // has one uniform and one cut-in texture and slot 01 one face, the result is 2. Slots 00 to 09
    // are looked at, and head pictures are left out.
    sum += std::max({0, GetTextureNum(key + "_uf_" + D2(i) + "_00"),
                     GetTextureNum(key + "_uf_" + D2(i) + "_01"),
                     GetTextureNum("cutin_" + key + "_" + D2(i)),
                     GetTextureNum(key + "_" + D2(i) + "_00")});
  }
  return sum;
}

}  // namespace LeagueGame2
