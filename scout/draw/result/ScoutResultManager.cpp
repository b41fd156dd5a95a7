/*
 * Runs the scout result scene from loading to teardown. InitScene finds the parts and starts a
 * setup coroutine, which takes the result and the play out of the game manager, queues the
 * pictures under two load keys and prepares the draw-again button. IsStartSceneOK holds the scene
 * back until the first key has loaded; StartScene then fills the list and the bonus window from
 * what the coroutine stored. From there the list calls back into the manager for detail views,
 * pop-ups, cut-ins and the footer cover, and DestoryScene releases both keys.
 */
#include "scout/draw/result/ScoutResultManager.h"

#include <algorithm>
#include <optional>
#include <set>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonScene.h"
#include "home/footers/MenuHiddenFooters.h"
#include "rewards/dialog/ConfirmRewardDetail.h"
#include "scout/draw/result/OmakeWindow.h"
#include "scout/draw/result/ScoutResultDetail.h"
#include "scout/draw/result/ScoutResultNormalList.h"
#include "scout/menu/ScoutBackToTitle.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace ScoutResult {

namespace {

// An entry's DataType and a bonus's "type" use the same values for cards and items. An item entry
// carries its item id in CharaId, while types 3 and 5 stand for the fixed items 4 and 1 whatever
// id they carry.
constexpr int32_t kResultTypeCard = 1;
constexpr int32_t kResultTypeItem = 2;
constexpr int32_t kTypeGold = 3;
constexpr int32_t kTypePremium = 5;
constexpr int32_t kGoldItem = 4;
constexpr int32_t kPremiumItem = 1;

// The function-local static is built on first use, so the hook can be set before a manager exists
// and serves each later one.
ScoutResultManager::OnceMoreHook& OnceMore() {
  static ScoutResultManager::OnceMoreHook hook;
  return hook;
}

template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  return CommonScene::GetFindGameObjComponent_formPath<T>(root, path);
}

// The item whose picture an entry shows; none for a heroine or another kind.
std::optional<int32_t> ItemOf(int32_t type, int32_t id) {
  // For example type 2 with id 27 gives 27, type 3 with the same id gives 4, type 5 gives 1 and
  // type 1 gives none.
  switch (type) {
    case kResultTypeItem:
      return id;
    case kTypeGold:
      return kGoldItem;
    case kTypePremium:
      return kPremiumItem;
    default:
      return std::nullopt;
  }
}

}  // namespace

// An empty hook is allowed: the draw-again button then only closes the item window.
void ScoutResultManager::SetOnceMoreHook(OnceMoreHook hook) {
  OnceMore() = std::move(hook);
}

void ScoutResultManager::InitScene() {
  // Leaving the result records nothing on the back stack.
  FadeManager::GetInstance()->Reset();
  engine::SceneObject* root = gameObject();
  _compList = Part<ScoutResultNormalList>(root, "Canvas");
  _compDetail = Part<ScoutResultNormalDetail>(root, "detail");
  _omakeEffect = Part<OmakeCharaEffect>(root, "omake_effect");
  _omakeWindow = Part<OmakeWindow>(root, "OmakeWindow");
  _itemWindow = Part<ConfirmRewardDetail>(root, "confirm_reward");
  _scoutOnceMoreBtn = Part<ButtonAction>(root, "Canvas/btn_once_more");
  _scoutOnceMoreLuneBtn = Part<ButtonAction>(root, "Canvas/btn_once_more_lune");
  if (auto* bg = Part<BGFromAssetBundle>(root, "background")) _bgAry.emplace_back(bg);
  if (_compList) _compList->gameObject()->SetActive(true);
  if (_compDetail) _compDetail->gameObject()->SetActive(false);
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterType);
  // The list's Init covers the buttons of the current footer through this manager, so it comes
  // after InitFooterManager; without a footer the cover is skipped silently.
  if (_compList) _compList->Init(this);
  if (_compDetail) _compDetail->Init(ASSET_LOAD_KEY);
  if (_omakeWindow) _omakeWindow->Off();
  CloseItemWindow();
  // Both buttons stay hidden until SetupCoroutine has picked at most one of them.
  engine::SetShown(_scoutOnceMoreBtn.get(), false);
  engine::SetShown(_scoutOnceMoreLuneBtn.get(), false);
  StartRoutine(SetupCoroutine(), "ScoutResultSetup");
}

// Nothing in here waits: the loads are only queued, and IsStartSceneOK does the waiting. It uses
// the parts InitScene found, so it is started last there.
engine::Routine ScoutResultManager::SetupCoroutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  // No result record is an empty result.
  if (game->ScoutResultData) _scountResultData = game->ScoutResultData;
  // The member now shares ownership of the result, so the slot can be cleared and a later visit
  // cannot pick up this draw again.
  game->ScoutResultData = nullptr;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  std::set<int32_t> items;
  std::vector<int32_t> heroines;
  // This list must stay parallel to _getList, because the list view pairs the two by index. Each
  // entry pushes one element, null when it is not a heroine: card, item, card gives {card, null,
  // card}.
  _getCharaDataList.clear();
  for (const auto& entry : _scountResultData->_getList) {
    if (entry && entry->DataType == kResultTypeCard) {
      assets->StartLoadAsset_CharaIcon(this, entry->CharaId, entry->Pose, entry->Costume,
                                       ASSET_LOAD_KEY);
      // IsStartSceneOK does not ask for this second key, so the large pictures never delay the
      // start; ShowCharaDetailPre waits for them instead.
      assets->StartLoadAsset_Chara(this, entry->CharaId, entry->Pose, entry->Costume,
                                   ASSET_LOAD_KEY2);
      _getCharaDataList.push_back(game->GetCharaData(entry->ManId));
      // A heroine drawn twice is requested once, and the order of the draw is kept.
      if (std::find(heroines.begin(), heroines.end(), entry->CharaId) == heroines.end())
        heroines.push_back(entry->CharaId);
      continue;
    }
    _getCharaDataList.push_back(nullptr);
    // A null entry gives no item but has already pushed its null card above, so the indexes still
    // match.
    if (const auto item = entry ? ItemOf(entry->DataType, entry->CharaId) : std::nullopt)
      items.insert(*item);
  }
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  for (const auto& bonus : _scountResultData->_omakeAry) {
    const auto type = bonus.find("type");
    // A bonus without a type loads nothing, and neither does an item bonus without an id.
    if (type == bonus.end()) continue;
    if (type->second == kResultTypeCard) {
      const OmakeChara chara = OmakeCharaOf(bonus);
      assets->StartLoadAsset_CharaIcon(this, chara.chara_id, chara.pose, chara.costume,
                                       ASSET_LOAD_KEY);
    } else if (type->second == kResultTypeItem) {
      if (const auto id = bonus.find("id"); id != bonus.end()) items.insert(id->second);
    }
  }
  if (_omakeEffect) _omakeEffect->gameObject()->SetActive(false);
  // Requested after both loops, so an item that is both drawn and given as a bonus is loaded once.
  for (const int32_t item : items)
    assets->StartLoadAsset_Item(this, Resource::GetImageId_fromItemId(item), ASSET_LOAD_KEY);
  if (!heroines.empty()) game->ReadCharaProfDataRequest(heroines);
  LoadBGAsset(ASSET_LOAD_KEY);
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);

  const auto play = game->ScoutPlayData;
  game->ScoutPlayData = nullptr;
  // This raw pointer is valid only while play holds the set. The cast gives null for no play, no
  // set or another kind of set, and then no draw-again button appears.
  const auto* set = play ? dynamic_cast<const GachaVer5Data*>(play->_gachaData.get()) : nullptr;
  using Type = GachaVer5Data::GachaType;
  if (set && set->GetGachaType() != Type::Sora && set->GetGachaType() != Type::Aokawa) {
    ButtonAction* button =
        set->GetGachaType() == Type::Lune ? _scoutOnceMoreLuneBtn.get() : _scoutOnceMoreBtn.get();
    if (button) {
      // The set and the result are captured as shared pointers, so the hook still receives them
      // although the game manager's slots are cleared.
      button->SetActionFunction([this, gacha = play->_gachaData, result = _scountResultData] {
        CloseItemWindow();
        if (OnceMore()) OnceMore()(gacha, result);
      });
      engine::SetShown(button, true);
      _onceMoreOffered = true;
    }
  }
  // Set last, because StartScene reads the lists filled above.
  _isLoadEnd = true;
  co_return;
}

// _isLoadEnd shows that the coroutine has queued its loads; without it the asset check could be
// asked before anything was requested.
bool ScoutResultManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY) && _isLoadEnd;
}

void ScoutResultManager::StartScene() {
  SetupBG();
  if (_compList) _compList->setup(this);
  if (_omakeWindow) _omakeWindow->SetData(_scountResultData->_omakeAry);
}

void ScoutResultManager::StartOmakeEffect(const OmakeEntry& bonus) {
  OmakeCharaEffect* effect = _omakeEffect.get();
  if (!effect) return;
  // The bonus data goes in before the object is shown, so the cut-in does not appear with the
  // previous heroine.
  effect->SetData(bonus);
  effect->gameObject()->SetActive(true);
  StartRoutine(effect->UpdateAnime(), "OmakeEffect");
  AudioManager::PlaySe("se_0107");
}

// False when the template has no effect, so the list's wait between cut-ins ends at once.
bool ScoutResultManager::IsActiveOmakeAnim() const {
  return _omakeEffect && _omakeEffect->IsActiveAnime();
}

void ScoutResultManager::ShowOmakeWindow() {
  CloseItemWindow();
  if (_omakeWindow) _omakeWindow->On();
}

void ScoutResultManager::HideOmakeWindow() {
  if (_omakeWindow) _omakeWindow->Off();
}

ButtonAction* ScoutResultManager::OmakeButton() const {
  return _compList ? _compList->OmakeButton() : nullptr;
}

bool ScoutResultManager::IsCharaResourceLoaded() const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY2);
}

void ScoutResultManager::ShowCharaDetailPre(std::shared_ptr<StdChara::CharaDataEx> card) {
  if (IsCharaResourceLoaded()) {
    ShowCharaDetail(std::move(card));
    return;
  }
  StartRoutine(WaitDetailPictures(std::move(card)), "ScoutResultDetailWait");
}

// The card is taken by value so that the coroutine owns it across the wait. The back key is
// restored before the detail view opens.
engine::Routine ScoutResultManager::WaitDetailPictures(
    std::shared_ptr<StdChara::CharaDataEx> card) {
  const auto game = GameLib::GameMgr::GetInstance();
  BackButtonCtrl* back = game->GetBackButtonCtrl();
  if (back) back->SetEnableBackButton(false);
  game->StartIndicatorPanel(0.5f);
  co_await engine::WaitUntil{[this] { return IsCharaResourceLoaded(); }};
  if (back) back->SetEnableBackButton(true);
  game->EndIndicatorPanel();
  ShowCharaDetail(std::move(card));
}

void ScoutResultManager::ShowCharaDetail(std::shared_ptr<StdChara::CharaDataEx> card) {
  ScoutResultNormalDetail* detail = _compDetail.get();
  if (!detail || !card) return;
  const auto& drawn = _scountResultData->_getList;
  // The card's _man_id links it back to its drawn entry; the first match is used, and without one
  // the view does not open. The search reads the card, so it must precede the move into
  // SetCharaData.
  const auto entry = std::find_if(drawn.begin(), drawn.end(), [&card](const auto& e) {
    return e && e->ManId == card->_man_id;
  });
  if (entry == drawn.end()) return;
  detail->SetCharaData(std::move(card), *entry);
  PlaceList(-kDetailListShift);
  detail->SetCloseFunc([this] {
    PlaceList(0.0f);
    ShowFooter(true);
  });
  detail->Open();
  ShowFooter(false);
}

void ScoutResultManager::ShowList() {
  if (_compList) _compList->SetAnimationEnd();
  if (_compDetail && _compDetail->IsOpen()) _compDetail->Close();
  // Both calls set a fixed state instead of toggling, so repeating what the detail view's close
  // function does changes nothing.
  PlaceList(0.0f);
  ShowFooter(true);
}

// Sets x outright and keeps y and z, so repeated calls do not add up: -2 beside the detail view, 0
// at rest.
void ScoutResultManager::PlaceList(float x) {
  if (!_compList) return;
  engine::SceneObject* list = _compList->gameObject();
  engine::Vec3 at = list->localPosition();
  at.x = x;
  list->SetLocalPosition(at);
}

void ScoutResultManager::ShowFooter(bool shown) {
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  if (engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr)
    footer->SetActive(shown);
}

void ScoutResultManager::CoverFooterButtons(bool covered) {
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  // A footer without this base component is left as it is.
  auto* base = footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr;
  if (!base) return;
  if (covered)
    base->ActiveBtnCover();
  else
    base->NotActiveBtnCover();
}

void ScoutResultManager::OpenItemDetail(const GameLib::ScoutResultData::ScoutCharaData& entry) {
  // CharaId holds the item's id here, as the entry is not a heroine.
  if (ConfirmRewardDetail* window = _itemWindow.get())
    window->Open(entry.DataType, entry.CharaId, static_cast<int64_t>(entry.Num), -1, "", nullptr);
}

void ScoutResultManager::CloseItemWindow() {
  if (_itemWindow && _itemWindow->IsActive()) _itemWindow->Off();
}

void ScoutResultManager::UpdateAfter() {
  if (_compList) _compList->updateAnimation();
}

void ScoutResultManager::BackButtonFuncSub() {
  // During a tutorial the key must not reach the base class, which would leave for home.
  if (SceneTutorialManager::GetInstance()->IsTutorialNow()) {
    OpenScoutBackToTitle(this);
    return;
  }
  CommonManager::BackButtonFuncSub();
}

void ScoutResultManager::gotoNextScene() {
  FadeManager::GetInstance()->LoadLevel(kScoutScene, 0.2f, 0.2f, false);
}

void ScoutResultManager::DestoryScene() {
  // Walks the same list that SetupCoroutine loaded, so each sound loaded there is unloaded here.
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(ASSET_LOAD_KEY);
  assets->ReleaseAsset(ASSET_LOAD_KEY2);
  CommonManager::DestoryScene();
}

// With new costumes 0000, 0102 and 0305 and old ones 0000 and 0102, the result is 0305 alone.
// Without an old card it is 0102 and 0305, since the base key 0000 never counts.
std::vector<std::string> ScoutResultManager::getNewClothData(
    const StdChara::CharaDataEx& new_card, const StdChara::CharaDataEx* old_card) {
  std::vector<std::string> added;
  for (const auto& [key, costume] : new_card._appearance_data) {
    if (key == "0000") continue;
    if (!old_card || !old_card->_appearance_data.contains(key)) added.push_back(key);
  }
  return added;
}

bool ScoutResultManager::isHaveNewCloth(const StdChara::CharaDataEx& new_card,
                                        const StdChara::CharaDataEx* old_card) {
  return !getNewClothData(new_card, old_card).empty();
}

}  // namespace ScoutResult
