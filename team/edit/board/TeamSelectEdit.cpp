// The line-up board of the team edit.
#include "team/edit/board/TeamSelectEdit.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "team/edit/board/BenchMember.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/deck/TeamEditCards.h"

namespace Team {
namespace {

// Shows one deck as units on the pitch and as a bench row. InitDeckMember has to run first: it
// keeps the source of formation rows and builds the units, and the other methods skip whatever
// unit or row is absent. SetupDeckData and SetStamen then store the deck's formation row in
// _formationData, from which PlaceStarter takes the points and SlotPositionIndex the positions.
// The cursor calls all end in SetSelectCursor2, which goes over the same units and bench.
constexpr int32_t kSlots = GameLib::FormationMasterData::FORMATION_MEMBER_NUM;

// A list that is absent or too short reads as empty places, so callers can loop over all slots:
// with 9 cards, slots 9 and 10 give -1.
int32_t CardAt(const std::optional<std::vector<int32_t>>& list, int32_t index) {
  if (!list || index < 0 || index >= static_cast<int32_t>(list->size())) return -1;
  return (*list)[static_cast<size_t>(index)];
}

}  // namespace

void TeamSelectEdit::InitDeckMember(const TeamEditCards* cards) {
  _cards = cards;
  if (_charaUnitName != kCharaUnitName) return;
  // An empty list means the units are not built yet; a later call only replaces the source of
  // formation rows.
  if (_startingMemberList.empty()) InitSub();
}

void TeamSelectEdit::InitSub() {
  engine::SceneObject* root = _formationPosRoot.get();
  for (int32_t i = 0; root && i < kSlots; ++i) {
    engine::SceneObject* obj = engine::Instantiate(_charaUnitName, root);
    TeamCharaUnit* unit = obj ? obj->GetComponent<TeamCharaUnit>() : nullptr;
    if (!unit) engine::LogError("TeamSelectEdit: a starter unit has no TeamCharaUnit");
    // Each unit by its slot: "TeamCharaUnit0" .. "TeamCharaUnit10".
    if (obj) obj->SetName("TeamCharaUnit" + std::to_string(i));
    // A failed unit is stored too, as a null entry, so that the index in the list stays equal to
    // the slot.
    _startingMemberList.emplace_back(unit);
  }
  if (engine::SceneObject* bench = _benchCharaObj.get()) {
    _benchCharaInfo = bench->GetComponent<BenchMember>();
    if (BenchMember* row = _benchCharaInfo.get()) row->Init();
  }
}

// Null covers both a slot outside the list and a unit that failed to build, so callers need one
// check.
TeamCharaUnit* TeamSelectEdit::GetStarter(int32_t slot) const {
  if (slot < 0 || slot >= static_cast<int32_t>(_startingMemberList.size())) return nullptr;
  return _startingMemberList[static_cast<size_t>(slot)].get();
}

int32_t TeamSelectEdit::SlotPositionIndex(int32_t slot) const {
  if (!_formationData) return -1;
  const auto position = _formationData->GetFormationPosition(slot);
  return static_cast<int32_t>(position);
}

void TeamSelectEdit::PlaceStarter(int32_t slot) {
  TeamCharaUnit* unit = GetStarter(slot);
  engine::SceneObject* root = _formationPosRoot.get();
  // The unit check also guards the array access below: GetStarter gives null for a slot outside
  // the built units.
  if (!unit || !root || !_formationData) return;
  // The master's places are the board's own: they follow the layout's place and scale of it.
  const engine::Vec2 point = _formationData->_pos_ary[static_cast<size_t>(slot)];
  engine::Vec3 at = root->TransformPoint(engine::Vec3{point.x, point.y, 0.0f});
  // Added after the transform, so the depth is in world units and the root's scale does not
  // stretch it.
  at.z += kUnitDepth;
  unit->gameObject()->SetWorldPosition(at);
}

void TeamSelectEdit::SetupDeckData(const Deck2::DeckData& deck) {
  // Fetched before the loop because placing a unit and finding its position index both read it.
  // Without a row the units stay where they are and get position -1, but still show their cards.
  _formationData = _cards ? _cards->GetFormation(deck._formation_id) : nullptr;
  if (!_formationData)
    engine::LogError("TeamSelectEdit: deck " + std::to_string(deck._deck_id) +
                     " has no formation row " + std::to_string(deck._formation_id));
  const auto mgr = GameLib::GameMgr::GetInstance();
  for (int32_t i = 0; i < kSlots; ++i) {
    TeamCharaUnit* unit = GetStarter(i);
    if (!unit) continue;
    PlaceStarter(i);
    const auto card = mgr->GetCharaData(CardAt(deck._member_list, i));
    unit->Init(card ? card->_chara_id : -1, "Default", "front", TeamCharaUnit::kStarterOrder, i,
               false, deck._deck_id, SlotPositionIndex(i));
  }
  SetBenchMenber(deck);
}

// Works on units that SetupDeckData has initialised: place, icon and position marks change, while
// Init is not run again.
void TeamSelectEdit::SetStamen(const Deck2::DeckData& deck) {
  _formationData = _cards ? _cards->GetFormation(deck._formation_id) : nullptr;
  const auto mgr = GameLib::GameMgr::GetInstance();
  for (int32_t i = 0; i < kSlots; ++i) {
    TeamCharaUnit* unit = GetStarter(i);
    if (!unit) continue;
    PlaceStarter(i);
    unit->UpdateIcon(mgr->GetCharaData(CardAt(deck._member_list, i)));
    unit->SetPosition(i, -1);
    unit->SetBasePosition();
  }
}

// An absent bench list is handed on as an empty one.
void TeamSelectEdit::SetBenchMenber(const Deck2::DeckData& deck) {
  if (BenchMember* bench = _benchCharaInfo.get())
    bench->SetBenchMember(deck._bench_list.value_or(std::vector<int32_t>{}));
}

void TeamSelectEdit::SetMemberDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t slot) {
  if (TeamCharaUnit* unit = GetStarter(slot)) unit->UpdateIcon(std::move(card));
}

void TeamSelectEdit::SetBenchDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t place) {
  if (BenchMember* bench = _benchCharaInfo.get()) bench->SetMemberDetail(std::move(card), place);
}

void TeamSelectEdit::SetSelectCursor(int32_t p, bool b, int32_t q, bool c) {
  // Must come before the test for equal places, which would return on -1 and -1 with equal flags
  // and leave the old cursor showing.
  if (p == -1 && q == -1) {
    SetSelectCursor2(-1, false);
    return;
  }
  if (p == q && b == c) return;
  // A second place removes every cursor; only a lone p is marked, so p = 3, b = true, q = -1 puts
  // the cursor on bench place 3.
  if (q >= 0) {
    ClearCursor();
    return;
  }
  SetSelectCursor2(p, b);
}

// Writes every unit and the bench on each call, so setting one cursor removes the others: p = 2
// with b = true turns all starters off and marks bench place 2. With p = -1 nothing is marked.
void TeamSelectEdit::SetSelectCursor2(int32_t p, bool b) {
  for (int32_t i = 0; i < static_cast<int32_t>(_startingMemberList.size()); ++i) {
    if (TeamCharaUnit* unit = GetStarter(i)) unit->SetCursor(!b && i == p, false);
  }
  if (BenchMember* bench = _benchCharaInfo.get()) bench->SetSelectCursor(b ? p : -1);
}

void TeamSelectEdit::ClearCursor() {
  SetSelectCursor2(-1, false);
}

void TeamSelectEdit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _formationPosRoot, _benchCharaObj);
}

PITCH_REGISTER_COMPONENT(TeamSelectEdit)

}  // namespace Team
