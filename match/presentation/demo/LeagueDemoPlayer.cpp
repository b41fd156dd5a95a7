// The cut-in demo player: building the layers, starting a play, the frame clock, the end.
#include "match/presentation/demo/LeagueDemoPlayer.h"

#include <utility>

#include "display/anim/SSPUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/common/CommonLog.h"
#include "match/presentation/demo/DemoCmdData.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/DemoPlayerLeague.h"
#include "match/sim/Chara.h"
#include "ui/touch/EventHelpers.h"

namespace LeagueGame2 {

namespace {

constexpr const char* kUnitSeGroup = "league_se";
constexpr float kBackZ = -1.0f;
constexpr float kLayerStepZ = 0.1f;

void Mirror(SSPUnit* unit) {
  if (!unit || !unit->_obj) return;
  // The current scale is negated instead of being set to a fixed value, which keeps the size the
  // unit was built with.
  engine::Vec3 scale = unit->_obj->localScale();
  scale.x = -scale.x;
  unit->_obj->SetLocalScale(scale);
}

}  // namespace

// The player is the only owner of this pointer, and callbacks hold weak copies that expire with
// it. The stored address stays right because the class cannot be copied.
LeagueDemoPlayer::LeagueDemoPlayer() : _self(std::make_shared<LeagueDemoPlayer*>(this)) {}

LeagueDemoPlayer::~LeagueDemoPlayer() {
  Clear();
}

// The league is borrowed and has to outlive its use here. Until it is set, Setup fails and
// UpdateFrame and PlayDemo return at once.
void LeagueDemoPlayer::Startup(DemoPlayerLeague* league) {
  _league = league;
}

bool LeagueDemoPlayer::Setup(const std::string& demo_name, bool is_rev, const std::string& layer) {
  DemoDataMgr* mgr = _league ? _league->GetDemoDataMgr() : nullptr;
  DATA* data = mgr ? GetDemoData_rand(*mgr, *_league, demo_name) : nullptr;
  if (!data) {
    CommonLog::LogError("demo data NULL :" + demo_name);
    return false;
  }
  CommonLog::Log("demo data setup:" + demo_name + ":" + data->demo_id);
  Setup_from_DemoData(data, is_rev, layer);
  // True means that a record was found, not that its animations were built; if the main one is
  // missing, IsEnd() is already true at this point.
  return true;
}

bool LeagueDemoPlayer::Setup_debug(const std::string& demo_id, bool is_rev,
                                   const std::string& layer) {
  DemoDataMgr* mgr = _league ? _league->GetDemoDataMgr() : nullptr;
  DATA* found = mgr ? mgr->GetDemoData_formDemoId(demo_id) : nullptr;
  if (!found) {
    CommonLog::LogError("demo data demo_id NULL :" + demo_id);
    return false;
  }
  Setup_from_DemoData(found, is_rev, layer);
  return true;
}

// Returns a borrowed pointer, or null for an empty id, an unknown resource or a failed load. A
// unit that fails to load never enters the list.
SSPUnit* LeagueDemoPlayer::BuildUnit(const std::string& id, const std::string& layer, float z) {
  if (id.empty() || !_league) return nullptr;
  const engine::SceneObject* source = _league->GetSSP_Obj(id);
  if (!source) return nullptr;
  auto unit = std::make_unique<SSPUnit>();
  unit->SetSeGroup(kUnitSeGroup);
  unit->LoadFile_fromResourceObj(source, true, _league->GetDemoView());
  if (!unit->_obj) return nullptr;
  unit->_obj->SetLocalPosition({0, 0, 0});
  if (!layer.empty()) unit->SetLayer(layer);
  unit->SetPos_Z(z);
  _demo_ssp_list.push_back(std::move(unit));
  // The list holds owning pointers, so a unit's address stays valid when the list grows; the layer
  // members rely on that until Clear.
  return _demo_ssp_list.back().get();
}

void LeagueDemoPlayer::Setup_from_DemoData(DATA* data, bool is_rev, const std::string& layer) {
  // This has to come before the state below is set, since Clear marks the demo as ended.
  Clear();
  if (!data) return;
  std::string bg_id = data->bg_id;
  // A mirrored demo uses the background whose id ends in "1".
  if (is_rev && !bg_id.empty()) bg_id.back() = '1';
  _play_data = data;
  _is_demo_end = false;
  _frame_cnt = 0;
  _ssp_frame_cnt = 0;

  // Each layer built lies 0.1 below the one before. With all five, background to text lie at -1.0,
  // -1.1, -1.2, -1.3 and -1.4.
  float z = kBackZ;
  _demo_ssp_back = BuildUnit(bg_id, layer, z);
  if (!_demo_ssp_back && !bg_id.empty()) CommonLog::Log("SSP NULL :" + data->name + ":" + bg_id);
  // The step is taken only after a unit was built, so a missing effect 1 leaves no gap and the
  // main layer moves up to -1.1.
  auto next_z = [&]() {
    z -= kLayerStepZ;
    return z;
  };
  if (!data->effect1_id.empty()) {
    _demo_ssp_effect1 = BuildUnit(data->effect1_id, layer, z - kLayerStepZ);
    if (_demo_ssp_effect1) {
      next_z();
      if (data->is_effect1_rev != is_rev) Mirror(_demo_ssp_back);
    }
  }
  _demo_ssp_main = BuildUnit(data->main_id, layer, z - kLayerStepZ);
  if (_demo_ssp_main) {
    next_z();
    // The two flags cancel out: a record already marked as reversed is left alone in a mirrored
    // demo, and the unit is flipped only when exactly one of them is set.
    if (data->is_main_rev != is_rev) Mirror(_demo_ssp_main);
  } else if (!data->main_id.empty()) {
    CommonLog::Log("SSP NULL :" + data->name + ":" + data->main_id);
  }
  if (!data->effect2_id.empty()) {
    _demo_ssp_effect2 = BuildUnit(data->effect2_id, layer, z - kLayerStepZ);
    if (_demo_ssp_effect2) {
      next_z();
      if (data->is_effect2_rev != is_rev) Mirror(_demo_ssp_back);
    }
  }
  _demo_ssp_text = BuildUnit(data->text_id, layer, z - kLayerStepZ);
  if (!_demo_ssp_text && !data->text_id.empty()) {
    CommonLog::Log("SSP NULL :" + data->name + ":" + data->text_id);
  }

  // The frame clock and the end signal both hang on the main unit. Without it nothing would ever
  // end the demo, so it counts as ended now, without calling the end callback.
  if (!_demo_ssp_main) {
    _is_demo_end = true;
    return;
  }
  std::weak_ptr<LeagueDemoPlayer*> self = _self;
  if (CallbackSceneBehaviour* hook = _demo_ssp_main->GetCallbackSceneBehaviour()) {
    hook->SetUpdataCallBack([self] {
      if (auto alive = self.lock()) (*alive)->UpdateFrame(engine::Time::deltaTime());
    });
  }
  if (_demo_ssp_main->_ssspr) {
    _demo_ssp_main->_ssspr->SetPlayEndCallback([self](engine::SceneObject*) {
      if (auto alive = self.lock()) (*alive)->OnMainEnd();
      return true;
    });
  }
  // This walks the units in the list, so it has to follow the last BuildUnit.
  SetCoreTexture();
}

void LeagueDemoPlayer::PlayDemo() {
  // A failed set-up leaves nothing to play.
  if (!_play_data || !_league) return;
  // Done at play time because it depends on the players given through SetDemo_1P and SetDemo_2P
  // after the set-up.
  SetupDefUniformTexture();
  DemoDataMgr* mgr = _league->GetDemoDataMgr();
  _play_cmd_data = mgr ? mgr->GetDemoCommandData(_play_data->demo_id) : nullptr;
  if (_play_cmd_data) _play_cmd_data->StartupDemo();
  _speed_rate = _league->GetGameSpeedRate();
  _league->SetUIMode_formDemoType(_play_data->demo_type);

  _league->SetBattleUIInfo(_tilte);
  const std::pair<int32_t, const std::vector<Chara*>*> damages[] = {{_damage_1p, &_chara_1p_ary},
                                                                    {_damage_2p, &_chara_2p_ary}};
  // A side's damage goes to the UI and is also taken from the stamina of its first player: 100
  // becomes AddStamina(-100). Zero or less leaves the side alone.
  for (int32_t side = 0; side < 2; ++side) {
    const auto& [damage, charas] = damages[side];
    if (damage <= 0) continue;
    _league->SetBattleUIDamage(side, damage);
    if (!charas->empty() && charas->front()) charas->front()->AddStamina(-damage);
  }

  // Both sides are reset first, so a side without a gauge player ends with null and -1 marks.
  _league->SetCharaGaugeDemo(0, nullptr, -1, -1);
  _league->SetCharaGaugeDemo(1, nullptr, -1, -1);
  if (_gauge_chara_1p) {
    _league->SetCharaGaugeDemo(0, _gauge_chara_1p, _gauge_marks[0], _gauge_marks[1]);
  }
  if (_gauge_chara_2p) {
    _league->SetCharaGaugeDemo(1, _gauge_chara_2p, _gauge_marks[2], _gauge_marks[3]);
  }
  if (_play_data->demo_type == static_cast<int32_t>(DATA::DEMO_TYPE::SKILL)) {
    _league->SetSkillUISkill(_skill_chara, _skill, _skill_start_sp_point);
  }

  if (_demo_ssp_back)
    _demo_ssp_back->AnimationPlay(0, _play_data->is_bg_loop ? 0 : 1, 0, _speed_rate);
  // A play count of 0 is used for looping and 1 for a single run. The background has its own loop
  // flag; the other layers share this one.
  const int times = _play_data->is_loop ? 0 : 1;
  for (SSPUnit* unit : {_demo_ssp_main, _demo_ssp_effect1, _demo_ssp_effect2, _demo_ssp_text}) {
    if (unit) unit->AnimationPlay(0, times, 0, _speed_rate);
  }
}

void LeagueDemoPlayer::UpdateFrame(float delta_seconds) {
  if (_is_pause || !_league) return;
  // The fraction is cut off and the commands run before the clock moves, so the first call handles
  // frame 0. The same number can come twice, and a long frame can skip numbers.
  const auto frame = static_cast<int32_t>(_frame_cnt);
  if (_play_cmd_data) _play_cmd_data->Update(frame, *_league, this);
  if (_play_cmd_data2) _play_cmd_data2->Update(frame, *_league, this);
  // At game speed 1 a step of 1/60 s adds half a frame, at speed 2 a whole one.
  const float step = delta_seconds * TARGET_FRAME_RATE * _league->GetGameSpeedRate();
  // PauseSSP holds only this counter, so the command timeline goes on while the animations stand
  // still; PauseDemo stops both.
  if (!_is_ssp_pause) _ssp_frame_cnt += step;
  _frame_cnt += step;
}

void LeagueDemoPlayer::OnMainEnd() {
  // Set before the commands and the callback run, so that both already see IsEnd() as true. The
  // callback comes last, and nothing touches the player after it.
  _is_demo_end = true;
  EndDemoCmd();
  if (_demo_ssp_back) _demo_ssp_back->AnimationPause(true);
  if (_end_callback) _end_callback(*this);
}

void LeagueDemoPlayer::SetMainLoop(bool loop) {
  if (_play_data) _play_data->is_loop = loop;
}

void LeagueDemoPlayer::EndDemoCmd() {
  if (!_league) return;
  if (_play_cmd_data) _play_cmd_data->ExeAllCmd(*_league, this);
  if (_play_cmd_data2) _play_cmd_data2->ExeAllCmd(*_league, this);
}

void LeagueDemoPlayer::SetExDemoCmdDataActive(DemoCmdData* data, int32_t offset) {
  // The first extra timeline stays until Clear; later requests are ignored.
  if (!data || _play_cmd_data2) return;
  _play_cmd_data2 = data;
  _play_cmd_data2->StartupDemo();
  _play_cmd_data2->SetOffsetFrame(offset);
}

// Drops the units, the timelines and the gauge players, so SetGaugeChara_1P and SetGaugeChara_2P
// have to follow the set-up. The players, skill, title, damage and pause flags carry over to the
// next demo.
void LeagueDemoPlayer::Clear() {
  _gauge_chara_1p = nullptr;
  _gauge_chara_2p = nullptr;
  for (auto& unit : _demo_ssp_list) unit->Delete();
  _demo_ssp_list.clear();
  // These point into the list just emptied and must be cleared along with it.
  _demo_ssp_back = _demo_ssp_effect1 = _demo_ssp_main = _demo_ssp_effect2 = _demo_ssp_text =
      nullptr;
  _play_cmd_data = nullptr;
  _play_cmd_data2 = nullptr;
  _is_demo_end = true;
}

void LeagueDemoPlayer::SetActive(bool active) {
  for (auto& unit : _demo_ssp_list) {
    if (unit->_obj) unit->_obj->SetActive(active);
  }
}

void LeagueDemoPlayer::SetDemo_1P(const std::vector<Chara*>* charas) {
  _chara_1p_ary = charas ? *charas : std::vector<Chara*>();
  // Textures reach only units that exist now, so the players have to be given after the set-up. A
  // null list counts as empty.
  SetCharaTexture_1P(_chara_1p_ary);
  if (_league) _league->SetBattleUISide(0, _chara_1p_ary.empty() ? nullptr : _chara_1p_ary[0]);
}

void LeagueDemoPlayer::SetDemo_2P(const std::vector<Chara*>* charas) {
  _chara_2p_ary = charas ? *charas : std::vector<Chara*>();
  SetCharaTexture_2P(_chara_2p_ary);
  if (_league) _league->SetBattleUISide(1, _chara_2p_ary.empty() ? nullptr : _chara_2p_ary[0]);
}

void LeagueDemoPlayer::SetGaugeChara_1P(Chara* chara, int32_t mark, int32_t sub_mark) {
  _gauge_chara_1p = chara;
  _gauge_marks[0] = mark;
  _gauge_marks[1] = sub_mark;
}

void LeagueDemoPlayer::SetGaugeChara_2P(Chara* chara, int32_t mark, int32_t sub_mark) {
  _gauge_chara_2p = chara;
  // Marks 0 and 1 belong to the first side, 2 and 3 to the second; PlayDemo reads them in that
  // layout.
  _gauge_marks[2] = mark;
  _gauge_marks[3] = sub_mark;
}

void LeagueDemoPlayer::SetSkill(Chara* chara, const SkillDataActive* skill,
                                int32_t start_sp_point) {
  // A null skill keeps the one set earlier, together with its player and start points.
  if (!skill) return;
  _skill_chara = chara;
  _skill = skill;
  _skill_start_sp_point = start_sp_point;
}

void LeagueDemoPlayer::SetSuccessPer(int32_t per) {
  if (_league) _league->SetBattleUISuccessPer(per);
}

void LeagueDemoPlayer::ApplyAnimationPause() {
  // The two pauses are independent: if both are on and PauseDemo(false) is called, the animations
  // stay stopped until PauseSSP(false).
  tmp_PauseSSP(_is_pause || _is_ssp_pause);
}

void LeagueDemoPlayer::PauseDemo(bool pause) {
  _is_pause = pause;
  ApplyAnimationPause();
}

void LeagueDemoPlayer::PauseSSP(bool pause) {
  _is_ssp_pause = pause;
  ApplyAnimationPause();
}

void LeagueDemoPlayer::tmp_PauseSSP(bool pause) {
  for (auto& unit : _demo_ssp_list) unit->AnimationPause(pause);
}

std::string LeagueDemoPlayer::GetDebugBaseStr() const {
  if (!_play_data) return {};
  // The ids come from the record, so the background shown here is the unmirrored one even in a
  // mirrored demo.
  const DATA& d = *_play_data;
  return "ID   : " + d.demo_id + " : " + d.name + " \n" + "Main : " + d.main_id + "\n" +
         "BG   : " + d.bg_id + " : " + (d.is_bg_loop ? "True" : "False") + "\n" +
         "ETC  : " + d.text_id + " : " + d.effect1_id + " : " + d.effect2_id + "\n";
}

}  // namespace LeagueGame2
