#include "social_data/record/StdRecord.h"

#include <utility>

#include "core/game/GameMgr.h"
#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpLoader.h"
#include "social_data/GameRequest.h"
#include "social_data/ResponseRead.h"

PITCH_REGISTER_COMPONENT_AS(Data::StdRecord, StdRecord)

namespace Data {

namespace {

namespace Read = GameLib::MasterRowRead;

constexpr int kFooterTypeCommon = 0;

const Value* Present(const Dict& record, std::string_view key, ReadStatus& status) {
  const Value* value = record.Find(key);
  if (!value) status.Fail("key \"" + std::string(key) + "\" is missing");
  return value;
}

// A count in number or text form, read from its text as a 64-bit integer.
int64_t Count(const Dict& record, std::string_view key, ReadStatus& status) {
  const Value* value = Present(record, key, status);
  if (!value) return 0;
  const std::optional<int64_t> count = NumberText::ParseInt64(value->ToText());
  if (!count) status.Fail("key \"" + std::string(key) + "\" is not a count: " + value->ToText());
  return count.value_or(0);
}

// A key that must be there, holding a text or null (none).
std::optional<std::string> TextOrNull(const Dict& record, std::string_view key,
                                      ReadStatus& status) {
  const Value* value = Present(record, key, status);
  if (!value || value->IsNull()) return std::nullopt;
  return value->ToText();
}

}  // namespace

void StdRecord::RecordData::ComputeAverages() {
  _winning_ave = Common::Average(_win, _game, 2) * 100.0f;
  _point_ave = Common::Average(_point, _game, 2);
  _lost_ave = Common::Average(_lost, _game, 2);
}

void StdRecord::LoadRecordData(engine::Component* runner, std::shared_ptr<HttpLoader> a_http_loader,
                               std::function<void()> a_success_method) {
  _load_ended = false;
  if (!runner || !a_http_loader) {
    engine::LogError("StdRecord::LoadRecordData: no runner or no loader");
    _load_ended = true;
    return;
  }
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  SocialRequest::Start(*a_http_loader, REQUEST_KEY, REQUEST_PATH);
  runner->StartRoutine(LoadRoutine(this, std::move(a_http_loader), std::move(a_success_method)));
}

engine::Routine StdRecord::LoadRoutine(StdRecord* self, std::shared_ptr<HttpLoader> loader,
                                       std::function<void()> success) {
  // Every way out of the routine marks the load ended.
  struct EndMark {
    engine::ObjRef<StdRecord> store;
    ~EndMark() {
      if (store) store->_load_ended = true;
    }
  };
  const EndMark end{engine::ObjRef<StdRecord>(self)};
  const engine::ObjRef<StdRecord>& store = end.store;
  HttpLoader* queue = loader.get();
  co_await engine::WaitUntil{[queue] { return queue->IsCmpAll(); }};
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->InitStartMenu();
  mgr->InitFooterManager(kFooterTypeCommon);
  const Dict* response = loader->GetResponceData(REQUEST_KEY);
  if (!response || !store) co_return;
  ReadStatus status;
  if (!store->ReadResponse(*response, status)) {
    engine::LogError("StdRecord: the record answer does not read: " + status.error());
    co_return;
  }
  co_await engine::NextFrame{};
  if (success) success();
  co_await engine::NextFrame{};
}

bool StdRecord::ReadResponse(const Dict& response, ReadStatus& status) {
  if (const Dict* user = SocialRead::RequiredDict(response, "user_record_data", status)) {
    UserRecordData summary;
    summary._begin_time = TextOrNull(*user, "begin_time", status);
    summary._now_friend = Read::ParsedInt(*user, "now_friend", std::nullopt, status);
    summary._next_exp = Read::ParsedInt(*user, "next_exp", std::nullopt, status);
    if (status) _user_record_data = summary;
  }
  SocialRead::ForEachRecord(
      response, "record_data",
      [this](const Dict& record, ReadStatus& s) {
        RecordData row;
        row._user_id = Read::ParsedInt(record, "user_id", std::nullopt, s);
        row._type = Read::ParsedInt(record, "type", std::nullopt, s);
        row._date = Read::ParsedInt(record, "date", std::nullopt, s);
        row._game = Count(record, "game", s);
        row._win = Count(record, "win", s);
        row._lose = Count(record, "lose", s);
        row._draw = Count(record, "draw", s);
        row._point = Count(record, "point", s);
        row._lost = Count(record, "lost", s);
        if (!s) return;
        row.ComputeAverages();
        StoreRecord(row);
      },
      status);
  SocialRead::ForEachRecord(
      response, "pos_item_data",
      [this](const Dict& record, ReadStatus& s) {
        RecordItemData item;
        item._item_id = Read::ParsedInt(record, "item_id", std::nullopt, s);
        item._item_category = Read::ParsedInt(record, "item_category", std::nullopt, s);
        item._item_name = Read::Text(record, "item_name", std::nullopt, s);
        item._item_text = Read::Text(record, "item_text", std::nullopt, s);
        item._max_num = Read::ParsedInt(record, "max_num", std::nullopt, s);
        item._sort_no = Read::ParsedInt(record, "sort_no", std::nullopt, s);
        item._image_id = Read::Text(record, "image_id", std::nullopt, s);
        item._start_time = TextOrNull(record, "start_time", s);
        item._end_time = TextOrNull(record, "end_time", s);
        item._item_num = Read::ParsedInt(record, "item_num", std::nullopt, s);
        if (s) _user_record_item_data.push_back(std::move(item));
      },
      status);
  SocialRead::ForEachRecord(
      response, "pos_skill_data",
      [this](const Dict& record, ReadStatus& s) {
        const int32_t skill_id = Read::ParsedInt(record, "skill_id", std::nullopt, s);
        const int32_t use_flg = Read::ParsedInt(record, "use_flg", std::nullopt, s);
        if (s)
          _user_record_skill_data.push_back({GameLib::GameMgr::GetSkillData(skill_id), use_flg});
      },
      status);
  return status.ok();
}

void StdRecord::StoreRecord(const RecordData& row) {
  _record_data[row._user_id][row._type][row._date] = row;
}

StdRecord::UserRecordData StdRecord::GetUserRecordData() const {
  return _user_record_data.value_or(UserRecordData{});
}

StdRecord::RecordData StdRecord::GetRecordData(int32_t a_user_id, int32_t a_type,
                                               int32_t a_date) const {
  if (const auto user = _record_data.find(a_user_id); user != _record_data.end()) {
    if (const auto type = user->second.find(a_type); type != user->second.end()) {
      if (const auto row = type->second.find(a_date); row != type->second.end()) {
        return row->second;
      }
    }
  }
  RecordData fresh;
  fresh._user_id = a_user_id;
  fresh._type = a_type;
  fresh._date = a_date;
  return fresh;
}

std::size_t StdRecord::RecordCount() const {
  std::size_t count = 0;
  for (const auto& [user, types] : _record_data) {
    for (const auto& [type, rows] : types) count += rows.size();
  }
  return count;
}

}  // namespace Data

namespace GameRecord {

void GameRecordModel::GetGameRecord(HttpLoader& a_http_loader,
                                    std::function<void(HttpLoader&)> a_success_method,
                                    const std::string& a_ctrl_key) {
  a_http_loader.Startup();
  a_http_loader.AddRequest(a_ctrl_key, Common::GetWebServerURL(REQUEST_PATH));
  a_http_loader.SetCmpCallback(std::move(a_success_method));
  a_http_loader.StartRequest();
}

}  // namespace GameRecord
