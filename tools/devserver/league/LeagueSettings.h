#pragma once

// The stand-in server's league settings block (per-user data set 15: "AJ" and the array of its
// version, its expiry in compact seconds, the unlocked uniform colours joined by "#" and the
// setting record "version\tcolour"), seeded from the canned
// "web/league2/get_league_setting2.php" answer: that path answers it, the logins carry it, and
// "web/league2/exe_set_uniform_setting.php" ("select_league_uniform_color_type") keeps the colour
// chosen when it is unlocked ("res_code" 2 and nothing kept otherwise).

#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class LeagueSettings {
 public:
  static constexpr const char* DATA_PATH = "/web/league2/get_league_setting2.php";
  static constexpr const char* UNIFORM_PATH = "/web/league2/exe_set_uniform_setting.php";
  static constexpr const char* DATA_ANSWER = "answers/web/league2/get_league_setting2.php.answer";
  static constexpr int32_t DATA_SET = 15;
  static constexpr int32_t REFUSED_CODE = 2;

  struct Block {
    int64_t version = 1;
    int64_t expiry = 0;
    std::vector<int32_t> unlocked;
    std::string setting_version = "1";
    int32_t colour = 0;
  };
  // The block of its text; none when it does not read.
  static std::optional<Block> Read(std::string_view text);

  explicit LeagueSettings(Block block) : _block(std::move(block)) {}

  Dict Data() const;
  Dict SetUniform(const Dict& fields);
  std::string BlockText() const;
  int32_t Colour() const;

 private:
  mutable std::mutex _mutex;
  Block _block;
};

std::shared_ptr<LeagueSettings> InstallLeagueSettingRoutes(const RouteKit& kit);

}  // namespace devserver
