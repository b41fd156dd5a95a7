#include "data/user/UserDataManager.h"

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"

namespace GameLib {

namespace {

// Installed by the features at start-up and kept across resets.
struct Hooks {
  std::array<UserDataManager::Builder, UserDataManager::DATA_TYPE_MAX + 1> builders;
  UserDataManager::EventListHooks event_list;
  std::function<void(UserDataManager::DataType)> pool_marker;
};
Hooks& InstalledHooks() {
  static Hooks hooks;
  return hooks;
}

constexpr auto kEventData = static_cast<int32_t>(UserDataManager::DataType::EVENT_DATA);

}  // namespace

void UserDataManager::SetBuilder(DataType type, Builder builder) {
  const auto index = static_cast<int32_t>(type);
  if (!IsCachedType(index)) {
    engine::LogError("UserDataManager.SetBuilder: type " + std::to_string(index) + " holds no set");
    return;
  }
  InstalledHooks().builders[index] = std::move(builder);
}

void UserDataManager::SetEventListHooks(EventListHooks hooks) {
  InstalledHooks().event_list = std::move(hooks);
}

void UserDataManager::SetRequestPoolMarker(std::function<void(DataType)> marker) {
  InstalledHooks().pool_marker = std::move(marker);
}

bool UserDataManager::IsCachedType(int32_t data_type) {
  return data_type >= 1 && data_type <= 17 && data_type != kEventData;
}

void UserDataManager::SetServerResponseData(int32_t data_type, const Value& value) {
  if (data_type == kEventData) {
    if (InstalledHooks().event_list.set_data) {
      InstalledHooks().event_list.set_data(value.ToText());
    } else {
      engine::LogError("UserDataManager: event data arrived before the event list exists");
    }
    return;
  }
  if (!IsCachedType(data_type)) return;
  const Builder& builder = InstalledHooks().builders[data_type];
  if (!builder) {
    engine::LogError("UserDataManager: no reader for data type " + std::to_string(data_type));
    _sets[data_type].reset();
    return;
  }
  std::shared_ptr<UserDataSet> set;
  switch (static_cast<DataType>(data_type)) {
    case DataType::TRAINING:
    case DataType::EXPEDITION:
      set = builder(value);
      break;
    case DataType::TEAM_BATTLE:
      set = builder(value.IsDict() ? value : Value::NullValue());
      break;
    default:
      set = builder(Value(value.ToText()));
      break;
  }
  if (!set) {
    engine::LogError("UserDataManager: data type " + std::to_string(data_type) +
                     " unreadable, the held set stays");
    return;
  }
  _sets[data_type] = std::move(set);
}

void UserDataManager::SetData(DataType type, std::shared_ptr<UserDataSet> set) {
  const auto data_type = static_cast<int32_t>(type);
  if (IsCachedType(data_type)) _sets[data_type] = std::move(set);
}

void UserDataManager::ClearFormServer(int32_t data_type) {
  if (data_type == kEventData) {
    if (InstalledHooks().event_list.clear) InstalledHooks().event_list.clear();
    return;
  }
  if (IsCachedType(data_type)) _sets[data_type].reset();
}

void UserDataManager::ClearAtBeforeMatch() {
  for (DataType type :
       {DataType::LUMENBOARD_POINT, DataType::LUMENBOARD_LIST_DATA, DataType::LUMENBOARD_DATA}) {
    _sets[static_cast<int32_t>(type)].reset();
  }
}

bool UserDataManager::SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(bool force) {
  const auto& set = GetData(DataType::LEAGUE_SETTING_DATA_LOCAL);
  if (set && !set->IsExpires() && !force) return false;
  if (InstalledHooks().pool_marker) {
    InstalledHooks().pool_marker(DataType::LEAGUE_SETTING_DATA_LOCAL);
  } else {
    engine::LogError("UserDataManager: no request-flag pool to mark the league settings in");
  }
  return true;
}

bool UserDataManager::ApplyMemoryClear(std::string_view memory_clear) {
  if (memory_clear.empty()) return true;
  bool all_read = true;
  std::size_t start = 0;
  while (start <= memory_clear.size()) {
    std::size_t end = memory_clear.find(',', start);
    if (end == std::string_view::npos) end = memory_clear.size();
    const std::string_view piece = memory_clear.substr(start, end - start);
    if (std::optional<int32_t> type = NumberText::ParseInt32(piece)) {
      ClearFormServer(*type);
    } else {
      engine::LogError("UserDataManager: \"memory_clear\" piece is not a data type number");
      all_read = false;
    }
    start = end + 1;
  }
  return all_read;
}

bool UserDataManager::ApplyUdres(const Value& udres) {
  const Dict* members = udres.TryGetDict();
  if (!members) {
    engine::LogError("UserDataManager: \"udres\" is not an object");
    return false;
  }
  bool all_read = true;
  for (const auto& [key, value] : *members) {
    if (std::optional<int32_t> type = NumberText::ParseInt32(key)) {
      SetServerResponseData(*type, value);
    } else {
      engine::LogError("UserDataManager: \"udres\" member is not a data type number");
      all_read = false;
    }
  }
  return all_read;
}

std::shared_ptr<UserDataSet> UserDataManager::GetData(DataType type) const {
  const auto index = static_cast<int32_t>(type);
  return IsCachedType(index) ? _sets[index] : nullptr;
}

}  // namespace GameLib
