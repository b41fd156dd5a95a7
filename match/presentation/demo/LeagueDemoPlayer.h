// Plays one cut-in demo: builds its sprite-animation layers from a record, runs the frame
// clock that fires its command timeline, and reports when the main animation has ended.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/demo/DemoRecord.h"
#include "match/presentation/demo/DemoStage.h"

class SSPUnit;

namespace LeagueGame2 {

class DemoPlayerLeague;

class LeagueDemoPlayer final : public DemoStage {
 public:
  using DATA = LeagueDemoPlayer_DATA;
  // One demo frame is 1/30 s at game speed 1.
  static constexpr float TARGET_FRAME_RATE = 30.0f;

  LeagueDemoPlayer();
  ~LeagueDemoPlayer() override;
  LeagueDemoPlayer(const LeagueDemoPlayer&) = delete;
  LeagueDemoPlayer& operator=(const LeagueDemoPlayer&) = delete;

  void Startup(DemoPlayerLeague* league);
  // Picks a record of the name with one draw and builds it; false (nothing built, the error
  // logged) for an unknown name.
  bool Setup(const std::string& demo_name, bool is_rev, const std::string& layer);
  bool Setup_debug(const std::string& demo_id, bool is_rev, const std::string& layer);
  void Setup_from_DemoData(DATA* data, bool is_rev, const std::string& layer);
  // Starts the timeline and the animations; does nothing without a record.
  void PlayDemo();
  bool IsEnd() const { return _is_demo_end; }
  void SetMainLoop(bool loop);
  void EndDemoCmd();
  void Clear();
  void SetActive(bool active);
  void SetEndCallback(std::function<void(LeagueDemoPlayer&)> callback) {
    _end_callback = std::move(callback);
  }
  // The per-frame handler with this frame's seconds; the main unit's hook calls it.
  void UpdateFrame(float delta_seconds);

  void SetDemo_1P(const std::vector<Chara*>* charas);
  void SetDemo_2P(const std::vector<Chara*>* charas);
  void SetGaugeChara_1P(Chara* chara, int32_t mark, int32_t sub_mark);
  void SetGaugeChara_2P(Chara* chara, int32_t mark, int32_t sub_mark);
  void SetFateChara(std::vector<Chara*> charas) { _fate_chara_ary = std::move(charas); }
  void SetDemoTitle(std::string title) { _tilte = std::move(title); }
  void SetSkill(Chara* chara, const SkillDataActive* skill, int32_t start_sp_point);
  void SetSuccessPer(int32_t per);
  void SetDamage_1P(int32_t damage) { _damage_1p = damage; }
  void SetDamage_2P(int32_t damage) { _damage_2p = damage; }
  void SetDebugStr(std::string text) { _debug_str = std::move(text); }

  void PauseDemo(bool pause);
  void PauseSSP(bool pause) override;
  void tmp_PauseSSP(bool pause);
  bool IsPauseDemo() const { return _is_pause; }
  bool IsPauseSSP() const { return _is_ssp_pause; }

  // Textures into the animations of the demo built now.
  void SetTexture(const std::string& name, const std::shared_ptr<engine::Texture>& texture);
  void SetCharaTexture_1P(const std::vector<Chara*>& charas);
  void SetCharaTexture_2P(const std::vector<Chara*>& charas);
  void SetCoreTexture();
  // The default uniforms of both sides of the demo; a side without a player, keeper or
  // cached uniform gets none.
  void SetupDefUniformTexture();
  void SetDefUniformTexture(const Chara* c1, const Chara* c2);
  static void SetCoreTexture(SSPUnit& unit, const DemoPlayerLeague& league);
  int32_t GetTextureNum(const std::string& name) const;
  int32_t GetCharaTextureNum_1P() const { return GetCharaTextureNum("player"); }
  int32_t GetCharaTextureNum_2P() const { return GetCharaTextureNum("enemy"); }

  const std::vector<Chara*>& Get1P_Ary() const override { return _chara_1p_ary; }
  const std::vector<Chara*>& Get2P_Ary() const override { return _chara_2p_ary; }
  const std::vector<Chara*>& GetFateCharaAry() const override { return _fate_chara_ary; }
  void SetExDemoCmdDataActive(DemoCmdData* data, int32_t offset) override;
  const SkillDataActive* GetActiveSkillData() const override { return _skill; }
  std::string GetDebugBaseStr() const override;
  const DATA* GetPlayData() const { return _play_data; }
  float GetFrameCnt() const { return _frame_cnt; }
  float GetSspFrameCnt() const { return _ssp_frame_cnt; }
  // The units built, in build order (background, effect 1, main, effect 2, text).
  const std::vector<std::unique_ptr<SSPUnit>>& GetDemoSspList() const { return _demo_ssp_list; }
  SSPUnit* GetMainUnit() const { return _demo_ssp_main; }
  SSPUnit* GetBackUnit() const { return _demo_ssp_back; }

 private:
  SSPUnit* BuildUnit(const std::string& id, const std::string& layer, float z);
  void SetCharaTexture(const std::vector<Chara*>& charas, const std::string& key);
  int32_t GetCharaTextureNum(const std::string& key) const;
  void OnMainEnd();
  void ApplyAnimationPause();

  DemoPlayerLeague* _league = nullptr;
  float _frame_cnt = 0;
  float _ssp_frame_cnt = 0;
  float _speed_rate = 1.0f;
  SSPUnit* _demo_ssp_back = nullptr;
  SSPUnit* _demo_ssp_effect1 = nullptr;
  SSPUnit* _demo_ssp_main = nullptr;
  SSPUnit* _demo_ssp_effect2 = nullptr;
  SSPUnit* _demo_ssp_text = nullptr;
  std::vector<std::unique_ptr<SSPUnit>> _demo_ssp_list;
  DATA* _play_data = nullptr;
  DemoCmdData* _play_cmd_data = nullptr;
  DemoCmdData* _play_cmd_data2 = nullptr;
  std::string _debug_str;
  std::vector<Chara*> _chara_1p_ary;
  std::vector<Chara*> _chara_2p_ary;
  std::vector<Chara*> _fate_chara_ary;
  Chara* _gauge_chara_1p = nullptr;
  Chara* _gauge_chara_2p = nullptr;
  std::array<int32_t, 4> _gauge_marks = {-1, -1, -1, -1};
  std::string _tilte;
  const SkillDataActive* _skill = nullptr;
  Chara* _skill_chara = nullptr;
  int32_t _skill_start_sp_point = 0;
  int32_t _damage_1p = 0;
  int32_t _damage_2p = 0;
  bool _is_pause = false;
  bool _is_ssp_pause = false;
  std::function<void(LeagueDemoPlayer&)> _end_callback;
  bool _is_demo_end = true;
  // Guards the callbacks handed to the units against a player that has gone.
  std::shared_ptr<LeagueDemoPlayer*> _self;
};

}  // namespace LeagueGame2
