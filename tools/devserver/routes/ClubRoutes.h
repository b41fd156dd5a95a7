#pragma once

// The stand-in server's club: the club record's facilities (level and construction end, per-user
// data type 14 under "udres") kept over the canned answers of "web/manage/get_manage2_data.php"
// and "web/manage/exe_manage2_extend.php" ("type", "isExpand"). A level-up takes the next
// level's gold and builds for its build time; time saving takes its hearts and ends the
// construction; a construction whose end has passed has raised the level. The canned
// constructions end their build time after the stand-in first answers, as their fixed ends lie
// far ahead of any clock.

#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Club {
 public:
  static constexpr const char* DATA_PATH = "/web/manage/get_manage2_data.php";
  static constexpr const char* EXTEND_PATH = "/web/manage/exe_manage2_extend.php";
  static constexpr const char* DATA_ANSWER = "answers/web/manage/get_manage2_data.php.answer";
  static constexpr int32_t SHORT_CODE = 4;
  static constexpr int32_t REFUSED_CODE = 5;

  // `canned`: the club data answer, whose record seeds the facilities; `levels`: the served
  // "manage_build_data_m".
  Club(const Dict& canned, const Dict& levels, std::shared_ptr<AccountStore> account);

  Dict Data();
  Dict Extend(const Dict& fields);
  void SetClock(Clock clock);

 private:
  struct Facility {
    int64_t lv = 0;
    // Compact seconds; 0 when nothing is being built.
    int64_t build_end = 0;
  };
  const Dict* NextLevel(size_t type) const;
  void Follow(int64_t now);
  Dict Answer() const;

  Dict _canned;
  Dict _levels;
  // The club record's fields before and after the facilities.
  std::string _record_head;
  std::string _record_tail;
  std::vector<Facility> _facilities;
  bool _started = false;
  std::shared_ptr<AccountStore> _account;
  std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the club from `data_dir` and routes its two paths; none (and `error`) when the canned
// data or the master does not read. Install before InstallRoutes.
std::shared_ptr<Club> InstallClubRoutes(const RouteKit& kit);

}  // namespace devserver
