/*
 * Ties the vote scene's windows to its VoteManager. Opening the vote or exchange window fills in
 * the counts and sets the stepper to 0; the stepper then reports through OnChgValue, which stores
 * the chosen number and redraws the texts, and the action button hands that number to the manager,
 * which sends the request. The filter window passes the manager a rarity instead and has it
 * rebuild its pages. Init has to run before a window is opened, because it connects the buttons
 * and the stepper.
 */
#include "rankings/vote/VoteDialogs.h"

#include <set>

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/vote/VoteManager.h"
#include "rankings/vote/VotePaging.h"
#include "social_data/vote/VoteRequests.h"
#include "ui/control/ButtonAction.h"

namespace RankingVote {

using Ranking::SetObjText;

namespace {

constexpr int32_t kFaceBasic = 1;

// Null when the current manager is of another type, so callers test the result before they use it.
VoteManager* Manager() {
  return dynamic_cast<VoteManager*>(CommonManager::Instance());
}

std::string Comma(int64_t value) {
  return Common::GetValueCommaStr(value);
}

// The dialog's action button runs `push` while the dialog stands; the stepper reports to it.
template <class Dialog>
void WireDialog(Dialog* dialog, ButtonAction* button, PlusMinusBehaviour2* plus_minus,
                void (Dialog::*push)()) {
  // The callback outlives this call, so it holds an ObjRef it can test rather than the bare
  // pointer.
  engine::ObjRef<Dialog> self(dialog);
  if (button)
    button->SetActionFunction([self, push] {
      if (self) (self.get()->*push)();
    });
  if (plus_minus) {
    // Earlier listeners go first, so a repeated Init does not leave the dialog registered twice.
    plus_minus->RemoveAllCallbackInterface();
    plus_minus->AddCallbackInterface(dialog);
  }
}

// The stepper back at 0 with its new top.
void ResetStepper(PlusMinusBehaviour2* plus_minus, int32_t max) {
  if (!plus_minus) return;
  plus_minus->SetMaxVal(max);
  plus_minus->SetVal(0);
  plus_minus->CalcMaxFrame();
}

// A missing object or label gives an empty text.
std::string OwnText(engine::SceneObject* obj) {
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string();
}

}  // namespace

// --- vote window -----------------------------------------------------------------------------

void DialogVote::Init() {
  Off();
  WireDialog(this, _btn_vote.get(), _plus_minus.get(), &DialogVote::PushVoteBtn);
}

void DialogVote::SetTicketData(int32_t ticket_id, int32_t vote_num, int32_t ticket_num,
                               int32_t today_vote_num, int32_t date_vote_max) {
  // The whole row is replaced and its last field set to 0, so a ticket number chosen for an
  // earlier heroine does not carry over.
  _ticket_data[ticket_id] =
      DialogTicketData{vote_num, ticket_num, today_vote_num, date_vote_max, 0};
}

// The pointer leads into _ticket_data and stays good as long as the row does; it is null until
// SetTicketData or Open has made one.
const DialogTicketData* DialogVote::Ticket() const {
  const auto found = _ticket_data.find(USE_TICKET_ID);
  return found == _ticket_data.end() ? nullptr : &found->second;
}

// Call SetTicketData first: the texts, the button and the stepper's top are all taken from the
// stored row.
void DialogVote::Open(int32_t chara_id) {
  _chara_id = chara_id;
  if (NaviChara* portrait = _chara_obj.get())
    portrait->SetChara(chara_id, 0, 0, kFaceBasic, false, false);
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  // A heroine without a master row or a name shows "-", while a missing reading is left blank.
  SetObjText(_chara_name_text.get(), master && master->_name ? *master->_name : "-");
  SetObjText(_chara_name_furigana_text.get(),
             master && master->_furigana ? *master->_furigana : "");
  // Without a row for ticket 1 nothing is held and nothing can be sent.
  _ticket_data.try_emplace(USE_TICKET_ID);
  UpdateDrawObj();
  UpdateBtnState();
  // Ticket() cannot be null here, since the row was just ensured above.
  ResetStepper(_plus_minus.get(), Ticket()->StepperMax());
  On();
}

void DialogVote::UpdateDrawObj() {
  const DialogTicketData* ticket = Ticket();
  if (!ticket) return;
  SetObjText(_vote_num_text.get(), Comma(ticket->ticket_num));
  SetObjText(_use_ticket_num_text.get(), Comma(ticket->use_ticket_num));
  // Counts the tickets chosen as already spent: a maximum of 10 with 3 spent and 2 chosen shows 5.
  SetObjText(_today_vote_num_text.get(), Comma(ticket->TodayLeft()));
  SetObjText(_after_vote_num_text.get(), Comma(ticket->AfterVote()));
}

void DialogVote::UpdateBtnState() {
  const DialogTicketData* ticket = Ticket();
  Ranking::SetButtonEnabled(_btn_vote.get(), ticket && ticket->use_ticket_num >= 1);
}

void DialogVote::OnChgValue(int /*before*/, int after, bool /*is_end*/) {
  auto found = _ticket_data.find(USE_TICKET_ID);
  if (found == _ticket_data.end()) return;
  // The button and the texts read the stored row, so the new number goes in before both updates.
  found->second.use_ticket_num = after;
  UpdateBtnState();
  UpdateDrawObj();
}

void DialogVote::PushVoteBtn() {
  const DialogTicketData* ticket = Ticket();
  VoteManager* manager = Manager();
  if (!ticket || ticket->use_ticket_num < 1 || !manager) return;
  // The manager's PushVoteBtn takes no arguments and sends what was stored, so the data must be
  // set before it.
  manager->SetVoteCharaData(_chara_id, USE_TICKET_ID, ticket->use_ticket_num);
  manager->PushVoteBtn();
}

void DialogVote::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _use_ticket_num_text, _vote_num_text, _today_vote_num_text,
                   _after_vote_num_text, _chara_name_text, _chara_name_furigana_text, _chara_obj,
                   _btn_vote, _plus_minus);
}

// --- exchange window -------------------------------------------------------------------------

void DialogChangeVote::Init() {
  Off();
  WireDialog(this, _btn_change.get(), _plus_minus.get(), &DialogChangeVote::PushChangeBtn);
  // Open overwrites this label with the filled text, so the template with its brace groups is
  // saved beforehand.
  _rate_template = OwnText(_rate_text.get());
}

void DialogChangeVote::Open(int32_t fan_point, int32_t ticket_num) {
  VoteManager* manager = Manager();
  const VoteMasterData::TicketData* price =
      manager ? manager->GetMasterData().GetTicketData(USE_TICKET_ID) : nullptr;
  // Without a manager or a price row the cost is 0, which makes the stepper's limit 0 as well.
  // With 5,000 fan points at 300 a ticket the limit is 16.
  _counts = ExchangeCounts{fan_point, ticket_num, price ? price->use_fan : 0, 0};
  SetObjText(_rate_text.get(), FillTemplate(_rate_template, {Comma(_counts.use_fan), "1"}));
  ResetStepper(_plus_minus.get(), _counts.StepperMax());
  UpdateDrawObj();
  // Nothing is chosen yet; OnChgValue enables the button from 1 ticket on.
  Ranking::SetButtonEnabled(_btn_change.get(), false);
  On();
}

// With 5,000 fan points, 3 tickets, a price of 300 and 4 chosen, this shows 1,200 used, 3,800
// left, 7 tickets afterwards and "(4 tickets)".
void DialogChangeVote::UpdateDrawObj() {
  SetObjText(_fan_text.get(), Comma(_counts.fan_point));
  SetObjText(_after_fan_text.get(), Comma(_counts.FanAfter()));
  SetObjText(_use_fan_text.get(), Comma(_counts.UsedFan()));
  SetObjText(_ticket_num_text.get(), Comma(_counts.ticket_num));
  SetObjText(_after_ticket_num_text.get(), Comma(_counts.TicketsAfter()));
  SetObjText(_present_ticket_num_text.get(), _counts.BoughtText());
}

void DialogChangeVote::OnChgValue(int /*before*/, int after, bool /*is_end*/) {
  // The stepper's own value is preferred; `after` counts only when no stepper is bound.
  _counts.change_num = _plus_minus ? _plus_minus->Val() : after;
  Ranking::SetButtonEnabled(_btn_change.get(), _counts.change_num >= 1);
  UpdateDrawObj();
}

void DialogChangeVote::PushChangeBtn() {
  VoteManager* manager = Manager();
  if (_counts.change_num < 1 || !manager) return;
  manager->SetChangeVoteData(USE_TICKET_ID, _counts.change_num);
  manager->PushBuyTicketBtn();
}

void DialogChangeVote::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _fan_text, _after_fan_text, _ticket_num_text, _after_ticket_num_text,
                   _use_fan_text, _present_ticket_num_text, _rate_text, _btn_change, _plus_minus);
}

// --- filter window ---------------------------------------------------------------------------

void DialogNarrow::Init() {
  // Gathers the rarities that occur among the masters, so that a button whose filter could match
  // no master is hidden below.
  std::set<int32_t> rarities;
  if (const auto masters = GameLib::GameMgr::GetCharaMasterDataArray())
    for (const auto& [id, master] : *masters)
      if (master) rarities.insert(master->_rarity);
  engine::ObjRef<DialogNarrow> self(this);
  for (size_t i = 0; i < _button_select_rarity.size(); ++i) {
    // An unbound button is skipped without shifting the others, because the rarity follows from
    // the position in the list: button 0 is rarity 2, button 1 rarity 3.
    ButtonAction* button = _button_select_rarity[i].get();
    if (!button) continue;
    const int32_t index = static_cast<int32_t>(i);
    button->gameObject()->SetActive(rarities.contains(index + 2));
    button->SetActionFunction([self, index] {
      if (self) self->ChooseRarity(index);
    });
  }
  if (_button_no_narrow)
    _button_no_narrow->SetActionFunction([self] {
      if (self) self->ChooseAll();
    });
  Off();
}

// The key of the "no filter" button is the list's size plus 1, so it cannot meet a rarity index:
// with 4 rarity buttons the indices are 0 to 3 and the key is 5. Other keys outside the list, such
// as 4, give null.
ButtonAction* DialogNarrow::ButtonOf(int32_t key) const {
  if (key == NoNarrowKey() || key == -1) return _button_no_narrow.get();
  if (key < 0 || key >= static_cast<int32_t>(_button_select_rarity.size())) return nullptr;
  return _button_select_rarity[key].get();
}

// The renderers of a button and its children are kept from their first choice or release.
void DialogNarrow::Tint(int32_t key, bool chosen, bool keep_renderers) {
  ButtonAction* button = ButtonOf(key);
  if (!button) return;
  button->_invalid_flg = chosen;
  if (chosen) {
    button->ChangeStateInvalid();
  } else {
    button->ChangeStateNone();
  }
  // The first use of a key creates an empty list. Without `keep_renderers` such a list stays
  // empty, so only the button's state changes and no colour is set.
  auto& renderers = _button_sprites_ary[key];
  if (keep_renderers && renderers.empty())
    for (auto* renderer :
         button->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      renderers.emplace_back(renderer);
  for (auto& renderer : renderers)
    if (renderer) renderer->SetColor(chosen ? button->_invalid : button->_color);
}

void DialogNarrow::ChooseRarity(int32_t index) {
  // -1 stands for no filter and is turned into that button's key, because the renderers gathered
  // when it was chosen are stored under the key and not under -1.
  Release(_selected == -1 ? NoNarrowKey() : _selected);
  _selected = index;
  // Choosing comes after releasing, so pressing the button already chosen leaves it greyed.
  Choose(index);
  if (VoteManager* manager = Manager()) {
    // NarrowCharaDataList filters by the stored rarity, so the rarity is set first.
    manager->SetRarityNarrow(index + 2);
    manager->NarrowCharaDataList();
  }
  Off();
}

void DialogNarrow::ChooseAll() {
  if (_selected != -1) Release(_selected);
  _selected = -1;
  Choose(NoNarrowKey());
  if (VoteManager* manager = Manager()) {
    // Rarity 0 switches the filter off in BuildCandidatePages.
    manager->SetRarityNarrow(0);
    manager->NarrowCharaDataList();
  }
  Off();
}

// Gives the buttons their released look without filtering anything; the caller sets the manager's
// rarity and rebuilds the pages itself.
void DialogNarrow::Reset() {
  for (int32_t i = 0; i < static_cast<int32_t>(_button_select_rarity.size()); ++i)
    Tint(i, false, false);
  Tint(NoNarrowKey(), false, false);
}

void DialogNarrow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button_select_rarity, _button_no_narrow);
}

// --- refusal ---------------------------------------------------------------------------------

void ConfirmVoteError::SetText(const std::string& title, const std::string& message) {
  SetObjText(_text_title.get(), title);
  SetObjText(_text_message.get(), message);
}

void ConfirmVoteError::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _text_title, _text_message);
}

}  // namespace RankingVote

PITCH_REGISTER_COMPONENT_AS(RankingVote::DialogVote, DialogVote)
PITCH_REGISTER_COMPONENT_AS(RankingVote::DialogChangeVote, DialogChangeVote)
PITCH_REGISTER_COMPONENT_AS(RankingVote::DialogNarrow, DialogNarrow)
PITCH_REGISTER_COMPONENT_AS(RankingVote::ConfirmVoteError, ConfirmVoteError)
