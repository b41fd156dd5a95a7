/*
 * Runs the rental point panel from its first drawing to the reward animations. Startup reads the
 * reward chain into a threshold list, builds the gauge on it and draws the first state, so it has
 * to come before StartAnim. StartAnim then either reports back at once or starts a routine that
 * moves the gauge one step per frame and redraws the text and bar. When the fill ends, the passed
 * count decides which reward animation starts, and the callback is run without waiting for it.
 */
#include "league/result/windows/RentalPointItem.h"

#include <array>
#include <string>
#include <utility>

#include "data/item/ItemData.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "display/icon/ObjectIconKinds.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonText.h"
#include "league/result/Main_League2Result.h"
#include "league/result/records/ResultSideRecords.h"
#include "league/result/windows/PointGauge.h"
#include "league/result/windows/ResultText.h"

namespace League2Result {
namespace {

// The two case roots are switched against each other. The bar, the current icon and the point
// texts lie under the first, so they vanish with it; the next-reward box lies outside both and is
// shown or hidden on its own.
constexpr const char* kNotGotten = "animation_root/_case_itemNotGotten";
constexpr const char* kGotten = "animation_root/_case_itemGotten";
constexpr const char* kBar = "animation_root/_case_itemNotGotten/rentalP_gage/gage_rentalp";
constexpr const char* kIcon = "animation_root/_case_itemNotGotten/Icon";
constexpr const char* kNext = "animation_root/next_item";
constexpr const char* kNextIcon = "animation_root/next_item/Icon";
constexpr const char* kMax = "animation_root/_case_itemNotGotten/_dytext_rentalP_Max";
constexpr const char* kBefore = "animation_root/_case_itemNotGotten/_dytext_rentalP_before";
constexpr const char* kAfter = "animation_root/_case_itemNotGotten/_dytext_rentalP_after";
constexpr const char* kSlash = "animation_root/_case_itemNotGotten/slash";

// Just the first entry of a row's reward list is used; an empty list gives no reward.
std::optional<RewardNode> FirstReward(const RentalRewardDataM& row) {
  std::vector<RewardNode> rewards = RewardNode::CreateRewardNodeList_fromStr(row.GetRewardList());
  if (rewards.empty()) return std::nullopt;
  return rewards.front();
}

void DrawIconAt(engine::SceneObject* root, const char* path, const RewardNode& reward) {
  if (engine::SceneObject* icon = root->Find(path)) {
    RentalPointItem::SetIcon(*icon->GetOrAddComponent<ObjectIcon>(), reward);
  }
}

}  // namespace

// Defined here and not in the header because the unique_ptr needs the full PointGauge type, which
// the header only declares.
RentalPointItem::RentalPointItem() = default;
RentalPointItem::~RentalPointItem() = default;

// Written out because a unique_ptr cannot be copied: the copy gets its own gauge at the same
// position, while the root pointer is shared. The reward animation flag is left at false, as the
// copy has no routine running. A new field has to be added to this list, or copies will hold its
// default.
RentalPointItem::RentalPointItem(const RentalPointItem& other)
    : engine::Component(other),
      _root(other._root),
      _max_point_list(other._max_point_list),
      _point_gauge(other._point_gauge ? std::make_unique<PointGauge>(*other._point_gauge)
                                      : nullptr),
      _reward_get_flg(other._reward_get_flg),
      _multi_get_flg(other._multi_get_flg),
      _last_reward_id(other._last_reward_id),
      _reward_data(other._reward_data),
      _next_reward_data(other._next_reward_data),
      _after_anim_func(other._after_anim_func) {}

void RentalPointItem::Startup(Main_League2Result& root, int32_t start_point, int32_t end_point,
                              bool reward_get_flg, bool multi_get_flg,
                              AfterAnimFunc after_anim_func) {
  _root = &root;
  _after_anim_func = std::move(after_anim_func);
  _multi_get_flg = multi_get_flg;
  const auto& points = root.GetRentalPointData();
  // Without point data the chain is looked up from id 0, and the row lookup decides what comes of
  // it.
  _last_reward_id = points ? points->GetRewardLastId() : 0;
  _max_point_list = BuildRentalThresholds(
      _last_reward_id, end_point, [&root](int32_t id) -> std::optional<RentalRewardStep> {
        const RentalRewardDataM* row = root.GetRentalRewardData(id);
        if (!row) return std::nullopt;
        return RentalRewardStep{row->GetRewardNextId(), row->GetMaxRentalPoint()};
      });
  // The multi flag selects the gauge's repeat mode, and later also which reward animation runs.
  _point_gauge = std::make_unique<PointGauge>(start_point, end_point, _max_point_list,
                                              PointGauge::CNT_MAX, multi_get_flg);
  // The "Next" box shows only a reward that comes next: a chain that does not read has none.
  ShowAt(gameObject(), kNext, false);
  ChangeReward(_last_reward_id);
  const int64_t held =
      DisplayServices::Get().GetItemNum(std::to_string(ItemManager::ITEM_ID::RENTAL_POINT));
  SetTextAt(gameObject(), "animation_root/rentalPointNum/_dytext_own_rentalPoint",
            CommonText::GetValueCommaStr(held));
  // With an empty threshold list this is the largest int32_t, so the bar is drawn against a
  // maximum that the points do not come near.
  const int32_t first_max = _point_gauge->GetMaxAt(0);
  DrawBar(_point_gauge->GetPoint(), first_max);
  _reward_get_flg = reward_get_flg;
  if (_reward_get_flg) {
    DrawAfterGetReward();
  } else {
    DrawBeforeGetReward(_point_gauge->GetPoint(), end_point, first_max);
  }
}

// Returning the successor's id lets the fill walk the chain: the id from one call is the argument
// of the next. A missing row changes nothing on screen.
int32_t RentalPointItem::ChangeReward(int32_t reward_id) {
  const RentalRewardDataM* row = _root ? _root->GetRentalRewardData(reward_id) : nullptr;
  if (!row) return 0;
  // A row without a reward keeps the former icon and the former stored reward.
  if (auto reward = FirstReward(*row)) {
    _reward_data = reward;
    DrawIconAt(gameObject(), kIcon, *reward);
  }
  const int32_t next_id = row->GetRewardNextId();
  const RentalRewardDataM* next = _root->GetRentalRewardData(next_id);
  const std::optional<RewardNode> next_reward = next ? FirstReward(*next) : std::nullopt;
  // The chain's last reward has nothing after it: no empty box, nor the one it showed before.
  ShowAt(gameObject(), kNext, next_reward.has_value());
  if (next_reward) {
    _next_reward_data = next_reward;
    DrawIconAt(gameObject(), kNextIcon, *next_reward);
  }
  return next_id;
}

// The running value starts out from the gauge, so before the first step it equals the start text.
// The maximum is shown by whether the list has entries and not by its value, because an empty list
// arrives here as a huge number.
void RentalPointItem::DrawBeforeGetReward(int32_t start_point, int32_t /*end_point*/,
                                          int32_t max_point) {
  ShowAt(gameObject(), kGotten, false);
  ShowAt(gameObject(), kNotGotten, true);
  SetTextAt(gameObject(), kBefore, std::to_string(start_point));
  // A broken chain gives no threshold to show.
  const bool has_max = !_max_point_list.empty();
  SetTextAt(gameObject(), kMax, has_max ? std::to_string(max_point) : std::string());
  ShowAt(gameObject(), kSlash, has_max);
  SetTextAt(gameObject(), kAfter,
            std::to_string(_point_gauge ? _point_gauge->GetPoint() : start_point));
}

void RentalPointItem::DrawAfterGetReward() {
  ShowAt(gameObject(), kNotGotten, false);
  ShowAt(gameObject(), kGotten, true);
}

void RentalPointItem::DrawBar(int32_t now, int32_t max) {
  engine::SceneObject* bar_obj = gameObject()->Find(kBar);
  auto* bar = bar_obj ? bar_obj->GetOrAddComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  if (!bar) return;
  bar->SetParam(now, max, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

void RentalPointItem::StartAnim() {
  // The got flag is true by default, so a panel that has not been set up takes this way too.
  if (_reward_get_flg || !_point_gauge) {
    RunAfterAnim();
    return;
  }
  StartRoutine(UpdateAnim());
}

void RentalPointItem::RunAfterAnim() {
  // The member is emptied before the call, so one Startup leads to at most one call, even if the
  // callback comes back here. The local copy keeps the callable alive while it runs.
  if (AfterAnimFunc func = std::exchange(_after_anim_func, nullptr)) func();
}

bool RentalPointItem::IsFillEnd() const {
  return _reward_get_flg || !_point_gauge || _point_gauge->IsEnd();
}

int32_t RentalPointItem::GetOverMaxCnt() const {
  return _point_gauge ? _point_gauge->GetOverMaxCnt() : 0;
}

void RentalPointItem::SkipGauge() {
  if (!_point_gauge || _point_gauge->IsEnd()) return;
  // Moves the gauge alone. The text and bar follow on the next pass of UpdateAnim, whose own step
  // is then held at the last frame.
  _point_gauge->Skip();
  AudioManager::StopSe(FILL_SE);
}

engine::Routine RentalPointItem::UpdateAnim() {
  AudioManager::PlaySe(FILL_SE, std::nullopt, true);
  int32_t next_id = ChangeReward(_last_reward_id);
  int32_t passed = 0;
  int32_t max = _point_gauge->GetMaxAt(0);
  while (true) {
    // Tested before the step, because the flag was set by the previous one. The full bar thus
    // stays a frame with the old reward and maximum; then the next reward comes in and the step
    // shows the remainder. In single mode the flag is not set, so the reward stays.
    if (_point_gauge->IsOverMax() && _point_gauge->GetOverMaxCnt() != passed) {
      passed = _point_gauge->GetOverMaxCnt();
      next_id = ChangeReward(next_id);
      max = _point_gauge->GetMaxAt(passed);
      SetTextAt(gameObject(), kMax, std::to_string(max));
    }
    _point_gauge->AddPointByCnt(1);
    SetTextAt(gameObject(), kAfter, std::to_string(_point_gauge->GetPoint()));
    DrawBar(_point_gauge->GetPoint(), max);
    // Checked after drawing and before the wait, so the end value is on screen when the loop is
    // left.
    if (_point_gauge->IsEnd()) break;
    co_await engine::NextFrame{};
  }
  AudioManager::StopSe(FILL_SE);
  StartRewardAnim();
}

void RentalPointItem::StartRewardAnim() {
  // No threshold passed hands nothing out.
  if (GetOverMaxCnt() > 0) {
    // The routine is started, not awaited, so the callback below can bring up the ways out while a
    // reward is still being shown. IsRewardAnimRunning tells whether that is so.
    StartRoutine(_multi_get_flg ? UpdateRewardAnimMulti(GetOverMaxCnt()) : UpdateRewardAnim());
  }
  RunAfterAnim();
}

// The reward is taken by reference and read in a coroutine, so it has to outlive the wait. Both
// callers await this routine and pass a member or a local of their own frame.
engine::Routine RentalPointItem::PlayRewardGet(engine::SceneObject* anim,
                                               const RewardNode& reward) {
  DrawIconAt(anim, "animation_base/Icon", reward);
  SetTextAt(anim, "animation_base/_dytext_name",
            Main_League2Result::RewardObjectName(reward) + "×" + std::to_string(reward._num));
  // Switched off first so that switching on is a real change even if the object was already
  // active.
  anim->SetActive(false);
  anim->SetActive(true);
  engine::Routine wait = WaitAnimEndAt(anim, "animation_base");
  co_await wait;
  anim->SetActive(false);
}

engine::Routine RentalPointItem::UpdateRewardAnim() {
  engine::SceneObject* parent = gameObject()->parent();
  // The animation object is looked up under the parent, beside this panel. When it or the reward
  // is missing, the routine leaves before the running flag is raised, so the flag cannot stick.
  engine::SceneObject* anim = parent ? parent->Find(REWARD_ANIM) : nullptr;
  if (!anim || !_reward_data) co_return;
  _is_reward_anim = true;
  AudioManager::PlaySe(REWARD_SE);
  engine::Routine one = PlayRewardGet(anim, *_reward_data);
  co_await one;
  // The got state comes after the animation, so the filled bar stays visible while it plays.
  DrawAfterGetReward();
  _is_reward_anim = false;
}

// Walks the chain again from the first id, one row per passed threshold: a count of 2 shows the
// first reward, then its successor's. The sound is played once for the whole run.
engine::Routine RentalPointItem::UpdateRewardAnimMulti(int32_t num) {
  engine::SceneObject* parent = gameObject()->parent();
  engine::SceneObject* anim = parent ? parent->Find(REWARD_ANIM) : nullptr;
  if (!anim) co_return;
  _is_reward_anim = true;
  AudioManager::PlaySe(REWARD_SE);
  int32_t id = _last_reward_id;
  for (int32_t i = 0; i < num; ++i) {
    const RentalRewardDataM* row = _root->GetRentalRewardData(id);
    if (!row) break;
    // Moved on before the reward is read, so a row without one is skipped and still uses up its
    // turn.
    id = row->GetRewardNextId();
    const auto reward = FirstReward(*row);
    if (!reward) continue;
    engine::Routine one = PlayRewardGet(anim, *reward);
    co_await one;
  }
  _is_reward_anim = false;
}

// Items and currency take the first id alone, characters all three. The fallback reads the
// reward's own id and not the array.
void RentalPointItem::SetIcon(ObjectIcon& icon, const RewardNode& objct_data) {
  namespace Kinds = ObjectIconKinds;
  const std::array<int32_t, 3> ids = objct_data.CreateIconIdAry();
  switch (objct_data._type) {
    case RewardNode::TYPE_ITEM:
      icon.SetIcon(Kinds::TYPE::ITEM, Kinds::SIZE::SIZE_76, ids[0], 0, 0, Kinds::FRAME::NOT_TOUCH);
      break;
    case RewardNode::TYPE_G:
      icon.SetIcon(Kinds::TYPE::G, Kinds::SIZE::SIZE_76, ids[0], 0, 0, Kinds::FRAME::NOT_TOUCH);
      break;
    case RewardNode::TYPE_CHARA:
      icon.SetIcon(Kinds::TYPE::CHARA, Kinds::SIZE::SIZE_96, ids[0], ids[1], ids[2],
                   Kinds::FRAME::NOT_TOUCH);
      break;
    default:
      // Other kinds draw as a heroine of that id in her first outfit.
      icon.SetIcon(Kinds::TYPE::CHARA, Kinds::SIZE::SIZE_96, objct_data._id, 0, 0,
                   Kinds::FRAME::NOT_TOUCH);
      break;
  }
}

}  // namespace League2Result
