/*
 * Fills and runs the bingo windows: the goal detail with its jump buttons, the list of line
 * rewards, the window of received rewards, and the thumbnails that choose a card. Each component
 * looks up its child objects by path when it is first filled and keeps the references. The two
 * list windows share the helpers at the top: they find the list, empty it, build a pool of rows
 * once and hand over entries that point at RewardData, which each row draws through SetData. Fill
 * a list window with Init before Open, which shows it and switches on its list camera.
 */
#include "missions/bingo/BingoDialogs.h"

#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/text/Strings.h"
#include "foundation/common/CommonScene.h"
#include "missions/MissionParts.h"
#include "missions/challenge/ChallengeRules.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/list/ScrollControlListObject.h"

namespace Bingo {

namespace {

constexpr const char* kListPath = "detail/Scroll/ScrollList/Tab1/Window/List/List";
constexpr const char* kListCameraPath = "detail/Scroll/ScrollList/Tab1/List Camera";
constexpr int32_t kDetailWrap = 30;

// A path that is not found leaves the field unset, so the next call searches again. This makes the
// FindObj methods cheap to call before each fill.
void FindOnce(engine::ObjRef<engine::SceneObject>& field, const engine::SceneObject* root,
              const char* path) {
  if (!field) field = Missions::Find(root, path);
}

// A reward without an object passes a null sprite on, so the picture set for an earlier reward is
// not left in place.
void SetIcon(engine::SceneObject* obj, const RewardData& reward) {
  if (!obj) return;
  if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(reward.GetIconSprite());
}

// Closed for the user, or no such scene in this build: either way the club stands in for it.
bool SkillMixerClosed(const std::string& path) {
  // Paths that do not name this scene are never closed. The engine is tested before its scene list
  // is asked, and a missing engine counts as closed.
  if (path.find(BingoDetailDialog::SKILL_MIXER) == std::string::npos) return false;
  engine::Engine* engine = engine::Engine::Current();
  return !UserInfo::GetInstance()->OpenSkillMixerFlg || !engine ||
         !engine->scenes().IsRegistered(BingoDetailDialog::SKILL_MIXER);
}

// The label is switched separately, so hiding the button alone could leave its text on screen.
void ShowButton(ButtonAction2* button, engine::SceneObject* label, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
  engine::SetShown(label, shown);
}

// The list under a window: found once, held by the window base.
ScrollControlList* WindowList(ConfirmBase& window) {
  // Null when the path or the component is missing, and callers must test for it. Nothing is
  // stored then, so a later call tries again.
  if (!window.GetScrollList()) {
    auto* obj = Missions::Find(window.gameObject(), kListPath);
    auto* list = obj ? obj->GetComponent<ScrollControlList>() : nullptr;
    if (!list) return nullptr;
    // The rows take the list's layer, which only the list camera draws.
    list->SetParent(obj);
    window.SetScrollList(list);
  }
  return window.GetScrollList();
}

// The window template keeps its list camera off while closed.
void EnableListCamera(const engine::SceneObject* window) {
  engine::SceneObject* camera = Missions::Find(window, kListCameraPath);
  if (!camera) return;
  if (auto* c = camera->GetComponent<engine::Camera>()) c->SetEnabled(true);
  if (auto* c = camera->GetComponent<ScrollControlListCamera>()) c->SetEnabled(true);
  if (auto* c = camera->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(true);
}

// A pool of rows of `row_template`, each refreshed with the reward its entry holds.
template <class Row>
void MakePool(ScrollControlList& list, const char* row_template, size_t count) {
  // The entries are untyped, so this cast is right only if each one points exactly at a
  // RewardData, not at the line or cell around it. Keep that in mind when building entries for
  // these lists.
  const ScrollControlList::DelegateFunc fill = [](ScrollControlListObject* row,
                                                  const ScrollControlList::Data& entry) {
    auto* reward = static_cast<const RewardData*>(entry.get());
    Row* view = row ? row->gameObject()->GetComponent<Row>() : nullptr;
    if (view && reward) view->SetData(*reward);
  };
  list.ClearObjectList();
  for (size_t i = 0; i < count; ++i) {
    engine::SceneObject* row = Missions::Make(row_template, list.gameObject());
    list.AddBaseObject(row, fill, fill);
    // The window may still be closed: its rows take the list's layer all the same.
    if (row) CommonScene::SetLayer2(row, list.gameObject()->layer());
  }
}

// Clears the number of entries before a new fill. The offset differs by window: 1 for the reward
// list, 0 for the received rewards.
void EmptyList(ScrollControlList& list, int reverse_offset) {
  list.SetNum(0);
  list.SetUseBaseObject(true);
  list.SetReverseOffset(reverse_offset);
}

// Call it after the pool exists: the entries are set first, then the positions and the rows are
// updated.
void ShowEntries(ScrollControlList& list, const std::vector<std::shared_ptr<void>>& entries) {
  list.SetBaseObjectList(entries);
  list.UpdatePos();
  list.UpdateBaseObject(true, true);
}

}  // namespace

// --- goal detail ----------------------------------------------------------------------------

void BingoDetailDialog::FindObj() {
  const engine::SceneObject* root = gameObject();
  FindOnce(_icon, root, "detail/icon/image");
  FindOnce(_text_message, root, "detail/text/dytext_challenge_title");
  FindOnce(_text_detail_message, root, "detail/text/dytext_challenge_detail");
  FindOnce(_text_reward, root, "detail/text/dytext_item");
  FindOnce(_text_challenge_now, root, "detail/text/text_challenge_now");
  // The button actions hold this reference and test it before use, so a press after the dialog is
  // gone does nothing.
  engine::ObjRef<BingoDetailDialog> self(this);
  // The action is added only when the button is first found. FindObj runs at each Open, and adding
  // it each time would make one press jump several times. The action reads the current cell when
  // pressed, so one registration serves all cells.
  if (!_btnTransition) {
    if (auto* obj = Missions::Find(root, "detail/Canvas/grp_button/button_gotoTargetScene")) {
      _btnTransition = obj->GetComponent<ButtonAction2>();
      _btnTransitionText = Missions::Find(obj, "Text");
      if (_btnTransition)
        _btnTransition->AddActionFunction([self] {
          if (self) self->TransitionAction1();
        });
    }
  }
  if (!_btnTransition2) {
    if (auto* obj = Missions::Find(root, "detail/Canvas/grp_button/button_gotoTargetScene2")) {
      _btnTransition2 = obj->GetComponent<ButtonAction2>();
      _btnTransitionText2 = Missions::Find(obj, "Text");
      if (_btnTransition2)
        _btnTransition2->AddActionFunction([self] {
          if (self) self->TransitionAction2();
        });
    }
  }
}

// The master texts use "@" for a space: "Win@3@games" becomes "Win 3 games". The parameter is a
// copy, so the cell's text is unchanged.
std::string BingoDetailDialog::MessageText(std::string message) {
  engine::ReplaceAll(message, "@", " ");
  return message;
}

void BingoDetailDialog::Open(std::shared_ptr<BingoUnitData> bingo_unit_data) {
  FindObj();
  _bingo_unit_data = std::move(bingo_unit_data);
  // Without a cell the window is not opened, and the texts of the last cell stay as they were.
  if (!_bingo_unit_data) return;
  const BingoUnitData& cell = *_bingo_unit_data;
  Missions::SetText(_text_message.get(), MessageText(cell._message));
  // The text component wraps the long text; an object without one gets it unwrapped.
  if (engine::SceneObject* detail = _text_detail_message.get()) {
    if (auto* unit = detail->GetComponent<TextUnit>())
      unit->SetText3(cell._detail_message, kDetailWrap);
    else
      Missions::SetText(detail, cell._detail_message);
  }
  SetIcon(_icon.get(), cell._reward_data_cls);
  Missions::SetText(_text_reward.get(), cell._reward_data_cls.NameAndCount());
  // A value of 3 with a goal of 5 reads "Completion Status 3/5". The value is not capped at the
  // goal.
  Missions::SetText(_text_challenge_now.get(), "Completion Status " +
                                                   std::to_string(cell._unit_value) + "/" +
                                                   std::to_string(cell._clear_value));
  const BingoUnitTypeDataM* type = cell.GoalType();
  // Cells of the older form have no goal type and so no jumps. An empty first path hides both
  // buttons, even if a second path is set.
  if (!type || type->_scene_path.empty()) {
    ShowButton(_btnTransition.get(), _btnTransitionText.get(), false);
    ShowButton(_btnTransition2.get(), _btnTransitionText2.get(), false);
  } else {
    ShowButton(_btnTransition.get(), _btnTransitionText.get(), true);
    Missions::SetText(_btnTransitionText.get(), JumpLabel(type->_scene_path, type->_scene_name));
    const bool second = !type->_scene_path2.empty();
    ShowButton(_btnTransition2.get(), _btnTransitionText2.get(), second);
    if (second)
      Missions::SetText(_btnTransitionText2.get(),
                        JumpLabel(type->_scene_path2, type->_scene_name2));
  }
  // Comes last, so the window appears with its new contents.
  On();
}

// Asks the same question as JumpTarget, so the label and the scene the button leads to agree. A
// change to one needs the other.
std::string BingoDetailDialog::JumpLabel(const std::string& scenePath, const std::string& name) {
  return SkillMixerClosed(scenePath) ? SKILL_MIXER_CLOSED_LABEL : name;
}

// Looks the goal up at the press and does nothing if the cell has none.
void BingoDetailDialog::TransitionAction1() {
  const BingoUnitTypeDataM* type = _bingo_unit_data ? _bingo_unit_data->GoalType() : nullptr;
  if (type) TransitionActionSub(type->_scene_path);
}

void BingoDetailDialog::TransitionAction2() {
  const BingoUnitTypeDataM* type = _bingo_unit_data ? _bingo_unit_data->GoalType() : nullptr;
  if (type) TransitionActionSub(type->_scene_path2);
}

std::optional<std::string> BingoDetailDialog::JumpTarget(const std::string& scenePath) {
  if (scenePath.empty()) return std::nullopt;
  // The closed test goes before the address is built, so the club scene replaces the whole jump,
  // not part of its path.
  if (SkillMixerClosed(Challenge::ReplaceRuns(scenePath, "scene://", "")))
    return std::string(SKILL_MIXER_CLOSED_SCENE);
  return Challenge::JumpAddress(scenePath);
}

void BingoDetailDialog::TransitionActionSub(const std::string& scenePath) {
  // An empty path gives no target, and the press is ignored.
  if (const auto address = JumpTarget(scenePath)) Missions::LoadScene(*address);
}

PITCH_REGISTER_COMPONENT(BingoDetailDialog)

// --- rows -----------------------------------------------------------------------------------

void BingoReward::FindObj() {
  const engine::SceneObject* root = gameObject();
  FindOnce(_icon_obj, root, "icon/image");
  FindOnce(_text_message, root, "dytext_requirement");
  FindOnce(_text_reward, root, "dytext_item");
  FindOnce(_clear_obj, root, "display_complete");
  FindOnce(_not_clear_obj, root, "display_noncomplete");
}

// Exactly one of the two marks is shown: state 0 gives the incomplete one, 1 and 2 the complete
// one. Both are set each time because a row is used again for other rewards.
void BingoReward::SetData(const RewardData& reward_data) {
  FindObj();
  SetIcon(_icon_obj.get(), reward_data);
  Missions::SetText(_text_message.get(), reward_data._message);
  Missions::SetText(_text_reward.get(), reward_data.NameAndCount());
  engine::SetShown(_clear_obj.get(), reward_data.IsClear());
  engine::SetShown(_not_clear_obj.get(), !reward_data.IsClear());
}

PITCH_REGISTER_COMPONENT(BingoReward)

void BingoReceiveReward::FindObj() {
  FindOnce(_icon_obj, gameObject(), "icon/image");
  FindOnce(_text_reward, gameObject(), "dytext_item");
}

namespace {
// One hook for all rows. As a local static it is built at the first call, so it can be set safely
// during static initialisation too.
PresentReceivedHook& ReceivedRow() {
  static PresentReceivedHook hook;
  return hook;
}
}  // namespace

// Replaces the hook set before; an empty one brings back the plain row.
void SetPresentReceivedHook(PresentReceivedHook hook) {
  ReceivedRow() = std::move(hook);
}

void BingoReceiveReward::SetData(const RewardData& reward_data) {
  const PresentReceivedHook& hook = ReceivedRow();
  // The hook goes first, and true from it means the row is done, so the lookup and fill below are
  // skipped. A reward without an object is never passed to it.
  if (hook && reward_data._obj_data && hook(gameObject(), *reward_data._obj_data)) return;
  FindObj();
  SetIcon(_icon_obj.get(), reward_data);
  Missions::SetText(_text_reward.get(), reward_data.NameAndCount());
}

PITCH_REGISTER_COMPONENT(BingoReceiveReward)

// --- reward list ----------------------------------------------------------------------------

void BingoRewardListDialog::FindObj() {
  const engine::SceneObject* root = gameObject();
  FindOnce(_icon_obj, root, "detail/complete_list/icon/image");
  FindOnce(_clear_obj, root, "detail/complete_list/display_complete");
  FindOnce(_no_clear_obj, root, "detail/complete_list/display_noncomplete");
  FindOnce(_text_reward, root, "detail/complete_list/dytext_item");
  FindOnce(_text_challenge, root, "detail/complete_list/dytext_requirement");
}

void BingoRewardListDialog::Init(const std::shared_ptr<BingoData>& bingo_data) {
  FindObj();
  // Without a card the window keeps what it showed before.
  if (!bingo_data) return;
  const RewardData& reward = bingo_data->_reward_data_cls;
  SetIcon(_icon_obj.get(), reward);
  Missions::SetText(_text_reward.get(), reward.NameAndCount());
  Missions::SetText(_text_challenge.get(), COMPLETED_TEXT);
  engine::SetShown(_clear_obj.get(), reward.IsClear());
  engine::SetShown(_no_clear_obj.get(), !reward.IsClear());
  InitScrollList(bingo_data);
}

void BingoRewardListDialog::InitScrollList(const std::shared_ptr<BingoData>& bingo_data) {
  ScrollControlList* list = WindowList(*this);
  _entries.clear();
  for (const auto& line : bingo_data->_line_data_list)
    _entries.push_back(std::shared_ptr<void>(line, &line->_reward_data_cls));
  if (!list) return;
  EmptyList(*list, 1);
  // Cleared only after a list was found, so a call without one leaves the pool to a later call.
  // Further cards use the same rows again.
  if (_is_first) {
    _is_first = false;
    MakePool<BingoReward>(*list, ROW_TEMPLATE, bingo_data->_line_data_list.size());
  }
  ShowEntries(*list, _entries);
}

void BingoRewardListDialog::Open() {
  // The window is shown first and its list camera switched on after it.
  On();
  EnableListCamera(gameObject());
}

PITCH_REGISTER_COMPONENT(BingoRewardListDialog)

// --- received rewards -----------------------------------------------------------------------

void BingoRewardReceiveDialog::FindObj() {
  const engine::SceneObject* root = gameObject();
  FindOnce(_panel_reward_obj, root, "detail/text/text_panel_reward");
  FindOnce(_line_reward_obj, root, "detail/text/text_line_reward");
  FindOnce(_comp_reward_obj, root, "detail/text/text_complete_reward");
}

void BingoRewardReceiveDialog::Init(
    const std::vector<std::shared_ptr<const RewardData>>& reward_data_list, int32_t reward_type) {
  FindObj();
  // Set here and once more in Open, where the base may have replaced it.
  if (ButtonAction* close = GetButtonClose()) close->SetPlaySe(CLOSE_SE);
  // A type outside PANEL to COMP leaves the three headings as they are; within it exactly one is
  // shown.
  if (reward_type >= PANEL && reward_type <= COMP) {
    engine::SetShown(_panel_reward_obj.get(), reward_type == PANEL);
    engine::SetShown(_line_reward_obj.get(), reward_type == LINE);
    engine::SetShown(_comp_reward_obj.get(), reward_type == COMP);
  }
  InitScrollList(reward_data_list);
}

void BingoRewardReceiveDialog::InitScrollList(
    const std::vector<std::shared_ptr<const RewardData>>& reward_data_list) {
  std::vector<std::shared_ptr<void>> entries;
  for (const auto& reward : reward_data_list)
    entries.push_back(std::const_pointer_cast<RewardData>(reward));
  // Stored before the list is looked up, so the count is right even without a list.
  _entry_count = entries.size();
  ScrollControlList* list = WindowList(*this);
  if (!list) return;
  EmptyList(*list, 0);
  if (_is_first) {
    _is_first = false;
    // The pool has a fixed size, whatever the number of rewards in the first call.
    MakePool<BingoReceiveReward>(*list, ROW_TEMPLATE, POOL_SIZE);
  }
  ShowEntries(*list, entries);
  // After the entries are set, so the bar can be scaled to the filled list.
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
}

void BingoRewardReceiveDialog::Open() {
  On();
  // The base gives the close button its own sound when the window first wakes.
  if (ButtonAction* close = GetButtonClose()) close->SetPlaySe(CLOSE_SE);
  EnableListCamera(gameObject());
}

PITCH_REGISTER_COMPONENT(BingoRewardReceiveDialog)

// --- thumbnail ------------------------------------------------------------------------------

void BingoThumbnail::FindObj() {
  FindOnce(_select_img_obj, gameObject(), "Selected/img");
  FindOnce(_no_select_img_obj, gameObject(), "None/img");
}

void BingoThumbnail::Init(std::shared_ptr<engine::Sprite> select_sprite,
                          std::shared_ptr<engine::Sprite> no_select_sprite, int32_t bingo_index,
                          SelectThumbnailFunc func) {
  FindObj();
  if (_select_img_obj)
    if (auto* renderer = _select_img_obj->GetComponent<engine::SpriteRenderer>())
      renderer->SetSprite(std::move(select_sprite));
  if (_no_select_img_obj)
    if (auto* renderer = _no_select_img_obj->GetComponent<engine::SpriteRenderer>())
      renderer->SetSprite(std::move(no_select_sprite));
  _bingo_index = bingo_index;
  _thumbnail_func = std::move(func);
  if (auto* button = gameObject()->GetComponent<ButtonAction>()) {
    engine::ObjRef<BingoThumbnail> self(this);
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self] {
      if (!self) return;
      // The selection changes before the callback, which therefore already finds this thumbnail
      // selected. The index is read at the press, so it is the one from the latest Init.
      self->Select(true);
      if (self->_thumbnail_func) self->_thumbnail_func(self->_bingo_index);
    });
  }
}

void BingoThumbnail::SetTouchable(bool on) {
  if (auto* area = gameObject()->GetComponent<engine::BoxCollider2D>()) area->SetEnabled(on);
}

// A selected thumbnail takes no touches, so it cannot be chosen twice in a row. Selecting A calls
// Select(false) on B, which shows B as unselected, makes it touchable and returns before the loop.
// That early return keeps thumbnails that list each other from calling back and forth without end.
void BingoThumbnail::Select(bool is_select) {
  SetTouchable(!is_select);
  engine::SetShown(_select_img_obj.get(), is_select);
  engine::SetShown(_no_select_img_obj.get(), !is_select);
  if (!is_select) return;
  for (auto& other : _other_list)
    if (other) other->Select(false);
}

bool BingoThumbnail::IsSelected() const {
  // The shown picture is the state itself; no flag is kept beside it. Before the picture has been
  // found the answer is false.
  return _select_img_obj && _select_img_obj->activeSelf();
}

// The list must not hold this thumbnail itself, or Select(true) would undo its own selection in
// the loop.
void BingoThumbnail::SetOtherThumbnail(std::vector<engine::ObjRef<BingoThumbnail>> other_list) {
  _other_list = std::move(other_list);
}

PITCH_REGISTER_COMPONENT(BingoThumbnail)

}  // namespace Bingo
