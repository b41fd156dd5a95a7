/*
 * Turns the choices made for a match into request fields, sends them and moves on to the match
 * scene, or to a story scene first when the answer names one. CreateLeagueStartFields and
 * LeagueStartPath both read the same choice and must be given the same one, as the path and the
 * exhibition fields depend on one test. SubmitLeagueStart then takes both results and reports back
 * through its callback.
 */
#include "league/select/start/LeagueStart.h"

#include <utility>

#include "core/game/GameMgr.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/story/StoryStart.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2.h"
#include "net/request/HttpLoader.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

// A missing start_adv_id counts as "-1", no story. If the story can't be loaded, the match scene
// is loaded directly, so a bad id does not stop the start.
void PlayOrLoad(const Dict& answer) {
  const std::string next = LeagueGame2::LeagueGame2::GetSceneName();
  const Value* adv = answer.Find("start_adv_id");
  const std::string adv_id = adv ? adv->ToText() : "-1";
  if (adv_id != "-1" &&
      Adv::StoryStart::LoadLevel(adv_id, next, START_FADE_SPEED, -START_FADE_SPEED))
    return;
  if (auto* fade = FadeManager::GetInstance()) {
    fade->LoadLevel(next, START_FADE_SPEED, -START_FADE_SPEED, false);
  }
}

}  // namespace

std::optional<Dict> CreateLeagueStartFields(const LeagueStartChoice& choice) {
  if (!choice.deck) {
    engine::LogError("League2Select: the match start has no deck");
    return std::nullopt;
  }
  // Checked before any field is set, because captain_man_id is read from it; the other optional
  // parts fall back to 0.
  const auto captain = choice.deck->GetCaptainNode();
  if (!captain) {
    engine::LogError("League2Select: the match start's deck has no captain");
    return std::nullopt;
  }
  Dict fields;
  fields.Set("deck_data_json",
             Value(Common::ConvertObjectToJsonStr(Value(choice.deck->CreateDictionary()))));
  fields.Set("cheer_flag", Value(choice.cheer_flag ? 1 : 0));
  fields.Set("play_mode", Value(choice.play_mode));
  const auto& formation = choice.deck->GetFormationData();
  fields.Set("formation_id", Value(formation ? formation->GetFormationId() : 0));
  fields.Set("captain_man_id", Value(captain->GetCharaManId()));
  fields.Set("reset_league_id", Value(choice.reset_league_id));
  fields.Set("is_double_try", Value(choice.is_double_try ? 1 : 0));
  fields.Set("target_type",
             Value(choice.enemy ? static_cast<int32_t>(choice.enemy->GetOwnerType()) : 0));
  fields.Set("target_id", Value(choice.enemy ? choice.enemy->GetOwnerUserId() : 0));
  fields.Set("target_formation", Value(choice.enemy_formation_id));
  fields.Set("league_type", Value(choice.exhibition_id ? 1 : 0));
  // An exhibition sends exhibition_id and no league or division; view_use_act joins it only for a
  // team battle id with a value chosen.
  if (choice.exhibition_id) {
    fields.Set("exhibition_id", Value(*choice.exhibition_id));
    if (League2Util::IsTeamBtlId(*choice.exhibition_id) && choice.view_use_act) {
      fields.Set("view_use_act", Value(*choice.view_use_act));
    }
  } else {
    fields.Set("league_id", Value(choice.league_id));
    fields.Set("division_id", Value(choice.division_id));
  }
  return fields;
}

const char* LeagueStartPath(const LeagueStartChoice& choice) {
  return choice.exhibition_id && League2Util::IsTeamBtlId(*choice.exhibition_id)
             ? START_TEAM_BTL_PATH
             : START_LEAGUE_PATH;
}

void SubmitLeagueStart(Dict fields, const std::string& path,
                       std::function<void(bool is_started)> on_end) {
  if (auto* mgr = GameLib::GameMgr::IfCreated()) mgr->StartIndicatorPanel(START_INDICATOR_ALPHA);
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(START_LEAGUE_KEY, Common::GetWebServerURL(path), &fields);
  loader->SetCmpCallback([on_end = std::move(on_end)](HttpLoader& done) {
    GameLib::GameMgr::ShowIndicator(false);
    const Dict* answer = done.GetResponceData(START_LEAGUE_KEY);
    if (answer) {
      // Stored before the scene change, so the answer is in the holder when the next scene starts.
      League2SelectHolder::SetSubmitRespons(*answer);
      PlayOrLoad(*answer);
    }
    // Runs on failure too, with false and no scene change.
    if (on_end) on_end(answer != nullptr);
  });
  // A running queue keeps itself alive.
  loader->StartRequest();
}

}  // namespace League2Select
