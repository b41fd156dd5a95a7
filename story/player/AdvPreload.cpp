/*
 * Works out from the script rows which assets the story needs before it plays. GatherPreload reads
 * the rows in order and collects portraits, item pictures, backgrounds, sounds and voices into a
 * PreloadNeeds without repeats. LoadVoiceSets later turns the voice part of that result into load
 * requests. The remaining functions build an item picture's address and turn a reward string into
 * object data.
 */
#include "story/player/AdvPreload.h"

#include <algorithm>
#include <cstdio>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/device/CrashReport.h"
#include "story/player/AdvRow.h"
#include "story/player/StdAdv.h"

namespace Adv {

namespace {

using StdAdv::SCRIPT_COMMAND;

// A row with this id and no face is not gathered as an item picture.
constexpr int32_t kNoPictureChara = 101;
// Splits two-piece voice references: "0012/4999" goes to set 1, "0012/5000" to set 2.
constexpr int32_t kSecondSetVoice = 5000;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Files a voice value under its set number. Two pieces choose set 1 or 2 by the voice number,
// where unreadable text counts as 0 and so means set 1. With three or four the second piece is the
// set, and a fourth is joined to the first: "0012/3/7/04" stores "001204" under set 3. Other piece
// counts, or a set that is not a number, add nothing.
void GatherVoice(const std::string& reference, PreloadNeeds& needs) {
  const auto pieces = Common::SplitText(reference, "/");
  if (pieces.size() == 2) {
    const int32_t voice = NumberText::ParseInt32(pieces[1]).value_or(0);
    AddOnce(needs.voices[voice < kSecondSetVoice ? 1 : 2], pieces[0]);
  } else if (pieces.size() == 3 || pieces.size() == 4) {
    if (const auto set = NumberText::ParseInt32(pieces[1])) {
      AddOnce(needs.voices[*set], pieces.size() == 3 ? pieces[0] : pieces[0] + pieces[3]);
    }
  }
}

// The heroine id of a voice value: its first four characters when longer, else all of it.
int32_t VoiceChara(const std::string& value) {
  // Text that is not a number gives -1, which LoadVoiceSets skips.
  return NumberText::ParseInt32(value.size() > 4 ? value.substr(0, 4) : value).value_or(-1);
}

}  // namespace

std::optional<PreloadNeeds> GatherPreload(const std::vector<Dict>& rows) {
  PreloadNeeds needs;
  for (const Dict& raw : rows) {
    std::string error;
    const AdvRow row = ReadRow(raw, &error);
    // One unreadable row rejects the whole script: the needs gathered so far are dropped, and the
    // row's ids go to the crash report so it can be found.
    if (!error.empty()) {
      const Value* adv_id = raw.Find("adv_id");
      const Value* no = raw.Find("no");
      CrashReport::AddTyousaMsg("adv_id:" + (adv_id ? adv_id->ToText() : std::string()) +
                                "  no:" + (no ? no->ToText() : std::string()));
      engine::LogError("AdvManager: a script row does not read: " + error);
      return std::nullopt;
    }
    // The face decides what the id means. With a face it is a heroine and needs a portrait; with
    // face -1 the same field is an item id, so chara 2001 lands in items. A heroine without a
    // portrait key is logged and the scan goes on.
    if (row.chara != -1 && row.face != -1) {
      if (const auto key = PortraitKey(row.chara, row.appearance)) {
        AddOnce(needs.portraits, *key);
      } else {
        engine::LogError("AdvManager: no portrait of heroine " + std::to_string(row.chara) +
                         " in appearance " + std::to_string(row.appearance));
      }
    } else if (row.chara != -1 && row.chara != kNoPictureChara && row.face == -1) {
      AddOnce(needs.items, row.chara);
    }
    if (row.bg != -1) AddOnce(needs.backgrounds, row.bg);
    switch (StdAdv::GetCommand_fromString(row.script)) {
      case SCRIPT_COMMAND::SELECT_ITEM:
        needs.story_items = true;
        break;
      case SCRIPT_COMMAND::PLAY_SE:
        if (!row.param0.empty()) AddOnce(needs.sounds, row.param0);
        break;
      case SCRIPT_COMMAND::PLAY_VOICE:
        GatherVoice(row.param0, needs);
        break;
      case SCRIPT_COMMAND::NAME_CHANGE:
        needs.name_change = true;
        break;
      default:
        break;
    }
  }
  return needs;
}

void LoadVoiceSets(const PreloadNeeds& needs, engine::Component* requester,
                   const std::string& key) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& [set, values] : needs.voices) {
    for (const std::string& value : values) {
      const int32_t chara = VoiceChara(value);
      // Characters five and six hold the costume: "001204" is heroine 12 in costume 4, while a
      // plain "0012" gets costume 0. Only sets 3 and 4 pass it on.
      const int32_t costume =
          NumberText::ParseInt32(value.size() > 4 ? value.substr(4, 2) : "").value_or(0);
      if (chara < 0) continue;
      switch (set) {
        case 1:
        case 2:
          assets->StartLoadAsset_CharaVoice(requester, chara, set, key, nullptr);
          break;
        case 3:
          assets->StartLoadAsset_CharaVoice3(requester, chara, costume, key, nullptr);
          break;
        case 4:
          assets->StartLoadAsset_CharaVoice4(requester, chara, costume, -1, key, nullptr);
          break;
        case 5:
          assets->StartLoadAsset_CharaVoice5(requester, chara, -1, key, nullptr);
          break;
        // Set numbers come from script text, so one outside 1 to 5 can arrive here; it requests
        // nothing.
        default:
          break;
      }
    }
  }
}

std::string ItemPictureURL(int32_t item_id) {
  char local[32];
  // Padded to four digits: item 12 gives "scenario/0012.png". Even the longest int32 fits the 32
  // characters.
  std::snprintf(local, sizeof(local), "scenario/%04d.png", item_id);
  return Common::GetDataServerURL(local, "cmn/");
}

// Adds to the list without clearing it, so several reward strings can share one. If the text does
// not decode, the list stays untouched and the result is false. An entry that yields no object
// data is left out, yet the result is still true.
bool AppendRewardObjects(const std::string& objects, bool with_extra,
                         std::vector<std::shared_ptr<GameLib::ObjectData>>& list) {
  ReadStatus status;
  const auto entries = ObjectManager::DecodeObject(objects, status);
  if (!status) {
    engine::LogError("AdvManager: rewards \"" + objects + "\": " + status.error());
    return false;
  }
  for (const auto& entry : entries) {
    auto data = GameLib::GameMgr::GetObjectData2(entry._type, static_cast<int32_t>(entry._id),
                                                 entry._num, with_extra ? entry._extra : -1, 10000);
    if (data) list.push_back(std::move(data));
  }
  return true;
}

}  // namespace Adv
