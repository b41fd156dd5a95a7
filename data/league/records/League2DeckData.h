#pragma once

// A deck copied for one league match: every slot knows whose card it holds (the user's own, a
// rental card of another user or of a computer owner). The captain is the card's own flag, so
// decks sharing cards share their captain. The dictionary form is the deck of the match-start
// request and of the opponent's line-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/StdChara.h"
#include "data/deck/Deck2.h"
#include "data/deck/FormationMasterData.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace StdChara {
class CharaDataEx;
}

class League2DeckData;
class League2UserInfoData;

// Finds the card of another owner by owner user id and card id.
class ICharaGetter {
 public:
  virtual ~ICharaGetter() = default;
  virtual std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner_user_id,
                                                                int32_t man_id) = 0;
};

class League2DeckNode {
 public:
  enum class OWNER_ID_TYPE : int32_t { USER = 0, RENTAL_USER = 1, NPC = 2, RENTAL_NPC = 3 };
  static constexpr int32_t EMPTY_MAN_ID = -1;
  // Slots 0 to 10 are the starters in formation order, 11 and above the bench.
  static constexpr int32_t MEMBER_NUM = 11;

  // A card of `user_id` is the user's own; another's is rented from a computer owner when the
  // owner summary says so, else from a user.
  void SetData_fromCharaDataEx(int32_t user_id, const League2UserInfoData* owner_user_data,
                               std::shared_ptr<StdChara::CharaDataEx> chara_data_ex);
  // The five numbers of the slot dictionary (0 when absent); one that does not read fails
  // `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  Dict CreateDictionary() const;

  bool IsEmpty() const { return _chara_man_id == EMPTY_MAN_ID; }
  bool IsRental() const {
    return _owner_id_type == OWNER_ID_TYPE::RENTAL_USER ||
           _owner_id_type == OWNER_ID_TYPE::RENTAL_NPC;
  }
  bool IsMember() const { return _deck_index < MEMBER_NUM; }
  bool IsBench() const { return _deck_index >= MEMBER_NUM; }
  // A resolved own card whose captain value is above 0.
  bool IsCaptain() const;
  void SetCaptain(int32_t val);
  // -1 without a card.
  int32_t GetCharaId() const;
  // False without a card; else the card's injury brought up to the game clock.
  bool IsInjury() const;
  // The formation position of the slot; NONE for a bench slot or without a formation.
  StdChara::POSITION GetCalcFormationPosition() const;
  std::string GetGlobalManId() const;

  int32_t GetDeckIndex() const { return _deck_index; }
  int32_t GetOwnerId() const { return _owner_user_id; }
  int32_t GetCharaManId() const { return _chara_man_id; }
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaDataEx() const { return _chara_data_ex; }
  void SetCharaDataEx(std::shared_ptr<StdChara::CharaDataEx> card) {
    _chara_data_ex = std::move(card);
  }
  // The deck holding the slot (null once the deck is gone).
  std::shared_ptr<League2DeckData> GetDeckData() const { return _deck_data.lock(); }
  void SetDeckData(std::weak_ptr<League2DeckData> deck) { _deck_data = std::move(deck); }

  int32_t _deck_index = 0;
  int32_t _user_id = 0;
  int32_t _chara_man_id = EMPTY_MAN_ID;
  int32_t _owner_user_id = 0;
  OWNER_ID_TYPE _owner_id_type = OWNER_ID_TYPE::USER;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data_ex;
  std::weak_ptr<League2DeckData> _deck_data;
};

class League2DeckData : public std::enable_shared_from_this<League2DeckData> {
 public:
  using Node = std::shared_ptr<League2DeckNode>;
  // The user's own cards by card id (the game manager's card table).
  using OwnCardLookup = std::function<std::shared_ptr<StdChara::CharaDataEx>(int32_t man_id)>;

  // Held by a shared pointer: its slots link back to it.
  static std::shared_ptr<League2DeckData> Create();
  // One league deck per user deck, in ascending deck id order.
  static std::vector<std::shared_ptr<League2DeckData>> CreateList_fromDeckDataDictionary(
      int32_t user_id, const Deck2::DeckTable& data_dic);

  // The starters, then the bench, as the user's own slots (-1 marks an empty one).
  void SetData_fromDeckData(int32_t user_id, const Deck2::DeckData& deck_data);
  // Numbers the slot by its place in the list (the transmitted number does not count).
  void AddNode(Node node);
  // The first empty slot, or null.
  Node GetFreeNode() const;
  // Fills the first empty slot; nothing when none is free.
  void AddNode_fromCharaDataEx(int32_t user_id, const League2UserInfoData* owner_user_data,
                               std::shared_ptr<StdChara::CharaDataEx> chara_data);
  // Each slot's card from the getter, or without one from the user's own cards.
  void ResolveCharaDataEx_usingICharaGetter(ICharaGetter* chara_getter_intarface,
                                            const OwnCardLookup& own_cards);
  Node GetCaptainNode() const;
  void ClearCaptain();
  // Clears every captain, then makes a random own non-empty starter the captain; null (and no
  // captain) when the deck has no such starter.
  Node CreateRandomCaptain();
  void SortNodeList();
  // Sorted by slot number first.
  const std::vector<Node>& GetNodeList();
  // A new deck of copied slots pointing at it; the cards stay shared.
  std::shared_ptr<League2DeckData> Clone() const;

  // {"deck_id", "node_list": [slot dictionaries in list order]}.
  Dict CreateDictionary() const;
  // "formation_id", when present, must be an integer value; "node_list", when present, holds
  // the slot dictionaries in order (a list, or a record keyed by position). A value of the
  // wrong kind or a slot that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  const GameLib::FormationMasterData::Node& GetFormationData() const { return _formation_data; }
  int32_t GetDeckId() const { return _deck_id; }

  int32_t _deck_id = 1;
  std::vector<Node> _node_list;
  GameLib::FormationMasterData::Node _formation_data;

 private:
  League2DeckData() = default;
};
