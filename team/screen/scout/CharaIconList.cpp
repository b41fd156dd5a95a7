// The scout result icon list and its cells.
#include "team/screen/scout/CharaIconList.h"

#include "data/chara/CharaDataEx.h"
#include "display/motion/ColorSetter.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace CharaIconListNp {

// Safe to repeat: it returns at once when the icon is already known. The other entry points call
// it first, so whichever runs first prepares the cell. An existing "icon" child is reused if it
// carries an ObjectIcon; otherwise one is made from the template. If that fails, _icon stays null
// and the next call tries again.
void CharaIcon::setup() {
  if (_icon) return;
  engine::SceneObject* obj = gameObject()->Find("icon");
  if (!obj || !obj->GetComponent<ObjectIcon>()) {
    obj = engine::Instantiate(CharaIcon::kIconTemplate, gameObject());
    if (!obj) return;  // logged
    obj->SetName("icon");
    obj->SetParent(gameObject(), false);
    obj->SetLocalPosition({0, 0, 0});
  }
  _icon = obj->GetComponent<ObjectIcon>();
  _anime = gameObject()->GetComponent<engine::Animator>();
  // Stops the animator so that no fade runs until SetAnimationFirst or SetAnimationEnd asks for
  // one.
  if (_anime) _anime->Stop();
}

void CharaIcon::Start() {
  setup();
}

// Activating the cell is what starts its fade, so the list only has to switch the object on.
void CharaIcon::OnEnable() {
  SetAnimationFirst();
}

void CharaIcon::SetAnimationFirst() {
  setup();
  // Once the cell was told to skip to the end, enabling it again must not replay the fade.
  if (_isAnimationEnd) return;
  if (auto* color = gameObject()->GetComponent<ColorSetter>()) color->Init(true, true);
  if (_anime) _anime->Play(kFadeIn);
}

void CharaIcon::setData(const StdChara::CharaDataEx& charaData, int32_t pose, int32_t costume,
                        ObjectIcon::FRAME a_frame) {
  setup();
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::CHARA, ObjectIcon::SIZE::SIZE_120, charaData._chara_id, pose,
                   costume, a_frame);
}

void CharaIcon::setData_Item(int32_t a_item_id, ObjectIcon::FRAME a_frame) {
  setup();
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_120, a_item_id, 0, 0, a_frame);
}

// Jumps to the finished state. The flag is what keeps a later OnEnable from starting the fade
// again.
void CharaIcon::SetAnimationEnd() {
  setup();
  _isAnimationEnd = true;
  if (_anime) _anime->Play(kFadeInStop);
}

void CharaIcon::onAnimationEndCallBack() {
  if (_parentList) _parentList->PlayNext();
}

bool CharaIcon::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method != "onAnimationEndCallBack") return false;
  onAnimationEndCallBack();
  return true;
}

void CharaIconList::Init(std::function<void()> a_callback) {
  _callback = std::move(a_callback);
  for (const auto& cell : _charaIconAry)
    if (cell) cell->Init(this);
}

// Assigns entry i to cell i and records in _shown which cells have something to show. Cells are
// only hidden here, never switched on; PlayIcon and SetAnimationEnd do that.
void CharaIconList::setup(const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& charaDataList,
                          const std::vector<ScoutCharaData>& scoutCharaDataList,
                          ObjectIcon::FRAME a_frame) {
  // Counts the drawn entries, including a character entry whose card is missing and whose cell is
  // therefore hidden.
  _dispIconNum = static_cast<int32_t>(scoutCharaDataList.size());
  if (scoutCharaDataList.size() < charaDataList.size())
    engine::LogError("CharaIconList: fewer drawn entries than cards; the rest stay hidden");
  _shown.assign(_charaIconAry.size(), false);
  for (size_t i = 0; i < _charaIconAry.size(); ++i) {
    CharaIcon* cell = _charaIconAry[i].get();
    if (!cell) continue;
    // More cells than entries is normal: with 10 cells and 4 entries, cells 4 to 9 are hidden and
    // stay out of _shown.
    if (i >= scoutCharaDataList.size()) {
      HideIcon(*cell);
      continue;
    }
    const ScoutCharaData& entry = scoutCharaDataList[i];
    // A character entry takes its card from the same index of charaDataList, so the two lists must
    // run in parallel, with item entries taking up a place too. Pose and costume come from the
    // entry, not from the card.
    if (entry.DataType == 1) {
      const bool has_card = i < charaDataList.size() && charaDataList[i];
      if (has_card)
        cell->setData(*charaDataList[i], entry.Pose, entry.Costume, a_frame);
      else
        HideIcon(*cell);
      _shown[i] = has_card;
      continue;
    }
    // For the other kinds CharaId holds the item id, except that types 3, 5 and 10 use fixed item
    // ids. Items ignore a_frame and always get the frame without touch.
    int32_t item = entry.CharaId;
    if (entry.DataType == 3) item = kGoldItem;
    if (entry.DataType == 5) item = kPremiumItem;
    if (entry.DataType == 10) item = kRentalPointItem;
    cell->setData_Item(item, ObjectIcon::FRAME::NOT_TOUCH);
    _shown[i] = true;
  }
}

// Limited by both lengths, so before setup has filled _shown the result is empty.
std::vector<engine::ObjRef<CharaIcon>> CharaIconList::ShownCells() const {
  std::vector<engine::ObjRef<CharaIcon>> cells;
  for (size_t i = 0; i < _charaIconAry.size() && i < _shown.size(); ++i)
    if (_shown[i] && _charaIconAry[i]) cells.push_back(_charaIconAry[i]);
  return cells;
}

// Hides the filled cells and starts the list's fade; each cell then comes back through a PlayIcon
// message. Without an animator it returns before hiding anything, as nothing would bring the cells
// back.
void CharaIconList::PlayAnimation() {
  auto* anime = gameObject()->GetComponent<engine::Animator>();
  if (!anime) {
    engine::LogError("CharaIconList: no fade to play; the cells show at once");
    return;
  }
  // The cells wait for their turn in the fade.
  for (const auto& cell : ShownCells()) cell->gameObject()->SetActive(false);
  anime->Play(kFade);
}

void CharaIconList::PlayIcon(int32_t index) {
  // The sign is tested before the cast, since a negative index would become a huge size_t. _shown
  // has the length of _charaIconAry, so this check also covers the access below.
  if (index < 0 || static_cast<size_t>(index) >= _shown.size() ||
      !_shown[static_cast<size_t>(index)])
    return;
  if (CharaIcon* cell = _charaIconAry[static_cast<size_t>(index)].get()) {
    // A cell that is already on is left alone, so a repeated message does not disturb its fade.
    if (cell->gameObject()->activeSelf()) return;
    // Shown again, it fades in.
    cell->gameObject()->SetActive(true);
  }
}

void CharaIconList::SetAnimationEnd() {
  if (auto* anime = gameObject()->GetComponent<engine::Animator>()) anime->Play(kFadeStop);
  for (const auto& cell : ShownCells()) {
    // Switching the cell on comes first: it may start the fade through OnEnable, and
    // SetAnimationEnd then replaces that with the finished state. In the other order a cell could
    // be left hidden while its animator is set.
    cell->gameObject()->SetActive(true);
    cell->SetAnimationEnd();
  }
}

void CharaIconList::PlayEnd() {
  if (_callback) _callback();
}

void CharaIconList::HideIcon(CharaIcon& icon) {
  icon.gameObject()->SetActive(false);
}

// Turns messages sent by name into calls. For "PlayIcon" the number argument is the cell index,
// cut to an integer; an unknown name returns false to report it as not handled.
bool CharaIconList::OnMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "PlayIcon") {
    PlayIcon(static_cast<int32_t>(arg.number));
    return true;
  }
  if (method != "PlayEnd") return false;
  PlayEnd();
  return true;
}

void CharaIconList::ReadProperties(const engine::PropertyReader& reader) {
  reader.BindList("_charaIconAry", _charaIconAry);
}

}  // namespace CharaIconListNp

PITCH_REGISTER_COMPONENT_AS(CharaIconListNp::CharaIcon, CharaIcon)
PITCH_REGISTER_COMPONENT_AS(CharaIconListNp::CharaIconList, CharaIconList)
