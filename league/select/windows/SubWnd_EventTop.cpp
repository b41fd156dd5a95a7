/*
 * Runs the window of one event league: loads its data and pictures, builds the division rows, and
 * moves on to the division confirm window. InitWnd must store the event id before StartupWnd
 * starts tmp_loading. That routine loads the reward master, the reward icon and the event picture
 * in turn, then lets tmp_setup build the window and sets _is_setup. Afterwards the window switches
 * between an open division list, a collapsed list and a hidden UI, through
 * SetActiveLeagueScrollView and SetViewUI. A picked row goes through SetSelectDivision, which
 * stores the choice in the root and the local data, then MoveNextWnd.
 */
#include "league/select/windows/SubWnd_EventTop.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/LocalData.h"
#include "data/event/EventDataMgr.h"
#include "data/item/ItemData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/time/TimeManager.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/division/DivisionPick.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "league/select/windows/exhibition/ExhibitionHooks.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

constexpr const char* kContentPath = "Canvas/DivisionSelectScroll/Scroll View/Viewport/Content";
constexpr const char* kScrollViewPath = "Canvas/DivisionSelectScroll/Scroll View";
// Height of one row in the content's units. AddToContent places rows by it and SetContentRows
// sizes the content by it, so both must use the same value or the last rows fall outside the
// scroll range.
constexpr float kRowStep = 0.8f;

// A missing object is ignored, so callers can pass the result of Find directly. The ButtonAction
// is reused when the object already has one.
void OnTap(engine::SceneObject* obj, std::function<void()> action) {
  if (obj) obj->GetOrAddComponent<ButtonAction>()->SetActionFunction(std::move(action));
}

void LoadScene(const std::string& scene) {
  if (auto* fade = FadeManager::GetInstance()) {
    fade->LoadLevel(scene, FadeManager::FADE_SPEED_DEF, -FadeManager::FADE_SPEED_DEF, false);
  }
}

// Null until GameMgr exists, so callers test the result before they read or write the local data.
GameLib::LocalData* Local() {
  return GameLib::GameMgr::IsCreated() ? &GameLib::GameMgr::GetInstance()->Loacl_data() : nullptr;
}

// A failed save is logged and the window carries on; the values stay set in memory.
void SaveLocal() {
  if (GameLib::LocalData* local = Local(); local && !local->Save()) {
    engine::LogError("SubWnd_EventTop: the local data was not saved");
  }
}

}  // namespace

// Score-attack leagues stop at the first match, the others run on and keep the last. The result
// counts from the end of the list: with 5 divisions and a match at position 1 it is 5 - 1 - 1 = 3.
// Null entries are skipped but still count in n, as the window gives them a row too.
int GetEventTopScrollIndex(const League2DataM& league) {
  const auto& divisions = league.GetDivisionDataMList();
  const int n = static_cast<int>(divisions.size());
  int found = -1;
  for (int i = 0; i < n; ++i) {
    const auto& division = divisions[static_cast<size_t>(i)];
    if (!division) continue;
    if (league.IsEvent_ScoreAttack()) {
      const auto record = division->GetDivisionDataI();
      if (record && record->IsUnlock()) {
        found = i;
        break;
      }
    } else if (division->IsPlaying(true)) {
      found = i;  // the last one in play
    }
  }
  // With no match the result is 0, the same as for a match on the last division.
  return found < 0 ? 0 : n - found - 1;
}

// Index + 1 undoes the - 1 of GetEventTopScrollIndex, so the result is (n - position) / n. Index 3
// of 5 gives 0.2 * 4 = 0.8; the first division gives 1.0 and the last 1/n. An empty list returns 0
// before the division.
float GetEventTopScrollY(int index, int division_count) {
  if (division_count <= 0) return 0.0f;
  return (1.0f / static_cast<float>(division_count)) * static_cast<float>(index + 1);
}

// Event 12 gives "event/ev0012/top.png". Ids of more than four digits are not cut, and the longest
// int32_t still fits: 8 + 11 + 8 characters and the terminator make 28 of the 32 bytes.
std::string GetEventTopPicturePath(int32_t event_id) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "event/ev%04d/top.png", event_id);
  return buffer;
}

SubWnd_EventTop::SubWnd_EventTop() : SetupSubWnd({ASSET_CTRL_KEY, HELP_URL}) {}

// Clearing _is_setup marks the window as not ready until tmp_loading has run for the new event.
void SubWnd_EventTop::InitWnd(int32_t event_id) {
  _event_id = event_id;
  _is_setup = false;
}

void SubWnd_EventTop::StartupWnd() {
  _root->StartRoutine(tmp_loading());
}

// Each step waits, a frame at a time, for its load to end before the next begins, so tmp_setup
// finds the reward, the icon and the picture settled.
engine::Routine SubWnd_EventTop::tmp_loading() {
  _event_reward_data_m_bank.Clear();
  const std::string master = CommonConfig::GetLocalInstallFilePath(REWARD_MASTER);
  std::error_code missing;
  // The error_code overload keeps a file system error from throwing. Without the file the bank
  // stays empty; a failed read is logged as a warning and loading goes on.
  if (std::filesystem::exists(master, missing)) {
    const ReadStatus status = _event_reward_data_m_bank.Load_KSTFile(master, _event_id);
    if (!status.ok()) engine::LogWarning("SubWnd_EventTop: " + status.error());
  }
  // Looked up after the bank is filled, since the lookup reads the bank. The icon load below and
  // ShowNextReward both work from this pointer.
  _next_reward_data_m = tmp_GetNextReward();
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  if (const RewardNode* node =
          _next_reward_data_m ? _next_reward_data_m->GetItemDataFirstNode() : nullptr) {
    const auto ids = node->CreateIconIdAry();
    // A character icon needs all three ids, while an item picture needs the first one turned into
    // an image id. Other reward types start no load here.
    if (node->_type == RewardNode::TYPE_CHARA) {
      assets->StartLoadAsset_CharaIcon(_root, ids[0], ids[1], ids[2], ASSET_CTRL_KEY);
    } else if (node->_type == RewardNode::TYPE_ITEM || node->_type == RewardNode::TYPE_G ||
               node->_type == RewardNode::TYPE_VC) {
      assets->StartLoadAsset_Item(_root, ItemManager::GetImageId_fromItemId(ids[0]),
                                  ASSET_CTRL_KEY);
    }
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};

  // A failed download shows the loader's retry panel and the window waits for the retry; a
  // picture the server does not have ends the wait, and the window opens without it.
  _picture = nullptr;
  _picture_missing = false;
  // The answer arrives through the callback, which sets either _picture or _picture_missing; the
  // loop after the request waits for one of the two.
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(GetEventTopPicturePath(_event_id), "cmn/"),
      std::any{},
      // The answer may come after the scene is gone.
      [self = engine::ObjRef<SubWnd_EventTop>(this)](bool ok, int32_t, const std::string&,
                                                     const std::any& data, const std::any&) {
        // The weak reference is empty once the window is destroyed, so the callback must test it
        // before it touches a member.
        if (!self) return;
        if (!ok) {
          // NotFound is the one failure that ends the wait. After other failures both members stay
          // unset and the loop keeps running until a retry succeeds.
          if (std::any_cast<DataLoaderMgr::NotFound>(&data)) self->_picture_missing = true;
          return;
        }
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&data);
        // An answer without a usable texture counts as a missing picture; otherwise the loop would
        // wait forever.
        if (!texture || !*texture) {
          self->_picture_missing = true;
          return;
        }
        // The sprite covers the whole texture and has its pivot in the centre.
        self->_picture =
            engine::Sprite::Create(*texture,
                                   {0.0f, 0.0f, static_cast<float>((*texture)->width()),
                                    static_cast<float>((*texture)->height())},
                                   {0.5f, 0.5f}, 100.0f, "event_top");
      },
      true);
  while (!_picture && !_picture_missing) co_await engine::NextFrame{};
  DelaySprite::RequestLoadImg("event/event_top.png");
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  if (engine::SceneObject* image = gameObject()->Find("Canvas/BG/Image")) {
    image->GetOrAddComponent<engine::SpriteRenderer>()->SetSprite(_picture);
    // Without a picture the image object is hidden rather than drawn with an empty sprite.
    image->SetActive(_picture != nullptr);
  }
  tmp_setup();
  SetActiveLeagueScrollView(true);
  // Set after the rows exist and the list is open, but one frame before the final scroll position.
  _is_setup = true;
  co_await engine::NextFrame{};
  // SetActiveLeagueScrollView has put the scroll at 0; a frame after the rows were built it moves
  // to the chosen division. No league, no move.
  if (_league_data_m) {
    SetScrollY(GetEventTopScrollY(tmp_GetCalcScrollViewIndex(),
                                  static_cast<int>(_league_data_m->GetDivisionDataMList().size())));
  }
}

int SubWnd_EventTop::tmp_GetCalcScrollViewIndex() const {
  return _league_data_m ? GetEventTopScrollIndex(*_league_data_m) : 0;
}

// Null when the user has no active reward progress for the event or the bank finds no next reward;
// ShowNextReward treats both alike.
const EventRewardDataM* SubWnd_EventTop::tmp_GetNextReward() const {
  const auto progress = _root->GetActiveEventRewardDataI(_event_id);
  if (!progress) return nullptr;
  return _event_reward_data_m_bank.GetData_NextReward(_event_id, progress->GetNowRewardId());
}

engine::SceneObject* SubWnd_EventTop::AddToContent(engine::SceneObject* src, int index) {
  engine::SceneObject* content = gameObject()->Find(kContentPath);
  if (!src || !content) return nullptr;
  // The copy is created without a parent, so its scale can be adjusted before it joins the
  // content.
  engine::SceneObject* copy = engine::Instantiate(src, nullptr);
  const engine::Vec3 own = copy->localScale();
  const engine::Vec3 world = content->lossyScale();
  // Dividing by the content's world scale cancels it out once the copy is a child: a template
  // scale of 1 under a content scale of 0.01 becomes 100, which again shows as 1. SetParent with
  // false then keeps these local values.
  copy->SetLocalScale({own.x / world.x, own.y / world.y, own.z / world.z});
  copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
  copy->SetParent(content, false);
  // The content has no layout of its own: the rows stack downwards from its top edge.
  copy->SetLocalPosition({0.0f, -kRowStep * (static_cast<float>(index) + 0.5f), 0.0f});
  // The templates under "Canvas/Items" are hidden by tmp_setup, so each copy is switched on
  // itself.
  copy->SetActive(true);
  return copy;
}

// Keeps the width and sets the height to the row count times the row step: 3 rows give 2.4.
void SubWnd_EventTop::SetContentRows(int rows) {
  engine::SceneObject* content = gameObject()->Find(kContentPath);
  auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetSizeDelta({rect->sizeDelta().x, kRowStep * static_cast<float>(rows)});
}

// Builds the visible window from what tmp_loading fetched. It clears the old rows first, so
// running it again does not add to them.
void SubWnd_EventTop::tmp_setup() {
  const auto event = GameLib::EventDataMgr::GetInstance()->GetActiveEventData(_event_id);
  // An event that is no longer active sends the user back to the exhibition scene, and nothing is
  // built.
  if (!event) {
    LoadScene(EXHIBITION_ADDRESS);
    return;
  }
  engine::SceneObject* wnd = gameObject();
  _league_data_m = _root->GetLeagueDataM_fromEventId(event->_eventId);
  // The list holds raw pointers to components on the row objects, so it is emptied before
  // DestroyChildren removes those objects.
  _league_division_one_list.clear();
  if (engine::SceneObject* content = wnd->Find(kContentPath)) content->DestroyChildren();
  engine::SetShown(wnd->Find("Canvas/Items"), false);
  int rows = 0;
  if (_league_data_m) {
    for (const auto& division : _league_data_m->GetDivisionDataMList()) {
      // The counter advances even when no copy is made, so a failed row leaves a gap and the later
      // rows keep their places.
      engine::SceneObject* copy = AddToContent(wnd->Find("Canvas/Items/DivisionNode"), rows++);
      engine::SceneObject* bar = copy ? copy->Find("bar_league_select") : nullptr;
      if (!bar) continue;
      auto* row = bar->AddComponent<League2DivisionOne>();
      _league_division_one_list.push_back(row);
      // The row reports a pick through this callback, so a tap takes the same path through
      // SetSelectDivision as a division named by the address.
      row->Startup(*_root, nullptr, division,
                   [this](const std::shared_ptr<League2DivisionDataM>& picked) {
                     SetSelectDivision(picked);
                   });
    }
  }
  // The close row follows the divisions and collapses the list. It counts as a row: 4 divisions
  // make 5 rows.
  if (engine::SceneObject* close =
          AddToContent(wnd->Find("Canvas/Items/DivisionNode_close"), rows++)) {
    OnTap(close->Find("bar_league_close"), [this] { SetActiveLeagueScrollView(false); });
  }
  SetContentRows(rows);
  // Kept as a member because the button in ShowNextReward shows it again when it hides the UI.
  // Tapping it brings the UI back and hides the button.
  _ui_view_btn_obj = wnd->Find("Canvas/ui_view_btn");
  OnTap(_ui_view_btn_obj, [this] {
    SetViewUI(true);
    engine::SetShown(_ui_view_btn_obj, false);
  });
  engine::SetShown(_ui_view_btn_obj, false);
  // All three companion buttons start hidden; ShowCompanionButton then shows the one that fits the
  // event.
  for (const char* path : {"Canvas/btn_event/btn_lumenboard", "Canvas/btn_event/btn_ranking",
                           "Canvas/btn_event/btn_LUneLake"}) {
    engine::SetShown(wnd->Find(path), false);
  }
  if (_league_data_m) {
    // An end time that cannot be parsed leaves the text empty.
    const auto end = TimeManager::TryString2DateTime(_league_data_m->_end_time);
    Common::SetFindTextVal2(wnd, "Canvas/Limit_time/dytext_Period",
                            end ? "Until: " + TimeManager::DateTime2String(*end, "M/d H:m") : "");
  }
  // The points shown here are passed on to ShowNextReward, so the missing points are worked out
  // from the same total.
  const int64_t points = ShowPoints(event->_eventType, event->GetEventPoint(), event->GetRank());
  ShowCompanionButton();
  if (engine::SceneObject* rule = wnd->Find("Canvas/btn_event/btn_rule_reward")) {
    ExhibitionHooks::Get().SetHelpUrl(
        *rule, "web/html/ranking_detail_event.php?event_id=" + std::to_string(_event_id));
  }
  if (engine::SceneObject* attack = wnd->Find("Canvas/btn_event/btn_event_atack")) {
    ExhibitionHooks::Get().SetHelpUrl(*attack, "web/html/help/help_event_pointup.html");
    attack->SetActive(true);
  }
  ShowNextReward(points);
  OnTap(wnd->Find("Canvas/bar_league_open"), [this] { SetActiveLeagueScrollView(true); });
}

// Type 3 replaces the event points with the score-attack total, or 0 without records. Types 3 to 5
// show points alone; the others show points and rank, with "-" for a rank below 1. Both panels are
// hidden first, so one remains visible.
int64_t SubWnd_EventTop::ShowPoints(int32_t event_type, int64_t event_point, int32_t rank) {
  engine::SceneObject* status = gameObject()->Find("Canvas/event_status");
  engine::SceneObject* pt = status ? status->Find("status_back_white/Text_Pt") : nullptr;
  engine::SceneObject* ranking = status ? status->Find("status_back_white/Text_ranking") : nullptr;
  engine::SetShown(pt, false);
  engine::SetShown(ranking, false);
  int64_t points = event_point;
  if (event_type == 3) {
    const auto& records = _root->Data()._score_attack_user_data_i_cls;
    points = records ? records->GetTotalPoint() : 0;
  }
  if (event_type >= 3 && event_type <= 5) {
    Common::SetFindTextVal2(pt, "dytext_Pt", Common::GetValueCommaStr(points));
    engine::SetShown(pt, true);
    return points;
  }
  Common::SetFindTextVal2(ranking, "dytext_Pt", Common::GetValueCommaStr(points));
  Common::SetFindTextVal2(ranking, "dytext_ranking",
                          rank < 1 ? std::string("-") : Common::GetValueCommaStr(rank));
  engine::SetShown(ranking, true);
  return points;
}

// A Lune event gets the lumen board, an Arche event the scout page, and the rest the event
// ranking. The tap actions copy the id or the league pointer they need, so they do not depend on
// the local event data.
void SubWnd_EventTop::ShowCompanionButton() {
  const auto event = GameLib::EventDataMgr::GetInstance()->GetActiveEventData(_event_id);
  engine::SceneObject* buttons = gameObject()->Find("Canvas/btn_event");
  if (!event || !buttons) return;
  if (event->IsLuneEvent()) {
    engine::SceneObject* board = buttons->Find("btn_lumenboard");
    engine::SetShown(board, true);
    OnTap(board, [chara_id = event->_event_lumenboard_chara_id] {
      SceneManager::GetInstance()->SetCharaLumenBoardId(chara_id, 0);
      LoadScene("lumenboard");
    });
  } else if (event->IsArcheEvent()) {
    engine::SceneObject* lake = buttons->Find("btn_LUneLake");
    engine::SetShown(lake, true);
    OnTap(lake, [league = _league_data_m] {
      if (!league) return;
      if (auto* fade = FadeManager::GetInstance()) {
        fade->LoadLevel_FromAppLocalURL(league->GetScoutURL());
      }
    });
  } else {
    engine::SceneObject* ranking = buttons->Find("btn_ranking");
    engine::SetShown(ranking, true);
    OnTap(ranking, [event_id = _event_id] {
      ExhibitionHooks::Get().SetRankingEventInitId(event_id);
      LoadScene("ranking_event");
    });
  }
}

// With a next reward the bubble shows how far away it is: a reward at 5000 with 3200 points gives
// 1800. Without one, "last_reward_btn" appears instead, and its tap hides the UI to leave the
// picture in view.
void SubWnd_EventTop::ShowNextReward(int64_t points) {
  engine::SceneObject* status = gameObject()->Find("Canvas/event_status");
  if (!status) return;
  engine::SceneObject* last = status->Find("last_reward_btn");
  engine::SceneObject* bubble = status->Find("fukidasi_back");
  engine::SetShown(last, false);
  OnTap(last, [this] {
    SetViewUI(false);
    engine::SetShown(_ui_view_btn_obj, true);
  });
  engine::SetShown(bubble, false);
  if (!_next_reward_data_m) {
    engine::SetShown(last, true);
    return;
  }
  Common::SetFindTextVal2(bubble, "Text_Pt/dytext_Pt",
                          std::to_string(_next_reward_data_m->GetPoint() - points));
  const RewardNode* node = _next_reward_data_m->GetItemDataFirstNode();
  // A reward without an item node returns here, so the bubble stays hidden.
  if (!node) return;
  if (engine::SceneObject* icon_obj = bubble ? bubble->Find("item_icon/item_icon") : nullptr) {
    const auto ids = node->CreateIconIdAry();
    icon_obj->GetOrAddComponent<ObjectIcon>()->SetIcon(
        static_cast<ObjectIcon::TYPE>(node->GetObjIconType()), ObjectIcon::SIZE::SIZE_76, ids[0],
        ids[1], ids[2], ObjectIcon::FRAME::NOT_TOUCH);
  }
  engine::SetShown(bubble, true);
}

void SubWnd_EventTop::StartWnd() {
  // An address that names a division skips the list: the move to this window is cancelled first,
  // then the division is selected as if its row had been tapped.
  if (const auto division = _root->GetAddressDivisionDataM()) {
    _root->CancelMoveWnd(this);
    SetSelectDivision(division);
  }
  _root->SetActiveMenu_Token(true);
  gameObject()->SetActive(true);
}

void SubWnd_EventTop::StartWnd_Quick() {
  SubWnd::StartWnd_Quick();
  // The rows are kept from the earlier build, so they are refreshed instead of rebuilt.
  UpdateParam();
  _root->SetActiveMenu_Token(true);
}

void SubWnd_EventTop::EndWnd(bool is_back) {
  if (GameLib::LocalData* local = Local()) {
    // The event id is saved before the base class ends the window.
    local->_select_event_id = _event_id;
    SaveLocal();
  }
  SubWnd::EndWnd(is_back);
}

// Stores the division in the root before MoveNextWnd opens the confirm window. The league id is
// saved too, and SubWnd_LeagueSelect reads it to choose its first page.
void SubWnd_EventTop::SetSelectDivision(
    const std::shared_ptr<League2DivisionDataM>& division_data) {
  if (!division_data) return;
  _root->SetSelectLeagueDivision(division_data);
  if (GameLib::LocalData* local = Local()) {
    local->_select_league_id = division_data->_league_id;
    SaveLocal();
  }
  MoveNextWnd(0, {division_data});
}

void SubWnd_EventTop::MoveNextWnd(int /*param_val*/, const std::vector<std::any>& param_obj_ary) {
  if (param_obj_ary.empty()) return;
  // The pointer form of any_cast gives null on another type instead of throwing. The first
  // parameter must hold exactly this shared_ptr type.
  const auto* division = std::any_cast<std::shared_ptr<League2DivisionDataM>>(&param_obj_ary[0]);
  if (!division || !*division) return;
  OpenDivisionConfirm(*_root, *division);
}

void SubWnd_EventTop::UpdateParam() {
  for (League2DivisionOne* row : _league_division_one_list) {
    if (row) row->UpdateParam();
  }
}

void SubWnd_EventTop::SetViewUI(bool val) {
  engine::SceneObject* wnd = gameObject();
  for (const char* path :
       {"Canvas/league_select_back_large", "Canvas/league_select_back_small", "Canvas/Items",
        "Canvas/bar_league_open", "Canvas/btn_event", "Canvas/event_status", "Canvas/Limit_time",
        "Canvas/title", "Canvas/DivisionSelectScroll"}) {
    engine::SetShown(wnd->Find(path), val);
  }
  for (const char* path : {"Yaruki", "heart"})
    engine::SetShown(_root->gameObject()->Find(path), val);
  if (GameLib::GameMgr::IsCreated()) GameLib::GameMgr::GetInstance()->SetActiveMenu(val);
  // The loop has just shown the open and the collapsed parts together, so the list state is set
  // again to leave the open ones.
  if (val) SetActiveLeagueScrollView(true);
}

// The large background and the list form one state, the small background and the open bar the
// other; they are switched together so that one set shows.
void SubWnd_EventTop::SetActiveLeagueScrollView(bool enable) {
  engine::SceneObject* wnd = gameObject();
  engine::SetShown(wnd->Find("Canvas/league_select_back_large"), enable);
  engine::SetShown(wnd->Find("Canvas/DivisionSelectScroll"), enable);
  engine::SetShown(wnd->Find("Canvas/league_select_back_small"), !enable);
  engine::SetShown(wnd->Find("Canvas/bar_league_open"), !enable);
  // Opening resets the scroll; tmp_loading sets its own position afterwards.
  if (enable) SetScrollY(0.0f);
  // Changes the value in memory without saving; EndWnd writes it to storage.
  if (GameLib::LocalData* local = Local()) local->_select_event_id = _event_id;
}

// The large background's own active flag serves as the state, so there is no separate member to
// keep in step.
bool SubWnd_EventTop::IsActiveLeagueScrollView() const {
  engine::SceneObject* back = gameObject()->Find("Canvas/league_select_back_large");
  return back && back->activeSelf();
}

void SubWnd_EventTop::SetScrollY(float y) {
  engine::SceneObject* view = gameObject()->Find(kScrollViewPath);
  if (auto* scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr) {
    scroll->SetHorizontalNormalizedPosition(0.0f);
    scroll->SetVerticalNormalizedPosition(y);
  }
}

}  // namespace League2Select
