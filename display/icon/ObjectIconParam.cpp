// Sort keys to parameter kinds, and the card texts of the parameter line.

#include "display/icon/ObjectIconParam.h"

#include <array>
#include <cstdio>

#include "core/game/GameMgr.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/DisplayServices.h"
#include "foundation/common/Common.h"

namespace ObjectIconParam {
namespace {

// Active skill kind (PASS 0 .. PASS_AND_GO 9) of the skill kinds 17 to 26.
constexpr std::array<int32_t, 10> kSkillTypeOfKind{2, 3, 0, 5, 6, 1, 4, 7, 8, 9};

// The card's stat of the kinds SHOOT 0 .. CLUBHOUSE 8.
using CardStat = int32_t (StdChara::CharaDataEx::*)() const;
// Indexed directly by the PARAM value, so the order here must match SHOOT to CLUBHOUSE in the
// enum.
constexpr std::array<CardStat, 9> kStatOfKind{
    &StdChara::CharaDataEx::_shoot,    &StdChara::CharaDataEx::_dribble,
    &StdChara::CharaDataEx::_pass,     &StdChara::CharaDataEx::_technic,
    &StdChara::CharaDataEx::_stamina,  &StdChara::CharaDataEx::_recovery,
    &StdChara::CharaDataEx::_company,  &StdChara::CharaDataEx::_stadium,
    &StdChara::CharaDataEx::_clubhouse};

// Builds one circled number per deck the card is set in. The line colour is set only when there is
// at least one deck, and marks without a colour tag of their own fall back to it.
std::string DeckMarks(const StdChara::CharaDataEx& card, std::optional<std::string>& color) {
  // Checked first so that GetInstance is not called before the game manager exists.
  if (!GameLib::GameMgr::IsCreated()) return std::string();
  const auto decks = GameLib::GameMgr::GetInstance()->GetSettingDeckId_PositionList(card._man_id);
  if (decks.empty()) return std::string();
  color = "#3E031A";
  static const std::array<const char*, 5> kPositionColors{"#0556A9", "#E41C5E", "#BC8900",
                                                          "#00A8FF", "#1A9613"};
  std::string text;
  for (const auto& [deck, position] : decks) {
    // The priority deck's colour wins over the position colour. Positions -1 to 3 are shifted by
    // one to index the table, so -1 takes the first entry and 3 the last; other positions get no
    // tag.
    const char* marker = deck == StdChara::_priority_deck_id ? "#008000"
                         : position >= -1 && position <= 3   ? kPositionColors[position + 1]
                                                             : nullptr;
    text += marker ? std::string("<color=") + marker + ">" + GetStringValue(deck) + "</color>"
                   : GetStringValue(deck);
  }
  return text;
}

// The facility a card works at (0 office, 1 stadium, 2 clubhouse); none for a free card.
const char* FacilityName(int32_t job) {
  switch (job) {
    case 0:
      return "Office";
    case 1:
      return "Stadium";
    case 2:
      return "Clubhouse";
    default:
      return nullptr;
  }
}

}  // namespace

std::string GetStringValue(int32_t n) {
  static const std::array<const char*, 20> kCircled{"①", "②", "③", "④", "⑤", "⑥", "⑦",
                                                    "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                                                    "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
  // The range check guards the table, which starts at 1: n = 1 reads index 0 and n = 20 reads
  // index 19.
  return n >= 1 && n <= 20 ? kCircled[n - 1] : "";
}

PARAM GetParam_fromSort(int32_t sortId) {
  // Sort ids come in pairs, odd then even, so 107 and 108 both become 107 and show SHOOT.
  const int32_t key = sortId % 2 == 0 ? sortId - 1 : sortId;  // the ascending member
  switch (key) {
    case 5:
      return PARAM::NAME;
    case 7:
      return PARAM::FAVORITE;
    case 9:
      return PARAM::COSTUME;
    case 11:
      return PARAM::AFFILIATION;
    case 101:
      return PARAM::LV;
    case 105:
      return PARAM::CONDITION;
    case 107:
      return PARAM::SHOOT;
    case 109:
      return PARAM::DRIBBLE;
    case 111:
      return PARAM::PASS;
    case 113:
      return PARAM::TECHNIC;
    case 115:
      return PARAM::STAMINA;
    case 117:
      return PARAM::GAME_NUM;
    case 119:
      return PARAM::GOAL_NUM;
    case 201:
      return PARAM::COMPANY;
    case 203:
      return PARAM::STADIUM;
    case 205:
      return PARAM::CLUBHOUSE;
    default:
      // The ten skill keys are two apart and follow the enum order from SKILL_SHOOT: 301 gives 17,
      // 303 gives 18 and 319 gives 26. Reordering the SKILL_ values would break this.
      if (key >= 301 && key <= 319)
        return static_cast<PARAM>(static_cast<int32_t>(PARAM::SKILL_SHOOT) + (key - 301) / 2);
      return PARAM::NONE;
  }
}

std::string SkillValueText(float value) {
  char buffer[32];
  // Seven digits hide float rounding noise: 1.1f prints as 1.1 and 2.0f as 2. Values from ten
  // million up switch to exponent form.
  std::snprintf(buffer, sizeof(buffer), "%.7g", static_cast<double>(value));
  return std::string(buffer) + "x";
}

// Turns one kind into the text, colour and refresh flag of the line. The card is not const because
// skill values may be set up on it here. A kind with no case, such as NAME, returns a line with
// empty text, which differs from nullopt.
std::optional<CardLine> CardParam(PARAM kind, StdChara::CharaDataEx& card) {
  // An injured card shows its injury in place of its condition. This runs before line.kind is set,
  // so the caller sees INJURY.
  if (kind == PARAM::CONDITION && card.GetInjury() != 0) kind = PARAM::INJURY;
  const bool player = card.CharaType() == StdChara::CHARA_TYPE::PLAYER;
  if ((kind == PARAM::CONDITION || kind == PARAM::INJURY) && !player) return std::nullopt;
  CardLine line;
  line.kind = kind;
  const auto number = [&line](int64_t v) { line.text = std::to_string(v); };
  // These nine kinds share the member function table; the range test keeps the index within it.
  if (kind >= PARAM::SHOOT && kind <= PARAM::CLUBHOUSE) {
    number((card.*kStatOfKind[static_cast<size_t>(kind)])());
    return line;
  }
  switch (kind) {
    case PARAM::FAVOR:
      // A card without current appearance data shows 0.
      number(card._now_appearance_user_data ? card._now_appearance_user_data->_favor : 0);
      break;
    case PARAM::LV:
      line.text = "Lv." + std::to_string(card._lv);
      break;
    case PARAM::FAVORITE:
      number(card._favorite);
      break;
    case PARAM::COSTUME:
      // The size is made signed before the subtraction, so an empty collection cannot wrap to a
      // huge number. Three entries show 2.
      number(static_cast<int64_t>(card._appearance_data.size()) - 1);
      break;
    case PARAM::GAME_NUM:
      // Summed in 64 bits, so the two counts cannot overflow int32_t together.
      number(int64_t{card._league_game} + card._exhibition_game);
      break;
    case PARAM::GOAL_NUM:
      number(int64_t{card._league_get_point} + card._exhibition_get_point);
      break;
    case PARAM::CONDITION:
      line.text = Common::GetTimeLeft(
          card.GetCondition(), StdChara::ConstInt("MAX_CHARA_CONDITION_TIME"),
          card.GetConditionTime(), StdChara::ConstInt("REC_CHARA_CONDITION_INTERVAL"), "0:00", 0);
      line.live = true;
      break;
    case PARAM::INJURY:
      // INJURY can also be asked for directly, and then an uninjured card keeps empty text.
      if (card.GetInjury() != 0)
        line.text = Common::GetTimeLeft(0, 1, card.GetInjuryTime(), 0, "", 0);
      line.live = true;
      break;
    case PARAM::AFFILIATION:
      // A facility job takes precedence; deck marks are built only for a card without one.
      if (const char* facility =
              FacilityName(DisplayServices::Get().GetCharaManageType(card._man_id))) {
        line.text = facility;
        line.color = "#137b09";
      } else {
        line.text = DeckMarks(card, line.color);
      }
      break;
    default:
      if (kind >= PARAM::SKILL_SHOOT && kind <= PARAM::SKILL_PASS_AND_GO) {
        // The values must be set up before the dictionary is read through its pointer below.
        if (!card.IsSetHighSkillVal()) card.SetupHighSkillVal();
        // SKILL_SHOOT is 17, so it reads index 0 and looks up type 2. A type the card lacks leaves
        // the text empty.
        const int32_t type = kSkillTypeOfKind[static_cast<size_t>(static_cast<int32_t>(kind) - 17)];
        const auto it = card._highSkillValDic->find(type);
        if (it != card._highSkillValDic->end()) line.text = SkillValueText(it->second);
      }
      break;
  }
  return line;
}

}  // namespace ObjectIconParam
