/*
 * Runs the bingo scene from the server's state to the end of the reward show. A set-up routine
 * requests the state, queues its images and sounds, builds the views and raises a ready flag; the
 * reward sequence then walks the cards with news and plays cells, lines and full card in that
 * order. Two card views take turns: one is on show, the other is filled while hidden, slid in, and
 * the two references are swapped. Arrows, thumbnails and the reward sequence share one slide path,
 * which refuses a second slide while one runs. Set-up and slides load images under one asset key,
 * which the scene's end releases.
 */
#include "missions/bingo/BingoManager.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/user/UserInfo.h"
#include "display/motion/TransUnit2D.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/time/Easing.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "missions/MissionParts.h"
#include "missions/bingo/BingoDialogs.h"
#include "missions/bingo/BingoViews.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/LayoutScene.h"

namespace Bingo {

namespace {

constexpr int32_t kFooterTypeCommon = 0;
constexpr int32_t kFaceBasic = 1;
// Passed to GetDataServerURL with each period thumbnail's path.
constexpr const char* kThumbnailFolder = "cmn/";
constexpr const char* kCardArea = "main/card_area";
constexpr const char* kTitleArea = "main/title_area";
constexpr const char* kSkipButton = "main/skip_anim_obj";
// On from the start of a slide until its end and hidden otherwise; set-up hides it before the
// first slide can run.
constexpr const char* kSlideCover = "main/slide_cover_obj";
constexpr const char* kTitleText = "bingo_title/dytext_bingo_title";
constexpr float kStartWait = 0.5f;
// Seconds between the last stamp or line and its reward dialog. A skipped animation drops this
// wait.
constexpr float kDialogWait = 1.0f;
// Set-up loads this list and DestoryScene unloads the same list, so a sound added here is covered
// at both ends.
const std::vector<std::string> kLoadSe = {"se_0107", "se_0065", "se_0067", "se_0115"};

// Null when there is no footer manager, no current footer, or a footer without this component, so
// callers test the result before using it.
MenuHiddenFooterBase* ShownFooter() {
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  return footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr;
}

// Gives null both for a missing object and for an object without the component, but logs only the
// second case. Callers keep the null and check it at each use.
template <class T>
T* FindComponent(const engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = Missions::Find(root, path);
  T* found = obj ? obj->GetComponent<T>() : nullptr;
  if (obj && !found) engine::LogError(std::string("BingoManager: ") + path + " lacks its part");
  return found;
}

// The rewards of state 1 among `rewards`.
template <class Records>
std::vector<std::shared_ptr<const RewardData>> NewRewards(const Records& records) {
  // Each entry points at the reward inside its record while sharing ownership of the whole record,
  // so the list stays valid even if the card data is let go first.
  std::vector<std::shared_ptr<const RewardData>> rewards;
  for (const auto& record : records)
    if (record->_reward_data_cls.IsNew()) rewards.emplace_back(record, &record->_reward_data_cls);
  return rewards;
}

}  // namespace

// Null when the current scene's manager is of another type or there is none, because the cast is
// checked at run time.
BingoManager* BingoManager::Active() {
  return dynamic_cast<BingoManager*>(CommonManager::Instance());
}

// Splits a period's end into the day line and the time line. An end on 9 April at 18:30 gives
// "Until: 4/9" and "18:30"; text that does not parse gives nothing, and the caller decides what to
// show.
std::optional<std::pair<std::string, std::string>> BingoManager::EndTexts(
    const std::string& end_date) {
  const auto end = TimeManager::TryString2DateTime(end_date);
  if (!end) return std::nullopt;
  return std::make_pair("Until: " + std::to_string(end->Month()) + "/" + std::to_string(end->Day()),
                        std::to_string(end->Hour()) + ":" + std::to_string(end->Minute()));
}

// Period name followed directly by the card's id: a period "Spring" with card 2 gives "Spring2". A
// card without a period shows its id alone.
std::string BingoManager::CardTitle(const BingoData& card) {
  const std::string name = card._parent_period_data ? card._parent_period_data->_name : "";
  return name + std::to_string(card._bingo_id);
}

// --- set-up ---------------------------------------------------------------------------------

void BingoManager::InitScene() {
  if (!Missions::RunPersistent(GetOpenResponseDataCoroutine()))
    engine::LogError("BingoManager: the set-up could not start");
}

engine::Routine BingoManager::GetOpenResponseDataCoroutine() {
  // The manager can be destroyed while this routine is suspended, so `self` is tested after a wait
  // before any member is touched again.
  engine::ObjRef<BingoManager> self(this);
  LoadBGAsset(ASSET_KEY);
  for (const auto& name : kLoadSe) AudioManager::LoadSe(name);
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(GET_URL));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!self) co_return;
  UserInfo::GetInstance()->BingoNum = 0;
  const Dict* answer = loader->GetResponceData(REQUEST_KEY);
  if (loader->IsError() || !answer) {
    // The error panel has been answered: without a state there is nothing to show.
    engine::LogError("BingoManager: the bingo state did not arrive; going home");
    // Leaves before the ready flag is raised, so IsStartSceneOK does not become true through this
    // routine and the reward sequence is not started on absent data.
    Missions::LoadScene(FadeManager::kHomeScene);
    co_return;
  }
  _open_response_data = std::make_shared<OpenResponseData>(*answer, TimeManager::GetNowDateTime());
  // Queued ahead of the waits below, so the wait on AudioManager covers the state's own sounds as
  // well as the fixed list.
  _open_response_data->LoadSe();
  const bool has_card = _open_response_data->CardCount() > 0;
  if (has_card) {
    // Only the first card's reward icons are queued here; Slide queues those of each later card
    // when it is about to be shown.
    _now_bingo_data_index = 0;
    QueueRewardIcons(0);
  }
  for (const auto& period : _open_response_data->_bingo_period_data_dic) {
    // Selected and unselected pictures go into separate maps, each keyed by its path, and
    // CreateThumbnails looks them up by the same paths.
    QueueThumbnail(_img_data_list, period->_icon_img_path);
    QueueThumbnail(_select_img_data_list, period->_icon_select_img_path);
  }
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara_ToMemory(this, NAVI_CHARA_ID, 0, 0, ASSET_KEY);
  NaviChara::CharaLoadData navi;
  navi._placeId = NAVI_PLACE;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
  while (self && !assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
  while (self && !DataLoaderMgr::GetInstance()->isLoadingEnd()) co_await engine::NextFrame{};
  while (self && !AudioManager::GetInstance()->IsLoadingEnd()) co_await engine::NextFrame{};
  while (self && NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  // Each of the four waits above also ends when the manager is gone, so this one test covers them
  // all before the scene's objects are looked up.
  if (!self) co_return;

  engine::SceneObject* root = gameObject();
  _navi_chara = FindComponent<NaviChara>(root, "main/NaviChara");
  if (NaviChara* shown = _navi_chara.get()) {
    shown->SetChara(NAVI_CHARA_ID, 0, 0, kFaceBasic, false, false);
    shown->SetSerifForList(NAVI_PLACE, -1, nullptr);
    shown->UpdateComment(-1);
  }
  _reward_dialog = FindComponent<BingoRewardListDialog>(root, "dialog_reward_list");
  _detail_dialog = FindComponent<BingoDetailDialog>(root, "dialog_charenge_detail");
  _reward_receive_dialog = FindComponent<BingoRewardReceiveDialog>(root, "dialog_reward_confirm");
  // The dialogs are hidden once their references are taken; a dialog that was not found is null
  // and passed over.
  for (ConfirmBase* dialog : std::initializer_list<ConfirmBase*>{
           _reward_dialog.get(), _detail_dialog.get(), _reward_receive_dialog.get()})
    if (dialog) dialog->gameObject()->SetActive(false);
  if (auto* day = Missions::Find(root, "main/duration/dytext_day")) _text_period_day = day;
  if (auto* time = Missions::Find(root, "main/duration/dytext_time")) _text_period_time = time;
  _skip_button = FindComponent<ButtonAction>(root, kSkipButton);
  engine::SetShown(_skip_button ? _skip_button->gameObject() : nullptr, false);
  Missions::Show(root, kSlideCover, false);
  ShowCardArea(has_card);
  if (has_card) {
    // Fills the dialog with every cell reward of the first card, new or not. OpenReceiveDialog
    // calls Init again with the real list before it opens, so this content is not what the player
    // is shown.
    const auto first = _open_response_data->Card(0);
    if (_reward_receive_dialog) {
      std::vector<std::shared_ptr<const RewardData>> cells;
      for (const auto& unit : first->_unit_data_list)
        cells.emplace_back(unit, &unit->_reward_data_cls);
      _reward_receive_dialog->Init(cells, BingoRewardReceiveDialog::PANEL);
    }
    // Has to come before CreateThumbnails, which asks the view on show for its period to mark the
    // matching thumbnail.
    CreateBingoPrefab();
    if (auto* obj = Missions::Find(root, "main/btn_comfirm_reward")) {
      if (auto* button = obj->GetComponent<ButtonAction>()) {
        button->SetDecisionState(ButtonAction::State::NONE);
        // The card is read at the tap, not at set-up: slides swap the two views, so the list has
        // to follow whichever one is on show by then.
        button->SetActionFunction([self] {
          if (!self || !self->_reward_dialog || !self->_bingo_prefab_now) return;
          self->_reward_dialog->Init(self->_bingo_prefab_now->Data());
          self->_reward_dialog->Open();
        });
      }
    }
    CreateThumbnails();
    SetupArrows();
    UpdateArrowActive();
    WritePeriodEnd(first->_parent_period_data);
  }
  SetupBG();
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // Raised last, because IsStartSceneOK lets the reward sequence begin on it and that sequence
  // needs the views, dialogs and skip button found above.
  _is_startup_cmp = true;
}

// Switches between the card parts and the "no_card" notice, which takes the opposite state, so
// exactly one of the two sets is asked to show.
void BingoManager::ShowCardArea(bool shown) {
  engine::SceneObject* root = gameObject();
  for (const char* path :
       {kCardArea, kTitleArea, "main/Csr", "main/btn_comfirm_reward", "main/duration"})
    Missions::Show(root, path, shown);
  Missions::Show(root, "main/no_card", !shown);
}

// Queues the icons under ASSET_KEY, the key that set-up and Slide wait on. A card index without
// rewards queues nothing.
void BingoManager::QueueRewardIcons(int32_t bingo_index) {
  const auto rewards = _open_response_data->GetRewardObjDataList(bingo_index);
  if (!rewards) return;
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& reward : *rewards) {
    switch (reward->_type) {
      case 1:
        assets->StartLoadAsset_CharaIcon(this, reward->_id, reward->_chara_pose,
                                         reward->_chara_costume, ASSET_KEY);
        break;
      case 2:
        assets->StartLoadAsset_Item(this, Resource::GetImageId_fromItemId(reward->_id), ASSET_KEY);
        break;
      // Type 3 uses the picture of item 4 whatever the reward's own id is.
      case 3:
        assets->StartLoadAsset_Item(this, Resource::GetImageId_fromItemId(4), ASSET_KEY);
        break;
      // Other types have no icon to load and are passed over without a message.
      default:
        break;
    }
  }
}

// Registers an empty holder for the path first and lets the download fill it later. Periods that
// share a picture share one request, and a path without an address or a failed download leaves the
// holder empty, which CreateThumbnails turns into a null sprite.
void BingoManager::QueueThumbnail(std::map<std::string, Holder>& holders, const std::string& path) {
  if (holders.count(path)) return;
  auto holder = std::make_shared<std::optional<std::shared_ptr<engine::Texture>>>();
  holders.emplace(path, holder);
  const auto url_path = ThumbnailUrlPath(path);
  if (!url_path) return;
  // The holder travels with the request as its callback parameter. The callback therefore needs no
  // reference to the manager and has a valid place to write even if the scene has closed
  // meanwhile.
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(*url_path, kThumbnailFolder), holder,
      [](bool isSuccess, int32_t, const std::string& url, const std::any& loadingData,
         const std::any& cbParam) {
        if (!isSuccess) {
          engine::LogWarning("BingoManager: no thumbnail from " + url);
          return;
        }
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // unexpected payload leaves the holder empty.
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loadingData);
        const auto* target = std::any_cast<Holder>(&cbParam);
        if (texture && target && *target) **target = *texture;
      });
}

// --- card views, thumbnails, arrows ---------------------------------------------------------

void BingoManager::CreateBingoPrefab() {
  // Builds both card views and both titles up front; later slides reuse them and create nothing
  // new.
  engine::SceneObject* cards = Missions::Find(gameObject(), kCardArea);
  engine::SceneObject* titles = Missions::Find(gameObject(), kTitleArea);
  const auto shown = _open_response_data->Card(_now_bingo_data_index);
  std::array<engine::ObjRef<BingoOne>*, 2> views = {&_bingo_prefab_now, &_bingo_prefab_next};
  std::array<engine::ObjRef<engine::SceneObject>*, 2> slides = {&_period_slide_obj_now,
                                                                &_period_slide_obj_next};
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject* view = Missions::Make(CARD_TEMPLATE, cards);
    auto* card = view ? view->GetComponent<BingoOne>() : nullptr;
    if (card) {
      // Both views start with the same card. The hidden one is given its real card by Slide just
      // before it moves in.
      card->Init(shown, false);
      card->SetOpenDialog(_detail_dialog.get());
      card->SetSeAry(_open_response_data->_load_se_ary);
    }
    *views[i] = card;
    *slides[i] = Missions::Make(TITLE_TEMPLATE, titles);
  }
  Missions::SetText(_period_slide_obj_now.get(), kTitleText, CardTitle(*shown));
  // The second view and title rest hidden until a slide needs them.
  if (_bingo_prefab_next) _bingo_prefab_next->gameObject()->SetActive(false);
  engine::SetShown(_period_slide_obj_next.get(), false);
}

void BingoManager::CreateThumbnails() {
  engine::SceneObject* parent = Missions::Find(gameObject(), "main/Thumb");
  // Null for an unknown path, a missing holder, a picture that never arrived or an empty texture,
  // so a thumbnail is still made when its picture is not there.
  const auto sprite_of = [](const std::map<std::string, Holder>& holders,
                            const std::string& path) -> std::shared_ptr<engine::Sprite> {
    const auto it = holders.find(path);
    if (it == holders.end() || !it->second || !*it->second || !**it->second) return nullptr;
    return engine::Sprite::FromTexture(**it->second);
  };
  engine::ObjRef<BingoManager> self(this);
  int32_t k = 0;
  for (const auto& period : _open_response_data->_bingo_period_data_dic) {
    engine::SceneObject* made = Missions::Make(THUMBNAIL_TEMPLATE, parent);
    auto* thumb = made ? made->GetComponent<BingoThumbnail>() : nullptr;
    if (!thumb) continue;
    // `k` advances only for thumbnails that were made, so a failed one leaves no gap: the third
    // one made stands at twice THUMBNAIL_STEP.
    made->SetLocalPosition({THUMBNAIL_STEP * static_cast<float>(k++), 0.0f, 0.0f});
    // The index handed over is that of the period's first card, so a tap on the thumbnail leads to
    // the start of that period.
    thumb->Init(sprite_of(_select_img_data_list, period->_icon_select_img_path),
                sprite_of(_img_data_list, period->_icon_img_path), period->_bingo_data_index,
                [self](int32_t index) {
                  if (self) self->SelectThumbnail(index);
                });
    _thumbnail_dic.emplace_back(period->_period_id, thumb);
  }
  // A second pass, since each thumbnail is given all the others and they must exist by then.
  for (auto& [id, thumb] : _thumbnail_dic) {
    std::vector<engine::ObjRef<BingoThumbnail>> others;
    for (auto& [other_id, other] : _thumbnail_dic)
      if (other_id != id) others.push_back(other);
    thumb->SetOtherThumbnail(std::move(others));
  }
  // The view's own period decides the mark; without a view, 0 is looked up, and an id that no
  // thumbnail has gives null.
  if (BingoThumbnail* shown = Thumbnail(_bingo_prefab_now ? _bingo_prefab_now->GetPeriodId() : 0))
    shown->Select(true);
}

BingoThumbnail* BingoManager::Thumbnail(int32_t period_id) const {
  for (const auto& [id, thumb] : _thumbnail_dic)
    if (id == period_id) return thumb.get();
  return nullptr;
}

void BingoManager::SetupArrows() {
  engine::ObjRef<BingoManager> self(this);
  // Looks up one arrow and binds its action. A missing arrow leaves the field null, which
  // UpdateArrowActive tolerates.
  const auto bind = [this](const char* path, engine::ObjRef<ButtonAction>& field,
                           std::function<void()> action) {
    engine::SceneObject* obj = Missions::Find(gameObject(), path);
    field = obj ? obj->GetComponent<ButtonAction>() : nullptr;
    if (!field) return;
    field->SetDecisionState(ButtonAction::State::NONE);
    field->SetActionFunction(std::move(action));
  };
  // The fields are named after the slide's direction, not the arrow's side: the arrow under Csr_L
  // steps back and slides RIGHT, the one under Csr_R steps forward and slides LEFT.
  bind("main/Csr/Csr_L/arrow", _btn_right, [self] {
    if (self) self->StartRoutine(self->SlideChange(self->PreviousCard(), RIGHT, true));
  });
  bind("main/Csr/Csr_R/arrow", _btn_left, [self] {
    if (self) self->StartRoutine(self->SlideChange(self->NextCard(), LEFT, true));
  });
}

int32_t BingoManager::PreviousCard() const {
  return StepCard(-1);
}

int32_t BingoManager::NextCard() const {
  return StepCard(1);
}

// Steps inside the current period and wraps at its ends. Without a card, a period or any cards in
// it, the result is the current index, which SlideChange treats as nothing to do.
int32_t BingoManager::StepCard(int32_t step) const {
  const auto card =
      _open_response_data ? _open_response_data->Card(_now_bingo_data_index) : nullptr;
  const BingoPeriodData* period = card ? card->_parent_period_data : nullptr;
  if (!period || period->_bingo_data_list.empty()) return _now_bingo_data_index;
  const auto count = static_cast<int32_t>(period->_bingo_data_list.size());
  const int32_t at = _now_bingo_data_index - period->_bingo_data_index;
  // Adding `count` keeps the remainder from going negative, as -1 % 4 is -1 in C++. In a period of
  // 4 cards starting at index 3, stepping back from 3 gives at = 0, then (-1 + 4) % 4 = 3, so
  // index 6.
  return period->_bingo_data_index + ((at + step) % count + count) % count;
}

// Depends only on the period's card count, so it runs at set-up and after a change of period, not
// on slides within one.
void BingoManager::UpdateArrowActive() {
  // Stepping wraps round the period, so any period of two or more cards has both arrows.
  const auto card =
      _open_response_data ? _open_response_data->Card(_now_bingo_data_index) : nullptr;
  const bool shown =
      card && card->_parent_period_data && card->_parent_period_data->_bingo_data_list.size() >= 2;
  if (_btn_right) _btn_right->gameObject()->SetActive(shown);
  if (_btn_left) _btn_left->gameObject()->SetActive(shown);
}

void BingoManager::WritePeriodEnd(const BingoPeriodData* period) {
  if (!period) return;
  const auto texts = EndTexts(period->_end_date);
  // An end that cannot be read is logged and the texts already on screen stay as they are.
  if (!texts) {
    engine::LogError("BingoManager: period end \"" + period->_end_date + "\" is no time");
    return;
  }
  Missions::SetText(_text_period_day.get(), texts->first);
  Missions::SetText(_text_period_time.get(), texts->second);
}

// --- slides ---------------------------------------------------------------------------------

void BingoManager::SelectThumbnail(int32_t bingo_idex) {
  // A lower index slides RIGHT and a higher one LEFT, matching the arrows. The thumbnail's own
  // card being on show already is caught by SlideChange.
  StartRoutine(SlideChange(bingo_idex, bingo_idex < _now_bingo_data_index ? RIGHT : LEFT, true));
}

// Sets x on the object and on its mover, keeping y and z. MoveAll starts from the object's local
// position, so this is what fixes the starting point of an incoming view.
void BingoManager::Place(engine::SceneObject* obj, float x) {
  if (!obj) return;
  const engine::Vec3 at = obj->localPosition();
  obj->SetLocalPosition({x, at.y, at.z});
  auto* trans = obj->GetOrAddComponent<TransUnit2D>();
  trans->SetSelf(true);
  trans->SetPos(x, at.y);
}

namespace {

// Moves every object to its x in the slide's time and waits until all have arrived.
engine::Routine MoveAll(std::vector<std::pair<engine::ObjRef<engine::SceneObject>, float>> moves) {
  // Counts the moves still under way; four for a change of period, two within one. It is shared
  // with the completion callbacks because they may fire after this routine has left early.
  auto running = std::make_shared<int32_t>(0);
  for (auto& [obj, x] : moves) {
    if (!obj) continue;
    const engine::Vec3 at = obj->localPosition();
    auto* trans = obj->GetOrAddComponent<TransUnit2D>();
    trans->SetSelf(true);
    trans->SetPos(at.x, at.y);
    // Counted before MoveTo starts, so a move that completes at once still lowers a count that
    // already includes it.
    ++*running;
    trans->SetMoveOnCompleteFunction([running] { --*running; });
    trans->MoveTo(obj.get(), {x, at.y}, BingoManager::SLIDE_TIME,
                  static_cast<int32_t>(engine::EaseType::easeInOutSine), 0);
  }
  while (*running > 0) {
    const bool lost =
        std::any_of(moves.begin(), moves.end(), [](const auto& move) { return !move.first; });
    // A destroyed object might never report its arrival, so the wait is given up instead of
    // lasting forever.
    if (lost) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace

// Common entry for arrows, thumbnails and the reward sequence. `is_get_reward_after` is true for
// slides the player asks for and false in RewardAnimation, where the new card's stamps and lines
// have yet to be played.
engine::Routine BingoManager::SlideChange(int32_t next_index, int32_t slide_dir,
                                          bool is_get_reward_after) {
  // A slide asked for while one runs, or to the card on show, does nothing.
  if (_is_slide || next_index == _now_bingo_data_index) co_return;
  const auto next = _open_response_data ? _open_response_data->Card(next_index) : nullptr;
  if (!next || !_bingo_prefab_now) co_return;
  Missions::Show(gameObject(), kSlideCover, true);
  // Thumbnails stop taking taps for the length of the slide, alongside the cover shown above.
  for (auto& [id, thumb] : _thumbnail_dic)
    if (thumb) thumb->SetTouchable(false);
  // Compares the target's period with that of the view on show, which decides whether the title
  // slides too or only has its text replaced.
  if (next->_period_id == _bingo_prefab_now->GetPeriodId()) {
    engine::Routine slide = SlideChangeBingo(next_index, slide_dir, is_get_reward_after);
    co_await slide;
  } else {
    // Written before the slide, so the new period's deadline is already up while the cards move.
    WritePeriodEnd(next->_parent_period_data);
    engine::Routine slide = SlideChangePeriod(next_index, slide_dir, is_get_reward_after);
    co_await slide;
  }
  // Looked up again after the slide, when the views have been swapped and `_bingo_prefab_now` is
  // the new card.
  if (BingoThumbnail* shown = Thumbnail(_bingo_prefab_now ? _bingo_prefab_now->GetPeriodId() : 0))
    shown->Select(true);
  Missions::Show(gameObject(), kSlideCover, false);
}

engine::Routine BingoManager::SlideChangeBingo(int32_t next_index, int32_t slide_dir,
                                               bool is_get_reward_after) {
  engine::Routine slide = Slide(next_index, slide_dir, is_get_reward_after, false);
  co_await slide;
}

engine::Routine BingoManager::SlideChangePeriod(int32_t next_bingo_index, int32_t slide_dir,
                                                bool is_get_reward_after) {
  engine::Routine slide = Slide(next_bingo_index, slide_dir, is_get_reward_after, true);
  co_await slide;
}

engine::Routine BingoManager::Slide(int32_t next_bingo_index, int32_t slide_dir,
                                    bool is_get_reward_after, bool period_change) {
  if (next_bingo_index >= _open_response_data->CardCount() || _is_slide) co_return;
  const auto next = _open_response_data->Card(next_bingo_index);
  if (!next || !_bingo_prefab_now || !_bingo_prefab_next) co_return;
  // Set before the first wait, so a slide asked for while the icons are still loading is refused
  // as well.
  _is_slide = true;
  // The new card's icons must be in memory before InitUnitList fills the hidden view below.
  QueueRewardIcons(next_bingo_index);
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
  // Both views travel by this signed distance: the old one from base to base + range, the new one
  // from base - range to base. With base 0 and range -800, the new card starts at 800 and the old
  // one ends at -800.
  const float range = static_cast<float>(slide_dir) * SLIDE_RANGE;
  engine::SceneObject* now_view = _bingo_prefab_now->gameObject();
  engine::SceneObject* next_view = _bingo_prefab_next->gameObject();
  const float base = now_view->localPosition().x;
  // The view is reset, filled and placed while still hidden, so no half-prepared card appears
  // before it is activated.
  _bingo_prefab_next->InitAnimObj();
  _bingo_prefab_next->SetBingoData(next);
  _bingo_prefab_next->InitUnitList(next, is_get_reward_after);
  Place(next_view, base - range);
  next_view->SetActive(true);
  std::vector<std::pair<engine::ObjRef<engine::SceneObject>, float>> moves = {
      {now_view, base + range}, {next_view, base}};
  if (period_change && _period_slide_obj_next) {
    Missions::SetText(_period_slide_obj_next.get(), kTitleText, CardTitle(*next));
    Place(_period_slide_obj_next.get(), base - range);
    _period_slide_obj_next->SetActive(true);
    moves.emplace_back(_period_slide_obj_now, base + range);
    moves.emplace_back(_period_slide_obj_next, base);
  }
  engine::Routine move = MoveAll(std::move(moves));
  co_await move;
  // The arrived view becomes the one on show; the line after next then hides the old view, which
  // waits for the next slide.
  std::swap(_bingo_prefab_now, _bingo_prefab_next);
  _now_bingo_data_index = next_bingo_index;
  if (_bingo_prefab_next) _bingo_prefab_next->gameObject()->SetActive(false);
  if (period_change) {
    std::swap(_period_slide_obj_now, _period_slide_obj_next);
    engine::SetShown(_period_slide_obj_next.get(), false);
    // Needs the new card index set above, since the arrows depend on the period it belongs to.
    UpdateArrowActive();
  } else {
    // Within a period the title object stays where it is and only its text changes, once the card
    // has arrived.
    Missions::SetText(_period_slide_obj_now.get(), kTitleText, CardTitle(*next));
  }
  _is_slide = false;
}

// --- reward sequence ------------------------------------------------------------------------

bool BingoManager::IsStartSceneOK() {
  // Both the menu and this scene's own set-up have to be finished; they complete independently of
  // each other.
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _is_startup_cmp;
}

void BingoManager::StartScene() {
  StartRoutine(RewardAnimation(), "RewardAnimation");
}

// An empty function clears the button's action. RewardAnimation clears it between phases so that a
// late tap cannot skip the wrong animation.
void BingoManager::SetSkipAction(std::function<void()> action) {
  if (!_skip_button) return;
  _skip_button->SetDecisionState(ButtonAction::State::NONE);
  if (action)
    _skip_button->SetActionFunction(std::move(action));
  else
    _skip_button->ResetActionFunction();
}

// Runs the routine on the card view instead of the manager and polls its handle each frame.
// Without a view the routine is dropped and the wait ends at once.
engine::Routine BingoManager::WaitForCard(engine::Routine routine) {
  BingoOne* card = _bingo_prefab_now.get();
  if (!card) co_return;
  const engine::RoutineHandle handle = card->StartRoutine(std::move(routine));
  while (handle.IsRunning()) co_await engine::NextFrame{};
}

// Fills the dialog, opens it and returns once it is no longer active, which holds the reward
// sequence until the player closes it. The reference is tested every frame in case the dialog is
// destroyed while open.
engine::Routine BingoManager::OpenReceiveDialog(
    std::vector<std::shared_ptr<const RewardData>> rewards, int32_t kind) {
  if (!_reward_receive_dialog) co_return;
  _reward_receive_dialog->Init(rewards, kind);
  _reward_receive_dialog->Open();
  while (_reward_receive_dialog && _reward_receive_dialog->IsActive()) co_await engine::NextFrame{};
}

engine::Routine BingoManager::RewardAnimation() {
  if (!_open_response_data || _open_response_data->CardCount() == 0) {
    // With no cards there is nothing to play, but the flag still has to be set or the back key
    // would stay blocked.
    _isEndRewardAnimation = true;
    co_return;
  }
  // The footer's cover stays up for the whole sequence and is taken down again at its end.
  if (MenuHiddenFooterBase* footer = ShownFooter()) footer->ActiveBtnCover();
  _isEndRewardAnimation = false;
  engine::SetShown(_skip_button ? _skip_button->gameObject() : nullptr, true);
  co_await engine::WaitSeconds{kStartWait};
  engine::ObjRef<BingoManager> self(this);
  for (int32_t i = 0; i < _open_response_data->CardCount(); ++i) {
    const auto card = _open_response_data->Card(i);
    // Cards without news are passed over without sliding to them, so the sequence jumps from one
    // card with news to the next.
    if (!card->HasNews()) continue;
    // Card 0 is on show from set-up and needs no slide.
    if (i > 0) {
      engine::Routine slide = SlideChange(i, LEFT, false);
      co_await slide;
    }

    // Cells.
    _is_skip_anim = false;
    // Ends the running stamps and sets the flag that keeps the remaining ones from starting, then
    // clears itself so that one tap acts once. The card is captured by shared pointer, so its cell
    // list outlives this loop step.
    SetSkipAction([self, card] {
      if (!self) return;
      if (self->_bingo_prefab_now) self->_bingo_prefab_now->SkipAnim_Stamp(card->_unit_data_list);
      self->_is_skip_anim = true;
      self->SetSkipAction(nullptr);
    });
    std::vector<std::shared_ptr<const RewardData>> received;
    // Skipping affects the animation alone. With three new cells and a tap during the first stamp,
    // the other two are not played, yet all three are reported to analytics and listed in the
    // dialog.
    for (const auto& unit : card->_unit_data_list) {
      if (!unit->_reward_data_cls.IsNew()) continue;
      received.emplace_back(unit, &unit->_reward_data_cls);
      AnalyticsHelper::Send_user_bingo_complete(std::to_string(card->_period_id) + "_" +
                                                std::to_string(card->_bingo_id) + "_" +
                                                std::to_string(unit->_unit_id));
      if (!_is_skip_anim && _bingo_prefab_now) {
        engine::Routine stamp =
            WaitForCard(_bingo_prefab_now->RewardAnimationCoroutine_Stamp(unit->_unit_id));
        co_await stamp;
      }
    }
    SetSkipAction(nullptr);
    if (!received.empty()) {
      if (!_is_skip_anim) co_await engine::WaitSeconds{kDialogWait};
      engine::Routine dialog =
          OpenReceiveDialog(std::move(received), BingoRewardReceiveDialog::PANEL);
      co_await dialog;
    }

    // Lines.
    _is_skip_anim = false;
    SetSkipAction([self] {
      if (!self) return;
      if (self->_bingo_prefab_now) self->_bingo_prefab_now->SkipAnim_Line();
      self->_is_skip_anim = true;
      self->SetSkipAction(nullptr);
    });
    // Drawing goes by line positions, while the rewards below come from the separate line records,
    // so a skipped line still yields its reward.
    for (const BingoLinePosData& line : card->_line_pos_data_list) {
      if (!line.IsNew() || _is_skip_anim || !_bingo_prefab_now) continue;
      engine::Routine drawn = WaitForCard(
          _bingo_prefab_now->RewardAnimationCoroutine_Line(line._line_pos_id, line._unit_id_list));
      co_await drawn;
    }
    // `received` may have been moved into the cell dialog; it is replaced as a whole here, so
    // nothing of the cells carries over.
    received = NewRewards(card->_line_data_list);
    SetSkipAction(nullptr);
    if (!received.empty()) {
      if (!_is_skip_anim) co_await engine::WaitSeconds{kDialogWait};
      engine::Routine dialog =
          OpenReceiveDialog(std::move(received), BingoRewardReceiveDialog::LINE);
      co_await dialog;
    }

    // The full card.
    if (card->IsNew()) {
      SetSkipAction([self] {
        if (self && self->_bingo_prefab_now) self->_bingo_prefab_now->SkipAnim_Comp();
      });
      if (_bingo_prefab_now) {
        engine::Routine full = WaitForCard(_bingo_prefab_now->RewardAnimationCoroutine_Comp());
        co_await full;
      }
      SetSkipAction(nullptr);
      // Opens without the extra wait that cells and lines have, and holds a single reward that
      // shares ownership of the card.
      engine::Routine dialog =
          OpenReceiveDialog({std::shared_ptr<const RewardData>(card, &card->_reward_data_cls)},
                            BingoRewardReceiveDialog::COMP);
      co_await dialog;
    }
  }
  SetSkipAction(nullptr);
  engine::SetShown(_skip_button ? _skip_button->gameObject() : nullptr, false);
  // From here on the back key works again.
  _isEndRewardAnimation = true;
  if (MenuHiddenFooterBase* footer = ShownFooter()) footer->NotActiveBtnCover();
}

// Acts on the view on show without setting `_is_skip_anim`, unlike the skip button's own action,
// so later stamps of the sequence are not held back by it.
void BingoManager::SkipUnit(const std::vector<std::shared_ptr<BingoUnitData>>& unit_data_list) {
  if (_bingo_prefab_now) _bingo_prefab_now->SkipAnim_Stamp(unit_data_list);
}

void BingoManager::SkipLine() {
  if (_bingo_prefab_now) _bingo_prefab_now->SkipAnim_Line();
}

void BingoManager::SkipComp() {
  if (_bingo_prefab_now) _bingo_prefab_now->SkipAnim_Comp();
}

// --- back key and end -----------------------------------------------------------------------

void BingoManager::BackButtonFuncSub() {
  // The back key is ignored until the reward sequence has ended, so the scene cannot be left by it
  // between two dialogs.
  if (!_isEndRewardAnimation) return;
  CommonManager::BackButtonFuncSub();
}

void BingoManager::DestoryScene() {
  for (const auto& name : kLoadSe) AudioManager::UnloadSe(name);
  // The state is absent if the scene closes before the server has answered, and then there are no
  // sounds of its own to unload.
  if (_open_response_data) _open_response_data->UnloadSe();
  // Releases everything queued under the shared key: background, character, and the reward icons
  // of all cards visited.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

PITCH_REGISTER_COMPONENT(BingoManager)

void RegisterBingoScene() {
  // The last argument spells the class registered just above; keep the two in step when renaming.
  RegisterLayoutScene<BingoManager>(BingoManager::SCENE_NAME, BingoManager::LAYOUT_TEMPLATE,
                                    "BingoManager");
}

}  // namespace Bingo
