/*
 * Fills the treatment dialogs from a record, wires their buttons and puts them on and off the back
 * key. SetDialogDetail is meant to run before Show, because it also wires the close button. The
 * dialogs send nothing themselves: a confirm press hands ids to the manager, which runs the
 * request. The two healing dialogs share the experience display and swap the heal button for a
 * shop or refill button when the cost is not covered.
 */
#include "social/screens/treatment/TreatmentDialogs.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/RarityData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "social/screens/treatment/TreatmentManager.h"
#include "social/screens/treatment/TreatmentRows.h"
#include "social_data/treatment/TreatmentRecords.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/DialogLayer.h"

namespace Treatment {

namespace {

constexpr int32_t kMaxCharaRarity = 7;

void Text(const engine::ObjRef<TextUnit>& unit, std::string_view text) {
  if (unit) unit->SetText(text);
}

// A part the template lacks is skipped, so the callers wire without testing. The action replaces
// the one from the last fill.
void Wire(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
}

// Null while the game manager does not exist; Show and Hide then leave the back key alone and
// still switch the object.
BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

// --- shared ------------------------------------------------------------------------------------

void TreatmentDialog::Show() {
  if (BackButtonCtrl* back = BackKey()) back->AddTarget(*this);
  gameObject()->SetActive(true);
  // Raised last, after the object is active, to put it over the dialogs and lists already on
  // screen.
  DialogLayer::Raise(gameObject());
}

void TreatmentDialog::Hide() {
  // Runs even when the dialog is already hidden, so a repeated Hide still leaves no target behind.
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

bool TreatmentDialog::IsShown() const {
  return gameObject()->activeSelf();
}

void TreatmentDialog::WireClose() {
  // Held as a reference that is tested on press, since the button's action may run after the
  // dialog is gone.
  engine::ObjRef<TreatmentDialog> self(this);
  Wire(_button_close, [self] {
    if (self) self->Hide();
  });
}

// Overrides have to call this first-level binding, or the close button stays unbound and WireClose
// has nothing to wire.
void TreatmentDialog::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_button_close", _button_close);
}

// Shows either the experience still needed or the maximum-level note, never both. A remainder of
// 120 shows the number; a remainder of 0 or less shows the note and leaves the old number in its
// hidden panel.
void TreatmentHealDialog::SetExp(int32_t exp, int32_t lv, int32_t max_lv) {
  const int32_t next = StdChara::GetNextExp(exp, lv, max_lv);
  const bool at_max = next < 1;
  engine::SetShown(_lv_max_text_obj, at_max);
  engine::SetShown(_exp_obj, !at_max);
  if (!at_max) Text(_chara_exp_text, std::to_string(next));
}

void TreatmentHealDialog::ReadProperties(const engine::PropertyReader& reader) {
  TreatmentDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _icon, _button, _rarity_emblem, _chara_name_text, _chara_furigana_text,
                   _chara_lv_text, _chara_exp_text, _treatment_button_obj, _exp_obj,
                   _lv_max_text_obj);
}

// --- own player --------------------------------------------------------------------------------

void TreatmentDialogSelf::SetDialogDetail(TreatmentManager* manager, TreatmentInjurySelf& record) {
  // The record is kept by address and read again on press, so it must stay alive for as long as
  // the dialog can be used.
  _treatment_manager = manager;
  _treatment_injury_self = &record;
  const auto game = GameLib::GameMgr::GetInstance();
  // Looked up by the card's own id, as level, rarity and experience belong to one card. The names
  // come from the character's master row instead; if either lookup finds nothing, its texts are
  // emptied so none stay from the last record.
  const auto card = game->GetCharaData(record.ManId());
  const int32_t held = UserItemHolder::GetInstance()->GetItemNum("1");
  const auto master = GameLib::GameMgr::GetCharaDataM(record.CharaId());
  Text(_chara_name_text, master ? master->_name : std::string());
  Text(_chara_furigana_text, master ? master->_furigana : std::string());
  Text(_chara_lv_text, card ? std::to_string(card->_lv) : std::string());
  Text(_use_token_text, std::to_string(record.UseTokenNum()));
  Text(_before_token_text, Common::GetValueCommaStr(held));
  Text(_after_token_text, Common::GetValueCommaStr(held - record.UseTokenNum()));
  if (card) {
    if (_rarity_emblem) _rarity_emblem->SetRarityOfCard(card->_rarity, card->_rank_exp);
    SetExp(card->_exp, card->_lv, card->_max_lv);
  }
  // Looked up by character id, unlike the card above: pose and costume come from whichever card
  // this lookup gives for the character.
  if (const auto first = game->GetCharaData_fromCharaId(record.CharaId())) {
    SetCharaIcon(_icon.get(), first->_chara_id, first->_pose, first->_costume, "Confirm", "front",
                 40);
  }
  SetButtonState(held);
  WireClose();
  engine::ObjRef<TreatmentDialogSelf> self(this);
  Wire(_button, [self] {
    // Passing the player's own user id is what makes the manager treat the answer as a heal of an
    // own player.
    if (self && self->_treatment_manager && self->_treatment_injury_self)
      self->_treatment_manager->StartExeTreatment(UserData::GetUserId(),
                                                  self->_treatment_injury_self->ManId());
  });
  Wire(_button_buy_token, [self] {
    if (!self) return;
    // The dialog is not hidden here, only taken off the back key, so a back press during the
    // change to the shop does not reach it.
    if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*self.get());
    FadeManager::GetInstance()->LoadLevel("shop", 0.2f, -0.2f, false);
  });
}

// Exactly enough counts as enough: with a cost of 5, holding 5 shows the heal button and holding 4
// shows the shop button. Without a record the cost is 0.
void TreatmentDialogSelf::SetButtonState(int32_t hearts_held) {
  const int32_t cost = _treatment_injury_self ? _treatment_injury_self->UseTokenNum() : 0;
  const bool short_of_hearts = hearts_held < cost;
  engine::SetShown(_shop_button_obj, short_of_hearts);
  engine::SetShown(_treatment_button_obj, !short_of_hearts);
}

void TreatmentDialogSelf::ReadProperties(const engine::PropertyReader& reader) {
  TreatmentHealDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button_buy_token, _use_token_text, _before_token_text,
                   _after_token_text, _shop_button_obj);
}

// --- friend's player ---------------------------------------------------------------------------

void TreatmentDialogFriend::SetDialogDetail(TreatmentManager* manager,
                                            TreatmentInjuryFriend& record) {
  // As in the own player's dialog, the record is borrowed. All texts come from it, since a
  // friend's card is not among the user's own data.
  _treatment_manager = manager;
  _treatment_injury_friend = &record;
  const int32_t now = UserData::GetMotivationNow();
  Text(_owner_name_text, record.TargetUserName());
  Text(_chara_name_text, record.CharaName());
  Text(_chara_furigana_text, record.CharaFurigana());
  Text(_chara_lv_text, std::to_string(record.Lv()));
  Text(_use_act_text, std::to_string(record.UseActNum()));
  Text(_before_act_text, std::to_string(now));
  Text(_after_act_text, std::to_string(now - record.UseActNum()));
  SetExp(record.Exp(), record.Lv(), record.MaxLv());
  SetCharaIcon(_icon.get(), record.CharaId(), record.Pose(), record.CostumeId(), "Confirm", "front",
               40);
  SetRarityEmblem();
  SetButtonState(now);
  WireClose();
  engine::ObjRef<TreatmentDialogFriend> self(this);
  Wire(_button, [self] {
    // The owner's user id goes along with the card id; it differs from the user's own and so
    // selects the friend branch in the manager.
    if (self && self->_treatment_manager && self->_treatment_injury_friend)
      self->_treatment_manager->StartExeTreatment(self->_treatment_injury_friend->TargetUserId(),
                                                  self->_treatment_injury_friend->ManId());
  });
  Wire(_button_recovery_act, [self] {
    if (!self) return;
    // Hidden before the refill window opens, so this dialog neither covers it nor takes its back
    // press.
    self->Hide();
    if (self->_treatment_manager) self->_treatment_manager->OpenDialogRecoveryAct();
  });
}

// With 2 points and a cost of 3 the rest is -1, so the cost panel and the heal button give way to
// the refill button; with 3 points the rest is 0 and the heal stays.
void TreatmentDialogFriend::SetButtonState(int32_t act_now) {
  const int32_t cost = _treatment_injury_friend ? _treatment_injury_friend->UseActNum() : 0;
  const bool short_of_points = act_now - cost < 0;
  engine::SetShown(_use_act_obj, !short_of_points);
  engine::SetShown(_treatment_button_obj, !short_of_points);
  engine::SetShown(_recovery_act_obj, short_of_points);
}

void TreatmentDialogFriend::SetRarityEmblem() {
  if (!_rarity_emblem || !_treatment_injury_friend) return;
  const TreatmentInjuryFriend& record = *_treatment_injury_friend;
  _rarity_emblem->SetRarity(record.Rarity());
  // The top rarity has no next step to fill towards, so the emblem is set without a gauge.
  if (record.Rarity() >= kMaxCharaRarity) return;
  if (const auto row = GameLib::GameMgr::GetGrowRarityData(record.Rarity())) {
    // Both values are counted from the start of the current rank. With experience 130, a start of
    // 100 and a row maximum of 200, the gauge gets 30 of 100.
    _rarity_emblem->SetGauge(record.RankExp() - record.RankExpStart(),
                             row->_exp_max - record.RankExpStart());
  }
}

void TreatmentDialogFriend::ReadProperties(const engine::PropertyReader& reader) {
  TreatmentHealDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button_recovery_act, _owner_name_text, _use_act_text, _before_act_text,
                   _after_act_text, _use_act_obj, _recovery_act_obj);
}

// --- friend request ----------------------------------------------------------------------------

void TreatmentDialogApplicate::SetDialogDetail(TreatmentManager* manager,
                                               TreatmentInjuryLog& record) {
  // The log record is borrowed too, and its target user id is read only on press.
  _treatment_manager = manager;
  _treatment_injury_log = &record;
  Text(_owner_lv_text, std::to_string(record.OwnerLv()));
  Text(_owner_name_text, record.OwnerName());
  Text(_deepest_division_name_text, record.DeepestDivisionNameText());
  Text(_last_login_text, record.LastLogin());
  SetCharaIcon(_icon.get(), record.RentalCharaId(), record.RentalCharaPose(),
               record.RentalCharaCostumeId(), "Confirm", "front", 30);
  WireClose();
  engine::ObjRef<TreatmentDialogApplicate> self(this);
  Wire(_button, [self] {
    // Only the target's user id is sent on; the rental player shown is there for the user to see.
    if (self && self->_treatment_manager && self->_treatment_injury_log)
      self->_treatment_manager->StartExeFriendApplicate(
          self->_treatment_injury_log->TargetUserId());
  });
}

void TreatmentDialogApplicate::ReadProperties(const engine::PropertyReader& reader) {
  TreatmentDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _icon, _button, _owner_lv_text, _owner_name_text,
                   _deepest_division_name_text, _last_login_text);
}

// The message is the one read from the server's answer, so it is shown as it comes.
void TreatmentDialogApplicateResult::SetDialogDetail(const std::string& message) {
  if (_message_text) _message_text->SetText2(message);
  WireClose();
}

void TreatmentDialogApplicateResult::ReadProperties(const engine::PropertyReader& reader) {
  TreatmentDialog::ReadProperties(reader);
  reader.Bind("_message_text", _message_text);
}

}  // namespace Treatment

// The dialogs are registered under their names without the namespace.
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentDialogSelf, TreatmentDialogSelf)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentDialogFriend, TreatmentDialogFriend)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentDialogApplicate, TreatmentDialogApplicate)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentDialogApplicateResult,
                            TreatmentDialogApplicateResult)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentDialogComplete, TreatmentDialogComplete)
