// The mini game's balls: the queue of coming ball types, the flying object, and the ball
// that a tap kicks along its lane.
#pragma once

// Ball types: 0 normal, 1 pink (counts double), 2 gold (ten times, and hits every panel). A
// kick plays its animation of the type and lane until the ball is back.
// Template properties: symbols "normal", "pink", "gold" (looks); the queue "next1", "next2",
// "next3"; the ball "normal", "pink", "gold", "mark" (its queue), "hitObj", "shadow", "lane".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class SSPUnit;

namespace Downloading {

class DownloadingKickBall;

enum BallType : int32_t { kNormalBall = 0, kPinkBall = 1, kGoldBall = 2 };

// One of the three looks, by type.
void ShowLook(const std::array<engine::ObjRef<engine::SceneObject>, 3>& looks, int32_t type);

class DownLoadingNextBallSymbol : public engine::Component {
 public:
  void init() { setBallsymbol(kNormalBall); }
  void setBallsymbol(int32_t type);
  int32_t getBallType() const { return b_type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, 3> _looks;
  int32_t b_type = kNormalBall;
};

class DownLoadingNextBallMark : public engine::Component {
 public:
  void initBallSet();
  // The first type; the others move up and a new draw fills the last.
  int32_t getNextBalltype();
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<DownLoadingNextBallSymbol>, 3> _next;
};

// On the flying object (tagged "Player"): its ball type and its ball.
class DownLoadingHitObject : public engine::Component {
 public:
  int32_t getType() const { return _type; }
  void setType(int32_t type) { _type = type; }
  DownloadingKickBall* ball() const { return _ball.get(); }
  void SetBall(DownloadingKickBall* ball) { _ball = ball; }

 private:
  int32_t _type = kNormalBall;
  engine::ObjRef<DownloadingKickBall> _ball;
};

class DownloadingKickBall : public engine::Component {
 public:
  static constexpr std::array<float, 4> kLaneX{-2.6f, -0.91f, 0.98f, 2.58f};
  static constexpr const char* kFlight = "KickFlight";

  void init();
  // Lands the flight: a gold ball that hit nothing hits every panel; then the next type.
  void setBallSymbol();
  void symbolHide();
  void normal_action();
  void pink_action();
  void gold_action();
  void returnHitSymbol();
  bool IsHit() const { return _is_hit; }
  bool IsReady() const { return _kick_flg; }
  int32_t BallType() const { return set_ball_type; }
  // A panel took the hit: the flight ends there.
  void OnHit();
  // The kick, as the ball's button calls it.
  void Kick();
  // The kick animation of a type and lane: "str_0N" normal, "slw_0N" pink, "shrp_0N" gold.
  static std::string KickAnimation(int32_t type, int lane);
  // The unit of the kick animation playing, or none.
  const SSPUnit* KickUnit() const { return _ball_ssp_unit_g.get(); }

  DownloadingKickBall();
  ~DownloadingKickBall() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, 3> _looks;
  engine::ObjRef<ButtonAction> _kick;
  engine::ObjRef<DownLoadingNextBallMark> n_ballMark;
  engine::ObjRef<engine::SceneObject> hit_obj;
  engine::ObjRef<DownLoadingHitObject> hit_obj_type;
  engine::ObjRef<engine::SceneObject> shadow_obj;
  int ball_position = 0;
  int32_t set_ball_type = kNormalBall;
  engine::Vec3 base_hitobj_position;
  bool _kick_flg = true;
  bool _is_hit = false;
  // The kick animation and its view (on the layer "Interface").
  std::unique_ptr<SSPUnit> _ball_ssp_unit_g;
  engine::ObjRef<engine::SceneObject> _ball_ssp_view;

 private:
  void Fly(float y, float seconds, float delay);
  void PlayKick();
};

}  // namespace Downloading
