#pragma once

// The square picture of one object (a heroine, an item, a skill, gold, the premium currency,
// rental points) with the marks callers switch on and off: frames, the back plate, the
// rarity, condition and injury marks, the on-expedition mark and the position marks. All
// set-up goes through SetIcon; the mark setters come after it.
//
// The parts are the icon object's children by name: "icon" (the picture's sprite renderer),
// "injury", "back", "rarity", "expedition", "frame/<slot>" and "frame_chara/<slot>" (slot =
// size * 3 + frame, with "face<76|96|120>_back" and "..._back2" below a heroine frame),
// "condition/<band 0..5>", "position/<0..3>" (FW, MF, DF, GK; numbers "1".."10" below the
// first three, "11" below GK), "position_extra"; the parameter line "param" with
// "param/text" (a text label), "param/type/<kind>" and "param/favorite/<level>", and the
// name label "name". Missing parts are skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/icon/ObjectIconKinds.h"
#include "display/icon/ObjectIconParam.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class SkillData;

namespace StdChara {
class CharaDataEx;
}

class ObjectIcon : public engine::Component {
 public:
  using TYPE = ObjectIconKinds::TYPE;
  using FRAME = ObjectIconKinds::FRAME;
  using SIZE = ObjectIconKinds::SIZE;
  using POSITION = ObjectIconKinds::POSITION;

  // The universal form; does nothing without the "icon" part.
  void SetIcon(TYPE type, SIZE size, int32_t id, int32_t param0, int32_t param1, FRAME frame);
  // A player card (kept as the shown card): its heroine, pose and costume.
  void SetIcon(std::shared_ptr<StdChara::CharaDataEx> card, SIZE size, FRAME frame,
               bool timer = false);
  // A skill: its own icon, else its category's.
  void SetIcon(const SkillData& skill, SIZE size, FRAME frame);
  // A reward object (ObjectManager::OBJ_TYPE and id; a heroine's id is her appearance id).
  void SetIconObject(int32_t objType, int64_t id, SIZE size, FRAME frame);

  void SetFrame(FRAME frame, int32_t param0, int32_t param1);
  // -1 hides the mark; 1..14 show that rarity's sprite.
  void SetRarity(int32_t rarity);
  void HideRarity() { SetRarity(-1); }
  // Shows the mark of the band (0..5), hides the others; -1 hides all.
  void SetCondition(int32_t band);
  // A PLAYER card: the injury mark when injured, else the condition marks follow the card.
  void SetCondition(StdChara::CharaDataEx& card);
  void SetInjury(bool shown);
  void SetBackActive(bool shown);
  void SetExpeditionActive(bool shown);
  // The mark of FW/MF/DF/GK with the slot number (0-based: 0 shows "1"; GK shows "11" for 10).
  void SetPosition(POSITION position, int32_t number);

  using PARAM = ObjectIconParam::PARAM;
  // The parameter line, display form: the plate shown, on a heroine icon the kind's picture
  // and the text (a favourite level picks its picture instead; a costume count above 0 shows
  // "×" and the count). The colour: a time kind's own, else `color`, else the default.
  void SetParam(PARAM kind, const std::string& text,
                std::optional<engine::Color> color = std::nullopt);
  // Card form: the kind's text of the card (nothing for the time kinds of non-players).
  void SetParam(PARAM kind, StdChara::CharaDataEx& card);
  void SetParamActive(bool shown) { ShowPart("param", shown); }
  PARAM paramType() const { return _param_type; }
  // The time kinds turn the per-frame refresh on (every 31st frame).
  bool wantsRefresh() const { return _set_enabled; }
  // Brings the condition marks, the injury mark and a time text up to date with the card.
  void UpdateParam();

  // The shared once-a-second refresh ("ObjectIcon" timer) of every started icon: started by
  // the first icon added with its timer flag, never stopped.
  static void AddIcon(ObjectIcon* icon, bool timer);
  static void RemoveIcon(ObjectIcon* icon);
  static void UpdateIcon();
  static size_t ListedIconCount();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Render layer, sorting layer ("Default", "front", "middle", "background") and base order
  // b of the whole icon, then the parts' orders: back b, picture b + 10, frames b + 9, marks
  // and the parameter plate b + 30, their pictures and texts b + 31. An unknown layer or
  // sorting layer changes nothing; an inactive icon applies them when it is enabled.
  void SetLayer(std::string layer, std::string sortingLayer, int32_t baseOrder);
  void InitLayer();
  void OnEnable() override;

  TYPE type() const { return _type; }
  SIZE size() const { return _size; }
  int32_t id() const { return _id; }
  const std::shared_ptr<StdChara::CharaDataEx>& chara() const { return _chara_data; }

 private:
  void ShowPart(const char* path, bool shown) const;

  TYPE _type = TYPE::NONE;
  SIZE _size = SIZE::NONE;
  FRAME _frame = FRAME::NONE;
  int32_t _id = -1;
  int32_t _param0 = 0;
  int32_t _param1 = 0;
  bool _timer = false;
  bool _set_enabled = false;
  bool _condition = false;
  bool _is_update_list_add_flag = false;
  int32_t update_timer = 0;
  std::string _init_layer = "Default";
  std::string _init_sortiong_layer = "middle";
  int32_t _init_base_sorting_order = 30;
  bool _init_update = false;
  PARAM _param_type = PARAM::NONE;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
};
