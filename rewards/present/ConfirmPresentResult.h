#pragma once

// The received-gifts window and its row, which other reward dialogs fill one by one, and the
// notice that nothing could be received.
//
// "Prefabs/Confirm/DialogPresentResult": ConfirmPresentResult with the window's properties,
// its rows' list ("scrollList"), "effect" (the cut-in, with an AnimationCallback) and
// "rowParent" (where the row template waits). Row "Prefabs/Present/SetReceived" with a
// PresentReceived added, which finds the icon "icon", the label "name" and the optional marks
// "rarityup" (heroine rarity up) and "omake" (bonus) below its object.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class AnimationCallback;
class ObjectIcon;
class TextUnit;
namespace GameLib {
class ObjectData;
}

namespace Present {

class PresentReceived : public engine::Component {
 public:
  // `received`: a gift taken (heroine ids packed); otherwise one shown ahead.
  void Init(const GameLib::ObjectData& object, bool flag, bool received);

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<engine::SceneObject> _obj_chara_rarityup;
  engine::ObjRef<engine::SceneObject> _obj_other_omake;

 private:
  void FindParts();
  bool _found = false;
};

class ConfirmPresentResult : public ConfirmBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Confirm/DialogPresentResult";
  static constexpr const char* kRowTemplate = "Prefabs/Present/SetReceived";
  static constexpr int32_t kPoolRows = 8;

  void Init();
  // The flags run parallel to the objects.
  void Open(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
            const std::vector<bool>& flags, bool cut_in);
  void CreateResultList(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
                        const std::vector<bool>& flags);
  int32_t GetContentNum() const { return static_cast<int32_t>(_rows.size()); }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_effect;
  engine::ObjRef<AnimationCallback> _anim_callback;
  engine::ObjRef<engine::SceneObject> _row_parent;

 private:
  struct Row {
    std::shared_ptr<GameLib::ObjectData> object;
    bool flag = false;
  };
  std::vector<std::shared_ptr<Row>> _rows;
  bool _initialised = false;
};

// "Nothing could be received": the box is full or the server kept the presents.
class PresentOverConfirm : public ConfirmBase {
 public:
  void Init() { Off(); }
  void ShowWindow() { On(); }
  void HideWindow() { Off(); }
};

}  // namespace Present
