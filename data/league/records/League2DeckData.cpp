/*
 * Models a deck as an ordered list of slots, each naming a card by owner and card id and, once
 * resolved, pointing to the card itself. Decks are filled from the user's deck data, from a stored
 * record or by cloning, and each of these goes through AddNode, which numbers the slot and links
 * it back to its deck. Slots built from ids carry no card until
 * ResolveCharaDataEx_usingICharaGetter runs, and captain, injury and character queries depend on
 * that card.
 */
#include "data/league/records/League2DeckData.h"

#include <algorithm>

#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/math/Random.h"
#include "net/codec/CastMethod.h"

namespace {

// The slot dictionary's keys in their written order.
constexpr const char* kSlotKeys[] = {"deck_index", "user_id", "chara_man_id", "owner_user_id",
                                     "owner_id_type"};

// The entries of a list value, or of a record keyed by position, in order.
std::vector<const Value*> DeckEntries(const Value& value) {
  std::vector<const Value*> entries;
  if (const List* list = value.TryGetList()) {
    for (const Value& entry : *list) entries.push_back(&entry);
  } else if (const Dict* dict = value.TryGetDict()) {
    for (const auto& [key, entry] : *dict) entries.push_back(&entry);
  }
  return entries;
}

}  // namespace

void League2DeckNode::SetData_fromCharaDataEx(
    int32_t user_id, const League2UserInfoData* owner_user_data,
    std::shared_ptr<StdChara::CharaDataEx> chara_data_ex) {
  // A null card leaves the slot unchanged rather than emptying it.
  if (!chara_data_ex) return;
  _user_id = user_id;
  // The card's own user decides the kind. For user 7, a card of user 7 is USER; a card of user 9
  // is RENTAL_NPC if the given owner is an NPC, and RENTAL_USER otherwise, also when no owner is
  // given.
  if (user_id == chara_data_ex->_user_id) {
    _owner_id_type = OWNER_ID_TYPE::USER;
  } else if (owner_user_data && owner_user_data->isNpc()) {
    _owner_id_type = OWNER_ID_TYPE::RENTAL_NPC;
  } else {
    _owner_id_type = OWNER_ID_TYPE::RENTAL_USER;
  }
  _owner_user_id = chara_data_ex->_user_id;
  _chara_man_id = chara_data_ex->_man_id;
  // Moved last, because the lines above still read through the pointer.
  _chara_data_ex = std::move(chara_data_ex);
}

void League2DeckNode::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  // Reads ids only; the card pointer is not touched and has to be resolved afterwards.
  _deck_index = CastMethod::GetInt(meta_obj, kSlotKeys[0], 0, status);
  _user_id = CastMethod::GetInt(meta_obj, kSlotKeys[1], 0, status);
  _chara_man_id = CastMethod::GetInt(meta_obj, kSlotKeys[2], 0, status);
  _owner_user_id = CastMethod::GetInt(meta_obj, kSlotKeys[3], 0, status);
  _owner_id_type =
      static_cast<OWNER_ID_TYPE>(CastMethod::GetInt(meta_obj, kSlotKeys[4], 0, status));
}

Dict League2DeckNode::CreateDictionary() const {
  Dict slot;
  slot.Set(kSlotKeys[0], _deck_index);
  slot.Set(kSlotKeys[1], _user_id);
  slot.Set(kSlotKeys[2], _chara_man_id);
  slot.Set(kSlotKeys[3], _owner_user_id);
  slot.Set(kSlotKeys[4], static_cast<int32_t>(_owner_id_type));
  return slot;
}

bool League2DeckNode::IsCaptain() const {
  // The captain mark is stored on the card, not the slot, so slots sharing a card share the mark.
  // A rental card is not captain even when marked.
  return _chara_data_ex && !_chara_data_ex->IsRental() && _chara_data_ex->_captain > 0;
}

void League2DeckNode::SetCaptain(int32_t val) {
  if (_chara_data_ex) _chara_data_ex->_captain = val;
}

int32_t League2DeckNode::GetCharaId() const {
  return _chara_data_ex ? _chara_data_ex->_chara_id : -1;
}

bool League2DeckNode::IsInjury() const {
  if (!_chara_data_ex) return false;
  // Refreshes the card before asking it, so this const query can still change the shared card.
  _chara_data_ex->UpdateInjury();
  return _chara_data_ex->IsInjury();
}

StdChara::POSITION League2DeckNode::GetCalcFormationPosition() const {
  const auto deck = GetDeckData();
  if (!deck || !deck->GetFormationData()) return StdChara::POSITION::NONE;
  // Slots count from 0 and formation positions from 1: slot 0 asks for position 1. Without a live
  // deck or a formation the answer is NONE.
  return deck->GetFormationData()->GetPosition_fromPositionIndex(_deck_index + 1);
}

std::string League2DeckNode::GetGlobalManId() const {
  // The owner's id comes first, since the card id is looked up per owner: card 12 of user 7 gives
  // "7-12".
  return std::to_string(_owner_user_id) + "-" + std::to_string(_chara_man_id);
}

std::shared_ptr<League2DeckData> League2DeckData::Create() {
  // Decks must be owned by a shared_ptr, because AddNode takes weak_from_this to link the slots
  // back.
  return std::shared_ptr<League2DeckData>(new League2DeckData());
}

std::vector<std::shared_ptr<League2DeckData>> League2DeckData::CreateList_fromDeckDataDictionary(
    int32_t user_id, const Deck2::DeckTable& data_dic) {
  std::vector<std::shared_ptr<League2DeckData>> decks;
  for (const auto& [deck_id, deck_data] : data_dic) {
    auto deck = Create();
    deck->SetData_fromDeckData(user_id, deck_data);
    decks.push_back(std::move(deck));
  }
  return decks;
}

void League2DeckData::SetData_fromDeckData(int32_t user_id, const Deck2::DeckData& deck_data) {
  _deck_id = deck_data._deck_id;
  _node_list.clear();
  _formation_data =
      GameLib::FormationMasterData::Get()->GetFormationDataNode(deck_data._formation_id);
  // Members are added before the bench, so slot numbers run on across both: 3 members and 2 bench
  // cards take slots 0 to 2 and 3 to 4. An absent list adds nothing.
  const auto add = [&](const std::optional<std::vector<int32_t>>& ids) {
    if (!ids) return;
    for (int32_t man_id : *ids) {
      auto node = std::make_shared<League2DeckNode>();
      node->_user_id = user_id;
      node->_owner_user_id = user_id;
      node->_owner_id_type = League2DeckNode::OWNER_ID_TYPE::USER;
      node->_chara_man_id = man_id;
      AddNode(std::move(node));
    }
  };
  add(deck_data._member_list);
  add(deck_data._bench_list);
}

void League2DeckData::AddNode(Node node) {
  if (!node) return;
  // The slot number is the list size before the append, and overwrites whatever index the node
  // had. The back link is weak, so deck and slots do not keep each other alive.
  node->_deck_index = static_cast<int32_t>(_node_list.size());
  node->SetDeckData(weak_from_this());
  _node_list.push_back(std::move(node));
}

League2DeckData::Node League2DeckData::GetFreeNode() const {
  for (const Node& node : _node_list) {
    if (node->IsEmpty()) return node;
  }
  return nullptr;
}

void League2DeckData::AddNode_fromCharaDataEx(int32_t user_id,
                                              const League2UserInfoData* owner_user_data,
                                              std::shared_ptr<StdChara::CharaDataEx> chara_data) {
  // With no empty slot the card is not added and the deck stays as it is.
  if (const Node free = GetFreeNode()) {
    free->SetData_fromCharaDataEx(user_id, owner_user_data, std::move(chara_data));
  }
}

void League2DeckData::ResolveCharaDataEx_usingICharaGetter(ICharaGetter* chara_getter_intarface,
                                                           const OwnCardLookup& own_cards) {
  for (const Node& node : _node_list) {
    // The getter takes precedence and needs the owner as well as the card id; `own_cards` is
    // consulted only without it. With neither, the slot's card is cleared.
    if (chara_getter_intarface) {
      node->SetCharaDataEx(
          chara_getter_intarface->GetCharaDataEx(node->_owner_user_id, node->_chara_man_id));
    } else {
      node->SetCharaDataEx(own_cards ? own_cards(node->_chara_man_id) : nullptr);
    }
  }
}

League2DeckData::Node League2DeckData::GetCaptainNode() const {
  for (const Node& node : _node_list) {
    if (node->IsCaptain()) return node;
  }
  return nullptr;
}

void League2DeckData::ClearCaptain() {
  for (const Node& node : _node_list) {
    if (!node->IsEmpty()) node->SetCaptain(0);
  }
}

League2DeckData::Node League2DeckData::CreateRandomCaptain() {
  // Old marks go first so that two captains cannot remain among the slots. It also means that a
  // deck with no eligible card, one that is a member and not a rental, ends up without a captain.
  ClearCaptain();
  std::vector<Node> candidates;
  for (const Node& node : _node_list) {
    if (!node->IsEmpty() && !node->IsRental() && node->IsMember()) candidates.push_back(node);
  }
  if (candidates.empty()) return nullptr;
  const Node& chosen = candidates[static_cast<std::size_t>(
      engine::Random::Shared().Range(0, static_cast<int32_t>(candidates.size())))];
  chosen->SetCaptain(1);
  return chosen;
}

void League2DeckData::SortNodeList() {
  // The stable sort keeps slots with equal indexes in their present order.
  std::stable_sort(_node_list.begin(), _node_list.end(),
                   [](const Node& a, const Node& b) { return a->_deck_index < b->_deck_index; });
}

const std::vector<League2DeckData::Node>& League2DeckData::GetNodeList() {
  // Sorted on access, so changes made to `_deck_index` show up here. This reorders the stored list
  // itself, which the returned reference exposes.
  SortNodeList();
  return _node_list;
}

std::shared_ptr<League2DeckData> League2DeckData::Clone() const {
  auto copy = Create();
  copy->_deck_id = _deck_id;
  copy->_formation_data = _formation_data;
  // Slots are copied but their cards stay shared, so setting a captain in the copy also marks the
  // original's card. AddNode points each copied slot to the new deck and renumbers it by list
  // position.
  for (const Node& node : _node_list) copy->AddNode(std::make_shared<League2DeckNode>(*node));
  return copy;
}

Dict League2DeckData::CreateDictionary() const {
  List slots;
  slots.reserve(_node_list.size());
  // Slots are written in the list's present order, without sorting, and hold ids rather than card
  // data.
  for (const Node& node : _node_list) slots.emplace_back(node->CreateDictionary());
  Dict deck;
  deck.Set("deck_id", _deck_id);
  deck.Set("node_list", Value(std::move(slots)));
  return deck;
}

void League2DeckData::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  if (const Value* formation = meta_obj.Find("formation_id")) {
    const std::optional<int64_t> id = formation->TryGetInteger();
    // The range is checked on the 64-bit value, before the cast could cut it down to another id.
    if (!id || *id < INT32_MIN || *id > INT32_MAX) {
      status.Fail("deck: \"formation_id\" " + formation->ToText() + " is not an integer value");
      return;
    }
    _formation_data =
        GameLib::FormationMasterData::Get()->GetFormationDataNode(static_cast<int32_t>(*id));
  }
  const Value* slots = meta_obj.Find("node_list");
  if (!slots) return;
  if (!slots->IsList() && !slots->IsDict()) {
    status.Fail("deck: \"node_list\" is not a list");
    return;
  }
  // Slots are gathered here first, so a bad one leaves the deck's list untouched; a formation read
  // above stays set.
  std::vector<Node> read;
  for (const Value* entry : DeckEntries(*slots)) {
    const Dict* slot = entry->TryGetDict();
    if (!slot) {
      status.Fail("deck: a slot of \"node_list\" is not a record");
      return;
    }
    auto node = std::make_shared<League2DeckNode>();
    node->SetData_fromMetaObj(*slot, status);
    if (!status) return;
    read.push_back(std::move(node));
  }
  // Appends to the slots already present and replaces each read "deck_index" with the list
  // position: in a deck holding 2 slots, the first one read becomes slot 2.
  for (Node& node : read) AddNode(std::move(node));
}
