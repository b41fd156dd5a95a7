/*
 * Builds the pages of the scene and moves the user between them. The viewer sets up the top page
 * and the candidate list; a press on a unit loads the icons, then swaps the top page for the list,
 * and from there a candidate leads to the detail, the decide dialog and the register request.
 * Results come back through actions added to the requests, which close the dialogs, refill the
 * units and start the telop. Dialogs are made on first use and then refilled by a Setup before
 * each opening, and the detail and the decide dialog share one navigator.
 */
#include "missions/owners_choice/MyStaMemViewer.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaUtil.h"
#include "data/charamaster/ProperPositionType.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/skill/SkillData.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/widget/RarityEmblem.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonScene.h"
#include "foundation/time/TimeManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "missions/MissionParts.h"
#include "missions/owners_choice/MyStaMemScene.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/list/canvas/KeepLayout.h"

namespace MyStaMem::Viewer {

namespace {

constexpr const char* kPositionSheet = "ownersChoice/c16_ownersChoice.png";
// Distance between neighbouring slots of the top page: the third slot, index 2, stands at x = 5.2.
constexpr float kUnitStep = 2.6f;
// Column and line distance in the candidate list; y is negative, so each further line has a lower
// y than the one before.
constexpr engine::Vec2 kRowStep = {2.6f, -1.35f};
constexpr int32_t kFaceBasic = 1;

// Moves the borrowed navigator onto a page's place and shows her there.
void PlaceNavi(NaviChara* navi, engine::SceneObject* parent,
               const NaviChara::TransformSetup& placement) {
  if (!navi || !parent) return;
  KeepLayout::SetParent(navi->gameObject(), parent);
  placement.Execution(*navi);
  navi->gameObject()->SetActive(true);
}

// The button on the object (a canvas or a sprite button); `action` runs on every press.
void Bind(engine::SceneObject* obj, std::function<void()> action) {
  if (!obj) return;
  // The two button classes are tried in turn and the first one found gets the action; an object
  // with neither is logged and stays without a reaction.
  if (auto* button = obj->GetComponent<ButtonAction2>()) {
    button->SetDecisionState(ButtonAction2::State::NONE);
    button->SetActionFunction(std::move(action));
  } else if (auto* sprite_button = obj->GetComponent<ButtonAction>()) {
    sprite_button->SetDecisionState(ButtonAction::State::NONE);
    sprite_button->SetActionFunction(std::move(action));
  } else {
    engine::LogError("MyStaMem: " + obj->name() + " has no button");
  }
}

void Bind(const engine::SceneObject* root, std::string_view path, std::function<void()> action) {
  Bind(Missions::Find(root, path), std::move(action));
}

void SetInvalid(engine::SceneObject* obj, bool invalid) {
  if (!obj) return;
  if (auto* button = obj->GetComponent<ButtonAction2>()) button->_invalid_flg = invalid;
  if (auto* button = obj->GetComponent<ButtonAction>()) button->_invalid_flg = invalid;
}

// A missing object or one without a button counts as invalid, so a decision that cannot be checked
// is refused rather than sent.
bool IsInvalid(engine::SceneObject* obj) {
  if (!obj) return true;
  if (auto* button = obj->GetComponent<ButtonAction2>()) return button->_invalid_flg;
  if (auto* button = obj->GetComponent<ButtonAction>()) return button->_invalid_flg;
  return true;
}

void SetSprite(engine::SceneObject* obj, const std::string& name) {
  if (!obj) return;
  auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  // An empty name clears the picture. Pages are refilled in place, so leaving the old sprite would
  // show the position of the previous content.
  renderer->SetSprite(name.empty() ? nullptr : DelaySprite::GetSprite(kPositionSheet, name));
}

// The three heart items keep the template's icon; another item shows its own icon once its
// bundle is loaded, else the template's stays rather than an empty button.
void ShowOpenItemIcon(engine::SceneObject* icon, int32_t item_id) {
  if (!icon || item_id == 1 || item_id == 2 || item_id == 3) return;
  auto* renderer = icon->GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  if (auto sprite = SpriteManager::SetSprite(
          Resource::GetPath(Resource::Item, Resource::KindIcon, item_id), 0)) {
    renderer->SetSprite(sprite);
    renderer->SetColor(engine::Color{1, 1, 1, 1});  // the template's tint is for its plain mark
  }
}

// Works on the digits of the absolute value and inserts commas from the right, so an earlier
// insertion never shifts a later one. For 1234567 the first comma goes in at index 4 and the
// second at index 1, giving "1,234,567"; 999 starts with i = 0 and gets none. The sign is put back
// last, so it is never counted as a digit.
std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

std::string Replace(std::string text, std::string_view mark, const std::string& value) {
  for (size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}

std::string LabelText(engine::SceneObject* obj) {
  if (!obj) return {};
  if (auto* label = obj->GetComponent<engine::TextLabel>()) return label->text();
  return {};
}

// Prefers the name in the character's master data and falls back to the object's own name, then to
// an empty text. The detail and the decide dialog read the object's own name directly, so their
// text can differ from this one.
std::string CharaName(const GameLib::ObjectData& chara) {
  if (chara._chara_data && chara._chara_data->_name) return *chara._chara_data->_name;
  return chara._object_name.value_or("");
}

// The heroine's favourite line from her growth type, NONE without one.
int32_t FavoritePosition(const GameLib::ObjectData& chara) {
  if (!chara._chara_data) return -1;
  const auto type = GameLib::GameMgr::GetGrowTypeData(chara._chara_data->_type);
  return type ? static_cast<int32_t>(type->GetFavoritePosition()) : -1;
}

// The look is found by character id plus a key made of pose and costume. It can be null, and
// callers then use an empty name or add nothing to the status values.
std::shared_ptr<const CharaAppearanceDataM> Appearance(const GameLib::ObjectData& chara) {
  return GameLib::GameMgr::GetAppearanceData(
      chara._id, StdChara::CharaFormat(chara._chara_pose, chara._chara_costume));
}

bool RunPersistent(engine::Routine routine) {
  return Missions::RunPersistent(std::move(routine));
}

// Makes `page` from its template under `parent` (pages are made on first use); false when the
// template does not load (logged).
template <class Kind>
bool MakePage(std::shared_ptr<Kind>& page, engine::SceneObject* parent) {
  engine::SceneObject* made = Missions::Make(Kind::TEMPLATE, parent);
  if (!made) return false;
  // The page must already be owned by a shared_ptr when Init runs, because the Init methods call
  // weak_from_this() for their button actions; called earlier, it would give an empty pointer and
  // the close buttons would do nothing. `page` stays null when the template fails, so the next
  // opening tries again.
  page = std::make_shared<Kind>();
  page->Init(made);
  return true;
}

}  // namespace

// --- pages ----------------------------------------------------------------------------------

void Page::Open() {
  if (!_backButtonInterfaceClass) {
    std::weak_ptr<Page> weak = weak_from_this();
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create(BackButtonAction{this, "MyStaMem.Page", [weak] {
                                                            if (auto page = weak.lock())
                                                              page->CloseSub();
                                                          }});
  }
  engine::SetShown(_sceneObject.get(), true);
}

// Goes through the back-button entry when there is one, so a close button and the back key end in
// the same CloseSub. A page that was never opened has no entry and is closed directly.
void Page::Close() {
  // The local copy keeps the entry alive during its own call, since CloseSub drops the member
  // pointer while the call is still running.
  if (auto entry = _backButtonInterfaceClass) {
    entry->BackButtonFunc();
    return;
  }
  CloseSub();
}

void Page::CloseSub() {
  _backButtonInterfaceClass.reset();
  engine::SetShown(_sceneObject.get(), false);
}

bool Page::IsOpen() const {
  return _sceneObject && _sceneObject->activeSelf();
}

void HelpDialog::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  std::weak_ptr<Page> weak = weak_from_this();
  Bind(obj, "scaler/window_dialog/btn_close", [weak] {
    if (auto page = weak.lock()) page->Close();
  });
  // Hidden directly and not through Close, as no opening has taken place yet. The other dialogs do
  // the same at the end of their Init.
  engine::SetShown(obj, false);
}

void DialogController::Init(std::shared_ptr<InternalManager> context, engine::SceneObject* parent) {
  _internalManager = context;
  _objParent = parent;
}

void DialogController::OpenHelpDialog() {
  // Made under the scene's root object and kept, so later calls only show it again. If the
  // template does not load, nothing opens.
  if (!_helpDialog && !MakePage(_helpDialog, _objParent.get())) return;
  _helpDialog->Open();
}

// --- top page units -------------------------------------------------------------------------

namespace TopPage::Unit {

void Unit::Init(engine::SceneObject* obj, const MyStaMemUnitDataM& row) {
  _sceneObject = obj;
  _myStaMemUnitDataM = row;
}

void Unit::SetActionOpenUnit(std::function<void(const MyStaMemUnitDataM&)> action) {
  // The action gets its own copy of the row, so it depends neither on this unit nor on the list
  // the row came from.
  const MyStaMemUnitDataM row = _myStaMemUnitDataM;
  Bind(_sceneObject.get(), "UnregisteredPage/btn_openSlot", [action, row] { action(row); });
}

// Both buttons lead to the same list: one is shown for an open unit, the other for a unit whose
// date has not come. Choosing early is stopped later, in the decide dialog, which compares the
// same opening time.
void Unit::SetActionOpenCharaListPage(std::function<void(int32_t)> action) {
  const int32_t unit_id = _myStaMemUnitDataM._unitId;
  for (const char* path : {"UnregisteredPage/btn_selectChara", "UnregisteredPage/btn_lookChara"})
    Bind(_sceneObject.get(), path, [action, unit_id] { action(unit_id); });
}

std::string Unit::GetSpritePosition(int32_t position) {
  switch (position) {
    case -1:
      return "pos_ALL";
    case 0:
      return "pos_FW";
    case 1:
      return "pos_MF";
    case 2:
      return "pos_DF";
    case 3:
      return "pos_GK";
    default:
      return {};
  }
}

// Refills the slot from the current data and can be called again at any time, as every branch sets
// the visibility it depends on. A unit with a registered candidate shows that character; otherwise
// the date and the item lock decide which single button is visible.
void Unit::Setup(DataManager& data) {
  engine::SceneObject* root = _sceneObject.get();
  if (!root) return;
  const ResponseData& state = data.GetResponseData();
  const MyStaMemUnitDataI* found =
      state.GetMyStaMemUnitDataIManager().GetMyStaMemUnitDataI(_myStaMemUnitDataM._unitId);
  // A unit the reply has no record of shows as open and empty.
  MyStaMemUnitDataI record;
  if (found) record = *found;
  engine::SceneObject* registered = Missions::Find(root, "RegisteredPage");
  engine::SceneObject* unregistered = Missions::Find(root, "UnregisteredPage");
  engine::SceneObject* pos1 = Missions::Find(root, "grp_pos/_img_pos1");
  engine::SceneObject* pos2 = Missions::Find(root, "grp_pos/_img_pos2");
  // A record that says registered but whose candidate is not in the list gives a null container,
  // and the slot is then drawn like an unregistered one.
  const Container container =
      Utility::IsRegisteredUnit(record)
          ? data.GetMyStaMemListDataManager().GetContainer(record._periodId, record._listId)
          : nullptr;
  if (container) {
    const auto& chara = container->GetMyStaMemListDataM()._charaData;
    Missions::SetText(registered, "_dyText_charaName", CharaName(chara));
    if (engine::SceneObject* picture = Missions::Find(registered, "mask_chara/_img_chara")) {
      if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>()) {
        if (auto sprite = GameLib::GameAssetMgr::GetInstance()->Load2_chara_cutin(
                chara._id, chara._chara_pose, chara._chara_costume, 0))
          renderer->SetSprite(sprite);
      }
    }
    engine::SetShown(registered, true);
    engine::SetShown(unregistered, false);
    // A filled slot shows the character's own favourite position in place of the positions the
    // unit allows, so the second picture is not needed.
    SetSprite(pos1, GetSpritePosition(FavoritePosition(chara)));
    engine::SetShown(pos2, false);
    return;
  }
  engine::SetShown(unregistered, true);
  engine::SetShown(registered, false);
  const auto& positions = _myStaMemUnitDataM._positionList;
  // At most two positions have a picture; further entries of the list are not shown. With {0, 1}
  // the slot shows "pos_FW" and "pos_MF"; with an empty list the first picture is cleared.
  SetSprite(pos1, positions.empty() ? std::string() : GetSpritePosition(positions[0]));
  engine::SetShown(pos2, positions.size() >= 2);
  if (positions.size() >= 2) SetSprite(pos2, GetSpritePosition(positions[1]));

  // The mask is cleared first because the date and the item lock can each turn it on below, and an
  // earlier Setup may have left it on.
  Missions::Show(unregistered, "mask", false);
  const DateTime open = Utility::OpenTime(_myStaMemUnitDataM, state);
  // The exact opening moment counts as open. The decide dialog uses the opposite test, open > now,
  // so both agree at that moment.
  const bool opened = open <= TimeManager::GetNowDateTime();
  Missions::Show(unregistered, "btn_selectChara", opened);
  Missions::Show(unregistered, "btn_lookChara", !opened);
  Missions::Show(unregistered, "_dyText_date", !opened);
  if (!opened) {
    Missions::SetText(unregistered, "_dyText_date", open.Format("yyyy/MM/dd"));
    Missions::Show(unregistered, "mask", true);
  }
  // The date has picked one of two buttons. An item lock replaces that button with the opening
  // button, while the date text stays if the date is still to come: a unit with both conditions
  // shows mask, date and opening button together.
  const char* in_use = opened ? "btn_selectChara" : "btn_lookChara";
  if (Utility::IsLockByItem(_myStaMemUnitDataM, record)) {
    Missions::Show(unregistered, "mask", true);
    Missions::Show(unregistered, in_use, false);
    Missions::Show(unregistered, "btn_openSlot", true);
    ShowOpenItemIcon(Missions::Find(unregistered, "btn_openSlot/img_icon"),
                     _myStaMemUnitDataM._openItemId);
    Missions::SetText(unregistered, "btn_openSlot/grp_tokenCount/_dyText_token",
                      Grouped(_myStaMemUnitDataM._openItemNum));
    Missions::Show(unregistered, "btn_openSlot/grp_tokenCount/Text",
                   _myStaMemUnitDataM._openItemId == 2);
  } else {
    Missions::Show(unregistered, in_use, true);
    Missions::Show(unregistered, "btn_openSlot", false);
  }
}

}  // namespace TopPage::Unit

// --- opening dialog and telop ---------------------------------------------------------------

namespace TopPage {

void OpenUnitDialog::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  engine::SceneObject* window = Missions::Find(obj, "scaler/window_dialog");
  std::weak_ptr<Page> weak = weak_from_this();
  auto close = [weak] {
    if (auto page = weak.lock()) page->Close();
  };
  Bind(window, "grp_button/btn_cancel", close);
  Bind(window, "btn_close", close);
  Bind(window, "btn_toShop", [] { Missions::LoadScene("shop"); });
  // The text is read while it still holds its mark. Setup always fills in this saved text, since
  // after the first fill the label no longer contains "#ITEM_NAME#".
  _strDetail = LabelText(Missions::Find(window, "textDetail"));
  Bind(window, "grp_button/btn_decide", [this] {
    // The flag on the button is checked again at the press, so the request depends on the same
    // state that Setup stored there. The unit id is read at that moment too, so one binding serves
    // whichever unit was set up last.
    if (_actionOpenUnit && IsDecideValid()) _actionOpenUnit(_myStaMemUnitDataM._unitId);
  });
  engine::SetShown(obj, false);
}

void OpenUnitDialog::SetActionOpenUnit(std::function<void(int32_t)> action) {
  _actionOpenUnit = std::move(action);
}

void OpenUnitDialog::Setup(const MyStaMemUnitDataM& row) {
  _myStaMemUnitDataM = row;
  engine::SceneObject* window = Missions::Find(_sceneObject.get(), "scaler/window_dialog");
  const auto item = ItemManager::GetItemData(row._openItemId);
  Missions::SetText(window, "textDetail",
                    Replace(_strDetail, "#ITEM_NAME#", item ? item->_item_name : std::string()));
  const int64_t held = UserItemHolder::GetInstance()->GetItemNum(std::to_string(row._openItemId));
  // The balance after payment decides the button: holding 5 at a price of 5 leaves 0 and is
  // allowed, holding 3 leaves -2, which is shown as it is and makes the button invalid.
  const int64_t after = held - row._openItemNum;
  Missions::SetText(window, "sub_window/row1/B", Grouped(row._openItemNum));
  Missions::SetText(window, "sub_window/row2/A", Grouped(held));
  Missions::SetText(window, "sub_window/row2/B", Grouped(after));
  SetInvalid(Missions::Find(window, "grp_button/btn_decide"), after < 0);
}

bool OpenUnitDialog::IsDecideValid() const {
  return !IsInvalid(
      Missions::Find(_sceneObject.get(), "scaler/window_dialog/grp_button/btn_decide"));
}

void RegisterTelop::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  // Saved before Setup writes to the label, so a second registration in the same visit starts from
  // the text with its marks.
  _strDetail = LabelText(Missions::Find(obj, "scaler/bg/textDetail"));
  Bind(obj, "scaler/btn", [this] { PressClose(); });
  engine::SetShown(obj, false);
}

void RegisterTelop::Setup(const MyStaMemListDataContainer& container) {
  const auto& chara = container.GetMyStaMemListDataM()._charaData;
  const auto look = Appearance(chara);
  std::string text = Replace(_strDetail, "#CHARA_NAME#", CharaName(chara));
  text = Replace(text, "#COSTUME_NAME#", look ? look->_name : std::string());
  Missions::SetText(_sceneObject.get(), "scaler/bg/textDetail", text);
}

bool RegisterTelop::IsShown() const {
  return _sceneObject && _sceneObject->activeSelf();
}

// True while the animator on the scaler plays. Without a scaler or an animator it is false, so the
// telop is then treated as already down and waits for the press.
bool RegisterTelop::IsDropping() const {
  engine::SceneObject* scaler = Missions::Find(_sceneObject.get(), "scaler");
  auto* anim = scaler ? scaler->GetComponent<engine::Animator>() : nullptr;
  return anim && anim->isPlaying();
}

// Takes the telop as a strong pointer because it runs persistently and may go on after the page
// has gone. The back key and the telop's button are off during the drop; then the button is turned
// on and the routine waits for the press that sets _isEnd. Both waits also end when the scene
// object disappears, so the last line is reached and the back key comes back.
engine::Routine RegisterTelop::AnimCoroutine(std::shared_ptr<RegisterTelop> telop) {
  Missions::SetBackKey(false);
  engine::SceneObject* button = Missions::Find(telop->_sceneObject.get(), "scaler/btn");
  auto* hit = button ? button->GetComponent<engine::Collider2D>() : nullptr;
  if (hit) hit->SetEnabled(false);
  engine::SetShown(telop->_sceneObject.get(), true);
  AudioManager::PlaySe(MyStaMemSceneManager::SE_NAME);
  // One frame passes after showing the object before the animator is asked, so that the animation
  // has a chance to start; asked at once, the drop could look finished.
  co_await engine::NextFrame{};
  while (telop->_sceneObject && telop->IsDropping()) co_await engine::NextFrame{};
  // Reset only after the drop, so an end flag left from the previous telop does not close this one
  // at once.
  telop->_isEnd = false;
  // The collider belongs to the telop's object, so the pointer may be used only while that object
  // still exists.
  if (hit && telop->_sceneObject) hit->SetEnabled(true);
  while (telop->_sceneObject && !telop->_isEnd) co_await engine::NextFrame{};
  engine::SetShown(telop->_sceneObject.get(), false);
  Missions::SetBackKey(true);
}

// --- top page -------------------------------------------------------------------------------

void TopPage::Init(engine::SceneObject* page, std::shared_ptr<InternalManager> context,
                   DialogController* dialogs) {
  _sceneObject = page;
  _internalManager = context;
  _dialogController = dialogs;
  _objUnitParent = Missions::Find(page, "grp_slots");
  auto& web = context->GetWebManager();
  // Init must run once per visit, because these actions stay in the request's list; a second run
  // would start two telops for one registration.
  web.GetWebRegister().AddAfterAction(
      [this](int32_t, const Container& container) { AnimTelop(container); });
  web.GetWebOpenUnit().AddAfterAction([this](int32_t unit_id) {
    AudioManager::PlaySe(MyStaMemSceneManager::SE_NAME);
    SetupUnitOne(unit_id);
  });
  Bind(page, "btn_present", [] { Missions::LoadScene("present"); });
  Bind(page, "btn_help", [this] {
    if (_dialogController) _dialogController->OpenHelpDialog();
  });
  // Needs the unit rows to be loaded already, as the slots are made from them here. They stay
  // unfilled until Setup reads the state.
  InitUnit();
  Close();
}

void TopPage::InitUnit() {
  auto context = _internalManager.lock();
  if (!context) return;
  for (const MyStaMemUnitDataM& row :
       context->Data().GetMyStaMemUnitDataMManager().GetMyStaMemUnitDataMList()) {
    // A unit that already has a slot is skipped, so repeated ids give one slot and another call
    // only adds what is new.
    if (GetUnit(row._unitId)) continue;
    engine::SceneObject* made = Missions::Make(Unit::Unit::TEMPLATE, _objUnitParent.get());
    if (!made) return;
    // The slots stand in one row.
    made->SetLocalPosition({kUnitStep * static_cast<float>(_unitDic.size()), 0.0f, 0.0f});
    auto unit = std::make_shared<Unit::Unit>();
    unit->Init(made, row);
    unit->SetActionOpenUnit(
        [this](const MyStaMemUnitDataM& unit_row) { OpenOpenUnitDialog(unit_row); });
    unit->SetActionOpenCharaListPage([this](int32_t unit_id) {
      if (_actionOpenCharaListPage) _actionOpenCharaListPage(unit_id);
    });
    _unitDic.emplace_back(row._unitId, std::move(unit));
  }
}

Unit::Unit* TopPage::GetUnit(int32_t unit_id) {
  for (auto& [id, unit] : _unitDic)
    if (id == unit_id) return unit.get();
  return nullptr;
}

// Whole days are counted by integer division: 2 days and 5 hours left gives 2, and 5 hours left
// gives 0 and still the second text. The check on the ticks is needed because a span just past the
// end also divides to 0 days; it then takes the "Ends on" text.
std::string TopPage::CampaignMessage(DateTime end, DateTime now) {
  const TimeSpan span = end - now;
  const std::string end_text = end.Format("yyyy/MM/dd HH:mm:ss");
  const int64_t days = span.Ticks() / TimeSpan::TicksPerDay;
  if (days < 0 || span.Ticks() < 1) return "Ends on: " + end_text;
  return "※" + end_text + "(<color=#FFFF00>Still" + std::to_string(days) +
         " days</color>) to choose your player(s).";
}

// Refills every slot and then writes the remaining time into the footer. Without a footer of the
// expected kind the message is skipped and the slots are still updated.
void TopPage::Setup() {
  auto context = _internalManager.lock();
  if (!context) return;
  for (auto& [id, unit] : _unitDic) unit->Setup(context->Data());
  const std::string message =
      CampaignMessage(context->Data().GetResponseData().EndTime(), TimeManager::GetNowDateTime());
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  if (auto* bar = footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr)
    bar->SetMessageText(message);
}

// Refills a single slot after its unit was opened, which leaves the others and the footer message
// alone. An unknown id does nothing.
void TopPage::SetupUnitOne(int32_t unit_id) {
  auto context = _internalManager.lock();
  if (Unit::Unit* unit = GetUnit(unit_id); unit && context) unit->Setup(context->Data());
}

void TopPage::Open() {
  engine::SetShown(_sceneObject.get(), true);
}

void TopPage::Close() {
  engine::SetShown(_sceneObject.get(), false);
}

void TopPage::OpenOpenUnitDialog(const MyStaMemUnitDataM& row) {
  auto context = _internalManager.lock();
  if (!context) return;
  if (!_openUnitDialog) {
    // Made beside the page, under its parent, so that hiding the page does not hide the dialog
    // with it.
    if (!MakePage(_openUnitDialog, _sceneObject->parent())) return;
    std::weak_ptr<InternalManager> weak = context;
    _openUnitDialog->SetActionOpenUnit([weak](int32_t unit_id) {
      if (auto ctx = weak.lock()) ctx->GetWebManager().GetWebOpenUnit().Execute(unit_id);
    });
    std::weak_ptr<Page> dialog = _openUnitDialog;
    // Added only when the dialog is created; outside this block each opening would add one more
    // closing action. The dialog is held weakly because the list belongs to the context, which can
    // outlive the page.
    context->GetWebManager().GetWebOpenUnit().AddAfterAction([dialog](int32_t) {
      if (auto page = dialog.lock()) page->Close();
    });
  }
  _openUnitDialog->Setup(row);
  _openUnitDialog->Open();
}

void TopPage::AnimTelop(const Container& container) {
  if (!container) return;
  if (!_registerTelop && !MakePage(_registerTelop, _sceneObject->parent())) return;
  _registerTelop->Setup(*container);
  // The routine gets its own strong pointer to the telop, and the text is filled in before it
  // starts because the routine shows the object at once.
  RunPersistent(RegisterTelop::AnimCoroutine(_registerTelop));
}

}  // namespace TopPage

// --- character list -------------------------------------------------------------------------

namespace CharaListPage {

void CharaUnit::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
}

// Binds once and reads the container at the press, so a row that Setup gives to another candidate
// needs no new binding. A row that was never set up ignores the press.
void CharaUnit::SetActionDetail(std::function<void(const Container&)> action) {
  _actionDetail = std::move(action);
  Bind(_sceneObject.get(), "button", [this] {
    if (_actionDetail && _myStaMemListDataContainer) _actionDetail(_myStaMemListDataContainer);
  });
}

std::string CharaUnit::GetSpritePosition(int32_t position) {
  switch (position) {
    case 0:
      return "miniPos_FW";
    case 1:
      return "miniPos_MF";
    case 2:
      return "miniPos_DF";
    case 3:
      return "miniPos_GK";
    default:
      return {};
  }
}

// The container must not be null. Icons are expected to be loaded by LoadCoroutine before this;
// where none is found, the row keeps the picture it had.
void CharaUnit::Setup(const Container& container) {
  _myStaMemListDataContainer = container;
  engine::SceneObject* root = _sceneObject.get();
  const auto& chara = container->GetMyStaMemListDataM()._charaData;
  const auto master = GameLib::GameMgr::GetCharaDataM(chara._id);
  Missions::SetText(root, "_dyText_charaName", CharaName(chara));
  if (engine::SceneObject* icon = Missions::Find(root, "button/_img_charaIcon")) {
    if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>()) {
      if (auto sprite = GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
              chara._id, chara._chara_pose, chara._chara_costume))
        renderer->SetSprite(sprite);
    }
  }
  const bool registered = container->IsStamem();
  Missions::Show(root, "gotton", registered);
  // A candidate already registered shows only the "gotton" mark, even when it is also a favourite,
  // so the two marks never appear together.
  Missions::Show(root, "recommend", !registered && container->GetMyStaMemListDataM()._isFavorite);
  SetSprite(Missions::Find(root, "_img_pos"), GetSpritePosition(FavoritePosition(chara)));
  (void)master;
}

void CharaUnit::SetActive(bool shown) {
  engine::SetShown(_sceneObject.get(), shown);
}

void DecideDialog::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  _objNaviCharaParent = Missions::Find(obj, "naviCharaParent");
  _naviCharaTransformSetup._layer = obj->layer();
  engine::SceneObject* scaler = Missions::Find(obj, "Canvas_front/scaler");
  // Saved with its "#TIME#" mark, from which Setup builds the text each time.
  _strTime = LabelText(Missions::Find(scaler, "window/grp_Warning/textTime"));
  std::weak_ptr<Page> weak = weak_from_this();
  auto close = [weak] {
    // The close and cancel buttons ask for the detail to be opened again, so cancelling leads back
    // to the candidate and not to the list.
    if (auto page = std::static_pointer_cast<DecideDialog>(weak.lock())) page->CloseDialog(true);
  };
  Bind(scaler, "btn_close", close);
  Bind(scaler, "grp_button/btn_cancel", close);
  Bind(scaler, "grp_button/btn_decide", [this] {
    if (_actionDecide && IsDecideValid()) _actionDecide(_unitId, _myStaMemListDataContainer);
  });
  engine::SetShown(obj, false);
}

void DecideDialog::SetActionDecide(std::function<void(int32_t, const Container&)> action) {
  _actionDecide = std::move(action);
}

void DecideDialog::Setup(int32_t unit_id, const Container& container, DataManager& data,
                         ::NaviChara* navi) {
  _unitId = unit_id;
  _myStaMemListDataContainer = container;
  engine::SceneObject* scaler = Missions::Find(_sceneObject.get(), "Canvas_front/scaler");
  const auto& chara = container->GetMyStaMemListDataM()._charaData;
  const auto look = Appearance(chara);
  Missions::SetText(scaler, "window/_dyText_charaName", chara._object_name.value_or(""));
  Missions::SetText(scaler, "window/_dyText_clothName", look ? look->_name : std::string());
  const MyStaMemUnitDataM* unit =
      data.GetMyStaMemUnitDataMManager().GetMyStaMemUnitDataMByUnitId(unit_id);
  // A unit that is not in the master list gets the earliest possible time and so never counts as
  // early.
  const DateTime open =
      unit ? Utility::OpenTime(*unit, data.GetResponseData()) : DateTime::MinValue();
  // A date still to come blocks the decision and shows the warning with that date. This is what
  // lets the list be browsed before a unit opens without letting a candidate be registered.
  const bool early = open > TimeManager::GetNowDateTime();
  SetInvalid(Missions::Find(scaler, "grp_button/btn_decide"), early);
  Missions::Show(scaler, "window/grp_Warning/textTime", early);
  if (early)
    Missions::SetText(scaler, "window/grp_Warning/textTime",
                      Replace(_strTime, "#TIME#", open.Format("yyyy/MM/dd")));
  Missions::Show(scaler, "window/grp_Warning/isHave", container->IsHave());
  SetupNaviChara(navi);
}

// The heroine stays the one the detail set.
void DecideDialog::SetupNaviChara(::NaviChara* navi) {
  PlaceNavi(navi, _objNaviCharaParent.get(), _naviCharaTransformSetup);
}

bool DecideDialog::IsDecideValid() const {
  return !IsInvalid(
      Missions::Find(_sceneObject.get(), "Canvas_front/scaler/grp_button/btn_decide"));
}

void DecideDialog::OpenDialog() {
  // Preset to true because the back key calls CloseSub without passing through CloseDialog; it
  // then returns to the detail like the cancel button.
  _isOpenDetail = true;
  Open();
}

void DecideDialog::CloseDialog(bool reopen_detail) {
  // Must be set before Close, since CloseSub runs inside that call and reads it. A registration
  // passes false here, so the detail does not come back.
  _isOpenDetail = reopen_detail;
  Close();
}

void DecideDialog::CloseSub() {
  // The dialog is hidden and its back-button entry dropped before the detail is asked for. The
  // detail's Setup then takes the navigator back to its own place.
  Page::CloseSub();
  if (_isOpenDetail && _actionOpenCharaDetail && _myStaMemListDataContainer)
    _actionOpenCharaDetail(_myStaMemListDataContainer);
}

void CharaListPage::Init(engine::SceneObject* page, std::shared_ptr<InternalManager> context,
                         DialogController* dialogs) {
  _sceneObject = page;
  _internalManager = context;
  _dialogController = dialogs;
  _objCharaUnitParent = Missions::Find(page, "grp_charas");
  std::weak_ptr<Page> weak = weak_from_this();
  Bind(page, "header/btn_back", [weak] {
    if (auto self = weak.lock()) self->Close();
  });
  engine::SetShown(page, false);
}

// Starts the icon loads for all candidates of the unit, then waits until the shared key reports
// the end. With no candidates it starts no load and goes straight to the wait. The list's Setup
// should follow it, because the rows take their icons only once, when they are filled.
engine::Routine CharaListPage::LoadCoroutine(std::shared_ptr<InternalManager> context,
                                             int32_t unit_id) {
  const auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  co_await engine::NextFrame{};
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  auto* runner = game->GetSystemScenebehaviour();
  for (const Container& container :
       context->Data().GetMyStaMemListDataManager().GetContainerListByUnitId(unit_id)) {
    const auto& chara = container->GetMyStaMemListDataM()._charaData;
    assets->StartLoadAsset_CharaIcon(runner, chara._id, chara._chara_pose, chara._chara_costume,
                                     context->AssetKey());
  }
  while (!assets->IsEndLoadAsset(context->AssetKey())) co_await engine::NextFrame{};
  game->EndIndicatorPanel();
}

// Orders by favourite, then position, then list id: a favourite goalkeeper (3) comes before a
// forward (0) who is no favourite. The list id settles ties, so the order is the same on every
// visit.
bool CharaListPage::SortMyStaMemListData(const Container& a, const Container& b) {
  const auto& ra = a->GetMyStaMemListDataM();
  const auto& rb = b->GetMyStaMemListDataM();
  if (ra._isFavorite != rb._isFavorite) return ra._isFavorite;
  auto rank = [](const MyStaMemListDataM& row) {
    const int32_t position = FavoritePosition(row._charaData);
    // No known position ranks as 4, behind the goalkeepers; the raw -1 would put those candidates
    // in front of the forwards.
    return position >= 0 && position <= 3 ? position : 4;
  };
  if (rank(ra) != rank(rb)) return rank(ra) < rank(rb);
  return ra._listId < rb._listId;
}

// Rows are kept between visits to the page: the list only grows to the largest number needed, and
// surplus rows are hidden. After a unit with 6 candidates, one with 2 fills rows 0 and 1 and hides
// the other four. If a row cannot be made, the candidates that have a row are still shown.
void CharaListPage::Setup(int32_t unit_id) {
  auto context = _internalManager.lock();
  if (!context) return;
  _unitId = unit_id;
  auto candidates = context->Data().GetMyStaMemListDataManager().GetContainerListByUnitId(unit_id);
  std::stable_sort(candidates.begin(), candidates.end(), SortMyStaMemListData);
  while (_charaUnitList.size() < candidates.size()) {
    engine::SceneObject* made = Missions::Make(CharaUnit::TEMPLATE, _objCharaUnitParent.get());
    if (!made) break;
    // Four candidates a line.
    const auto index = static_cast<float>(_charaUnitList.size() % 4);
    const auto line = static_cast<float>(_charaUnitList.size() / 4);
    made->SetLocalPosition({kRowStep.x * index, kRowStep.y * line, 0.0f});
    auto row = std::make_shared<CharaUnit>();
    row->Init(made);
    row->SetActionDetail([this](const Container& container) { OpenDetail(container); });
    _charaUnitList.push_back(std::move(row));
  }
  for (size_t i = 0; i < _charaUnitList.size(); ++i) {
    const bool used = i < candidates.size();
    if (used) _charaUnitList[i]->Setup(candidates[i]);
    _charaUnitList[i]->SetActive(used);
  }
}

void CharaListPage::OpenDetail(const Container& container) {
  if (!container) return;
  // The routine copies the container, so the caller may pass a reference to its own member, as the
  // decide dialog does when it closes.
  RunPersistent(OpenDetailCoroutine(weak_from_this(), container));
}

engine::Routine CharaListPage::OpenDetailCoroutine(std::weak_ptr<Page> page, Container container) {
  // The strong pointer stays in the routine's frame, so the page object outlives the load even if
  // the viewer is gone; whether its scene object still exists is checked separately afterwards.
  auto list = std::static_pointer_cast<CharaListPage>(page.lock());
  auto context = list ? list->_internalManager.lock() : nullptr;
  if (!context) co_return;
  const auto game = GameLib::GameMgr::GetInstance();
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  const auto& chara = container->GetMyStaMemListDataM()._charaData;
  // The full character is loaded here, for one candidate at a time, whereas the list loads only
  // icons. The wait is on the context's key, which the icons use as well.
  assets->StartLoadAsset_Chara(game->GetSystemScenebehaviour(), chara._id, chara._chara_pose,
                               chara._chara_costume, context->AssetKey());
  while (!assets->IsEndLoadAsset(context->AssetKey())) co_await engine::NextFrame{};
  game->EndIndicatorPanel();
  // The scene may have ended during the load.
  if (list->_sceneObject) list->ShowDetail(container);
}

void CharaListPage::ShowDetail(const Container& container) {
  auto context = _internalManager.lock();
  if (!context) return;
  if (!_charaDetail) {
    if (!MakePage(_charaDetail, _sceneObject->parent())) return;
    _charaDetail->SetActionDecide([this](const Container& chosen) {
      // The detail closes first, so its back-button entry is gone before the dialog adds its own.
      // `chosen` refers to the container the detail still holds; it stays valid because closing
      // does not clear it.
      _charaDetail->Close();
      OpenDecideDialog(chosen);
    });
  }
  // Setup comes before Open so the page never appears with the previous candidate, and it runs on
  // every opening because the decide dialog may have taken the navigator.
  _charaDetail->Setup(container, context->NaviChara());
  _charaDetail->Open();
}

void CharaListPage::OpenDecideDialog(const Container& container) {
  auto context = _internalManager.lock();
  if (!context) return;
  if (!_decideDialog) {
    if (!MakePage(_decideDialog, _sceneObject->parent())) return;
    _decideDialog->SetActionOpenCharaDetail([this](const Container& shown) { OpenDetail(shown); });
    std::weak_ptr<InternalManager> weak = context;
    _decideDialog->SetActionDecide([weak](int32_t unit_id, const Container& chosen) {
      if (auto ctx = weak.lock()) ctx->GetWebManager().GetWebRegister().Execute(unit_id, chosen);
    });
    std::weak_ptr<DecideDialog> dialog = _decideDialog;
    // Added together with the creation of the dialog, so a registration closes it once. It passes
    // false, unlike the buttons, because the choice has been made.
    context->GetWebManager().GetWebRegister().AddCloseDialogAction([dialog] {
      if (auto page = dialog.lock()) page->CloseDialog(false);
    });
  }
  _decideDialog->Setup(_unitId, container, context->Data(), context->NaviChara());
  _decideDialog->OpenDialog();
}

// Every way of closing the list, the header button, the back key or a finished registration,
// passes here and so returns to the top page.
void CharaListPage::CloseSub() {
  Page::CloseSub();
  if (_actionBack) _actionBack();
}

}  // namespace CharaListPage

// --- detail ---------------------------------------------------------------------------------

void CharaDetail::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  _objNaviCharaParent = Missions::Find(obj, "Confirm/naviCharaParent");
  _naviCharaTransformSetup._layer = obj->layer();
  std::weak_ptr<Page> weak = weak_from_this();
  Bind(obj, "Confirm/Close", [weak] {
    if (auto page = weak.lock()) page->Close();
  });
  Bind(obj, "Confirm/btn_choice", [this] {
    // The container is read at the press, so the binding made here serves each candidate the page
    // shows later.
    if (_actionDecide && _myStaMemListDataContainer) _actionDecide(_myStaMemListDataContainer);
  });
  engine::SetShown(obj, false);
}

void CharaDetail::SetActionDecide(std::function<void(const Container&)> action) {
  _actionDecide = std::move(action);
}

// Fills the whole page from one candidate. Missing look, skill or master data gives empty texts or
// zeros instead of leaving the last candidate's values, because the page is reused. The navigator
// is changed last.
void CharaDetail::Setup(const Container& container, ::NaviChara* navi) {
  _myStaMemListDataContainer = container;
  engine::SceneObject* confirm = Missions::Find(_sceneObject.get(), "Confirm");
  const auto& chara = container->GetMyStaMemListDataM()._charaData;
  const auto look = Appearance(chara);
  const int32_t rarity = chara._extra;
  const auto& master = chara._chara_data;
  Missions::SetText(confirm, "chara_name_set/_dytext_name", chara._object_name.value_or(""));
  Missions::SetText(confirm, "chara_name_set/_dytext_furigana",
                    master && master->_furigana ? *master->_furigana : std::string());
  Missions::SetText(confirm, "skill_and_cloth/_dytext_clothName",
                    look ? look->_name : std::string());
  // A costume without a skill shows no skill name and no emblem.
  const auto skill =
      look && look->_skill_id >= 0 ? GameLib::GameMgr::GetSkillData(look->_skill_id) : nullptr;
  Missions::SetText(confirm, "skill_and_cloth/_dytext_wazaName",
                    skill ? skill->_skill_name : std::string());
  engine::SceneObject* emblem =
      Missions::Find(confirm, "skill_and_cloth/icon_skill/skill_rarity_emblem");
  engine::SetShown(emblem, skill != nullptr);
  if (auto* widget = emblem ? emblem->GetComponent<SkillRarityEmblem>() : nullptr; widget && skill)
    widget->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  if (auto* badge =
          CommonScene::GetFindGameObjComponent_formPath<RarityEmblem>(confirm, "rarity_emblem"))
    badge->SetRarity(rarity);
  if (master) {
    if (const auto type = GameLib::GameMgr::GetGrowTypeData(master->_type)) {
      if (auto* panel = CommonScene::GetFindGameObjComponent_formPath<PositionPanel>(
              confirm, "status/PositionPanel"))
        panel->SetProper(type->_proper, -1);
    }
  }
  auto param = [&master](int32_t index) {
    // A missing master row or a missing index counts as 0, so the sums below need no further
    // checks.
    if (!master) return 0;
    const auto it = master->_param.find(index);
    return it == master->_param.end() ? 0 : it->second;
  };
  const auto util = GameLib::GameMgr::GetCharaUtil();
  auto share = [&util, &chara, rarity](int32_t index) {
    return util ? util->GetCharaRarityParamBase(chara._id, rarity, index) : 0;
  };
  // Each value is the master parameter plus the look's bonus plus a share that depends on the
  // rarity: 100, 20 and 5 give 125. Stamina has no rarity share. It is index 4 in the parameters
  // although it is shown first.
  const int32_t stamina = param(4) + (look ? look->_stamina : 0);
  const int32_t shoot = param(0) + (look ? look->_shoot : 0) + share(0);
  const int32_t dribble = param(1) + (look ? look->_dribble : 0) + share(1);
  const int32_t pass = param(2) + (look ? look->_pass : 0) + share(2);
  const int32_t technic = param(3) + (look ? look->_technic : 0) + share(3);
  Missions::SetText(confirm, "status/stamina/_dytext_status", std::to_string(stamina));
  Missions::SetText(confirm, "status/status1/_dytext_status", std::to_string(shoot));
  Missions::SetText(confirm, "status/status2/_dytext_status", std::to_string(dribble));
  Missions::SetText(confirm, "status/status3/_dytext_status", std::to_string(pass));
  Missions::SetText(confirm, "status/status4/_dytext_status", std::to_string(technic));
  SetupNaviChara(navi);
}

void CharaDetail::SetupNaviChara(::NaviChara* navi) {
  if (!navi || !_myStaMemListDataContainer) return;
  const auto& chara = _myStaMemListDataContainer->GetMyStaMemListDataM()._charaData;
  PlaceNavi(navi, _objNaviCharaParent.get(), _naviCharaTransformSetup);
  // Only the detail tells the navigator which character to be; the decide dialog just moves her,
  // so it must be opened after the detail has been set up for the same candidate.
  navi->SetChara(chara._id, chara._chara_pose, chara._chara_costume, kFaceBasic, false, false);
}

// --- viewer ---------------------------------------------------------------------------------

void Viewer::Init(engine::SceneObject* scene_object, std::shared_ptr<InternalManager> context) {
  _sceneObject = scene_object;
  _internalManager = context;
  _dialogController.Init(context, scene_object);
  _topPage.Init(Missions::Find(scene_object, TOP_PAGE_PATH), context, &_dialogController);
  std::weak_ptr<Viewer> weak = _self;
  _topPage.SetActionOpenCharaListPage([weak](int32_t unit_id) {
    if (auto viewer = weak.lock()) viewer->ChangeToCharaListPage(unit_id);
  });
  _charaListPage->Init(Missions::Find(scene_object, LIST_PAGE_PATH), context, &_dialogController);
  _charaListPage->SetActionBack([weak] {
    if (auto viewer = weak.lock()) viewer->ChangeToTopPage();
  });
  auto* navi = CommonScene::GetFindGameObjComponent_formPath<NaviChara>(scene_object, "naviChara");
  // She only stands beside the detail and the decide dialog: no lines, so no window.
  if (navi) {
    navi->HideWindow();
    navi->gameObject()->SetActive(false);
  }
  context->SetNaviChara(navi);
  std::weak_ptr<CharaListPage::CharaListPage> list = _charaListPage;
  // Closing the list runs its back action, which refills and opens the top page, so the new
  // registration becomes visible without a separate refresh. It is held weakly because the context
  // can outlive the page.
  context->GetWebManager().GetWebRegister().AddAfterAction([list](int32_t, const Container&) {
    if (auto page = list.lock()) page->Close();
  });
}

// Only shows the top page; filling it is the work of its Setup. The help dialog opens by itself
// when the state marks this as the first visit.
void Viewer::Open() {
  _topPage.Open();
  auto context = _internalManager.lock();
  if (context && context->Data().GetResponseData().IsFirst()) _dialogController.OpenHelpDialog();
}

void Viewer::ChangeToTopPage() {
  // Filled before it is shown, so a unit changed while the list was open does not appear with its
  // old content.
  _topPage.Setup();
  _topPage.Open();
}

void Viewer::ChangeToCharaListPage(int32_t unit_id) {
  auto context = _internalManager.lock();
  auto self = _self.lock();
  if (context && self) RunPersistent(ChangeRoutine(self, context, unit_id));
}

// The top page stays visible while the icons load. After the wait the scene may have ended, which
// is checked before any page is touched; from there on nothing suspends, so closing one page and
// opening the other happen in the same frame.
engine::Routine Viewer::ChangeRoutine(std::shared_ptr<Viewer> viewer,
                                      std::shared_ptr<InternalManager> context, int32_t unit_id) {
  co_await CharaListPage::CharaListPage::LoadCoroutine(context, unit_id);
  if (!viewer->_sceneObject) co_return;
  viewer->_topPage.Close();
  viewer->_charaListPage->Setup(unit_id);
  viewer->_charaListPage->Open();
}

}  // namespace MyStaMem::Viewer
