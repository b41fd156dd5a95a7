#pragma once

// The windows at the end of a story: the verdict after a branch scenario, the re-select
// offer and the list of the scenario's rewards. Each is a pop-up window (closed by its button
// or the back key) made from the scene layout or an object template.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ScrollControlListCamera;
class TextUnit;
namespace GameLib {
class ObjectData;
}

namespace Adv {

// Template properties: "_obj_good", "_obj_bad", "_good_button", "_bad_button", "_good_text",
// "_bad_text".
class ConfirmAdvChoiceResult : public ConfirmBase {
 public:
  enum class RESULT : int32_t { GOOD = 0, BAD = 1 };
  static const std::string& MESSAGE_DATA(RESULT result);

  // Fills the window (closed); `callback` runs when the open window closes.
  void Init(RESULT result, DelegateFunc callback);
  RESULT GetResult() const { return _result; }
  // The verdict text as shown, "#NAME#" and the breaks replaced.
  static std::string VerdictText(RESULT result);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_good;
  engine::ObjRef<engine::SceneObject> _obj_bad;
  engine::ObjRef<ButtonAction> _good_button;
  engine::ObjRef<ButtonAction> _bad_button;
  engine::ObjRef<TextUnit> _good_text;
  engine::ObjRef<TextUnit> _bad_text;
  RESULT _result = RESULT::GOOD;
};

// Template properties: "_obj_ok", "_obj_ng", "_text_nova_heart_before",
// "_text_nova_heart_after", "_text_cost", "_text_button_cost", "_button_ok", "_button_ng".
class ConfirmAdvReSelect : public ConfirmBase {
 public:
  static constexpr const char* SHOP_SCENE = "shop";

  // The user's premium hearts against the cost: OK part or shortage part, both counts.
  void Init(int64_t cost);
  // Opens, hiding `hidden` while open.
  void Open(int32_t select_index, const std::string& adv_id, engine::SceneObject* hidden);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_ok;
  engine::ObjRef<engine::SceneObject> _obj_ng;
  engine::ObjRef<TextUnit> _text_nova_heart_before;
  engine::ObjRef<TextUnit> _text_nova_heart_after;
  engine::ObjRef<TextUnit> _text_cost;
  engine::ObjRef<TextUnit> _text_button_cost;
  engine::ObjRef<ButtonAction> _button_ok;
  engine::ObjRef<ButtonAction> _button_ng;
  int32_t _select_index = -1;
  std::string _adv_id;
};

}  // namespace Adv

// The rewards of a finished scenario as present rows in a scroll list (rows made once and
// reused). Template "Prefabs/Confirm/DialogAdvReward"; properties (besides the window's):
// "_scroll_list_camera", "_text_head", "_text_bottom", "_content" (the rows' parent).
class ConfirmAdvReward : public ConfirmBase {
 public:
  void Init(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects,
            const std::optional<std::string>& head, const std::optional<std::string>& bottom);
  void Open() { On(); }
  void SetText(const std::optional<std::string>& head, const std::optional<std::string>& bottom);
  void SetTextHead(const std::optional<std::string>& head);
  void SetTextBottom(const std::optional<std::string>& bottom);
  int32_t GetContentNum() const { return _content_num; }
  const std::vector<engine::ObjRef<engine::SceneObject>>& Rows() const { return _create_list; }

  void ReadProperties(const engine::PropertyReader& reader) override;

  static constexpr float ROW_SPACING = 0.95f;

 private:
  engine::ObjRef<ScrollControlListCamera> _scroll_list_camera;
  engine::ObjRef<TextUnit> _text_head;
  engine::ObjRef<TextUnit> _text_bottom;
  engine::ObjRef<engine::SceneObject> _content;
  std::vector<engine::ObjRef<engine::SceneObject>> _create_list;
  int32_t _content_num = 0;
};
