/*
 * Runs a five-panel pick window as one long coroutine, StartWnd_Coroutine, which awaits smaller
 * ones for the request and the counter. setup_obj fills two parallel lists, backs that take the
 * tap and faces that show the multiplier, and the same index means the same panel in both. A tap
 * reaches the coroutine through _select_index, which it polls once a frame, and the request
 * reports back through _is_pick_answered. Startup has to hand over the root before the coroutine
 * starts, because the event data is read through it.
 */
#include "league/result/windows/Item_Event_Type5_Effect2.h"

#include <algorithm>
#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaUtil.h"
#include "data/item/ItemData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/result/Main_League2Result.h"
#include "league/result/ResultPreloads.h"
#include "league/result/windows/ResultBackKey.h"
#include "league/result/windows/ResultText.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

namespace {

// Does nothing for a null object or one without an Animator, so callers can pass a Find result or
// a list entry without testing it. The animator is enabled before the state is played.
void Play(engine::SceneObject* obj, const char* state) {
  if (auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr) {
    animator->SetEnabled(true);
    animator->Play(state, 0.0f);
  }
}

// Pulls an index into 0 to 4: the unset value -1 becomes 0 and 7 becomes 4. This keeps the table
// lookup in MarkerPosition within its array.
int32_t Clamp(int32_t index) {
  return std::clamp(index, 0, Item_Event_Type5_Effect2::SELECT_NUM - 1);
}

}  // namespace

// Panels 0 to 2 form the upper row at y 0.55; 3 and 4 sit in the lower row under the outer two. An
// index outside the range takes the nearest panel, so 9 gives the place of panel 4, (3.0, -1.7).
engine::Vec3 Item_Event_Type5_Effect2::MarkerPosition(int32_t index) {
  static constexpr std::array<std::pair<float, float>, SELECT_NUM> kPos = {
      {{-3.0f, 0.55f}, {0.0f, 0.55f}, {3.0f, 0.55f}, {-3.0f, -1.7f}, {3.0f, -1.7f}}};
  const auto& pos = kPos[static_cast<std::size_t>(Clamp(index))];
  return {pos.first, pos.second, 0.0f};
}

std::vector<int32_t> Item_Event_Type5_Effect2::OpenOrder(int32_t chosen) {
  std::vector<int32_t> order;
  // Left to right by column, going by the x values in MarkerPosition: 0 and 3 at -3, 1 at 0, then
  // 2 and 4 at 3. With 1 chosen the result is 0, 3, 2, 4.
  for (int32_t index : {0, 3, 1, 2, 4}) {
    if (index != chosen) order.push_back(index);
  }
  return order;
}

std::vector<int64_t> Item_Event_Type5_Effect2::CounterValues(int64_t start, int64_t end,
                                                             int32_t steps) {
  if (end < start) std::swap(start, end);
  std::vector<int64_t> values;
  // Integer division drops the remainder, and zero steps would divide by zero, hence the test.
  // With no steps the result holds just the end value.
  const int64_t step_size = steps > 0 ? (end - start) / steps : 0;
  int64_t step_start = start;
  for (int32_t step = 0; step < steps; ++step) {
    int64_t value = step_start;
    for (int32_t frame = 0; frame < COUNT_FRAMES; ++frame) {
      // From 100 to 400 in 3 steps, step_size is 100 and each frame adds 100 / 6 = 16: the first
      // step gives 116, 132 and so on up to 196. The next one starts from 200, not 196, so the
      // rounding loss does not carry over from step to step.
      value += step_size / COUNT_FRAMES;
      values.push_back(value);
    }
    step_start += step_size;
  }
  // Makes up for what both divisions dropped (396 becomes 400 in that example) and keeps the list
  // from ever being empty, which the counter coroutine relies on.
  values.push_back(end);
  return values;
}

void Item_Event_Type5_Effect2::SetGetterPoint(const std::string& begin_str, int64_t point) {
  SetTextAt(gameObject(), "Canvas/over/nowpoint/_dytext_point",
            begin_str + Common::GetValueCommaStr(point));
}

void Item_Event_Type5_Effect2::Select(int32_t index) {
  // The index is still negative until the first accepted tap, so later taps cannot change the pick
  // while the request is under way.
  if (_is_pick_open && _select_index < 0) _select_index = index;
}

void Item_Event_Type5_Effect2::setup_obj() {
  _select_obj_list.clear();
  _select_anim_obj_list.clear();
  const auto& data = _root->GetLeagueResultEtcData().GetEventType5Data();
  if (!data) return;
  const std::vector<int32_t>& values = data->GetValueList();
  // Both lists get one entry per value, null ones included, so that a position in the lists stays
  // equal to the index sent to the server. The scene names count from 1: index 0 is select_1.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    engine::SceneObject* back = gameObject()->Find("Canvas/btn_push/select_" + number);
    engine::SceneObject* face = gameObject()->Find("Canvas/btn/select_" + number);
    _select_obj_list.push_back(back);
    _select_anim_obj_list.push_back(face);
    if (!back || !face) continue;
    SetTextAt(face, "magnification", "x" + std::to_string(values[i]));
    const int32_t index = static_cast<int32_t>(i);
    // The index is captured by value, since each button needs its own number after the loop has
    // moved on.
    back->GetOrAddComponent<ButtonAction>()->SetActionFunction([this, index] { Select(index); });
  }
}

engine::Routine Item_Event_Type5_Effect2::StartWnd_Coroutine() {
  _select_index = -1;
  _is_end = false;
  // The three flags are reset first so that a second run of the window does not see the pick, the
  // end or the closing tap of the one before.
  _isClickWait = true;
  const auto data = _root->GetLeagueResultEtcData().GetEventType5Data();
  if (!data) {
    // Nothing to pick: the reward step goes on.
    _is_end = true;
    co_return;
  }
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  std::shared_ptr<engine::Sprite> bonus_sprite;
  if (data->IsBonusEffect()) {
    int32_t chara_id = -1, pose = -1, costume = -1;
    CharaUtil::ParseCharaPoseCosId(data->GetBonusEffectCharaFullId(), chara_id, pose, costume);
    assets->StartLoadAsset_CharaIcon(_root, chara_id, pose, costume,
                                     Main_League2Result::ASSET_CTRL_KEY);
    // The icon is waited for before the window is activated, so the sprite can be fetched here and
    // set on the panel later without another wait.
    while (!assets->IsEndLoadAsset(Main_League2Result::ASSET_CTRL_KEY)) {
      co_await engine::NextFrame{};
    }
    bonus_sprite = assets->Load2_chara_icon(chara_id, pose, costume);
  }
  gameObject()->SetActive(true);
  setup_obj();
  for (std::size_t i = 0; i < _select_obj_list.size(); ++i) {
    engine::SceneObject* face = _select_anim_obj_list[i];
    engine::SceneObject* back = _select_obj_list[i];
    Play(face, "idle");
    engine::SetShown(face, false);
    engine::SetShown(back, true);
    ShowAt(back, "Icon", false);
    ShowAt(back, "ball", true);
  }
  SetGetterPoint("Get ", data->GetBeforePoint());
  // Taps are refused during the entry animation and its two seconds; the flag turns true only once
  // the introduction is shown.
  _is_pick_open = false;
  const bool chosen_before = data->IsSelected();
  if (chosen_before) {
    // The choice is already stored, so the entry, the wait for a tap and the request are all
    // skipped and the reveal begins directly.
    _select_index = data->GetSelectIndex();
  } else {
    Play(gameObject()->Find("Canvas/entry"), "bousEntry");
    AudioManager::PlaySe("se_0108");
    co_await engine::WaitSeconds{2.0f};
    if (data->IsBonusEffect()) {
      const int32_t max_index = data->GetMaxValueIndex();
      for (std::size_t i = 0; i < _select_obj_list.size(); ++i) {
        const bool is_max = static_cast<int32_t>(i) == max_index;
        ShowAt(_select_obj_list[i], "Icon", is_max);
        engine::SceneObject* image =
            is_max && _select_obj_list[i] ? _select_obj_list[i]->Find("Icon/Image") : nullptr;
        auto* renderer = image ? image->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        if (bonus_sprite) renderer->SetSprite(bonus_sprite);
        // Started without being awaited: the fade runs beside the pick, and the user can tap
        // before it is finished.
        StartRoutine(StartHttp_ExeRssultEventType5Select_Icon_Anim(renderer, 0.15f));
      }
    }
    ShowAt(gameObject(), "Canvas/over/introduction", true);
    _is_pick_open = true;
    while (_select_index < 0) co_await engine::NextFrame{};
    AudioManager::PlaySe("se_5002");
  }
  // The back key stays off from here through the request and the reveal. Both ways out below, the
  // failed pick and the normal close, turn it on again, and a new exit would have to do the same.
  EnableBackKey(false);
  _select_index = Clamp(_select_index);
  ShowAt(gameObject(), "Canvas/over/introduction", false);
  for (std::size_t i = 0; i < _select_obj_list.size(); ++i) {
    // Swaps the sides: faces, still in their idle state, come in and backs go out, which also
    // takes the tap targets away.
    engine::SetShown(_select_anim_obj_list[i], true);
    engine::SetShown(_select_obj_list[i], false);
    if (static_cast<int32_t>(i) == _select_index)
      ShowAt(_select_anim_obj_list[i], "selected", true);
  }
  if (!chosen_before) {
    _is_pick_answered = false;
    engine::Routine request = StartHttp_ExeRssultEventType5Select_php(_select_index);
    co_await request;
    // A failed pick reveals nothing: the stored record would show panel 0 as the hit.
    if (!_is_pick_answered) {
      EnableBackKey(true);
      gameObject()->SetActive(false);
      _is_end = true;
      co_return;
    }
  }
  // The record is fetched again because the answer has been handed to the root in the meantime.
  // The index, points and multiplier of the reveal come from it, with the earlier record as
  // fallback.
  const auto picked = _root->GetLeagueResultEtcData().GetEventType5Data();
  const League2ResultEtcDataEventType5Data& choice = picked ? *picked : *data;
  _select_index = Clamp(choice.GetSelectIndex());
  AudioManager::PlaySe("se_0045");
  if (engine::SceneObject* marker = gameObject()->Find("Canvas/ball_parent")) {
    marker->SetLocalPosition(MarkerPosition(_select_index));
    marker->SetActive(true);
    co_await engine::WaitSeconds{0.4f};
    marker->SetActive(false);
  } else {
    // Waits as long as the marker would have been visible, so the timing of the reveal is the same
    // without it.
    co_await engine::WaitSeconds{0.4f};
  }
  Play(gameObject(), "flash_and_shake");
  const auto chosen = static_cast<std::size_t>(_select_index);
  // Clamping only guarantees 0 to 4, while the list is as long as the value list and may be
  // shorter, so the position is tested here and again when the others open.
  if (chosen < _select_anim_obj_list.size()) Play(_select_anim_obj_list[chosen], "panel_open_hit");
  co_await engine::WaitSeconds{2.0f};
  if (choice.GetAfterPoint() != choice.GetBeforePoint()) {
    engine::Routine counter = StartGetterPointAnim_Coroutine2(
        choice.GetBeforePoint(), choice.GetAfterPoint(), choice.GetSelectValue() - 1);
    co_await counter;
    co_await engine::WaitSeconds{1.0f};
  }
  AudioManager::PlaySe("se_0115");
  for (int32_t index : OpenOrder(_select_index)) {
    const auto i = static_cast<std::size_t>(index);
    if (i < _select_anim_obj_list.size()) Play(_select_anim_obj_list[i], "panel_open");
    co_await engine::WaitSeconds{0.1f};
  }
  co_await engine::WaitSeconds{1.5f};
  EnableBackKey(true);
  ShowAt(gameObject(), "tap_collider", true);
  ArmClose(gameObject(), "tap_collider", this, "Item_Event_Type5_Effect2",
           [this] { OnClickWait(); });
  while (_isClickWait) co_await engine::NextFrame{};
  ShowAt(gameObject(), "tap_collider", false);
  gameObject()->SetActive(false);
  _is_end = true;
}

engine::Routine Item_Event_Type5_Effect2::StartGetterPointAnim_Coroutine2(int64_t start_point,
                                                                          int64_t end_point,
                                                                          int32_t add_step_num) {
  const std::vector<int64_t> values = CounterValues(start_point, end_point, add_step_num);
  // The last value is left out of the animated frames and written after the loop, with no frame
  // wait following it.
  const std::size_t frames = values.size() - 1;
  for (std::size_t i = 0; i < frames; ++i) {
    // Each step is COUNT_FRAMES long: the sound comes at i = 0, 6, 12 and the short pause after i
    // = 5, 11, 17.
    if (i % COUNT_FRAMES == 0) AudioManager::PlaySe("se_0114");
    SetGetterPoint("Get ", values[i]);
    co_await engine::NextFrame{};
    if (i % COUNT_FRAMES == COUNT_FRAMES - 1) co_await engine::WaitSeconds{0.05f};
  }
  SetGetterPoint("Get ", values.back());
}

engine::Routine Item_Event_Type5_Effect2::StartHttp_ExeRssultEventType5Select_php(
    int32_t select_index) {
  GameLib::DataRequestPool::SetFlag(
      static_cast<int32_t>(GameLib::UserDataManager::DataType::EVENT_DATA));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  League2ResultDataI& result = _root->GetLeagueResultData();
  fields.Set("league_man_id", Value(result.GetLeagueManId()));
  fields.Set("select_index", Value(select_index));
  loader->AddRequest(SELECT_KEY, Common::GetWebServerURL(SELECT_PATH), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  // Set once the request is complete, whether or not an answer came back, so a failed pick moves
  // the league state on too.
  if (mgr) mgr->SetLeagueState(Main_League2Result::LEAGUE_STATE_END);
  const Dict* answer = loader->GetResponceData(SELECT_KEY);
  // A failed request is the error panel's.
  if (!answer) co_return;
  // Set before the answer is read: a reading error is only logged, and the window still goes on to
  // the reveal.
  _is_pick_answered = true;
  ReadStatus status;
  _root->ReadPickAnswer(*answer, status);
  if (!status) engine::LogError("League2Result: panel pick answer: " + status.error());
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  const char* key = Main_League2Result::ASSET_CTRL_KEY;
  // The pictures are loaded after the answer, since reading it can change the reward list. The
  // caller awaits this routine, so the reveal starts once they are in.
  assets->StartLoadAsset_Item(_root, ItemManager::ITEM_ID::GAME_SKIP_ITEM, key);
  for (const RewardNode& reward : result.GetRewardEventPointList())
    LoadRewardPictures(_root, reward, key);
  while (!assets->IsEndLoadAsset(key)) co_await engine::NextFrame{};
}

engine::Routine Item_Event_Type5_Effect2::StartHttp_ExeRssultEventType5Select_Icon_Anim(
    engine::SpriteRenderer* icon, float start_alpha) {
  engine::Color color = icon->color();
  color.a = start_alpha;
  icon->SetColor(color);
  co_await engine::WaitSeconds{3.0f};
  float alpha = start_alpha;
  while (alpha < 1.0f) {
    color.a = alpha;
    icon->SetColor(color);
    alpha += alpha < 0.3f ? 0.0001f : 0.0003f;
    co_await engine::NextFrame{};
  }
  // The loop ends as soon as alpha reaches or passes 1 without drawing that value, so full opacity
  // is written here.
  color.a = 1.0f;
  icon->SetColor(color);
}

}  // namespace League2Result
