// The cut-in demos' view of the running match.

#include "match/presentation/view/MatchDemoLeague.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaDataM.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/start/LeagueLocalFiles.h"

namespace LeagueGame2 {

// Answers what the cut-in demos ask by forwarding to the running match: its pitch, parts, speech
// scene and start data. The constructor fills the demo data before starting the player: the list
// is cleared, then the install folder's list files are read, then the match's command tables are
// added. The uniform manager is built on the _uniform_assets member, because the parameter has
// already been moved from, so that member must stay declared ahead of it. Uniform lookups go
// through GetCharaUniform, which both the head pictures and the demo textures use and which may
// return null.
MatchDemoLeague::MatchDemoLeague(LeagueGame2& game, MatchCutInHud& cut_in_hud,
                                 std::unique_ptr<UniformAssets> uniform_assets,
                                 engine::SceneObject* demo_view, engine::SceneObject* main_ui,
                                 engine::SceneObject* gauge_1p, engine::SceneObject* gauge_2p)
    : _game(game),
      _cut_in_hud(cut_in_hud),
      _main_ui(main_ui),
      _chara_gauges(gauge_1p, gauge_2p),
      _uniform_assets(std::move(uniform_assets)),
      _demo_view(demo_view),
      _uniform_mgr(*_uniform_assets),
      _ssp_sources(game.GetDemoPlayerMode()) {
  _uniform_mgr.Startup();
  _demo_data.Startup(this);
  _demo_data.ClearDemoList();
  // Without an install folder no list file is read, but the command tables below still go in.
  if (!game.GetInstallFolder().empty()) {
    for (const std::string& name : DemoDataMgr::GetDemoListFileNames()) {
      const std::string why =
          _demo_data.LoadDemoListFile(game.GetInstallFolder(), name, game.GetPassword());
      // An empty string means the file was read; a failure is logged and the loop goes on to the
      // next name.
      if (!why.empty()) engine::LogWarning("MatchDemoLeague: " + why);
    }
  }
  for (const LocalTable& table : game.GetCmdData()) {
    if (!table.rows) continue;
    // The result is the number of entries skipped, so zero stays silent and 2 logs "2 command
    // entries left out".
    if (const int32_t skipped = _demo_data.SetMetaData_from_CommandData(*table.rows)) {
      engine::LogWarning("MatchDemoLeague: " + std::to_string(skipped) +
                         " command entries left out");
    }
  }
  _demo_player.Startup(this);
}

engine::SceneObject* MatchDemoLeague::GetDemoView() const {
  return _demo_view.get();
}

MatchDemoLeague::~MatchDemoLeague() {
  // Cleared in the body, before any member is destroyed, so the demo data, uniforms and animation
  // sources still exist while the player lets go of its demo.
  _demo_player.Clear();
}

int32_t MatchDemoLeague::GetRandVal(int32_t min, int32_t max) {
  // Demos share the pitch's generator with the match, so adding, dropping or reordering a draw
  // shifts the values that later draws receive.
  return _game.GetPitch().GetRand().GetRandVal(min, max);
}

void MatchDemoLeague::SetCommentary(int32_t target, const std::string& text, int32_t anim_no,
                                    int32_t time) {
  _game.GetParts().GetCommentary().SetCommentary(target, text, anim_no, time);
}

int32_t MatchDemoLeague::GetCommentaryCharaId(int32_t target) const {
  return _game.GetParts().GetCommentary().GetCommentaryCharaId(target);
}

std::string MatchDemoLeague::GetOwnerName() const {
  return UserData::GetOwnerName();
}

void MatchDemoLeague::PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group,
                                bool overwrite, int32_t costume) {
  _game.GetParts().GetSeRecords().PlayVoice(chara_id, voice_no, group, overwrite, costume);
}

void MatchDemoLeague::PlaySe(const std::string& name, const std::string& group, bool loop) {
  // The demos mark "no group" with an empty string, while the sound records take an optional: ""
  // becomes nullopt and any other name is passed as it is.
  _game.GetParts().GetSeRecords().PlaySe(
      name, group.empty() ? std::nullopt : std::optional<std::string>(group), loop);
}

void MatchDemoLeague::StopSe(const std::string& name) {
  _game.GetParts().GetSeRecords().StopSe(name);
}

std::optional<LeagueCommentEvtDataM> MatchDemoLeague::CreateLeagueCharaCommentData(
    const Chara& speaker, const Chara& addressee, int32_t act_type) {
  // The activity type moves to the front here, and both characters are passed by address, so
  // neither is ever null on this path.
  return _game.GetParts().GetCommentRows().CreateLeagueCharaCommentData(act_type, &speaker,
                                                                        &addressee);
}

void MatchDemoLeague::PlayCharaComment(const Chara& speaker, const Chara& addressee,
                                       const std::string& my_comment,
                                       const std::string& target_comment, float time) {
  _game.GetSpTalk().PlayCharaComment(speaker, addressee, my_comment, target_comment, time);
}

void MatchDemoLeague::HideCharaComment() {
  _game.GetSpTalk().HideCharaComment();
}

void MatchDemoLeague::AddActionComboCntCheck(Chara& chara, int32_t count) {
  _game.GetParts().GetActionPointObj().AddActionComboCntCheck(&chara, count);
}

// The combo flag makes no difference here: 3 points are passed on as 3 either way. Combo counting
// has its own route in AddActionComboCntCheck.
void MatchDemoLeague::AddActionPoint(int32_t points, bool /*with_combo*/) {
  _game.GetParts().GetActionPointObj().AddActionPoint(points);
}

float MatchDemoLeague::GetGameSpeedRate() const {
  return _game.GetParts().GetGameSpeed().GetGameSpeedRate();
}

void MatchDemoLeague::StartupCharaPictures() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  // The bench too: the substitution window shows them, and they may come on.
  std::vector<Chara*> everyone;
  for (const bool is_enemy : {false, true}) {
    for (const auto& chara : _game.GetPitch().GetAllAry(is_enemy)) everyone.push_back(chara.get());
  }
  for (Chara* chara : everyone) {
    // An entry of the pitch's list may hold no character.
    if (chara == nullptr) continue;
    const int32_t id = chara->GetCharaId();
    chara->SetIconSprite(assets->Load2_chara_icon(id, chara->GetPose(), chara->GetCostume()));
    chara->SetFaceSprite(assets->Load2_chara_league_face(id, "sd_face_00"));
    // The head is chosen from what is loaded at this moment. A null uniform, or one without a head
    // picture, falls back to "sd_face_01", and a uniform that loads later changes nothing until
    // this runs again.
    const CharaUniform3* uniform = GetCharaUniform(*chara);
    chara->SetHeadSprite(uniform && uniform->IsHeadSprite()
                             ? uniform->GetHeadSprite()
                             : assets->Load2_chara_league_face(id, "sd_face_01"));
  }
}

const CharaUniform3* MatchDemoLeague::GetCharaUniform(const Chara& chara) const {
  const auto heroine = GameLib::GameMgr::GetCharaDataM(chara.GetCharaId());
  // Without master data there is no uniform id to look up, so callers must be ready for null here
  // as well as for a uniform that is not loaded.
  if (heroine == nullptr) return nullptr;
  const UniformColorTypes colors = _game.GetUniformColorTypes();
  // The id depends on the side's colour and on whether the character is a keeper: an enemy keeper
  // asks with colors.enemy and true, a field player of the user's side with colors.player and
  // false.
  return _uniform_mgr.GetCharaUniform(
      heroine->GetUniformId3(chara.IsEnemy() ? colors.enemy : colors.player, chara.IsKeeper()));
}

DemoCharaTextures MatchDemoLeague::GetDemoCharaTextures(const Chara& chara) const {
  DemoCharaTextures textures;
  // A missing uniform leaves only the uniform list at its default; the cut-in, face and on-head
  // pictures are still filled in from the character.
  if (const CharaUniform3* uniform = GetCharaUniform(chara))
    textures.uniforms = uniform->GetTexList();
  textures.cutin = chara.GetCutInTex();
  textures.face = chara.GetFaceTex();
  textures.on_head = chara.GetOnHeadTex();
  return textures;
}

Chara* MatchDemoLeague::GetFirstPlayer() const {
  const std::vector<Chara*>& players = _game.GetPitch().GetPlayerAry();
  // Calling front() on an empty vector is undefined, so an empty team gives null.
  return players.empty() ? nullptr : players.front();
}

Chara* MatchDemoLeague::GetTargetTeamKeeper(const Chara& chara) const {
  return _game.GetPitch().GetTargetTeamKeeper(chara);
}

bool MatchDemoLeague::IsV5120LeagueDefUniform() const {
  return _game.GetStartData()._is_v5120_league_def_uniform;
}

std::string MatchDemoLeague::GetDefUniformId3(const Chara& chara) const {
  // Only the side decides here; unlike GetCharaUniform, neither the keeper's role nor the match's
  // colour types are passed on.
  return chara.IsEnemy() ? GetDefUniformId3_Enemy() : GetDefUniformId3_Player();
}

}  // namespace LeagueGame2
