/*
 * Runs the skill mixer scene from loading to the shown result. InitScene wires the dialogs and
 * buttons and starts a coroutine that fetches the user's state, builds the held list, loads the
 * assets and only then reports the scene ready. Steppers in the pooled rows change the selection,
 * and at five units the mix buttons open the composition dialog. Its confirmation, for a paid mix
 * after a second question, leads to ExeMix, which sends the items and starts the production;
 * AfterSSP then shows the result and refreshes the list. Coroutines and callbacks share the
 * selection, the prepared mix and the last result as members, so the order in which these are
 * filled and cleared matters.
 */
#include "chara/growth/mixer/SkillMixerManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/mixer/SkillMixerDialogComposition.h"
#include "chara/growth/mixer/SkillMixerDialogResult.h"
#include "chara/growth/mixer/SkillMixerSSP.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/StdChara.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "sortfilter/sort/SortProcessType.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListObject.h"

namespace SkillMixer {

namespace {

constexpr int kPoolRows = 6;
// Startup loads and DestoryScene unloads from this one list, so each sound loaded is also
// released. A sound the scene plays, such as the one in AfterSSP, belongs here.
constexpr const char* kSounds[] = {"se_0021", "se_5072", "se_5073",
                                   "se_5075", "se_5076", "se_0107"};

constexpr const char* kFooterMessage = "Let's try this puppy out!";
constexpr const char* kSortLabel = "_dytext_sort_type";
constexpr int32_t kPlace =
    static_cast<int32_t>(SortFilterPlaceSetting::PlaceSettingController::PlaceId::SkillMixer);

// Null when the game manager, its footer manager or a current footer is missing; callers test for
// it.
engine::SceneObject* NowFooter() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  auto* footers = mgr ? mgr->GetFooterManager() : nullptr;
  return footers ? footers->GetNowFooter() : nullptr;
}

// The character screens' request and back-key helpers.
using Chara::Training::EnableBackKey;
using Chara::Training::Send;

// The result animations the scene plays once before it shows, in this order.
constexpr SuccessState kWarmUp[] = {SuccessState::EXCELLENT, SuccessState::FAILURE,
                                    SuccessState::GOOD, SuccessState::SUCCESS};

// A routine started on the system behaviour is not tied to this scene's component, so it has to
// check that the manager still exists after each wait.
engine::Component* Runner(engine::Component* fallback) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr && mgr->GetSystemScenebehaviour() ? mgr->GetSystemScenebehaviour() : fallback;
}

}  // namespace

// A missing record is created and stored on the spot, so callers get a reference they can write
// through. Startup replaces the stored record with a new one, so fetch the reference again after a
// wait rather than keep it.
GetResponseData& SkillMixerManager::State() {
  auto users = GameLib::UserDataManager::GetInstance();
  auto state = users->Get<GetResponseData>(GameLib::UserDataManager::DataType::SKILL_MIXER);
  if (!state) {
    state = std::make_shared<GetResponseData>();
    users->SetData(GameLib::UserDataManager::DataType::SKILL_MIXER, state);
  }
  return *state;
}

void SkillMixerManager::InitScene() {
  _is_startup_cmp = false;
  // The list draws through a camera above the main one; the dialogs go to the scene's dialog
  // camera above them both.
  const int dialog_layer = engine::Layers::NameToLayer("Dialog");
  for (engine::Component* dialog : {static_cast<engine::Component*>(_composition_dialog.get()),
                                    static_cast<engine::Component*>(_resutl_dialog.get()),
                                    static_cast<engine::Component*>(_skillMixerDialogUseNHMix.get())})
    if (dialog) dialog->gameObject()->SetLayerRecursively(dialog_layer);
  if (_bg) _bgAry.emplace_back(_bg.get());
  _success_rate_dic = ToRateTable(MixerSkillRateDataM::GetDataMList());
  engine::ObjRef<SkillMixerManager> self(this);
  if (_composition_dialog) {
    _composition_dialog->Init(
        [self] {
          if (self) self->ExeMix();
        },
        [self](int64_t price) {
          // The paid route takes one step more than the free one: the composition dialog hands
          // over its price, this dialog asks about it, and its confirmation calls ExeMix.
          if (!self || !self->_skillMixerDialogUseNHMix) return;
          self->_skillMixerDialogUseNHMix->Setup(price);
          self->_skillMixerDialogUseNHMix->On();
        });
  }
  if (_skillMixerDialogUseNHMix) {
    _skillMixerDialogUseNHMix->Init([self] {
      if (self) self->ExeMix();
    });
  }
  for (const auto& button : {_mix_btn, _mix_btn_pay})
    if (button)
      button->SetActionFunction([self] {
        if (self) self->OpenMixDialog();
      });
  // Nothing is chosen yet; the buttons open when the selection reports MixReady.
  SetMixButtonsInvalid(true);
  if (_sort_btn) {
    _sort_btn->SetActionFunction([self] {
      if (self) self->_sortFilterController.Open();
    });
    // The label shows once the engine has sorted.
    if (engine::SceneObject* parent = _sort_btn->gameObject()->parent()) parent->SetActive(false);
  }
  StartRoutine(GetResponseDataCoroutine());
}

// Both the scene's own startup and the menu's must be finished. Without a game manager only the
// scene's own counts.
bool SkillMixerManager::IsStartSceneOK() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return _is_startup_cmp && (!mgr || mgr->IsFinishInitMenu());
}

void SkillMixerManager::InitData() {
  if (_screen_btn) _screen_btn->gameObject()->SetActive(false);
  engine::ObjRef<SkillMixerManager> self(this);
  // However the composition closes, its mix is dropped.
  if (_composition_dialog)
    _composition_dialog->SetFunctionDisable([self] {
      // For this reason anything needed from the prepared mix has to be read before the
      // composition dialog is put off.
      if (self) self->_mix_data.Reset();
    });
  if (_navi_chara) {
    _navi_chara->SetChara(NAVI_CHARA_ID, 0, 0, static_cast<int32_t>(StdChara::FACE::BASIC), false,
                          true);
    // She stands without lines here.
    _navi_chara->HideWindow();
  }
  // The production takes its depth from the composition dialog, or 0 when the layout has none.
  const float depth =
      _composition_dialog ? _composition_dialog->gameObject()->localPosition().z : 0;
  SkillMixerSSP::GetInstance()->Init(
      engine::Layers::LayerToName(gameObject()->layer()), depth,
      [self] {
        if (self) self->AfterSSP();
      },
      _screen_btn.get());
}

void SkillMixerManager::DestoryScene() {
  for (const char* se : kSounds) AudioManager::UnloadSe(se);
  // The scene's assets are all requested under this one key, the pictures fetched later for
  // candidates and results included, so one release covers them.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  CommonManager::DestoryScene();
}

engine::Routine SkillMixerManager::GetResponseDataCoroutine() {
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated()) mgr->RequestMenuResponse();
  auto loader = Send("get_skill_mixer_data", GET_URL, nullptr);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("get_skill_mixer_data");
  // The panel is up; the scene stays unready.
  if (!response) co_return;
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated()) {
    mgr->InitStartMenu();
    mgr->InitFooterManager(static_cast<int>(MenuHiddenFooterManager::FooterType::Common));
  }
  if (engine::SceneObject* footer = NowFooter())
    if (auto* hidden = footer->GetComponent<MenuHiddenFooterBase>())
      hidden->SetMessageText(kFooterMessage);
  const Value* state = response->Find("skill_mixer_data");
  // An answer without the record still stores one. Its missing fields read as 0, so there is no
  // free mix and the paid button shows.
  GameLib::UserDataManager::GetInstance()->SetData(
      GameLib::UserDataManager::DataType::SKILL_MIXER,
      std::make_shared<GetResponseData>(state ? *state : Value(std::string())));
  // The answer's rates stand in only for a missing or empty master.
  if (const Value* rates = response->Find("success_rate_data_ary");
      rates && _success_rate_dic.empty())
    if (const Dict* rows = rates->TryGetDict())
      _success_rate_dic = ToRateTable(MixerSkillRateDataM::ReadRows(*rows));
  // This must come before the sorter's setup and the picture loads below, since both read the held
  // list.
  _selection.BuildHeld();
  co_await SetupSortFilter();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // Without the production's bundle (the asset server lacks it) the mix goes straight to the
  // result.
  assets->StartLoadAsset_Ssp(this, SkillMixerSSP::BUNDLE, ASSET_KEY);
  LoadBGAsset(ASSET_KEY);
  // Only held items are loaded here. Pictures of possible outcomes follow when the dialog opens,
  // and those of the result and bonus after the answer.
  for (const auto& data : _selection.Held()) LoadItemPicture(data->_skill_data->_item_id);
  assets->StartLoadAsset_Chara_ToMemory(this, NAVI_CHARA_ID, 0, 0, ASSET_KEY);
  GameLib::GameAssetMgr* loads = assets.get();
  // One wait is enough for the loads above because they share the key.
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_KEY); }};
  for (const char* se : kSounds) AudioManager::LoadSe(se);
  co_await engine::WaitUntil{[] { return AudioManager::GetInstance()->IsLoadingEnd(); }};
  InitData();
  if (_resutl_dialog) {
    // Each result animation plays once behind the fade, so the first result plays at once.
    _resutl_dialog->gameObject()->SetActive(true);
    // All four start together, so the wait lasts as long as the longest one, not the sum. A state
    // without an object or Animator counts as ended and does not hold up the scene.
    for (SuccessState state : kWarmUp) _resutl_dialog->AnimStart(static_cast<int32_t>(state));
    SkillMixerDialogResult* result = _resutl_dialog.get();
    co_await engine::WaitUntil{[result] {
      for (SuccessState state : kWarmUp)
        if (!result->IsEndAnim(static_cast<int32_t>(state))) return false;
      return true;
    }};
  }
  // The advance run has left the result dialog on; it has to be off again before the scene is
  // reported ready.
  if (_composition_dialog) _composition_dialog->OffBase();
  if (_resutl_dialog) _resutl_dialog->OffBase();
  SetExeBtnActive();
  SetupBG();
  // The rows must exist before the first sort, which hands its entries to the scroll list.
  InitSkillList();
  ExeSortFilter(_sortFilterController.ExeSortFilter());
  // Set last, because IsStartSceneOK lets the scene begin on this flag.
  _is_startup_cmp = true;
  co_await engine::NextFrame{};
}

// Only starts the load, by image id rather than item id. The caller has to wait for the asset key
// before it uses the picture.
void SkillMixerManager::LoadItemPicture(int32_t item_id) {
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Item(
      this, ItemManager::GetImageId_fromItemId(item_id), ASSET_KEY);
}

engine::Routine SkillMixerManager::SetupSortFilter() {
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kPlace);
  // The view is built once; a controller that already has one skips the wait.
  if (!_sortFilterController.IsInitView()) co_await _sortFilterController.InitViewCoroutine();
  _sortFilterController.SetupProcess(kPlace);
  engine::ObjRef<SkillMixerManager> self(this);
  // A change made in the view goes through the same ExeSortFilter as startup and the refresh after
  // a mix.
  _sortFilterController.SetupView([self](SortFilter::ObjectList kept) {
    if (self) self->ExeSortFilter(kept);
  });
  _sortFilterController.ClearSelectData();
  // The sorter gets its objects before the sort is chosen below.
  HandSkillsToSorter();
  const auto by_type = static_cast<int32_t>(SortProcessUtility::SortProcessType::SkillTypeAsc);
  _sortFilterController.SetDefaultSort(by_type);
  _sortFilterController.SetSort(by_type);
  _sortFilterController.SetIsUseStrFilter(false);
}

void SkillMixerManager::HandSkillsToSorter() {
  SortFilter::ObjectList skills;
  // Each skill is handed over as a pointer to the base type SkillData, the type ExeSortFilter asks
  // for when it takes the objects back.
  for (const auto& data : _selection.Held())
    skills.emplace_back(std::shared_ptr<const SkillData>(data->_skill_data));
  _sortFilterController.SetObjList(skills);
}

void SkillMixerManager::ExeSortFilter(const SortFilter::ObjectList& kept) {
  _shown.clear();
  // The sorter knows skills, not records, so each kept skill is matched to its held record by
  // address. This works because the sorter was given the records' own skill objects. The outer
  // loop follows the kept list, so the sorter's order becomes the order shown.
  for (const auto& object : kept)
    for (const auto& data : _selection.Held())
      if (object.TryGet<SkillData>() == data->_skill_data.get()) _shown.push_back(data);
  RefreshSkillList();
  // Each sort starts at the top; AfterSSP puts the old position back afterwards.
  if (_scroll_list) _scroll_list->SetPosY_fromRate(0.0f, true, true);
  if (!_sort_btn) return;
  if (engine::SceneObject* parent = _sort_btn->gameObject()->parent()) {
    if (engine::SceneObject* label = parent->Find(kSortLabel))
      if (auto* text = label->GetComponent<engine::TextLabel>())
        text->SetText(_sortFilterController.GetSortName());
    parent->SetActive(true);
  }
}

void SkillMixerManager::InitSkillList() {
  const bool empty = _selection.Held().empty();
  if (_no_skill_list) _no_skill_list->SetActive(empty);
  // Rows are made once and reused for whatever the list shows. A user without mixable items gets
  // no rows, only the notice.
  if (empty || !_scroll_list || !_rows.empty()) return;
  engine::ObjRef<SkillMixerManager> self(this);
  PooledRows::Make<SkillCompositionUnit>(
      *_scroll_list, SkillCompositionUnit::TEMPLATE, kPoolRows, "row", "skill mixer",
      [self](SkillCompositionUnit& row, const ScrollControlList::Data& data) {
        // The cast holds because RefreshSkillList puts nothing but MixerSkillData records into the
        // list.
        if (self) self->BindRow(row, std::static_pointer_cast<MixerSkillData>(data));
      },
      _rows);
}

std::vector<SkillCompositionUnit*> SkillMixerManager::Rows() const {
  return PooledRows::Shown(_rows);
}

void SkillMixerManager::RefreshSkillList() {
  // The notice depends on the held items, not the shown ones, so a filter that hides every row
  // does not bring it up.
  const bool empty = _selection.Held().empty();
  if (_no_skill_list) _no_skill_list->SetActive(empty);
  if (!_scroll_list) return;
  std::vector<ScrollControlList::Data> entries(_shown.begin(), _shown.end());
  _scroll_list->SetBaseObjectList(entries);
  _scroll_list->UpdateBaseObject(true, true);
  if (ScrollControlListBar* bar = _scroll_list->GetBar()) bar->SetScale();
}

void SkillMixerManager::BindRow(SkillCompositionUnit& row,
                                const std::shared_ptr<MixerSkillData>& data) {
  // The listener of the item shown before must not hear the new item's count.
  PlusMinusBehaviourShere* stepper = row.GetPlusMinusBehaviour();
  if (stepper) stepper->RemoveAllCallbackInterface();
  row.Init(data);
  if (!stepper) return;
  // The count is restored while no listener is attached, so it cannot come back as a new choice by
  // the user.
  stepper->SetVal(data->_useNum);
  // One listener a row, replaced whenever the row shows another item.
  auto& callback = _callbacks[&row];
  // The stepper is given only a raw pointer, and this map keeps the listener alive. The old
  // listener has to be removed from the stepper, as done above, before this assignment lets go of
  // it.
  callback = std::make_shared<PlusMinusEventCallback>();
  engine::ObjRef<SkillMixerManager> self(this);
  callback->SetFunc([self, data](int before, int after) {
    if (self) self->OnStepper(data, before, after);
  });
  stepper->AddCallbackInterface(callback.get());
  // ApplyButtons sets the rows only when the total crosses five. A row bound later, for instance
  // by scrolling, gets the same setting here.
  if (_selection.UseTotal() > 4) stepper->SetPlusInvalid(false);
}

void SkillMixerManager::OnStepper(const std::shared_ptr<MixerSkillData>& data, int /*before*/,
                                  int after) {
  // Only the direction counts, and it is measured against the record's own count. With 2 chosen,
  // an `after` of 3 adds a unit, 1 takes one back and 2 does nothing. A call moves one unit,
  // whatever the distance.
  if (after > data->_useNum)
    ApplyButtons(_selection.AddUse(data));
  else if (after < data->_useNum)
    ApplyButtons(_selection.RemoveUse(data));
}

void SkillMixerManager::ApplyButtons(MixerSelection::Buttons buttons) {
  // The buttons and rows are touched only on the steps from 4 to 5 and from 5 to 4.
  if (buttons == MixerSelection::Buttons::Unchanged) return;
  const bool ready = buttons == MixerSelection::Buttons::MixReady;
  SetMixButtonsInvalid(!ready);
  for (const auto& row : _rows)
    if (row && row->GetPlusMinusBehaviour()) row->GetPlusMinusBehaviour()->SetPlusInvalid(!ready);
}

void SkillMixerManager::SetMixButtonsInvalid(bool invalid) {
  for (const auto& button : {_mix_btn, _mix_btn_pay})
    if (button) button->_invalid_flg = invalid;
}

void SkillMixerManager::SetExeBtnActive() {
  // The state is read anew each time, as an answer may have changed the free count: with 1 left
  // the free button shows, with 0 the paid one.
  const bool free = State()._free_num >= 1;
  if (_mix_btn) _mix_btn->gameObject()->SetActive(free);
  if (_mix_btn_pay) _mix_btn_pay->gameObject()->SetActive(!free);
}

void SkillMixerManager::OpenMixDialog() {
  if (_selection.UseTotal() != kUnitsPerMix || !_composition_dialog) return;
  // CalcMix appends its inputs, so without this reset an earlier mix would still be in the list
  // and its units would count again.
  _mix_data.Reset();
  _selection.CalcMix(_mix_data);
  Runner(this)->StartRoutine(OpenMixDialogCoroutine());
}

engine::Routine SkillMixerManager::OpenMixDialogCoroutine() {
  engine::ObjRef<SkillMixerManager> self(this);
  // The pictures of the possible outcomes are needed before Setup, which puts one into the dialog
  // when there is a single candidate.
  for (const auto& candidate : _mix_data._get_skill_data_list)
    LoadItemPicture(candidate->_item_id);
  GameLib::GameAssetMgr* loads = GameLib::GameAssetMgr::GetInstance().get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_KEY); }};
  // The scene may have gone during the wait, so no member is touched before this test.
  if (!self || !_composition_dialog) co_return;
  const GetResponseData& state = State();
  const auto rate = MixSuccessRate(_mix_data, state, _success_rate_dic);
  // Without a candidate or a rate for the result level there is nothing to offer.
  if (_mix_data._get_skill_data_list.empty() || !rate) {
    engine::LogWarning("skill mixer: no result skill or rate for level " +
                       std::to_string(_mix_data._get_skill_lv));
    _mix_data.Reset();
    co_return;
  }
  // The check above guarantees a rate and at least one candidate, on which the dereference and the
  // dialog's choice of name rely.
  _composition_dialog->Setup(_mix_data, MixPrice(_mix_data, state), state._free_num, *rate);
  _composition_dialog->On();
}

// Free and paid mixes both end here. The flag stops a second request while one is running, and the
// footer stays hidden until the request fails or the production ends.
void SkillMixerManager::ExeMix() {
  if (_mixing) return;
  if (engine::SceneObject* footer = NowFooter()) footer->SetActive(false);
  StartRoutine(GetMixResultDataCoroutine());
}

engine::Routine SkillMixerManager::GetMixResultDataCoroutine() {
  _mixing = true;
  EnableBackKey(false);
  Dict form;
  // The item text and the production's icons are taken from the prepared mix now, while the
  // composition dialog is still up; putting it off clears the mix.
  form.Set("item_list", ItemListText(_mix_data));
  SkillMixerSSP::GetInstance()->SetSkillIcon(_mix_data._use_skill_data_list);
  auto loader = Send("exe_skill_mixer", EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("exe_skill_mixer");
  if (!response) {
    // The panel has shown the failure; the list and the dialog stay as they were, the footer
    // comes back with the back key.
    EnableBackKey(true);
    if (engine::SceneObject* footer = NowFooter()) footer->SetActive(true);
    _mixing = false;
    co_return;
  }
  AnalyticsHelper::Send_user_skill_mixer();
  // The result goes into the member that AfterSSP shows later, the free turns straight into the
  // stored user state.
  MixerSelection::ReadMixAnswer(*response, _mix_result_data, State());
  // Requested before the wait below, so that the pictures are there when the result dialog asks
  // for them.
  if (_mix_result_data._skill_data) LoadItemPicture(_mix_result_data._skill_data->_item_id);
  if (_mix_result_data._omake_item_num > 0) LoadItemPicture(_mix_result_data._omake_item_id);
  _selection.RefreshHeld();
  GameLib::GameAssetMgr* loads = GameLib::GameAssetMgr::GetInstance().get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_KEY); }};
  if (_skillMixerDialogUseNHMix) _skillMixerDialogUseNHMix->Off();
  if (_composition_dialog) _composition_dialog->Off();
  // The result waits for the production's end.
  if (_draw_obj) _draw_obj->SetActive(false);
  // The production is started, not awaited. This routine ends at once, and the rest of the flow
  // continues in AfterSSP.
  StartRoutine(SkillMixerSSP::GetInstance()->SSPCoroutine());
  EnableBackKey(true);
  _mixing = false;
}

// Called by the production when it ends; brings back what was hidden for it, the list and the
// footer.
void SkillMixerManager::AfterSSP() {
  if (_draw_obj) _draw_obj->SetActive(true);
  if (engine::SceneObject* footer = NowFooter()) footer->SetActive(true);
  const bool failed =
      _mix_result_data._success_state == static_cast<int32_t>(SuccessState::FAILURE);
  if (!failed) AudioManager::PlaySe("se_0107");
  if (_resutl_dialog) {
    _resutl_dialog->Init(_mix_result_data);
    _resutl_dialog->On();
  }
  // A failure keeps the five units chosen; a success starts the choice afresh.
  if (!failed) {
    _mix_data.Reset();
    // The counts must be zero before the list is refreshed below, because a row reads its stepper
    // value from the record when it is bound.
    _selection.ClearUse();
    SetMixButtonsInvalid(true);
  }
  // Items used up have left the held list; the list stays where the user left it.
  const float rate = _scroll_list ? _scroll_list->GetRate().y : 0.0f;
  // The sorter still has the skills from before the mix, so it gets the current held list before
  // it sorts again.
  HandSkillsToSorter();
  ExeSortFilter(_sortFilterController.ExeSortFilter());
  // The mix may have used the last free turn, in which case the paid button takes over.
  SetExeBtnActive();
  // This has to follow the sort, which moves the list to the top; the position was read before it.
  if (_scroll_list) _scroll_list->SetPosY_fromRate(rate, true, true);
}

void SkillMixerManager::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _scroll_list, _no_skill_list, _draw_obj, _screen_btn, _mix_btn,
                   _mix_btn_pay, _sort_btn, _navi_chara, _composition_dialog, _resutl_dialog,
                   _skillMixerDialogUseNHMix, _bg);
}

PITCH_REGISTER_COMPONENT(SkillMixerManager)
PITCH_REGISTER_COMPONENT(SkillCompositionUnit)
PITCH_REGISTER_COMPONENT(SkillMixerDialogUseNHMix)

void LinkSkillMixerComponents() {
  PITCH_LINK_COMPONENT(SkillMixerManager);
  PITCH_LINK_COMPONENT(SkillCompositionUnit);
  PITCH_LINK_COMPONENT(SkillMixerDialogComposition);
  PITCH_LINK_COMPONENT(SkillMixerDialogUseNHMix);
  PITCH_LINK_COMPONENT(SkillMixerDialogResult);
}

// Registers the function that builds the scene's root. Without the layout template it makes a bare
// object holding only the manager. Its parts are then unset, one reason why the manager's methods
// test each part before using it.
void RegisterSkillMixerScene() {
  engine::RegisterScene(SkillMixerManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(SkillMixerManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("SkillMixerManager: no layout ") +
                       SkillMixerManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("SkillMixerManager");
      root->AddComponent<SkillMixerManager>();
    }
    // Both ways of building the root end with the same name.
    root->SetName("SkillMixerManager");
  });
}

}  // namespace SkillMixer
