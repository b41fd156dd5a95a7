#pragma once

// The bonuses of a draw: the cut-in of a bonus heroine, and the window that lists every bonus
// (sent to the present box) with one row each.
//
// Template properties: OmakeCharaEffect "_anim" (Animator), "_icon" (SpriteRenderer),
// "_text_name", "_text_costume" (TextUnit); OmakeWindow (besides the window's)
// "_obj_list_parent", "_scroll_control_list"; OmakePrefab "_icon" (ObjectIcon), "_text".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class ObjectIcon;
class ScrollControlList;
class TextUnit;

namespace ScoutResult {

// One bonus: "type" (1 heroine, 2 item), "id", "num", optional "pose", "costume", "extra".
using OmakeEntry = std::map<std::string, int32_t>;

struct OmakeChara {
  int32_t chara_id = 0;
  int32_t pose = 0;
  int32_t costume = 0;
};
// The heroine of a bonus: the packed "id" split, "pose" and "costume" replacing its parts.
OmakeChara OmakeCharaOf(const OmakeEntry& entry);

// Hidden in its template until the result shows it (a component wakes on its first showing,
// so it cannot hide itself at creation).
class OmakeCharaEffect : public engine::Component {
 public:
  void SetData(const OmakeEntry& entry);
  // Hides the cut-in once its animation has played through.
  engine::Routine UpdateAnime();
  bool IsActiveAnime() const;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::Animator> _anim;
  engine::ObjRef<engine::SpriteRenderer> _icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_costume;
};

class OmakePrefab : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/ScoutResult/omakePrefab";

  void SetData(const OmakeEntry& entry);
  // "[★<extra - 1>]" for a grade 2..7, the name, "(<costume>)" for a costume other than the base.
  static std::string CharaText(const std::string& name, const OmakeEntry& entry,
                               const std::string& costume_name);
  // The name, with "×<num>" unless the count is 1.
  static std::string ItemText(const std::string& name, int32_t num);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text;
};

class OmakeWindow : public ConfirmBase {
 public:
  static constexpr const char* kTitle = "Please collect items from your Inbox.";

  void SetData(const std::vector<OmakeEntry>& list);
  int RowCount() const;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<ScrollControlList> _scroll_control_list;
};

}  // namespace ScoutResult
