#pragma once

// The board scene "lumenboard": one heroine's or league event's node board. It loads the
// board's header, the user's record of the board ("web/lumenboard/get_chara_data.php", or the
// record held from this visit), the position and graph texts from the asset server, builds
// the graph, opens the node window on a tap, keeps the scene's charges on the device and
// sends them with the next board request, releases a node once its charge meets its need
// ("web/lumenboard/exe_node_release.php") and sends the open charges when the scene ends
// ("web/lumenboard/exe_add_lumenpoint.php").
//
// Layout: the template "Prefabs/LumenBoard/LumenBoard", whose root carries this component
// with the parts by path: "_pinch" (the zoom control), "_nodeWindow", "_playerInfo" and
// "_playerInfoEvent" (the point panels of a heroine and of an event board), "_itemInfo" (the
// special-item panel), "_titleText", "_nodeReleaseAnmObj" (the release effect, a
// NodeReleaseEffect), "_boardChange" (the board change window), "_confirmLUXPt" (the point
// conversion), "_lumenPtAnmObj" (its points effect), "_bg" (the background),
// "_naviChara" (the heroine's navigator, shown on her own boards only).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/data/LumenBoardData.h"
#include "board/data/LumenBoardUserData.h"
#include "board/graph/CharaGraph.h"
#include "board/scene/BoardConditions.h"
#include "board/scene/ChargeBook.h"
#include "core/scene/CommonManager.h"
#include "data/board/LMBMasterData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class HttpLoader;
class NaviChara;
namespace StdChara {
class CharaDataEx;
}
class Pinch;
namespace League {
class LeagueCharaEffect;
}

namespace LumenBoard {

class ConfirmLUXPt;
class ConfirmSpecialItemCnv;
class ConfirmSpecialItemUse;
class EffectShowStripeText;
class LMBoardItemInfo;
class LMBoardNodeWindow;
class LMBoardPlayerInfo;
class LMBoardPlayerInfoEvent;
namespace LMBoardChange {
class LMBoardChange;
}
class NodeReleaseEffect;

class LumenBoardManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "lumenboard";
  static constexpr const char* LIST_SCENE_NAME = "lumenboard_list";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/LumenBoard/LumenBoard";
  static constexpr const char* ASSET_LOAD_KEY = "testLumenBoardManager";
  static constexpr const char* CHARA_LOAD_KEY1 = "lmbCharaLoadKey1";
  static constexpr const char* GET_DATA_URL = "web/lumenboard/get_chara_data.php";
  static constexpr const char* EXE_RELEASE_URL = "web/lumenboard/exe_node_release.php";
  static constexpr const char* EXE_CHARGE_URL = "web/lumenboard/exe_add_lumenpoint.php";
  static constexpr const char* POSITION_PATH = "lumenboard/position.dat";
  static constexpr const char* REQUEST_KEY = "php1";
  static constexpr const char* ERROR_EXPIRED = "Time is up. Exiting screen.";
  static constexpr const char* ERROR_LOAD = "The board could not be loaded.";
  static constexpr const char* RELEASE_SE = "se_0107";
  static constexpr const char* CONVERT_SE = "se_0107";
  static constexpr const char* CONVERT_POINT_TEXT = "Lumen Points!";
  static constexpr const char* ITEM_CATEGORY_MASTER_DATA = "db/item_category_data_m.dat";
  // The object type of a scenario reward.
  static constexpr int32_t SCENARIO_REWARD_TYPE = 6;
  // The back-key entry the node window's close button shares.
  static constexpr const char* HIDE_NODE_WINDOW_ACTION = "HideNodeInfoWindow";
  static constexpr int32_t FOOTER_TYPE_COMMON = 0;

  using LumenBoardUserData = LumenBoard::LumenBoardUserData;

  // The scene manager now running when it is the board scene, else null.
  static LumenBoardManager* Active();
  // "lumenboard/0012_1.graphdat".
  static std::string GraphPath(int32_t chara_id, int32_t board_number);

  // --- scene steps ---
  void InitScene() override;
  // The load has ended and the menu has finished its set-up.
  bool IsStartSceneOK() override;
  void StartScene() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _isEndOK; }
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  // The menu and the common footer, whose back button leaves the board.
  void ShowMenuAndFooter();

  // --- charges and release ---
  void StartExeReleaseNode(int32_t node_id, int32_t charge);
  int32_t GetNodeCharge(int32_t node_id) const;
  void AddNodeCharge(int32_t node_id, int32_t charge);
  ChargeTable GetNodeChargeDic(int32_t board_number) const;
  std::string makeChargeStr(int32_t skip_board, int32_t skip_node) const;
  void ClearChargeData(int32_t chara_id);
  void SetLUXPt(int64_t amount);
  int64_t GetLUXPt() const { return _luxPt; }
  // Shows an amount in the point panel of the board's kind.
  void SetLUXptToPlayerInfo(int64_t amount);
  // The category name of a reward's object type; empty for a type the master lacks.
  std::string GetItemCategory(int32_t itemType) const;
  // "category_type" -> "category_name"; a later row of a type replaces an earlier one.
  static std::map<int32_t, std::string> ReadItemCategoryMaster();
  // The board record's read state of a scenario, or null.
  const UserAdvData* GetUserAdvInfo(const std::string& scenarioId) const;
  bool IsExpiredCharge() const;
  // Plays the node's scenario; when it ends the board scene opens this board again on the node.
  void ToAdvScene(CharaGraph::NodeInfo* node, const std::string& adv_id);
  // The explanation of an unlock condition, its tokens worded; empty without its text.
  std::string GetConditionUnlockExplain(int32_t condition_id) const;

  // --- point conversion ---
  void ShowConvertPointWindow();
  // Back to the favour-item list at the scroll position it had.
  void ShowItemListWindow();
  void HideConvWindow();
  void ExeConvLUXPtFromFavor(int32_t amount);
  void ExeConvLUXPtFromItem(int32_t item_id, int32_t count);
  // The conversion request's fields: the favour form ("chara_favor_str" with the heroine id) or
  // the item form ("item_favor_str" with the item id), then the charges.
  static Dict ConvFields(int32_t chara_id, int32_t board_number, bool favor, int32_t id,
                         int32_t count, std::string charges);
  // The favour of the user's card of the heroine; 0 without a card.
  int32_t GetCharaFavor() const;
  // The event point's item name; empty on a heroine board.
  std::string GetLUXPtName() const;
  ConfirmLUXPt* ConvertWindow() const { return _confirmLUXPt.get(); }
  // The conversion's points effect has ended (true when none runs).
  bool IsEndEffect() const { return _isEndEffect; }

  // Shows another board of the same heroine; ignored while a load runs.
  void ChangeBoard(int32_t board_number);

  // --- special items ---
  static constexpr const char* EXE_USE_ITEM_URL = "web/lumenboard/exe_use_special_item.php";
  static constexpr const char* EXE_CNV_ITEM_URL = "web/lumenboard/exe_cnv_special_item.php";
  static constexpr const char* SNOVA_COST_MASTER_DATA = "db/snova_cost_data_m.dat";
  static constexpr const char* ITEM_USE_SE = "se_0107";
  using CostTable = std::map<int32_t, int64_t>;
  void ShowUseItemWindow(int32_t item_id);
  void HideUseItemWindow();
  void ShowCnvItemWindow(int32_t item1_id, int32_t item2_id);
  void HideCnvItemWindow();
  void ExeUseCharaItem(int32_t item_id, int32_t count);
  // `count2` is not sent.
  void ExeCnvCharaItem(int32_t item1_id, int32_t count, int32_t item2_id, int32_t count2);
  // The gold the heroine's card pays for the use; -1 when it cannot be used.
  int64_t GetSNovaCost() const;
  // -1 without a card, below rarity 7, or for a rarity the table lacks.
  static int64_t SNovaCost(const CostTable& costs, const StdChara::CharaDataEx* card);
  // The rows "rarity" -> "cost"; a later row of a rarity replaces an earlier one.
  static CostTable ReadSNovaCostMaster();
  // The use and convert requests' fields, in their order.
  static Dict SpecialItemFields(int32_t chara_id, int32_t board_number, std::string charges,
                                int32_t item_id, int32_t man_id, int32_t num);
  void EndItemUseEffect();
  bool IsEndLoadUseItem() const { return _isEndLoadUseItem; }
  ConfirmSpecialItemUse* UseItemWindow() const { return _confirmUseItem.get(); }
  ConfirmSpecialItemCnv* CnvItemWindow() const { return _confirmCnvItem.get(); }
  // --- node window ---
  bool onNodeClick(CharaGraph::NodeInfo* node);
  void ShowNodeInfoWindow(CharaGraph::NodeInfo* node, bool left);
  void HideNodeInfoWindow();
  bool IsShowNodeInfoWindow() const { return _nodeWindowLastNodeInfo != nullptr; }
  void RefleshNodeInfoWindow();

  // --- reading ---
  CharaGraph* Graph() const { return _charaGraph.get(); }
  const LMBMasterData* MasterData() const { return _masterData.get(); }
  const LumenBoardUserData* BoardServerData() const { return _boardServerData.get(); }
  int32_t CharaId() const { return _charaId; }
  int32_t BoardNumber() const { return _boardNumber; }
  bool IsLoadEnd() const { return _isLoadEnd; }
  // The node whose scenario the user has not read first, or null.
  CharaGraph::NodeInfo* GetNextScenarioNode() const;
  // Applies one board answer: the board record, then the shared flags and points.
  void onGetPHPResponse(int32_t chara_id, int32_t board_number, const Dict& response);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine StartLoadDataCoroutine(int32_t chara_id, int32_t board_number);
  engine::Routine StartExeReleaseNodeCoroutine(int32_t chara_id, int32_t board_number,
                                               int32_t node_id);
  // Ends the board after a request failed for good or a text did not arrive: the error shows,
  // then the scene leaves for the board list.
  void FailLoad(const std::string& why);
  // The message in a panel the player closes, then the board list.
  engine::Routine ShowErrorPopCoroutine(std::string message);
  engine::Routine ChangeBoardCoroutine(int32_t board_number);
  // Asks for the information of these scenarios; it is released at the scene's end.
  void ReadScenarioInfos(const std::vector<std::string>& adv_ids);
  void SetHighLightNode();
  // Her standing picture in the navigator on a heroine board; none on an event board.
  void ShowNavigator();
  void ShowReleaseNodeEffect(int32_t node_id, bool sent);
  void ShowBoardInfo();
  void RefreshPointPanels();
  void TakeSharedRecords();
  engine::Routine ExeConvFavor(Dict fields);
  void ShowConvLumenPtEffect();
  void EndConvLumenPtEffect();
  std::shared_ptr<HttpLoader> PostBoardRequest(const std::string& url, Dict fields);
  engine::Routine ExeSpecialItemCoroutine(bool convert, int32_t item_id, int32_t count,
                                          int32_t item2_id);
  void ShowItemEffect(const std::string& line1, const std::string& line2);
  static void SetBackKey(bool enable);

  engine::ObjRef<Pinch> _pinch;
  engine::ObjRef<LMBoardNodeWindow> _nodeWindow;
  engine::ObjRef<LMBoardChange::LMBoardChange> _boardChange;
  engine::ObjRef<NodeReleaseEffect> _nodeReleaseAnmObj;
  engine::ObjRef<LMBoardPlayerInfo> _playerInfo;
  engine::ObjRef<LMBoardPlayerInfoEvent> _playerInfoEvent;
  engine::ObjRef<LMBoardItemInfo> _itemInfo;
  engine::ObjRef<ConfirmLUXPt> _confirmLUXPt;
  engine::ObjRef<EffectShowStripeText> _lumenPtAnmObj;
  engine::ObjRef<ConfirmSpecialItemUse> _confirmUseItem;
  engine::ObjRef<ConfirmSpecialItemCnv> _confirmCnvItem;
  engine::ObjRef<EffectShowStripeText> _itemUseAnmGameObj;
  engine::ObjRef<League::LeagueCharaEffect> _leagueCharaEffect;
  engine::ObjRef<engine::SceneObject> _sNovaAnmObj2;
  engine::ObjRef<engine::TextLabel> _titleText;
  engine::ObjRef<engine::SpriteRenderer> _bg;
  engine::ObjRef<CharaGraph> _charaGraph;
  engine::ObjRef<NaviChara> _naviChara;

  bool _isLoadEnd = false;
  bool _isEndOK = true;
  int32_t _charaId = 1;
  int32_t _boardNumber = 1;
  std::shared_ptr<std::string> _positionData;
  // Loaded as the scene starts, unloaded at its end.
  std::vector<std::string> _load_se{"se_0107", "se_0113", "se_0119"};
  // The scenarios whose information this scene asked for; released at its end.
  std::vector<std::string> _loadAdvIds;
  std::shared_ptr<const LMBMasterData> _masterData;
  std::shared_ptr<PointTable> _luxPtDic;
  int64_t _luxPt = 0;
  FlagSet _conditionFlagDic;
  BoardConditionTexts _conditionTexts;
  FlagSet _charaBoardNodeFlagDic;
  std::shared_ptr<ChargeTable> _prevChargeDic = std::make_shared<ChargeTable>();
  std::shared_ptr<LumenBoardUserData> _boardServerData;
  ChargeBook _chargeDic;
  DateTime _showBoardTime;
  CharaGraph::NodeInfo* _nodeWindowLastNodeInfo = nullptr;
  bool _nodeWindowIsLastLeft = false;
  int64_t _getLUXpt = 0;
  bool _isEndEffect = true;
  bool _isEndLoadUseItem = true;
  CostTable _SNovaCostDic;
  std::map<int32_t, std::string> _itemCategoryDic;
  std::shared_ptr<StdChara::CharaDataEx> _charaDataBeforeUseItem, _charaDataAfterUseItem;
};

void RegisterLumenBoardScene();

}  // namespace LumenBoard
