#pragma once

// What the friendly-match lists share: the "update_id" field that carries the pending
// registration list, the opponent row (level, name, last login, captain icon, price), the
// captain icon of an owner and the windows' buttons.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class ButtonAction;
class League2UserInfoData;

namespace League2Select {

class Main_League2Select;

inline constexpr const char* FRIENDMATCH_REQUEST_KEY = "get_data";

// The button at `path` below `base` runs `action` with no decision effect; null (nothing
// wired) without the object or its button.
ButtonAction* WireButton(engine::SceneObject* base, std::string_view path,
                         std::function<void()> action);

// Fills the row; the decision button (hidden when the action points are below the price)
// runs `on_decide`.
void FillOwnerRow(engine::SceneObject* row, const League2UserInfoData& user, int32_t price,
                  std::function<void()> on_decide);

// The captain's icon on "Chara_icon/Icon" when it draws with a sprite renderer.
void SetOwnerIcon(engine::SceneObject* row, const League2UserInfoData& user);

using OwnerList = std::vector<std::shared_ptr<League2UserInfoData>>;

// The owner records of a block (keys not used) in its order; a value that is not a record is
// skipped (logged).
OwnerList ReadOwners(const Dict* block);

// Sends `path` with the pending list as "update_id" (emptied while the request is built) and
// extra `fields`; `out` holds the answer, empty after a failed request.
engine::Routine SendFriendMatchRequest(Main_League2Select& root, const char* path, Dict fields,
                                       std::shared_ptr<std::optional<Dict>> out);

// Starts the captains' icon loads on the central manager's system object under `ctrl_key`.
void LoadOwnerIcons(const OwnerList& owners, const std::string& ctrl_key);

// A typed user id: optional blanks around an optional sign and decimal digits, within 32 bits;
// none for anything else or a text longer than MAX_TYPED_ID_LENGTH.
inline constexpr size_t MAX_TYPED_ID_LENGTH = 32;
std::optional<int32_t> ParseTypedUserId(std::string_view text);

}  // namespace League2Select
