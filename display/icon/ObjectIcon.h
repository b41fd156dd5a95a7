#pragma once

// The square picture of one object (a heroine, an item, a skill, gold, the premium currency,
// rental points) with the marks callers switch on and off: frames, the back plate, the
// rarity, condition and injury marks, the on-expedition mark and the position marks. All
// set-up goes through SetIcon; the mark setters come after it.
//
// The parts are the icon object's children by name: "icon" (the picture's sprite renderer,
// scaled by the size and drawn no larger than the layout's "plate" where the icon has one, the
// plate itself no larger than the size), "injury", "back", "rarity", "expedition", "frame/<slot>"
// and "frame_chara/<slot>" (slot = size * 3 + frame, with "face<76|96|120>_back" and "..._back2"
// below a heroine frame), "back_type/<variant>", "condition/<band 0..5>", "position/<0..3>" (FW,
// MF, DF, GK; numbers "1".."10" below the first three, "11" below GK), "position_extra"; the
// parameter line "param" with "param/text" (a text label), "param/type/<kind>" and
// "param/favorite/<level>", and the name label "name"; the deck parameter plate "deck_param" with
// "deck_param/text" and "deck_param/type/<kind>"; the badges "event_point_up" and
// "teambtl_pointUp", each with the digit places of a NumericObj and the sign child "+(Used for 3
// figures only)". Missing parts are skipped.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/object/ObjectManager.h"
#include "display/icon/ObjectIconKinds.h"
#include "display/icon/ObjectIconParam.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ObjectIconCursor;
class SkillData;
namespace GameLib {
class ObjectData;
}
namespace ItemManager {
class ItemData;
}

namespace StdChara {
class CharaDataEx;
}

class ObjectIcon : public engine::Component {
 public:
  using TYPE = ObjectIconKinds::TYPE;
  using FRAME = ObjectIconKinds::FRAME;
  using SIZE = ObjectIconKinds::SIZE;
  using POSITION = ObjectIconKinds::POSITION;
  using DECK_PARAM = ObjectIconKinds::DECK_PARAM;
  static constexpr int32_t BASE_SIZE = ObjectIconKinds::BASE_SIZE;
  static inline const std::map<SIZE, float>& SIZE_RATE = ObjectIconKinds::SIZE_RATE;

  // The universal form; does nothing without the "icon" part.
  void SetIcon(TYPE type, SIZE size, int32_t id, int32_t param0, int32_t param1, FRAME frame);
  // A player card (kept as the shown card): its heroine, pose and costume.
  void SetIcon(std::shared_ptr<StdChara::CharaDataEx> card, SIZE size, FRAME frame,
               bool timer = false);
  // A skill: its own icon, else its category's.
  void SetIcon(const SkillData& skill, SIZE size, FRAME frame);
  // The item of a training menu (ItemManager::TrainingMenuId2ItemId).
  void SetIconTraining(int32_t trainingMenuId, SIZE size, FRAME frame);
  // A reward object (ObjectManager::OBJ_TYPE and id; a heroine's id is her appearance id, a
  // training menu's id its menu id).
  void SetIconObject(int32_t objType, int64_t id, SIZE size, FRAME frame);
  // An item row: its item.
  void SetIcon(const ItemManager::ItemData& item, SIZE size, FRAME frame);
  // An object-list entry: its kind and id as a reward object.
  void SetIcon(const ObjectManager::ObjectData& entry, SIZE size, FRAME frame);
  // A reward record: a heroine's look comes from its pose and costume.
  void SetIcon(const GameLib::ObjectData& reward, SIZE size, FRAME frame);
  // The picture's renderer; none when the icon has no picture part.
  engine::SpriteRenderer* GetIconRenderer() const;

  void SetFrame(FRAME frame, int32_t param0, int32_t param1);
  // -1 hides the mark; 1..14 show that rarity's sprite.
  void SetRarity(int32_t rarity);
  void HideRarity() { SetRarity(-1); }
  void SetRarity(const StdChara::CharaDataEx& card);
  // Shows the mark of the band (0..5), hides the others; -1 hides all.
  void SetCondition(int32_t band);
  // A PLAYER card: the injury mark when injured, else the condition marks follow the card.
  void SetCondition(StdChara::CharaDataEx& card);
  // Hides every condition mark; they no longer follow the card.
  void HideCondition();
  void SetInjury(bool shown);
  // Shown while the card is injured.
  void SetInjury(StdChara::CharaDataEx& card);
  void SetBackActive(bool shown);
  // Hides every back plate variant; which one a captain would show is not settled, so the
  // flags are not read.
  void SetBack(bool captain, bool none);
  void SetExpeditionActive(bool shown);
  // The mark of FW/MF/DF/GK with the slot number (0-based: 0 shows "1"; GK shows "11" for 10).
  void SetPosition(POSITION position, int32_t number);
  // Hides every position mark and the extra mark. What the extra mark was to show of the card
  // is not settled, so the card is not read.
  void SetPositionEx(const StdChara::CharaDataEx& card);

  // The deck parameter plate: RARITY hides it (callers show the rarity mark instead); any
  // other kind shows the plate, and on a heroine icon with a kind 0..3 also the text. The
  // card form shows the card's computed shoot, dribble, pass or technique.
  void SetDeckParamActive(bool shown) { ShowPart("deck_param", shown); }
  void SetDeckParam(DECK_PARAM kind, const std::string& text);
  void SetDeckParam(DECK_PARAM kind, int32_t value) { SetDeckParam(kind, std::to_string(value)); }
  void SetDeckParam(DECK_PARAM kind, const StdChara::CharaDataEx& card);
  DECK_PARAM deckParamType() const { return _deck_param_type; }

  // The event point-up badge: a value above 0 shows it with the number; 0 or less changes
  // nothing. The card form takes the card's bonus for the event (0: the first active event)
  // and, given a league (-1s without one), that league's heroine bonus.
  void SetEventPointUpActive(bool shown) { ShowPart("event_point_up", shown); }
  void SetEventPointUp(int32_t value);
  void SetEventPointUp(const StdChara::CharaDataEx* card, int32_t eventId, int32_t leagueType,
                       int32_t leagueId, int32_t divisionId);
  void SetEventPointUpTransform(float x, float y, float z, float sx, float sy, float sz);
  // The team-battle point-up badge "teambtl_pointUp": a value of 1 or more shows it.
  void SetTeamBtlPointUpActive(bool shown) { ShowPart("teambtl_pointUp", shown); }
  void SetTeamBtlPointUp(int32_t value);

  // One selection cursor per key ("chara" for the character list), moved from icon to icon;
  // the icon under it hides its back plate until the cursor leaves.
  static void SetCursorOn(const std::string& key, ObjectIcon* icon);
  static void SetCursorOff(const std::string& key);
  // None until the key's cursor was first put on.
  static const ObjectIconCursor* GetCursor(const std::string& key);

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
  // Each stores one of the three without applying it (InitLayer or SetLayer applies them).
  void SetInitLayer(std::string layer) { _init_layer = std::move(layer); }
  void SetInitSortingLayer(std::string sortingLayer) {
    _init_sortiong_layer = std::move(sortingLayer);
  }
  void SetInitBaseSortingOrder(int32_t baseOrder) { _init_base_sorting_order = baseOrder; }
  void InitLayer();
  void OnEnable() override;

  TYPE type() const { return _type; }
  SIZE size() const { return _size; }
  int32_t id() const { return _id; }
  const std::shared_ptr<StdChara::CharaDataEx>& chara() const { return _chara_data; }

 private:
  friend class ObjectIconCursor;  // takes the icon's layers and its back plate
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
  DECK_PARAM _deck_param_type = DECK_PARAM::NONE;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
};
