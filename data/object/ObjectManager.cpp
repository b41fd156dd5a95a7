/*
 * Packs lists of typed objects into text, reads them back, merges duplicates and starts loading
 * their pictures. An entry looks like "|2,7,1|": type, id, count and sometimes an extra number.
 * CombineObject decodes, merges and encodes again, and StartLoadAsset works on that merged text,
 * so a type and id listed twice are loaded once. The loading itself is done by hooks, which
 * SetAssetLoadHooks must install first.
 */
#include "data/object/ObjectManager.h"

#include <algorithm>
#include <utility>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace {

ObjectManager::AssetLoadHooks& InstalledHooks() {
  static ObjectManager::AssetLoadHooks hooks;
  return hooks;
}

struct Unpacked {
  int32_t chara_id;
  int32_t pose;
  int32_t costume;
};

// The packed heroine id of heroine objects; 9999 or less is a bare chara id.
Unpacked UnpackCharaId(int64_t packed) {
  // The digits are chara * 10000 + pose * 100 + costume: 10010203 is chara 1001, pose 2, costume
  // 3. A bare 1001 is scaled to 10010000 first and so gets pose 0 and costume 0.
  const int64_t v = packed <= 9999 ? packed * 10000 : packed;
  return {static_cast<int32_t>((v / 10000) % 10000), static_cast<int32_t>((v / 100) % 100),
          static_cast<int32_t>(v % 100)};
}

// Each entry has its own pair of bars, so joined entries read "|2,7,1||2,8,1|". The empty piece
// between them does no harm, as DecodeObject's split drops it.
std::string Entry(std::initializer_list<int64_t> numbers) {
  std::string text = "|";
  bool first = true;
  for (int64_t n : numbers) {
    if (!first) text += ',';
    text += std::to_string(n);
    first = false;
  }
  return text + "|";
}

template <class Int>
std::optional<Int> Parse(const std::string& piece) {
  // The size of the integer selects the parser, so a type or extra beyond 32 bits is an error
  // while ids and counts may use 64.
  if constexpr (sizeof(Int) == 4) {
    return NumberText::ParseInt32(piece);
  } else {
    return NumberText::ParseInt64(piece);
  }
}

template <class Int>
Int ReadNumber(const std::string& piece, const char* what, ReadStatus& status) {
  auto value = Parse<Int>(piece);
  if (!value) {
    status.Fail(std::string("object list: ") + what + " \"" + piece +
                "\" is not a decimal integer");
    return Int{};
  }
  return *value;
}

}  // namespace

void ObjectManager::SetAssetLoadHooks(AssetLoadHooks hooks) {
  InstalledHooks() = std::move(hooks);
}

std::string ObjectManager::EncodeObject(int32_t type, int64_t id, int64_t num) {
  return Entry({type, id, num});
}

std::string ObjectManager::EncodeObjectExtra(int32_t type, int64_t id, int64_t num, int32_t extra) {
  return Entry({type, id, num, extra});
}

std::string ObjectManager::EncodeObject(const std::vector<ObjectData>& list) {
  std::string text;
  // The extra number is not written, so a list that is decoded and encoded again loses it.
  for (const ObjectData& entry : list) text += EncodeObject(entry._type, entry._id, entry._num);
  return text;
}

std::vector<ObjectManager::ObjectData> ObjectManager::DecodeObject(std::string_view text,
                                                                   ReadStatus& status) {
  std::vector<ObjectData> list;
  for (const std::string& piece : Common::SplitText(text, "|")) {
    const std::vector<std::string> numbers = Common::SplitText(piece, ",");
    // A fourth number is optional and later ones are ignored; without it _extra keeps its default.
    // One bad entry empties the whole result, so callers do not get a partial list.
    if (numbers.size() < 3) {
      status.Fail("object list: entry \"" + piece + "\" has fewer than three numbers");
      return {};
    }
    ObjectData entry;
    entry._type = ReadNumber<int32_t>(numbers[0], "type", status);
    entry._id = ReadNumber<int64_t>(numbers[1], "id", status);
    entry._num = ReadNumber<int64_t>(numbers[2], "count", status);
    if (numbers.size() >= 4) entry._extra = ReadNumber<int32_t>(numbers[3], "extra", status);
    if (!status) return {};
    list.push_back(entry);
  }
  return list;
}

// "|2,7,1||2,7,3|" becomes "|2,7,4|". The first of several equal entries fixes the position and
// the id, and later ones only add their count. An empty list gives an empty string; nullopt means
// the text did not read.
std::optional<std::string> ObjectManager::CombineObject(std::string_view text, bool chara_id_flag,
                                                        ReadStatus& status) {
  const std::vector<ObjectData> decoded = DecodeObject(text, status);
  if (!status) return std::nullopt;
  std::vector<ObjectData> merged;
  for (const ObjectData& entry : decoded) {
    auto matches = [&](const ObjectData& held) {
      if (held._type != entry._type) return false;
      // With the flag set, heroine ids are equal when their chara part is: 10010203 and 10010500
      // merge under whichever came first. Other types are still compared by the full id.
      if (entry._type == OBJECT_TYPE_CHARA && chara_id_flag) {
        return UnpackCharaId(held._id).chara_id == UnpackCharaId(entry._id).chara_id;
      }
      return held._id == entry._id;
    };
    auto it = std::find_if(merged.begin(), merged.end(), matches);
    if (it != merged.end()) {
      it->_num += entry._num;
    } else {
      merged.push_back(entry);
    }
  }
  return EncodeObject(merged);
}

bool ObjectManager::StartLoadAsset(std::string_view text, engine::Component* owner,
                                   const std::string& ctrl_key, ReadStatus& status) {
  // The flag is false because the icon loader takes pose and costume: variants of one heroine must
  // stay separate entries to get their own icons.
  const std::optional<std::string> merged = CombineObject(text, false, status);
  if (!merged) return false;
  const AssetLoadHooks& hooks = InstalledHooks();
  auto load_item = [&](int64_t item_id) {
    // A missing hook is logged and its entry skipped; the remaining entries still load.
    if (!hooks.item) {
      engine::LogError("ObjectManager.StartLoadAsset: no item picture loader installed");
      return;
    }
    hooks.item(owner, static_cast<int32_t>(item_id), ctrl_key);
  };
  for (const ObjectData& entry : DecodeObject(*merged, status)) {
    switch (entry._type) {
      case OBJECT_TYPE_CHARA:
      case OBJECT_TYPE_CHARA_APPEARANCE: {
        if (!hooks.chara_icon) {
          engine::LogError("ObjectManager.StartLoadAsset: no heroine icon loader installed");
          break;
        }
        const Unpacked chara = UnpackCharaId(entry._id);
        hooks.chara_icon(owner, chara.chara_id, chara.pose, chara.costume, ctrl_key);
        break;
      }
      case OBJECT_TYPE_ITEM:
      case OBJECT_TYPE_CHARA_ITEM:
        load_item(entry._id);
        break;
      // This type and the two below use one fixed item picture each, whatever id the entry
      // carries.
      case OBJECT_TYPE_G:
        load_item(4);
        break;
      case OBJECT_TYPE_VC:
        load_item(1);
        break;
      case OBJECT_TYPE_RENTAL_POINT:
        load_item(13);
        break;
      default:
        break;
    }
  }
  // True says that the list was read, not that a picture was requested: types without a case above
  // are passed over silently.
  return true;
}
