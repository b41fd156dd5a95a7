#pragma once

// The selection scene's two requests, run on the game manager's persistent behaviour so that
// one under way when the scene ends still completes: the user's scenario states and prices
// ("web/scenario/get_data2.php") and the unlock of scenarios with hearts
// ("web/scenario/exe_release.php"). Each keeps the texts it read; a failed request (the
// request layer's panel) ends with nothing read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class HttpLoader;

namespace Scenario2 {

class GetDataConnection : public std::enable_shared_from_this<GetDataConnection> {
 public:
  static constexpr const char* REQUEST_PATH = "web/scenario/get_data2.php";
  static constexpr const char* REQUEST_KEY = "get_data";

  void Start();
  bool IsEnd() const { return _isEnd; }
  const std::string& GetUserDataStr() const { return _userDataStr; }
  const std::string& GetHideScenarioIds() const { return _hideScenarioIds; }
  int32_t GetAdvCost() const { return _oneAdvCost; }
  int32_t GetLimit() const { return _limit; }

  // Reads a data answer (missing keys keep the defaults, bad ones are logged).
  void ReadResponse(const Dict& response);

 private:
  static engine::Routine RequestRoutine(std::shared_ptr<GetDataConnection> self);

  bool _isEnd = false;
  int32_t _oneAdvCost = 20;
  int32_t _limit = 1000000;
  std::string _userDataStr;
  std::string _hideScenarioIds;
  std::shared_ptr<HttpLoader> _http_loader;
};

class ReleaseConnection : public std::enable_shared_from_this<ReleaseConnection> {
 public:
  static constexpr const char* REQUEST_PATH = "web/scenario/exe_release.php";
  static constexpr const char* REQUEST_KEY = "release_scenario";

  // heartNum is only the price the client shows; the server decides what it charges.
  void Start(int32_t mainCategory, const std::vector<std::string>& advIdAry, int32_t heartNum);
  bool IsEnd() const { return _isEnd; }
  const std::string& GetUserDataStr() const { return _userDataStr; }

 private:
  static engine::Routine RequestRoutine(std::shared_ptr<ReleaseConnection> self, Dict fields);

  bool _isEnd = false;
  std::string _userDataStr;
  std::shared_ptr<HttpLoader> _http_loader;
};

}  // namespace Scenario2
