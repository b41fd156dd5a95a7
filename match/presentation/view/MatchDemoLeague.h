#pragma once

// The match screen's side of the cut-in demos: the demo data of the match (demo lists and the
// command files the match read), the demo player and the uniform cache, and what the demos
// ask of the scene, answered from the running match (its draws, commentary, sounds, action
// points and comment lines). The battle display, the skill cut-in panel and the SP gauge are
// the screen's `MatchCutInHud`; which of them and of the main UI a cut-in shows is decided here
// as it starts (`SetUIMode_formDemoType`), with the two cut-in gauges (`DemoCharaGauges`), and
// undone as it ends (`EndCutInHud`).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/DemoPlayerLeague.h"
#include "match/presentation/demo/LeagueDemoPlayer.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "match/presentation/view/cutin/DemoCharaGauges.h"
#include "match/presentation/view/cutin/MatchCutInHud.h"
#include "match/scene/cutin/LeagueSspSources.h"
#include "match/scene/cutin/SkillEffectResources.h"

namespace LeagueGame2 {

class LeagueGame2;

class MatchDemoLeague final : public DemoPlayerLeague {
 public:
  // Reads the demo lists of the match's install folder and the match's command files; a file
  // that does not read is logged and adds nothing. The cut-ins' animations go under
  // `demo_view` (the scene's root when it is null).
  // `main_ui` is the screen's main UI, `gauge_1p` and `gauge_2p` the cut-in gauges' objects.
  MatchDemoLeague(LeagueGame2& game, MatchCutInHud& cut_in_hud,
                  std::unique_ptr<UniformAssets> uniform_assets, engine::SceneObject* demo_view,
                  engine::SceneObject* main_ui, engine::SceneObject* gauge_1p,
                  engine::SceneObject* gauge_2p);
  ~MatchDemoLeague() override;

  LeagueDemoPlayer& GetDemoPlayer() { return _demo_player; }
  // Once the match's assets are in: every player's icon, match face ("sd_face_00") and on-head
  // picture (his uniform's head, else "sd_face_01").
  void StartupCharaPictures();
  // Once the match's assets are in: the match's shared demo textures and its pitch
  // backgrounds; once the shoot-out's are in (or let go): its demo textures.
  void StartupCoreTextures();
  void SetPKCoreTextures(bool is_loaded);
  // Shown or hidden; shown again, the user's team strategy is drawn afresh.
  void SetActive_MainUI(bool active);
  // A cut-in that played to its end: its gauges hidden and, outside the shoot-out, the main UI
  // it hid shown again. Nothing when no cut-in changed them.
  void EndCutInHud();
  const DemoCharaGauges& GetCharaGauges() const { return _chara_gauges; }
  CharaUniform3Mgr& GetUniformMgr() { return _uniform_mgr; }
  // What the screen's asset loads hand the cut-ins and the skills' shared
  // effect resources.
  LeagueSspSources& GetSspSources() { return _ssp_sources; }
  SkillEffectResources& GetSkillEffectResources() { return _skill_effect_res; }

  // DemoLeague.
  int32_t GetRandVal(int32_t min, int32_t max) override;
  DemoDataMgr* GetDemoDataMgr() override { return &_demo_data; }
  void SetCommentary(int32_t target, const std::string& text, int32_t anim_no,
                     int32_t time) override;
  int32_t GetCommentaryCharaId(int32_t target) const override;
  std::string GetOwnerName() const override;
  void PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group, bool overwrite,
                 int32_t costume) override;
  void PlaySe(const std::string& name, const std::string& group, bool loop) override;
  void StopSe(const std::string& name) override;
  void SetBattleUIActive(bool active) override { _cut_in_hud.SetBattleUIActive(active); }
  void SetBattleUIApplyDamage(int32_t side) override { _cut_in_hud.SetBattleUIApplyDamage(side); }
  void SetSkillUIActive(bool active) override { _cut_in_hud.SetSkillUIActive(active); }
  void ApplyUseSkillVal() override { _cut_in_hud.ApplyUseSkillVal(); }
  void ApplyForceSPGauge() override { _cut_in_hud.ApplyForceSPGauge(); }
  std::optional<LeagueCommentEvtDataM> CreateLeagueCharaCommentData(const Chara& speaker,
                                                                    const Chara& addressee,
                                                                    int32_t act_type) override;
  // The players' comment in the scene's speech scene.
  void PlayCharaComment(const Chara& speaker, const Chara& addressee, const std::string& my_comment,
                        const std::string& target_comment, float time) override;
  void HideCharaComment() override;
  void AddActionComboCntCheck(Chara& chara, int32_t count) override;
  // The result screen keeps no per-player total yet: only the match's total counts.
  void AddEarnedActionPoint(Chara& /*chara*/, int32_t /*points*/) override {}
  void AddActionPoint(int32_t points, bool with_combo) override;

  // DemoPlayerLeague.
  const engine::SceneObject* GetSSP_Obj(const std::string& id) const override {
    return _ssp_sources.GetSSP_Obj(id);
  }
  engine::SceneObject* GetDemoView() const override;
  float GetGameSpeedRate() const override;
  void SetUIMode_formDemoType(int32_t demo_type) override;
  void SetBattleUIInfo(const std::string& title) override { _cut_in_hud.SetBattleUIInfo(title); }
  void SetBattleUIDamage(int32_t side, int32_t damage) override {
    _cut_in_hud.SetBattleUIDamage(side, damage);
  }
  void SetBattleUISide(int32_t side, Chara* chara) override {
    _cut_in_hud.SetBattleUISide(side, chara);
  }
  void SetBattleUISuccessPer(int32_t per) override { _cut_in_hud.SetBattleUISuccessPer(per); }
  // Side 0 is `SetCharaGaugeDemo_1p`, any other `SetCharaGaugeDemo_2p`.
  void SetCharaGaugeDemo(int32_t side, Chara* chara, int32_t mark, int32_t sub_mark) override;
  void SetSkillUISkill(Chara* chara, const SkillDataActive* skill, int32_t sp_point) override {
    _cut_in_hud.SetSkillUISkill(chara, skill, sp_point);
  }
  // The player's uniform textures (of his loaded uniform), cut-in picture, match face and
  // on-head picture.
  DemoCharaTextures GetDemoCharaTextures(const Chara& chara) const override;
  // Each under its own name (its file name); a pitch background the match lacks is left out,
  // so the animation keeps the picture it carries.
  std::vector<NamedTexture> GetCoreTextures() const override;
  Chara* GetFirstPlayer() const override;
  Chara* GetTargetTeamKeeper(const Chara& chara) const override;
  bool IsV5120LeagueDefUniform() const override;
  std::string GetDefUniformId3(const Chara& chara) const override;
  const CharaUniform3Mgr* GetCharaUniform3Mgr() const override { return &_uniform_mgr; }

 private:
  // The player's loaded uniform of his side's colour; null when it is not loaded.
  const CharaUniform3* GetCharaUniform(const Chara& chara) const;

  LeagueGame2& _game;
  MatchCutInHud& _cut_in_hud;
  engine::ObjRef<engine::SceneObject> _main_ui;
  DemoCharaGauges _chara_gauges;
  // A cut-in has hidden the main UI or shown a gauge since the last end.
  bool _is_main_ui_hidden = false;
  bool _is_gauge_shown = false;
  std::vector<NamedTexture> _core_textures;
  std::vector<NamedTexture> _pk_core_textures;
  std::vector<NamedTexture> _league_bg_textures;
  std::unique_ptr<UniformAssets> _uniform_assets;
  engine::ObjRef<engine::SceneObject> _demo_view;
  CharaUniform3Mgr _uniform_mgr;
  DemoDataMgr _demo_data;
  LeagueSspSources _ssp_sources;
  SkillEffectResources _skill_effect_res;
  LeagueDemoPlayer _demo_player;
};

}  // namespace LeagueGame2
