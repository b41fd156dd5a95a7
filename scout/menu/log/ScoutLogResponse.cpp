/*
 * Turns the reply text into the flat list of rows that the window shows. Setup splits the text
 * into lines and actions, ReadAction checks and decodes one action, and each object in it becomes
 * a row. Rows of the same action share one immutable ScoutLogResponseData and differ only in their
 * index.
 */
#include "scout/menu/log/ScoutLogResponse.h"

#include <optional>

#include "data/league/common/LeagueText.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ReadStatus.h"

namespace {

// An action's four fields: work id, scout name, object list, time. None (logged) when one
// does not read.
std::shared_ptr<const ScoutLogResponseData> ReadAction(std::string_view text) {
  const std::vector<std::string_view> fields = LeagueText::Split(text, '\r');
  // Logs the fields with the reason and returns nullptr, which becomes the empty pointer that
  // Setup skips.
  auto fail = [&fields](const std::string& why) {
    std::string shown;
    for (std::string_view field : fields)
      shown += (shown.empty() ? "" : " / ") + std::string(field);
    engine::LogError("scout log: action \"" + shown + "\" left out: " + why);
    return nullptr;
  };
  // Fields beyond the fourth are ignored; fewer would make the indexing below run past the end.
  if (fields.size() < 4) return fail("fewer than four fields");
  const std::optional<int32_t> work_id = NumberText::ParseInt32(fields[0]);
  if (!work_id) return fail("work id is not a number");
  ReadStatus status;
  std::vector<ObjectManager::ObjectData> objects = ObjectManager::DecodeObject(fields[2], status);
  // An error from the object list drops the whole action, not just one object.
  if (!status) return fail(status.error());
  const std::optional<DateTime> time = TimeManager::TryString2DateTime(fields[3]);
  if (!time) return fail("the time does not read");
  // The fields are views into the reply text, so the scout name is copied into a string of its
  // own.
  return std::make_shared<const ScoutLogResponseData>(*work_id, std::string(fields[1]),
                                                      std::move(objects), *time);
}

}  // namespace

void ScoutLogResponse::Setup(std::string_view text) {
  // Clearing ends the life of the old rows, so pointers to them must not be used after this.
  _scoutLogResponseRecordDataList.clear();
  _limitNum = 0;
  const std::vector<std::string_view> lines = LeagueText::Split(text, '\n');
  if (lines.size() > 1 && !lines[1].empty()) {
    for (std::string_view action_text : LeagueText::Split(lines[1], '\t')) {
      const std::shared_ptr<const ScoutLogResponseData> action = ReadAction(action_text);
      if (!action) continue;
      // An action with ten objects adds ten rows, indexes 0 to 9, in the order sent. The same
      // heroine drawn twice gets two rows, and an action without objects adds none.
      for (std::size_t i = 0; i < action->ObjectDataList().size(); ++i) {
        _scoutLogResponseRecordDataList.emplace_back(action, i);
      }
    }
  }
  if (lines.size() > 2) {
    // An unreadable limit is logged and stays 0, while the rows already read are kept.
    if (const std::optional<int32_t> limit = NumberText::ParseInt32(lines[2])) {
      _limitNum = *limit;
    } else {
      engine::LogError("scout log: the limit \"" + std::string(lines[2]) + "\" is not a number");
    }
  }
}

void ScoutLogDataManager::SetupResponseData(const Dict& response_data) {
  const Value* text = response_data.Find("response_data");
  _scoutLogResponse.Setup(text ? text->AsText() : std::string_view());
}
