#pragma once

// The fate demo test tool's per-frame routine (developer builds only): loads two chosen players
// through the test request, then plays every skill cut-in with them in turn, the first player
// on both sides and both as fate players, moved by the arrow keys and replayed at its end. The
// screen does the loading and playing through `FateDemoStage`.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"
#include "match/presentation/demo/FateDemoTool.h"

namespace LeagueGame2 {

class DemoDataMgr;
struct LeagueDemoPlayer_DATA;

// The keys of one frame: Control while held, the arrows when released.
struct FateDemoKeys {
  bool control_held = false;
  bool up_or_down_released = false;
  bool right_released = false;
  bool left_released = false;
};

// The answer of the test request as far as it has come.
enum class FateRequestState { WAITING, DONE, FAILED };

// What the routine asks of the screen. Players are slot 0 (first) and 1 (second).
class FateDemoStage {
 public:
  virtual ~FateDemoStage() = default;
  virtual void SendFateData(const Dict& form) = 0;
  // The answer goes into `answer` once DONE.
  virtual FateRequestState PollFateData(Dict& answer) = 0;
  virtual void SetCharaCommentData(const Value& comment_data) = 0;
  // Builds the slot's player from its data, as an opponent or the user's.
  virtual void CreateChara(int32_t slot, const FateCharaData& data, bool is_enemy) = 0;
  // The players' bundle, cut-in and voices under the tool's asset control key.
  virtual void StartLoadReqChara(int32_t slot) = 0;
  virtual bool IsEndLoadAsset() const = 0;
  virtual void LoadStartDemoResource(int32_t slot) = 0;
  virtual bool IsCmpLoadDemoResource(int32_t slot) const = 0;
  // Takes the cut-in resource and gives the player its icon and face.
  virtual void StartupChara(int32_t slot) = 0;
  virtual void StartLoadAsset_LeagueSkillSSP(const std::string& skill_type_name,
                                             int32_t effect_id) = 0;
  virtual const DemoDataMgr& GetDemoData() const = 0;
  // A new demo of the record (both players refilled), mirrored or not; its 1P and 2P texture
  // slot counts.
  virtual std::pair<int32_t, int32_t> SetupDemo(const LeagueDemoPlayer_DATA& record,
                                                bool is_rev) = 0;
  // The first player on both sides, both as fate players, 100 stamina less; plays once.
  virtual void PlayDemo(const std::string& debug_text) = 0;
  virtual bool IsDemoEnd() const = 0;
  // Drops the demo, stops every sound effect and hides the comment exchange.
  virtual void CleanupDemo() = 0;
  virtual FateDemoKeys ReadKeys() = 0;
};

class FateDemoRoutine {
 public:
  static constexpr int32_t DEMO_STAMINA_USE = 100;

  explicit FateDemoRoutine(FateDemoStage& stage);

  // Starts "Update_Main" again from the request with the overlay's ids; nothing outside a
  // developer build.
  void RestartDemo();
  void Step();

  bool IsDemoActive() const { return _phase != Phase::ENDED && _phase != Phase::IDLE; }
  int32_t GetIndex() const { return _index; }
  bool IsRev() const { return _rev; }
  const std::string& GetError() const { return _error; }

  std::string _load_req_chara1_id = "3001";
  std::string _load_req_chara2_id = "3002";
  bool _load_req_chara1_is_enemy = false;
  bool _load_req_chara2_is_enemy = false;

 private:
  enum class Phase { IDLE, REQUEST, CHARA_LOAD, DEMO_LOAD, SKILL_LOAD, PLAYING, ENDED };
  void End(std::string why);
  void OnAnswer(const Dict& answer);
  void RequestSkillList();
  void SetupAndPlay();

  FateDemoStage& _stage;
  Phase _phase = Phase::IDLE;
  bool _rev = false;
  int32_t _index = 0;
  std::vector<const LeagueDemoPlayer_DATA*> _list;
  std::string _error;
};

// "No.{index} {name}" and the record's ids, one a line, with the slot counts.
std::string FateDemoDebugText(int32_t index, const LeagueDemoPlayer_DATA& record, int32_t count_1p,
                              int32_t count_2p);

}  // namespace LeagueGame2
