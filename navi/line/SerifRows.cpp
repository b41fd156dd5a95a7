/*
 * Builds line rows from two sources: TAB-separated text of a heroine's block, and records of the
 * navigator's master. Both fill the same base row and report trouble through a ReadStatus. A bad
 * heroine line fails only its own status, while a bad master record ends the loading there.
 */
#include "navi/line/SerifRows.h"

#include <string>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/codec/KstFile.h"
#include "net/device/CrashReport.h"

namespace {

constexpr std::size_t kLineFields = 9;

// Empty fields are kept, so positions stay fixed: "7\t\t3" gives "7", "" and "3". An empty line
// gives one empty field. The views point into `line`.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find('\t', start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// A failure returns 0, which looks like a real value, so callers go by `status`. Only the first
// failure is recorded, and later ones do not replace its text.
int32_t Number(std::string_view text, const char* what, ReadStatus& status) {
  if (const auto value = NumberText::ParseInt32(text)) return *value;
  if (status) status.Fail(std::string(what) + " \"" + std::string(text) + "\" is not a number");
  return 0;
}

// An empty text is the given end of time; any other must read as a date.
std::optional<DateTime> PeriodEnd(std::string_view text, const char* what, ReadStatus& status) {
  // None is returned for an empty text and for an unreadable one alike; only the second fails
  // `status`.
  if (text.empty()) return std::nullopt;
  if (auto time = TimeManager::TryString2DateTime2(text)) return time;
  if (status) status.Fail(std::string(what) + " \"" + std::string(text) + "\" is not a date");
  return std::nullopt;
}

void ReportMasterFailure(const std::string& why) {
  engine::LogError(std::string(NaviSerifDataM::FILE_PATH) + ": " + why);
  CrashReport::AddTyousaMsg("navi_serif_data_m.dat");
  CrashReport::ReportLocalLogicalError("NaviSerifDataM", why);
}

}  // namespace

CharaSerifDataM CharaSerifDataM::FromLine(int32_t chara_id, std::string_view name,
                                          std::string_view line, ReadStatus& status) {
  CharaSerifDataM row;
  const std::vector<std::string_view> f = SplitTabs(line);
  // Fields past the ninth are ignored, so a longer line still reads.
  if (f.size() < kLineFields) {
    status.Fail("a line of heroine " + std::to_string(chara_id) + " has " +
                std::to_string(f.size()) + " of its " + std::to_string(kLineFields) + " fields");
    return row;
  }
  const int32_t number = Number(f[0], "line number", status);
  // Without this stop the id would be built from the 0 that stands for an unreadable number.
  if (!status) return row;
  std::string digits = std::to_string(number);
  // Heroine 12 with line number 7 gives "12" + "0007", so the id is 120007. Numbers of four digits
  // or more are not padded.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  const std::string id = std::to_string(chara_id) + digits;
  row._serif_id = Number(id, "line id", status);
  row._chara_id = chara_id;
  row._face = Number(f[1], "face", status);
  row._dere_flg = Number(f[2], "blush flag", status);
  row._conditions = std::string(f[3]);
  row._place = std::string(f[4]);
  row._name = std::string(name);
  row._serif = std::string(f[5]);
  row._action = Number(f[6], "action", status);
  row._voice = std::string(f[7]);
  row._special_flg = Number(f[8], "special flag", status);
  return row;
}

void NaviSerifDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  // Each column name is paired with the field it fills, so one loop reads them all. The names must
  // match the keys of the master's records.
  const std::pair<const char*, int32_t*> ints[] = {
      {"serif_id", &_serif_id}, {"chara_id", &_chara_id},   {"face", &_face},
      {"dere_flg", &_dere_flg}, {"priority", &_priority},   {"order_no", &_order_no},
      {"rate", &_rate},         {"wait_time", &_wait_time}, {"mouth_anim", &_mouth_anim},
      {"action", &_action},     {"open_flg", &_open_flg}};
  for (const auto& [key, field] : ints) *field = CastMethod::GetInt(row, key, 0, status);
  const std::pair<const char*, std::string*> texts[] = {{"conditions", &_conditions},
                                                        {"place", &_place},
                                                        {"name", &_name},
                                                        {"serif", &_serif},
                                                        {"voice", &_voice}};
  for (const auto& [key, field] : texts) *field = CastMethod::GetString(row, key, "", status);
  _start_time =
      PeriodEnd(CastMethod::GetString(row, "start_time", "", status), "start_time", status);
  _end_time = PeriodEnd(CastMethod::GetString(row, "end_time", "", status), "end_time", status);
}

std::vector<NaviSerifDataM> NaviSerifDataM::LoadGetDataMList_fromFile() {
  std::vector<NaviSerifDataM> list;
  const std::string path = Common::GetLocalInstallFilePath(FILE_PATH);
  // A master that is not installed is no failure: the list is empty and nothing is reported.
  if (path.empty() || !engine::Files::Exists(path)) return list;
  int error = 0;
  std::string why;
  const auto rows =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &why);
  if (!rows || error != 0) {
    ReportMasterFailure("the master does not read (" + why + ")");
    return list;
  }
  for (const auto& [key, value] : *rows) {
    // A new status for each row, so that the report names the row that failed.
    ReadStatus status;
    NaviSerifDataM row;
    if (const Dict* fields = value.TryGetDict()) {
      row.SetData_fromMetaObj(*fields, status);
    } else {
      status.Fail("not a record");
    }
    if (!status) {
      ReportMasterFailure("row " + key + ": " + status.error());
      // Rows after the failed one are not read, and the failed row itself is not added.
      return list;
    }
    list.push_back(std::move(row));
  }
  return list;
}
