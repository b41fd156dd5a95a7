/*
 * Runs the older scout scene in two loading steps. InitScene fetches the list and builds the
 * records, then InitScene_Step2 loads pictures and makes a panel and a thumbnail for them; both
 * report through _loaded, which the IsStartSceneOK methods read. Once started, _now_set_id names
 * the panel in front, and slides, the ticket counter and purchases work from it. A purchase goes
 * from ExeBuy through the confirm dialog to ExeScout, which leaves for a draw scene. Box resets
 * send a request and change the records in place after a good answer.
 */
#include "scout/menu/older/GachaManager.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/SceneManager.h"
#include "data/campaign/DurationPass.h"
#include "data/item/ItemData.h"
#include "data/scout/ScoutPlayData.h"
#include "data/user/UserInfo.h"
#include "display/DisplayServices.h"
#include "display/anim/AnimationCallback.h"
#include "display/motion/TransUnit2D.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumberDisp.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Easing.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeCounter.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpLoader.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/ScoutResultTutorial.h"
#include "scout/menu/confirm/ConfirmGacha.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/data/masters/BoxDataM.h"
#include "scout/menu/older/GachaBusyPanel.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaFlick.h"
#include "scout/menu/older/GachaThumbnail.h"
#include "scout/menu/older/GachaUnit.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Gacha {

namespace {

constexpr int32_t kNovaHeart = 1;
constexpr int32_t kFriendPoint = 13;
constexpr int32_t kSoraScoutId = 999;
constexpr const char* kStepUpText =
    "info_luneFoutain_reset/animation_base/_dytext_info_luneFoutain";

int64_t Held(int32_t item_id) {
  return DisplayServices::Get().GetItemNum(std::to_string(item_id));
}

// Takes a number or a text that holds one, so both 12 and "12" give 12. A missing key or
// unreadable text gives the fallback.
int32_t IntOf(const Dict& dict, std::string_view key, int32_t fallback) {
  const Value* value = dict.Find(key);
  if (!value) return fallback;
  if (const auto number = value->TryGetInteger()) return static_cast<int32_t>(*number);
  return NumberText::ParseInt32(value->ToText()).value_or(fallback);
}

// Sends the box reset request of a set (the box and the fountain resets share it); the answer
// comes under "reset".
std::shared_ptr<HttpLoader> StartResetRequest(int32_t set_id) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  fields.Set("set_id", Value(std::to_string(set_id)));
  loader->AddRequest("reset", Common::GetWebServerURL(GachaManager::kResetRequest), &fields);
  loader->StartRequest();
  return loader;
}

// The scene's step routines run on the system behaviour, which outlives a scene switch.
engine::RoutineHandle RunOnSystem(engine::Routine routine) {
  // Since the runner outlives the scene, DestoryScene has to stop the handles made here, or a
  // routine would go on with a manager that is gone. Without a runner the handle is empty and the
  // routine does not start.
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("GachaManager: no system behaviour to run on");
    return {};
  }
  return runner->StartRoutine(std::move(routine));
}

void SetBackKey(bool enable) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    back->SetEnableBackButton(enable);
  }
}

// A name of one single space counts as no name.
bool NameShown(const std::string& name) {
  return !name.empty() && name != " ";
}

}  // namespace

GachaManager* CreateGachaScene() {
  engine::SceneObject* root = engine::Instantiate(GachaManager::kLayoutTemplate);
  if (!root) {
    engine::LogError("GachaManager: no layout \"" + std::string(GachaManager::kLayoutTemplate) +
                     "\"");
    // The bare object still lets the scene have a manager. FindObjects then finds few or no parts,
    // which is why later code tests the references before using them.
    root = engine::CreateObject("GachaManager");
  }
  root->SetName("GachaManager");
  return root->AddComponent<GachaManager>();
}

void GachaManager::FindObjects() {
  engine::SceneObject* root = gameObject();
  _obj_parent = root->Find("panels");
  _trans_unit = ScoutPart<TransUnit2D>(root, "panels");
  _obj_thumb_parent = root->Find("thumbs");
  _obj_cursor = root->Find("cursor");
  _button_next = ScoutPart<ButtonAction>(root, "cursor/btn_next");
  _button_back = ScoutPart<ButtonAction>(root, "cursor/btn_back");
  _num_token = ScoutPart<NumberDisp>(root, "heart");
  _text_point = ScoutPart<TextUnit>(root, "point/num");
  _ticketItemObj = root->Find("ticket");
  _tiketItemSp = ScoutPart<engine::SpriteRenderer>(root, "ticket/icon");
  _ticketItemNum = ScoutPart<TextUnit>(root, "ticket/num");
  _btnToMedalExchange = ScoutPart<ButtonAction>(root, "btn_medal");
  if (auto* bg = ScoutPart<BGFromAssetBundle>(root, "bg")) _bgAry.emplace_back(bg);
  _confirm_gacha = ScoutPart<ConfirmGacha>(root, "ConfirmGacha");
  _animationObjRoot = root->Find("animation");
  _touch_mask = root->Find("TouchMask");
  if (auto* flick = ScoutPart<GachaFlick>(root, "flick")) flick->SetParent(this);
  // The step-up text is kept with its "#NAME#" mark, because the first step-up overwrites the
  // label. ResetLuneCoroutine fills the name into this copy each time, so a second step-up still
  // has a mark to replace.
  if (engine::SceneObject* text =
          _animationObjRoot
              ? _animationObjRoot->Find(std::string("confirm_luneUpdate/") + kStepUpText)
              : nullptr) {
    _step_up_text_base = text->GetComponent<TextUnit>()->_text;
  }
}

void GachaManager::InitScene() {
  FindObjects();
  const auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  game->InitFooterManager(kFooterType);
  _init = RunOnSystem(InitCoroutine());
}

// First loading step. The list request is started before the wait for the icon sheet, so the two
// load side by side. _loaded is set at the very end, and IsStartSceneOK holds the scene back until
// then.
engine::Routine GachaManager::InitCoroutine() {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_data", Common::GetWebServerURL(kListRequest));
  loader->StartRequest();
  DelaySprite::RequestLoadImg(ICON_IMAGE_FILE_NAME);
  co_await engine::WaitWhile{[] { return DelaySprite::isNowLoading(); }};
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("get_data");
  if (loader->IsError() || !response) {
    // The request layer has shown its error panel; the scene stays at its loading step.
    engine::LogWarning("GachaManager: the scout list did not arrive");
    co_return;
  }
  // The token must be read before InitGachaList, which writes it into the records it makes.
  if (const Value* token = response->Find("gacha_token")) _gacha_token = token->ToText();
  if (const Value* state = response->Find("gacha_response_data")) {
    InitGachaList(*state, IntOf(*response, "back_scout_id", -1));
  }
  if (ButtonAction* medal = _btnToMedalExchange.get()) {
    // The medal button goes by the presence of the key, whatever its value.
    const bool open = response->Contains("open_medal");
    medal->gameObject()->SetActive(open);
    medal->SetActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel("exchange_medal", 0.2f, -0.2f, false); });
  }
  if (response->Contains("is_reset_anim")) _is_reset_anim = IntOf(*response, "is_reset_anim", 0);
  if (response->Contains("is_step_up_anim")) {
    _is_step_up_anim = IntOf(*response, "is_step_up_anim", 0);
  }
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  _loaded = true;
}

// Builds a record for each fountain box in its period and picks the set to open with. The first
// effective set is the default, a set that matches back_scout_id replaces it, and the scene
// parameter in wanted beats both at the end.
void GachaManager::InitGachaList(const Value& state, int32_t back_scout_id) {
  _gacha_response_data = GachaResponseData(state);
  _init_set_id = -1;
  int32_t wanted = GetParamInt(0, -1);
  const DateTime now = TimeManager::GetNowDateTime();
  for (const BoxDataM& row : BoxDataM::GetScoutDataMList()) {
    if (!row.IsInPeriod(now) || !row.IsLune()) continue;
    auto box = _gacha_response_data.GetBoxScoutDataBySetId(row._set_id);
    if (!box) {
      // No state: the box counts as not open.
      box = std::make_shared<BoxResponseData>();
      box->_set_id = row._set_id;
    }
    std::shared_ptr<GachaData> data = row.ConvertToGachaData(*box);
    // The token from the list answer replaces the one the box state brought, and the same value
    // goes into the version 5 data below.
    if (!_gacha_token.empty()) data->_token = _gacha_token;
    auto lune = std::make_shared<GachaVer5Data_Lune>();
    lune->SetBoxDataM(std::make_shared<const BoxDataM>(row));
    lune->SetToken(data->_token);
    lune->SetResponseData(box);
    data->SetGachaVer5Data(std::move(lune));
    // A set that is already listed is not added twice; its listed record takes over the draw
    // fields of the new one.
    const auto same = std::ranges::find_if(
        _gacha_list, [&data](const auto& listed) { return listed->_set_id == data->_set_id; });
    if (same != _gacha_list.end()) {
      (*same)->AddSingleOrMultiData(*data);
    } else {
      _gacha_list.push_back(data);
    }
    if (data->IsEffective()) {
      // The test for -1 comes first, since -1 also stands for a draw that is not offered and would
      // otherwise match such a record.
      const bool back = back_scout_id != -1 && (back_scout_id == data->_single_scout_id ||
                                                back_scout_id == data->_multi_scout_id);
      if (_init_set_id == -1 || back) _init_set_id = data->_set_id;
      if (NameShown(data->_name) && _animationObjRoot) {
        if (auto* text = ScoutPart<TextUnit>(
                _animationObjRoot.get(), std::string("confirm_luneUpdate_auto/") + kStepUpText)) {
          text->SetText(GachaVer5Paths::Replace(text->_text, "#NAME#", data->_name));
        }
      }
    } else if (data->_set_id == wanted) {
      // A wanted set that is no longer effective passes the wish on to its next set. If 10 is
      // closed and names 11, wanted becomes 11, and should 11 come later in the rows and be closed
      // too, its own next set follows. A next set of -1 drops the wish, and the default stays.
      wanted = data->_box_next_set_id;
    }
  }
  if (wanted != -1) _init_set_id = wanted;
}

bool GachaManager::IsStartSceneOK() {
  // Both the shared menu start and this scene's own first step must be done.
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _loaded;
}

void GachaManager::StartScene() {
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  // The scout button of the footer would reload this scene's newer sibling from inside it.
  if (GameLib::FooterManagerInterface* footers = game->GetFooterManager()) {
    if (engine::SceneObject* footer = footers->GetNowFooter()) {
      engine::SetShown(footer->Find("bar_black/buttons/footerButton_scout"), false);
    }
  }
  SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
}

void GachaManager::InitScene_Step2() {
  // The flag still holds true from the first step, so it is cleared before the second starts;
  // otherwise IsStartSceneOK_Step2 would not wait for the panels.
  _loaded = false;
  LoadBGAsset(ASSET_KEY);
  LoadThumbnail();
  _init = RunOnSystem(LoadPanelsCoroutine());
}

// Requests the thumbnail pictures that have not been asked for yet and returns whether any request
// went out, so a caller knows if there is something to wait for.
bool GachaManager::LoadThumbnail() {
  bool requested = false;
  for (const auto& data : _gacha_list) {
    for (const std::string& path : {data->_img_thumb_path, data->_img_thumb_select_path}) {
      if (_img_data_list.contains(path)) continue;
      // The empty entry marks the path as asked for. Two sets that share a picture cause one
      // request, and a path that failed or has no picture is not tried again on later calls.
      _img_data_list[path] = nullptr;
      if (!GachaUnit::HasPicture(path)) continue;
      requested = true;
      DataLoaderMgr::GetInstance()->requestLoad(
          DataLoaderMgr::IMG, Common::GetDataServerURL(path, "cmn/"), {},
          [this, path](bool ok, int32_t, const std::string&, const std::any& loaded,
                       const std::any&) {
            // The pointer form of any_cast gives null for a result of another type, so a wrong or
            // missing picture leaves the entry empty instead of throwing.
            const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
            if (ok && texture) _img_data_list[path] = *texture;
          },
          true, GachaUnit::kNoImage);
    }
  }
  return requested;
}

// Null stands for an unknown path as well as for a picture that has not arrived or has failed.
std::shared_ptr<engine::Texture> GachaManager::Picture(const std::string& path) const {
  const auto it = _img_data_list.find(path);
  return it == _img_data_list.end() ? nullptr : it->second;
}

// Second loading step, making one object per frame to spread the cost. The loops stay suspended in
// the middle of _gacha_list, so the list must not be changed while this runs.
engine::Routine GachaManager::LoadPanelsCoroutine() {
  for (const auto& data : _gacha_list) {
    co_await engine::NextFrame{};
    engine::SceneObject* obj =
        engine::Instantiate(GachaData::GetPrefabPath(data->_prefab_type), _obj_parent.get());
    GachaUnit* unit = obj ? obj->GetComponent<GachaUnit>() : nullptr;
    if (!unit) {
      engine::LogError("GachaManager: set " + std::to_string(data->_set_id) + " has no panel");
      if (obj) engine::Destroy(obj);
      // A set without a panel keeps its record but gets no entry in _gacha_data, so Unit returns
      // null for it.
      continue;
    }
    obj->SetLocalPosition({0.0f, 0.0f, 0.0f});
    obj->SetActive(false);
    unit->Init(data, this);
    _gacha_data[data->_set_id] = unit;
  }
  for (const auto& data : _gacha_list) {
    co_await engine::NextFrame{};
    engine::SceneObject* obj =
        engine::Instantiate(GachaThumbnail::kTemplate, _obj_thumb_parent.get());
    GachaThumbnail* thumb = obj ? obj->GetComponent<GachaThumbnail>() : nullptr;
    if (!thumb) {
      engine::LogError("GachaManager: no thumbnail template");
      if (obj) engine::Destroy(obj);
      // All thumbnails come from the same template, so when it fails once there is no point in
      // trying the rest.
      break;
    }
    obj->SetLocalPosition({0.0f, 0.0f, 0.0f});
    thumb->Init(this);
    _gacha_thumb_data[data->_set_id] = thumb;
  }
  // Also reached after a missing panel or thumbnail, so the scene starts with what could be made.
  _loaded = true;
}

bool GachaManager::IsStartSceneOK_Step2() {
  // The panels can be ready before their downloads, and StartScene_Step2 reads the pictures just
  // once, so all loading has to end first.
  return _loaded && DataLoaderMgr::GetInstance()->isLoadingEnd() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY);
}

// Hands over the pictures as they are now. One that arrives later is not picked up until this is
// called again.
void GachaManager::SetThumbnail(GachaThumbnail* thumb, const GachaData& data) {
  if (thumb) {
    thumb->SetScout(data._set_id, data._new_flag, Picture(data._img_thumb_path),
                    Picture(data._img_thumb_select_path));
  }
}

// Wires the buttons, picks the first panel and starts the timer. It needs the panels, pictures and
// background that IsStartSceneOK_Step2 waits for.
void GachaManager::StartScene_Step2() {
  SetupBG();
  if (ButtonAction* next = _button_next.get()) next->SetActionFunction([this] { SlideScout(1); });
  if (ButtonAction* back = _button_back.get()) back->SetActionFunction([this] { SlideScout(-1); });
  if (NumberDisp* hearts = _num_token.get()) hearts->updateDisp();
  if (TextUnit* point = _text_point.get()) {
    point->SetText(CommonText::GetValueCommaStr(Held(kFriendPoint)));
  }
  if (ConfirmGacha* confirm = _confirm_gacha.get()) {
    confirm->Init([this](int32_t scout_id, int32_t try_num, int32_t scout_num, int32_t item_id,
                         int32_t need_num, bool is_free, bool is_sora, int32_t extra_type) {
      ExeScout(scout_id, try_num, scout_num, item_id, need_num, is_free, is_sora, extra_type);
    });
  }
  std::shared_ptr<GachaData> start;
  const auto holder = SceneManager::GetInstance();
  // A set asked for by another scene comes first and is used up here, so it does not apply to the
  // next visit. If it is not in the list, the choice falls to _init_set_id and then to the first
  // record.
  if (holder->_scout_init_id != -1) {
    start = Record(holder->_scout_init_id);
    holder->_scout_init_id = -1;
  }
  if (!start) {
    for (const auto& data : _gacha_list) {
      if (data->_set_id == _init_set_id) start = data;
    }
  }
  if (!start && !_gacha_list.empty()) start = _gacha_list.front();
  if (start) {
    if (GachaUnit* unit = Unit(start->_set_id)) {
      unit->gameObject()->SetActive(true);
      unit->Reserve(true, start->_object_str);
    }
    // Has to be set before SetTicketItem, which shows the item of the set in front.
    _now_set_id = start->_set_id;
    SetTicketItem();
  }
  // Thumbnails get their set before UpdateThumb runs, since it hides those whose SetId is still
  // -1.
  for (const auto& data : _gacha_list) SetThumbnail(Thumbnail(data->_set_id), *data);
  UpdateThumb(true);
  engine::SetShown(_touch_mask.get(), false);
  engine::SceneObject* anims = _animationObjRoot.get();
  if (anims) {
    for (const char* name : {"confirm_result_window", "confirm_luneReset", "confirm_luneUpdate",
                             "confirm_luneReset_auto", "confirm_luneUpdate_auto"}) {
      engine::SetShown(anims->Find(name), false);
    }
    // When both flags are set, the step-up animation is the one that plays.
    const char* auto_anim = _is_step_up_anim ? "confirm_luneUpdate_auto"
                            : _is_reset_anim ? "confirm_luneReset_auto"
                                             : nullptr;
    if (auto_anim) {
      // The back key stays off while the animation runs, and the end callback turns it on again.
      SetBackKey(false);
      AudioManager::PlaySe("se_0107");
      PlayAnimation(anims->Find(auto_anim), [] { SetBackKey(true); });
    }
  }
  // The callback holds this, so DestoryScene stops the timer under the same key.
  TimeCounter::StartTimer(
      kTimer, 1, [this] { UpdateData(); }, false);
}

// Shows an animation object and hides it when it has finished, then calls at_end. With no object
// at_end runs at once, so a caller that turned the back key off gets it back even if the layout
// lacks the animation.
void GachaManager::PlayAnimation(engine::SceneObject* anim, std::function<void()> at_end) {
  if (!anim) {
    if (at_end) at_end();
    return;
  }
  // The callback keeps a checked reference, because the object may be gone by the time the
  // animation ends.
  engine::ObjRef<engine::SceneObject> self(anim);
  if (auto* callback = anim->GetComponent<AnimationCallback>()) {
    callback->SetCallbackAnimationFinish([self, at_end = std::move(at_end)] {
      if (engine::SceneObject* shown = self.get()) shown->SetActive(false);
      if (at_end) at_end();
    });
  }
  // Shown after the callback is in place, so the end of a very short animation is not missed.
  anim->SetActive(true);
}

// Timer tick. The confirm dialog is refreshed even during a slide, while thumbnails and time
// limits wait, as SlideEnd refreshes the thumbnails itself. Without a scout pass there are no
// limits to show.
void GachaManager::UpdateData() {
  if (_gacha_data.empty()) return;
  ConfirmGacha* confirm = _confirm_gacha.get();
  if (confirm) confirm->UpdateData();
  if (IsSliding()) return;
  UpdateThumb(false);
  const auto pass = UserInfo::GetInstance()->ScoutPassInst();
  if (!pass) return;
  const DateTime now = TimeManager::GetNowDateTime();
  if (GachaUnit* unit = Unit(_now_set_id))
    unit->SetFreeScoutTimeLimit(now, pass->ScoutPassEndTime());
  if (confirm && confirm->IsActive())
    confirm->UpdateScoutPassTimeLimit(now, pass->ScoutPassEndTime());
}

// Shows the thumbnails of the effective sets and tells them their places. As periods run out,
// calling this again drops the sets that have ended.
void GachaManager::UpdateThumb(bool init) {
  _gacha_thumb_list.clear();
  for (const auto& data : _gacha_list) {
    if (!data->IsEffective()) continue;
    if (GachaThumbnail* thumb = Thumbnail(data->_set_id)) _gacha_thumb_list.emplace_back(thumb);
  }
  // Places count from the end of the list: for the sets A, B and C in that order, C gets 0, B gets
  // 1 and A gets 2.
  std::ranges::reverse(_gacha_thumb_list);
  int32_t shown = 0;
  for (const auto& [set_id, ref] : _gacha_thumb_data) {
    GachaThumbnail* thumb = ref.get();
    if (!thumb) continue;
    const auto it = std::ranges::find_if(
        _gacha_thumb_list, [thumb](const auto& listed) { return listed.get() == thumb; });
    const bool listed = thumb->SetId() != -1 && it != _gacha_thumb_list.end();
    thumb->gameObject()->SetActive(listed);
    if (!listed) continue;
    ++shown;
    thumb->UpdateData(static_cast<int32_t>(it - _gacha_thumb_list.begin()), init);
  }
  // The arrows appear from two thumbnails on, since with one there is nowhere to slide to.
  engine::SetShown(_obj_cursor.get(), shown > 1);
}

std::shared_ptr<GachaData> GachaManager::Record(int32_t set_id) const {
  const auto it = std::ranges::find_if(
      _gacha_list, [set_id](const auto& data) { return data->_set_id == set_id; });
  return it == _gacha_list.end() ? nullptr : *it;
}

GachaUnit* GachaManager::Unit(int32_t set_id) const {
  const auto it = _gacha_data.find(set_id);
  return it == _gacha_data.end() ? nullptr : it->second.get();
}

GachaThumbnail* GachaManager::Thumbnail(int32_t set_id) const {
  const auto it = _gacha_thumb_data.find(set_id);
  return it == _gacha_thumb_data.end() ? nullptr : it->second.get();
}

// Finds the nearest effective set in the given direction, going round at the ends. The set in
// front is returned when no other is effective, and SlideScout takes that as nothing to do.
int32_t GachaManager::Step(int32_t direction) const {
  if (_gacha_list.empty()) return -1;
  const auto at = std::ranges::find_if(
      _gacha_list, [this](const auto& data) { return data->_set_id == _now_set_id; });
  if (at == _gacha_list.end()) return _now_set_id;
  const auto size = static_cast<int32_t>(_gacha_list.size());
  const auto index = static_cast<int32_t>(at - _gacha_list.begin());
  // Running up to size brings the search back to the starting set last. The added size is needed
  // because % keeps the sign in C++: from index 0 of 4 going back, -1 % 4 is -1, plus 4 gives 3,
  // the last set.
  for (int32_t i = 1; i <= size; ++i) {
    const auto& data =
        _gacha_list[static_cast<size_t>(((index + direction * i) % size + size) % size)];
    if (data->IsEffective()) return data->_set_id;
  }
  return _now_set_id;
}

int32_t GachaManager::GetNextScoutId() const {
  return Step(1);
}

int32_t GachaManager::GetBackScoutId() const {
  return Step(-1);
}

void GachaManager::SlideScout(int32_t direction, bool play_se) {
  // Any direction other than 1 counts as back.
  const int32_t target = direction == 1 ? GetNextScoutId() : GetBackScoutId();
  if (target == _now_set_id || IsSliding()) return;
  _slide = RunOnSystem(SlideCoroutine(target, direction == 1 ? 1 : -1, play_se));
}

// Slides straight to a named set. The SetId wrapper keeps a set id from being taken for a
// direction by the other overload. Unknown sets are refused, since there would be no record to
// show.
void GachaManager::SlideScout(SetId target) {
  if (target.id == _now_set_id || IsSliding() || !Record(target.id)) return;
  const auto index_of = [this](int32_t set_id) {
    return std::ranges::find_if(_gacha_list,
                                [set_id](const auto& data) { return data->_set_id == set_id; }) -
           _gacha_list.begin();
  };
  // The side follows the list order without going round: from index 3 to index 0 the slide goes
  // back, even if going on would be shorter.
  const int32_t direction = index_of(target.id) < index_of(_now_set_id) ? -1 : 1;
  _slide = RunOnSystem(SlideCoroutine(target.id, direction, true));
}

// Prepares the target panel beside the shown one, then moves their common parent. The touch mask
// goes up first and comes down in SlideEnd, so no tap lands on a half-moved panel.
engine::Routine GachaManager::SlideCoroutine(int32_t target, int32_t direction, bool play_se) {
  engine::SetShown(_touch_mask.get(), true);
  // Held as a local, so stopping the routine during a wait also takes the indicator away.
  GachaBusyPanel busy(false);
  if (LoadThumbnail()) {
    co_await engine::WaitUntil{[] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }};
    for (const auto& data : _gacha_list) {
      GachaThumbnail* thumb = Thumbnail(data->_set_id);
      if (data->IsEffective() && thumb && thumb->SetId() == -1) SetThumbnail(thumb, *data);
    }
  }
  _is_slide = true;
  const std::shared_ptr<GachaData> data = Record(target);
  GachaUnit* next = Unit(target);
  if (next && data) {
    next->Reserve(false, data->_object_str);
    // The panel is shown after it reports itself ready, so it does not slide in unfinished.
    co_await engine::WaitUntil{[&next] { return next->IsReserved(); }};
  }
  if (play_se) AudioManager::PlaySe("se_0050");
  busy.End();
  if (GachaUnit* shown = Unit(_now_set_id)) shown->gameObject()->SetLocalPosition({0, 0, 0});
  if (next) {
    // Going on, the next panel stands at +kSlideWidth and the parent moves from 0 to -kSlideWidth,
    // so the panel ends at 0 on screen. Going back, both signs are turned round.
    next->gameObject()->SetLocalPosition({kSlideWidth * static_cast<float>(direction), 0, 0});
    next->gameObject()->SetActive(true);
  }
  if (TransUnit2D* trans = _trans_unit.get()) {
    trans->SetSelf(true);
    trans->SetPos(0.0f, 0.0f);
    trans->SetMoveOnCompleteFunction([this] { SlideEnd(); });
    // Set before Move, because SlideEnd clears it; set afterwards, it could overwrite the end of a
    // move that completes at once.
    _moving = true;
    trans->Move(_obj_parent.get(), {0.0f, 0.0f},
                {-kSlideWidth * static_cast<float>(direction), 0.0f}, kSlideTime,
                static_cast<int32_t>(engine::EaseType::easeOutExpo));
  }
  // SlideEnd decides by this id which panel stays, so it must name the target before the slide
  // ends, including the direct call below when there is no mover.
  _now_set_id = target;
  _is_slide = false;
  if (!_trans_unit) SlideEnd();
}

// Puts the layout back to rest. The panel goes from one slide width to 0 and the parent from the
// opposite offset to 0 in the same call, so the picture stays in place and the next slide starts
// from 0 again.
void GachaManager::SlideEnd() {
  _moving = false;
  for (const auto& [set_id, ref] : _gacha_data) {
    GachaUnit* unit = ref.get();
    if (!unit) continue;
    unit->gameObject()->SetActive(set_id == _now_set_id);
    if (set_id == _now_set_id) unit->gameObject()->SetLocalPosition({0, 0, 0});
  }
  if (TransUnit2D* trans = _trans_unit.get()) {
    trans->SetPos(0.0f, 0.0f);
    if (engine::SceneObject* panels = _obj_parent.get()) panels->SetLocalPosition({0, 0, 0});
  }
  UpdateThumb(false);
  SetTicketItem();
  engine::SetShown(_touch_mask.get(), false);
}

// The sheet names its icons by image id, not item id, hence the lookup. The sheet itself is
// requested in InitCoroutine.
std::shared_ptr<engine::Sprite> GachaManager::GetNeedItemSp(int32_t item_id) const {
  return DelaySprite::GetSprite(ICON_IMAGE_FILE_NAME,
                                std::to_string(ItemManager::GetImageId_fromItemId(item_id)));
}

void GachaManager::SetTicketItem() {
  const std::shared_ptr<GachaData> data = Record(_now_set_id);
  engine::SceneObject* counter = _ticketItemObj.get();
  if (!data || !counter) return;
  // A set paid with item kNovaHeart shows its second item here instead. If that is -1 there is
  // nothing to count, and the whole counter is hidden.
  const int32_t item_id =
      data->_need_item_id == kNovaHeart ? data->_need_item2_id : data->_need_item_id;
  counter->SetActive(item_id != -1);
  if (item_id == -1) return;
  if (TextUnit* num = _ticketItemNum.get())
    num->SetText(CommonText::GetValueCommaStr(Held(item_id)));
  if (engine::SpriteRenderer* icon = _tiketItemSp.get()) icon->SetSprite(GetNeedItemSp(item_id));
}

// Opens the confirm dialog for the set in front, paid with its first or second item and for a
// single or multi draw.
void GachaManager::ExeBuy(bool is_first_item, bool is_multi) {
  const std::shared_ptr<GachaData> data = Record(_now_set_id);
  ConfirmGacha* confirm = _confirm_gacha.get();
  if (!data || !confirm) return;
  if (data->_extra_type == static_cast<int32_t>(GachaData::EXTRA_TYPE::AOKAWA)) {
    const auto holder = SceneManager::GetInstance();
    holder->_aokawa_scout_data = data;
    holder->_aokawa_scout_count = data->_single_count;
  }
  const int32_t price = is_first_item ? (is_multi ? data->_multi_price : data->_single_price)
                                      : (is_multi ? data->_multi_price2 : data->_single_price2);
  // A negative price marks a draw that is not offered, such as a multi draw cleared by
  // SetMultiNone. A price of 0 passes.
  if (price < 0) return;
  confirm->Open(this, data, is_first_item, is_multi);
}

void GachaManager::ExeScout(int32_t scout_id, int32_t try_num, int32_t scout_num, int32_t item_id,
                            int32_t need_num, bool is_free, bool is_sora, int32_t extra_type) {
  // Set on the first call, so a second tap during the fade cannot place another order or load
  // another scene.
  if (_isPressBtn) return;
  _isPressBtn = true;
  auto play = std::make_shared<GameLib::ScoutPlayData>();
  play->_scout_id = scout_id;
  play->_tryNum = try_num;
  play->_num = scout_num;
  play->_useItemId = item_id;
  play->_useItemNum = need_num;
  // A pass's free single was confirmed at no cost: sent as paid, the server would charge it.
  play->_freeType = is_free ? GameLib::ScoutPlayData::FreeType::ScoutPass
                            : GameLib::ScoutPlayData::FreeType::None;
  if (const std::shared_ptr<GachaData> data = Record(_now_set_id)) {
    play->_gachaData = data->GetGachaVer5Data();
  }
  // The order is stored on the game manager before the scene change is requested, so it is in
  // place when the draw scene starts.
  GameLib::GameMgr::GetInstance()->ScoutPlayData = std::move(play);
  using Kind = GachaData::EXTRA_TYPE;
  std::string scene = "scout_production";
  // The is_sora flag is tested first and wins over the extra type. Kinds without a branch of their
  // own keep "scout_production".
  if (is_sora) {
    scene = "scout_first";
  } else if (extra_type == static_cast<int32_t>(Kind::AOKAWA)) {
    scene = "scout_aokawa";
  } else if (extra_type == static_cast<int32_t>(Kind::LUMEN_TOWN)) {
    scene = "scout_lumenTown";
  } else if (extra_type == static_cast<int32_t>(Kind::LUNE)) {
    scene = "scout_lune";
  }
  FadeManager::GetInstance()->LoadLevel(scene, 0.2f, -0.2f, false);
}

// Opens the fountain dialog for either action. It is refused while a reset is under way or an
// earlier dialog has not ended, so there is one dialog in _dialog_lune to close when the answer
// comes.
void GachaManager::OpenDialogLune(GachaUnit* unit, std::shared_ptr<GachaData> data,
                                  ConfirmLuneReset::ACTION_TYPE action, const char* anim_name) {
  if (!unit || !data || _reset.IsRunning()) return;
  if (ConfirmLuneReset* open = _dialog_lune.get(); open && !open->IsEnd()) return;
  ConfirmLuneReset* dialog = ConfirmLuneReset::Create(nullptr, true);
  if (!dialog) return;
  _dialog_lune = dialog;
  if (engine::SceneObject* anims = _animationObjRoot.get()) {
    if (engine::SceneObject* anim = anims->Find(anim_name)) {
      engine::ObjRef<engine::SceneObject> self(anim);
      if (auto* callback = anim->GetComponent<AnimationCallback>()) {
        callback->SetCallbackAnimationFinish([self] {
          if (engine::SceneObject* shown = self.get()) shown->SetActive(false);
        });
      }
    }
  }
  dialog->Open(this, unit, std::move(data), action);
}

void GachaManager::OpenDialogResetLune(GachaUnit* unit, std::shared_ptr<GachaData> data) {
  OpenDialogLune(unit, std::move(data), ConfirmLuneReset::ACTION_TYPE::RESET, "confirm_luneReset");
}

void GachaManager::OpenDialogStepUpLune(GachaUnit* unit, std::shared_ptr<GachaData> data) {
  OpenDialogLune(unit, std::move(data), ConfirmLuneReset::ACTION_TYPE::STEP_UP,
                 "confirm_luneUpdate");
}

void GachaManager::ResetLune(GachaUnit* unit, std::shared_ptr<GachaData> data) {
  // OpenDialogLune and ResetBox test this handle to keep a second reset from starting while one
  // runs.
  _reset =
      StartRoutine(ResetLuneCoroutine(unit, std::move(data), ConfirmLuneReset::ACTION_TYPE::RESET));
}

void GachaManager::StepUpLune(GachaUnit* unit, std::shared_ptr<GachaData> data) {
  _reset = StartRoutine(
      ResetLuneCoroutine(unit, std::move(data), ConfirmLuneReset::ACTION_TYPE::STEP_UP));
}

// Sends the reset and, after a good answer, updates the box state and the record, then the panel,
// and plays the animation last. The panel is held by a checked reference because it may vanish
// during the wait.
engine::Routine GachaManager::ResetLuneCoroutine(engine::ObjRef<GachaUnit> unit,
                                                 std::shared_ptr<GachaData> data,
                                                 ConfirmLuneReset::ACTION_TYPE /*action*/) {
  // Both actions send the same request; the answer's set tells a step-up from a reset.
  const auto loader = StartResetRequest(data->_set_id);
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* reply = loader->GetResponceData("reset");
  const int32_t set_id = reply ? IntOf(*reply, "set_id", -1) : -1;
  const auto box = _gacha_response_data.GetBoxScoutDataBySetId(set_id);
  // The answer may name the same set, which is a reset, or another one, which is a step-up to that
  // set's record. Without a set id the value is -1.
  std::shared_ptr<GachaData> target = set_id == data->_set_id ? data : Record(set_id);
  if (loader->IsError() || !reply || !box || !target) {
    // A failed or unknown answer changes nothing; the dialog's button comes back.
    engine::LogWarning("GachaManager: the fountain's reset did not go through");
    if (ConfirmLuneReset* dialog = _dialog_lune.get()) dialog->Close();
    co_return;
  }
  const bool step_up = set_id != data->_set_id;
  if (step_up) {
    box->_step = IntOf(*reply, "now_step", box->_step);
    // The box's step counts one lower than _now_step: an answer of 2 gives 3 here.
    _now_step = box->_step + 1;
    box->_is_open = 1;
    target->SetBoxGachaLimit(box->_total_num, box->_total_num - box->_left_num,
                             target->_single_price);
    target->_box_now_step = box->_step;
  } else {
    box->_total_num = IntOf(*reply, "single_limit_count", box->_total_num);
    // A reset box is full again. With a new total of 50, all 50 are left and 0 are done, and the
    // multi draw is worked out anew from that.
    box->_left_num = box->_total_num;
    box->_reset_num = IntOf(*reply, "reset_num", box->_reset_num);
    target->SetBoxGachaLimit(box->_total_num, 0, target->_single_price);
    target->_box_reset_num = box->_reset_num;
    target->_isEnableReset = false;
  }
  // Closing comes before opening on purpose. In a reset both names mean the same record, which
  // must end up open; the other way round it would stay closed.
  data->_is_open = 0;
  target->_is_open = 1;
  if (GachaUnit* panel = step_up ? Unit(set_id) : unit.get()) panel->UpdateAfterBoxReset(target);
  if (step_up) {
    // Comes after the open states have changed, since the thumbnails are chosen by IsEffective:
    // the old set drops out and the new one appears.
    UpdateThumb(false);
    if (GachaUnit* panel = Unit(set_id)) panel->ResetImage();
    SlideScout(SetId{set_id});
    // The animation belongs to the new panel, so it waits until the slide has ended.
    co_await engine::WaitWhile{[this] { return IsSliding(); }};
  }
  SetBackKey(false);
  AudioManager::PlaySe("se_0107");
  engine::SceneObject* anims = _animationObjRoot.get();
  engine::SceneObject* anim =
      anims ? anims->Find(step_up ? "confirm_luneUpdate" : "confirm_luneReset") : nullptr;
  if (step_up && anim) {
    if (auto* text = ScoutPart<TextUnit>(anim, kStepUpText)) {
      text->SetText(GachaVer5Paths::Replace(_step_up_text_base, "#NAME#", target->_name));
    }
  }
  // The dialog stays up until the new state is in place and closes just before the animation
  // shows.
  if (ConfirmLuneReset* dialog = _dialog_lune.get()) dialog->Close();
  PlayAnimation(anim, [] { SetBackKey(true); });
}

void GachaManager::ResetBox(GachaUnit* unit, std::shared_ptr<GachaData> data) {
  if (!unit || !data || _reset.IsRunning()) return;
  _reset = StartRoutine(ResetBoxCoroutine(unit, std::move(data)));
}

// Resets a box of the other kinds. A failed answer, or one without the new limit, leaves the
// record and the panel as they were.
engine::Routine GachaManager::ResetBoxCoroutine(engine::ObjRef<GachaUnit> unit,
                                                std::shared_ptr<GachaData> data) {
  GachaBusyPanel busy(false);
  const auto loader = StartResetRequest(data->_set_id);
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  busy.End();
  const Dict* reply = loader->GetResponceData("reset");
  if (loader->IsError() || !reply || !reply->Contains("single_limit_count")) {
    engine::LogWarning("GachaManager: the box reset did not go through");
    co_return;
  }
  // The answer's limit becomes the new total with nothing drawn: 100 gives 0 of 100 at the old
  // single price.
  data->SetBoxGachaLimit(IntOf(*reply, "single_limit_count", 0), 0, data->_single_price);
  data->_isEnableReset = false;
  if (GachaUnit* panel = unit.get()) panel->UpdateAfterBoxReset(data);
  AudioManager::PlaySe("se_0107");
  engine::SceneObject* anims = _animationObjRoot.get();
  // The panel is set up afresh when the animation ends, or at once if there is none. The captured
  // reference is tested again, as the panel may be gone by then.
  PlayAnimation(anims ? anims->Find("confirm_result_window") : nullptr, [this, unit, data] {
    if (GachaUnit* panel = unit.get()) panel->Init(data, this);
  });
}

// Stops what could still call into this manager before giving things back: the timer and the two
// routines on the system behaviour. Sounds are unloaded from the same list that loaded them, and
// the base class comes last.
void GachaManager::DestoryScene() {
  TimeCounter::StopTimer(kTimer);
  _init.Stop();
  _slide.Stop();
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  MarkScoutResultTutorialSeen(kSoraScoutId);
  CommonManager::DestoryScene();
}

}  // namespace Gacha
