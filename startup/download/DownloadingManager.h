// The download mini game: balls kicked at value panels while the install downloads.
#pragma once

// One per scene, reached through Instance. It starts up on its first activation (the download
// scene activates it while it sets up the size confirmation) and plays only in NOW: a normal
// panel every second from right to left, a gold one every 15 seconds from left to right, both
// crossing faster with the hits. Points stop at 99999; hearts at this play's cap, 100 less the
// account's total so far (read as 0 to 100), so an account never wins more than 100.
// Its start-up plays the background animation under the manager's parent; the latest gold
// panel sparkles.
// Template properties: "touchToStart", "gameOver", "tap", "balls" (four paths), "pointNum",
// "heartNum", "hitNum", "debugSpeed", "marquee".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class Marquee;
class SSPUnit;
class TextUnit;

namespace Downloading {

class DownloadingKickBall;
class DownLoadingNumUnit;
class DownLoadingPanelEnemy;

class DownloadingManager : public engine::Component {
 public:
  static constexpr int32_t MAX_V_HEART = 100;
  static constexpr int32_t kMaxPoint = 99999;
  static constexpr const char* kNormalEnemy = "Prefabs/MiniGame/Normal_Enemy";
  static constexpr const char* kGoldEnemy = "Prefabs/MiniGame/Gold_Enemy";
  static constexpr const char* kMessage = "Tap the balls to shoot! Win Nova Hearts! Remaining: ";
  enum class GAME_STATE : int32_t { BEFORE = 0, NOW = 1, OVER = 2 };

  // The manager in use, else the first in the scene; null (logged) when there is none.
  static DownloadingManager* Instance();
  static void ForgetInstance();

  void setState(int32_t state);
  GAME_STATE gameState() const { return _game_state; }
  void minigameHide();
  void hideFlgOn() { minigame_hide_flg = true; }
  void tapOn();
  void GameOver() {}
  void EnemyFinish() {}
  void SetMessageText(std::vector<std::string> texts, bool edge);

  void addPoint(int32_t points);
  int32_t getPoint() const { return get_point; }
  bool checkPointReward() const { return get_point >= reward_canon_point; }
  void addHeart(int32_t hearts);
  // The account's heart total with this play's hearts.
  int32_t getHeartNum() const { return get_heart - max_v_heart + MAX_V_HEART; }
  void setHeartNum(int32_t hearts) { get_heart = hearts; }
  void addHit() { ++hit_num; }
  int32_t getHit() const { return hit_num; }
  int32_t getMaxVHeart() const { return max_v_heart; }
  void setMaxVHeart(int32_t cap) { max_v_heart = cap; }
  // The account's heart total as stored, read as 0 to 100.
  static int32_t StoredHeartTotal();

  // 0 normal, 1 pink, 2 gold, by a draw that favours rarer balls as the hits grow.
  int32_t getNextBallType();
  static int32_t BallTypeFor(float draw, int32_t hits);
  engine::SceneObject* getBallObject();
  void allHit();
  void destroyGoldEnemy();
  // A ball's hit on a panel (points or hearts by the table of the two kinds).
  void Hit(DownLoadingPanelEnemy& panel, DownloadingKickBall& ball);

  // Seconds a panel takes to cross: 5, less a tenth of a second per ten hits, at least 1.
  float TravelTime() const;
  int32_t DrawPanelRow();
  int32_t DrawRange(int32_t min, int32_t max_exclusive) {
    return _random.Range(min, max_exclusive);
  }
  void SetSeed(int32_t seed) { _random.SetSeed(seed); }
  const std::vector<engine::ObjRef<DownLoadingPanelEnemy>>& normalPanels() const {
    return _enemy_list;
  }
  const std::vector<engine::ObjRef<DownLoadingPanelEnemy>>& goldPanels() const {
    return _g_enemy_list;
  }
  const std::array<engine::ObjRef<DownloadingKickBall>, 4>& balls() const { return _balls; }

  // The background animation and the latest gold panel's sparkle, or none.
  const SSPUnit* BackgroundUnit() const { return _ssp_unit.get(); }
  const SSPUnit* SparkleUnit() const { return _ssp_effect_unit.get(); }

  DownloadingManager();
  ~DownloadingManager() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _touch_to_start_object;
  engine::ObjRef<engine::SceneObject> _game_over;
  engine::ObjRef<ButtonAction> _tap;
  int32_t _enemy_count = 0;
  int32_t hit_num = 0;
  float jackpot = 250.0f;
  float g_jackpot = 50.0f;
  int32_t get_point = 0;
  int32_t get_heart = 0;
  int32_t reward_canon_point = 100;
  int32_t max_v_heart = MAX_V_HEART;
  float normal_enemy_gap_f = 1.0f;
  float gold_enemy_gap_f = 15.0f;
  float time = 1.0f;
  float gold_time = 0.0f;
  engine::ObjRef<TextUnit> debug_speed;
  engine::ObjRef<DownLoadingNumUnit> point_num_unit;
  engine::ObjRef<DownLoadingNumUnit> vheart_num_unit;
  engine::ObjRef<DownLoadingNumUnit> hit_num_unit;
  engine::ObjRef<Marquee> _marquee;
  std::unique_ptr<SSPUnit> _ssp_unit;
  engine::ObjRef<engine::SceneObject> _ssp_view;
  engine::ObjRef<engine::SceneObject> _ssp_effect_view;
  std::unique_ptr<SSPUnit> _ssp_effect_unit;
  bool minigame_hide_flg = false;

 private:
  DownLoadingPanelEnemy* MakePanel(const char* path, float to_x);
  void ShowRemaining();
  void PlayBackground();
  void SparkleOn(engine::SceneObject& panel);
  void DestroyPanels();

  std::array<engine::ObjRef<DownloadingKickBall>, 4> _balls;
  std::vector<engine::ObjRef<DownLoadingPanelEnemy>> _enemy_list;
  std::vector<engine::ObjRef<DownLoadingPanelEnemy>> _g_enemy_list;
  GAME_STATE _game_state = GAME_STATE::BEFORE;
  engine::Random _random{1};
};

}  // namespace Downloading
