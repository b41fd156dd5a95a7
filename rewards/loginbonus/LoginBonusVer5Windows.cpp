/*
 * Fills and shows the login bonus's reward window and its two detail windows from reward rows.
 * Init has to come first: it looks up the parts below the given root and keeps references to them,
 * which Setup then writes a row into. Open and Close only switch the root object's active flag,
 * and IsOpen reads that same flag, so there is no separate open state to keep in step. The row's
 * _objectType decides which master data supplies the names and which icon is drawn. The detail
 * windows also route closing through the back-key list.
 */
#include "rewards/loginbonus/LoginBonusVer5Windows.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "rewards/loginbonus/LoginBonusParts.h"
#include "ui/control/ButtonAction.h"

namespace {

// Types outside these three have no picture, so the receive window hides its icon for them.
bool Drawn(const LoginBonusRewardDataM& row) {
  return row._objectType == LoginBonusRewardDataM::kTypeChara ||
         row._objectType == LoginBonusRewardDataM::kTypeItem ||
         row._objectType == LoginBonusRewardDataM::kTypeGold;
}

void SetIcon(const engine::ObjRef<engine::SceneObject>& holder, const LoginBonusRewardDataM& row,
             ObjectIcon::SIZE size) {
  if (auto* icon = holder ? holder->GetComponent<ObjectIcon>() : nullptr)
    icon->SetIconObject(row._objectType, row._objectId, size, ObjectIcon::FRAME::NOT_TOUCH);
}

// Gives an empty string both when the master is missing and when it has no name, so callers can
// join the result without a check.
std::string CharaName(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  return master && master->_name ? *master->_name : std::string();
}

// A costume is keyed by heroine, pose and costume together; an unknown combination gives an empty
// name.
std::string CostumeName(const LoginBonusAppearance& look) {
  const auto costume =
      GameLib::GameMgr::GetCharaAppearanceDataM(look.chara_id, look.pose, look.costume);
  return costume ? costume->_name : std::string();
}

}  // namespace

// --- receive window -----------------------------------------------------------------------------

std::string LoginBonusVer5ReceiveAnime::RewardName(const LoginBonusRewardDataM& row) {
  // A heroine's _objectId packs her id, pose and costume, so it must be split before any master
  // lookup.
  if (row._objectType == LoginBonusRewardDataM::kTypeChara) {
    const auto look = LoginBonusAppearance::Split(row._objectId);
    return CharaName(look.chara_id) + "(" + CostumeName(look) + ")";
  }
  if (row._objectType != LoginBonusRewardDataM::kTypeItem &&
      row._objectType != LoginBonusRewardDataM::kTypeGold)
    return {};
  // Gold takes the same path as items: IconItemId() gives the id its name is looked up by. An item
  // named "Gem" with _objectNum 5 reads "Gem×5"; without master data only "×5" remains.
  const auto item = ItemManager::GetItemData(row.IconItemId());
  return (item ? item->_item_name : std::string()) + "×" + Common::GetValueCommaStr(row._objectNum);
}

// Leaves the window active, so IsOpen() is true right after it, whereas the detail windows start
// hidden. With a null root the references stay empty, and Open and Close then have no object to
// switch.
void LoginBonusVer5ReceiveAnime::Init(engine::SceneObject* root) {
  _obj = root;
  if (!root) {
    engine::LogError("login bonus: no receive window");
    return;
  }
  root->SetActive(true);
  _imageTitle = LoginBonusParts::Find<engine::SpriteRenderer>(root, "title");
  _imageIconBG = root->Find("icon_bg");
  _imageIcon = root->Find("icon_bg/_icon");
  _imageIconOver = root->Find("icon_bg/icon_over");
  _textName = LoginBonusParts::Find<TextUnit>(root, "_dytext_itemName");
  _specialEffect = root->Find("special");
}

void LoginBonusVer5ReceiveAnime::Setup(
    const LoginBonusVer5DataManager::LoginBonusDataContainer& container) {
  // The title belongs to the calendar and not to the day, so it is set before the row is checked
  // and also shows above an empty window.
  LoginBonusParts::ShowTitle(_imageTitle.get(), container._spriteTitle);
  const auto row = container.TodayRow();
  if (!row) {
    // A day the masters lack: an empty window rather than another day's reward.
    if (_textName) _textName->SetText("");
    if (_imageIcon) _imageIcon->SetActive(false);
    if (_specialEffect) _specialEffect->SetActive(false);
    return;
  }
  // The effect and the icon's visibility are set before the early return below, so they follow the
  // new row even when its type has no picture.
  if (_specialEffect) _specialEffect->SetActive(row->IsSpecial());
  if (_imageIcon) _imageIcon->SetActive(Drawn(*row));
  if (!Drawn(*row)) return;
  const bool chara = row->_objectType == LoginBonusRewardDataM::kTypeChara;
  // A heroine stands on the warm back in the gold frame; an item has no back.
  const auto picture = [chara](const engine::ObjRef<engine::SceneObject>& obj, const char* name) {
    // Passing nullptr for an item matters because the special calendars reuse one window: without
    // it, the heroine back of the calendar before would stay behind the item.
    auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer)
      renderer->SetSprite(
          chara ? DelaySprite::GetSprite(LoginBonusVer5Define::DELAY_SPRITE_NAME, name) : nullptr);
  };
  picture(_imageIconBG, "face120_back");
  picture(_imageIconOver, "face120_border_touchable");
  if (_imageIconOver) _imageIconOver->SetActive(chara);
  SetIcon(_imageIcon, *row, ObjectIcon::SIZE::SIZE_120);
  if (_textName) _textName->SetText(RewardName(*row));
}

void LoginBonusVer5ReceiveAnime::Open() {
  AudioManager::PlaySe(LoginBonusVer5Define::RECEIVE_SE);
  if (_obj) _obj->SetActive(true);
}

void LoginBonusVer5ReceiveAnime::Close() {
  if (_obj) _obj->SetActive(false);
}

bool LoginBonusVer5ReceiveAnime::IsOpen() const {
  return _obj && _obj->activeSelf();
}

// --- details ------------------------------------------------------------------------------------

BackButtonAction LoginBonusVer5DetailBase::CloseAction() {
  // Open and the buttons both build their entry here, so the registered one and the invoked one
  // carry the same owner and name. The action captures this, so the window must outlive its entry.
  return {this, "LoginBonusVer5Detail", [this] { Close(); }};
}

void LoginBonusVer5DetailBase::Init(engine::SceneObject* root) {
  _obj = root;
  if (!root) {
    engine::LogError("login bonus: a detail window is missing");
    return;
  }
  root->SetActive(false);
  _btnClose = LoginBonusParts::Find<ButtonAction>(root, "dialog/btn_close");
  _btnBack = LoginBonusParts::Find<ButtonAction>(root, "alpha_dark");
  _textDetail = LoginBonusParts::Find<TextUnit>(root, "dialog/window/_Text_detail");
  // FindObj runs only after _obj is set and known to be non-null, because the overrides use _obj
  // without a check.
  FindObj();
  for (const auto& button : {_btnClose, _btnBack}) {
    if (!button) continue;
    button->SetDecisionState(ButtonAction::State::NONE);
    // The buttons go through the back-key list instead of calling Close() directly, so a press and
    // the back key take the same path.
    button->SetActionFunction(
        [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(CloseAction()); });
  }
}

void LoginBonusVer5DetailBase::Open() {
  if (_obj) _obj->SetActive(true);
  BackButtonInterfaceClass::RegisterBackButtonFunc(CloseAction());
}

void LoginBonusVer5DetailBase::Close() {
  // A second Close() stops here, which keeps the close action to one run per opening. The action
  // runs before the object is switched off, so IsOpen() is still true inside it.
  if (!IsOpen()) return;
  if (_closeFunc) _closeFunc();
  _obj->SetActive(false);
}

bool LoginBonusVer5DetailBase::IsOpen() const {
  return _obj && _obj->activeSelf();
}

void LoginBonusVer5DetailItem::FindObj() {
  _imageIcon = _obj->Find("dialog/window/icon_bg/_icon");
  _textName = LoginBonusParts::Find<TextUnit>(_obj.get(), "dialog/window/_Text_name");
}

void LoginBonusVer5DetailItem::Setup(const LoginBonusRewardDataM& row) {
  // Heroine rows belong to the other detail window, so they change nothing here.
  if (row._objectType != LoginBonusRewardDataM::kTypeItem &&
      row._objectType != LoginBonusRewardDataM::kTypeGold)
    return;
  SetIcon(_imageIcon, row, ObjectIcon::SIZE::SIZE_120);
  const auto item = ItemManager::GetItemData(row.IconItemId());
  if (_textName) _textName->SetText(item ? item->_item_name : std::string());
  if (_textDetail) _textDetail->SetText(item ? item->_item_text : std::string());
}

void LoginBonusVer5DetailChara::FindObj() {
  _naviChara = LoginBonusParts::Find<NaviChara>(_obj.get(), "_chara/_naviChara");
}

void LoginBonusVer5DetailChara::Setup(const LoginBonusRewardDataM& row) {
  if (row._objectType != LoginBonusRewardDataM::kTypeChara) return;
  // The packed id yields three values: the navigator needs all of them to dress the heroine, and
  // the texts below look up her name and costume with the same ones.
  const auto look = LoginBonusAppearance::Split(row._objectId);
  if (NaviChara* navi = _naviChara.get()) {
    navi->SetChara(look.chara_id, look.pose, look.costume,
                   static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
    navi->_mouse_anim = false;
  }
  // Works on a copy of the format, so each Setup starts with both placeholders in place. A name
  // the masters lack leaves a blank, not the placeholder.
  std::string text = DETAIL_TEXT_FORMAT;
  LoginBonusParts::ReplaceAll(text, "#NAME#", CharaName(look.chara_id));
  LoginBonusParts::ReplaceAll(text, "#COSTUME#", CostumeName(look));
  if (_textDetail) {
    // The format contains colour tags, so the label needs markup switched on.
    _textDetail->UseMarkup();
    _textDetail->SetText(text);
  }
}
