/*
 * Runs a uniform picker as one coroutine: it refreshes the cached settings block when that is due,
 * builds the list of uniforms to show, loads their pictures, opens the window and then waits frame
 * by frame for an answer. Button and back-button handlers send nothing themselves; they change the
 * chosen colour, open or close the sub-windows, or set _is_ok or _is_cancel, which the coroutine
 * picks up. Create comes before StartDlg, because its Init finds the top_obj without which the
 * coroutine ends at once. The colour is sent on OK alone, and _is_end turns true after that
 * request has finished.
 */
#include "league/select/settings/LeagueUniformSettingDialog.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/gui/ScrollView.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace League2Select {
namespace {

// The fetch and the OK request share this key; each has its own loader, so they never meet in one
// queue.
constexpr const char* kRequestKey = "LeagueSettingDialog";
// This path and the two after it are looked up from _top_obj, not from the dialog's own object.
constexpr const char* kSelectedView = "window_dialog/window_uniform/uniform_selected";
constexpr const char* kPullDown = "uniform_scrollview";
constexpr const char* kLockMsg = "lock_msg_dlg";
constexpr float kRowGap = 0.08f;
// The dialog's image sheet, loaded ahead.
constexpr const char* kUiSheet = "common/c32_ui_v5.png";

// Does nothing for a null object, so callers pass Find results straight in; an object without a
// ButtonAction gets one.
void OnUniformButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetOrAddComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

// Unlike the button helper this adds no component. A null sprite is passed on, so a uniform
// without a picture does not keep showing the previous one.
void SetImage(engine::SceneObject* obj, std::shared_ptr<engine::Sprite> sprite) {
  if (auto* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) {
    renderer->SetSprite(std::move(sprite));
  }
}

// Resets the caller's pointer as well, which makes a second call do nothing; OnDestroy can
// therefore run it on entries the buttons have already removed.
void RemoveEntry(std::shared_ptr<BackButtonInterfaceClass>& entry) {
  if (entry) BackButtonInterfaceClass::RemoveInterfaceClass(entry);
  entry.reset();
}

// Asked for again at each use instead of being kept, since a server reply can replace the block.
// May be null, and both callers check for that.
std::shared_ptr<const LeagueSettingDataLocal> SettingsBlock() {
  return GameLib::UserDataManager::GetInstance()->Get<LeagueSettingDataLocal>(
      GameLib::UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL);
}

}  // namespace

// Returns null when the template can't be instantiated. A given src_obj is reused, along with a
// dialog component already on it, and Init puts it back to its starting state.
LeagueUniformSettingDialog* LeagueUniformSettingDialog::Create(engine::SceneObject* parent_obj,
                                                               engine::SceneObject* src_obj) {
  engine::SceneObject* obj = src_obj ? src_obj : engine::Instantiate(TEMPLATE);
  if (!obj) {
    engine::LogError(std::string("LeagueUniformSettingDialog: no template ") + TEMPLATE);
    return nullptr;
  }
  auto* dialog = obj->GetOrAddComponent<LeagueUniformSettingDialog>();
  dialog->Init();
  if (parent_obj) obj->SetParent(parent_obj, false);
  return dialog;
}

// Leaves the Mask as the one child of top_obj switched on; the coroutine shows the rest once its
// data is ready.
void LeagueUniformSettingDialog::Init() {
  for (engine::SceneObject* child : gameObject()->children()) child->SetActive(false);
  gameObject()->SetActive(true);
  _top_obj = gameObject()->Find("top_obj");
  if (_top_obj) {
    for (engine::SceneObject* child : _top_obj->children()) child->SetActive(false);
    engine::SetShown(_top_obj->Find("Mask"), true);
  }
  _uniform_node_list.clear();
}

// The flags are cleared before the routine starts: an _is_ok or _is_cancel left from an earlier
// run would end the wait at once, and the routine's early exit must be able to set _is_end again.
void LeagueUniformSettingDialog::StartDlg(bool is_auto_destroy) {
  _is_auto_destroy = is_auto_destroy;
  _is_end = false;
  _is_cancel = false;
  _is_ok = false;
  StartRoutine(MainCoroutine());
}

// Takes the whole object away, also when it was the caller's src_obj.
void LeagueUniformSettingDialog::Destroy() {
  engine::Destroy(gameObject());
}

// The registered back actions capture this, so they have to go with the dialog, whichever
// sub-window was open.
void LeagueUniformSettingDialog::OnDestroy() {
  RemoveEntry(_lock_msg_back);
  RemoveEntry(_pull_down_back);
  RemoveEntry(_dialog_back);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
}

// Searches the shown nodes, not the full uniform list: null also means a uniform that is neither
// unlocked nor in its open time, or that BuildNodes has not run yet.
std::shared_ptr<const UniformDataM> LeagueUniformSettingDialog::GetUniformDataM(
    UNIFORM_COLOR_TYPE type) const {
  for (const UNIFORM_NODE& node : _uniform_node_list) {
    if (node._uniform_data_m->GetUniformColorType() == type) return node._uniform_data_m;
  }
  return nullptr;
}

// Null has two meanings here: no node for the colour, or a node without a picture.
std::shared_ptr<engine::Sprite> LeagueUniformSettingDialog::GetUniformSprite(
    UNIFORM_COLOR_TYPE type) const {
  for (const UNIFORM_NODE& node : _uniform_node_list) {
    if (node._uniform_data_m->GetUniformColorType() == type) return node._sprite;
  }
  return nullptr;
}

// Being listed is not being unlocked: a uniform in its open time has a node but gives false here.
bool LeagueUniformSettingDialog::IsUnlockUniformColorType(UNIFORM_COLOR_TYPE type) const {
  return std::find(_unlock_uniform_type_list.begin(), _unlock_uniform_type_list.end(), type) !=
         _unlock_uniform_type_list.end();
}

UNIFORM_COLOR_TYPE LeagueUniformSettingDialog::ColourInForce() const {
  auto block = SettingsBlock();
  return block ? block->GetLeagueUserSettingDataI().GetSelectUniformColorType()
               : UNIFORM_COLOR_TYPE::TYPE_0;
}

void LeagueUniformSettingDialog::BuildNodes() {
  _uniform_node_list.clear();
  auto block = SettingsBlock();
  // Without a block (a failed fetch) nothing is unlocked; uniforms in their open time still show.
  _unlock_uniform_type_list =
      block ? block->GetUnlockUniformColorTypeList() : std::vector<UNIFORM_COLOR_TYPE>{};
  // Of three uniforms, one unlocked, one locked but in its open time and one neither, the first
  // gets an unlocked node, the second a locked one and the third none. The nodes keep the order of
  // the master list.
  for (const auto& row : *GameLib::GameMgr::GetUniformDataMList()) {
    const bool is_unlock = IsUnlockUniformColorType(row->GetUniformColorType());
    if (is_unlock || row->IsOpenTime()) _uniform_node_list.emplace_back(row, is_unlock);
  }
}

// The choice is stored before the view is looked up, so it holds even when the window lacks that
// view. If TYPE_0 has no node either, it is still stored, with an empty name and no picture.
void LeagueUniformSettingDialog::SetSelectUniform(UNIFORM_COLOR_TYPE type) {
  if (!GetUniformDataM(type)) type = UNIFORM_COLOR_TYPE::TYPE_0;
  _select_uniform_color_type = type;
  engine::SceneObject* view = _top_obj ? _top_obj->Find(kSelectedView) : nullptr;
  if (!view) return;
  auto row = GetUniformDataM(type);
  SetImage(view->Find("Image"), GetUniformSprite(type));
  Common::SetFindTextVal2(view, "Text", row ? row->GetName() : std::string());
}

void LeagueUniformSettingDialog::HidePullDown() {
  engine::SetShown(_top_obj ? _top_obj->Find(kPullDown) : nullptr, false);
  RemoveEntry(_pull_down_back);
}

// Rows are rebuilt at each opening, so the selected mark follows the latest choice.
void LeagueUniformSettingDialog::StartSelectUniformPullDown() {
  engine::SceneObject* pull_down = _top_obj ? _top_obj->Find(kPullDown) : nullptr;
  engine::SceneObject* content =
      pull_down ? pull_down->Find("Scroll View/Viewport/Content") : nullptr;
  engine::SceneObject* row_template = pull_down ? pull_down->Find("Scroll_Node/uniform") : nullptr;
  if (!content || !row_template) {
    engine::LogError("LeagueUniformSettingDialog: the pull-down lacks its content or row");
    return;
  }
  // Destroying a child changes the content's child list, so the loop walks a copy.
  const std::vector<engine::SceneObject*> old_rows(content->children().begin(),
                                                   content->children().end());
  for (engine::SceneObject* child : old_rows) engine::DestroyImmediate(child);
  engine::SetShown(pull_down->Find("Scroll_Node"), false);
  // Rows stack down from the content's top edge; the content is as tall as its rows, so the
  // scroll view moves them when more rows come than its view holds.
  const auto* row_box =
      Common::GetFindGameObjComponent_formPath<engine::BoxCollider2D>(row_template, "bg");
  // Without a collider the step is 0.6 + 0.08 = 0.68. The half step below centres each row in its
  // slot: rows sit at -0.34, -1.02 and -1.70, and three rows make the content 2.04 tall.
  const float row_step = (row_box ? row_box->size().y : 0.6f) + kRowGap;
  int rows = 0;
  for (const UNIFORM_NODE& node : _uniform_node_list) {
    engine::SceneObject* row = engine::Instantiate(row_template, content);
    row->SetLocalPosition({0.0f, -row_step * (static_cast<float>(rows++) + 0.5f), 0.0f});
    const UNIFORM_COLOR_TYPE type = node._uniform_data_m->GetUniformColorType();
    const bool is_selected = type == _select_uniform_color_type;
    SetImage(row->Find("Image"), node._sprite);
    Common::SetFindTextVal2(row, "Text", node._uniform_data_m->GetName());
    // An unlocked row shows either its selected mark or its select button. A locked row never gets
    // the select button, but shows both marks if it is the colour in force.
    engine::SetShown(row->Find("selected"), is_selected);
    engine::SetShown(row->Find("select"), !is_selected && node._is_unlock);
    engine::SetShown(row->Find("locked"), !node._is_unlock);
    OnUniformButton(row->Find("select"), [this, type] {
      SetSelectUniform(type);
      HidePullDown();
    });
    // The node is captured by copy, so the handler does not depend on the vector's storage, which
    // BuildNodes can refill.
    OnUniformButton(row->Find("locked/icon"), [this, node] { StartLockMsgDlg(node); });
    row->SetActive(true);
  }
  if (auto* rect = content->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, row_step * static_cast<float>(rows)});
  // Position 1 is the top; it is set after the content has its new height.
  if (auto* view = pull_down->Find("Scroll View"))
    if (auto* scroll = view->GetComponent<engine::ScrollView>())
      scroll->SetVerticalNormalizedPosition(1.0f);
  // Opening the list twice must not leave the earlier back entry registered.
  RemoveEntry(_pull_down_back);
  _pull_down_back = BackButtonInterfaceClass::RegisterBackButtonFunc(
      {this, "LeagueUniformSettingDialog.pull_down", [this] {
         _pull_down_back.reset();
         engine::SetShown(_top_obj->Find(kPullDown), false);
       }});
  OnUniformButton(pull_down->Find("Mask"), [this] {
    AudioManager::PlaySe("se_0002");
    HidePullDown();
  });
  pull_down->SetActive(true);
}

// Lies over the pull-down, which stays open with its own back entry; closing the message leads
// back to the list.
void LeagueUniformSettingDialog::StartLockMsgDlg(const UNIFORM_NODE& node) {
  engine::SceneObject* dlg = _top_obj ? _top_obj->Find(kLockMsg) : nullptr;
  if (!dlg) return;
  engine::SceneObject* text = dlg->Find("window/window_txt/Text_openConditions");
  if (auto* mesh = text ? text->GetComponent<engine::TextLabel>() : nullptr)
    mesh->SetRichText(true);  // the condition's colour markers
  Common::SetFindTextVal2(dlg, "window/window_txt/Text_openConditions",
                          TextUtil::GetGameText(node._uniform_data_m->GetLockMsg(), 0, false));
  auto close = [this] {
    engine::SetShown(_top_obj->Find(kLockMsg), false);
    RemoveEntry(_lock_msg_back);
  };
  RemoveEntry(_lock_msg_back);
  _lock_msg_back = BackButtonInterfaceClass::RegisterBackButtonFunc(
      {this, "LeagueUniformSettingDialog.lock_msg", [this] {
         _lock_msg_back.reset();
         engine::SetShown(_top_obj->Find(kLockMsg), false);
       }});
  for (const char* path : {"mask", "window/btn_close"}) {
    OnUniformButton(dlg->Find(path), [close] {
      AudioManager::PlaySe("se_0002");
      close();
    });
  }
  dlg->SetActive(true);
}

// Sets exactly one of the two flags, which ends the wait in MainCoroutine.
void LeagueUniformSettingDialog::EndDialog(bool is_ok) {
  _is_ok = is_ok;
  _is_cancel = !is_ok;
}

void LeagueUniformSettingDialog::SetupButtons() {
  // Registered before the window is looked up, so the dialog can still be cancelled when
  // window_dialog is absent.
  _dialog_back =
      BackButtonInterfaceClass::RegisterBackButtonFunc({this, "LeagueUniformSettingDialog", [this] {
                                                          _dialog_back.reset();
                                                          EndDialog(false);
                                                        }});
  engine::SceneObject* window = _top_obj->Find("window_dialog");
  if (!window) return;
  OnUniformButton(window->Find("btn_yes"), [this] {
    // Removed first, so a back press can no longer turn this OK into a cancel.
    RemoveEntry(_dialog_back);
    EndDialog(true);
  });
  OnUniformButton(window->Find("btn_close"), [this] {
    AudioManager::PlaySe("se_0002");
    RemoveEntry(_dialog_back);
    EndDialog(false);
  });
  OnUniformButton(window->Find("window_uniform"), [this] { StartSelectUniformPullDown(); });
}

engine::Routine LeagueUniformSettingDialog::MainCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr || !_top_obj) {
    engine::LogError("LeagueUniformSettingDialog: no game manager or no top_obj");
    _is_end = true;
    co_return;
  }
  mgr->StartIndicatorPanel(0.5f);
  if (!mgr->Loacl_data().Load()) engine::LogWarning("LeagueUniformSettingDialog: no local data");
  DelaySprite::RequestLoadImg(kUiSheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  // When this gives false no request is made and the block already cached is used.
  if (GameLib::UserDataManager::GetInstance()->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(
          false)) {
    // The block comes back through the reply's system step; the body is not read.
    auto loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->AddRequest(kRequestKey, Common::GetWebServerURL(GET_SETTING_PATH));
    loader->StartRequest();
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  }
  BuildNodes();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // A row without a picture item (id 0, the row's default) asks for none and shows none.
  for (const UNIFORM_NODE& node : _uniform_node_list) {
    if (const int32_t item = node._uniform_data_m->GetImgItemId(); item > 0)
      assets->StartLoadAsset_Item(this, item, ASSET_CTRL_KEY);
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  // Runs after the wait for every load under the key, and by reference, so the sprite lands in the
  // stored node.
  for (UNIFORM_NODE& node : _uniform_node_list) {
    if (const int32_t item = node._uniform_data_m->GetImgItemId(); item > 0)
      node._sprite = assets->Load2_item(item);
  }
  SetupButtons();
  engine::SetShown(_top_obj->Find("Mask"), true);
  engine::SetShown(_top_obj->Find("window_dialog"), true);
  // Must follow the sprite loop, because the selected view takes its picture from the node at this
  // moment.
  SetSelectUniform(ColourInForce());
  _top_obj->SetActive(true);
  // Over the settings window that opened it: drawn and touched above it.
  DialogLayer::Raise(gameObject());
  mgr->EndIndicatorPanel();
  while (!_is_ok && !_is_cancel) co_await engine::NextFrame{};
  // The send is awaited before _is_end is set, so a caller polling IsEnd sees the end only after
  // the request is done.
  if (_is_ok) {
    engine::Routine ok = OkCoroutine();
    co_await ok;
  }
  _top_obj->SetActive(false);
  _is_end = true;
  if (_is_auto_destroy) Destroy();
}

engine::Routine LeagueUniformSettingDialog::OkCoroutine() {
  // Confirming the colour already in force sends nothing: with TYPE_0 in the block and TYPE_0
  // chosen, the dialog just closes.
  if (_select_uniform_color_type == ColourInForce()) co_return;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  mgr->StartIndicatorPanel(0.5f);
  // The enum travels as its integer value. The dictionary lives in the coroutine's frame until the
  // wait below is over, so the pointer given to AddRequest stays valid.
  Dict fields{
      {"select_league_uniform_color_type", static_cast<int32_t>(_select_uniform_color_type)}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(kRequestKey, Common::GetWebServerURL(SET_UNIFORM_PATH), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  mgr->EndIndicatorPanel();
}

}  // namespace League2Select
