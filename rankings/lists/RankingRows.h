// One row of the event and win-point rankings, and the data it shows.
#pragma once

// Template properties: "_ranking_no", "_icon" (the icon holder), "_name", "_level" and the
// score's object ("_point" on event rows, "_win_point" on win-point rows), each text object
// carrying a TextUnit. The heroine icon is made from "Prefabs/Common/Icon" on first use.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"

class ButtonAction;

namespace Ranking {

struct RankingRowData {
  std::string _rank;
  std::optional<int32_t> _icon_id;
  std::optional<int32_t> _icon_costume;
  std::optional<int32_t> _icon_pose;
  std::string _owner_name = "-";
  std::string _owner_level = "-";
  std::string _point = "-";

  bool HasIcon() const { return _icon_id && _icon_costume && _icon_pose; }
  // The rental heroine's icon keys of a record (none for a null or 0 heroine), its names
  // ("-" for null) and its score under score_key.
  static RankingRowData FromRecord(const Dict& record, std::string rank,
                                   std::string_view score_key);
};

// Makes (on first use) and shows the heroine icon under a holder, on the holder's layer.
void ShowRowIcon(engine::SceneObject* holder, engine::ObjRef<engine::SceneObject>& icon,
                 const RankingRowData& data);

class RankingEventRow : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Ranking/RankingEvent/EventRow";

  void SetData(const RankingRowData& data);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _ranking_no;
  engine::ObjRef<engine::SceneObject> _icon;
  engine::ObjRef<engine::SceneObject> _name;
  engine::ObjRef<engine::SceneObject> _level;
  engine::ObjRef<engine::SceneObject> _point;
  engine::ObjRef<engine::SceneObject> _icon_obj;
};

class RankingWinpointRow : public RankingEventRow {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Ranking/RankingWinpoint/WinpointRow";
  void ReadProperties(const engine::PropertyReader& reader) override;
};

// The TextUnit (or plain label) text of an object.
void SetObjText(engine::SceneObject* obj, const std::string& text);
// A button greyed and not pressable, or usable again.
void SetButtonInvalid(ButtonAction* button, bool invalid);
inline void SetButtonEnabled(ButtonAction* button, bool enabled) {
  SetButtonInvalid(button, !enabled);
}

}  // namespace Ranking
