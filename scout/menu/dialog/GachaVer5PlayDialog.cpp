/*
 * Asks the user to confirm a scout before it is played. Init binds the scene parts once; each Open
 * then picks the free-scout panel or the item-price panel, wires its play button to the given play
 * data, and registers the dialog for the back key. While it is up, Update watches the set's period
 * and swaps the panel for the time-out message when it ends. Close hides the dialog and takes it
 * off the back key again.
 */
#include "scout/menu/dialog/GachaVer5PlayDialog.h"

#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonText.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/ScoutStock.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace {

using GachaVer5Paths::Replace;

// An unknown item gives an empty name, which the texts then show in place of "#NAME#".
std::string ItemName(int32_t item_id) {
  const auto item = ItemManager::GetItemData(item_id);
  return item ? item->_item_name : "";
}

// Null when the game manager has not been created, so callers test the result.
BackButtonCtrl* BackKeys() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

// Makes a press handler that fires only while the flag is set, and clears it before calling
// play_action, so a second press during that call does nothing. The flag is held by raw pointer
// and must outlive the handler; the play data is shared and stays alive with it.
ButtonAction2::DelegateFunc GachaVer5PlayDialog::OncePlay(
    bool* enable, std::shared_ptr<GameLib::ScoutPlayData> play_data, PlayAction play_action) {
  return [enable, play_data = std::move(play_data), play_action = std::move(play_action)] {
    if (!*enable) return;
    *enable = false;
    if (play_action) play_action(play_data);
  };
}

void GachaVer5PlayDialog::UseItemConfirm::Init(engine::SceneObject* obj) {
  _obj = obj;
  if (!obj) return;
  _headText = ScoutPart<TextUnit>(obj, "title/_dytext_title");
  _playBtn = ScoutPart<ButtonAction2>(obj, "btn_scout");
  _playBtnLune = ScoutPart<ButtonAction2>(obj, "btn_scout_lune");
  _itemIcon = ScoutPart<engine::UIImage>(obj, "item_confirm/icon_item");
  _itemNumText = ScoutPart<TextUnit>(obj, "item_confirm/_dytext_item_num");
  _usedItemNumText = ScoutPart<TextUnit>(obj, "item_confirm/_dytext_used_item_num");
  _compensation = obj->Find("item_confirm/text_compensation");
  if (engine::SceneObject* short_of = obj->Find("novaHeart_not_enough")) {
    // The parent is switched on for good because Open shows and hides only the button and text
    // under it, and those can't appear beneath an inactive parent.
    short_of->SetActive(true);
    _buyNovaHeartBtn = ScoutPart<ButtonAction2>(short_of, "btn_buy_novaHeart");
    _notEnoughText = ScoutPart<TextUnit>(short_of, "_dytext_enough_item");
  }
  if (ButtonAction2* buy = _buyNovaHeartBtn.get()) {
    // The shop jump is the same for every scout, so it is added once here and Open only changes
    // the button's visibility.
    buy->AddActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel(kShopScene, 0.2f, -0.2f, false); });
  }
}

std::string GachaVer5PlayDialog::UseItemConfirm::GetItemUnitStr(int32_t item_id) {
  if (item_id == ItemManager::ITEM_ID::RENTAL_POINT) return "Pt";
  if (item_id == ItemManager::ITEM_ID::GP) return "G";
  return "";
}

// Fills the price panel and decides between the play button and the shortage notice by comparing
// the held amount with the cost.
void GachaVer5PlayDialog::UseItemConfirm::Open(
    const std::shared_ptr<GameLib::ScoutPlayData>& play_data, PlayAction play_action) {
  // The panel is reused, so the shortage parts of an earlier opening are hidden before anything is
  // decided.
  engine::SetShown(_buyNovaHeartBtn.get(), false);
  engine::SetShown(_notEnoughText.get(), false);
  // Data that is not a GachaVer5Data gives null here and falls back to the ordinary play button.
  const auto* set = dynamic_cast<const GachaVer5Data*>(play_data->_gachaData.get());
  const bool lune = set && set->GetGachaType() == GachaVer5Data::GachaType::Lune;
  ButtonAction2* play_btn = lune ? _playBtnLune.get() : _playBtn.get();
  engine::SetShown(lune ? _playBtn.get() : _playBtnLune.get(), false);

  const int32_t item_id = play_data->_useItemId;
  const int32_t cost = play_data->_useItemNum;
  const int64_t held = ScoutStock::GetStock(item_id);
  const std::string name = ItemName(item_id);
  if (TextUnit* head = _headText.get()) {
    std::string text = Replace(TEXT_HEAD_STR, "#NAME#", name);
    text = Replace(std::move(text), "#NUM#", CommonText::GetValueCommaStr(cost));
    // The flag only adds a note to the heading; the cost is used as it came in _useItemNum.
    if (play_data->_isDiscount) text += TEXT_DISCOUNT;
    head->SetText(text);
  }
  if (engine::UIImage* icon = _itemIcon.get()) {
    icon->SetSprite(DelaySprite::GetSprite(
        GachaVer5BtnData::kIconSheet, std::to_string(ItemManager::GetImageId_fromItemId(item_id))));
    FitImageWidthToSprite(*icon);
  }
  if (TextUnit* text = _itemNumText.get()) text->SetText(CommonText::GetValueCommaStr(held));
  if (TextUnit* text = _usedItemNumText.get()) {
    // On a shortage this goes below zero: 3 held at a cost of 5 passes -2.
    text->SetText(CommonText::GetValueCommaStr(held - cost));
  }
  engine::SetShown(_compensation.get(), item_id == ItemManager::ITEM_ID::NOVA_BALL_PAY);

  // Holding exactly the cost is enough. On a shortage only NOVA_BALL offers the shop button, and
  // the return leaves the hidden play button without a new action.
  if (held < cost) {
    engine::SetShown(play_btn, false);
    if (item_id == ItemManager::ITEM_ID::NOVA_BALL) engine::SetShown(_buyNovaHeartBtn.get(), true);
    if (TextUnit* text = _notEnoughText.get()) {
      text->SetText(Replace(TEXT_NOT_ENOUGH_STR, "#NAME#", name));
      engine::SetShown(text, true);
    }
    return;
  }
  if (!play_btn) return;
  engine::SetShown(play_btn, true);
  // Without the reset, one press would also run the actions left by earlier openings, with their
  // old play data.
  play_btn->ResetActionFunction();
  play_btn->AddActionFunction(OncePlay(&_enableBtnAction, play_data, std::move(play_action)));
}

void GachaVer5PlayDialog::UseItemConfirm::SetActive(bool active) {
  engine::SetShown(_obj.get(), active);
}

void GachaVer5PlayDialog::UseFreeScoutConfirm::Init(engine::SceneObject* obj) {
  _obj = obj;
  _playBtn = ScoutPart<ButtonAction2>(obj, "btn_scout");
  _titleText = ScoutPart<TextUnit>(obj, "Image_title/Text_title");
}

// Unlike the price panel this compares no stock, since nothing is paid from an item.
void GachaVer5PlayDialog::UseFreeScoutConfirm::Open(
    const std::shared_ptr<GameLib::ScoutPlayData>& play_data, PlayAction play_action) {
  ButtonAction2* play_btn = _playBtn.get();
  if (!play_btn) return;
  engine::SetShown(play_btn, true);
  play_btn->ResetActionFunction();
  play_btn->AddActionFunction(OncePlay(&_enableBtnAction, play_data, std::move(play_action)));
}

void GachaVer5PlayDialog::UseFreeScoutConfirm::SetTitleText(const std::string& str) {
  if (TextUnit* text = _titleText.get()) text->SetText(str);
}

void GachaVer5PlayDialog::UseFreeScoutConfirm::Invalid() {
  engine::SetShown(_playBtn.get(), false);
}

void GachaVer5PlayDialog::UseFreeScoutConfirm::SetActive(bool active) {
  engine::SetShown(_obj.get(), active);
}

void GachaVer5PlayDialog::TimeOutConfirm::Init(engine::SceneObject* obj) {
  _obj = obj;
  _text = ScoutPart<TextUnit>(obj, "text");
}

void GachaVer5PlayDialog::TimeOutConfirm::Open(const std::string& str) {
  if (TextUnit* text = _text.get()) text->SetText(str);
}

void GachaVer5PlayDialog::TimeOutConfirm::SetActive(bool active) {
  engine::SetShown(_obj.get(), active);
}

// Hides the dialog before looking for its parts, so it stays out of sight even when the window is
// missing.
void GachaVer5PlayDialog::Init() {
  engine::SceneObject* self = gameObject();
  self->SetActive(false);
  engine::SceneObject* window = self->Find("window_dialog");
  if (!window) {
    engine::LogError("GachaVer5PlayDialog: no \"window_dialog\"");
    return;
  }
  _useItemConfirm.Init(window->Find("useItem_confirm"));
  _useFreeScoutConfirm.Init(window->Find("scoutPass_confirm"));
  _timeOutConfirm.Init(window->Find("timeout_confirm"));
  _closeBtn = ScoutPart<ButtonAction2>(window, "btn_close");
  if (ButtonAction2* close = _closeBtn.get()) close->AddActionFunction([this] { Close(); });
}

// The current text is passed as the default, so a scene without this property keeps it.
void GachaVer5PlayDialog::ReadProperties(const engine::PropertyReader& reader) {
  TEXT_HEAD_SCOUT_PASS = reader.GetString("headScoutPass", TEXT_HEAD_SCOUT_PASS);
}

// False also when there is no play data or its set is of another type, so such an opening goes
// straight to the time-out message.
bool GachaVer5PlayDialog::InPeriodNow() const {
  const auto* set =
      _playData ? dynamic_cast<const GachaVer5Data*>(_playData->_gachaData.get()) : nullptr;
  return set && set->IsInPeriod(TimeManager::GetNowDateTime());
}

// Null play data leaves the dialog as it was. Otherwise both panels are hidden first, so the one
// from an earlier opening can't show beside the new one.
void GachaVer5PlayDialog::Open(std::shared_ptr<GameLib::ScoutPlayData> play_data,
                               PlayAction play_action) {
  if (!play_data) return;
  _playData = std::move(play_data);
  _useItemConfirm.SetActive(false);
  _useFreeScoutConfirm.SetActive(false);
  using FreeType = GameLib::ScoutPlayData::FreeType;
  if (_playData->_freeType != FreeType::None) {
    // The campaign title needs both the campaign free type and a loaded campaign row; any other
    // free scout gets the scout pass heading. A title "A＠B" is shown on two lines.
    const bool campaign = _playData->_freeType == FreeType::Campaign && _scoutCampaignDataM;
    _useFreeScoutConfirm.SetTitleText(
        campaign ? Replace(_scoutCampaignDataM->_dialogTitleText, "＠", "\n")
                 : TEXT_HEAD_SCOUT_PASS);
    _useFreeScoutConfirm.Open(_playData, std::move(play_action));
    _useFreeScoutConfirm.SetActive(true);
  } else {
    _useItemConfirm.Open(_playData, std::move(play_action));
    _useItemConfirm.SetActive(true);
  }
  _timeOutConfirm.SetActive(false);
  // The reset must come before the period check, as Timeout sets the flag again for a set that is
  // already over.
  _isInvald = false;
  if (!InPeriodNow()) Timeout();
  // Paired with RemoveTarget in Close, so an opened dialog should be dismissed through Close and
  // not by hiding its object.
  if (BackButtonCtrl* back = BackKeys()) back->AddTarget(*this);
  gameObject()->SetActive(true);
}

void GachaVer5PlayDialog::Close() {
  gameObject()->SetActive(false);
  if (BackButtonCtrl* back = BackKeys()) back->RemoveTarget(*this);
}

bool GachaVer5PlayDialog::IsOpen() const {
  return gameObject()->activeSelf();
}

// Only the panels are swapped: the dialog stays open and on the back key until Close is called.
void GachaVer5PlayDialog::Timeout() {
  _isInvald = true;
  _useFreeScoutConfirm.SetActive(false);
  _useItemConfirm.SetActive(false);
  _timeOutConfirm.Open("Time is up.");
  _timeOutConfirm.SetActive(true);
}

void GachaVer5PlayDialog::Update() {
  // The flag stops the check after the first time-out, so the message is set once per opening.
  if (!_isInvald && !InPeriodNow()) Timeout();
}

PITCH_REGISTER_COMPONENT(GachaVer5PlayDialog)
