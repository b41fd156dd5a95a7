#pragma once

// What a story script needs loaded before its first row (portraits, backgrounds, item
// pictures, the story item sheet, sound effects, voice sets, the name input), gathered in one
// walk over the rows, and the loads of the voice sets and reward objects.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"

namespace GameLib {
class ObjectData;
}

namespace Adv {

struct PreloadNeeds {
  // Heroine id in four digits then the appearance number in four, as one number.
  std::vector<int32_t> portraits;
  std::vector<int32_t> backgrounds;
  std::vector<int32_t> items;
  std::vector<std::string> sounds;
  // Voice set number to its values (heroine id, or heroine id then costume for sets 3, 4).
  std::map<int32_t, std::vector<std::string>> voices;
  bool story_items = false;
  bool name_change = false;
};

// None when a row does not read (logged, with the crash note naming its scenario and number).
std::optional<PreloadNeeds> GatherPreload(const std::vector<Dict>& rows);
// Starts the voice set loads under the key (each value once; unknown sets load nothing).
void LoadVoiceSets(const PreloadNeeds& needs, engine::Component* requester, const std::string& key);
// The data-server address of a story item picture ("cmn/scenario/NNNN.png").
std::string ItemPictureURL(int32_t item_id);
// Appends the display records of an object list; `with_extra` keeps the entries' extra
// values (else -1). False (logged) when the text does not decode.
bool AppendRewardObjects(const std::string& objects, bool with_extra,
                         std::vector<std::shared_ptr<GameLib::ObjectData>>& list);

}  // namespace Adv
