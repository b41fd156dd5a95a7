/*
 * Builds spoken lines from two kinds of source: typed master rows through the constructor, and
 * dictionaries through InitMetaData. Numbers inside text go through Decimal, which records a
 * failure in the caller's ReadStatus and carries on with 0, so the status has to be checked before
 * a line is used. Conditions arrive as packed text in a row and as JSON in a dictionary, and both
 * parsers give the same id/param maps. SerifDataList::Add makes that check before a line joins the
 * list.
 */
#include "data/line/SerifData.h"

#include "data/master/MasterRowRead.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

// The 0 after a failure lets the caller finish its other pieces; only `status` tells it from a
// real 0.
int32_t Decimal(const std::string& piece, const char* what, ReadStatus& status) {
  if (auto value = NumberText::ParseInt32(piece)) return *value;
  status.Fail(std::string(what) + " \"" + piece + "\" is not a decimal number");
  return 0;
}

}  // namespace

SerifData::SerifVoiceData::SerifVoiceData(std::string_view voice, ReadStatus& status) {
  // Empty pieces are dropped before the count, so "/12" is read as the single id 12, with type 1
  // and chara 0.
  const std::vector<std::string> pieces = Common::SplitText(voice, "/");
  switch (pieces.size()) {
    case 1:
      _voiceType = 1;
      _voiceId = Decimal(pieces[0], "voice id", status);
      break;
    case 2:
      _charaId = Decimal(pieces[0], "voice chara", status);
      _voiceId = Decimal(pieces[1], "voice id", status);
      // With two pieces the type follows from the id: "12/4999" gives type 1 and "12/5000" gives
      // type 2.
      _voiceType = _voiceId < 5000 ? 1 : 2;
      break;
    case 3:
      _charaId = Decimal(pieces[0], "voice chara", status);
      _voiceType = Decimal(pieces[1], "voice type", status);
      _voiceId = Decimal(pieces[2], "voice id", status);
      break;
    default:
      break;
  }
}

SerifData::SerifData(const SerifMasterRow& row, ReadStatus& status)
    : SerifBasics(row),
      _place(Decimal(row._place, "place", status)),
      _name(row._name),
      _serif(row._serif),
      _mouth_anim(row._mouth_anim == 1),
      _action(row._action),
      _open_flg(row._open_flg),
      _conditions_str(row._conditions),
      _conditions_ary(ParseConditions(row._conditions, status)) {
  // An empty voice leaves the optional unset, which differs from a voice of zeros. A missing start
  // or end keeps the MinValue or MaxValue default, so the period is open on that side.
  if (!row._voice.empty()) _serifVoiceData = SerifVoiceData(row._voice, status);
  if (row._start_time) _start_time = *row._start_time;
  if (row._end_time) _end_time = *row._end_time;
}

void SerifData::InitMetaData(const Value& value, ReadStatus& status) {
  const Dict* dict = value.TryGetDict();
  if (!dict) return;
  using MasterRowRead::TypedInt;
  // Each field's current value is passed as the default, so an absent or null key changes nothing.
  // TypedInt does not parse text: a "12" sent as a string fails the status and the field keeps its
  // value.
  const std::pair<const char*, int32_t*> ints[] = {
      {"serif_id", &_serif_id}, {"chara_id", &_chara_id},   {"face", &_face},
      {"dere_flg", &_dere_flg}, {"priority", &_priority},   {"order_no", &_order_no},
      {"rate", &_rate},         {"wait_time", &_wait_time}, {"place", &_place},
      {"action", &_action},     {"open_flg", &_open_flg}};
  for (const auto& [key, field] : ints) *field = TypedInt(*dict, key, *field, status);
  // Only 1 switches the animation on. A key that is present but null reads as 0 and switches it
  // off, unlike the integers above, which keep their value on null.
  if (dict->Contains("mouth_anim")) _mouth_anim = TypedInt(*dict, "mouth_anim", 0, status) == 1;
  // Contains also accepts a null value, so a null name or text becomes an empty string here, while
  // the keys tested with `present` below skip null.
  for (auto [key, field] : {std::pair{"name", &_name}, std::pair{"serif", &_serif}}) {
    if (dict->Contains(key)) *field = MasterRowRead::Text(*dict, key, "", status);
  }
  auto present = [&](const char* key) {
    const Value* v = dict->Find(key);
    return v != nullptr && !v->IsNull();
  };
  if (present("voice")) {
    _serifVoiceData = SerifVoiceData(MasterRowRead::Text(*dict, "voice", "", status), status);
  }
  // No default is passed, which would make the key required, but `present` has already ruled out a
  // missing or null one. What can still fail is a text that is not a date.
  if (present("start_time")) _start_time = MasterRowRead::Date(*dict, "start_time", {}, status);
  if (present("end_time")) _end_time = MasterRowRead::Date(*dict, "end_time", {}, status);
  if (present("conditions_str")) {
    _conditions_str = MasterRowRead::Text(*dict, "conditions_str", "", status);
    _conditions_ary = create_val_data(*_conditions_str, status);
  }
}

// "3,10|4,20" gives {id 3, param 10} and {id 4, param 20}; numbers after the second are ignored.
// An entry with fewer than two numbers discards the whole list, while a piece that is not decimal
// fails `status` but still adds its entry with a 0.
std::vector<SerifData::Condition> SerifData::ParseConditions(std::string_view text,
                                                             ReadStatus& status) {
  std::vector<Condition> conditions;
  for (const std::string& entry : Common::SplitText(text, "|")) {
    const std::vector<std::string> numbers = Common::SplitText(entry, ",");
    if (numbers.size() < 2) {
      status.Fail("line condition \"" + entry + "\" has fewer than two numbers");
      return {};
    }
    conditions.push_back({{"id", Decimal(numbers[0], "condition id", status)},
                          {"param", Decimal(numbers[1], "condition param", status)}});
  }
  return conditions;
}

std::vector<SerifData::Condition> SerifData::create_val_data(std::string_view json,
                                                             ReadStatus& status) {
  std::string error;
  auto objects = Common::ConvertJsonDataToList(json, &error);
  if (!objects) {
    status.Fail("line conditions are not JSON: " + error);
    return {};
  }
  std::vector<Condition> conditions;
  for (const Dict& object : *objects) {
    // Passing no default makes both keys required. ParsedInt also takes numbers written as text,
    // so "12" and 12 are equal here. A bad object fails `status` and the loop goes on.
    conditions.push_back(
        {{"id", MasterRowRead::ParsedInt(object, "id", std::nullopt, status)},
         {"param", MasterRowRead::ParsedInt(object, "param", std::nullopt, status)}});
  }
  return conditions;
}

bool SerifData::IsEffective() const {
  return TimeManager::IsPeriod(_start_time, _end_time, TimeManager::GetNowDateTime());
}

bool SerifDataList::Add(const SerifMasterRow& row, ReadStatus& status) {
  auto line = std::make_shared<SerifData>(row, status);
  // The status is the caller's own, so it must not hold an earlier failure on entry: that would
  // keep a well-formed row out as well.
  if (!status) return false;
  Add(std::move(line));
  return true;
}

}  // namespace GameLib
