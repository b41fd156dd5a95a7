/*
 * Reads the parts of a server answer that draws have in common and puts them into the game
 * manager, where later steps pick them up.
 */
#include "scout/draw/ScoutDrawResponse.h"

#include <charconv>
#include <string>

#include "core/game/GameMgr.h"
#include "data/scout/ScoutResultData.h"
#include "engine/io/Log.h"

namespace Scout {

std::shared_ptr<GameLib::ScoutResultData> StoreDrawResult(const Dict& response,
                                                          std::string_view who) {
  auto result = std::make_shared<GameLib::ScoutResultData>();
  if (const Value* data = response.Find("scout_result_data")) {
    ReadStatus status;
    result->InitMetaData(*data, status);
    if (!status.ok()) engine::LogError(std::string(who) + ": " + status.error());
  }
  // The slot is replaced even when the record is absent or bad, so no result of an earlier draw
  // stays behind.
  GameLib::GameMgr::GetInstance()->ScoutResultData = result;
  return result;
}

void ApplyDrawnCards(const Dict& response) {
  if (const Value* cards = response.Find("chara_data"); cards && cards->IsDict()) {
    GameLib::GameMgr::GetInstance()->SetCharaData(&cards->AsDict());
  }
}

int32_t RecordInt(const Dict& record, const char* key, int32_t fallback) {
  const Value* value = record.Find(key);
  if (!value) return fallback;
  const std::string text = value->ToText();
  // from_chars leaves out untouched when it fails: "12abc" gives 12, while "abc" or a number too
  // large for 32 bits gives the fallback.
  int32_t out = fallback;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

}  // namespace Scout
