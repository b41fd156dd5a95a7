/*
 * Turns the server's answer into periods, cards, cells, lines and rewards that the bingo screens
 * read. The constructor of OpenResponseData picks one of two readers: the current form joins
 * progress from the answer with master rows, the older form takes everything from the answer. Both
 * build cards, close each with FinishCard and pass the period to AddPeriod, which also fills the
 * flat card list. Faulty fields are logged and replaced by defaults, so one bad record does not
 * stop the rest. Cards point back at their period without owning it, so that pointer may be used
 * only while the period is alive.
 */
#include "missions/bingo/BingoData.h"

#include <algorithm>

#include "assets/load/Resource.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/io/OAuth1.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionRewards.h"
#include "missions/challenge/ChallengeRules.h"
#include "net/codec/CastMethod.h"

namespace Bingo {

namespace {

// Seven days of 86400 seconds.
constexpr int64_t kWeekSeconds = 604800;

// A progress value the answer must send as an integer; 0 (logged) otherwise.
int32_t Integer(const Value& record, const char* key) {
  // A record that is no dictionary and a missing key both give 0 silently; only a value that is
  // present but no integer is logged.
  const Value* value = record.TryGetDict() ? record.TryGetDict()->Find(key) : nullptr;
  if (!value) return 0;
  if (const auto number = value->TryGetInteger()) return static_cast<int32_t>(*number);
  engine::LogError(std::string("Bingo: \"") + key + "\" is no integer: " + value->ToText());
  return 0;
}

// Null for a missing key and for a value that is no dictionary alike. The pointer looks into
// `dict` and must not outlive it.
const Dict* Child(const Dict& dict, const char* key) {
  const Value* value = dict.Find(key);
  return value ? value->TryGetDict() : nullptr;
}

// A value that is no dictionary gives an empty line with id 0 and state 0. The fields share one
// status, so bad fields are reported together after the reading.
BingoLinePosData ReadLinePos(const Value& value) {
  BingoLinePosData line;
  const Dict* record = value.TryGetDict();
  if (!record) return line;
  ReadStatus status;
  line._line_pos_id = CastMethod::GetInt(*record, "line_pos_id", 0, status);
  line._clear_state = CastMethod::GetInt(*record, "clear_state", 0, status);
  if (const Dict* units = Child(*record, "unit_id_ary")) {
    // The keys are ignored and the ids keep the dictionary's order. A bad id is left out, so the
    // list can be shorter than the answer's.
    for (const auto& [key, id] : *units) {
      if (const auto number = id.TryGetInteger())
        line._unit_id_list.push_back(static_cast<int32_t>(*number));
      else
        engine::LogError("Bingo: a line's cell id is no integer: " + id.ToText());
    }
  }
  if (!status) engine::LogError("Bingo: line record: " + status.error());
  return line;
}

std::string LineMessage(int32_t line_id) {
  return std::to_string(line_id) + OpenResponseData::LINE_MESSAGE;
}

// Must run after the card's clear state is final: RewardData takes a copy of it, and IsNew and
// IsClear of the card ask that copy, not the card's own field.
void FinishCard(BingoData& card, BingoPeriodData* period) {
  card._reward_data_cls =
      RewardData(card._reward_data, card._clear_state, OpenResponseData::COMPLETION_MESSAGE);
  card._parent_period_data = period;
}

// A card of the current form: master texts, the answer's progress (none without a record).
std::shared_ptr<BingoData> CurrentCard(const BingoDataM& master, const Dict* record,
                                       BingoPeriodData* period) {
  auto card = std::make_shared<BingoData>();
  card->_period_id = master._period_id;
  card->_bingo_id = master._bingo_id;
  card->_reward_data = master._reward_data;
  // Without a record the card keeps its completion reward but has no lines and no cells, and its
  // state stays 0.
  if (record) {
    if (const Dict* lines = Child(*record, "line_pos_data_ary"))
      for (const auto& [key, line] : *lines) card->_line_pos_data_list.push_back(ReadLinePos(line));
    if (const Dict* rewards = Child(*record, "line_data_ary")) {
      // The master rows lead here: a line without progress is still listed, with state 0, and
      // progress for a line unknown to the master is dropped. The cells below work the same way.
      for (const auto& [id, line] : master._bingo_line_data_m_dic) {
        const Value* progress = rewards->Find(std::to_string(id));
        card->_line_data_list.push_back(std::make_shared<BingoLineData>(
            line->_line_id, line->_reward_data, progress ? Integer(*progress, "clear_state") : 0));
      }
    }
    if (const Dict* cells = Child(*record, "unit_data_ary")) {
      int32_t cleared = 0;
      bool any_new = false;
      for (const auto& [id, unit] : master._bingo_unit_data_m_dic) {
        const Value* progress = cells->Find(std::to_string(id));
        const int32_t state = progress ? Integer(*progress, "clear_state") : 0;
        const int32_t value = progress ? Integer(*progress, "unit_value") : 0;
        const BingoUnitTypeDataM* type = unit->_bingo_unit_type_data_m.get();
        // The clear value takes the place of the "○" marks in both master texts. A cell without a
        // goal type gets empty texts.
        const std::string target = std::to_string(unit->_clear_value);
        card->_unit_data_list.push_back(std::make_shared<BingoUnitData>(
            unit->_unit_id, unit->_reward_data, state, value, unit->_clear_value,
            type ? Challenge::ReplaceRuns(type->_message, "○", target) : std::string(),
            type ? Challenge::ReplaceRuns(type->_detail_message, "○", target) : std::string(),
            unit));
        if (state >= 1) ++cleared;
        if (state == 1) any_new = true;
      }
      // The card's own state is its cells' verdict.
      if (cleared >= 9) card->_clear_state = any_new ? 1 : 2;
    }
  }
  FinishCard(*card, period);
  return card;
}

// Reads a card that brings its own texts and its own clear state, so nothing is counted from the
// cells. Its cells get no master row, which leaves them without a goal type.
std::shared_ptr<BingoData> OlderCard(const Dict& record, BingoPeriodData* period) {
  auto card = std::make_shared<BingoData>();
  ReadStatus status;
  card->_period_id = CastMethod::GetInt(record, "period_id", 0, status);
  card->_bingo_id = CastMethod::GetInt(record, "bingo_id", 0, status);
  card->_clear_state = CastMethod::GetInt(record, "clear_state", 0, status);
  card->_reward_data = CastMethod::GetString(record, "reward_data", "", status);
  // A missing list is only reported; the card is still built from the lists that are there.
  for (const char* key : {"line_pos_data_ary", "line_data_ary", "unit_data_ary"})
    if (!Child(record, key)) engine::LogError(std::string("Bingo: a card has no ") + key);
  if (const Dict* lines = Child(record, "line_pos_data_ary"))
    for (const auto& [key, line] : *lines) card->_line_pos_data_list.push_back(ReadLinePos(line));
  if (const Dict* rewards = Child(record, "line_data_ary")) {
    for (const auto& [key, value] : *rewards) {
      const Dict& line = value.AsDict();
      card->_line_data_list.push_back(
          std::make_shared<BingoLineData>(CastMethod::GetInt(line, "line_id", 0, status),
                                          CastMethod::GetString(line, "reward_data", "", status),
                                          CastMethod::GetInt(line, "clear_state", 0, status)));
    }
  }
  if (const Dict* cells = Child(record, "unit_data_ary")) {
    for (const auto& [key, value] : *cells) {
      const Dict& unit = value.AsDict();
      card->_unit_data_list.push_back(std::make_shared<BingoUnitData>(
          CastMethod::GetInt(unit, "unit_id", 0, status),
          CastMethod::GetString(unit, "reward_data", "", status),
          CastMethod::GetInt(unit, "clear_state", 0, status),
          CastMethod::GetInt(unit, "unit_value", 0, status),
          CastMethod::GetInt(unit, "clear_value", 0, status),
          CastMethod::GetString(unit, "message", "", status),
          CastMethod::GetString(unit, "detail_message", "", status), nullptr));
    }
  }
  // One status serves the card, its line rewards and its cells, so this message can come from any
  // of them.
  if (!status) engine::LogError("Bingo: card record: " + status.error());
  FinishCard(*card, period);
  return card;
}

}  // namespace

// The checks run on the raw path, before encoding, since encoding would hide the characters they
// look for.
std::optional<std::string> ThumbnailUrlPath(const std::string& path) {
  const auto refuse = [&path](const char* why) -> std::optional<std::string> {
    engine::LogError("Bingo: refused the thumbnail \"" + path + "\": " + why);
    return std::nullopt;
  };
  if (path.empty()) return refuse("empty");
  const bool control = std::any_of(path.begin(), path.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20. The
    // cast keeps names with UTF-8 letters from being refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
  if (control) return refuse("a control character");
  if (path.find(':') != std::string::npos) return refuse("a scheme");
  if (!engine::IsRelativeName(path)) return refuse("not a relative path");
  std::string encoded;
  size_t at = 0;
  // Each part is encoded by itself because encoding the whole path would also encode its slashes.
  // For "a/b c.png" the first pass adds "a", the second "/" and "b%20c.png". The "<=" lets a path
  // ending in a slash run one more pass with an empty part, which keeps that slash.
  while (at <= path.size()) {
    const size_t slash = std::min(path.find('/', at), path.size());
    if (at > 0) encoded += '/';
    encoded += engine::OAuth1::PercentEncode(std::string_view(path).substr(at, slash - at));
    at = slash + 1;
  }
  return encoded;
}

// --- records --------------------------------------------------------------------------------

RewardData::RewardData(const std::string& reward_data, int32_t clear_state, std::string message)
    : _clear_state(clear_state), _message(std::move(message)) {
  // An empty text means no reward and is not logged. State and message are already set, so IsNew
  // and IsClear work without an object.
  if (reward_data.empty()) return;
  ReadStatus status;
  _obj_data = Missions::RewardRecord(reward_data, status);
  if (!status) engine::LogError("Bingo: reward \"" + reward_data + "\": " + status.error());
}

std::shared_ptr<engine::Sprite> RewardData::GetIconSprite() const {
  if (!_obj_data) return nullptr;
  // Type 1 is the heroine, who needs pose and costume as well as the id. Everything else is drawn
  // as an item by its id, which works for gold because RewardRecord has already made it item 4.
  if (_obj_data->_type == 1)
    return SpriteManager::SetSprite_CharaIcon(_obj_data->_id, _obj_data->_chara_pose,
                                              _obj_data->_chara_costume);
  return SpriteManager::SetSprite(
      Resource::GetPath(Resource::Item, Resource::KindIcon,
                        Resource::GetImageId_fromItemId(_obj_data->_id)),
      0);
}

std::string RewardData::NameAndCount() const {
  if (!_obj_data) return {};
  // An object without a name still shows its count, as " x3".
  return _obj_data->_object_name.value_or("") + " x" + std::to_string(_obj_data->_num);
}

// The parameter `reward_data` is moved from first, so the reward is built from the member. This
// holds because members are initialised in the order of their declaration: _reward_data_cls must
// stay declared after _reward_data.
BingoLineData::BingoLineData(int32_t line_id, std::string reward_data, int32_t clear_state)
    : _line_id(line_id),
      _reward_data(std::move(reward_data)),
      _clear_state(clear_state),
      _reward_data_cls(_reward_data, clear_state, LineMessage(line_id)) {}

// As with the line, the reward is built from the members _reward_data and _message, whose
// parameters have been moved from. Both must stay declared before _reward_data_cls.
BingoUnitData::BingoUnitData(int32_t unit_id, std::string reward_data, int32_t clear_state,
                             int32_t unit_value, int32_t clear_value, std::string message,
                             std::string detail_message, std::shared_ptr<BingoUnitDataM> master)
    : _unit_id(unit_id),
      _reward_data(std::move(reward_data)),
      _clear_state(clear_state),
      _unit_value(unit_value),
      _clear_value(clear_value),
      _message(std::move(message)),
      _detail_message(std::move(detail_message)),
      _reward_data_cls(_reward_data, clear_state, _message),
      _bingoUnitDataM(std::move(master)) {}

// The pointer is borrowed from the master row this cell holds; keep the cell while using it.
const BingoUnitTypeDataM* BingoUnitData::GoalType() const {
  return _bingoUnitDataM ? _bingoUnitDataM->_bingo_unit_type_data_m.get() : nullptr;
}

bool BingoData::IsNewClearLine() const {
  return std::any_of(_line_data_list.begin(), _line_data_list.end(),
                     [](const auto& line) { return line->IsNew(); });
}

bool BingoData::IsNewClearUnit() const {
  return std::any_of(_unit_data_list.begin(), _unit_data_list.end(),
                     [](const auto& unit) { return unit->IsNew(); });
}

// Rewards without an object are skipped, so a position in the result does not tell which line or
// cell it came from. The objects are shared with the card, not copied.
std::vector<std::shared_ptr<GameLib::ObjectData>> BingoData::GetRewardObjDataList() const {
  std::vector<std::shared_ptr<GameLib::ObjectData>> list;
  const auto add = [&list](const RewardData& reward) {
    if (reward._obj_data) list.push_back(reward._obj_data);
  };
  add(_reward_data_cls);
  for (const auto& line : _line_data_list) add(line->_reward_data_cls);
  for (const auto& unit : _unit_data_list) add(unit->_reward_data_cls);
  return list;
}

// --- the state ------------------------------------------------------------------------------

OpenResponseData::OpenResponseData(const Dict& response, DateTime now) {
  // This one key tells the forms apart. The older form brings its end dates itself and needs no
  // `now`.
  if (response.Find("bingo_response_data_ary"))
    ReadOlder(response);
  else
    ReadCurrent(response, now);
}

bool OpenResponseData::IsInPeriod(const std::string& start_date, const std::string& end_date,
                                  DateTime time) {
  // The qualifier is needed: inside the class the plain name finds this member, which takes texts,
  // and hides the namespace function for times.
  return Bingo::IsInPeriod(TimeManager::String2DateTime(start_date),
                           TimeManager::String2DateTime(end_date), time);
}

DateTime OpenResponseData::WeeklyEnd(DateTime now) {
  // One second less than a week: from Monday 03:00:00 this reaches Monday 02:59:59 of the next
  // week.
  return Challenge::GetWeeklyEndTime(now).Add(TimeSpan::FromSeconds(kWeekSeconds - 1));
}

// Plain ranges keep the test independent of the locale. An empty name passes, and LoadSe and
// UnloadSe skip it.
bool OpenResponseData::IsSoundName(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

void OpenResponseData::AddPeriod(std::shared_ptr<BingoPeriodData> period) {
  // A period without cards has nothing to show and no card index of its own.
  if (period->_bingo_data_list.empty()) {
    engine::LogWarning("Bingo: period " + std::to_string(period->_period_id) + " has no cards");
    return;
  }
  // Taken before the cards are appended, so it is the place of the period's first card in the flat
  // list. Periods with 2 and 3 cards get 0 and 2.
  period->_bingo_data_index = CardCount();
  for (const auto& card : period->_bingo_data_list) _bingo_data_list.push_back(card);
  _bingo_period_data_dic.push_back(std::move(period));
}

void OpenResponseData::ReadCurrent(const Dict& response, DateTime now) {
  _user_create_time = response["user_create_time"].ToText();
  const BingoMasters masters = BingoMasters::LoadAll();
  masters.Link();
  const Dict* progress = Child(response, "user_bingo_data_dic");
  if (!progress) engine::LogError("Bingo: the answer has no user_bingo_data_dic");
  // The masters decide which periods and cards exist. If the progress is missing, the open periods
  // are still listed, with cards that have no cells.
  for (const auto& master : masters.OpenPeriods(now, _user_create_time)) {
    auto period = std::make_shared<BingoPeriodData>();
    period->_period_id = master->_period_id;
    period->_name = master->_name;
    period->_icon_img_path = master->_icon_img_path;
    period->_icon_select_img_path = master->_icon_select_img_path;
    period->_end_date = master->_end_date;
    // A weekly period shows the end of the running week in place of the master's date.
    if (master->_reset_period_type == static_cast<int32_t>(BingoPeriodDataM::eResetType::Weekly))
      period->_end_date = WeeklyEnd(now).Format("yyyy-MM-dd HH:mm:ss");
    // The progress is nested by ids written as text: card 12 of period 7 is found under "7" and
    // then "12".
    const Dict* cards =
        progress ? Child(*progress, std::to_string(master->_period_id).c_str()) : nullptr;
    for (const auto& [id, card] : master->_bingo_data_m_dic) {
      const Dict* record = cards ? Child(*cards, std::to_string(id).c_str()) : nullptr;
      // The raw period pointer stays good when the shared_ptr is moved below, since the period
      // itself does not move.
      period->_bingo_data_list.push_back(CurrentCard(*card, record, period.get()));
    }
    AddPeriod(std::move(period));
  }
}

void OpenResponseData::ReadOlder(const Dict& response) {
  if (const Dict* names = Child(response, "load_se_ary")) {
    for (const auto& [key, value] : *names) {
      std::string name = value.ToText();
      if (!IsSoundName(name)) {
        engine::LogError("Bingo: refused the sound name \"" + name + "\"");
        // A refused name stays in the list as an empty text, so the sounds after it keep their
        // positions.
        name.clear();
      }
      _load_se_ary.push_back(std::move(name));
    }
  }
  for (const auto& [key, value] : response["bingo_response_data_ary"].AsDict()) {
    const Dict& record = value.AsDict();
    ReadStatus status;
    auto period = std::make_shared<BingoPeriodData>();
    period->_period_id = CastMethod::GetInt(record, "period_id", 0, status);
    period->_name = CastMethod::GetString(record, "name", "", status);
    period->_icon_img_path = CastMethod::GetString(record, "icon_img_path", "", status);
    period->_icon_select_img_path =
        CastMethod::GetString(record, "icon_select_img_path", "", status);
    period->_end_date = CastMethod::GetString(record, "end_date", "", status);
    if (!status) engine::LogError("Bingo: period record: " + status.error());
    const Dict* cards = Child(record, "bingo_data_ary");
    if (!cards) engine::LogError("Bingo: a period has no bingo_data_ary");
    if (cards)
      for (const auto& [id, card] : *cards)
        period->_bingo_data_list.push_back(OlderCard(card.AsDict(), period.get()));
    AddPeriod(std::move(period));
  }
}

// None means there is no such card; an empty list means the card has no reward with an object.
std::optional<std::vector<std::shared_ptr<GameLib::ObjectData>>>
OpenResponseData::GetRewardObjDataList(int32_t bingo_index) const {
  const auto card = Card(bingo_index);
  if (!card) return std::nullopt;
  return card->GetRewardObjDataList();
}

std::shared_ptr<BingoData> OpenResponseData::Card(int32_t index) const {
  if (index < 0 || index >= CardCount()) return nullptr;
  return _bingo_data_list[static_cast<size_t>(index)];
}

// Uses the same names and the same empty test as UnloadSe, so change the two together. The current
// form fills no names, and both then do nothing.
void OpenResponseData::LoadSe() const {
  for (const auto& name : _load_se_ary)
    if (!name.empty()) AudioManager::LoadSe(name);
}

void OpenResponseData::UnloadSe() const {
  for (const auto& name : _load_se_ary)
    if (!name.empty()) AudioManager::UnloadSe(name);
}

}  // namespace Bingo
