#pragma once

// Runs the match scene manager's requests (its Hooks::post): a save goes out as a request of
// its own with a short time-out, without panels and in the simple web mode, and is never
// waited for (a lost one only costs the resume point; a panel would hold every later request
// of the match behind it); every other request gets a queue whose answer (none for a failed
// one) is handed back once it is done.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

class HttpLoader;
class HttpRequest2;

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
  void PostSave(const std::string& path, Dict fields);

  Answer _on_answer;
  std::vector<Pending> _pending;
  // The last save; a new one replaces it (a running request keeps itself alive).
  std::shared_ptr<HttpRequest2> _save;
};

}  // namespace LeagueGame2
