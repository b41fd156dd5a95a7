// The comparators of player cards (types 1-12, 101-120, 201-206, 301-320) and heroine
// master rows (6001). Every one ends on the heroine's sort id; every descending member but
// the best-skill ones is the negation of its ascending partner.

#include "sortfilter/sort/CharaComparators.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "foundation/time/TimeManager.h"
#include "sortfilter/SortFilterHooks.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

using StdChara::CharaDataEx;
using Card = CharaDataEx;

// Ties follow the sort id looked up from the heroine id, not the id itself. Swapping the arguments
// reverses the tie, which AffiliationAsc and HaveSkillDesc rely on. Two cards of the same heroine
// still compare 0.
int32_t SortIdDiff(int32_t chara_a, int32_t chara_b) {
  return Difference(StdChara::CharaId2SortId(chara_a), StdChara::CharaId2SortId(chara_b));
}

// A key of a card; the comparison of two keys gives -1, 0 or 1 (or a reading/time result).
template <int32_t (*Key)(Card& a, Card& b)>
int32_t Plain(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  // Key takes non-const cards, since reading a card can fill its caches. The sort ids are looked
  // up only when the key finds no difference.
  Card& a = As<Card>(obj_1);
  Card& b = As<Card>(obj_2);
  const int32_t r = Key(a, b);
  return r != 0 ? r : SortIdDiff(a._chara_id, b._chara_id);
}

// Both values are widened to int64_t, so the 32-bit fields and the 64-bit sums of GamesOf and
// GoalsOf share one comparison without narrowing.
template <auto Get>
int32_t IntKey(Card& a, Card& b) {
  return CompareValue<int64_t>(Get(a), Get(b));
}

// The reference points into the master row, so it is good only while that row lives. A card
// without a row throws here, whereas NameKeyOf answers false for it.
const std::string& Reading(const Card& card) {
  if (!card._charaDataM) throw NullObjectError("card without heroine master row");
  return card._charaDataM->_ruby;
}

int32_t NameKey(Card& a, Card& b) {
  return CompareReading(&Reading(a), &Reading(b));
}
int32_t GetTimeKey(Card& a, Card& b) {
  return CompareTime(a._get_time, b._get_time);
}

DateTime LatestCostumeTime(const Card& card) {
  // 2000-01-01 is the floor: a card with no costumes, or with only null or older ones, yields this
  // date, so two such cards tie and go on to the sort id.
  DateTime latest = *DateTime::FromParts(2000, 1, 1);
  for (const auto& [key, costume] : card._appearance_data)
    if (costume && costume->_get_time > latest) latest = costume->_get_time;
  return latest;
}
int32_t CostumeTimeKey(Card& a, Card& b) {
  return CompareTime(LatestCostumeTime(a), LatestCostumeTime(b));
}

// CostumeNumKey gets here only when the costume counts are equal, so a card without the "0000"
// entry throws only in such a tie.
int32_t BaseFavor(const Card& card) {
  const auto it = card._appearance_data.find("0000");
  if (it == card._appearance_data.end() || !it->second)
    throw MissingValueError("card without base costume \"0000\"");
  return it->second->_favor;
}
int32_t CostumeNumKey(Card& a, Card& b) {
  const int32_t by_count = CompareValue(a._appearance_data.size(), b._appearance_data.size());
  if (by_count != 0) return by_count;
  // The higher base-costume favour goes first.
  return -CompareValue(BaseFavor(a), BaseFavor(b));
}

int32_t CostumeNumAsc(const SortFilterObject& o1, const SortFilterObject& o2) {
  return Plain<CostumeNumKey>(o1, o2);
}

int32_t AffiliationAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  Card& a = As<Card>(obj_1);
  Card& b = As<Card>(obj_2);
  // The negation puts high affiliation numbers first: a free card (999) leads and the priority
  // deck (0) comes last. The sort id is swapped too, so the descending partner shows the priority
  // deck first with ties in ascending sort id.
  const int32_t r = -CompareValue(SortChk_CharaAffiliationSub(a), SortChk_CharaAffiliationSub(b));
  return r != 0 ? r : SortIdDiff(b._chara_id, a._chara_id);
}

int32_t ConditionAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const int32_t r = SortChk_CharaConditionSub(obj_1, obj_2);
  // The sub-comparison's order is turned round here: what it puts first comes last in the
  // ascending list. The tie below is not turned round, so equal cards follow the ascending sort
  // id.
  if (r != 0) return r < 0 ? 1 : -1;
  return SortIdDiff(As<Card>(obj_1)._chara_id, As<Card>(obj_2)._chara_id);
}

template <int32_t Kind>
int32_t HaveSkillAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const int32_t r = SortChk_CharaHaveSkillAscSub(obj_1, obj_2, Kind);
  return r != 0 ? r : SortIdDiff(As<Card>(obj_1)._chara_id, As<Card>(obj_2)._chara_id);
}
// This is a function of its own because negating HaveSkillAsc would bring the cards lacking the
// skill to the front. Only the order of the owned values and the sort id tie are reversed.
template <int32_t Kind>
int32_t HaveSkillDesc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const int32_t r = SortChk_CharaHaveSkillDeskSub(obj_1, obj_2, Kind);
  return r != 0 ? r : SortIdDiff(As<Card>(obj_2)._chara_id, As<Card>(obj_1)._chara_id);
}

int32_t MasterNameAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  auto& a = As<GameLib::CharaMasterData>(obj_1);
  auto& b = As<GameLib::CharaMasterData>(obj_2);
  // The reading of a heroine row is optional, unlike that of a card's master row, so an absent one
  // goes to CompareReading as a null pointer.
  const int32_t r = CompareReading(a._ruby ? &*a._ruby : nullptr, b._ruby ? &*b._ruby : nullptr);
  return r != 0 ? r : SortIdDiff(a._chara_id, b._chara_id);
}

// The best values per kind are computed once and kept on the card, so later comparisons only look
// them up. Nothing here refreshes a filled table. A kind missing from it counts as 0.
float BestSkill(Card& card, int32_t kind) {
  if (!card.IsSetHighSkillVal()) card.SetupHighSkillVal();
  const auto it = card._highSkillValDic->find(kind);
  return it == card._highSkillValDic->end() ? 0.0f : it->second;
}

// Absent text becomes 0, so a card without an injury or recovery time counts as having the
// earliest one.
int64_t TimeNumber(const std::optional<std::string>& text) {
  return text ? TimeManager::String2Long(*text) : 0;
}

// The keys of the plain comparisons that read one field of a card (or its reading): what
// Plain<IntKey<Get>> and Plain<NameKey> compare, with the sort id last.
template <auto Get>
bool IntKeyOf(const SortFilterObject& object, SortKey& key) {
  const Card* card = object.TryGet<Card>();
  if (!card) return false;
  key.number = Get(*card);
  key.text = nullptr;
  key.tie = StdChara::CharaId2SortId(card->_chara_id);
  return true;
}

bool NameKeyOf(const SortFilterObject& object, SortKey& key) {
  const Card* card = object.TryGet<Card>();
  if (!card || !card->_charaDataM) return false;
  // The key borrows the reading from the master row, so that row must outlive the key. The number
  // is derived from the same text by TextPrefix.
  key.text = &card->_charaDataM->_ruby;
  key.number = TextPrefix(*key.text);
  key.tie = StdChara::CharaId2SortId(card->_chara_id);
  return true;
}

// What the card readers touch: the fields of the keys and the tie, and the master row of the
// name reading.
void CardLines(const SortFilterObject& object) {
  if (const Card* card = object.TryGet<Card>()) {
    __builtin_prefetch(&card->_chara_id);
    __builtin_prefetch(&card->_exp);
    __builtin_prefetch(&card->_charaDataM);
  }
}

// This reads the _charaDataM pointer that CardLines asks for, so it helps only as a later pass. A
// null row is harmless, since a prefetch does not fault.
void CardMaster(const SortFilterObject& object) {
  if (const Card* card = object.TryGet<Card>()) __builtin_prefetch(card->_charaDataM.get());
}

// Expands to two array elements, the comparator and its negation, with Asc and Desc pasted onto
// the type name. No key reader is given.
#define PITCH_PLAIN(type, key)                                            \
  SortFuncEntry{SortProcessType::type##Asc, &Plain<key>}, SortFuncEntry { \
    SortProcessType::type##Desc, &Negated<&Plain<key>>                    \
  }
// Both directions share one reader; the flag false or true tells ascending from descending, so the
// reader itself must give the ascending key.
#define PITCH_KEYED(type, key, reader)                                                     \
  SortFuncEntry{                                                                           \
      SortProcessType::type##Asc, &Plain<key>, {&reader, false, &CardLines, &CardMaster}}, \
      SortFuncEntry {                                                                      \
    SortProcessType::type##Desc, &Negated<&Plain<key>>, {                                  \
      &reader, true, &CardLines, &CardMaster                                               \
    }                                                                                      \
  }
#define PITCH_INT(type, get) PITCH_KEYED(type, IntKey<get>, IntKeyOf<get>)
#define PITCH_PAIR PITCH_SORT_ASC_DESC
#define PITCH_SKILL(type, kind)                                                   \
  SortFuncEntry{SortProcessType::type##Asc, &HaveSkillAsc<kind>}, SortFuncEntry { \
    SortProcessType::type##Desc, &HaveSkillDesc<kind>                             \
  }

// The CharaLevel types compare experience rather than a level number, so two cards of equal level
// can still be told apart.
int32_t ExpOf(const Card& c) {
  return c._exp;
}
int32_t RarityOf(const Card& c) {
  return c._rarity;
}
int32_t FavoriteOf(const Card& c) {
  return c._favorite;
}
int32_t ShootOf(const Card& c) {
  return c._shoot();
}
int32_t DribbleOf(const Card& c) {
  return c._dribble();
}
int32_t PassOf(const Card& c) {
  return c._pass();
}
// This getter serves the CharaDefense types; no entry is named after technic.
int32_t TechnicOf(const Card& c) {
  return c._technic();
}
int32_t StaminaOf(const Card& c) {
  return c._stamina();
}
int32_t CompanyOf(const Card& c) {
  return c._company();
}
int32_t StadiumOf(const Card& c) {
  return c._stadium();
}
int32_t ClubhouseOf(const Card& c) {
  return c._clubhouse();
}
// The first term is widened before the addition, so the sum of two large 32-bit counts cannot
// overflow.
int64_t GamesOf(const Card& c) {
  return int64_t{c._league_game} + c._exhibition_game;
}
int64_t GoalsOf(const Card& c) {
  return int64_t{c._league_get_point} + c._exhibition_get_point;
}

const std::array kCharaComparators{
    PITCH_PLAIN(CharaGetTime, GetTimeKey),
    PITCH_PLAIN(CostumeGetTime, CostumeTimeKey),
    PITCH_KEYED(CharaName, NameKey, NameKeyOf),
    PITCH_INT(CharaFavorite, FavoriteOf),
    PITCH_PAIR(CostumeNum, CostumeNumAsc),
    PITCH_PAIR(CharaAffiliation, AffiliationAsc),
    PITCH_INT(CharaLevel, ExpOf),
    PITCH_INT(CharaRarity, RarityOf),
    PITCH_PAIR(CharaCondition, ConditionAsc),
    PITCH_INT(CharaShoot, ShootOf),
    PITCH_INT(CharaDribble, DribbleOf),
    PITCH_INT(CharaPass, PassOf),
    PITCH_INT(CharaDefense, TechnicOf),
    PITCH_INT(CharaStamina, StaminaOf),
    PITCH_INT(CharaGameNum, GamesOf),
    PITCH_INT(CharaGoalNum, GoalsOf),
    PITCH_INT(CharaCompany, CompanyOf),
    PITCH_INT(CharaStadium, StadiumOf),
    PITCH_INT(CharaClubhouse, ClubhouseOf),
    PITCH_SORT_BY_SKILL_KIND(PITCH_SKILL, CharaHaveSkill_),
    SortFuncEntry{SortProcessType::CharaMasterDataNameAsc, &MasterNameAsc},
};
// 19 pairs give 38 entries, the skill kinds add 20 (ten kinds in two directions) and the heroine
// name adds 1, which has no descending partner.
static_assert(kCharaComparators.size() == 59);

#undef PITCH_PLAIN
#undef PITCH_KEYED
#undef PITCH_INT
#undef PITCH_PAIR
#undef PITCH_SKILL

}  // namespace

std::span<const SortFuncEntry> CharaComparators() {
  return kCharaComparators;
}

int32_t SortChk_CharaAffiliationSub(const Card& card) {
  // Without a game manager the deck test is skipped and the facility alone decides.
  const auto mgr = GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance() : nullptr;
  if (mgr && mgr->IsInDeck(card._man_id)) {
    const std::vector<int32_t> decks = mgr->GetSettingDeckIdList(card._man_id);
    // The priority deck is tested before the minimum: with priority deck 2, a card in decks 1 and
    // 2 gets 0, not 101. In decks 3 and 5 only, it gets 103.
    if (std::find(decks.begin(), decks.end(), StdChara::_priority_deck_id) != decks.end()) return 0;
    if (!decks.empty()) return *std::min_element(decks.begin(), decks.end()) + 100;
  }
  const std::optional<int32_t> facility =
      SortFilter::SortFilterHooks::Get().charaManageType(card._man_id);
  if (!facility) throw NullObjectError("club data not loaded");
  // Facility -1 stands for no post and becomes 999; facility 2 becomes 202.
  return *facility == -1 ? 999 : *facility + 200;
}

int32_t SortChk_CharaConditionSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  Card* a = obj_1.TryGet<Card>();
  Card* b = obj_2.TryGet<Card>();
  // A result of 0 leaves the order to the caller's next key, which in ConditionAsc is the sort id.
  if (!a || !b || a->CharaType() != StdChara::CHARA_TYPE::PLAYER ||
      b->CharaType() != StdChara::CHARA_TYPE::PLAYER)
    return 0;
  const int32_t by_injury =
      CompareValue(TimeNumber(a->GetInjuryTime()), TimeNumber(b->GetInjuryTime()));
  // With injury numbers 500 and 0 (none), the comparison gives 1 and this returns -1, so the
  // injured card leads; ConditionAsc then puts it last.
  if (by_injury != 0) return -by_injury;
  const int32_t by_condition = CompareValue(a->GetCondition(), b->GetCondition());
  if (by_condition != 0) return by_condition;
  return -CompareValue(TimeNumber(a->GetConditionTime()), TimeNumber(b->GetConditionTime()));
}

int32_t SortChk_CharaHaveSkillAscSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                     int32_t skillType) {
  // Values 5, 0 and 12 come out as 5, 12, 0, because a value of 0 means the kind is lacking.
  return CompareKindValueAsc(BestSkill(As<Card>(obj_1), skillType),
                             BestSkill(As<Card>(obj_2), skillType));
}

int32_t SortChk_CharaHaveSkillDeskSub(const SortFilterObject& obj_1, const SortFilterObject& obj_2,
                                      int32_t skillType) {
  // Plain negation is enough here: 12, 5, 0 already leaves the cards without the skill at the end.
  return -CompareValue(BestSkill(As<Card>(obj_1), skillType),
                       BestSkill(As<Card>(obj_2), skillType));
}

}  // namespace SortProcessUtility
