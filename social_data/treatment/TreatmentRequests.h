// The treatment scene's three requests and the reading of their answers.
#pragma once

// Each through the caller's fresh HttpLoader (default time-out 20 s), normal mode, token check
// on. The spent hearts or action points and a healed own card arrive in the answer's system
// part, which the request layer has applied before these readers run.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class HttpLoader;

namespace Treatment {

struct TreatmentRequests {
  static constexpr const char* GET_KEY = "get_treatment";
  static constexpr const char* GET_PATH = "web/treatment/get_treatment_data.php";
  static constexpr const char* TREAT_KEY = "exe_treatment";
  static constexpr const char* TREAT_PATH = "web/treatment/exe_treatment.php";
  static constexpr const char* FRIEND_KEY = "exe_friend";
  static constexpr const char* FRIEND_PATH = "web/treatment/exe_friend_applicate.php";

  static void StartGet(HttpLoader& loader);
  // "user_id": the player's owner (the user for an own player, the friend for a friend's);
  // "man_id": the card.
  static void StartTreat(HttpLoader& loader, int32_t user_id, int32_t man_id);
  // "target_user_id" and "scene" 2 (from the treatment scene).
  static void StartFriendApplicate(HttpLoader& loader, int32_t target_user_id);
};

struct TreatmentDataAnswer {
  std::string injury_friend_response;  // list texts
  std::string injury_log_response;
  int32_t use_act_ver_response = 0;
  static std::optional<TreatmentDataAnswer> Read(const Dict& response, ReadStatus& status);
};

struct TreatAnswer {
  int32_t injury = 0;
  std::optional<std::string> injury_time;
  int32_t is_update = 0;  // above 0: the request healed her
  int32_t chara_man_id = 0;
  // A friend's player only.
  int32_t rental_point = 0;
  std::string injury_friend_response;
  int32_t use_act_ver_response = 0;

  bool IsHealed() const { return is_update > 0; }
  // Integers must arrive as integers. The card id sent is stored in the answer as
  // "chara_man_id" before it is read, for whoever the answer is passed on to.
  static std::optional<TreatAnswer> Read(Dict& response, int32_t man_id, bool friends_player,
                                         ReadStatus& status);
};

struct FriendApplicateAnswer {
  std::string message;        // shown as it comes (colour and line-break markup)
  int32_t update_state = -1;  // the user's new relation; -1 nothing changed
  static std::optional<FriendApplicateAnswer> Read(const Dict& response, ReadStatus& status);
};

}  // namespace Treatment
