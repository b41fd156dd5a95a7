#pragma once

// The scout history's loading: the history request once per history, the heroine icons of the
// first rows before the window opens and the rest in batches while it is open.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class ScoutLogResponse;
class ScoutLogResponseRecordData;

// The sprite sheets of the history window.
struct ScoutLogDefine {
  static constexpr const char* SCOUT_DELAY_SPRITE_NAME = "scout_ver5/scout_ver5.png";
  static constexpr const char* COMMON_DELAY_SPRITE_NAME = "common/c32_ui_v5.png";
};

class ScoutLogLoader {
 public:
  static constexpr int32_t StartLoadCharaNum = 30;
  static constexpr int32_t UpdateLoadCharaNum = 10;
  static constexpr const char* AssetKey = "ScoutLogLoader";
  static constexpr const char* kRequest = "web/scout_log/get_scout_log.php";

  // The request; a failed one (the request layer shows its error) keeps no reply.
  engine::Routine LoadResponseCoroutine();
  // The icons of the first rows and the window's sheets, until all of them have loaded.
  engine::Routine LoadResourceCoroutine(const ScoutLogResponse* log);
  // The remaining icons, one row a frame; `refresh` runs after each batch and at the end.
  engine::Routine UpdateLoadResourceCoroutine(const ScoutLogResponse* log,
                                              std::function<void()> refresh);
  void Release();

  const Dict* GetResponseData() const { return _responseData ? &*_responseData : nullptr; }
  bool IsNeedLoad() const { return !_responseData; }
  bool IsNeedUpdateLoad() const { return _isNeedUpdateLoad; }
  std::size_t GetLoadedRecordNum() const { return _loadedRecordNum; }

 private:
  static void StartLoadIcon(const ScoutLogResponseRecordData& row);
  static bool IsLoadEnd();

  std::optional<Dict> _responseData;
  bool _isNeedUpdateLoad = false;
  std::size_t _loadedRecordNum = 0;
};
