// The save at the end of the team edit.
#include "team/edit/save/DeckSave.h"

#include <memory>

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"

namespace Team {

// Compares the decks at the start of the edit with the edited ones, turns the differences into
// form fields, sends them and stores the decks of the answer. The id text serves both the
// comparison and the sent fields. The sending coroutine waits for the loader, lets ApplyResponse
// judge the answer and reports through the callback.
std::string DeckSave::MakeIdText(const std::optional<std::vector<int32_t>>& list) {
  std::string text;
  if (!list) return text;
  for (size_t i = 0; i < list->size(); ++i) {
    if (i) text += ',';
    text += std::to_string((*list)[i]);
  }
  return text;
}

std::optional<Dict> DeckSave::MakeEndSceneQueryParam(const Deck2::DeckTable& prev,
                                                     const Deck2::DeckTable& work,
                                                     const RemovedMembers& removed) {
  Dict decks;
  // Tables are keyed by deck id from 1, the sent dictionary by index from 0: deck 3 goes out under
  // "2" with deck_id "3".
  for (int32_t index = 0; index < Deck2::MAX_DECK_NUM(); ++index) {
    const auto before = prev.find(index + 1);
    const auto now = work.find(index + 1);
    if (before == prev.end() || now == work.end()) continue;
    const std::string members = MakeIdText(now->second._member_list);
    const std::string bench = MakeIdText(now->second._bench_list);
    // Lists are compared as text, so an absent list equals an empty one, while a changed order
    // counts as a change.
    if (before->second._formation_id == now->second._formation_id &&
        MakeIdText(before->second._member_list) == members &&
        MakeIdText(before->second._bench_list) == bench) {
      continue;
    }
    decks.Set(std::to_string(index),
              Dict{{"deck_id", std::to_string(index + 1)},
                   {"formation_id", std::to_string(now->second._formation_id)},
                   {"deck_man_id_ary", members},
                   {"bench_man_id_ary", bench}});
  }
  // A released card alone is enough to send; the deck list is then an empty dictionary.
  if (decks.empty() && removed.empty()) return std::nullopt;
  Dict released;
  for (const auto& [man_id, kind] : removed) released.Set(std::to_string(man_id), kind);
  return Dict{{"deck_data_list", Common::ConvertObjectToJsonStr(Value(std::move(decks)))},
              {"remove_other_member", Common::ConvertObjectToJsonStr(Value(std::move(released)))}};
}

bool DeckSave::ApplyResponse(const Dict& response) {
  const Value* decks = response.Find("deck_data");
  if (!decks) {
    engine::LogError("DeckSave: the answer has no \"deck_data\"");
    return false;
  }
  // A null member is a valid answer without decks and counts as saved, unlike a missing member.
  if (decks->IsNull()) return true;
  const Dict* table = decks->TryGetDict();
  if (!table) {
    engine::LogError("DeckSave: \"deck_data\" is neither a dictionary nor null");
    return false;
  }
  const ReadStatus status = GameLib::GameMgr::GetInstance()->SetDeckData(table);
  if (!status.ok()) {
    engine::LogError("DeckSave: the answer's decks do not read: " + status.error());
    return false;
  }
  return true;
}

engine::Routine DeckSave::UpdateDeckData(Dict fields, std::function<void(bool saved)> done) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(kRequestKey, Common::GetWebServerURL(kRequestPath), &fields);
  loader->StartRequest();
  // The raw pointer stays valid during the wait because the coroutine frame holds the shared
  // pointer.
  HttpLoader* queue = loader.get();
  co_await engine::WaitUntil{[queue] { return queue->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData(kRequestKey);
  // The order matters: decks are stored only after the error and null checks pass, so a failed
  // request never reaches the game manager.
  const bool saved = !loader->IsError() && response && ApplyResponse(*response);
  if (done) done(saved);
}

}  // namespace Team
