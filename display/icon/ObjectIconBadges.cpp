// The object icon's deck parameter plate and its two point-up badges.

#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace {

// Fills in the object icon's deck parameter plate and its two bonus badges, looking child objects
// up by name on each call. The card overload of SetDeckParam picks a stat and hands it on, while
// the text overload does the showing and hiding. The event overload of SetEventPointUp works out a
// bonus and passes it to the plain one. Both badges end in ShowBadge, which draws only values
// above zero.
constexpr const char* kBadgeSign = "+(Used for 3 figures only)";

// The badge's number, drawn by its digit places with the sign beside the highest digit.
void ShowBadge(engine::SceneObject* badge, int32_t value) {
  // The component is added on first use and reused afterwards, so repeated calls do not stack
  // several of them on one badge.
  auto* number = badge->GetComponent<NumericObj>();
  if (!number) number = badge->AddComponent<NumericObj>();
  number->SetNum(std::to_string(value), badge->Find(kBadgeSign));
  number->UpdateNum();
  badge->SetActive(true);
}

}  // namespace

void ObjectIcon::SetDeckParam(DECK_PARAM kind, const std::string& text) {
  engine::SceneObject* plate = gameObject()->Find("deck_param");
  engine::SceneObject* types = plate ? plate->Find("type") : nullptr;
  if (!types) return;
  // RARITY hides the whole plate and returns before the kind is stored, so _deck_param_type keeps
  // the kind shown before.
  if (kind == DECK_PARAM::RARITY) {
    plate->SetActive(false);
    return;
  }
  _deck_param_type = kind;
  plate->SetActive(true);
  for (int i = 0; i < types->childCount(); ++i) types->GetChild(i)->SetActive(false);
  engine::SceneObject* text_obj = plate->Find("text");
  // Hidden up front, so the early returns below leave no stale text for a non-character icon or a
  // kind out of range.
  if (text_obj) text_obj->SetActive(false);
  if (!ObjectIconKinds::IsChara(_type) || !text_obj) return;
  const int32_t k = static_cast<int32_t>(kind);
  if (k < 0 || k >= types->childCount()) return;
  text_obj->SetActive(true);
  if (auto* label = text_obj->GetComponent<engine::TextLabel>()) label->SetText(text);
}

// Kinds without a case pass empty text but still go through the other overload, so RARITY reaches
// the branch that hides the plate.
void ObjectIcon::SetDeckParam(DECK_PARAM kind, const StdChara::CharaDataEx& card) {
  switch (kind) {
    case DECK_PARAM::SHOOT:
      return SetDeckParam(kind, card._shoot());
    case DECK_PARAM::DRIBBLE:
      return SetDeckParam(kind, card._dribble());
    case DECK_PARAM::PASS:
      return SetDeckParam(kind, card._pass());
    case DECK_PARAM::TECHNIC:
      return SetDeckParam(kind, card._technic());
    default:
      return SetDeckParam(kind, std::string());
  }
}

void ObjectIcon::SetEventPointUp(int32_t value) {
  engine::SceneObject* badge = gameObject()->Find("event_point_up");
  if (value <= 0 || !badge) return;
  ShowBadge(badge, value);
}

void ObjectIcon::SetEventPointUp(const StdChara::CharaDataEx* card, int32_t eventId,
                                 int32_t leagueType, int32_t leagueId, int32_t divisionId) {
  const auto events = GameLib::EventDataMgr::GetInstance();
  // Event id 0 means the first active event. With none active it stays 0 and goes into the
  // GetEventData check below.
  if (eventId == 0) {
    const std::vector<int32_t> active = events->GetEventActiveIds();
    eventId = active.empty() ? 0 : active.front();
  }
  int32_t bonus = 0;
  // Without a card or event data the bonus stays 0.
  if (card && events->GetEventData(eventId))
    bonus = StdChara::CharaEventBonus::GetCalcCharaSpVal(*card, eventId, leagueType, leagueId,
                                                         divisionId);
  SetEventPointUp(bonus);
}

void ObjectIcon::SetEventPointUpTransform(float x, float y, float z, float sx, float sy, float sz) {
  engine::SceneObject* badge = gameObject()->Find("event_point_up");
  if (!badge) return;
  badge->SetLocalPosition({x, y, z});
  badge->SetLocalScale({sx, sy, sz});
}

void ObjectIcon::SetTeamBtlPointUp(int32_t value) {
  engine::SceneObject* badge = gameObject()->Find("teambtl_pointUp");
  if (value < 1 || !badge) return;
  ShowBadge(badge, value);
}
