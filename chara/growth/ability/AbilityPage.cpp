/*
 * Shows the ability page of one costume: the equipped ability, two tabs of offers, and the dialogs
 * that lead to an equip request. Setup has the model rebuild the offers, then the chosen tab's
 * entries pass through the sort and filter controller into a scroll list with a small pool of row
 * objects. Tapping a row opens the equip dialog, which leads to the confirmation and from there to
 * the web request. The request's listeners close the dialogs and, on success, run Setup again
 * before the result is shown. Init has to come first, because it stores the model and connects all
 * of these callbacks.
 */
#include "chara/growth/ability/AbilityPage.h"

#include <string>

#include "chara/detail/hub/HubNavi.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/ability/SkillIcons.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "sortfilter/SortFilterController.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace Chara::Appearance::Ability {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

// The entries the sort engine kept, in its order.
std::vector<std::shared_ptr<const AbilityData>> KeptInOrder(
    const SortFilter::ObjectList& kept,
    const std::vector<std::shared_ptr<const AbilityData>>& entries) {
  // The sort engine hands back its own object wrappers, so each is matched by address to the
  // shared pointer it was made from. An object that holds none of the three classes yields null
  // and adds nothing.
  std::vector<std::shared_ptr<const AbilityData>> shown;
  for (const auto& object : kept) {
    const AbilityData* ability = object.TryGet<ActiveSkillAbilityData>();
    if (!ability) ability = object.TryGet<ParamUpSkillAbilityData>();
    if (!ability) ability = object.TryGet<AbilityData>();
    for (const auto& entry : entries)
      if (entry.get() == ability) shown.push_back(entry);
  }
  return shown;
}

}  // namespace

// --- AbilityRecord ---

void AbilityRecord::Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
                          std::function<void()> open) {
  // The kind of the offer and the kind of the skill are found separately, because a master row can
  // name a skill that does not fit its offer.
  const auto skill = GameLib::GameMgr::GetSkillData(ability.GetSkillId());
  const auto* active_offer = dynamic_cast<const ActiveSkillAbilityData*>(&ability);
  const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
  const bool param_up = dynamic_cast<const ParamUpSkillAbilityData*>(&ability) != nullptr;
  const bool param_up_skill = dynamic_cast<const SkillDataParamUp*>(skill.get()) != nullptr;
  // A row whose skill is not of its offer's kind shows nothing.
  const bool shows = active_offer ? active != nullptr : param_up && param_up_skill;
  ShowSkillIcon(_imageSkillIcon.get(), shows ? skill.get() : nullptr);
  if (!shows) {
    SetText(_textName, "");
    SetText(_textDetail, "");
    // Rows are pooled, so the lock and both buttons must be hidden explicitly or they would remain
    // from the entry shown before.
    for (const auto& part : {_objLock.get(), _btnEquip ? _btnEquip->gameObject() : nullptr,
                             _btnCantEquip ? _btnCantEquip->gameObject() : nullptr})
      engine::SetShown(part, false);
    return;
  }
  SetText(_textName, skill->_skill_name);
  std::string detail = skill->_skill_text;
  if (active) detail += "(cost: " + std::to_string(active->GetSkillStaminaCost()) + ")";
  SetText(_textDetail, std::move(detail));
  // A null callback means a display-only row: the equipped ability at the top of the page is set
  // up that way and gets neither button.
  const bool offered = static_cast<bool>(open) && !ability._isEquip;
  const bool met = ability._isSatisfyCondition;
  const bool favour = ability.IsSatisfyFavor(card);
  // An active offer whose lending costume the card lacks shows that costume and no button.
  const bool locked = active_offer && !met;
  engine::SetShown(_objLock, locked);
  if (locked) {
    const auto& lender = active_offer->GetCharaAppearanceDataM();
    SetText(_textLock, "Outfit: " + (lender ? lender->_name : std::string()));
  }
  // At most one of the two buttons shows. Conditions met but trust too low gives the "can't equip"
  // button, and so does a parameter-up offer with unmet conditions. A locked active offer gets
  // neither.
  engine::SetShown(_btnEquip, offered && met && favour);
  engine::SetShown(_btnCantEquip, offered && !locked && !(met && favour));
  // Both buttons open the same dialog. The first takes a copy and the second the original, so the
  // order matters: moving first would leave the other button with an empty callback.
  OnTap(_btnEquip, open);
  OnTap(_btnCantEquip, std::move(open));
}

void AbilityRecord::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _imageSkillIcon, _textName, _textDetail, _btnEquip, _btnCantEquip,
                   _objLock, _textLock);
}

// --- TopPage ---

void TopPage::Tab::Find(const engine::ObjRef<engine::SceneObject>& tab) {
  // A layout without this tab leaves both references unset, and SetSelected copes with that.
  if (!tab) return;
  engine::SceneObject* btn = tab->Find("btn");
  _btn = btn ? btn->GetComponent<ButtonAction>() : nullptr;
  _objSelected = tab->Find("obj_selected");
}

// The selected tab swaps its button for the marker, so it cannot be tapped again while it is
// showing.
void TopPage::Tab::SetSelected(bool selected) const {
  if (_objSelected) _objSelected->SetActive(selected);
  engine::SetShown(_btn, !selected);
}

// Meant to run once per model: the web listeners are appended and never removed, so a second call
// would run each of them twice.
void TopPage::Init(std::shared_ptr<PageModel> model, SortFilter::SortFilterController* sort_filter,
                   std::function<void()> present_favor) {
  _model = model;
  _sortFilterController = sort_filter;
  _tabActiveSkill.Find(_objTabActiveSkill);
  _tabParamUpSkill.Find(_objTabParamUpSkill);
  // The callbacks can fire after the page is gone, so each holds this reference and tests it
  // before use.
  engine::ObjRef<TopPage> self(this);
  OnTap(_tabActiveSkill._btn, [self] {
    if (self) self->SetupByTabChange(TabType::ActiveSkill);
  });
  OnTap(_tabParamUpSkill._btn, [self] {
    if (self) self->SetupByTabChange(TabType::ParamUpSkill);
  });
  OnTap(_btnIncludeNotHaveCostume, [self] {
    if (!self) return;
    // The toggle decides which offers become entries at all, before any sorting or filtering, so
    // the records have to be rebuilt from the model's list.
    self->_isIncludeNotHaveCostume = !self->_isIncludeNotHaveCostume;
    if (self->_objIncludeNotHaveCostumeCheck)
      self->_objIncludeNotHaveCostumeCheck->SetActive(self->_isIncludeNotHaveCostume);
    self->SetupRecord();
  });
  OnTap(_btnSortFilter, [self] {
    if (self && self->_sortFilterController) self->_sortFilterController->Open();
  });
  OnTap(_btnHelp, [self] {
    if (self) self->OpenHelpDialog();
  });
  // Held weakly so that the confirmation's callback does not keep the model alive after its owner
  // has let go of it.
  std::weak_ptr<PageModel> weak = model;
  // The request closes the confirmation first (its back-key entry sits above the equip
  // dialog's): close actions run last-added first.
  if (_equipDialog) {
    _equipDialog->Init(
        [self](std::shared_ptr<const AbilityData> ability) {
          if (self) self->Confirm(std::move(ability));
        },
        [self, present = std::move(present_favor)] {
          if (!self) return;
          // The dialog stays open for the return, filled with the trust given meanwhile.
          self->_doClose = false;
          if (present) present();
        });
    _equipDialog->Close();
    model->web.AddCloseDialogAction([self] {
      if (self && self->_equipDialog) self->_equipDialog->Close();
    });
  }
  if (_confirm) {
    _confirm->Init([self, weak] {
      const auto m = weak.lock();
      if (!self || !m || !self->_choice) return;
      // Card and costume are looked up again at the moment of the tap, so the request uses what
      // the game holds then and not what it held when the dialog opened.
      const auto card = self->Card();
      if (!card) return;
      const auto costume = card->_appearance_data.find(m->appearance);
      if (costume == card->_appearance_data.end()) return;
      m->web.Execute(card, costume->second, self->_choice);
    });
    _confirm->Close();
    model->web.AddCloseDialogAction([self] {
      if (self && self->_confirm) self->_confirm->Close();
    });
  }
  if (_resultDialog) {
    _resultDialog->Init();
    _resultDialog->Close();
  }
  // The page rebuilds on its tab before the result opens over it.
  model->web.AddAfterAction([self](auto&, auto&, auto&) {
    if (!self) return;
    // Without the hold, SetupTabs would pick a tab from the offers and could move the player off
    // the one they equipped from.
    self->_isHoldTabType = true;
    self->Setup();
    self->_isHoldTabType = false;
  });
  model->web.AddAfterAction([self](const StdChara::CharaDataEx&,
                                   const StdChara::AppearanceUserData& costume,
                                   const AbilityData& ability) {
    if (!self || !self->_resultDialog) return;
    self->_resultDialog->Setup(ability, costume);
    self->_resultDialog->Open();
  });
}

// Looked up by id on each call instead of being stored, so callers get the card the game holds
// now. Null when the model is gone or the lookup finds no card.
std::shared_ptr<const StdChara::CharaDataEx> TopPage::Card() const {
  const auto model = _model.lock();
  return model ? GameLib::GameMgr::GetInstance()->GetCharaData(model->man_id) : nullptr;
}

// Leaves the page as it was when the model, the card or the costume cannot be found; nothing is
// changed before those checks pass.
void TopPage::Setup() {
  const auto model = _model.lock();
  const auto card = model ? GameLib::GameMgr::GetInstance()->GetCharaData(model->man_id) : nullptr;
  if (!card) return;
  const auto costume = card->_appearance_data.find(model->appearance);
  if (costume == card->_appearance_data.end()) {
    engine::LogWarning("ability page: the card has no costume " + model->appearance);
    return;
  }
  // Must come before the equipped row and the tabs are filled, since both read the lists this call
  // replaces.
  model->data.Setup(*card, *costume->second);
  if (NaviChara* navi = model->navi.get()) {
    navi->SetChara(card->_chara_id, costume->second->_pose, costume->second->_costume,
                   static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
    PlaceNaviOnTab(navi, gameObject());
  }
  const auto& master = costume->second->_dataM;
  // A costume without a master row is shown by its key instead of a name.
  SetText(_textCostume, master ? master->_name : model->appearance);
  SetText(_textFavor, "Trust " + CommonText::GetValueCommaStr(card->favor()));
  const auto& equipped = model->data.GetDataManager()._equipAbilityData;
  if (_equipped) {
    _equipped->gameObject()->SetActive(equipped != nullptr);
    if (equipped) _equipped->Setup(*equipped, *card, nullptr);
  }
  // Normally the flag is true, so the dialog closes and the full reset below follows. The gift
  // button sets it to false, which lets an open dialog survive the next Setup.
  if (_equipDialog && _doClose) _equipDialog->Close();
  if (_equipDialog && _equipDialog->IsOpen()) {
    // Back from the gifts: the list keeps the sort and filter the controller holds.
    _equipDialog->Setup(*card);
    SetupRecord();
  } else {
    if (_sortFilterController) {
      using Place = SortFilterPlaceSetting::PlaceSettingController::PlaceId;
      // Both places get their default sort here, not only the one about to be shown, so the other
      // tab is ready when the player switches to it.
      _sortFilterController->SetupProcess(static_cast<int32_t>(Place::AbilityActive));
      _sortFilterController->SetDefaultSort(kDefaultSortActive);
      _sortFilterController->SetupProcess(static_cast<int32_t>(Place::AbilityParamUp));
      _sortFilterController->SetDefaultSort(kDefaultSortParamUp);
    }
    // The page's own copies are reset along with the controller, because SetupByTabChange feeds
    // them back into it and would otherwise restore the sort and filter of the previous costume.
    _sortProcessTypeActiveTab = kDefaultSortActive;
    _sortProcessTypeParamUpTab = kDefaultSortParamUp;
    _filterActiveTab.clear();
    _filterParamUpTab.clear();
    SetupTabs();
  }
  // Keeping the dialog open is good for one Setup only; the next one closes it again unless the
  // gift button is used once more.
  _doClose = true;
}

void TopPage::SetupTabs() {
  const auto model = _model.lock();
  if (!model) return;
  TabType tab = _tabType;
  // While the tab is held, the current one is kept even if the rebuilt offers would have led to
  // the other.
  if (!_isHoldTabType) {
    // A costume with nothing to borrow opens on the parameter-up offers.
    const bool no_active = model->data.GetDataManager()._activeSkillAbilityDataList.empty();
    if (_objTabActiveSkill) _objTabActiveSkill->SetActive(!no_active);
    tab = no_active ? TabType::ParamUpSkill : TabType::ActiveSkill;
  }
  if (_objIncludeNotHaveCostumeCheck)
    _objIncludeNotHaveCostumeCheck->SetActive(_isIncludeNotHaveCostume);
  SetupByTabChange(tab);
}

// The order matters: the tab type is stored first because SetupRecord reads it, and the controller
// gets this tab's place, sort and filter before SetupRecord runs them over the entries.
void TopPage::SetupByTabChange(TabType tab) {
  _tabType = tab;
  const bool active = tab == TabType::ActiveSkill;
  if (_sortFilterController) {
    using Place = SortFilterPlaceSetting::PlaceSettingController::PlaceId;
    _sortFilterController->SetupProcess(
        static_cast<int32_t>(active ? Place::AbilityActive : Place::AbilityParamUp));
    _sortFilterController->SetSort(active ? _sortProcessTypeActiveTab : _sortProcessTypeParamUpTab);
    _sortFilterController->SetFilterByStr(active ? _filterActiveTab : _filterParamUpTab);
  }
  SetupRecord();
  _tabActiveSkill.SetSelected(active);
  _tabParamUpSkill.SetSelected(!active);
}

// Collects the entries of the current tab, lets the controller sort and filter them, and draws the
// result. Afterwards the controller's sort and filter are remembered for this tab, so that
// returning to it brings them back.
void TopPage::SetupRecord() {
  const auto model = _model.lock();
  if (!model) return;
  const DataManager& data = model->data.GetDataManager();
  const bool active = _tabType == TabType::ActiveSkill;
  std::vector<std::shared_ptr<const AbilityData>> entries;
  if (active) {
    // A lending costume the card lacks is listed only on request.
    for (const auto& offer : data._activeSkillAbilityDataList)
      if (_isIncludeNotHaveCostume || offer->_isSatisfyCondition) entries.push_back(offer);
  } else {
    entries.assign(data._paramUpSkillAbilityDataList.begin(),
                   data._paramUpSkillAbilityDataList.end());
  }
  // This looks at the entries before the player's filter. With three offers from costumes the card
  // lacks, the notice shows while the toggle is off and disappears when it is on, as all three are
  // then listed. A filter that hides every row does not bring it up.
  if (_objDontHaveCostume) _objDontHaveCostume->SetActive(active && entries.empty());
  // Without a controller the entries are drawn in the order the model built them.
  if (!_sortFilterController) {
    SetupView(entries);
    return;
  }
  SortFilter::ObjectList objects;
  // Each by its own class: the filter bits tell the two kinds apart by it.
  for (const auto& entry : entries) {
    if (const auto lent = std::dynamic_pointer_cast<const ActiveSkillAbilityData>(entry))
      objects.emplace_back(lent);
    else if (const auto up = std::dynamic_pointer_cast<const ParamUpSkillAbilityData>(entry))
      objects.emplace_back(up);
    else
      objects.emplace_back(entry);
  }
  _sortFilterController->SetObjList(objects);
  engine::ObjRef<TopPage> self(this);
  // The callback is handed to the controller and may run after this function has returned, so the
  // entries are captured by value. They also keep the offers alive for the address match in
  // KeptInOrder.
  _sortFilterController->SetupView([self, entries](SortFilter::ObjectList kept) {
    if (self) self->SetupView(KeptInOrder(kept, entries));
  });
  _sortFilterController->SetIsUseStrFilter(false);
  // The first drawing happens here directly; the callback above serves the controller's own later
  // results.
  SetupView(KeptInOrder(_sortFilterController->ExeSortFilter(), entries));
  (active ? _sortProcessTypeActiveTab : _sortProcessTypeParamUpTab) =
      _sortFilterController->GetMainSortType();
  (active ? _filterActiveTab : _filterParamUpTab) = _sortFilterController->CalcFilterToStr();
}

// Builds the row pool on the first drawing. Later calls return at once because the rows are kept
// and only bound to new entries.
void TopPage::MakeRecords() {
  ScrollControlList* list = _scrollControlList.get();
  if (!list || !_rows.empty()) return;
  list->SetNum(0);
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  engine::ObjRef<TopPage> self(this);
  // The cast back to an ability is unchecked. It holds because SetupView, which fills this list,
  // puts nothing but abilities into it.
  const auto bind = [self](ScrollControlListObject* pooled, const ScrollControlList::Data& data) {
    if (!self || !pooled || !data) return;
    if (auto* row = pooled->gameObject()->GetComponent<AbilityRecord>())
      self->BindRecord(*row, std::static_pointer_cast<const AbilityData>(data));
  };
  // The number of row objects is fixed and independent of the number of offers; the list binds
  // these same objects to whichever entries it shows.
  for (int i = 0; i < kRecordNum; ++i) {
    engine::SceneObject* obj = engine::Instantiate(AbilityRecord::TEMPLATE, list->GetParent());
    auto* row = obj ? obj->GetComponent<AbilityRecord>() : nullptr;
    // A missing template or component ends the loop. If that happens on the first row the pool
    // stays empty, so the next drawing tries again.
    if (!row) {
      engine::LogError(std::string("ability page: no row template ") + AbilityRecord::TEMPLATE);
      return;
    }
    obj->SetName("row" + std::to_string(i));
    obj->SetLayerRecursively(list->GetParent()->layer());
    list->AddBaseObject(obj, bind, bind);
    _rows.emplace_back(row);
  }
}

void TopPage::BindRecord(AbilityRecord& row, std::shared_ptr<const AbilityData> entry) {
  const auto card = Card();
  if (!card) return;
  engine::ObjRef<TopPage> self(this);
  // The tap callback holds the entry itself, not a row index, so a reused row opens the offer it
  // was last bound to. It also keeps that offer alive if the model rebuilds its lists meanwhile.
  row.Setup(*entry, *card, [self, entry] {
    if (self) self->OpenEquipDialog(entry);
  });
}

// The pool has to exist before the data is handed over, so MakeRecords comes first; after its
// first success it costs nothing.
void TopPage::SetupView(const std::vector<std::shared_ptr<const AbilityData>>& entries) {
  ScrollControlList* list = _scrollControlList.get();
  if (!list) return;
  MakeRecords();
  std::vector<ScrollControlList::Data> data;
  data.reserve(entries.size());
  // The list stores non-const pointers, so const is cast away only for storage; the bind callback
  // turns each one back into a const ability.
  for (const auto& entry : entries) data.emplace_back(std::const_pointer_cast<AbilityData>(entry));
  list->SetBaseObjectList(data);
  list->UpdateBaseObject(true, true);
  // Every new set of entries starts from the same scroll position, since a position kept from a
  // longer list might not exist in a shorter one.
  list->SetPosY_fromRate(0.0f, true, true);
}

void TopPage::OpenEquipDialog(std::shared_ptr<const AbilityData> ability) {
  const auto card = Card();
  if (!card || !_equipDialog) return;
  // The ability is set before Setup, which receives only the card. This split lets the page refill
  // an open dialog with a changed card while the dialog keeps its ability.
  _equipDialog->SetAbility(std::move(ability));
  _equipDialog->Setup(*card);
  _equipDialog->Open();
}

void TopPage::Confirm(std::shared_ptr<const AbilityData> ability) {
  const auto model = _model.lock();
  const auto card = Card();
  // Card returns null when the model is gone, so a valid card also means that the model locked
  // above is valid.
  if (!card || !_confirm) return;
  const auto costume = card->_appearance_data.find(model->appearance);
  if (costume == card->_appearance_data.end()) return;
  // Kept as a member because the confirmation's callback, connected once in Init, reads the choice
  // from here when the player accepts.
  _choice = std::move(ability);
  _confirm->Setup(*_choice, *card, *costume->second);
  _confirm->Open();
}

void TopPage::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textCostume, _textFavor, _equipped);
  // Bound by hand because the property names differ from the members: the layout's tab names refer
  // here to scene objects, while the members of those names are the Tab helpers that Init fills
  // from them.
  reader.Bind("_tabActiveSkill", _objTabActiveSkill);
  reader.Bind("_tabParamUpSkill", _objTabParamUpSkill);
  PITCH_BIND_PARTS(reader, _scrollControlList, _objDontHaveCostume, _btnHelp, _btnSortFilter,
                   _btnIncludeNotHaveCostume, _objIncludeNotHaveCostumeCheck, _equipDialog,
                   _confirm, _resultDialog);
}

// The page is registered under the name AbilityTopPage instead of its class name, and the link
// function below has to use that same name.
PITCH_REGISTER_COMPONENT(AbilityRecord)
PITCH_REGISTER_COMPONENT_AS(TopPage, AbilityTopPage)

void LinkAbilityComponents() {
  PITCH_LINK_COMPONENT(AbilityRecord);
  LinkAbilityDialogComponents();
  PITCH_LINK_COMPONENT(AbilityTopPage);
}

}  // namespace Chara::Appearance::Ability
