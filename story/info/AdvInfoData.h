#pragma once

// The process-wide store of scenario master records, read on request from the scenario info
// pack and kept until released. Reads run as routines on the game manager's persistent
// behaviour, so one under way when a scene ends still completes. Callers poll
// IsReadingScenarioInfo once a frame after a request, or pass a callback.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/time/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "story/info/AdvPack.h"

class AdvInfoData : public Singleton<AdvInfoData>,
                    public std::enable_shared_from_this<AdvInfoData> {
 public:
  using Callback = std::function<void()>;
  using InfoTable = tsl::ordered_map<std::string, Adv::ScenarioInfoPtr>;

  // Stores the record under its id, replacing an earlier one.
  void SetScenarioInfo(Adv::ScenarioInfoPtr info);
  // Null while the record is not read.
  Adv::ScenarioInfoPtr GetScenarioInfo(std::string_view adv_id) const;
  const InfoTable& GetScenarioInfoArray() const { return _scenario_info_data; }
  // The stored CHARA_BOARD records of the heroine, in the order they were stored.
  std::vector<Adv::ScenarioInfoPtr> GetScenarioInfoArray_fromBoardScenario(int32_t chara_id) const;

  // No record of that id is stored.
  bool IsReadingScenarioInfo(std::string_view adv_id) const;
  // Any of them has no stored record (false for none).
  bool IsReadingScenarioInfo(const std::vector<std::string>& adv_ids) const;
  // A read runs (reads that overlap are counted: this holds until the last has ended).
  bool IsReadingScenarioInfo() const { return _reading_count > 0; }

  // Reads the ids not requested since their last release, in one routine; an id is never
  // read twice. The callback runs when the reads holding the ids have ended: at once when
  // none of them is new or in flight, else at the end of those reads (also when the pack
  // cannot be opened, whose ids can then be requested again). Returns IsReadingScenarioInfo().
  bool ReadScenarioInfoRequest(const std::string& adv_id, Callback callback = {});
  bool ReadScenarioInfoRequest(const std::vector<std::string>& adv_ids, Callback callback = {});

  // Removes the record and the request mark, so a later request reads the id again.
  void ReleaseScenarioInfo(std::string_view adv_id);
  void ReleaseScenarioInfo(const std::vector<std::string>& adv_ids);
  void ReleaseScenarioInfo();

 private:
  struct Read {
    std::set<std::string> ids;
    std::vector<Callback> callbacks;
  };

  static engine::Routine ReadScenarioInfoCoroutine(std::shared_ptr<AdvInfoData> self,
                                                   std::shared_ptr<Read> read);
  void EndRead(const std::shared_ptr<Read>& read, bool failed);
  // Runs `callback` once every read in `reads` has ended.
  static void WaitForReads(const std::vector<std::shared_ptr<Read>>& reads, Callback callback);

  int _reading_count = 0;
  std::set<std::string, std::less<>> _scenario_info_request;
  InfoTable _scenario_info_data;
  std::vector<std::shared_ptr<Read>> _reads;
};
