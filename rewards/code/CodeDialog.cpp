/*
 * Runs the promotion code window from opening to the answer for an entered code. The first open
 * loads the campaign counts and reward pictures and builds the window; a group with several
 * campaigns then starts on the list page, a group with one on the input page. Picking a list row
 * hands its container to the input page, whose Send posts the typed code and writes the returned
 * counts into that same container. IsComplete on those counts decides whether the page still takes
 * codes. The functions in Rewards keep one campaign holder and one window for the whole program.
 */
#include "rewards/code/CodeDialog.h"

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"
#include "rewards/present/StdPresent.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"
#include "ui/list/canvas/CanvasScrollControll.h"

namespace {

// Height of a reward row whose template has no RectTransform; other rows bring their own size.
constexpr float kRowStep = 0.6f;
constexpr const char* kSe = "se_0107";
constexpr const char* kSheets[] = {"common/c32_ui_v5.png", "common/hotaru.png"};
// One budget for both picture waits together, about ten seconds at 60 frames per second.
constexpr int32_t kLoadWaitFrames = 600;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kRed{0.9f, 0.2f, 0.2f, 1.0f};

// A null root, a missing path and a missing component all give null, so callers have a single
// pointer to test.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

// The window's routines run on the persistent behaviour because the first open starts before the
// window's own object exists.
engine::Component* Runner() {
  return GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
}

// The item picture of a reward that is no heroine: gold shows item 4, premium hearts item 1.
int32_t RewardItemId(const ObjectManager::ObjectData& reward) {
  // Type 2 carries the item number itself in _id. The 0 for types without an item picture makes
  // StartRewardLoads skip the request.
  switch (reward._type) {
    case 2:
      return static_cast<int32_t>(reward._id);
    case 3:
      return 4;
    case 5:
      return 1;
    default:
      return 0;
  }
}

// The reward's picture under "icon_set": a heroine's icon between her frames, else the item's
// icon under the item frame (gold shows item 4, premium hearts item 1).
void ShowRewardIcon(engine::SceneObject* row, const ObjectManager::ObjectData& reward) {
  engine::SceneObject* set = row->Find("icon_set");
  if (!set) return;
  const bool heroine = reward._type == 1;
  engine::SetShown(set->Find("icon_back_chara"), heroine);
  engine::SetShown(set->Find("icon_over_chara"), heroine);
  engine::SetShown(set->Find("icon_over"), !heroine);
  auto* icon = Part<engine::SpriteRenderer>(set, "icon");
  if (!icon) return;
  if (heroine) {
    // A heroine's _id packs character, pose and costume into one number, which has to be split
    // before the icon can be chosen.
    const StdChara::CharaPoseCostume look =
        StdChara::SplitPackedId(static_cast<int32_t>(reward._id));
    icon->SetSprite(SpriteManager::SetSprite_CharaIcon(look._charaId, look._pose, look._costume));
  } else {
    icon->SetSprite(SpriteManager::SetSprite(
        Resource::GetPath(Resource::Item, Resource::KindIcon, RewardItemId(reward)), 0));
  }
}

// "Name(costume)\n【★n rarity】" for a heroine, "name×count" for the rest.
std::string RewardName(const ObjectManager::ObjectData& reward) {
  // The star count is one below _extra, so a heroine with _extra 5 is shown as ★4. A missing
  // master, costume or rarity name leaves its place in the text empty.
  if (reward._type == 1) {
    const StdChara::CharaPoseCostume split =
        StdChara::SplitPackedId(static_cast<int32_t>(reward._id));
    const auto master = GameLib::GameMgr::GetCharaMasterData(split._charaId);
    const auto costume = GameLib::GameMgr::GetAppearanceData(
        split._charaId, StdChara::CharaFormat(split._pose, split._costume));
    const auto& names = StdChara::RARITY_NAME();
    const auto rarity = names.find(static_cast<StdChara::RARITY>(reward._extra));
    return (master ? master->_name.value_or("") : std::string()) + "(" +
           (costume ? costume->_name : std::string()) + ")\n【★" +
           std::to_string(reward._extra - 1) + " " +
           (rarity != names.end() ? rarity->second : std::string()) + "】";
  }
  // Gold and premium hearts are looked up under fixed ids, whatever _id says; types other than 3
  // and 5 are looked up as items. A type 3 reward with _num 500 thus gives the name of record 4 of
  // type 3, followed by "×500".
  const int32_t type = reward._type == 5 ? 5 : reward._type == 3 ? 3 : 2;
  const int32_t id = reward._type == 5   ? 1
                     : reward._type == 3 ? 4
                                         : static_cast<int32_t>(reward._id);
  const auto record = GameLib::GameMgr::GetObjectData2(type, id, -1, -1, 10000);
  const std::string name = record && record->_object_name ? *record->_object_name : std::string();
  return name + "×" + std::to_string(reward._num);
}

}  // namespace

// --- input page --------------------------------------------------------------------------------

void CodeDialog::CodeInputDialog::RewardList::Init(engine::SceneObject* obj) {
  // A null object is accepted quietly, as it means the page has no reward window; only a window
  // without its scroll list is logged.
  _obj = obj;
  _canvasScrollControll = Part<CanvasScrollControll>(obj, "Scroll View");
  if (CanvasScrollControll* list = _canvasScrollControll.get())
    list->Init();
  else if (obj)
    engine::LogError("CodeDialog: no canvas list at \"" + obj->Path() + "/Scroll View\"");
}

void CodeDialog::CodeInputDialog::RewardList::Setup(
    const std::vector<ObjectManager::ObjectData>& rewards) {
  CanvasScrollControll* list = _canvasScrollControll.get();
  if (list) {
    // The scroll position and the old cells are reset first, so the rewards of the campaign shown
    // before do not stay in the list.
    list->SetNormalizedScrollPosY(0.0f);
    list->ClearList();
  }
  _rewardListRowList.clear();
  for (const ObjectManager::ObjectData& reward : rewards) {
    engine::SceneObject* row = engine::Instantiate(kRewardRow, _obj.get());
    // The template is the same for each reward, so the loop ends at the first row that cannot be
    // made.
    if (!row) break;
    // The cell takes the row's own size.
    const auto* rect = row->GetComponent<engine::RectTransform>();
    const engine::Vec2 size = rect ? rect->sizeDelta() : engine::Vec2{0.0f, kRowStep};
    if (list) list->AddList(row, size.x, size.y);
    ShowRewardIcon(row, reward);
    if (auto* text = Part<TextUnit>(row, "Text")) text->SetText(RewardName(reward));
    _rewardListRowList.emplace_back(row);
  }
}

// The parts are looked up once and kept. A part the template lacks stays null, and the later
// methods test for that before using it.
void CodeDialog::CodeInputDialog::Init(engine::SceneObject* page) {
  _obj = page;
  _inputField = Part<InputTextField>(page, "InputField");
  _btnOk = Part<ButtonAction>(page, "btn_ok");
  _titleText = Part<TextUnit>(page, "Text_title_sub");
  _rewardList.Init(page ? page->Find("window") : nullptr);
  _resultInfoObj = page ? page->Find("resultInfo") : nullptr;
  _bannerText = Part<TextUnit>(page, "resultInfo/banner/_dytext");
  _textComplete = page ? page->Find("Text_complete") : nullptr;
  // The button keeps a pointer to this object, so the page must not outlive it.
  if (_btnOk) _btnOk->SetActionFunction([this] { Send(); });
}

// The campaign must not be null, since its master row is read at once. The page can be set up
// again for another campaign, so texts, rewards and the result banner are all reset here.
void CodeDialog::CodeInputDialog::Setup(std::shared_ptr<CodeDataContainer> campaign) {
  _codeDataContainer = std::move(campaign);
  const CodeDataM& row = *_codeDataContainer->_codeDataM;
  ReadStatus status;
  const auto rewards = ObjectManager::DecodeObject(row._reward, status);
  // A reward text that fails to decode is only logged; the page still opens with the rewards that
  // were read.
  if (!status)
    engine::LogError("code campaign " + std::to_string(row._eventId) + ": " + status.error());
  _rewardList.Setup(rewards);
  if (_titleText) _titleText->SetText("[" + row._eventName + "] Reward received.");
  engine::SetShown(_resultInfoObj.get(), false);
  if (InputTextField* field = _inputField.get()) {
    field->SetText("");
    field->SetPlaceholder(PLACE_HOLDER_TEXT, kGrey);
  }
  SetupComplete();
}

// Runs when the page is set up and again after an accepted code. With a limit of 1, the first
// success swaps the field and the button for the completed text.
void CodeDialog::CodeInputDialog::SetupComplete() {
  const bool complete = _codeDataContainer && _codeDataContainer->IsComplete();
  engine::SetShown(_textComplete.get(), complete);
  if (_btnOk) _btnOk->gameObject()->SetActive(!complete);
  if (_inputField) _inputField->gameObject()->SetActive(!complete);
}

void CodeDialog::CodeInputDialog::SetActive(bool shown) {
  engine::SetShown(_obj.get(), shown);
}

void CodeDialog::CodeInputDialog::Send() {
  // An empty field sends nothing, and a second press during a running request is ignored, so one
  // code is not posted twice.
  if (_sending || !_inputField || _inputField->GetText().empty() || !_codeDataContainer) return;
  if (engine::Component* runner = Runner()) runner->StartRoutine(SendCoroutine());
}

engine::Routine CodeDialog::CodeInputDialog::SendCoroutine() {
  // Send refuses to start while this is set, so each way out of the routine has to clear it or the
  // button would stay dead.
  _sending = true;
  // The routine holds its own reference, because the page may be set up for another campaign while
  // the request runs; the counts must still go to the campaign the code was sent for.
  const std::shared_ptr<CodeDataContainer> campaign = _codeDataContainer;
  // The request gets a pointer to this form. As a local of the coroutine it lives on in the
  // coroutine frame across the waits below.
  const Dict form{{"event_id", campaign->_codeDataM->_eventId},
                  {"code", _inputField ? _inputField->GetText() : std::string()},
                  {"platformType", 2}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("CodeInput", Common::GetWebServerURL(EXE_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  GameLib::GameMgr::GetInstance()->EndIndicatorPanel();
  const Dict* response = loader->GetResponceData("CodeInput");
  // A failed request has shown the engine's panel; the page stays as it was.
  if (!response) {
    _sending = false;
    co_return;
  }
  ReadStatus status;
  const CodeEntryAnswer answer =
      ParseCodeEntry(CastMethod::GetString(*response, "response_str", "", status), status);
  if (!status) {
    // An answer that does not read is no success: nothing is shown or counted.
    GameLib::ErrorPanelCtrl::GetInstance()->StartUnreadableAnswerPanel("code entry answer: " +
                                                                       status.error());
    _sending = false;
    co_return;
  }
  // A campaign the state answer did not mention has no counts yet, so an entry is made to take
  // them.
  if (!campaign->_codeResponseData)
    campaign->_codeResponseData = CodeResponseData{campaign->_codeDataM->_eventId, 0, 0};
  // The answer's numbers replace the held ones and are not added to them. This happens before the
  // error check, so a refused code updates the failure count too.
  campaign->_codeResponseData->_successCount = answer._successCount;
  campaign->_codeResponseData->_failureCountToday = answer._failureCountToday;
  if (answer._errorCode != 0) {
    // The refusal is shown as the field's placeholder, which is visible only while the field is
    // empty, hence the cleared text.
    if (InputTextField* field = _inputField.get()) {
      field->SetPlaceholder("Input error: " + answer._message, kRed);
      field->SetText("");
    }
    _sending = false;
    co_return;
  }
  std::string banner = REWARD_TEXT;
  // REWARD_TEXT must contain #NAME#: without it find returns npos and replace throws
  // std::out_of_range. The 6 is the length of that mark, and only its first occurrence is
  // replaced.
  banner.replace(banner.find("#NAME#"), 6, campaign->_codeDataM->_eventName);
  if (_bannerText) _bannerText->SetText(banner);
  engine::SetShown(_resultInfoObj.get(), true);
  AudioManager::PlaySe(kSe);
  engine::SceneObject* banner_obj = _resultInfoObj ? _resultInfoObj->Find("banner") : nullptr;
  engine::SetShown(banner_obj, true);
  auto* animator = banner_obj ? banner_obj->GetComponent<engine::Animator>() : nullptr;
  if (animator) {
    // The banner was only just shown, so its animator gets one frame to start before its time is
    // read; 1.0 marks the end of one run.
    co_await engine::NextFrame{};
    while (animator && animator->normalizedTime() < 1.0f) co_await engine::NextFrame{};
  }
  engine::SetShown(_resultInfoObj.get(), false);
  // Checked only after the banner, so the field and button do not change while it plays.
  SetupComplete();
  if (_inputField) _inputField->SetText("");
  _sending = false;
}

// --- campaign list -----------------------------------------------------------------------------

void CodeDialog::CodeListDialog::Init(engine::SceneObject* page, BtnFunc action) {
  _obj = page;
  _rowParent = page ? page->Find("contents/btn_set") : nullptr;
  _btnFunc = std::move(action);
}

void CodeDialog::CodeListDialog::Setup(
    const std::vector<std::shared_ptr<CodeDataContainer>>& campaigns) {
  _campaigns = campaigns;
  // Rows are kept and reused between calls. After three campaigns, a call with two fills the first
  // two rows again and leaves the third hidden.
  for (auto& row : _rows) engine::SetShown(row.get(), false);
  for (size_t i = 0; i < campaigns.size(); ++i) {
    if (_rows.size() < i + 1) {
      engine::SceneObject* row = engine::Instantiate(kListRow, _rowParent.get());
      if (!row) break;
      // A row's place depends only on its index, so it is set once, when the row is made: row 0 at
      // y 0, row 2 at y -1.5.
      row->SetLocalPosition({0.0f, -0.75f * static_cast<float>(i), -0.01f});
      _rows.emplace_back(row);
    }
    engine::SceneObject* row = _rows[i].get();
    // A kept row whose object has since been destroyed is passed over.
    if (!row) continue;
    if (auto* text = Part<TextUnit>(row, "Text"))
      text->SetText("【" + campaigns[i]->_codeDataM->_eventName + "】");
    if (auto* button = row->GetComponent<ButtonAction>()) {
      // The handler holds its own reference to the campaign, and reusing the row replaces the
      // handler along with the text.
      const std::shared_ptr<CodeDataContainer> campaign = campaigns[i];
      button->SetActionFunction([this, campaign] {
        if (_btnFunc) _btnFunc(campaign);
      });
    }
    row->SetActive(true);
  }
}

void CodeDialog::CodeListDialog::SetActive(bool shown) {
  engine::SetShown(_obj.get(), shown);
}

// Counts rows by their own active flag, which Setup sets for the rows in use; hiding the page does
// not touch that flag.
size_t CodeDialog::CodeListDialog::ShownRows() const {
  size_t shown = 0;
  for (const auto& row : _rows)
    if (row && row->activeSelf()) ++shown;
  return shown;
}

// --- window ------------------------------------------------------------------------------------

CodeDialog::~CodeDialog() = default;

bool CodeDialog::IsOpen() const {
  return _obj && _obj->activeSelf();
}

// Needs _obj to be built already. The list's handler may mention _btnClose before it is looked up
// below, because it reads the member only when a row is pressed.
void CodeDialog::FindObj() {
  _codeInputDialog.Init(_obj->Find("window_dialog/input"));
  _codeListDialog.Init(_obj->Find("window_dialog/select"),
                       [this](std::shared_ptr<CodeDataContainer> campaign) {
                         OpenCodeInputDialog(std::move(campaign));
                         // Closing the input page goes back to the list.
                         if (_btnClose)
                           _btnClose->SetActionFunction([this] {
                             // Going back also returns the button to its plain role, so the next
                             // press on the list closes the window.
                             _codeInputDialog.SetActive(false);
                             _codeListDialog.SetActive(true);
                             CloseToClose();
                           });
                       });
  _btnClose = Part<ButtonAction>(_obj.get(), "window_dialog/ButtonClose");
  CloseToClose();
}

void CodeDialog::CloseToClose() {
  if (_btnClose) _btnClose->SetActionFunction([this] { Close(); });
}

engine::Routine CodeDialog::OpenCoroutine(int32_t group_id) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  // Each way out of this routine has to end the indicator again, or it would stay over the screen.
  mgr->StartIndicatorPanel(0.5f);
  // Close only hides the window, so it is loaded and built once. After a failed load _obj is still
  // null and the next open tries again.
  if (!_obj) {
    co_await LoadCoroutine();
    // LoadCoroutine returns no result, so this flag is what tells whether the counts arrived.
    if (!_codeDataManager.IsEndLoadResponseDataFromDB()) {
      engine::LogError("CodeDialog: the campaign state did not load; the window stays shut");
      mgr->EndIndicatorPanel();
      co_return;
    }
    _obj = engine::Instantiate(kTemplate, nullptr);
    if (!_obj) {
      engine::LogError(std::string("CodeDialog: no ") + kTemplate);
      mgr->EndIndicatorPanel();
      co_return;
    }
    FindObj();
  }
  const auto campaigns = _codeDataManager.GetCodeDataContainerListByGroupId(group_id);
  if (campaigns && campaigns->size() > 1) {
    OpenListDialog(*campaigns);
  } else if (campaigns && !campaigns->empty()) {
    OpenCodeInputDialog(campaigns->front());
  }
  // The button may still be set to go back to the list from an earlier pick, so a fresh open
  // always gives it the closing role.
  CloseToClose();
  _obj->SetActive(true);
  mgr->EndIndicatorPanel();
}

// Requests pictures for the campaigns of all groups, not just the one being opened, because a
// later open of another group does not load again. One shared key lets LoadCoroutine wait for them
// together.
void CodeDialog::StartRewardLoads(engine::Component* runner) {
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  for (const auto& campaign : _codeDataManager.GetCodeDataContainerList()) {
    ReadStatus status;
    const auto rewards = ObjectManager::DecodeObject(campaign->_codeDataM->_reward, status);
    for (const ObjectManager::ObjectData& reward : rewards) {
      if (reward._type == 1) {
        const StdChara::CharaPoseCostume look =
            StdChara::SplitPackedId(static_cast<int32_t>(reward._id));
        assets->StartLoadAsset_CharaIcon(runner, look._charaId, look._pose, look._costume,
                                         LOAD_KEY);
      } else if (const int32_t item = RewardItemId(reward); item > 0) {
        assets->StartLoadAsset_Item(runner, Resource::GetImageId_fromItemId(item), LOAD_KEY);
      }
    }
  }
}

// The state request is started before the pictures, so both run at the same time, and its answer
// is read only after the picture wait.
engine::Routine CodeDialog::LoadCoroutine() {
  engine::Component* runner = Runner();
  std::shared_ptr<HttpLoader> loader;
  if (!_codeDataManager.IsEndLoadResponseDataFromDB()) {
    loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->AddRequest("Code", Common::GetWebServerURL(GET_URL));
    loader->StartRequest();
  }
  for (const char* sheet : kSheets) DelaySprite::RequestLoadImg(sheet);
  StartRewardLoads(runner);
  AudioManager::LoadSe(kSe);
  // A picture that never arrives leaves its icon empty rather than the window unopened.
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  int32_t budget = kLoadWaitFrames;
  while (!assets->IsEndLoadAsset(LOAD_KEY) && budget-- > 0) co_await engine::NextFrame{};
  while (DelaySprite::isNowLoading() && budget-- > 0) co_await engine::NextFrame{};
  // A wait that finishes by itself leaves the budget at 0 or more; only one that runs out takes it
  // below 0.
  if (budget < 0) engine::LogWarning("CodeDialog: reward pictures still loading; going on");
  if (!loader) co_return;
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("Code");
  // The request's panel has told the user; the state stays unloaded, so the window stays shut.
  if (!response) co_return;
  ReadStatus status;
  const auto states =
      ParseCodeStates(CastMethod::GetString(*response, "response_str", "", status), status);
  // Entries that could not be read are logged and left out, while the good ones are still applied
  // and the state counts as loaded.
  if (!status) engine::LogError("code states: " + status.error());
  _codeDataManager.SetCodeResponseDataList(states);
  _codeDataManager.EndLoadResponseDataFromDB();
}

// The two pages share one window, so each open method hides the other page before it shows its
// own.
void CodeDialog::OpenListDialog(const std::vector<std::shared_ptr<CodeDataContainer>>& campaigns) {
  _codeInputDialog.SetActive(false);
  _codeListDialog.Setup(campaigns);
  _codeListDialog.SetActive(true);
}

void CodeDialog::OpenCodeInputDialog(std::shared_ptr<CodeDataContainer> campaign) {
  _codeListDialog.SetActive(false);
  _codeInputDialog.Setup(std::move(campaign));
  _codeInputDialog.SetActive(true);
}

// Nothing is destroyed or forgotten here: the window object, its rows and the counts stay for the
// next open.
void CodeDialog::Close() {
  engine::SetShown(_obj.get(), false);
  _codeListDialog.SetActive(false);
  _codeInputDialog.SetActive(false);
}

namespace Rewards {

namespace {

// Members are destroyed in reverse order, so the dialog goes before the manager it was built on.
// Keep manager declared above dialog.
struct Campaigns {
  CodeDataManager manager;
  DateTime next_refresh;
  bool built = false;
  std::unique_ptr<CodeDialog> dialog;
};

// Created at the first call and shared by the functions below.
Campaigns& State() {
  static Campaigns state;
  return state;
}

}  // namespace

CodeDataManager& CodeCampaigns() {
  Campaigns& state = State();
  const DateTime now = TimeManager::GetNowDateTime();
  // Built at the first use and again once the clock reaches the next campaign start. With a next
  // start of 12:00, a call at 11:59 returns the held list and one at 12:00 reads the master again.
  if (!state.built || !(now < state.next_refresh)) {
    state.manager.BuildFromMaster(now, state.next_refresh);
    state.built = true;
  }
  return state.manager;
}

std::vector<int32_t> CodeGroups() {
  return CodeCampaigns().GetGroupIdList();
}

void OpenCodeWindow(int32_t group_id) {
  Campaigns& state = State();
  // Brings the campaigns up to date before the routine looks up the group.
  CodeDataManager& manager = CodeCampaigns();
  if (!state.dialog) state.dialog = std::make_unique<CodeDialog>(manager);
  if (engine::Component* runner = Runner())
    runner->StartRoutine(state.dialog->OpenCoroutine(group_id));
}

// Null until OpenCodeWindow has been called once. A dialog that exists may still be hidden or
// loading, which IsOpen tells apart.
CodeDialog* OpenedCodeWindow() {
  return State().dialog.get();
}

}  // namespace Rewards
