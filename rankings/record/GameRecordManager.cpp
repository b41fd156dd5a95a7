/*
 * Loads the user's record and fills the page in two steps. InitScene takes the page and the store
 * from the manager's own object and starts the record load, and the first gate holds the scene
 * until that load has ended. Only then are the item ids known, so step two requests their images
 * and waits again before Init hands the store to the profile, league, item and skill blocks. The
 * asset loads started here share one key, which DestoryScene releases.
 */
#include "rankings/record/GameRecordManager.h"

#include <charconv>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/UserItemHolder.h"
#include "data/skill/SkillData.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpLoader.h"
#include "rankings/lists/LayoutOnlyScene.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/record/RecordTexts.h"
#include "social_data/record/StdRecord.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListObject.h"

namespace GameRecord {

using Ranking::SetObjText;

namespace {

constexpr int kFooterTypeCommon = 0;
// Property names of the league block. The order must match Figures, since both are read with the
// same index; the exhibition names put "_ex" in front, as in "_ex_total_game".
constexpr const char* kLeagueKeys[8] = {"_total_game",        "_total_win",         "_total_lose",
                                        "_total_get_point",   "_total_lost_point",  "_winning_rate",
                                        "_get_point_average", "_lost_point_average"};

void SizeBar(ScrollControlList* list) {
  // A missing list or a list without a bar is passed over, so callers need no test of their own.
  if (ScrollControlListBar* bar = list ? list->GetBar() : nullptr) bar->SetScale();
}

// The eight figures of a row in the order of the label pairs.
std::array<std::string, 8> Figures(const Data::StdRecord::RecordData& row) {
  // Counts and points get commas, the rate and the averages their shortest form, and only the rate
  // a percent sign: 1234 games read "1,234" and a rate of 66.7 reads "66.7%". A change of order
  // here must be made in kLeagueKeys too.
  return {Comma(row._game),         Comma(row._win),        Comma(row._lose),
          Comma(row._point),        Comma(row._lost),       Shortest(row._winning_ave) + "%",
          Shortest(row._point_ave), Shortest(row._lost_ave)};
}

}  // namespace

// --- profile -----------------------------------------------------------------------------------

void GameRecordUserInfo::SetUserData(Data::StdRecord& record) {
  const auto summary = record.GetUserRecordData();
  const auto game = GameLib::GameMgr::GetInstance();
  SetObjText(_user_id.get(), std::to_string(UserData::GetUserId()));
  SetObjText(_user_name.get(), UserData::GetOwnerName());
  SetObjText(_user_level.get(), std::to_string(UserData::GetOwnerLv()));
  // A value of -1 means there is no figure to show, here "-" and for the friend count "?". A real
  // 0 is still shown as "0".
  SetObjText(_user_next_level_exp.get(),
             summary._next_exp == -1 ? "-" : Comma(summary._next_exp));
  SetObjText(_act.get(), std::to_string(UserData::GetMotivationMax()));
  SetObjText(_friend.get(), summary._now_friend == -1 ? "?" : Comma(summary._now_friend));
  SetObjText(_heart.get(), Comma(game->GetVirtualCurrancySum()));
  SetObjText(_money.get(), Comma(UserData::GetGold()));
  // The start date is optional, and "-" stands in when the store has none.
  SetObjText(_start_date.get(), summary._begin_time
                                    ? TimeManager::StringFormat(*summary._begin_time, "yyyy/M/d")
                                    : std::string("-"));
  // Without a rental card the icon and its name show nothing.
  const auto rental = game->GetCharaData_fromRental();
  if (_obj_icon) {
    // The icon component is looked up once and kept for later calls.
    if (!_icon) _icon = engine::ObjRef<ObjectIcon>(_obj_icon->GetComponent<ObjectIcon>());
    if (_icon && rental)
      _icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, rental->_chara_id,
                     rental->_pose, rental->_costume, ObjectIcon::FRAME::NOT_TOUCH);
    _obj_icon->SetActive(rental != nullptr);
  }
  // Without a rental card no master is looked up, so the name falls through to "-" just as it does
  // for a card the master lacks.
  const auto master = rental ? GameLib::GameMgr::GetCharaMasterData(rental->_chara_id) : nullptr;
  SetObjText(_text_rental_chara_name.get(), master && master->_name ? *master->_name : "-");
  SetObjText(_text_team_name.get(), UserData::GetTeamName());
  const auto& currency = game->GetVirtualCurrancy();
  // A currency kind absent from the map counts as 0, so the label is still written and no template
  // text stays on screen.
  const auto free = currency.find("free");
  const auto pay = currency.find("pay");
  SetObjText(_text_free_NH.get(), Comma(free == currency.end() ? 0 : free->second));
  SetObjText(_text_buy_NH.get(), Comma(pay == currency.end() ? 0 : pay->second));
  // This figure is the held number of item "1", not the sum of the two lines above.
  SetObjText(_text_sum_NH.get(), Comma(UserItemHolder::GetInstance()->GetItemNum("1")));
  // The fan points arrive as text. A number is regrouped, so "12000" becomes "12,000", while an
  // empty text, "?" or a number too large for 64 bits is shown just as it came.
  const std::string fan = UserData::GetFanPointStr();
  int64_t fan_value = 0;
  const bool numeric =
      !fan.empty() && fan != "?" &&
      std::from_chars(fan.data(), fan.data() + fan.size(), fan_value).ec == std::errc();
  SetObjText(_fan_month.get(), numeric ? Comma(fan_value) : fan);
}

void GameRecordUserInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _user_id, _user_name, _user_level, _user_next_level_exp, _act, _friend,
                   _heart, _money, _start_date, _fan_month, _obj_icon, _text_team_name,
                   _text_rental_chara_name, _text_free_NH, _text_buy_NH, _text_sum_NH);
}

// --- league and exhibition ---------------------------------------------------------------------

void GameRecordLeagueInfo::SetLeagueData(Data::StdRecord& record) {
  // The scroll list is looked for on the direct parent only. If this block is moved deeper in the
  // layout, its bar is no longer sized from here.
  engine::SceneObject* above = gameObject()->parent();
  SizeBar(above ? above->GetComponent<ScrollControlList>() : nullptr);
  // Year and month form one number, year times 100 plus month, which picks the month's row in the
  // store. DATE_TOTAL takes its place for the all-time row.
  const int32_t month = std::stoi(TimeManager::GetNowTime("yyyyMM"));
  const int32_t user = UserData::GetUserId();
  // Both blocks have the same shape, so one loop fills them; only the record type and the target
  // labels differ.
  const struct {
    int32_t type;
    std::array<LabelPair, 8>* pairs;
  } blocks[] = {{Data::StdRecord::TYPE_LEAGUE, &_league},
                {Data::StdRecord::TYPE_EXHIBITION, &_exhibition}};
  for (const auto& block : blocks) {
    const auto this_month = Figures(record.GetRecordData(user, block.type, month));
    const auto total = Figures(record.GetRecordData(user, block.type, Data::StdRecord::DATE_TOTAL));
    for (size_t i = 0; i < 8; ++i) {
      // In each pair, label 0 is this month and label 1 the all-time figure.
      SetObjText((*block.pairs)[i][0].get(), this_month[i]);
      SetObjText((*block.pairs)[i][1].get(), total[i]);
    }
  }
}

void GameRecordLeagueInfo::ReadProperties(const engine::PropertyReader& reader) {
  for (size_t i = 0; i < 8; ++i) {
    // Each property lists two objects, bound in the order month, then all time.
    reader.BindList(kLeagueKeys[i], _league[i]);
    reader.BindList(std::string("_ex") + kLeagueKeys[i], _exhibition[i]);
  }
}

// --- items and skills --------------------------------------------------------------------------

void GameRecordListInfo::Build(std::vector<std::shared_ptr<void>> data, bool skills) {
  // Shared by the item and skill blocks. It gives the list the entries and one fill function, and
  // the list then writes whichever entry a pooled row is to show. The skills flag must match what
  // data points to, because the fill casts the untyped entries by that flag alone.
  auto* list = _list_obj ? _list_obj->GetComponent<ScrollControlList>() : nullptr;
  // The template row is hidden even when the list is missing, so it never appears as an entry of
  // its own.
  if (_base_list_obj) _base_list_obj->SetActive(false);
  if (!list) return;
  list->SetBaseObjectList(data);
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  // The flag and the layer are captured by value because the list keeps calling the fill after
  // Build has returned.
  const int32_t layer = list->gameObject()->layer();
  ScrollControlListObject::DelegateFunc fill =
      [skills, layer](ScrollControlListObject* row, const ScrollControlListObject::Data& entry) {
        // A row without an entry is left untouched.
        if (!row || !entry) return;
        engine::SceneObject* obj = row->gameObject();
        // The template was switched off above, so the row is switched on before its parts are
        // filled.
        obj->SetActive(true);
        // Copies of the hidden row template keep their parts off the list's layer.
        Common::SetLayer2(obj, layer);
        if (!skills) {
          // The cast is unchecked: this branch relies on SetItemData having passed false along
          // with item records.
          const auto* item = static_cast<const Data::StdRecord::RecordItemData*>(entry.get());
          engine::SceneObject* icon_obj = Common::GetFindGameObj(obj, "Icon");
          if (auto* icon = icon_obj ? icon_obj->GetComponent<ObjectIcon>() : nullptr)
            icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, item->_item_id, 0, 0,
                          ObjectIcon::FRAME::NOT_TOUCH);
          Common::SetFindTextVal(obj, "_dytext_item_name", item->_item_name);
          Common::SetFindTextVal(obj, "_dytext_count", Comma(item->_item_num));
          return;
        }
        // The counterpart of the item cast, for the records SetSkillData passes with true.
        const auto* skill = static_cast<const Data::StdRecord::RecordSkillData*>(entry.get());
        // A skill the master lacks shows "-".
        Common::SetFindTextVal(obj, "_dytext_skill_name",
                               skill->_skill_data ? skill->_skill_data->_skill_name : "-");
        engine::SceneObject* emblem_obj = Common::GetFindGameObj(obj, "skill_rarity_emblem");
        auto* emblem = emblem_obj ? emblem_obj->GetComponent<SkillRarityEmblem>() : nullptr;
        if (emblem && skill->_skill_data)
          emblem->SetType(skill->_skill_data, true, SkillRarityEmblem::ICON_TYPE::SMALL);
        // Mask and back are opposites, and both are set on every fill, so a recycled row does not
        // keep the look of the skill it showed before.
        const bool unused = skill->_skill_use_flg == 0;
        if (auto* mask = Common::GetFindGameObj(obj, "skillone_notUse_mask"))
          mask->SetActive(unused);
        if (auto* back = Common::GetFindGameObj(obj, "skillone_back")) back->SetActive(!unused);
      };
  // The same function serves as both callbacks, so a row is written in one way whichever of them
  // the list calls.
  list->CreateBaseObject(_base_list_obj.get(), POOL_SIZE, fill, fill);
  list->UpdatePos();
  list->UpdateBaseObject(true, true);
  // The bar is sized last, after the list has its entries and rows.
  SizeBar(list);
}

void GameRecordListInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list_obj, _base_list_obj, _pos_num);
}

void GameRecordItemInfo::SetItemData(Data::StdRecord& record) {
  auto& items = record.GetItemRecordData();
  // This counts the entries, not the amounts: 3 potions and 5 tickets give 2.
  SetObjText(_pos_num.get(), Comma(static_cast<int64_t>(items.size())));
  std::vector<std::shared_ptr<void>> data;
  // These pointers own nothing: each has an empty owner and points straight into the store's
  // container. The store must outlive the list, and its items must not be added, removed or
  // reloaded while the list still shows them.
  for (auto& item : items) data.emplace_back(std::shared_ptr<void>(), &item);
  Build(std::move(data), false);
}

void GameRecordSkillInfo::SetSkillData(Data::StdRecord& record) {
  auto& skills = record.GetSkillRecordData();
  int64_t in_use = 0;
  // Only a flag of exactly 1 counts as in use. With 3 such skills among 12 the label reads "3/12".
  for (const auto& skill : skills) in_use += skill._skill_use_flg == 1 ? 1 : 0;
  SetObjText(_pos_num.get(), Comma(in_use) + "/" + Comma(static_cast<int64_t>(skills.size())));
  std::vector<std::shared_ptr<void>> data;
  // Points into the store without owning, under the same lifetime rule as the item list.
  for (auto& skill : skills) data.emplace_back(std::shared_ptr<void>(), &skill);
  Build(std::move(data), true);
}

// --- page --------------------------------------------------------------------------------------

void GameRecordInfoList::InitItemList(std::shared_ptr<HttpLoader> loader, Data::StdRecord& record) {
  if (_scroll_list)
    if (ScrollControlListBar* bar = _scroll_list->GetBar()) bar->SetBarActive(false);
  // No callback is passed. The manager learns of the end by asking the store in IsStartSceneOK.
  record.LoadRecordData(this, std::move(loader), nullptr);
}

void GameRecordInfoList::Init(Data::StdRecord& record) {
  // Blocks the layout leaves out are skipped. Call this only after the store's load has ended,
  // since the blocks read it straight away and do not follow later changes.
  if (_record_user) _record_user->SetUserData(record);
  if (_record_league) _record_league->SetLeagueData(record);
  if (_record_item) _record_item->SetItemData(record);
  if (_record_skill) _record_skill->SetSkillData(record);
  // The page's own bar is sized after the blocks have been filled.
  SizeBar(_scroll_list.get());
}

void GameRecordInfoList::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _scroll_list, _record_user, _record_league, _record_skill, _record_item);
}

// --- scene -------------------------------------------------------------------------------------

GameRecordManager::GameRecordManager() : _http_loader(std::make_shared<HttpLoader>()) {}
GameRecordManager::~GameRecordManager() = default;

void GameRecordManager::InitScene() {
  // Both parts must sit on the manager's own object; children are not searched.
  _game_record_info_list =
      engine::ObjRef<GameRecordInfoList>(gameObject()->GetComponent<GameRecordInfoList>());
  _std_record = engine::ObjRef<Data::StdRecord>(gameObject()->GetComponent<Data::StdRecord>());
  LoadBGAsset(ASSET_CTRL_KEY);
  auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // The rental icon is requested now, so that the gates have waited for it by the time SetUserData
  // sets it.
  if (const auto rental = game->GetCharaData_fromRental())
    GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
        this, rental->_chara_id, rental->_pose, rental->_costume, ASSET_CTRL_KEY);
  // Without the page or the store no record load starts. The gate counts this case as read, so the
  // scene opens instead of waiting for a load that never began.
  if (!_game_record_info_list || !_std_record) {
    engine::LogError("GameRecordManager: the page or the record store is missing");
    return;
  }
  _game_record_info_list->InitItemList(_http_loader, *_std_record);
}

bool GameRecordManager::IsStartSceneOK() {
  // The page is filled from the store, so the scene waits for the store's load to end; a load
  // that failed or whose answer did not read opens the page with the defaults.
  const bool read = !_game_record_info_list || !_std_record || _std_record->IsLoadEnded();
  // The menu, the record and the assets under the key must all be done. The last covers the
  // background and the rental icon.
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && read &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

void GameRecordManager::StartScene() {
  SetupBG();
}

void GameRecordManager::InitScene_Step2() {
  // The item list is read here and not in InitScene, because before the first gate has passed the
  // store may not hold it yet.
  if (!_std_record) return;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& item : _std_record->GetItemRecordData())
    assets->StartLoadAsset_Item(this, Resource::GetImageId_fromItemId(item._item_id),
                                ASSET_CTRL_KEY);
}

bool GameRecordManager::IsStartSceneOK_Step2() {
  // The key is the same as in the first step, but now it also covers the item images.
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

void GameRecordManager::StartScene_Step2() {
  // The rows are built only after the second gate, when the images their icons use have finished
  // loading.
  if (_game_record_info_list && _std_record) _game_record_info_list->Init(*_std_record);
  // Set even when the page or the store is missing: it tells that this step has run, not that data
  // is on screen.
  _filled = true;
}

void GameRecordManager::DestoryScene() {
  // The base class takes the scene down before the assets it used are released.
  CommonManager::DestoryScene();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
}

void RegisterGameRecordScene() {
  // The last argument is the name under which the manager is registered at the end of the file;
  // the two must stay equal.
  Ranking::RegisterLayoutOnlyScene(GameRecordManager::SCENE_NAME,
                                   GameRecordManager::LAYOUT_TEMPLATE, "GameRecordManager");
}

}  // namespace GameRecord

// Components are registered under names without their namespace, so renaming one also affects
// layouts that refer to it by name.
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordUserInfo, GameRecordUserInfo)
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordLeagueInfo, GameRecordLeagueInfo)
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordItemInfo, GameRecordItemInfo)
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordSkillInfo, GameRecordSkillInfo)
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordInfoList, GameRecordInfoList)
PITCH_REGISTER_COMPONENT_AS(GameRecord::GameRecordManager, GameRecordManager)
