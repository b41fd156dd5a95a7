// The lineup's confirm: the opponent from the league matching, the chosen exhibition opponent
// or a team battle's first candidate, each answer kept in the scene's cache for the visit.

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/LineupMatching.h"
#include "league/select/lineup/SelectTeamEdit.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"

namespace League2Select {
namespace {

// Passed as the argument of StartIndicatorPanel in StartIndicator, so the league, exhibition and
// team battle confirms share this one value.
constexpr float kIndicatorAlpha = 0.5f;

// Does nothing while no game manager exists, so the matching routines can call it without a check
// of their own.
void StartIndicator() {
  if (GameLib::GameMgr::IsCreated())
    GameLib::GameMgr::GetInstance()->StartIndicatorPanel(kIndicatorAlpha);
}

void EndIndicator() {
  GameLib::GameMgr::ShowIndicator(false);
}

}  // namespace

// ReceiveEnemyData passes this resolver to the opponent's deck. Going through the scene's opponent
// lookup keeps the user's own cards out of the result, so the cards of the answer must already be
// in the scene when the deck is resolved.
std::shared_ptr<StdChara::CharaDataEx> SubWnd_TeamEdit::tmp_EnemyCharaDataExGetter::GetCharaDataEx(
    int32_t owner_user_id, int32_t chara_man_id) {
  return _root->GetCharaDataEx_Enemy(owner_user_id, chara_man_id);
}

std::string SubWnd_TeamEdit::GetMatchingPhpResponsCacheKey() const {
  return TeamBtlMatchingCacheKey(_root->GetSelectExhibitionId());
}

engine::Routine SubWnd_TeamEdit::tmp_end_proc() {
  // The team battle test comes first because a team battle also runs in exhibition mode. With the
  // two branches swapped, the plain exhibition path would take it and no candidate would be
  // matched.
  if (_root->IsExhibitionMode() && League2Util::IsTeamBtlId(_root->GetSelectExhibitionId())) {
    co_await tmp_end_send_data_exhibition_team_btl();
  } else if (_root->IsExhibitionMode()) {
    co_await tmp_end_send_data_exhibition();
  } else {
    co_await tmp_end_send_data();
  }
}

// Shared by the three fetches. The fields are taken by value so that the coroutine frame holds
// them while the routine is suspended between frames, and the result goes through a shared
// optional because the routine itself returns nothing to its caller.
engine::Routine SubWnd_TeamEdit::SendRequest(const char* key, const char* path, Dict fields,
                                             std::shared_ptr<std::optional<Dict>> out) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(path), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // The optional is written only when the loader has an answer for the key. Callers therefore read
  // an optional that is still empty as a failed request.
  if (const Dict* answer = loader->GetResponceData(key)) *out = *answer;
}

engine::Routine SubWnd_TeamEdit::tmp_end_send_data() {
  StartIndicator();
  const int32_t league_id = _root->GetSelectLeagueId();
  const int32_t division_id = _root->GetSelectDivisionId();
  // League and division both go into the key, so a confirm in another division does not pick up
  // this division's opponent.
  const std::string cache_key = LeagueMatchingCacheKey(league_id, division_id);
  std::optional<Value> cached = _root->GetCacheData(cache_key);
  // On a cache hit the request is skipped and the stored answer goes down the same path as a fresh
  // one, so a repeated confirm for the same league and division meets the same opponent.
  if (!cached) {
    auto answer = std::make_shared<std::optional<Dict>>();
    Dict fields{{"league_id", league_id}, {"division_id", division_id}};
    co_await SendRequest(MATCHING_LEAGUE_KEY, MATCHING_LEAGUE_PATH, std::move(fields), answer);
    // A failed request is the error panel's: nothing cached, the window stays.
    if (!*answer) co_return;
    cached = Value(**answer);
    _root->SetCacheData(cache_key, *cached);
  }
  EndIndicator();
  MoveToOptions(cached->AsDict());
}

engine::Routine SubWnd_TeamEdit::tmp_end_send_data_exhibition() {
  StartIndicator();
  const auto enemy = _root->GetSelectExhibitionUserData();
  // The opponent must have been set in the scene beforehand, by the exhibition choice or by the
  // team battle matching. Without one there is no id to send, so the routine takes the indicator
  // down and leaves the window as it is.
  if (!enemy) {
    engine::LogError("SubWnd_TeamEdit: no exhibition opponent was chosen");
    EndIndicator();
    co_return;
  }
  const int32_t exhibition_id = _root->GetSelectExhibitionId();
  // Sent as 0 or 1 and also handed to the cache key. An opponent with id 42 flagged 1 and another
  // with id 42 flagged 0 are thus told apart in both places.
  const int32_t is_npc = enemy->isNpc() ? 1 : 0;
  const int32_t encount_id = enemy->GetOwnerUserId();
  // The deck id falls back to 0 when the deck carousel does not exist.
  const int32_t deck_id = _select_team_edit ? _select_team_edit->GetActiveDeckId() : 0;
  const std::string cache_key = ExhibitionTargetCacheKey(exhibition_id, is_npc, encount_id);
  std::optional<Value> cached = _root->GetCacheData(cache_key);
  if (!cached) {
    auto answer = std::make_shared<std::optional<Dict>>();
    Dict fields{{"exhibition_id", exhibition_id},
                {"is_npc", is_npc},
                {"encount_id", encount_id},
                {"select_deck_id", deck_id}};
    co_await SendRequest(EXHIBITION_TARGET_KEY, EXHIBITION_TARGET_PATH, std::move(fields), answer);
    if (!*answer) co_return;
    cached = Value(**answer);
    _root->SetCacheData(cache_key, *cached);
  }
  EndIndicator();
  MoveToOptions(cached->AsDict());
}

engine::Routine SubWnd_TeamEdit::tmp_end_send_data_exhibition_team_btl() {
  StartIndicator();
  // The scene's opponent doubles as the result of the matching below. If the one from an earlier
  // confirm were left in place, a failed matching would pass the null check and fetch that old
  // opponent.
  _root->SetSelectExhibitionUserData(nullptr);
  co_await tmp_team_btl_matching_coroutine();
  // No candidate (or a failed matching) stops the confirm: nothing to fetch.
  if (!_root->GetSelectExhibitionUserData()) co_return;
  // From here a team battle is an ordinary exhibition: the routine reads the candidate just stored
  // in the scene, fetches its deck and moves on to the options window.
  co_await tmp_end_send_data_exhibition();
  EndIndicator();
}

// Leaves its result in the scene instead of returning it: the first candidate becomes the chosen
// opponent. On a failed request or an empty list the scene's opponent is not touched, which is why
// the caller clears it first.
engine::Routine SubWnd_TeamEdit::tmp_team_btl_matching_coroutine() {
  StartIndicator();
  const int32_t exhibition_id = _root->GetSelectExhibitionId();
  const int32_t deck_id = _select_team_edit ? _select_team_edit->GetActiveDeckId() : 0;
  const std::string cache_key = GetMatchingPhpResponsCacheKey();
  std::optional<Value> cached = _root->GetCacheData(cache_key);
  if (!cached) {
    auto answer = std::make_shared<std::optional<Dict>>();
    Dict fields{{"exhibition_id", exhibition_id}, {"select_deck_id", deck_id}};
    co_await SendRequest(MATCHING_EXHIBITION_KEY, MATCHING_EXHIBITION_PATH, std::move(fields),
                         answer);
    if (!*answer) co_return;
    // Only the candidates block is cached, not the whole answer. The read below then gets the same
    // shape whether the value is fresh or comes from the cache.
    cached = Value(TeamBtlCandidatesBlock(**answer));
    _root->SetCacheData(cache_key, *cached);
  }
  const auto candidates = ReadTeamBtlCandidates(cached->AsDict());
  if (candidates.empty()) {
    engine::LogError("SubWnd_TeamEdit: the team battle matching sent no candidate");
    EndIndicator();
    co_return;
  }
  _root->SetSelectExhibitionUserData(candidates.front());
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The captain icons of the whole candidate list are requested, not just that of the first one.
  // They share one control key, so the single wait below covers them together.
  for (const auto& candidate : candidates) {
    assets->StartLoadAsset_CharaIcon(this, candidate->GetCaptainCharaId(),
                                     candidate->GetCaptainCharaPose(),
                                     candidate->GetCaptainCharaCostume(), ASSET_CTRL_KEY);
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  EndIndicator();
}

void SubWnd_TeamEdit::ReceiveEnemyData(const Dict& a_response_data,
                                       std::shared_ptr<League2DeckData>& enemy_deck,
                                       std::shared_ptr<League2UserInfoData>& enemy_user_data) {
  // Both outputs are cleared first, so a part that is missing or does not read reaches the caller
  // as null and not as an old value.
  enemy_deck = nullptr;
  enemy_user_data = nullptr;
  if (const Value* cards = a_response_data.Find("enemy_chara_data")) {
    if (const Dict* list = cards->TryGetDict()) {
      for (const auto& entry : *list) {
        const Dict* record = entry.second.TryGetDict();
        if (!record) continue;
        ReadStatus status;
        auto card = std::make_shared<StdChara::CharaDataEx>(*record, status);
        // One unreadable card is logged and skipped while the rest are still added, so it does not
        // cost the whole answer.
        if (!status) {
          engine::LogError("SubWnd_TeamEdit: an opponent card does not read: " + status.error());
          continue;
        }
        _root->AddTargetCharaData(std::move(card));
      }
    }
  }
  // The deck has to come after the cards: resolving its slots looks them up in the scene, where
  // the loop above has just put them.
  if (const Value* deck = a_response_data.Find("enemy_deck_data")) {
    if (const Dict* record = deck->TryGetDict()) {
      auto read = League2DeckData::Create();
      ReadStatus status;
      read->SetData_fromMetaObj(*record, status);
      if (status) {
        tmp_EnemyCharaDataExGetter getter(*_root);
        // The second argument is a fallback that yields null for whatever number it is given, so
        // it never supplies a substitute.
        read->ResolveCharaDataEx_usingICharaGetter(&getter, [](int32_t) { return nullptr; });
        enemy_deck = std::move(read);
      } else {
        engine::LogError("SubWnd_TeamEdit: the opponent deck does not read: " + status.error());
      }
    }
  }
  if (const Value* user = a_response_data.Find("enemy_user_data")) {
    if (const Dict* record = user->TryGetDict()) {
      auto read = std::make_shared<League2UserInfoData>();
      ReadStatus status;
      read->SetData_fromMetaObj(*record, status);
      if (status) {
        enemy_user_data = std::move(read);
      } else {
        engine::LogError("SubWnd_TeamEdit: the opponent does not read: " + status.error());
      }
    }
  }
}

void SubWnd_TeamEdit::MoveToOptions(const Dict& response) {
  std::shared_ptr<League2DeckData> enemy_deck;
  std::shared_ptr<League2UserInfoData> enemy_user;
  ReceiveEnemyData(response, enemy_deck, enemy_user);
  // The order is fixed by MoveNextWnd: owner first, deck second. Each goes into a std::any as a
  // shared_ptr of its own type, so a reader must cast to exactly that type, and a null pointer
  // still leaves the any non-empty.
  MoveNextWnd(0, {enemy_user, enemy_deck});
}

}  // namespace League2Select
