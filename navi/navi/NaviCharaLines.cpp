// The navigator's lines: conditions, comment groups, tap lines and the draws over them.
#include <algorithm>

#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"

namespace {

using CONDITION_ID = NaviCharaDefs::CONDITION_ID;

// Each limit opens the next band: 99 gives 0, 100 gives 1, 299 still 1, 300 gives 2, and 500 or
// more gives 3.
int32_t FavorBand(int32_t favor) {
  if (favor < 100) return 0;
  if (favor < 300) return 1;
  if (favor < 500) return 2;
  return 3;
}

// The dictionary is keyed by plain heroine id, so an appearance code is cut down first: 12340102
// looks up 1234. A null result makes FAVOR and INJURY hold in Holds.
StdChara::CharaDataEx* CardOf(const NaviChara::Cards* cards, int32_t chara_id) {
  if (!cards) return nullptr;
  const auto it = cards->find(NaviCharaDefs::HeroineOf(chara_id));
  return it == cards->end() ? nullptr : it->second.get();
}

// The conditions of a line, with the clock's part of day and season read once.
bool Holds(const GameLib::SerifData& line, StdChara::CharaDataEx* card, int32_t time_zone,
           int32_t season, bool& is_tap, int32_t& period) {
  // All entries must hold, and one without an id or param is passed over. A TOUCH entry writes
  // is_tap and period even if a later entry fails, and neither is reset here, so callers set both
  // beforehand and read them only after a true result.
  for (const auto& condition : line._conditions_ary) {
    const auto id = condition.find("id");
    const auto found = condition.find("param");
    if (id == condition.end() || found == condition.end()) continue;
    const int32_t param = found->second;
    switch (static_cast<CONDITION_ID>(id->second)) {
      case CONDITION_ID::TOUCH:
        is_tap = true;
        period = param;
        break;
      case CONDITION_ID::TIME:
        if (param != time_zone) return false;
        break;
      case CONDITION_ID::FAVOR: {
        if (!card) break;
        const auto& look = card->_now_appearance_user_data;
        // A card without appearance data counts as favor 0, so only band 0 holds for it.
        if (param != FavorBand(look ? look->_favor : 0)) return false;
        break;
      }
      case CONDITION_ID::INJURY: {
        if (!card) break;
        const int32_t injury = card->GetInjury();
        if (!((param == 0 && injury == 0) || (param == 1 && injury >= 1))) return false;
        break;
      }
      case CONDITION_ID::SEASON:
        if (param != season) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

int32_t TimeZoneNow() {
  return static_cast<int32_t>(TimeManager::GetTimeZone(TimeManager::GetNowDateTime()));
}
int32_t SeasonNow() {
  return static_cast<int32_t>(TimeManager::GetSeason(TimeManager::GetNowDateTime()));
}

bool HasTouch(const GameLib::SerifData& line) {
  return std::any_of(line._conditions_ary.begin(), line._conditions_ary.end(), [](const auto& c) {
    const auto id = c.find("id");
    return id != c.end() && id->second == static_cast<int32_t>(CONDITION_ID::TOUCH);
  });
}

// Enters a line into a set of the best priority seen so far.
void Compete(NaviChara::Lines& set, int32_t& best, const NaviChara::Line& line) {
  // A higher priority throws out what was gathered, an equal one joins and a lower one is ignored:
  // priorities 1, 3, 2, 3 leave the two lines of 3.
  if (line->_priority > best) {
    set.clear();
    best = line->_priority;
    set.push_back(line);
  } else if (line->_priority == best) {
    set.push_back(line);
  }
}

}  // namespace

// is_tap is only ever set to true, so the caller clears it first. The tap period is dropped here.
bool NaviChara::IsSerifCondition(const GameLib::SerifData& line, StdChara::CharaDataEx* card,
                                 bool& is_tap) {
  int32_t period = -1;
  return Holds(line, card, TimeZoneNow(), SeasonNow(), is_tap, period);
}

NaviChara::Line NaviChara::LotSerifData(const Lines& lines) {
  // An empty list gives a blank line instead of null, so the result can be read without a null
  // test.
  if (lines.empty()) return std::make_shared<GameLib::SerifData>();
  std::vector<std::pair<std::size_t, int32_t>> weights;
  for (std::size_t i = 0; i < lines.size(); ++i) weights.emplace_back(i + 1, lines[i]->_rate);
  // Key 0 is the draw's "none": a list whose weights are all 0.
  const std::size_t drawn = Common::DrawLot(weights);
  return drawn == 0 ? std::make_shared<GameLib::SerifData>() : lines[drawn - 1];
}

void NaviChara::SetSerifForList(int32_t place, int32_t chara_id, const Cards* cards) {
  _comment_data.clear();
  const bool own_lines = place == static_cast<int32_t>(PLACE_ID::OWNER_ROOM) ||
                         place == static_cast<int32_t>(PLACE_ID::TREATMENT);
  if (!own_lines) chara_id = -1;
  auto store = SerifDataManager::GetInstance();
  const Lines lines = store->GetSerifData(chara_id, place);
  const Lines own = chara_id != -1 && place != -1 ? store->GetSerifData(chara_id, -1) : Lines();
  const int32_t time_zone = TimeZoneNow(), season = SeasonNow();
  Lines tap_set, list_set;
  int32_t best_tap = -1, best_list = -1;
  for (const Line& line : lines) {
    bool is_tap = false;
    int32_t period = -1;
    if (!Holds(*line, CardOf(cards, line->_chara_id), time_zone, season, is_tap, period)) continue;
    if (is_tap) {
      // A tap line without voice data is dropped even if its conditions hold; it does not join the
      // comment groups either.
      if (line->_serifVoiceData) Compete(tap_set, best_tap, line);
    } else if (line->_place == place) {
      Compete(list_set, best_list, line);
    }
  }
  AddCommentData(list_set);
  for (const Line& line : own) {
    // The heroine's own tap lines join without raising best_tap: with best_tap at 2, lines of
    // priority 2 and 5 both enter and one of 1 stays out. TapAction later picks the highest
    // priority among those due. Their conditions are not evaluated here but in SetTapCommentData.
    if (line->_priority < best_tap || !HasTouch(*line) || !line->_serifVoiceData) continue;
    const bool known = std::any_of(tap_set.begin(), tap_set.end(), [&](const Line& entered) {
      return entered->_serif_id == line->_serif_id;
    });
    if (!known) tap_set.push_back(line);
  }
  if (!tap_set.empty()) SetTapCommentData(tap_set);
  if (ButtonAction* balloon = _tap_message.get()) {
    balloon->_color_flg = false;
    balloon->SetDecisionState(State::NONE);
    // The action may outlive the navigator, so it holds an ObjRef, which reads null once she is
    // destroyed, rather than a plain this.
    engine::ObjRef<NaviChara> self(this);
    balloon->SetActionFunction([self] {
      if (NaviChara* navi = self.get()) navi->UpdateComment(-1);
    });
  }
  Register();
}

// A line without a name or text enters with empty strings. Lines sharing an _order_no form one
// group, from which UpdateComment draws one.
void NaviChara::AddCommentData(const Lines& lines) {
  for (const Line& line : lines) {
    AddCommentData(line->_order_no, line->_rate, line->_chara_id,
                   static_cast<int32_t>(StdChara::ChangeFaceForInt(line->_face)),
                   line->_dere_flg == 1, line->_name.value_or(""), line->_serif.value_or(""),
                   line->_mouth_anim, line->_wait_time, line->_action);
  }
}

void NaviChara::AddCommentData(int32_t order, int32_t rate, int32_t chara, int32_t face, bool dere,
                               std::string name, std::string comment, bool mouth_anim, int32_t wait,
                               int32_t action) {
  _comment_data[order].push_back(COMMENT_DATA{rate, chara, face, dere, std::move(name),
                                              std::move(comment), mouth_anim, wait, action});
}

// Groups are walked in ascending order and wrap around. With groups 1, 2 and 5 and order -1, the
// first call takes 1, the next ones 2 and 5, and then 1 comes again.
void NaviChara::UpdateComment(int32_t order) {
  if (_comment_data.empty()) return;
  auto group = _comment_data.end();
  if (_comment_order == -1) {
    group = _comment_data.find(order);
    if (group == _comment_data.end()) group = _comment_data.begin();
  } else {
    group = std::find_if(_comment_data.begin(), _comment_data.end(), [&](const auto& entry) {
      return entry.first == order || entry.first > _comment_order;
    });
    if (group == _comment_data.end()) group = _comment_data.begin();
  }
  std::vector<std::pair<std::size_t, int32_t>> weights;
  for (std::size_t i = 0; i < group->second.size(); ++i)
    weights.emplace_back(i + 1, group->second[i]._rate);
  const std::size_t drawn = Common::DrawLot(weights);
  // Recorded even when the draw gives none, so a group whose weights are all 0 yields a blank
  // comment and the next call still moves on.
  _comment_order = group->first;
  _comment_data_now = drawn == 0 ? COMMENT_DATA{} : group->second[drawn - 1];
  const COMMENT_DATA& c = _comment_data_now;
  SetCommentNext(c._name, c._comment, c._mouth_anim, c._chara, c._face, c._dere, c._wait,
                 c._action);
}

// Conditions are tested again, this time with the card GameMgr returns, so FAVOR and INJURY can be
// judged even if SetSerifForList was given no dictionary. The tap count restarts with the new set.
void NaviChara::SetTapCommentData(const Lines& lines) {
  const int32_t time_zone = TimeZoneNow(), season = SeasonNow();
  _tap_count = 0;
  _tap_comment_data.clear();
  auto game = GameLib::GameMgr::GetInstance();
  for (const Line& line : lines) {
    if (line->_conditions_ary.empty()) continue;
    const auto card = game->GetCharaData_fromCharaId(NaviCharaDefs::HeroineOf(line->_chara_id));
    bool is_tap = false;
    int32_t period = -1;
    // period stays -1 without a TOUCH entry. Dropping anything below 1 also keeps the modulo in
    // TapAction from dividing by 0.
    if (!Holds(*line, card.get(), time_zone, season, is_tap, period) || period < 1) continue;
    const bool stored = std::any_of(_tap_comment_data.begin(), _tap_comment_data.end(),
                                    [&](const auto& e) { return e.first == line->_serif_id; });
    if (!stored) _tap_comment_data.emplace_back(line->_serif_id, TapLine{line, period});
  }
  engine::ObjRef<NaviChara> self(this);
  SetActionFunction([self] {
    if (NaviChara* navi = self.get()) navi->TapAction();
  });
}

void NaviChara::TapAction() {
  if (!_is_tap) return;
  ++_tap_count;
  std::vector<const TapLine*> candidates;
  int32_t best = 0;
  for (const auto& [id, entry] : _tap_comment_data) {
    // A line is due on multiples of its period: with periods 1 and 5, taps 1 to 4 offer just the
    // first line, and tap 5 offers both, where the higher priority wins and equal ones are drawn
    // by weight.
    if (_tap_count % entry.count != 0) continue;
    const int32_t priority = entry.serif_data->_priority;
    if (candidates.empty() || priority > best) {
      candidates.clear();
      best = priority;
      candidates.push_back(&entry);
    } else if (priority == best) {
      candidates.push_back(&entry);
    }
  }
  if (candidates.empty()) return;
  std::vector<std::pair<std::size_t, int32_t>> weights;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    weights.emplace_back(i + 1, candidates[i]->serif_data->_rate);
  const std::size_t drawn = Common::DrawLot(weights);
  if (drawn == 0) return;
  SetCommentReaction(*candidates[drawn - 1]->serif_data);
}
