// The grid of icons the scout result shows after a multiple draw: a heroine icon per drawn
// card and an item icon for anything else, each cell fading in after the one before; a skip
// puts the list and every used cell into their end states.
#pragma once

// PlayAnimation hides the shown cells; the list's fade "charas_fade" then calls "PlayIcon"
// (its float the cell's index) to show one again, which plays its fade-in, so the cells come
// one by one, and "PlayEnd" at its end. Template property of the list: "_charaIconAry" (the
// cells' paths, ',' between them); a cell takes its child "icon" when that is an icon.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/icon/ObjectIcon.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace CharaIconListNp {

// What the list reads of one drawn entry.
struct ScoutCharaData {
  int32_t DataType = 0;  // object type: 1 a heroine card
  int32_t CharaId = 0;   // the object's own id
  int32_t Pose = 0;
  int32_t Costume = 0;
};

class CharaIconList;

class CharaIcon : public engine::Component {
 public:
  static constexpr const char* kIconTemplate = "Prefabs/Common/Icon";
  static constexpr const char* kFadeIn = "scout_chara_one_fadeIn";
  static constexpr const char* kFadeInStop = "scout_chara_one_fadeIn--stop";

  // Makes the icon once, from the icon template (a placeholder built in code while the
  // template is not shipped), and stops the cell's animation.
  void setup();
  void SetAnimationFirst();
  void Init(CharaIconList* iconList) { _parentList = iconList; }
  void setData(const StdChara::CharaDataEx& charaData, int32_t pose, int32_t costume,
               ObjectIcon::FRAME a_frame);
  void setData_Item(int32_t a_item_id, ObjectIcon::FRAME a_frame);
  void SetAnimationEnd();
  // The cell's animation calls it at the end of its fade.
  void onAnimationEndCallBack();

  ObjectIcon* icon() const { return _icon.get(); }
  bool IsAnimationEnd() const { return _isAnimationEnd; }

  void Start() override;
  void OnEnable() override;
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::Animator> _anime;
  bool _isAnimationEnd = false;
  CharaIconList* _parentList = nullptr;
};

class CharaIconList : public engine::Component {
 public:
  static constexpr const char* kFade = "charas_fade";
  static constexpr const char* kFadeStop = "charas_fade--stop";
  // Item ids shown for gold, premium hearts and rental points.
  static constexpr int32_t kGoldItem = 4, kPremiumItem = 1, kRentalPointItem = 13;

  void Init(std::function<void()> a_callback);
  // One cell per drawn entry: a heroine entry shows its card (hidden without one), any other
  // entry its item. `charaDataList` runs parallel to the entries (none for an item).
  void setup(const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& charaDataList,
             const std::vector<ScoutCharaData>& scoutCharaDataList, ObjectIcon::FRAME a_frame);
  void PlayAnimation();
  // The fade's call: cell `index`, when setup showed it, is shown again and fades in.
  void PlayIcon(int32_t index);
  void SetAnimationEnd();
  // The list's animation calls it when the fade has played.
  void PlayEnd();
  void PlayNext() {}
  void HideIcon(CharaIcon& icon);
  const std::vector<engine::ObjRef<CharaIcon>>& getCharaIconAry() const { return _charaIconAry; }
  int32_t dispIconNum() const { return _dispIconNum; }

  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<CharaIcon>> _charaIconAry;

 private:
  // The cells setup showed.
  std::vector<engine::ObjRef<CharaIcon>> ShownCells() const;

  int32_t _dispIconNum = 0;
  std::vector<bool> _shown;
  std::function<void()> _callback;
};

}  // namespace CharaIconListNp
