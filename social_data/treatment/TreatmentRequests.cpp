/*
 * Starts the scene's three requests and turns their answers into plain structs. The readers pass
 * one status through all their reads and test it once at the end, so an answer is handed over
 * complete or not at all. A key read with no default is required. The list texts are kept as they
 * arrive, to be split later by the list classes.
 */
#include "social_data/treatment/TreatmentRequests.h"

#include "data/Def.h"
#include "data/master/MasterRowRead.h"
#include "social_data/GameRequest.h"

namespace Treatment {

namespace {

namespace Read = GameLib::MasterRowRead;

}  // namespace

void TreatmentRequests::StartGet(HttpLoader& loader) {
  SocialRequest::Start(loader, GET_KEY, GET_PATH);
}

void TreatmentRequests::StartTreat(HttpLoader& loader, int32_t user_id, int32_t man_id) {
  const Dict fields{{"user_id", Value(user_id)}, {"man_id", Value(man_id)}};
  SocialRequest::Start(loader, TREAT_KEY, TREAT_PATH, &fields);
}

void TreatmentRequests::StartFriendApplicate(HttpLoader& loader, int32_t target_user_id) {
  // The scene number tells the server where the application was made; it comes from the shared
  // enum, so it follows any change there.
  const Dict fields{
      {"target_user_id", Value(target_user_id)},
      {"scene", Value(static_cast<int32_t>(GameLib::FriendDef::APPLICATE_SCENE::TREATMENT))}};
  SocialRequest::Start(loader, FRIEND_KEY, FRIEND_PATH, &fields);
}

std::optional<TreatmentDataAnswer> TreatmentDataAnswer::Read(const Dict& response,
                                                             ReadStatus& status) {
  TreatmentDataAnswer a;
  a.injury_friend_response = Read::Text(response, "injury_friend_response", std::nullopt, status);
  a.injury_log_response = Read::Text(response, "injury_log_response", std::nullopt, status);
  // ParsedInt also takes a number sent as decimal text, unlike the TypedInt used for the healing
  // answer.
  a.use_act_ver_response = Read::ParsedInt(response, "use_act_ver_response", std::nullopt, status);
  if (!status) return std::nullopt;
  return a;
}

std::optional<TreatAnswer> TreatAnswer::Read(Dict& response, int32_t man_id, bool friends_player,
                                             ReadStatus& status) {
  // Done before any read, so the answer carries the card id even when this reader then fails. This
  // is why the response is not const here.
  response.Set("chara_man_id", Value(man_id));
  TreatAnswer a;
  a.chara_man_id = man_id;
  a.injury = Read::TypedInt(response, "injury", std::nullopt, status);
  // The end time is optional: a missing key or a null leaves it unset and does not fail the
  // answer.
  if (const Value* time = response.Find("injury_time"); time && !time->IsNull()) {
    a.injury_time = time->ToText();
  }
  a.is_update = Read::TypedInt(response, "is_update", std::nullopt, status);
  // These keys are required only for a friend's player. For an own player they are not looked at,
  // and the members keep 0 and empty text.
  if (friends_player) {
    a.rental_point = Read::TypedInt(response, "rental_point", std::nullopt, status);
    a.injury_friend_response = Read::Text(response, "injury_friend_response", std::nullopt, status);
    a.use_act_ver_response = Read::TypedInt(response, "use_act_ver_response", std::nullopt, status);
  }
  if (!status) return std::nullopt;
  return a;
}

std::optional<FriendApplicateAnswer> FriendApplicateAnswer::Read(const Dict& response,
                                                                 ReadStatus& status) {
  FriendApplicateAnswer a;
  a.message = Read::Text(response, "message", std::nullopt, status);
  a.update_state = Read::ParsedInt(response, "update_state", std::nullopt, status);
  if (!status) return std::nullopt;
  return a;
}

}  // namespace Treatment
