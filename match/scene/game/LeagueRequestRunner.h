#pragma once

// Runs the match scene manager's requests on the request queue (its Hooks::post): a save goes
// out on a queue of its own with a short time-out and is never waited for; every other
// request gets a queue whose answer (none for a failed one) is handed back once it is done.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

class HttpLoader;

namespace LeagueGame2 {

class LeagueRequestRunner {
 public:
  // A save must never hold up the match: a lost one only costs the resume point.
  static constexpr float SAVE_TIME_OUT_SECONDS = 5.0f;
  using Answer = std::function<void(const std::string& key, const Dict* answer)>;

  explicit LeagueRequestRunner(Answer on_answer);
  ~LeagueRequestRunner();
  // The path is one under the game server's web folder.
  void Post(const std::string& path, const std::string& key, Dict fields, bool is_save);
  // Once per frame: hands back the answers of the requests that have ended, in posting order.
  void Update();
  // No answered request is still running (saves are not counted).
  bool IsIdle() const { return _pending.empty(); }

 private:
  struct Pending {
    std::string key;
    std::shared_ptr<HttpLoader> loader;
  };
  Answer _on_answer;
  std::vector<Pending> _pending;
};

}  // namespace LeagueGame2
