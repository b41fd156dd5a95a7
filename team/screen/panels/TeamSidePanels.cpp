// The detail panel, detail pop-up and point totals of team edit.
#include "team/screen/panels/TeamSidePanels.h"

#include "data/chara/CharaDataEx.h"
#include "display/widget/NumericObj.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "team/card/CharaDetailWindow.h"
#include "team/card/TeamCharaDetail.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/panels/EventSpPointManager.h"

namespace Team {

namespace {

// Drives the views beside the lists: the selected card's panel, the detail window and two bonus
// totals. Each call reads the editor's current selection or deck afresh and resolves card ids
// through FindCard, so nothing is cached and callers have to call again after a change. Bonus
// values come from the screen's host, and the results go to the parts found in the layout. A part
// that is missing is skipped, though the totals are still returned.
void ShowChild(engine::SceneObject* parent, const char* name, bool shown) {
  if (engine::SceneObject* child = parent ? parent->Find(name) : nullptr) child->SetActive(shown);
}

}  // namespace

TeamSidePanels::TeamSidePanels(TeamScreen& screen, Parts parts, engine::Component* runner)
    : _screen(screen), _parts(std::move(parts)), _runner(runner) {}

TeamSidePanels::~TeamSidePanels() = default;

// Searches the cards in order and returns the first match. A negative id, as an empty slot has,
// gives null without a search.
std::shared_ptr<StdChara::CharaDataEx> TeamSidePanels::FindCard(int32_t man_id) const {
  if (man_id < 0) return nullptr;
  for (auto& card : _screen.Editor().Cards().GetCards())
    if (card && card->_man_id == man_id) return card;
  return nullptr;
}

void TeamSidePanels::ShowRightSelectedCharaDetail() {
  engine::SceneObject* panel = _parts.rightSelectCharaDetail.get();
  if (!panel) return;
  const TeamDeckEditor& editor = _screen.Editor();
  auto card = FindCard(editor.GetSelectedCharaManId());
  // The panel is switched on before the card is checked, since an empty selection is shown too.
  panel->SetActive(true);
  // An empty place shows the panel's empty look rather than the card shown before.
  ShowChild(panel, "_case_not_empty", card != nullptr);
  ShowChild(panel, "_case_empty", card == nullptr);
  auto* detail = panel->GetComponent<TeamCharaDetail>();
  // With no card, the two children set above are the whole display, and the detail component keeps
  // its old contents.
  if (!detail || !card) return;
  // A bench selection has no place in the formation, so it is passed as -1.
  const int32_t position = editor.GetSelectIsBench() ? -1 : editor.GetUpdateAffiliationIndex();
  // The context goes in before the card, so its callbacks are in place when SetCharaDetail runs.
  // They capture `this` and read the editor when called, so these panels have to outlive the
  // detail's use of them.
  detail->SetTeamEditContext(
      {.show_chara_detail_window =
           [this](std::shared_ptr<StdChara::CharaDataEx> shown) {
             ShowCharaDetailWindow(std::move(shown));
           },
       .is_bench_selected = [this] { return _screen.Editor().GetSelectIsBench(); },
       .set_team_btl_bonus =
           [this](ObjectIcon& icon, const StdChara::CharaDataEx& shown) {
             TeamScreen::SetIcon_TeamBtlBonus(icon, &_screen, shown);
           }});
  detail->SetCharaDetail(card, position, 0, false);
}

void TeamSidePanels::HideRightCharaDetail() {
  if (_parts.rightSelectCharaDetail) _parts.rightSelectCharaDetail->SetActive(false);
}

void TeamSidePanels::ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card) {
  CharaDetailWindow* window = _parts.charaDetailWindow.get();
  if (!window || !card) {
    engine::LogError("TeamSidePanels: no detail window to open");
    return;
  }
  // The window's object is activated before OpenDetailWindow is called on it.
  window->gameObject()->SetActive(true);
  CharaDetailWindow::asset_key(_assetLoadKeyCtrl.GenerateAndRelease(ASSET_LOAD_KEY));
  const TeamDeckEditor& editor = _screen.Editor();
  // A card in the selected deck is shown at its own formation position. A card outside it is shown
  // at the position now being edited, the place it would take.
  const int32_t position = editor.CheckInDeckMember(card->_man_id) == -1
                               ? editor.GetUpdateAffiliationIndex()
                               : editor.GetFormationPositionInSelectDeck(card->_man_id);
  window->OpenDetailWindow(_runner, std::move(card), CharaDetailWindow::DETAIL_TYPE::STATUS,
                           position, nullptr, false);
}

// Sums the selected deck's bonus per line, shows it on the button and returns it. Without a deck
// the lines stay 0 and are still written, which clears the values of the deck shown before.
EventPointLines TeamSidePanels::SetEventPointNum() {
  TeamDeckEditor& editor = _screen.Editor();
  const Deck2::DeckData* deck = editor.GetSelectDeck();
  EventPointLines lines;
  if (deck) {
    lines = SumEventPoints(*deck, editor.GetFormationDataFromUserDeckDataList(deck->_deck_id),
                           [this](int32_t man_id) {
                             const auto card = FindCard(man_id);
                             // An id that matches no card adds 0 instead of stopping the sum.
                             return card ? _screen.Host().GetEventPointBonus(*card) : 0;
                           });
  }
  if (EventSpPointManager* total = _parts.specialNumObj.get()) {
    // Visibility follows the host alone, so a total of 0 can be on show.
    total->gameObject()->SetActive(_screen.Host().IsEventPointShown());
    total->SetPointNum(lines.total, lines.fw, lines.mf, lines.df, lines.gk);
  }
  return lines;
}

std::optional<int32_t> TeamSidePanels::tmp_UpdateTeamBtlPointTotal() {
  engine::SceneObject* badge =
      _parts.screenRoot ? _parts.screenRoot->Find("teamBtlPointUp") : nullptr;
  // Hidden first, so each early return below leaves no badge from an earlier deck on screen.
  if (badge) badge->SetActive(false);
  const Deck2::DeckData* deck = _screen.Editor().GetSelectDeck();
  // No value means the total does not apply: no deck, no member list or not the bonus phase. A sum
  // of 0 is a real result and still shows the badge.
  if (!deck || !deck->_member_list || !_screen.Host().IsTeamBtlBonusPhase()) return std::nullopt;
  int32_t sum = 0;
  // The whole member list counts, without a look at the formation. Ids 12, -1 and 7 with bonuses 3
  // and 4 for the two cards give 7, because FindCard returns null for -1.
  for (const int32_t man_id : *deck->_member_list)
    if (const auto card = FindCard(man_id)) sum += _screen.Host().GetTeamBtlBonus(*card);
  // The sum does not depend on the badge, so it is returned even when the template has none.
  if (!badge) return sum;
  badge->SetActive(true);
  if (engine::SceneObject* number = badge->Find("btn_eventPointUp/event_pointUp")) {
    // The number component is added on first use if the object has none, and later calls find the
    // same one.
    number->GetOrAddComponent<NumericObj>()->SetNum(
        sum, number->FindDeep(EventSpPointManager::kSignName));
  }
  return sum;
}

}  // namespace Team
