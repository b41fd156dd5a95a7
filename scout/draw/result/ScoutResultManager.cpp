#include "scout/draw/result/ScoutResultManager.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "scout/draw/result/OmakeWindow.h"
#include "scout/draw/result/ScoutResultDetail.h"
#include "scout/draw/result/ScoutResultIcon.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace ScoutResult {

namespace {

ScoutResultManager::OnceMoreHook& OnceMore() {
  static ScoutResultManager::OnceMoreHook hook;
  return hook;
}

std::string SlotPath(int n) {
  return std::string("Canvas/icon_list/icon_") + (n < 10 ? "0" : "") + std::to_string(n);
}

void Show(ButtonAction* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

constexpr int32_t kTypeCard = 1;

}  // namespace

void ScoutResultManager::SetOnceMoreHook(OnceMoreHook hook) {
  OnceMore() = std::move(hook);
}

void ScoutResultManager::InitScene() {
  // Leaving the result records nothing on the back stack.
  FadeManager::GetInstance()->Reset();
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterType);
  engine::SceneObject* root = gameObject();
  _closeBtn = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_close");
  _scoutOnceMoreBtn =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_once_more");
  _scoutOnceMoreLuneBtn = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(
      root, "Canvas/btn_once_more_lune");
  if (ButtonAction* close = _closeBtn.get()) close->SetActionFunction([this] { gotoNextScene(); });
  _omakeBtn = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_omake");
  _omakeEffect =
      CommonScene::GetFindGameObjComponent_formPath<OmakeCharaEffect>(root, "omake_effect");
  _omakeWindow = CommonScene::GetFindGameObjComponent_formPath<OmakeWindow>(root, "OmakeWindow");
  if (_omakeWindow) _omakeWindow->Off();
  Show(_omakeBtn.get(), false);
  _detail = CommonScene::GetFindGameObjComponent_formPath<ScoutResultNormalDetail>(root, "detail");
  if (ScoutResultNormalDetail* detail = _detail.get()) detail->Init(ASSET_LOAD_KEY);
  StartRoutine(SetupCoroutine(), "ScoutResultSetup");
}

engine::Routine ScoutResultManager::SetupCoroutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  _scountResultData = game->ScoutResultData;
  game->ScoutResultData = nullptr;
  // No result record is an empty result.
  if (!_scountResultData) _scountResultData = std::make_shared<GameLib::ScoutResultData>();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& entry : _scountResultData->_getList) {
    if (entry && entry->DataType == kTypeCard) {
      assets->StartLoadAsset_CharaIcon(this, entry->CharaId, entry->Pose, entry->Costume,
                                       ASSET_LOAD_KEY);
      _getCharaDataList.push_back(game->GetCharaData(entry->ManId));
    } else {
      _getCharaDataList.push_back(nullptr);
    }
  }
  for (const auto& bonus : _scountResultData->_omakeAry) {
    const auto type = bonus.find("type");
    if (type == bonus.end() || type->second != kTypeCard) continue;
    const OmakeChara chara = OmakeCharaOf(bonus);
    assets->StartLoadAsset_CharaIcon(this, chara.chara_id, chara.pose, chara.costume,
                                     ASSET_LOAD_KEY);
  }
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  Show(_scoutOnceMoreBtn.get(), false);
  Show(_scoutOnceMoreLuneBtn.get(), false);
  const auto play = game->ScoutPlayData;
  game->ScoutPlayData = nullptr;
  const auto* set = play ? dynamic_cast<const GachaVer5Data*>(play->_gachaData.get()) : nullptr;
  using Type = GachaVer5Data::GachaType;
  if (set && set->GetGachaType() != Type::Sora && set->GetGachaType() != Type::Aokawa) {
    ButtonAction* button =
        set->GetGachaType() == Type::Lune ? _scoutOnceMoreLuneBtn.get() : _scoutOnceMoreBtn.get();
    if (button) {
      button->SetActionFunction([gacha = play->_gachaData, result = _scountResultData] {
        if (OnceMore()) OnceMore()(gacha, result);
      });
      Show(button, true);
      _onceMoreOffered = true;
    }
  }
  _isLoadEnd = true;
  co_return;
}

bool ScoutResultManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY) && _isLoadEnd;
}

void ScoutResultManager::StartScene() {
  FillList();
  const auto& bonuses = _scountResultData->_omakeAry;
  if (_omakeWindow) _omakeWindow->SetData(bonuses);
  if (!bonuses.empty() && _omakeBtn) {
    _omakeBtn->SetActionFunction([this] { ShowOmakeWindow(); });
    Show(_omakeBtn.get(), true);
  }
  StartRoutine(DisplayNext(), "DisplayNext");
}

engine::Routine ScoutResultManager::DisplayNext() {
  const auto bonuses = _scountResultData->_omakeAry;
  if (bonuses.empty()) co_return;
  for (const auto& bonus : bonuses) {
    const auto type = bonus.find("type");
    if (type == bonus.end() || type->second != kTypeCard || !_omakeEffect) continue;
    StartOmakeEffect(bonus);
    co_await engine::WaitWhile{[this] { return IsActiveOmakeAnim(); }};
  }
  ShowOmakeWindow();
}

void ScoutResultManager::StartOmakeEffect(const OmakeEntry& bonus) {
  OmakeCharaEffect* effect = _omakeEffect.get();
  if (!effect) return;
  effect->SetData(bonus);
  effect->gameObject()->SetActive(true);
  StartRoutine(effect->UpdateAnime(), "OmakeEffect");
  AudioManager::PlaySe("se_0107");
}

bool ScoutResultManager::IsActiveOmakeAnim() const {
  return _omakeEffect && _omakeEffect->IsActiveAnime();
}

void ScoutResultManager::ShowOmakeWindow() {
  if (_omakeWindow) _omakeWindow->On();
}

void ScoutResultManager::FillList() {
  const auto& drawn = _scountResultData->_getList;
  _resultIcons.clear();
  for (int n = 1; n <= kIconSlots; ++n) {
    engine::SceneObject* slot = CommonScene::GetFindGameObj_formPath(gameObject(), SlotPath(n));
    if (!slot) continue;
    const size_t i = static_cast<size_t>(n - 1);
    // At most the slots the layout has.
    const bool shown = i < drawn.size() && drawn[i];
    slot->SetActive(shown);
    if (!shown) continue;
    ObjectIcon* icon = CommonScene::GetFindGameObjComponent_formPath<ObjectIcon>(slot, "icon");
    auto* dress = slot->GetComponent<ScoutResultIcon>();
    auto* tap = slot->GetComponent<ButtonAction>();
    // Only a drawn player has a detail to show.
    if (tap && _getCharaDataList[i]) tap->SetActionFunction([this, i] { OpenDetail(i); });
    if (const auto& card = _getCharaDataList[i]) {
      if (icon) icon->SetIcon(card, ObjectIcon::SIZE::SIZE_120, ObjectIcon::FRAME::TOUCH);
      if (dress) dress->setData(*card, *drawn[i]);
    } else {
      if (icon) {
        icon->SetIconObject(drawn[i]->DataType, drawn[i]->CharaId, ObjectIcon::SIZE::SIZE_120,
                            ObjectIcon::FRAME::TOUCH);
      }
      if (dress) dress->setData_Item(*drawn[i]);
    }
    if (dress) {
      // The slots show at once: their gauges run from the first frame.
      dress->onEndFadeInCallback();
      _resultIcons.emplace_back(dress);
    }
  }
}

void ScoutResultManager::OpenDetail(size_t index) {
  ScoutResultNormalDetail* detail = _detail.get();
  const auto& drawn = _scountResultData->_getList;
  if (!detail || index >= drawn.size() || index >= _getCharaDataList.size() ||
      !_getCharaDataList[index]) {
    return;
  }
  detail->SetCharaData(_getCharaDataList[index], drawn[index]);
  detail->Open();
}

void ScoutResultManager::UpdateAfter() {
  for (const auto& icon : _resultIcons) {
    if (icon) icon->updateAnimation();
  }
}

void ScoutResultManager::gotoNextScene() {
  FadeManager::GetInstance()->LoadLevel(kScoutScene, 0.2f, 0.2f, false);
}

void ScoutResultManager::DestoryScene() {
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(ASSET_LOAD_KEY);
  assets->ReleaseAsset(ASSET_LOAD_KEY2);
  CommonManager::DestoryScene();
}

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
