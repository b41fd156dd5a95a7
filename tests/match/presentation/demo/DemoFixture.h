/*
 * Records what a cut-in step or the demo player asks of its league and stage, so that a test can
 * compare the result with a list of expected lines. A test fills the public fields first, runs the
 * code under test and then reads the log. FakeStage writes into the log of the league it was built
 * with, so calls on both objects keep their order relative to each other. The const getters answer
 * without adding a line. The free functions at the end build players, command entries and whole
 * command files in memory.
 */
#pragma once

// Stand-ins for the match scene and the demo player as the cut-in steps see them: every call
// is recorded as one line, draws come from a script.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/skill/SkillData.h"
#include "foundation/record/Value.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/DemoLeague.h"
#include "match/presentation/demo/DemoPlayerLeague.h"
#include "match/presentation/demo/DemoStage.h"
#include "match/sim/Chara.h"
#include "net/codec/ReadStatus.h"

namespace demotest {

using namespace LeagueGame2;

// Players, templates and managers are held as raw pointers and never freed here, so the test must
// keep them alive for as long as the league is used. Unset pointers stay null.
class FakeDemoLeague : public DemoPlayerLeague {
 public:
  const engine::SceneObject* GetSSP_Obj(const std::string& id) const override {
    const auto found = templates.find(id);
    // An id without a template gives null, which is how a test plays a layer whose animation does
    // not exist.
    return found == templates.end() ? nullptr : found->second;
  }
  engine::SceneObject* GetDemoView() const override { return view; }
  float GetGameSpeedRate() const override { return speed; }
  void SetUIMode_formDemoType(int32_t type) override { Log("ui mode " + std::to_string(type)); }
  void SetBattleUIInfo(const std::string& title) override { Log("title " + title); }
  // Logged as "shown damage" to keep it apart from SetBattleUIApplyDamage, which logs "damage" and
  // the side alone.
  void SetBattleUIDamage(int32_t side, int32_t damage) override {
    Log("shown damage " + std::to_string(side) + " " + std::to_string(damage));
  }
  void SetBattleUISide(int32_t side, Chara* chara) override {
    // A null player is legal here and is logged as "none", so a cleared side or gauge shows up in
    // the log as well.
    Log("battle side " + std::to_string(side) + " " + (chara ? chara->GetName() : "none"));
  }
  void SetBattleUISuccessPer(int32_t per) override { Log("per " + std::to_string(per)); }
  // The unnamed last argument is not logged, so no test can notice a change in it.
  void SetCharaGaugeDemo(int32_t side, Chara* chara, int32_t mark, int32_t) override {
    Log("gauge " + std::to_string(side) + " " + (chara ? chara->GetName() : "none") + " " +
        std::to_string(mark));
  }
  void SetSkillUISkill(Chara*, const SkillDataActive*, int32_t sp) override {
    Log("skill ui " + std::to_string(sp));
  }
  DemoCharaTextures GetDemoCharaTextures(const Chara&) const override { return pictures; }
  std::vector<NamedTexture> GetCoreTextures() const override { return core; }
  Chara* GetFirstPlayer() const override { return first_player; }
  // Gives the keeper on the other side: an enemy player is answered with user_keeper, a user's
  // player with enemy_keeper.
  Chara* GetTargetTeamKeeper(const Chara& chara) const override {
    return chara.IsEnemy() ? user_keeper : enemy_keeper;
  }
  bool IsV5120LeagueDefUniform() const override { return same_side_rule; }
  std::string GetDefUniformId3(const Chara& chara) const override {
    return chara.IsEnemy() ? "06_000_10001" : "00_000_00001";
  }
  const CharaUniform3Mgr* GetCharaUniform3Mgr() const override { return uniforms; }

  // The range is noted before the answer is chosen, so draws also lists calls answered without a
  // script. An empty script gives min. A scripted value is returned as it is, even outside min to
  // max.
  int32_t GetRandVal(int32_t min, int32_t max) override {
    draws.push_back({min, max});
    if (script.empty()) return min;
    const int32_t v = script.front();
    script.pop_front();
    return v;
  }
  DemoDataMgr* GetDemoDataMgr() override { return mgr; }
  void SetCommentary(int32_t target, const std::string& text, int32_t anim_no,
                     int32_t time) override {
    Log("cmt " + std::to_string(target) + " " + text + " " + std::to_string(anim_no) + " " +
        std::to_string(time));
  }
  // The offset makes the target visible in a voice line: target 1 becomes speaker 901.
  int32_t GetCommentaryCharaId(int32_t target) const override { return 900 + target; }
  std::string GetOwnerName() const override { return "Owner"; }
  void PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group, bool overwrite,
                 int32_t costume) override {
    Log("voice " + std::to_string(chara_id) + " " + std::to_string(voice_no) + " " + group + " " +
        (overwrite ? "1" : "0") + " " + std::to_string(costume));
  }
  void PlaySe(const std::string& name, const std::string& group, bool loop) override {
    Log("se " + name + " " + group + (loop ? " loop" : ""));
  }
  void StopSe(const std::string& name) override { Log("stop " + name); }
  void SetBattleUIActive(bool active) override { Log(active ? "battle on" : "battle off"); }
  void SetBattleUIApplyDamage(int32_t side) override { Log("damage " + std::to_string(side)); }
  void SetSkillUIActive(bool active) override { Log(active ? "skill on" : "skill off"); }
  void ApplyUseSkillVal() override { Log("use skill"); }
  void ApplyForceSPGauge() override { Log("sp gauge"); }
  // The question is logged whether or not a comment exists. The answer is a copy of the field, so
  // the same comment is given again until the test changes or resets it.
  std::optional<LeagueCommentEvtDataM> CreateLeagueCharaCommentData(const Chara&, const Chara&,
                                                                    int32_t act_type) override {
    Log("comment? " + std::to_string(act_type));
    return comment;
  }
  // The log reads speaker>addressee, then both texts split by a slash, for example "comment
  // Aoi>Beni hi/yo". The float is left out.
  void PlayCharaComment(const Chara& speaker, const Chara& addressee, const std::string& my,
                        const std::string& target, float) override {
    Log("comment " + speaker.GetName() + ">" + addressee.GetName() + " " + my + "/" + target);
  }
  void HideCharaComment() override { Log("hide comment"); }
  void AddActionComboCntCheck(Chara& chara, int32_t count) override {
    Log("combo " + chara.GetName() + " " + std::to_string(count));
  }
  void AddEarnedActionPoint(Chara& chara, int32_t points) override {
    Log("earned " + chara.GetName() + " " + std::to_string(points));
  }
  void AddActionPoint(int32_t points, bool with_combo) override {
    Log("side " + std::to_string(points) + (with_combo ? " combo" : ""));
  }

  // Public because FakeStage adds its own lines through it.
  void Log(std::string line) { calls.push_back(std::move(line)); }

  DemoDataMgr* mgr = nullptr;
  std::map<std::string, const engine::SceneObject*> templates;
  engine::SceneObject* view = nullptr;
  float speed = 1.0f;
  DemoCharaTextures pictures;
  Chara* first_player = nullptr;
  Chara* user_keeper = nullptr;
  Chara* enemy_keeper = nullptr;
  bool same_side_rule = false;
  const CharaUniform3Mgr* uniforms = nullptr;
  std::vector<NamedTexture> core;
  // Used up from the front, one value for each draw.
  std::deque<int32_t> script;
  std::vector<std::pair<int32_t, int32_t>> draws;
  std::optional<LeagueCommentEvtDataM> comment;
  std::vector<std::string> calls;
};

// Keeps a reference to the league, so the league has to be declared before the stage and outlive
// it.
class FakeStage : public DemoStage {
 public:
  explicit FakeStage(FakeDemoLeague& league) : _league(league) {}
  // The lists are returned by reference to the public fields, so a test can swap players between
  // two steps on the same stage.
  const std::vector<Chara*>& Get1P_Ary() const override { return side1; }
  const std::vector<Chara*>& Get2P_Ary() const override { return side2; }
  const std::vector<Chara*>& GetFateCharaAry() const override { return fate; }
  void PauseSSP(bool pause) override { _league.Log(pause ? "pause" : "resume"); }
  // Reads the id through the pointer without a check, so data must not be null. The offset is
  // logged with its sign, as in "insert fate_1 -15".
  void SetExDemoCmdDataActive(DemoCmdData* data, int32_t offset) override {
    _league.Log("insert " + data->GetDemoId() + " " + std::to_string(offset));
  }
  const SkillDataActive* GetActiveSkillData() const override { return skill; }
  std::string GetDebugBaseStr() const override { return "demo"; }

  std::vector<Chara*> side1, side2, fate;
  const SkillDataActive* skill = nullptr;

 private:
  FakeDemoLeague& _league;
};

// A player with a name and a shoot of `shoot` (no slot, so no slot rate).
inline std::unique_ptr<Chara> NamedChara(const std::string& name, bool is_enemy,
                                         int32_t chara_id = 3001, int32_t shoot = 1) {
  auto chara = std::make_unique<Chara>(is_enemy);
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_chara_id = chara_id;
  auto master = std::make_shared<CharaDataM>();
  master->_name = name;
  card->_charaDataM = master;
  // The card goes in once its id and master are filled, so the player never holds a half-built
  // card.
  chara->SetData(card);
  chara->SetShootBase(shoot);
  // With a rate of 1 the expected points follow from the shoot value alone, as in 80 * 1.25 + 10 =
  // 110.
  chara->SetBounusProperRate(1.0f);
  return chara;
}

// A command entry of the files: every value as text, as the master reader gives them.
inline Value Entry(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  // Only the given keys are set. A test leaves a key out to see what the reader takes in its
  // place.
  Dict row;
  for (const auto& [key, value] : pairs) row.Set(key, value);
  return Value(std::move(row));
}

// Entries are keyed by their position, "0", "1" and so on, in the order they are written.
inline Dict File(std::initializer_list<Value> entries) {
  Dict file;
  int32_t i = 0;
  for (const Value& entry : entries) file.Set(std::to_string(i++), entry);
  return file;
}

}  // namespace demotest
