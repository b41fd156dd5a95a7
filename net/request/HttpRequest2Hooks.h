// The hooks through which higher layers supply the request runner's identity and system steps.
#pragma once

// What the request runner needs of the layers above net/ (the user store, flags, user info,
// the central manager and the scene tutorial). They install these at start-up with
// HttpRequest2::SetHooks; a missing hook reads as "nothing to add" (identity: user id -1 and
// empty texts) and a missing system step is skipped.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

struct HttpRequest2Hooks {
  // ---- Central manager ----
  // GameLib::GameMgr::IsCreated.
  std::function<bool()> is_game_mgr_created;
  // GameLib::GameMgr::UpdateSystemRespons: run with every readable answer, error answers
  // included, before "res_code" is read. A failure (a malformed system key) makes the whole
  // answer unreadable.
  std::function<ReadStatus(Dict& response)> update_system_respons;

  // ---- Identity (UserData) ----
  std::function<int32_t()> user_id;
  std::function<std::string()> uuid;
  std::function<std::string()> sv;
  std::function<std::string()> iv;
  // UserInfo::LastSawInformationTime, sent as "lastInfoDate".
  std::function<DateTime()> last_saw_information_time;

  // ---- Pending client state, taken once when a request is built ----
  // The opening step when its update mark is set (UserData::IsOpeningStepUpdate); taking it
  // clears the mark. `restore_opening_step` sets the mark again.
  std::function<std::optional<int32_t>()> take_opening_step;
  std::function<void()> restore_opening_step;
  // The scene-tutorial table (scene id to step) when GameLib::GameMgr::IsUpdateTutorialFlag is
  // set, else none; taking it clears the flag (GameLib::GameMgr::ClearTutorialFlag).
  // `restore_tutorial_flag` sets the flag again.
  std::function<std::optional<Dict>()> take_tutorial_scene_data;
  std::function<void()> restore_tutorial_flag;
  // SceneTutorialManager::SetUpdateFlg(true), run for every token-carrying request.
  std::function<void()> mark_scene_tutorial_update;
  // LocalFlags::GetFlagStr when LocalFlags::IsDusty, else none.
  std::function<std::optional<std::string>()> local_flags;
  // FlagManager::GetUpdateData_toRequest.
  std::function<std::optional<std::string>()> update_flags;

  // Marks a request took; given back when it ends fatally so the state is sent again later.
  struct TakenMarks {
    bool opening_step = false;
    bool tutorial = false;
    uint64_t data_request_mask = 0;
  };
};
