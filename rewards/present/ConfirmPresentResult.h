#pragma once

// The received-gifts window and its row, which other reward dialogs fill one by one, and the
// notice that nothing could be received.
//
// "Prefabs/Confirm/DialogPresentResult": ConfirmPresentResult with the window's properties,
// its rows' list ("scrollList"), "effect" (the cut-in, with an AnimationCallback) and
// "rowParent" (where the row template waits). Row "Prefabs/Present/SetReceived" with a
// PresentReceived added, which finds the icon "icon", the label "name", the optional marks
// "rarityup" (heroine rarity up) and "omake" (bonus), and the heroine part "chara" (rarity
// sprite "rarity", "rarityup_ok" with the points to the next rarity "next" and the gained
// points "plus", "rarityup_ng" with "plus" alone at the top rarity) below its object.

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
  engine::ObjRef<engine::SceneObject> _obj_chara;
  engine::ObjRef<engine::SceneObject> _obj_chara_rarity;
  engine::ObjRef<engine::SceneObject> _obj_chara_rarityup_ok;
  engine::ObjRef<engine::SceneObject> _obj_chara_rarityup_ng;
  engine::ObjRef<TextUnit> _text_chara_next_rarityup;
  engine::ObjRef<TextUnit> _text_chara_plus_ok;
  engine::ObjRef<TextUnit> _text_chara_plus_ng;

  // The rarity sprite of the heroine part.
  void SetRarity(int32_t rarity);

 private:
  void FindParts();
  // A received heroine's progress: her card's points to the next rarity and the points the
  // gift gave; neither part without a card.
  void ShowProgress(int32_t chara_id);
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
