// The auto edit's line-up builder.
#include "team/edit/auto/AutoDeck.h"

#include <algorithm>
#include <functional>

#include "data/chara/CharaDataEx.h"

namespace Team {

namespace {

using FormationPosition = GameLib::FormationMasterData::FormationPosition;

// One sort key: its value as a single-precision float (exact for every value a card
// carries, so the integer keys of kind 2 compare the same) and whether larger values come
// first.
struct SortKey {
  float (*value)(const AutoDeckParam&);
  bool descending;
};

// The sort key of one field of the card.
template <auto Field>
float Key(const AutoDeckParam& p) {
  // A float holds each integer exactly up to 16,777,216; above that, neighbouring values can turn
  // equal and pass the decision to the next key.
  return static_cast<float>(p.*Field);
}

// A key of one field, larger values first.
template <auto Field>
constexpr SortKey kDesc{Key<Field>, true};

constexpr SortKey kRarityD = kDesc<&AutoDeckParam::RARITY>;
constexpr SortKey kLvD = kDesc<&AutoDeckParam::LV>;
// Compares the character id, not MAN_ID, so two cards of the same character can still tie after
// this last key.
constexpr SortKey kIdA{Key<&AutoDeckParam::ID>, false};

// Keys in order of weight for an edit id, which is the enum value + 1: id 3 becomes SHOOT and
// sorts by shoot, then rarity, level and id.
std::vector<SortKey> KeysOf(int32_t edit_id) {
  using P = AutoDeckParam;
  switch (static_cast<AUTO_EDIT_TYPE>(edit_id - 1)) {
    case AUTO_EDIT_TYPE::RECOMMEND:
      return {kDesc<&P::BALANCE>, kRarityD, kLvD, kIdA};
    case AUTO_EDIT_TYPE::FAVOR:
      return {kDesc<&P::FAVOR>, kDesc<&P::BALANCE>, kLvD, kIdA};
    case AUTO_EDIT_TYPE::SHOOT:
      return {kDesc<&P::SHOOT>, kRarityD, kLvD, kIdA};
    case AUTO_EDIT_TYPE::DRIBBLE:
      return {kDesc<&P::DRIBBLE>, kRarityD, kLvD, kIdA};
    case AUTO_EDIT_TYPE::PASS:
      return {kDesc<&P::PASS>, kRarityD, kLvD, kIdA};
    case AUTO_EDIT_TYPE::TECHNIC:
      return {kDesc<&P::TECHNIC>, kRarityD, kLvD, kIdA};
    case AUTO_EDIT_TYPE::LV:
      return {kLvD, kRarityD, kIdA};
    case AUTO_EDIT_TYPE::RARITY:
      return {kRarityD, kLvD, kIdA};
  }
  // Reached for ids outside 1..8; SortCandidates takes the empty list as "do not sort".
  return {};
}

// Position group of a slot: 0 forward, 1 midfield, 2 defence, 3 keeper, -1 unknown.
int32_t GroupOf(FormationPosition position) {
  // Integer division gives the group: 4 / 3 = 1 is midfield, 8 / 3 = 2 is defence. The -1 matches
  // none of the groups FillByGroup is given.
  const auto p = static_cast<int32_t>(position);
  if (p < 0 || p > 9) return -1;
  return p == 9 ? 3 : p / 3;
}

// The slot is not range-checked, so callers must stay within the formation's member count. The
// entry is tested for null before the formation is asked for its position.
FormationPosition PositionOf(const GameLib::FormationMasterData::NODE* formation, int32_t slot) {
  if (!formation || !formation->_postion_id_ary[static_cast<size_t>(slot)]) {
    return FormationPosition::INVALID;
  }
  return formation->GetFormationPosition(slot);
}

// Hands the candidates out, each card once.
class Dealer {
 public:
  // Keeps a reference to the candidates, so the vector must outlive the dealer. Entries start at
  // -1, the mark for an empty place that FillRecommend later looks for.
  explicit Dealer(const std::vector<AutoDeckParam>& sorted) : _sorted(sorted) { _line.fill(-1); }

  // The line itself is the only record of dealt cards; an id counts as used once it has been
  // written to an entry.
  bool IsPlaced(int32_t man_id) const {
    return std::find(_line.begin(), _line.end(), man_id) != _line.end();
  }
  // The next candidate of the sorted order not yet placed, or -1.
  int32_t NextSorted() {
    // The cursor only moves forward. That loses no card, since one is passed over only when it is
    // already placed.
    while (_next < _sorted.size()) {
      const int32_t id = _sorted[_next++].MAN_ID;
      if (!IsPlaced(id)) return id;
    }
    return -1;
  }
  // The first card of a ranking not yet placed, or -1.
  int32_t FirstUnplaced(const std::vector<int32_t>& ranking) const {
    // Searches from the top each time and leaves the sorted cursor alone, because every position
    // has its own ranking.
    for (int32_t id : ranking)
      if (!IsPlaced(id)) return id;
    return -1;
  }
  int32_t& operator[](int32_t entry) { return _line[static_cast<size_t>(entry)]; }
  AutoDeck::Lineup Take() const { return _line; }

 private:
  const std::vector<AutoDeckParam>& _sorted;
  size_t _next = 0;
  AutoDeck::Lineup _line{};
};

// Ignores positions: with five distinct candidates, entries 0..4 are filled and 5..13 stay -1.
void FillInOrder(Dealer& dealer) {
  for (int32_t k = 0; k < AutoDeck::LINEUP_NUM; ++k) dealer[k] = dealer.NextSorted();
}

// The group order decides who gets the best cards, as each slot takes the next one in sorted
// order. A slot with a position outside 0..9 matches no group and stays -1.
void FillByGroup(Dealer& dealer, const std::array<int32_t, 4>& groups,
                 const GameLib::FormationMasterData::NODE* formation) {
  for (int32_t group : groups) {
    for (int32_t slot = 0; slot < GameLib::FormationMasterData::FORMATION_MEMBER_NUM; ++slot) {
      if (GroupOf(PositionOf(formation, slot)) == group) dealer[slot] = dealer.NextSorted();
    }
  }
  // The bench is dealt last, so it gets the cards that follow the starters' in the sort.
  for (int32_t k = 0; k < AutoDeck::BENCH_FILL_NUM; ++k)
    dealer[GameLib::FormationMasterData::FORMATION_MEMBER_NUM + k] = dealer.NextSorted();
}

void FillRecommend(Dealer& dealer, const GameLib::FormationMasterData::NODE* formation,
                   const AutoDeck::Rankings& rankings) {
  static const std::vector<int32_t> kNone;
  // A negative position turns into a huge size_t and fails the bound check, so it also gets the
  // empty ranking. kNone is static because the lambda returns a reference.
  const auto ranking = [&](int32_t position) -> const std::vector<int32_t>& {
    return static_cast<size_t>(position) < rankings.size() ? rankings[static_cast<size_t>(position)]
                                                           : kNone;
  };
  std::vector<AutoDeckWork> works;
  for (int32_t slot = 0; slot < GameLib::FormationMasterData::FORMATION_MEMBER_NUM; ++slot)
    works.push_back({static_cast<int32_t>(PositionOf(formation, slot)), slot});
  // The keeper first, then the centre of each line before its sides.
  static constexpr std::array<int32_t, 10> kPositionOrder = {9, 1, 2, 0, 4, 5, 3, 7, 8, 6};
  // Order matters because a card is dealt once: one that leads the rankings of both 9 and 1 goes
  // to 9, and position 1 takes its next best. Slots sharing a position are served in slot order.
  for (int32_t position : kPositionOrder) {
    for (const AutoDeckWork& work : works)
      if (work._position == position)
        dealer[work._listIndex] = dealer.FirstUnplaced(ranking(position));
  }
  // The bench takes the best cards left for the middle position of the forward, midfield and
  // defence lines.
  static constexpr std::array<int32_t, AutoDeck::BENCH_FILL_NUM> kBenchPositions = {1, 4, 7};
  for (int32_t k = 0; k < AutoDeck::BENCH_FILL_NUM; ++k) {
    dealer[GameLib::FormationMasterData::FORMATION_MEMBER_NUM + k] =
        dealer.FirstUnplaced(ranking(kBenchPositions[static_cast<size_t>(k)]));
  }
  // Fills what the rankings left open, such as slots without a known position or rankings that ran
  // out, from the sorted candidates.
  for (int32_t k = 0; k < AutoDeck::LINEUP_NUM; ++k)
    if (dealer[k] == -1) dealer[k] = dealer.NextSorted();
}

}  // namespace

// Members are initialised in declaration order, so BALANCE must stay declared after the four
// values it adds: 100 + 90 + 80 + 70 gives 340.
AutoDeckParam::AutoDeckParam(const StdChara::CharaDataEx& card)
    : MAN_ID(card._man_id),
      ID(card._chara_id),
      LV(card._lv),
      RARITY(static_cast<float>(card._rarity)),
      SHOOT(card._shoot()),
      DRIBBLE(card._dribble()),
      PASS(card._pass()),
      TECHNIC(card._technic()),
      BALANCE(SHOOT + DRIBBLE + PASS + TECHNIC),
      FAVOR(card._favorite) {}

void AutoDeck::SortCandidates(int32_t edit_id, std::vector<AutoDeckParam>& candidates) {
  const std::vector<SortKey> keys = KeysOf(edit_id);
  if (keys.empty()) return;
  // The first differing key decides. Cards equal in all keys compare false both ways, as the sort
  // requires, and the stable sort keeps their given order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&keys](const AutoDeckParam& a, const AutoDeckParam& b) {
                     for (const SortKey& key : keys) {
                       const float va = key.value(a);
                       const float vb = key.value(b);
                       if (va != vb) return key.descending ? va > vb : va < vb;
                     }
                     return false;
                   });
}

AutoDeck::Lineup AutoDeck::MakeLineup(int32_t edit_id, const std::vector<AutoDeckParam>& candidates,
                                      const GameLib::FormationMasterData::NODE* formation,
                                      const Rankings& rankings) {
  Dealer dealer(candidates);
  switch (static_cast<AUTO_EDIT_TYPE>(edit_id - 1)) {
    case AUTO_EDIT_TYPE::RECOMMEND:
      FillRecommend(dealer, formation, rankings);
      break;
    case AUTO_EDIT_TYPE::DRIBBLE:
      FillByGroup(dealer, {1, 2, 0, 3}, formation);
      break;
    case AUTO_EDIT_TYPE::PASS:
      FillByGroup(dealer, {1, 0, 2, 3}, formation);
      break;
    case AUTO_EDIT_TYPE::TECHNIC:
      FillByGroup(dealer, {2, 1, 0, 3}, formation);
      break;
    // Takes FAVOR, SHOOT, LV and RARITY, which differ only in how the candidates were sorted
    // beforehand, and also ids without a rule.
    default:
      FillInOrder(dealer);
      break;
  }
  return dealer.Take();
}

}  // namespace Team
