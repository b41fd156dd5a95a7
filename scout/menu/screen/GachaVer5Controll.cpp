/*
 * Runs the scout screen from the list request to the draw. InitCoroutine finds the parts, waits
 * for the list, the sheets and the thumbnails, builds the banners and fills the panel for the
 * opening set; a banner tap later repeats just that last step through StartSetup. A draw button
 * hands its play to the confirmation dialog, which calls back into PlayGacha, and that stores the
 * play in GameMgr and loads the draw scene. Update leaves the panel and arrows alone until
 * _isLoadEnd is set, and Release stops the routines that may still be running.
 */
#include "scout/menu/screen/GachaVer5Controll.h"

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/item/ItemData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "display/DisplayServices.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "home/footers/MenuHiddenFooters.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "scout/menu/ScoutBackToTitle.h"
#include "scout/menu/ScoutHelp.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "scout/menu/counter/CanvasItemNum.h"
#include "scout/menu/counter/CanvasUserNovaHeartDialog.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "scout/menu/log/ScoutLog.h"
#include "scout/menu/rarity/RarityDialog.h"
#include "scout/menu/screen/GachaVer5Manager.h"
#include "scout/menu/unit/GachaVer5Unit.h"
#include "ui/control/ButtonAction2.h"
#include "ui/list/canvas/CanvasScrollControll.h"
#include "ui/scene/FadeManager.h"

namespace {

using ItemManager::ITEM_ID::GACHA_TICKET_4STAR;
using ItemManager::ITEM_ID::GP;
using ItemManager::ITEM_ID::RENTAL_POINT;

int64_t HeldCount(int32_t item_id) {
  return DisplayServices::Get().GetItemNum(std::to_string(item_id));
}

std::shared_ptr<engine::Sprite> ItemIcon(int32_t item_id) {
  return DelaySprite::GetSprite(GachaVer5BtnData::kIconSheet,
                                std::to_string(ItemManager::GetImageId_fromItemId(item_id)));
}

// Icon and number are filled in before the counter becomes visible, so it does not appear with the
// previous item's values. A null counter is skipped.
void ShowCounter(CanvasItemNum* counter, int32_t item_id, const std::string& num) {
  if (!counter) return;
  counter->SetIcon(ItemIcon(item_id));
  counter->SetNum(num);
  engine::SetShown(counter, true);
}

GameLib::GameMgrSceneBehaviour* SystemBehaviour() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                       : nullptr;
}

}  // namespace

GachaVer5Controll::GachaVer5Controll() = default;

// The set-up routine works on this object's members, so it has to be stopped before they are
// destroyed.
GachaVer5Controll::~GachaVer5Controll() {
  Release();
}

// Only GACHA_TICKET_4STAR is capped: 99 shows as "99" and 100 as "99+". Other items show their
// full count with commas.
std::string GachaVer5Controll::ToLimitedNumStr(int32_t item_id, int64_t num) {
  if (item_id == GACHA_TICKET_4STAR && num > 99) return "99+";
  return CommonText::GetValueCommaStr(num);
}

// A type without a draw scene, including a number outside the enum, gives an empty name, which
// PlayGacha takes as a reason not to leave the screen.
std::string GachaVer5Controll::DrawSceneName(int32_t gacha_type) {
  switch (static_cast<GachaVer5Data::GachaType>(gacha_type)) {
    case GachaVer5Data::GachaType::Sora:
      return "scout_first";
    case GachaVer5Data::GachaType::Aokawa:
      return "scout_aokawa";
    case GachaVer5Data::GachaType::LumenTown:
    case GachaVer5Data::GachaType::GoldBox:
      return "scout_lumenTown";
    case GachaVer5Data::GachaType::Lune:
      return "scout_lune";
    case GachaVer5Data::GachaType::Normal:
    case GachaVer5Data::GachaType::Kickoff:
      return "scout_production";
  }
  return "";
}

// The full address is also the key of _SpriteDic, so a picture must be requested and looked up
// with the string built here.
std::string GachaVer5Controll::PictureUrl(const std::string& path) {
  return Common::GetDataServerURL(std::string(DATA_PATH) + path, "cmn/");
}

// Parts that are not found stay empty references, and the users of those references test them
// first. A damaged layout therefore loses single features instead of stopping the screen.
void GachaVer5Controll::FindObjects(engine::SceneObject* root) {
  _rootObj = root;
  if (engine::SceneObject* unit = root->Find("Canvas/scout_unit")) {
    _gachaVer5Unit = std::make_unique<GachaVer5Unit>(unit);
    _gachaVer5Unit->SetOpenDetail(&OpenScoutHelpPage);
  } else {
    engine::LogError("GachaVer5Controll: no \"Canvas/scout_unit\"");
  }
  if (engine::SceneObject* scroll = root->Find("Canvas/Scroll")) {
    _canvasScrollControll = ScoutPart<CanvasScrollControll>(scroll, "Scroll View");
    _scrollArrowUp = scroll->Find("arrow_upper");
    _scrollArrowDown = scroll->Find("arrow_under");
  }
  if (CanvasScrollControll* list = _canvasScrollControll.get()) list->Init();
  _gachaVer5PlayDialog = ScoutPart<GachaVer5PlayDialog>(root, "Canvas_scout_dialog");
  if (GachaVer5PlayDialog* dialog = _gachaVer5PlayDialog.get()) dialog->Init();
  _rarityDialog = ScoutPart<RarityDialog>(root, "Canvas_rarity_dialog");
  if (RarityDialog* rarity = _rarityDialog.get()) {
    rarity->Init();
    rarity->gameObject()->SetActive(false);
    if (auto* button = ScoutPart<ButtonAction2>(root, "Canvas/btn_about_rarity")) {
      // The action asks the reference again at the press instead of keeping the raw pointer found
      // during set-up.
      button->AddActionFunction([this] {
        if (RarityDialog* dialog = _rarityDialog.get()) dialog->Open();
      });
    }
  }
  _canvasUserNovaHeartDialog =
      ScoutPart<CanvasUserNovaHeartDialog>(root, "Canvas_nova_heart_dialog");
  if (CanvasUserNovaHeartDialog* hearts = _canvasUserNovaHeartDialog.get()) {
    hearts->Init();
    hearts->gameObject()->SetActive(false);
  }
  _textFreeNovaHeartNum = ScoutPart<TextUnit>(root, "Canvas/nova_heart/textFreeNH");
  _textPayNovaHeartNum = ScoutPart<TextUnit>(root, "Canvas/nova_heart/textPayNH");
  _canvasItemNum = ScoutPart<CanvasItemNum>(root, "Canvas/other_Required_number");
  _canvasItemNumTicket = ScoutPart<CanvasItemNum>(root, "Canvas/ticket_num_1");
  _canvasItemNumTicket2 = ScoutPart<CanvasItemNum>(root, "Canvas/ticket_num_2");
  _bg = ScoutPart<BGFromAssetBundle>(root, "Canvas/bg");
  _tutorialCover = root->Find("Canvas/tutorialCover");
  engine::SetShown(_tutorialCover.get(), false);
  _scoutLogBtn = root->Find("Canvas/btn_scoutHistory");
  if (auto* history = ScoutPart<ButtonAction2>(root, "Canvas/btn_scoutHistory")) {
    history->AddActionFunction([this] { OpenScoutLog(); });
  }
}

// date_time, set_id and load_key are taken by value, so the coroutine frame owns them across the
// waits. root_obj is a plain pointer and is used only before the first wait; later steps go
// through the stored references.
engine::Routine GachaVer5Controll::InitCoroutine(engine::SceneObject* root_obj, DateTime date_time,
                                                 int32_t set_id, std::string load_key) {
  _loadKey = std::move(load_key);
  // Keeps Update away from the panel and the arrows until the first set is in place.
  _isLoadEnd = false;
  FindObjects(root_obj);
  if (TextUnit* text = _textFreeNovaHeartNum.get()) {
    text->SetText(CommonText::GetValueCommaStr(HeldCount(ItemManager::ITEM_ID::NOVA_BALL_FREE)));
  }
  if (TextUnit* text = _textPayNovaHeartNum.get()) {
    text->SetText(CommonText::GetValueCommaStr(HeldCount(ItemManager::ITEM_ID::NOVA_BALL_PAY)));
  }
  if (auto* buy = ScoutPart<ButtonAction2>(root_obj, "Canvas/nova_heart/btn_NovaHeart_buy")) {
    buy->AddActionFunction([] {
      FadeManager::GetInstance()->LoadLevel(GachaVer5PlayDialog::kShopScene, 0.2f, -0.2f, false);
    });
  }
  if (auto* hearts = ScoutPart<ButtonAction2>(root_obj, "Canvas/nova_heart")) {
    hearts->AddActionFunction([this] {
      if (CanvasUserNovaHeartDialog* dialog = _canvasUserNovaHeartDialog.get()) dialog->Open();
    });
  }

  using Type = GameLib::UserDataManager::DataType;
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(Type::CAMPAIGN));
  // Campaign data is flagged on every run, the duration pass only while the user data holds none.
  if (!GameLib::UserDataManager::GetInstance()->Has(Type::DURATION_PASS)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(Type::DURATION_PASS));
  }
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_data", Common::GetWebServerURL(kListRequest));
  loader->StartRequest();
  DelaySprite::RequestLoadImg(GachaVer5BtnData::kIconSheet);
  // The multi draw button's count digits.
  DelaySprite::RequestLoadImg(GachaVer5VariableBtn::kDigitSheet);
  // The loader is a local of the coroutine frame, so capturing it by reference stays valid while
  // the routine is suspended.
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("get_data");
  if (loader->IsError() || !response) {
    // The request layer has shown its error panel; the screen is not built.
    engine::LogWarning("GachaVer5Controll: the scout list did not arrive");
    // _isLoadEnd stays false on this path, so Update goes on skipping the panel that was never
    // filled.
    co_return;
  }
  _gachaVer5DataManager.Init(date_time, *response);
  if (GachaVer5PlayDialog* dialog = _gachaVer5PlayDialog.get()) {
    // The campaign row comes out of the parsed response, so the dialog can receive it only after
    // the manager's Init.
    dialog->SetScoutCampaignDataM(_gachaVer5DataManager.GetScoutCampaignDataM());
  }

  // Both sheets requested above have to be in before the counters and draw buttons take sprites
  // from them.
  co_await engine::WaitUntil{[] { return !DelaySprite::isNowLoading(); }};
  const auto sets = _gachaVer5DataManager.GetGachaVer5DataList();
  // The thumbnails are all requested first and then awaited together, so they can load side by
  // side and the banners are still added in list order.
  for (const auto& set : sets) RequestPicture(PictureUrl(set->GetThumbTextureUrl()));
  co_await engine::WaitUntil{[] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }};
  for (const auto& set : sets) {
    const auto banner = _gachaVer5BannerControll.CreateBanner(
        set->GetSetId(), SpriteOf(PictureUrl(set->GetThumbTextureUrl())),
        [this](GachaVer5BannerData* data) { SetupGacha(data); });
    CanvasScrollControll* list = _canvasScrollControll.get();
    if (banner && list) list->AddList(banner->GetObj(), banner->GetWidth(), banner->GetHeight());
  }
  engine::SetShown(_scrollArrowUp.get(), false);
  // The list starts at its top, so only the lower arrow can be needed. UpdateScrollArrow uses the
  // same limit and does not touch the arrows of a shorter list.
  engine::SetShown(_scrollArrowDown.get(), static_cast<int32_t>(sets.size()) > DRAW_BANNER_NUM);

  // The caller's set wins, then the set to go back to. With set_id 12 it is 12, with set_id 0 and
  // a back set of 7 it is 7, and with neither it stays 0. An id that the list does not hold makes
  // the set-up take the first set.
  int32_t open_id = 0;
  if (set_id >= 1) {
    open_id = set_id;
  } else if (_gachaVer5DataManager.GetBackSetId() >= 1) {
    open_id = _gachaVer5DataManager.GetBackSetId();
  }
  // Awaited here rather than started through StartSetup, so _isLoadEnd turns true only after this
  // set-up has finished.
  co_await SetupGachaCoroutine(open_id);
  _isLoadEnd = true;
}

void GachaVer5Controll::RequestPicture(const std::string& url) {
  // A picture that has already arrived is not fetched again, for instance when two sets share one.
  if (_SpriteDic.contains(url)) return;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, url, {},
      [this](bool ok, int32_t, const std::string& loaded_url, const std::any& data,
             const std::any&) { onEndLoadSprite(ok, loaded_url, data); },
      true, kNoImage);
}

void GachaVer5Controll::onEndLoadSprite(bool is_success, const std::string& url,
                                        const std::any& loading_data) {
  if (!is_success) return;
  // The pointer form of any_cast gives null for a different type instead of throwing. On a failed
  // load or an empty texture no entry is made, and SpriteOf then answers null.
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loading_data);
  if (!texture || !*texture) return;
  // The first sprite stored for an address stays, so sprites already handed out and later lookups
  // refer to the same one.
  _SpriteDic.try_emplace(url, engine::Sprite::FromTexture(*texture));
}

std::shared_ptr<engine::Sprite> GachaVer5Controll::SpriteOf(const std::string& url) const {
  const auto it = _SpriteDic.find(url);
  return it == _SpriteDic.end() ? nullptr : it->second;
}

void GachaVer5Controll::SetupGacha(GachaVer5BannerData* banner_data) {
  if (banner_data) StartSetup(banner_data->GetSetId());
}

void GachaVer5Controll::StartSetup(int32_t set_id) {
  // A set-up still waiting for its picture would fill the panel after this one.
  _setupCoroutine.Stop();
  GameLib::GameMgrSceneBehaviour* runner = SystemBehaviour();
  if (!runner) {
    engine::LogError("GachaVer5Controll: no system behaviour to set a scout up on");
    return;
  }
  // The handle is kept so that the next banner tap or Release can stop this set-up while it waits.
  _setupCoroutine = runner->StartRoutine(SetupGachaCoroutine(set_id));
}

// Falls back to the first set when the id is unknown and gives up only on an empty list. Unit data
// is made only when the manager has none for the set; the main picture and the play action are
// attached as part of making it. Background, counters and panel are filled on every call.
engine::Routine GachaVer5Controll::SetupGachaCoroutine(int32_t set_id) {
  std::shared_ptr<GachaVer5Data> set = _gachaVer5DataManager.GetGachaVer5DataBySetId(set_id);
  if (!set) set = _gachaVer5DataManager.GetGachaVer5DataFirst();
  if (!set) {
    engine::LogError("GachaVer5Controll: the scout list holds no set to show");
    co_return;
  }
  _gachaVer5BannerControll.SelectBanner(set->GetSetId());
  auto unit = _gachaVer5UnitDataManager.GetUnitDataByGachaData(set->GetSetId());
  if (!unit) {
    unit = _gachaVer5UnitDataManager.CreateUnitData(set, _gachaVer5DataManager);
    if (!unit) {
      engine::LogError("GachaVer5Controll: set " + std::to_string(set->GetSetId()) +
                       " has no panel");
      co_return;
    }
    const std::string url = PictureUrl(set->GetMainTextureUrl());
    RequestPicture(url);
    co_await engine::WaitUntil{[] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }};
    unit->SetMainSprite(SpriteOf(url));
    unit->SetPlayGacha(
        [this](std::shared_ptr<GameLib::ScoutPlayData> play) { OpenPlayDialog(std::move(play)); });
  }
  if (BGFromAssetBundle* bg = _bg.get()) {
    const int32_t bg_id = unit->GetBgId();
    // A background id of -1 means the set has none of its own, and the screen's default is used.
    bg->_fileId = bg_id != -1 ? bg_id : _gachaVer5DataManager.GetDefaultBGId();
    bg->LoadAsset(_loadKey, SystemBehaviour());
    const std::string& key = _loadKey;
    co_await engine::WaitUntil{
        [&key] { return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key); }};
    // The reference is read again because the background object may have gone during the wait.
    if (BGFromAssetBundle* shown = _bg.get()) shown->Setup();
  }
  SetupCounters(unit->GetSubItemId());
  if (GachaVer5Unit* panel = _gachaVer5Unit.get()) panel->Setup(unit, _gachaVer5DataManager);
  // The lock comes last, once the panel already shows the set it locks the player into.
  if (set->GetGachaType() == GachaVer5Data::GachaType::Sora) EnterFirstScout();
}

void GachaVer5Controll::EnterFirstScout() {
  // The first scout is the road to the first team: nothing else may be reached from it.
  if (GameLib::FooterManagerInterface* footers =
          GameLib::GameMgr::GetInstance()->GetFooterManager()) {
    engine::SceneObject* footer = footers->GetNowFooter();
    if (auto* base = footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr) {
      base->ActiveBtnCover();
    }
  }
  engine::SetShown(_tutorialCover.get(), true);
  engine::SetShown(_scoutLogBtn.get(), false);
  engine::SceneObject* root = _rootObj.get();
  if (auto* manager = root ? root->GetComponent<GachaVer5Manager>() : nullptr) {
    // The action captures the manager instead of this object, and the manager is also the one that
    // holds the action.
    manager->SetBackButtonAction([manager] { OpenScoutBackToTitle(manager); });
  }
}

// All three counters are hidden first, so nothing is left over from the set shown before. Gold,
// RENTAL_POINT and GACHA_TICKET_4STAR use the single counter, and -1 falls back to the ticket
// there. Any other item gets the first ticket counter, with GACHA_TICKET_4STAR in the second.
void GachaVer5Controll::SetupCounters(int32_t sub_item_id) {
  CanvasItemNum* single = _canvasItemNum.get();
  CanvasItemNum* ticket = _canvasItemNumTicket.get();
  CanvasItemNum* ticket2 = _canvasItemNumTicket2.get();
  engine::SetShown(single, false);
  engine::SetShown(ticket, false);
  engine::SetShown(ticket2, false);
  if (sub_item_id == GP) {
    // Gold is read from the user data, not from the item counts the other branches use.
    ShowCounter(single, GP, CommonText::GetValueCommaStr(UserData::GetGold()));
  } else if (sub_item_id == RENTAL_POINT || sub_item_id == GACHA_TICKET_4STAR) {
    ShowCounter(single, sub_item_id, ToLimitedNumStr(sub_item_id, HeldCount(sub_item_id)));
  } else if (sub_item_id == -1) {
    ShowCounter(single, GACHA_TICKET_4STAR,
                ToLimitedNumStr(GACHA_TICKET_4STAR, HeldCount(GACHA_TICKET_4STAR)));
  } else {
    ShowCounter(ticket, sub_item_id, ToLimitedNumStr(sub_item_id, HeldCount(sub_item_id)));
    ShowCounter(ticket2, GACHA_TICKET_4STAR,
                ToLimitedNumStr(GACHA_TICKET_4STAR, HeldCount(GACHA_TICKET_4STAR)));
  }
}

// Nothing is drawn yet: the play waits in the dialog, and PlayGacha runs only if the dialog calls
// back.
void GachaVer5Controll::OpenPlayDialog(std::shared_ptr<GameLib::ScoutPlayData> play_data) {
  GachaVer5PlayDialog* dialog = _gachaVer5PlayDialog.get();
  if (!dialog) {
    engine::LogError("GachaVer5Controll: no play dialog");
    return;
  }
  dialog->Open(std::move(play_data), [this](std::shared_ptr<GameLib::ScoutPlayData> play) {
    PlayGacha(std::move(play));
  });
}

// Needs a non-null play. Its set is cast to find the kind, and a set of another class ends in the
// same refusal as a kind without a scene.
void GachaVer5Controll::PlayGacha(std::shared_ptr<GameLib::ScoutPlayData> play_data) {
  const auto* set = dynamic_cast<const GachaVer5Data*>(play_data->_gachaData.get());
  const std::string scene =
      set ? DrawSceneName(static_cast<int32_t>(set->GetGachaType())) : std::string();
  if (scene.empty()) {
    engine::LogError("GachaVer5Controll: the play has no scout kind to draw with");
    return;
  }
  // The play must be in GameMgr before the scene change starts, because that is where it is handed
  // over. The scene name was worked out earlier, while play_data still held the set.
  GameLib::GameMgr::GetInstance()->ScoutPlayData = std::move(play_data);
  FadeManager::GetInstance()->LoadLevel(scene, 0.2f, -0.2f, false);
}

void GachaVer5Controll::OpenScoutLog() {
  // Checks both the opening still in progress and the history already open, so a double tap does
  // not start a second one.
  if (_scoutLogOpen.IsRunning() || (_scoutLog && _scoutLog->IsOpen())) return;
  GameLib::GameMgrSceneBehaviour* runner = SystemBehaviour();
  if (!runner) {
    engine::LogError("GachaVer5Controll: no system behaviour to open the scout history on");
    return;
  }
  // The history object is made on the first opening and reused, while its Init runs again for
  // every opening.
  if (!_scoutLog) _scoutLog = std::make_unique<ScoutLog>();
  _scoutLog->Init();
  _scoutLogOpen = runner->StartRoutine(_scoutLog->OpenCoroutine(_rootObj.get()));
  // The opening runs on the system behaviour, but this second routine is stepped by Update below.
  _scoutLogUpdate = _scoutLog->UpdateLoadCoroutine();
}

void GachaVer5Controll::Update() {
  // Step gives false once the routine is done, and the handle is then dropped. This stands before
  // the _isLoadEnd test so the history keeps loading even while the panel is not ready.
  if (_scoutLogUpdate.valid() && !_scoutLogUpdate.Step()) _scoutLogUpdate = {};
  if (!_isLoadEnd) return;
  if (GachaVer5Unit* panel = _gachaVer5Unit.get()) {
    panel->UpdateFreeScout();
    panel->UpdateTimeLimit();
  }
  UpdateScrollArrow();
}

void GachaVer5Controll::UpdateScrollArrow() {
  CanvasScrollControll* list = _canvasScrollControll.get();
  if (!list || _gachaVer5BannerControll.GetGachaVer5BannerManager().GetCount() <= DRAW_BANNER_NUM) {
    return;
  }
  // The position is 1 at the top and 0 at the bottom: at 1 only the lower arrow shows, at 0.5
  // both, at 0 only the upper.
  const float p = list->GetNormalizedScrollPosY();
  engine::SetShown(_scrollArrowUp.get(), p < 1.0f);
  engine::SetShown(_scrollArrowDown.get(), p > 0.0f);
}

// The routines are halted before the history is released, since two of them run its coroutines and
// would otherwise go on working with released parts.
void GachaVer5Controll::Release() {
  _setupCoroutine.Stop();
  _scoutLogOpen.Stop();
  _scoutLogUpdate = {};
  if (_scoutLog) _scoutLog->Release();
}
