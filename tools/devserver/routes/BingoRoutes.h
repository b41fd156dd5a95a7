#pragma once

// The stand-in server's bingo cards ("web/bingo/get_bingo_data.php"): the canned cards, whose
// lines, line positions and units cleared since the last visit ("clear_state" 1, which the
// client announces) are news once: later answers hold them as cleared before (2).

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/record/Value.h"

namespace httplib {
class Server;
}

namespace devserver {

class Bingo {
 public:
  static constexpr const char* DATA_PATH = "/web/bingo/get_bingo_data.php";
  static constexpr const char* DATA_ANSWER = "answers/web/bingo/get_bingo_data.php.answer";
  static constexpr int64_t NEWLY_CLEARED = 1;
  static constexpr int64_t CLEARED = 2;

  explicit Bingo(Dict canned);

  Dict Data();

 private:
  Dict _cards;
  std::mutex _mutex;
};

// Seeds the cards from `data_dir` and routes their path; none (and `error`) when the canned
// answer does not read. Install before InstallRoutes.
std::shared_ptr<Bingo> InstallBingoRoutes(httplib::Server& server, const std::string& data_dir,
                                          const std::string& request_password,
                                          const std::string& response_password, std::string* error);

}  // namespace devserver
