/*
 * Runs one board screen from loading to leaving: it gathers the header row, graph, pictures and
 * server record, shows the nodes, and sends charges, conversions and releases. InitScene starts
 * the load coroutine, IsStartSceneOK holds the scene back until that coroutine sets _isLoadEnd,
 * and StartScene then connects the windows to the loaded board. Points spent here leave the local
 * balance at once, while the charges wait in _chargeDic for the next board request. Answers come
 * back through onGetPHPResponse or TakeSharedRecords, and only then are panels and nodes redrawn.
 * Every wait is a coroutine that yields frame by frame, so state may change between two steps of a
 * load.
 */
#include "board/scene/LumenBoardManager.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdio>
#include <iterator>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "board/BoardHooks.h"
#include "board/data/LMBMasterDataHolder.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/NodeReleaseEffect.h"
#include "board/windows/ConfirmLUXPt.h"
#include "board/windows/ConfirmSpecialItem.h"
#include "board/windows/EffectShowStripeText.h"
#include "board/windows/LMBoardChange.h"
#include "board/windows/LMBoardInfoPanels.h"
#include "board/windows/node/LMBoardNodeWindow.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/SceneManager.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/StdChara.h"
#include "data/item/ItemData.h"
#include "data/master/InstallMasterFile.h"
#include "data/story/StoryStart.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "navi/league/LeagueCharaEffect.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "net/codec/CastMethod.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "rewards/present/PresentBoxOverConfirm.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/Pinch.h"

namespace LumenBoard {

namespace {

using DataType = GameLib::UserDataManager::DataType;

// Asks the asset server for a text unless the data loader holds it already.
void LoadText(const std::string& path, std::shared_ptr<std::optional<std::string>> out) {
  const std::string url = Common::GetDataServerURL(path, "");
  // Held data that is not a std::string falls through to the download below.
  if (const auto held = DataLoaderMgr::GetHoldData(url)) {
    if (const auto* text = std::any_cast<std::string>(&*held)) {
      *out = *text;
      return;
    }
  }
  // The callback captures only the shared pointer, so it can still write its result when the
  // coroutine that asked for the text is already gone.
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::TEXT, url, {},
      [out](bool success, int32_t, const std::string&, const std::any& data, const std::any&) {
        // The pointer form of any_cast yields null instead of throwing when the data holds another
        // type.
        const auto* text = std::any_cast<std::string>(&data);
        // A failed download is done too: an empty text that the graph refuses.
        *out = success && text ? *text : std::string();
        if (!success) engine::LogError("LumenBoardManager: a board text did not download");
      });
}

// A scenario id of a header's list: a positive number ("-1" ends the list).
bool IsScenarioId(const std::string& id) {
  // The whole text has to be a number: "12a" parses as 12 but stops before the end and is refused.
  // Empty and overflowing texts give an error code, and "-1" fails the last test.
  int64_t adv = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), adv);
  return error == std::errc() && end == id.data() + id.size() && adv > 0;
}

// Without a title hook every scenario counts as held, so the load neither reads scenarios ahead
// nor waits for them.
bool IsScenarioInfoHeld(const std::string& id) {
  const auto& title = BoardHooks::Get().scenario_title;
  return !title || title(id).has_value();
}

bool IsReadingScenarioInfo() {
  const auto& reading = BoardHooks::Get().is_reading_scenario_info;
  return reading && reading();
}

}  // namespace

// Asks the hook to read each scenario and notes its id for the release in DestoryScene. An id that
// comes up again is read again but noted only once. Without the hook nothing is read, so nothing
// is noted either.
void LumenBoardManager::ReadScenarioInfos(const std::vector<std::string>& adv_ids) {
  const auto& read = BoardHooks::Get().read_scenario_info;
  if (!read) return;
  for (const std::string& adv_id : adv_ids) {
    read(adv_id);
    if (std::find(_loadAdvIds.begin(), _loadAdvIds.end(), adv_id) == _loadAdvIds.end())
      _loadAdvIds.push_back(adv_id);
  }
}

// Gives null while another kind of scene is the current one, because the cast then fails; callers
// have to test the result.
LumenBoardManager* LumenBoardManager::Active() {
  return dynamic_cast<LumenBoardManager*>(CommonManager::Instance());
}

// Heroine 7 and board 2 give "lumenboard/0007_2.graphdat". Even two numbers of eleven characters
// make 43 characters, which fit the buffer with the closing zero.
std::string LumenBoardManager::GraphPath(int32_t chara_id, int32_t board_number) {
  char path[64];
  std::snprintf(path, sizeof path, "lumenboard/%04d_%d.graphdat", chara_id, board_number);
  return path;
}

void LumenBoardManager::SetBackKey(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    ctrl->SetEnableBackButton(enable);
  }
}

// --- set-up -------------------------------------------------------------------------------------

void LumenBoardManager::InitScene() {
  // DestoryScene unloads the same _load_se list, so the two loops have to stay a pair.
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  // The effect objects start switched off. For the node release this matters later too: its
  // coroutine takes an active _nodeReleaseAnmObj as an effect that is still playing.
  if (_nodeReleaseAnmObj) _nodeReleaseAnmObj->gameObject()->SetActive(false);
  if (_lumenPtAnmObj) _lumenPtAnmObj->gameObject()->SetActive(false);
  if (_itemUseAnmGameObj) _itemUseAnmGameObj->gameObject()->SetActive(false);
  if (_leagueCharaEffect) _leagueCharaEffect->Init();
  if (_sNovaAnmObj2) _sNovaAnmObj2->SetActive(false);
  // She shows once her board has loaded.
  if (_naviChara) _naviChara->HideChara();
  _SNovaCostDic = ReadSNovaCostMaster();
  _itemCategoryDic = ReadItemCategoryMaster();
  engine::SceneObject* graph = engine::CreateObject("CharaGraph", gameObject());
  _charaGraph = engine::ObjRef<CharaGraph>(graph->AddComponent<CharaGraph>());
  _charaGraph->SetIconLookup([](int32_t chara, int32_t pose, int32_t costume) {
    return GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(chara, pose, costume);
  });
  if (_pinch) _pinch->AddChild(graph);
  if (FadeManager* fade = FadeManager::InstanceIfAny()) {
    const auto params = FadeManager::GetParseSceneParam(fade->getSceneNext());
    // The scene address's own parameters win over the board stored by the caller.
    if (params.size() >= 4 && params.front() == SCENE_NAME) {
      // The texts go through a Dict so that CastMethod can turn them into numbers. They have to be
      // stored before the load starts below, which reads heroine and board back from SceneManager.
      // A node of -1 means no focus, as StartScene tests.
      ReadStatus status;
      Dict cells;
      cells.Set("c", Value(params[1]));
      cells.Set("b", Value(params[2]));
      cells.Set("n", Value(params[3]));
      SceneManager::GetInstance()->SetCharaLumenBoardId(CastMethod::GetInt(cells, "c", -1, status),
                                                        CastMethod::GetInt(cells, "b", 0, status));
      SceneManager::GetInstance()->SetLumenBoardFocusNode(
          CastMethod::GetInt(cells, "n", -1, status));
    }
  }
  // Cleared before the load starts, because IsStartSceneOK lets the scene begin as soon as it is
  // true.
  _isLoadEnd = false;
  // The favour items held, once per scene; the load waits for their pictures.
  ConfrimLUXPtSubItemList::LoadAndSetupItem(this, CHARA_LOAD_KEY1);
  StartRoutine(StartLoadDataCoroutine(SceneManager::GetInstance()->GetLMDBoardId(),
                                      SceneManager::GetInstance()->GetLMDBoardNumber()));
}

// Starts a request with a single entry under REQUEST_KEY. The caller keeps the returned loader,
// polls IsCmpAll once a frame and then reads the answer under the same key; a null answer means
// that the request failed.
std::shared_ptr<HttpLoader> LumenBoardManager::PostBoardRequest(const std::string& url,
                                                                Dict fields) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(url), &fields);
  loader->StartRequest();
  return loader;
}

// Takes the condition flags and point balances from the user data into this scene. A missing
// record becomes an empty set or table, so the pointers can be used without a test afterwards. The
// balance is the entry under the header's _pointId, or 0 when there is none, so _masterData should
// already be that of the wanted board.
void LumenBoardManager::TakeSharedRecords() {
  auto data = GameLib::UserDataManager::GetInstance();
  const auto flags = data->Get<LumenBoardData>(DataType::LUMENBOARD_DATA);
  _conditionFlagDic = flags ? flags->_nodeUnlockFlagsDict : FlagSet();
  const auto points = data->Get<LumenBoardPointData>(DataType::LUMENBOARD_POINT);
  // This shares the record's table instead of copying it, so a balance written by SetLUXPt is
  // still there when the table is taken again without a new answer.
  _luxPtDic = points ? points->_pointDict : std::make_shared<PointTable>();
  const int32_t point_id = _masterData ? _masterData->_pointId : 0;
  const auto it = _luxPtDic->find(point_id);
  _luxPt = it == _luxPtDic->end() ? 0 : it->second;
}

void LumenBoardManager::onGetPHPResponse(int32_t chara_id, int32_t board_number,
                                         const Dict& response) {
  // An answer without "board_data", or with a null one, leaves the held record as it is; only the
  // shared records are taken again at the end.
  if (const Value* board = response.Find("board_data"); board && !board->IsNull()) {
    ReadStatus status;
    auto parsed = LumenBoardUserData::Parse(board->ToText(), status);
    if (!parsed) {
      engine::LogError("LumenBoardManager: " + status.error() + "; the record is kept");
    } else {
      auto* holder = LMBCharaDataHolder::GetInstance();
      auto record = holder->GetData(chara_id, board_number);
      // A record that exists is overwritten in place, so everything that holds a pointer to it
      // sees the new content. Only a missing one is added to the holder.
      if (!record) {
        record = parsed;
        holder->SetData(chara_id, board_number, record);
      } else {
        *record = *parsed;
      }
      // The node flags and charges are taken from the record after the assignment, since that may
      // have replaced its tables. From here on the server's charges stand in for those that
      // ClearChargeData had moved into the record.
      _boardServerData = record;
      _charaBoardNodeFlagDic = record->_charaBoardNodeFlagDic;
      _prevChargeDic = record->_chargeDic;
    }
  }
  TakeSharedRecords();
}

// Loads a board, both at the first visit and on a change of board. Downloads are started first and
// awaited together later, with the server record fetched in between. _charaId and _boardNumber
// still name the previous board until the new graph is built, so code in here has to use the
// parameters. Every failure goes through FailLoad and ends the coroutine.
engine::Routine LumenBoardManager::StartLoadDataCoroutine(int32_t chara_id, int32_t board_number) {
  SetBackKey(false);
  GameLib::GameMgr::ShowIndicator(true);
  auto* holder = LMBMasterDataHolder::GetInstance();
  holder->ReadLumenBoardMasterData();
  _masterData = holder->GetMasterData(chara_id, board_number);
  if (!_masterData) {
    FailLoad("no header row for heroine " + std::to_string(chara_id) + ", board " +
             std::to_string(board_number));
    co_return;
  }
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  // An event board has no heroine, so her lines and standing picture are neither loaded here nor
  // shown by ShowNavigator.
  const bool heroine_board = !_masterData->IsEventBoard();
  if (heroine_board) {
    NaviChara::CharaLoadData lines;
    lines._charaId = chara_id;
    NaviChara::LoadSerifData(this, {lines});
  }
  // The background loads under ASSET_LOAD_KEY, the characters and icons under CHARA_LOAD_KEY1.
  // Both keys are awaited before the graph is built, and both are released in DestoryScene.
  assets->StartLoadAsset_Bg(this, _masterData->_bgId, ASSET_LOAD_KEY);
  if (heroine_board) {
    assets->StartLoadAsset_Chara(this, _masterData->_charaId, _masterData->_pose,
                                 _masterData->_costume, CHARA_LOAD_KEY1);
  }
  for (const int32_t packed_id : _masterData->_charaIconIds) {
    const Dict packed = StdChara::CharaFormat(packed_id);
    assets->StartLoadAsset_CharaIcon(this, packed.Find("chara_id")->AsInt32(),
                                     packed.Find("pose")->AsInt32(),
                                     packed.Find("costume")->AsInt32(), CHARA_LOAD_KEY1);
  }
  // The board's scenarios are read ahead for their titles (the rewards' names).
  std::vector<std::string> scenario_ids;
  // A list of "101", "102", "-1" leaves the first two.
  std::copy_if(_masterData->_scenarioIdList.begin(), _masterData->_scenarioIdList.end(),
               std::back_inserter(scenario_ids), IsScenarioId);
  // One missing title is enough to read the whole list again. When all are held, both the reading
  // here and the wait near the end of the load are skipped.
  const bool reading_scenarios =
      std::any_of(scenario_ids.begin(), scenario_ids.end(),
                  [](const std::string& id) { return !IsScenarioInfoHeld(id); });
  if (reading_scenarios) ReadScenarioInfos(scenario_ids);
  co_await engine::NextFrame{};
  // An empty optional means that the download is still running; any value, even an empty text,
  // means that it is done. It is shared because the download callback fills it in later.
  auto graph_text = std::make_shared<std::optional<std::string>>();
  LoadText(GraphPath(chara_id, board_number), graph_text);
  auto pos_text = std::make_shared<std::optional<std::string>>();
  // The position text serves all boards and is kept in _positionData, so a change of board does
  // not load it again.
  if (!_positionData) LoadText(POSITION_PATH, pos_text);

  auto data = GameLib::UserDataManager::GetInstance();
  // Missing shared records are asked for ahead of the cache check below, because a waiting request
  // there rules out the cached record.
  if (!data->Has(DataType::LUMENBOARD_DATA)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::LUMENBOARD_DATA));
  }
  if (!data->Has(DataType::LUMENBOARD_POINT)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::LUMENBOARD_POINT));
  }
  // A pending menu mark forces the board request, which carries it.
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  auto cached = LMBCharaDataHolder::GetInstance()->GetData(chara_id, board_number);
  if (cached && !GameLib::DataRequestPool::IsExistRequest()) {
    // Nothing is sent on this path, so this scene's charges stay in _chargeDic and wait for a
    // later request.
    _charaBoardNodeFlagDic = cached->_charaBoardNodeFlagDic;
    _prevChargeDic = cached->_chargeDic;
    _boardServerData = cached;
    TakeSharedRecords();
  } else {
    Dict fields;
    fields.Set("chara_id", Value(std::to_string(chara_id)));
    fields.Set("board_number", Value(std::to_string(board_number)));
    fields.Set("is_need_chara", Value("0"));
    fields.Set("is_need_condition", Value("0"));
    // The charges belong to _charaId, the heroine loaded before this call. The text has to be made
    // before the next line empties the book.
    fields.Set("charge_info", Value(_chargeDic.makeChargeStr(_charaId, -1, -1)));
    ClearChargeData(_charaId);
    auto loader = PostBoardRequest(GET_DATA_URL, std::move(fields));
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    const Dict* response = loader->GetResponceData(REQUEST_KEY);
    if (!response) {
      FailLoad("the board request failed");
      co_return;
    }
    // Copied, so that reading the answer no longer depends on the loader.
    const Dict kept = *response;
    // The header has to be set before the answer is taken in, because TakeSharedRecords picks the
    // balance by its _pointId.
    _masterData = holder->GetMasterData(chara_id, board_number);
    onGetPHPResponse(chara_id, board_number, kept);
  }
  ShowMenuAndFooter();
  // The graph component is set up once per scene; later boards only replace its data.
  if (!_charaGraph->IsInitialized()) {
    while (!_positionData && !pos_text->has_value()) co_await engine::NextFrame{};
    if (!_positionData) _positionData = std::make_shared<std::string>(pos_text->value());
    // The graph keeps the click handler, so it gets a reference that can be tested instead of a
    // bare this.
    engine::ObjRef<LumenBoardManager> self(this);
    if (!_charaGraph->Init(
            *_positionData, Common::RESPONSE_ENCRYPT_STR(),
            [self](CharaGraph::NodeInfo* node) { return self && self->onNodeClick(node); })) {
      // Dropped so that a text that could not be used is not taken for a loaded one.
      _positionData.reset();
      FailLoad("the position text does not read");
      co_return;
    }
  }
  // The graph is only built when its text, both groups of pictures and the heroine's lines have
  // arrived. The parts load side by side, so the slowest one sets the waiting time.
  while (!graph_text->has_value() || !assets->IsEndLoadAsset(ASSET_LOAD_KEY) ||
         !assets->IsEndLoadAsset(CHARA_LOAD_KEY1) || NaviChara::IsLoadingSerifData()) {
    co_await engine::NextFrame{};
  }
  if (const auto bg = assets->LoadAll2_bg(_masterData->_bgId); _bg && !bg.empty()) {
    _bg->SetSprite(bg.front());
    // The stand-in colour only shows while there is no picture.
    _bg->SetColor(engine::Color());
  }
  if (_pinch) {
    // Zoom is limited to between half and double size. Position and zoom then go back to the
    // start, so that a new board does not open where the last one was left.
    _pinch->SetPinchRateLimit(0.5f, 2.0f);
    _pinch->SetPos({0.0f, 0.0f, 0.0f});
    _pinch->SetPinchRate(1.0f);
  }
  // Cleared before the new data comes, so after a failed build NodeCount cannot still report the
  // old board's nodes.
  _charaGraph->Clear();
  // The number is passed in because _boardNumber still names the previous board. The result adds
  // this scene's unsent charges to those the server record holds.
  const ChargeTable charges = GetNodeChargeDic(board_number);
  const bool built =
      _charaGraph->SetData(graph_text->value(), Common::RESPONSE_ENCRYPT_STR(),
                           _charaBoardNodeFlagDic, _conditionFlagDic, charges, _pinch.get());
  // A text that reads but holds no node counts as a failure too, since the rest of the scene takes
  // a node count of 0 as no board.
  if (!built || _charaGraph->NodeCount() == 0) {
    FailLoad("the graph text does not read");
    co_return;
  }
  if (_pinch) _pinch->SetChildRect(_charaGraph->GetRect());
  // Set only once the graph stands: ChangeBoardCoroutine recognises a failed load by the number
  // not having changed.
  _charaId = chara_id;
  _boardNumber = board_number;
  // The expiry test compares with this moment and not with the running clock, so a board that ends
  // while it is open keeps its highlight until it is loaded again.
  _showBoardTime = TimeManager::GetNowDateTime();
  // The conditions' texts, and the scenarios they name read ahead for their titles.
  _conditionTexts.InitConditionData(chara_id,
                                    Common::GetLocalInstallFilePath(BoardConditionTexts::PACK_PATH),
                                    Common::RESPONSE_ENCRYPT_STR());
  ReadScenarioInfos(_conditionTexts.ScenarioIds(_charaGraph->GetConditionList()));
  while (reading_scenarios && IsReadingScenarioInfo()) co_await engine::NextFrame{};
  // Of all the icons loaded, the first in the list becomes the graph's character icon.
  if (!_masterData->_charaIconIds.empty()) {
    const Dict packed = StdChara::CharaFormat(_masterData->_charaIconIds.front());
    _charaGraph->SetCharaIcon(assets->Load2_chara_icon(packed.Find("chara_id")->AsInt32(),
                                                       packed.Find("pose")->AsInt32(),
                                                       packed.Find("costume")->AsInt32()));
  }
  ShowNavigator();
  _isLoadEnd = true;
  GameLib::GameMgr::ShowIndicator(false);
  SetBackKey(true);
}

// Shows the heroine in the look given by the header. She is hidden on an event board, and also
// when her picture is not loaded, which is logged but does not stop the board.
void LumenBoardManager::ShowNavigator() {
  NaviChara* navi = _naviChara.get();
  if (!navi || !_masterData) return;
  if (_masterData->IsEventBoard()) {
    navi->HideChara();
    return;
  }
  const auto& look = *_masterData;
  if (!GameLib::GameAssetMgr::GetInstance()->IsLoadAsset(
          GameLib::GameAssetMgr::GetPath_chara(look._charaId, look._pose, look._costume))) {
    engine::LogWarning("LumenBoardManager: heroine " + std::to_string(look._charaId) +
                       "'s standing picture is not installed; the navigator stays away");
    navi->HideChara();
    return;
  }
  navi->ShowChara();
  navi->SetChara(look._charaId, look._pose, look._costume,
                 static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
  // She stands silent: the board gives her no line to speak, and the navigator would move her
  // lips while its (empty) message window is not waiting.
  navi->_mouse_anim = false;
  if (CharaBase* chara = navi->GetCharaBase()) chara->SetMouthAnim(false);
}

// A failed load counts as ended as well, so the scene starts and can show its error; the menu must
// have finished its own set-up too.
bool LumenBoardManager::IsStartSceneOK() {
  return _isLoadEnd && GameLib::GameMgr::IsCreated() &&
         GameLib::GameMgr::GetInstance()->IsFinishInitMenu();
}

void LumenBoardManager::ToAdvScene(CharaGraph::NodeInfo* node, const std::string& adv_id) {
  if (!node) return;
  // The story comes back to the scene without parameters: it reopens from these.
  SceneManager::GetInstance()->SetCharaLumenBoardId(_charaId, _boardNumber);
  // StartScene finds this node again, moves the view to it and opens its window.
  SceneManager::GetInstance()->SetLumenBoardFocusNode(node->NodeID());
  Adv::StoryStart::LoadLevel(adv_id, std::string(SCENE_NAME), 0.2f, -0.2f);
}

std::string LumenBoardManager::GetConditionUnlockExplain(int32_t condition_id) const {
  return _conditionTexts.GetConditionUnlockExplain(
      condition_id, BoardConditionTexts::GameWording(BoardHooks::Get().scenario_title));
}

// Ends a load that cannot go on: takes away the indicator, marks the load as ended so that the
// scene is not held back, and starts the popup that leaves for the list. The caller has to return
// right after it.
void LumenBoardManager::FailLoad(const std::string& why) {
  engine::LogError("LumenBoardManager: " + why);
  GameLib::GameMgr::ShowIndicator(false);
  _isLoadEnd = true;
  StartRoutine(ShowErrorPopCoroutine(ERROR_LOAD));
}

// Shows the message and then leaves for the list scene. The text is taken by value, because a
// coroutine that runs over many frames cannot rely on a reference to its caller's string.
engine::Routine LumenBoardManager::ShowErrorPopCoroutine(std::string message) {
  SetBackKey(false);
  HideConvWindow();
  HideUseItemWindow();
  HideCnvItemWindow();
  // The panel takes the back key itself while it shows.
  co_await ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(std::move(message));
  co_await engine::NextFrame{};
  // The heroine's lines load on this scene: leaving mid-load would leave the load marked as
  // running for the scenes after.
  while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  FadeManager::GetInstance()->LoadLevel(LIST_SCENE_NAME, 0.2f, -0.2f, false);
  SetBackKey(true);
}

// --- start
// ----------------------------------------------------------------------------------------

void LumenBoardManager::StartScene() {
  // The node window gets the list as numbers. Entries that are not wholly numeric are dropped, but
  // "-1" is a valid number here and is passed on.
  if (_nodeWindow) {
    std::vector<int64_t> scenarios;
    if (_masterData)
      for (const std::string& id : _masterData->_scenarioIdList) {
        int64_t adv = 0;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), adv);
        if (error == std::errc() && end == id.data() + id.size()) scenarios.push_back(adv);
      }
    _nodeWindow->Init(this, std::move(scenarios));
  }
  if (_boardChange) _boardChange->Init(this);
  if (_playerInfo) _playerInfo->Init(this);
  if (_playerInfoEvent) _playerInfoEvent->Init(this);
  if (_itemInfo) _itemInfo->Init(this);
  if (_confirmLUXPt) _confirmLUXPt->Init(this);
  if (_confirmUseItem) _confirmUseItem->Init(this);
  if (_confirmCnvItem) _confirmCnvItem->Init(this);
  // After a failed load the windows are initialised but there is no board to fill them with, so
  // highlight, panels and focus are left out.
  if (!_charaGraph || _charaGraph->NodeCount() == 0) return;
  if (_boardChange) {
    // The board switch is only shown when the master data knows boards for this heroine.
    const auto* boards = LMBMasterDataHolder::GetInstance()->GetMasterDataCharaDict(_charaId);
    _boardChange->gameObject()->SetActive(boards != nullptr);
    if (boards) _boardChange->SetData(*boards, _boardNumber);
  }
  SetHighLightNode();
  ShowBoardInfo();
  const int32_t focus = SceneManager::GetInstance()->GetLMDBoardNodeId();
  if (focus != -1) {
    if (CharaGraph::NodeInfo* node = _charaGraph->GetGraphNodeFromNodeID(focus)) {
      if (_pinch && node->NodeObject()) _pinch->SetPos(node->NodeObject()->localPosition());
      ShowNodeInfoWindow(node, true);
    }
  }
  // The focus is used up after one start, found or not; otherwise the next visit would open the
  // same node's window again.
  SceneManager::GetInstance()->SetLumenBoardFocusNode(-1);
  PresentBoxOverConfirm::Create(UserInfo::GetInstance()->PresentGeneralNum, {});
}

// Ignored while a load is running, because the load coroutine works on shared members and two of
// them would overwrite each other's state.
void LumenBoardManager::ChangeBoard(int32_t board_number) {
  if (!_isLoadEnd || !_charaGraph) return;
  _charaGraph->Clear();
  StartRoutine(ChangeBoardCoroutine(board_number));
}

// Loads another board of the same heroine and then repeats the display steps of StartScene. Going
// from board 1 to 3, a load that fails leaves _boardNumber at 1, so the comparison after the wait
// ends the routine. For a reload of the same board the numbers match, and the node count of the
// cleared graph tells the failure instead.
engine::Routine LumenBoardManager::ChangeBoardCoroutine(int32_t board_number) {
  SetBackKey(false);
  _isLoadEnd = false;
  HideNodeInfoWindow();
  engine::Routine load = StartLoadDataCoroutine(_charaId, board_number);
  co_await load;
  // A failed load shows its error and leaves for the list on its own.
  if (_boardNumber != board_number || _charaGraph->NodeCount() == 0) co_return;
  SetHighLightNode();
  if (_boardChange) _boardChange->SetSelect(board_number);
  ShowBoardInfo();
  HideConvWindow();
  HideUseItemWindow();
  HideNodeInfoWindow();
  SetBackKey(true);
}

void LumenBoardManager::ShowBoardInfo() {
  if (_titleText && _masterData) _titleText->SetText(_masterData->_title);
  if (_itemInfo && _masterData && _charaGraph) {
    _itemInfo->SetBoardInfo(*_masterData);
    // Without a server record the number of items used counts as 0.
    _itemInfo->SetBoardStateInfo(_masterData->_nodeNum, _charaGraph->GetReleasedNodeNum(),
                                 _boardServerData ? _boardServerData->_userBoardData._itemNum : 0,
                                 _masterData->_specialItemNum);
  }
  const bool event = _masterData && _masterData->IsEventBoard();
  if (_playerInfo) _playerInfo->gameObject()->SetActive(!event);
  if (_playerInfoEvent) _playerInfoEvent->gameObject()->SetActive(event);
  // Has to follow the switch above, because it only fills a panel that is active.
  RefreshPointPanels();
}

// Writes an amount straight to the panel that fits the kind of board, so a charge is visible
// before the server has answered.
void LumenBoardManager::SetLUXptToPlayerInfo(int64_t amount) {
  if (_masterData && _masterData->IsEventBoard()) {
    if (_playerInfoEvent) _playerInfoEvent->SetLumenPt(amount);
  } else if (_playerInfo) {
    _playerInfo->SetLumenPt(amount);
  }
}

std::string LumenBoardManager::GetItemCategory(int32_t itemType) const {
  const auto it = _itemCategoryDic.find(itemType);
  return it == _itemCategoryDic.end() ? std::string() : it->second;
}

std::map<int32_t, std::string> LumenBoardManager::ReadItemCategoryMaster() {
  std::map<int32_t, std::string> categories;
  // A row is only kept when its fields have read well. Of two rows with the same type, the later
  // name wins.
  GameLib::ReadInstallMasterRows(
      ITEM_CATEGORY_MASTER_DATA, [&](const Dict& row, ReadStatus& status) {
        const int32_t type = CastMethod::GetInt(row, "category_type", 0, status);
        const std::string name = CastMethod::GetString(row, "category_name", "", status);
        if (status) categories[type] = name;
      });
  return categories;
}

// The result points into the held server record and is only good until the next answer overwrites
// that record, so it should not be kept. It is null without a record, for an id that is not wholly
// a number, and when the user has no entry for it.
const UserAdvData* LumenBoardManager::GetUserAdvInfo(const std::string& scenarioId) const {
  int64_t adv = 0;
  const auto [end, error] =
      std::from_chars(scenarioId.data(), scenarioId.data() + scenarioId.size(), adv);
  if (!_boardServerData || error != std::errc() || end != scenarioId.data() + scenarioId.size())
    return nullptr;
  const auto it = _boardServerData->_userAdvData.find(adv);
  return it == _boardServerData->_userAdvData.end() ? nullptr : &it->second;
}

void LumenBoardManager::RefreshPointPanels() {
  if (_playerInfo && _playerInfo->gameObject()->activeSelf()) _playerInfo->SetData();
  if (_playerInfoEvent && _playerInfoEvent->gameObject()->activeSelf()) _playerInfoEvent->SetData();
}

int32_t LumenBoardManager::GetCharaFavor() const {
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(_charaId);
  return card ? card->favor() : 0;
}

// Only an event board's points are an item with a name of its own; a heroine's board gives an
// empty text, as does an unknown item.
std::string LumenBoardManager::GetLUXPtName() const {
  if (!_masterData || !_masterData->IsEventBoard()) return {};
  const auto item = ItemManager::GetItemData(_masterData->_pointId);
  return item ? item->_item_name : std::string();
}

// --- point conversion -----------------------------------------------------------------------

void LumenBoardManager::ShowConvertPointWindow() {
  if (!_confirmLUXPt) return;
  _confirmLUXPt->SetupFavorToLUXPtWindow();
  _confirmLUXPt->On();
}

void LumenBoardManager::ShowItemListWindow() {
  if (!_confirmLUXPt) return;
  _confirmLUXPt->SavePositionOnItemWindow();
  _confirmLUXPt->SetupItemListWindow();
  _confirmLUXPt->On();
}

void LumenBoardManager::HideConvWindow() {
  if (_confirmLUXPt) _confirmLUXPt->Off();
}

// Builds the fields of a conversion. Favour of heroine 7 with amount 50 gives is_chara_favor "1"
// and chara_favor_str "|7,50|"; two of item 301 give "0" and item_favor_str "|301,2|". Only one of
// the two text fields is set.
Dict LumenBoardManager::ConvFields(int32_t chara_id, int32_t board_number, bool favor, int32_t id,
                                   int32_t count, std::string charges) {
  Dict fields;
  fields.Set("chara_id", Value(std::to_string(chara_id)));
  fields.Set("board_number", Value(std::to_string(board_number)));
  fields.Set("is_chara_favor", Value(favor ? "1" : "0"));
  fields.Set(favor ? "chara_favor_str" : "item_favor_str",
             Value("|" + std::to_string(id) + "," + std::to_string(count) + "|"));
  fields.Set("charge_info", Value(std::move(charges)));
  return fields;
}

void LumenBoardManager::ExeConvLUXPtFromFavor(int32_t amount) {
  // The charges go with the request and are not sent again.
  Dict fields = ConvFields(_charaId, _boardNumber, true, _charaId, amount,
                           _chargeDic.makeChargeStr(_charaId, -1, -1));
  ClearChargeData(_charaId);
  // Lowered before the routine starts, since ExeConvFavor waits until the end of the effect raises
  // it again.
  _isEndEffect = false;
  StartRoutine(ExeConvFavor(std::move(fields)));
}

void LumenBoardManager::ExeConvLUXPtFromItem(int32_t item_id, int32_t count) {
  Dict fields = ConvFields(_charaId, _boardNumber, false, item_id, count,
                           _chargeDic.makeChargeStr(_charaId, -1, -1));
  ClearChargeData(_charaId);
  _isEndEffect = false;
  StartRoutine(ExeConvFavor(std::move(fields)));
}

// Sends a conversion of either kind and plays the gain. Each way out raises _isEndEffect; the back
// key returns here or, after an expired board, at the end of the error popup.
engine::Routine LumenBoardManager::ExeConvFavor(Dict fields) {
  SetBackKey(false);
  co_await engine::NextFrame{};
  // Read before the request goes out, so that the gain can be worked out from the new balance: 300
  // before and 450 after show 150. Charges made here have already been taken off this number.
  const int64_t before = _luxPt;
  if (_confirmLUXPt) _confirmLUXPt->ResetItemList();
  auto loader = PostBoardRequest(EXE_CHARGE_URL, std::move(fields));
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(REQUEST_KEY);
  if (!response) {
    // The request layer has shown the failure; nothing changed here.
    engine::LogError("LumenBoardManager: the conversion request failed");
    _isEndEffect = true;
    SetBackKey(true);
    co_return;
  }
  ReadStatus status;
  if (CastMethod::GetInt(*response, "is_expired", 0, status) != 0) {
    engine::LogError(std::string("LumenBoardManager: ") + ERROR_EXPIRED);
    _isEndEffect = true;
    co_await ShowErrorPopCoroutine(ERROR_EXPIRED);
    co_return;
  }
  // The conversion changes balances, not nodes, so only the shared records are taken and the board
  // record is left alone.
  TakeSharedRecords();
  _getLUXpt = _luxPt - before;
  RefreshPointPanels();
  // Without an effect object this ends the effect at once, so the wait below cannot hang on an
  // animation that never starts.
  ShowConvLumenPtEffect();
  RefleshNodeInfoWindow();
  while (!_isEndEffect) co_await engine::NextFrame{};
  SetBackKey(true);
}

void LumenBoardManager::ShowConvLumenPtEffect() {
  EffectShowStripeText* effect = _lumenPtAnmObj.get();
  if (!effect) {
    EndConvLumenPtEffect();
    return;
  }
  engine::ObjRef<LumenBoardManager> self(this);
  effect->Play(std::to_string(_getLUXpt), CONVERT_POINT_TEXT, CONVERT_SE, [self] {
    if (self) self->EndConvLumenPtEffect();
  });
}

// Raising _isEndEffect lets ExeConvFavor go on and give back the back key. Favour conversions
// close the window here.
void LumenBoardManager::EndConvLumenPtEffect() {
  if (_lumenPtAnmObj) _lumenPtAnmObj->gameObject()->SetActive(false);
  _isEndEffect = true;
  // After an item conversion the list comes back without the items used up.
  if (_confirmLUXPt && _confirmLUXPt->GetMode() == ConfirmLUXPt::Mode::ITEM_TO_LUXPT)
    ShowItemListWindow();
  else
    HideConvWindow();
}

// A board whose end time equals the moment it was shown is not expired yet; only an earlier one
// is.
bool LumenBoardManager::IsExpiredCharge() const {
  return _masterData && _masterData->_endTime < _showBoardTime;
}

// Finds the node of the first scenario in the header's order that the user has no entry for. With
// 101, 102, 103 listed and 101 known, that is the node of 102. If no node carries 102 the answer
// is null, and 103 is not tried.
CharaGraph::NodeInfo* LumenBoardManager::GetNextScenarioNode() const {
  if (!_masterData || !_charaGraph) return nullptr;
  for (const std::string& id : _masterData->_scenarioIdList) {
    int64_t adv = 0;
    // std::stoll throws on a text without a number and on overflow; either one ends the search
    // without a node.
    try {
      adv = std::stoll(id);
    } catch (const std::exception&) {
      return nullptr;
    }
    if (_boardServerData && _boardServerData->_userAdvData.contains(adv)) continue;
    if (adv == -1) return nullptr;
    for (const auto& info : _charaGraph->GetNodeScenarioInfoList()) {
      if (info._advId == adv) return info._nodeInfo;
    }
    return nullptr;
  }
  return nullptr;
}

// An expired board gets no highlight. The graph must exist here, so callers run this only after a
// board has been built.
void LumenBoardManager::SetHighLightNode() {
  _charaGraph->SetHighLight(IsExpiredCharge() ? nullptr : GetNextScenarioNode());
}

// --- node window
// -----------------------------------------------------------------------------------

bool LumenBoardManager::onNodeClick(CharaGraph::NodeInfo* node) {
  // An open node has nothing left to charge, so the click is turned down and no window opens.
  if (!node || node->IsOpenNode()) return false;
  bool left = true;
  if (_pinch && node->NodeObject()) {
    // An x of 0.8 gives true and 0.3 gives false. Without the pinch or the node's object, the
    // value stays true.
    left = _pinch->SetChildRect(node->NodeObject()->position()).x > 0.5f;
  }
  ShowNodeInfoWindow(node, left);
  return true;
}

void LumenBoardManager::ShowNodeInfoWindow(CharaGraph::NodeInfo* node, bool left) {
  // The back button action is registered only when no node is shown yet. Going straight from one
  // node to another therefore leaves a single registration, which one hide removes.
  if (!_nodeWindowLastNodeInfo) {
    engine::ObjRef<LumenBoardManager> self(this);
    BackButtonInterfaceClass::RegisterBackButtonFunc({this, HIDE_NODE_WINDOW_ACTION, [self] {
                                                        if (self) self->HideNodeInfoWindow();
                                                      }});
  }
  _nodeWindowLastNodeInfo = node;
  _nodeWindowIsLastLeft = left;
  if (_nodeWindow) _nodeWindow->SetData(node, left);
}

void LumenBoardManager::HideNodeInfoWindow() {
  if (_nodeWindow) _nodeWindow->Hide();
  // The entry is looked up by the same owner and action name that it was registered with, so the
  // two must stay alike.
  BackButtonInterfaceClass::RemoveInterfaceClass(
      BackButtonInterfaceClass::GetRegistered({this, HIDE_NODE_WINDOW_ACTION, {}}));
  // Forgetting the node makes RefleshNodeInfoWindow do nothing and lets the next show register the
  // back button again.
  _nodeWindowLastNodeInfo = nullptr;
}

// Fills the open window again with the same node and side after balances or flags have changed;
// with no node shown it does nothing.
void LumenBoardManager::RefleshNodeInfoWindow() {
  if (_nodeWindowLastNodeInfo && _nodeWindow) {
    _nodeWindow->SetData(_nodeWindowLastNodeInfo, _nodeWindowIsLastLeft);
  }
}

// --- charges and release
// ------------------------------------------------------------------------------

int32_t LumenBoardManager::GetNodeCharge(int32_t node_id) const {
  // The total has two parts: with 30 charged in this scene and 50 in the server record, the node
  // stands at 80.
  const auto prev = _prevChargeDic->find(node_id);
  return _chargeDic.GetCharge(_boardNumber, node_id) +
         (prev == _prevChargeDic->end() ? 0 : prev->second);
}

// Books the charge and takes it off the balance together, so 200 points less a charge of 30 show
// 170 before anything is sent. No check is made here that the balance is large enough.
void LumenBoardManager::AddNodeCharge(int32_t node_id, int32_t charge) {
  _chargeDic.AddNodeCharge(_boardNumber, node_id, charge);
  SetLUXPt(_luxPt - charge);
}

// Changes the balance in both places, the member and the shared table. If only the member changed,
// opening a cached board would bring the old balance back through TakeSharedRecords.
void LumenBoardManager::SetLUXPt(int64_t amount) {
  _luxPt = amount;
  if (!_luxPtDic) _luxPtDic = std::make_shared<PointTable>();
  (*_luxPtDic)[_masterData ? _masterData->_pointId : 0] = amount;
}

ChargeTable LumenBoardManager::GetNodeChargeDic(int32_t board_number) const {
  return _chargeDic.GetNodeChargeDic(board_number, *_prevChargeDic);
}

std::string LumenBoardManager::makeChargeStr(int32_t skip_board, int32_t skip_node) const {
  return _chargeDic.makeChargeStr(_charaId, skip_board, skip_node);
}

// Call this only after makeChargeStr, because it empties the book. Where a board has a held record
// its charges move there, so the node totals do not drop while the request is on its way.
void LumenBoardManager::ClearChargeData(int32_t chara_id) {
  _chargeDic.ClearChargeData(chara_id, *LMBCharaDataHolder::GetInstance());
}

// Charges a node and releases it once the total reaches its need. With a need of 100 and 70
// already charged, 30 more start the release, while 20 more only redraw the node at 90 and stay in
// the book. An unknown node or a negative charge changes nothing.
void LumenBoardManager::StartExeReleaseNode(int32_t node_id, int32_t charge) {
  CharaGraph::NodeInfo* node = _charaGraph ? _charaGraph->GetGraphNodeFromNodeID(node_id) : nullptr;
  if (!node || charge < 0) return;
  const int32_t need = node->GetNeedKoukando(0);
  // Read before the charge is added; afterwards it would include the charge, which the comparison
  // below would then count twice.
  const int32_t before = GetNodeCharge(node_id);
  AddNodeCharge(node_id, charge);
  SetLUXptToPlayerInfo(_luxPt);
  if (before + charge >= need) {
    StartRoutine(StartExeReleaseNodeCoroutine(_charaId, _boardNumber, node_id));
  } else {
    // The charge panel shows the part charge itself.
    _charaGraph->updateNode(node, _charaBoardNodeFlagDic, _conditionFlagDic,
                            GetNodeChargeDic(_boardNumber));
  }
}

engine::Routine LumenBoardManager::StartExeReleaseNodeCoroutine(int32_t chara_id,
                                                                int32_t board_number,
                                                                int32_t node_id) {
  SetBackKey(false);
  Dict fields;
  fields.Set("chara_id", Value(std::to_string(chara_id)));
  fields.Set("board_number", Value(std::to_string(board_number)));
  fields.Set("node_id", Value(std::to_string(node_id)));
  // The released node is named by node_id, so its own charge is left out of the list; charges on
  // other nodes still go along. ClearChargeData then empties the book of all of them, this node's
  // included.
  fields.Set("charge_info", Value(makeChargeStr(board_number, node_id)));
  ClearChargeData(chara_id);
  auto loader = PostBoardRequest(EXE_RELEASE_URL, std::move(fields));
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(REQUEST_KEY);
  if (!response) {
    engine::LogError("LumenBoardManager: the release request failed");
    SetBackKey(true);
    co_return;
  }
  const Dict kept = *response;
  ReadStatus status;
  if (CastMethod::GetInt(kept, "is_expired", 0, status) != 0) {
    engine::LogError(std::string("LumenBoardManager: ") + ERROR_EXPIRED);
    co_await ShowErrorPopCoroutine(ERROR_EXPIRED);
    co_return;
  }
  // The answer has to be taken in before updateAllNode, which draws from the flags and charges it
  // replaces. The highlight and the counts follow for the same reason.
  onGetPHPResponse(chara_id, board_number, kept);
  const bool sent = CastMethod::GetInt(kept, "is_send_present", 0, status) != 0;
  _charaGraph->updateAllNode(_charaBoardNodeFlagDic, _conditionFlagDic,
                             GetNodeChargeDic(_boardNumber));
  co_await engine::NextFrame{};
  SetHighLightNode();
  ShowBoardInfo();
  ShowReleaseNodeEffect(node_id, sent);
  // The effect is over when its object has been switched off. With no object, or when the effect
  // did not start, the loop ends at once.
  while (_nodeReleaseAnmObj && _nodeReleaseAnmObj->gameObject()->activeSelf()) {
    co_await engine::NextFrame{};
  }
  // A nearly full present box is warned of before the board takes the back key again.
  PresentBoxOverConfirm::Create(UserInfo::GetInstance()->PresentGeneralNum,
                                [] { SetBackKey(true); });
}

// Plays the effect only when both its object and the node exist, but refreshes the node window in
// either case, so that it shows the new state.
void LumenBoardManager::ShowReleaseNodeEffect(int32_t node_id, bool sent) {
  CharaGraph::NodeInfo* node = _charaGraph->GetGraphNodeFromNodeID(node_id);
  if (_nodeReleaseAnmObj && node) {
    _nodeReleaseAnmObj->SetItemText(*this, node->HeadItemData(), sent);
    _nodeReleaseAnmObj->gameObject()->SetActive(true);
    AudioManager::PlaySe(RELEASE_SE);
  }
  RefleshNodeInfoWindow();
}

// --- end
// -------------------------------------------------------------------------------------------

void LumenBoardManager::BackButtonFuncSub() {
  FadeManager::GetInstance()->GoBack(0.2f);
}

void LumenBoardManager::ShowMenuAndFooter() {
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(FOOTER_TYPE_COMMON);
  // The footer's back button goes back with the scene parameters of the screen before.
  if (const auto& show_back = BoardHooks::Get().show_footer_back)
    show_back([] { FadeManager::GetInstance()->GoBack2(0.2f); });
}

// Sends the charges that no request has carried yet before the scene goes. On the way back to the
// title, with nothing to send, or without the game manager it reports _isEndOK at once; otherwise
// the flag stays down until the request has finished, whether it succeeded or not.
void LumenBoardManager::StartEndScene() {
  FadeManager* fade = FadeManager::InstanceIfAny();
  const std::string charges = makeChargeStr(-1, -1);
  if ((fade && fade->IsBackToTitle()) || charges.empty() || !GameLib::GameMgr::IsCreated()) {
    _isEndOK = true;
    return;
  }
  _isEndOK = false;
  Dict fields;
  fields.Set("chara_id", Value(std::to_string(_charaId)));
  fields.Set("board_number", Value(std::to_string(_boardNumber)));
  fields.Set("charge_info", Value(charges));
  auto loader = PostBoardRequest(EXE_CHARGE_URL, std::move(fields));
  engine::ObjRef<LumenBoardManager> self(this);
  const int32_t chara = _charaId;
  const int32_t board = _boardNumber;
  // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
  // coroutine's own frame, while captures would live in the lambda object, which is gone when this
  // function returns.
  auto routine = [](std::shared_ptr<HttpLoader> loader, engine::ObjRef<LumenBoardManager> self,
                    int32_t chara, int32_t board) -> engine::Routine {
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    // The next visit fetches the record afresh, whatever the send's outcome.
    LMBCharaDataHolder::GetInstance()->SetData(chara, board, nullptr);
    co_await engine::NextFrame{};
    // The scene may have been destroyed during the wait, so the reference is tested before the
    // flag is set.
    if (self) self->_isEndOK = true;
  };
  // Started on the system scene's behaviour and not on this object, so the wait does not depend on
  // this scene staying alive.
  GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
      routine(loader, self, chara, board));
}

// Gives back what the scene loaded: the pictures under both keys, the heroine's lines, the sounds
// and the scenario texts. The base class comes last, after the scene's own clean-up.
void LumenBoardManager::DestoryScene() {
  ReleaseHoldersLeavingBoards();
  // Tested first, so that leaving does not ask for a manager that does not exist.
  if (GameLib::GameAssetMgr::IsCreated()) {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_LOAD_KEY);
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(CHARA_LOAD_KEY1);
  }
  NaviChara::ReleaseAssetSerifData();
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  if (const auto& release = BoardHooks::Get().release_scenario_info; release && !_loadAdvIds.empty())
    release(_loadAdvIds);
  _loadAdvIds.clear();
  CommonManager::DestoryScene();
}

void LumenBoardManager::ReadProperties(const engine::PropertyReader& reader) {
  // Any of these parts can stay unbound, for instance when the component sits on the bare object
  // made below, so the code tests them before use.
  PITCH_BIND_PARTS(reader, _pinch, _nodeWindow, _boardChange, _nodeReleaseAnmObj, _playerInfo,
                   _playerInfoEvent, _itemInfo, _confirmLUXPt, _lumenPtAnmObj, _confirmUseItem,
                   _confirmCnvItem, _itemUseAnmGameObj, _leagueCharaEffect, _sNovaAnmObj2,
                   _titleText, _bg, _naviChara);
}

PITCH_REGISTER_COMPONENT(LumenBoardManager)

void RegisterLumenBoardScene() {
  engine::RegisterScene(LumenBoardManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(LumenBoardManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("LumenBoardManager: no layout ") +
                       LumenBoardManager::LAYOUT_TEMPLATE);
      // Without the layout the manager is still created on a bare object, so the scene has its
      // controller even though no windows or panels are bound.
      root = engine::CreateObject("LumenBoardManager");
      root->AddComponent<LumenBoardManager>();
    }
    root->SetName("LumenBoardManager");
  });
}

}  // namespace LumenBoard
