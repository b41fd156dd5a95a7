// The save at the end of the team edit: which decks changed against the start copies, the
// form fields of "web/deck/exe_update_deck.php", and the request that sends them and puts the
// server's decks into the game manager.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/deck/Deck2.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

namespace Team {

class DeckSave {
 public:
  static constexpr const char* kRequestKey = "php1";
  static constexpr const char* kRequestPath = "web/deck/exe_update_deck.php";

  // Card id to release kind, in the order of release.
  using RemovedMembers = tsl::ordered_map<int32_t, int32_t>;

  // The card ids joined by "," in list order (-1 for an empty place).
  static std::string MakeIdText(const std::optional<std::vector<int32_t>>& list);
  // "deck_data_list" and "remove_other_member", or none when no deck changed and no card was
  // released. A deck counts as changed when its formation id, starter text or bench text
  // differs from its start copy; a deck id missing from either table is skipped.
  static std::optional<Dict> MakeEndSceneQueryParam(const Deck2::DeckTable& prev,
                                                    const Deck2::DeckTable& work,
                                                    const RemovedMembers& removed);

  // Sends the fields and, when the answer carries decks, hands them to the game manager.
  // `done` gets true once the decks of the answer are stored (or the answer holds none),
  // false when the request failed or the answer is not valid: the game manager then keeps
  // the decks of the last successful save.
  static engine::Routine UpdateDeckData(Dict fields, std::function<void(bool saved)> done);
  // The answer's "deck_data" into the game manager; false (logged) without the member or for
  // decks that do not read.
  static bool ApplyResponse(const Dict& response);
};

}  // namespace Team
