/*
 * Runs the mini game played during the download: spawning panels, scoring hits and drawing ball
 * types. Awake prepares the balls and counters, and Update does its work only in the state NOW,
 * refreshing the displays and moving panels through two lists, normal ones to the left and gold
 * ones to the right. Panels report a struck ball to Hit, which adds points or hearts, starts the
 * panel's animation and resets the ball. The hit count feeds back into play, as it shortens the
 * panels' travel time and makes special balls likelier. Balls and panels find the manager through
 * Instance.
 */
#include "startup/download/DownloadingManager.h"

#include <algorithm>

#include "data/user/UserData.h"
#include "display/anim/SSPUnit.h"
#include "display/text/Marquee.h"
#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "startup/download/DownLoadingBalls.h"
#include "startup/download/DownLoadingNumUnit.h"
#include "startup/download/DownLoadingPanelEnemy.h"
#include "startup/download/MiniGameAnimation.h"
#include "ui/control/ButtonAction.h"

namespace Downloading {

PITCH_REGISTER_COMPONENT(DownloadingManager)

namespace {

constexpr engine::Color kCapReached{1.0f, 0.92f, 0.016f, 1.0f};
// The background over the field (1), below its lines; the sparkle over its panel (30 to 36).
constexpr int kBackgroundOrder = 1;
constexpr float kBackgroundZ = 1.95f;
constexpr int kSparkleOrder = 37;

engine::ObjRef<DownloadingManager>& Slot() {
  static engine::ObjRef<DownloadingManager> instance;
  return instance;
}

}  // namespace

DownloadingManager* DownloadingManager::Instance() {
  // The found manager is remembered, so the scene is searched only while the slot is empty.
  // Callers must be ready for null.
  if (Slot()) return Slot().get();
  const std::vector<DownloadingManager*> found = engine::FindObjectsOfType<DownloadingManager>();
  if (found.empty()) {
    engine::LogWarning("DownloadingManager is nothing");
    return nullptr;
  }
  Slot() = found.front();
  return found.front();
}

void DownloadingManager::ForgetInstance() {
  Slot() = nullptr;
}

int32_t DownloadingManager::StoredHeartTotal() {
  // Clamped so that the subtraction in Awake stays between 0 and MAX_V_HEART, whatever the user
  // data holds.
  return std::clamp(UserData::getMinigameVHeart(), 0, MAX_V_HEART);
}

DownloadingManager::DownloadingManager() = default;
DownloadingManager::~DownloadingManager() = default;

void DownloadingManager::PlayBackground() {
  engine::SceneObject* parent = gameObject()->parent();
  _ssp_view = SSPUnit::CreateSSPViewObj(parent ? parent : gameObject());
  _ssp_unit = std::make_unique<SSPUnit>();
  if (PlayMiniGameAnimation(*_ssp_unit, "bg", _ssp_view.get(), kBackgroundOrder, 0))
    _ssp_unit->SetPos_Z(kBackgroundZ);
}

void DownloadingManager::SparkleOn(engine::SceneObject& panel) {
  // One sparkle unit is held, so a new gold panel's sparkle takes the place of the one before.
  _ssp_effect_view = SSPUnit::CreateSSPViewObj(&panel);
  _ssp_effect_unit = std::make_unique<SSPUnit>();
  if (!PlayMiniGameAnimation(*_ssp_effect_unit, "effect_kirakira", _ssp_effect_view.get(),
                             kSparkleOrder, 0))
    return;
  _ssp_effect_unit->_obj->SetLocalPosition({0.0f, 0.15f, 4.5f});
}

void DownloadingManager::Awake() {
  // Filled first, so the balls set up below get a manager from Instance without a search.
  if (!Slot()) Slot() = this;
  _random.SetSeed(engine::Random::Shared().Range(0, 0x7fffffff));
  // This play can win only what the stored total leaves free; addHeart uses it as its cap.
  max_v_heart = MAX_V_HEART - StoredHeartTotal();
  if (_touch_to_start_object) _touch_to_start_object->SetActive(false);
  if (_game_over) _game_over->SetActive(false);
  if (_tap) {
    if (auto* collider = _tap->gameObject()->GetComponent<engine::Collider2D>())
      collider->SetEnabled(false);
  }
  minigame_hide_flg = false;
  for (const auto& ball : _balls)
    if (ball) ball->init();
  // A separate pass after init, because setBallSymbol puts the hit object at the position init
  // recorded.
  for (const auto& ball : _balls)
    if (ball) ball->setBallSymbol();
  for (const auto& unit : {point_num_unit, vheart_num_unit, hit_num_unit})
    if (unit) unit->num(0);
  PlayBackground();
  ShowRemaining();
}

// The hearts this play can still win: the ticker follows each win.
void DownloadingManager::ShowRemaining() {
  SetMessageText({kMessage + std::to_string(max_v_heart - get_heart)}, false);
}

void DownloadingManager::OnDestroy() {
  // Clears the slot only if this manager holds it, so destroying a second one leaves the first in
  // place.
  if (Slot().get() == this) Slot() = nullptr;
}

void DownloadingManager::setState(int32_t state) {
  // 1 starts play and 2 ends it; other numbers mean not started.
  _game_state = state == 1 ? GAME_STATE::NOW : state == 2 ? GAME_STATE::OVER : GAME_STATE::BEFORE;
}

void DownloadingManager::tapOn() {
  if (_tap) _tap->gameObject()->SetActive(true);
}

void DownloadingManager::SetMessageText(std::vector<std::string> texts, bool edge) {
  if (_marquee) _marquee->SetText(std::move(texts), true, edge);
}

void DownloadingManager::addPoint(int32_t points) {
  get_point = std::min(get_point + points, kMaxPoint);
}

void DownloadingManager::addHeart(int32_t hearts) {
  const int32_t before = get_heart;
  // With 5 hearts left to win and 4 won, a gain of 10 gives 5. Once the cap is reached the ticker
  // is no longer rewritten.
  get_heart = std::min(get_heart + hearts, max_v_heart);
  if (get_heart != before) ShowRemaining();
}

float DownloadingManager::TravelTime() const {
  if (hit_num < 1) return 5.0f;
  // Whole tens of hits each take off one second: 25 hits give 5 - 2 = 3 seconds, and from 40 hits
  // on it stays at 1.
  return std::max(5.0f - static_cast<float>(hit_num / 10), 1.0f);
}

int32_t DownloadingManager::DrawPanelRow() {
  // The upper bound is exclusive, as the result indexes four rows. With the flag set, row 3, the
  // one with hearts, is never drawn.
  return _random.Range(0, UserData::GetMinigameFlag() ? 3 : 4);
}

int32_t DownloadingManager::BallTypeFor(float draw, int32_t hits) {
  // With no hits, draws up to 50 are gold, up to 250 pink and the rest normal, about 5, 20 and 75
  // percent. At 100 hits the factor is 2 and the limits become 100 and 500.
  const float f = hits > 0 ? 1.0f + static_cast<float>(hits) / 100.0f : 1.0f;
  if (draw > f * 250.0f) return kNormalBall;
  return draw <= f * 50.0f ? kGoldBall : kPinkBall;
}

int32_t DownloadingManager::getNextBallType() {
  return BallTypeFor(_random.Range(0.0f, 1000.0f), hit_num);
}

engine::SceneObject* DownloadingManager::getBallObject() {
  // The order must match BallType, whose value is the index.
  static constexpr const char* kBalls[] = {
      "Prefabs/MiniGame/Normal_Ball", "Prefabs/MiniGame/Pink_Ball", "Prefabs/MiniGame/Gold_Ball"};
  return engine::Instantiate(kBalls[getNextBallType()], gameObject());
}

DownLoadingPanelEnemy* DownloadingManager::MakePanel(const char* path, float to_x) {
  engine::SceneObject* obj = engine::Instantiate(path, gameObject());
  auto* panel = obj ? obj->GetComponent<DownLoadingPanelEnemy>() : nullptr;
  // An object without the panel component is destroyed again, so a null result leaves nothing
  // behind in the scene.
  if (!panel) {
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  engine::TweenSettings move;
  move.name = "PanelMove";
  // Fixed at creation: later hits speed up new panels, not those already moving.
  move.time = TravelTime();
  move.ease = engine::EaseType::linear;
  engine::ObjRef<engine::SceneObject> target = obj;
  const engine::Vec3 from = obj->localPosition();
  engine::Tween::Value(obj, from.x, to_x, move, [target](float x) {
    if (!target) return;
    // Only x is driven; y and z are read afresh, so other changes to them are kept.
    engine::Vec3 at = target->localPosition();
    at.x = x;
    target->SetLocalPosition(at);
  });
  return panel;
}

void DownloadingManager::DestroyPanels() {
  for (auto* list : {&_enemy_list, &_g_enemy_list}) {
    for (const auto& panel : *list)
      if (panel) engine::Destroy(panel->gameObject());
    list->clear();
  }
}

void DownloadingManager::Update() {
  if (_game_state != GAME_STATE::NOW) return;
  // Once the game is hidden, no panels are spawned and leftovers are cleared.
  if (minigame_hide_flg) {
    DestroyPanels();
    return;
  }
  if (point_num_unit) point_num_unit->num(get_point);
  if (vheart_num_unit) {
    vheart_num_unit->num(get_heart);
    if (get_heart >= max_v_heart) vheart_num_unit->color(kCapReached);
  }
  if (hit_num_unit) hit_num_unit->num(hit_num);
  const float travel = TravelTime();
  if (debug_speed) debug_speed->SetText(std::to_string(travel));
  if (time >= normal_enemy_gap_f) {
    time = 0;
    if (DownLoadingPanelEnemy* panel = MakePanel(kNormalEnemy, -7.0f)) {
      panel->init();
      panel->setEnemyType(DownLoadingPanelEnemy::kNormalPanel);
      _enemy_list.emplace_back(panel);
    }
  }
  time += engine::Time::deltaTime();
  ++_enemy_count;
  // Entries whose panel is already gone are dropped too. The limit of -6 lies before the tween's
  // end at -7, so a panel that is not struck down always crosses it.
  std::erase_if(_enemy_list, [](const engine::ObjRef<DownLoadingPanelEnemy>& panel) {
    if (!panel) return true;
    if (panel->gameObject()->localPosition().x >= -6.0f) return false;
    engine::Destroy(panel->gameObject());
    return true;
  });
  gold_time += engine::Time::deltaTime();
  if (gold_time >= gold_enemy_gap_f) {
    gold_time = 0;
    if (DownLoadingPanelEnemy* panel = MakePanel(kGoldEnemy, 7.0f)) {
      // init_gold sets the starting looks, then setGoldEnemyPoint draws the value that counts and
      // shows it.
      panel->init_gold();
      panel->setEnemyType(DownLoadingPanelEnemy::kGoldPanel);
      panel->setGoldEnemyPoint();
      SparkleOn(*panel->gameObject());
      _g_enemy_list.emplace_back(panel);
    }
  }
  std::erase_if(_g_enemy_list, [](const engine::ObjRef<DownLoadingPanelEnemy>& panel) {
    if (!panel) return true;
    if (panel->gameObject()->localPosition().x <= 6.0f) return false;
    engine::Destroy(panel->gameObject());
    return true;
  });
}

void DownloadingManager::Hit(DownLoadingPanelEnemy& panel, DownloadingKickBall& ball) {
  const int32_t v = panel.point();
  const int32_t type = ball.BallType();
  // A panel of 20 gives 20 with a normal ball, 40 with pink and 200 with gold. A gold panel
  // multiplies that by ten again below.
  const int32_t a = type == kPinkBall ? 2 * v : type == kGoldBall ? 10 * v : v;
  const bool gold_panel = panel.enemyType() == DownLoadingPanelEnemy::kGoldPanel;
  const bool gold_ball = type == kGoldBall;
  if (a >= 0) {
    if (gold_panel) {
      addPoint(a == 0 ? 10 : 10 * a);
      if (gold_ball) allHit();
      panel.hitNextPanel();
    } else if (!gold_ball) {
      addPoint(a);
      panel.hitNextPanel();
    } else {
      // allHit pays this panel its own value as well, so it is left out here: for 20, 180 is added
      // now and 20 by allHit, 200 in all.
      addPoint(a - v);
      allHit();
    }
  } else {
    if (gold_panel) {
      addHeart(-10 * a);
      if (gold_ball) allHit();
      panel.hitNextPanel();
    } else if (!gold_ball) {
      addHeart(-a);
      panel.hitNextPanel();
    } else {
      addHeart(-(v + a));
      allHit();
    }
  }
  // Loads the next ball type, which is why the struck type was copied at the top.
  ball.OnHit();
  addHit();
}

void DownloadingManager::allHit() {
  // Loops over copies, so a panel action that changes the lists, as destroyGoldEnemy does, cannot
  // upset the iteration.
  const auto normal = _enemy_list;
  const auto gold = _g_enemy_list;
  for (const auto* list : {&normal, &gold})
    for (const auto& panel : *list)
      if (panel) panel->hitAction();
}

void DownloadingManager::destroyGoldEnemy() {
  // Removes all gold panels in the list, not just the one that finished its animation.
  for (const auto& panel : _g_enemy_list)
    if (panel) engine::Destroy(panel->gameObject());
  _g_enemy_list.clear();
}

void DownloadingManager::minigameHide() {
  DestroyPanels();
  // Makes Update stop spawning. Calling this twice does no harm, since the lists are then empty,
  // and the button does so.
  minigame_hide_flg = true;
  for (const auto& ball : _balls)
    if (ball) ball->gameObject()->SetActive(false);
}

void DownloadingManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("touchToStart", _touch_to_start_object);
  reader.Bind("gameOver", _game_over);
  reader.Bind("tap", _tap);
  reader.BindList("balls", _balls);
  reader.Bind("pointNum", point_num_unit);
  reader.Bind("heartNum", vheart_num_unit);
  reader.Bind("hitNum", hit_num_unit);
  reader.Bind("debugSpeed", debug_speed);
  reader.Bind("marquee", _marquee);
}

}  // namespace Downloading
