/*
 * Runs one story scene from loading to leaving. InitScene starts LoadRoutine, which fetches the
 * script rows, reports the viewing to the server and reads the scenario info; InitScene_Step2
 * preloads what those rows need, so it must come after the load, and StartScene_Step2 plays the
 * first row. Next hands each row to the balloon (_message) and the command runner (_script).
 * LoadLevel ends the play: it sets _finish_flg, which stops further rows, and EndRoutine shows the
 * verdict and rewards before changing scene. Statics in StdAdv carry the scenario id and the last
 * choice over to the next run.
 */
#include "story/player/AdvManager.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/object/ObjectManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/device/AnalyticsHelper.h"
#include "net/device/CrashReport.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"
#include "story/StoryHooks.h"
#include "story/info/AdvInfoData.h"
#include "story/player/AdvDialogs.h"
#include "story/player/AdvPreload.h"
#include "story/player/AdvRow.h"
#include "story/player/AdvScript.h"
#include "story/player/AdvShows.h"
#include "story/player/ConfirmAdvInputName.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Adv {

namespace {

using StdAdv::SCRIPT_COMMAND;

constexpr const char* kSortingLayers[] = {"background", "middle", "front"};
constexpr int32_t kCharaMenuScenario = 3;

// The address to go to when a scenario ends without one of its own.
std::string DefaultAddress() {
  return StdAdv::_next_scene ? *StdAdv::_next_scene : FadeManager::GetInstance()->GetBackScene();
}

}  // namespace

// Null when the current manager is of another kind or there is none, so callers must test the
// result.
AdvManager* AdvManager::Active() {
  return dynamic_cast<AdvManager*>(CommonManager::Instance());
}

std::string AdvManager::LoadedSceneName() const {
  return StdAdv::SCENE_NAME;
}

// --- set-up -------------------------------------------------------------------------------------

void AdvManager::InitScene() {
  // Holds back Next and Skip until IsStartSceneOK_Step2 finds the preload finished.
  _isStep2End = false;
  FadeManager::GetInstance()->Reset();
  // A copy is kept because the static may already name the next scenario while this one is still
  // ending, and EndRoutine needs the id of the one that was played.
  _adv_id = StdAdv::_adv_id;
  CrashReport::AddTyousaMsg("adv_id:" + _adv_id);
  if (!StdAdv::IsAdvId(_adv_id)) {
    // No script path is built from anything but a scenario id.
    engine::LogError("AdvManager: \"" + _adv_id + "\" is not a scenario id");
    GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(NO_ADV_ID_ERROR, {});
  } else {
    StartRoutine(LoadRoutine());
  }
  for (const char* frame : kBalloonFrames) DelaySprite::RequestLoadImg(frame);
  engine::ObjRef<AdvManager> self(this);
  if (_button_skip) {
    // Live once the rows may play (StartScene_Step2): a skip before has nothing to skip.
    engine::SetShown(_button_skip->gameObject(), false);
    _button_skip->SetDecisionState(ButtonAction::State::NONE);
    _button_skip->SetActionFunction([self] {
      if (self) self->Skip();
    });
  }
  if (_message) {
    engine::SetShown(_message->gameObject(), true);
    _message->SetMessageText("", false, true, nullptr);
    // The skip button follows the balloon: hidden when it closes, and shown again when it opens
    // unless a skip is under way.
    _message->AddBallonCloseFunc([self] {
      if (self && self->_button_skip) engine::SetShown(self->_button_skip->gameObject(), false);
    });
    _message->AddBallonOpenFunc([self] {
      if (self && self->_button_skip)
        engine::SetShown(self->_button_skip->gameObject(), !self->_skip);
    });
  }
  // Slots are made only when the layout brought none. One that fails is left out, so the list may
  // hold fewer than CHARA_NUM.
  if (_chara.empty() && _stage) {
    for (int32_t i = 0; i < CHARA_NUM; ++i) {
      engine::SceneObject* made = engine::Instantiate(CHARA_TEMPLATE, _stage.get());
      AdvChara* slot = made ? made->GetComponent<AdvChara>() : nullptr;
      if (!slot) {
        engine::LogError(std::string("AdvManager: no slot from ") + CHARA_TEMPLATE);
        continue;
      }
      _chara.emplace_back(slot);
    }
  }
  if (_confirm_choice_result) _confirm_choice_result->Off();
}

void AdvManager::LoadData() {
  if (StdAdv::IsAdvId(_adv_id)) StartRoutine(LoadRoutine());
}

// Two loads overlap here: the script text, which arrives through onEndLoadScenario, and the server
// request with the scenario info. The routine ends when both are done. In debug mode the server
// part is left out, so no scenario info or reward is set here.
engine::Routine AdvManager::LoadRoutine() {
  _loading_scenario = true;
  // Raised before the request goes out, because onEndLoadScenario lowers it; set later, it could
  // undo an answer that had already come.
  _is_scenario_base_data_loading = true;
  engine::ObjRef<AdvManager> self(this);
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::TEXT,
      Common::GetDataServerURL(std::string(StdAdv::SCRIPT_FOLDER) + _adv_id, "",
                               Common::ADV_FILE_CACHE_NO),
      {}, [self](bool success, int32_t, const std::string&, const std::any& data, const std::any&) {
        // The pointer form of any_cast gives null for data of another type instead of throwing.
        const auto* text = std::any_cast<std::string>(&data);
        if (self && success && text) self->onEndLoadScenario(true, *text);
      });
  co_await engine::NextFrame{};
  if (!StdAdv::IsDebug()) {
    _http_loader = std::make_shared<HttpLoader>();
    _http_loader->Startup();
    Dict fields;
    fields.Set("adv_id", Value(_adv_id));
    fields.Set("is_debug", Value(std::to_string(StdAdv::IsDebug() ? 1 : 0)));
    fields.Set("prev_adv_id", Value(StdAdv::_prev_adv_id));
    fields.Set("prev_select_index", Value(StdAdv::_prev_select_index));
    _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH), &fields);
    _http_loader->StartRequest();
    while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
    AnalyticsHelper::Send_user_views_scenario(_adv_id);
    const Dict* response = _http_loader->GetResponceData(REQUEST_KEY);
    // Copied because several frames pass before ApplyResponse reads it, so the later use does not
    // depend on the loader's own storage.
    const Dict kept = response ? *response : Dict();
    // The flag is shared with the callback, so it still exists if the callback runs after this
    // routine has gone.
    auto info_read = std::make_shared<bool>(false);
    AdvInfoData::GetInstance()->ReadScenarioInfoRequest(_adv_id,
                                                        [info_read] { *info_read = true; });
    while (!*info_read) co_await engine::NextFrame{};
    _scenario_info = AdvInfoData::GetInstance()->GetScenarioInfo(_adv_id);
    // Remembered in a static for a later run: when a CHARA_BRANCH scenario ends, EndRoutine
    // compares its id with this one to choose the verdict.
    if (_scenario_info && (_scenario_info->Type() == StdAdv::TYPE::CHARA ||
                           _scenario_info->Type() == StdAdv::TYPE::CHARA_BOARD)) {
      StdAdv::_best_scenario_id = _scenario_info->_best_adv_id;
    }
    co_await engine::NextFrame{};
    if (response) ApplyResponse(kept);
  }
  while (_is_scenario_base_data_loading) co_await engine::NextFrame{};
  _loading_scenario = false;
}

// Each key is handled on its own: a missing one leaves its field as it was, and an unreadable one
// does not stop the others.
void AdvManager::ApplyResponse(const Dict& response) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  if (const Value* users = response.Find("scenario_user")) {
    if (const ReadStatus status = mgr->SetScenarioUserInfoData(users->TryGetDict()); !status) {
      engine::LogError("AdvManager: \"scenario_user\": " + status.error());
    }
    _scenario_user_info = mgr->GetScenarioUserInfoData(_adv_id);
  }
  if (const Value* reward = response.Find("reward")) {
    const auto parsed = NumberText::ParseInt32(reward->ToText());
    if (!parsed) engine::LogError("AdvManager: \"reward\" is not a number: " + reward->ToText());
    // Text that is not a number counts as 0, which EndRoutine takes as no scenario reward.
    _reward = parsed.value_or(0);
  }
  if (const Value* objects = response.Find("get_object"); objects && !objects->IsNull()) {
    _add_get_object = objects->ToText();
    AnalyticsHelper::Send_user_finish_tutorial();
  }
  if (const Value* words = response.Find("replace_word_map")) {
    // The map is built in full before it replaces the old one. An answer that is present but not a
    // dictionary gives an empty map.
    auto map = std::make_shared<Message::WordMap>();
    if (const Dict* dict = words->TryGetDict()) {
      for (const auto& [key, value] : *dict) map->emplace_back(key, value.ToText());
    }
    _replace_word_map = std::move(map);
  }
}

void AdvManager::onEndLoadScenario(bool success, const std::string& text) {
  if (!success) return;
  // Rows that fail to read are dropped as a whole, yet the loading flag is still lowered. The load
  // can then finish, and StartScene_Step2 sees the empty list and leaves the story.
  if (!ReadScriptRows(text, _adv_id, _scenario_data)) _scenario_data.clear();
  _is_scenario_base_data_loading = false;
}

void AdvManager::InitScene_Step2() {
  PreloadRows();
}

void AdvManager::PreloadRows() {
  const auto needs = GatherPreload(_scenario_data);
  // When the needs cannot be gathered the rows are cleared too, so StartScene_Step2 ends the story
  // instead of playing rows without their assets.
  if (!needs) {
    _scenario_data.clear();
    return;
  }
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const int32_t key : needs->portraits) {
    // The packed portrait key is split again into character, pose and costume, which the asset
    // loader takes one by one.
    const Dict packed = StdChara::CharaFormat(key);
    assets->StartLoadAsset_Chara(this, packed.Find("chara_id")->AsInt32(),
                                 packed.Find("pose")->AsInt32(), packed.Find("costume")->AsInt32(),
                                 ASSET_KEY);
  }
  for (const int32_t bg : needs->backgrounds) assets->StartLoadAsset_Bg(this, bg, ASSET_KEY);
  if (needs->story_items) assets->StartLoadAsset_ScenarioItemAll(this, 0, ASSET_KEY);
  // Kept as a member because DestoryScene unloads these same sounds by name.
  _load_sound_se = needs->sounds;
  for (const std::string& se : _load_sound_se) AudioManager::LoadSe(se);
  LoadVoiceSets(*needs, this, ASSET_KEY);
  // Reward icons are loaded only when the server granted a reward, the same test EndRoutine makes
  // before listing these objects.
  if (_scenario_info && _reward != 0 && !_scenario_info->_reward.empty()) {
    ReadStatus status;
    if (!ObjectManager::StartLoadAsset(_scenario_info->_reward, this, ASSET_KEY, status)) {
      engine::LogError("AdvManager: reward icons: " + status.error());
    }
  }
  engine::ObjRef<AdvManager> self(this);
  // Storing the shared pointer keeps each loaded texture alive for as long as the list holds it.
  const auto keep = [self](bool success, int32_t, const std::string&, const std::any& data,
                           const std::any&) {
    const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&data);
    if (self && success && texture && *texture) self->_image_data_list.push_back(*texture);
  };
  for (const int32_t item : needs->items) {
    DataLoaderMgr::GetInstance()->requestLoad(DataLoaderMgr::IMG, ItemPictureURL(item), {}, keep);
  }
  const bool opening = StoryHooks::Get().IsNowOpening();
  if (opening && _adv_id == OPENING_LAST) {
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL("scenario/tutorial_clear_reward.png", "cmn/"),
        {}, keep);
  }
  // The name input is made ahead of time, and only in the opening; a skip stops at the NAME_CHANGE
  // row under that same opening test.
  if (needs->name_change && opening && _obj_confirm) {
    engine::SceneObject* made = engine::Instantiate(INPUT_NAME_TEMPLATE, _obj_confirm.get());
    _confirm_input = made ? made->GetComponent<ConfirmAdvInputName>() : nullptr;
    if (_confirm_input) {
      // Centred on its parent, but with the depth the template gave it.
      made->SetLocalPosition({0.0f, 0.0f, made->localPosition().z});
      _confirm_input->Init();
    } else {
      engine::LogError(std::string("AdvManager: no name input from ") + INPUT_NAME_TEMPLATE);
    }
  }
}

// False while sounds, downloads or assets are still loading; having no audio manager counts as
// nothing to wait for. The true answer also sets _isStep2End, without which Next and Skip do
// nothing.
bool AdvManager::IsStartSceneOK_Step2() {
  const AudioManager* audio = AudioManager::InstanceIfAny();
  if (audio && !audio->IsLoadingEnd()) return false;
  if (!DataLoaderMgr::GetInstance()->isLoadingEnd()) return false;
  if (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY)) return false;
  _isStep2End = true;
  return true;
}

void AdvManager::StartScene_Step2() {
  // Without a scenario id the error panel's return to the start scene takes over.
  if (!StdAdv::IsAdvId(_adv_id)) return;
  if (_scenario_data.empty()) {
    // A script that did not read has nothing to play: the story ends where it would have.
    engine::LogError("AdvManager: scenario " + _adv_id + " has no rows to play");
    LoadLevel(DefaultAddress(), -1, "");
    return;
  }
  if (_button_skip) engine::SetShown(_button_skip->gameObject(), !_skip);
  Next();
}

void AdvManager::DestoryScene() {
  CrashReport::AddTyousaMsg("");
  // Undoes the preload: the sounds by their kept names, the assets by the key they were loaded
  // under.
  for (const std::string& se : _load_sound_se) AudioManager::UnloadSe(se);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY, false);
  CommonManager::DestoryScene();
}

void AdvManager::BackButtonFuncSub() {
  // While the name input is open the back key must not skip past it.
  if (_confirm_input && _confirm_input->IsActive()) return;
  Skip();
}

// --- the rows -----------------------------------------------------------------------------------

void AdvManager::Next() {
  // A call made while a row is being played is only noted, and the outer call then loops. If
  // playing row 4 leads to Next being called again, row 5 starts after row 4 is fully set up, not
  // in the middle of it.
  if (_in_next) {
    _next_pending = true;
    return;
  }
  _in_next = true;
  do {
    _next_pending = false;
    if (!_isStep2End || _scenario_no >= _scenario_data.size() || _finish_flg) break;
    if (_message) _message->SetWaitIcon(false);
    int32_t bg = -1;
    // With skip off NextScenario returns false, so each pass plays one row.
    while (NextScenario(bg, false)) {
    }
    // A row with background -1 leaves the present one standing.
    if (bg != -1 && _bg) _bg->SetBg(bg);
  } while (_next_pending);
  _in_next = false;
}

// Plays one row and returns whether the caller should go straight on to another, which is true
// only during a skip. The row's background is passed back through `bg`, so a run of rows sets just
// the last one.
bool AdvManager::NextScenario(int32_t& bg, bool skip) {
  if (_scenario_no >= _scenario_data.size() || _finish_flg) return false;
  if (skip) {
    // The previous row's command and message are finished first, so the next row does not start on
    // top of them.
    SkipScript();
    SkipMessage();
  }
  // The counter moves on before the row takes effect, so a Skip called from within it looks ahead
  // from the following row.
  const AdvRow row = ReadRow(_scenario_data[_scenario_no++]);
  if (row.bg != -1) bg = row.bg;
  _chara_id = row.chara;
  _face = row.face;
  int32_t chara = row.chara;
  // A heroine id that has no portrait key shows no one (the preload logged it).
  if (row.chara > 0 && row.face > 0) chara = PortraitKey(row.chara, row.appearance).value_or(-1);
  // May be null, when the row shows no one or all slots are taken; the balloon and the command
  // still get their turn.
  AdvChara* slot = AddChara(chara, row.face);
  _serif = row.serif;
  if (_message) {
    _message->SetReplaceWordMap(_replace_word_map);
    _message->Next(slot, _serif, row.name, static_cast<StdAdv::BALLOON_TYPE>(row.balloon),
                   row.center != 0);
  }
  if (_script) _script->Next(slot, row.script, row.param0, row.param1, skip);
  if (!skip) return false;
  if (StdAdv::GetCommand_fromString(row.script) == SCRIPT_COMMAND::NAME_CHANGE &&
      StoryHooks::Get().IsNowOpening()) {
    // Turning the skip off makes the return value false, so the run stops at this row and the user
    // can enter a name.
    SetSkip(false);
  }
  return _skip;
}

// One tap does one thing: it finishes a running command, or else completes a message that is not
// yet waiting, or else goes on to the next row.
void AdvManager::Action() {
  if (_skip || !_script || !_message) return;
  if (_script->IsScriptRunning()) {
    _script->Comp();
    return;
  }
  if (!_message->IsMessageWait()) {
    SkipMessage();
    return;
  }
  AudioManager::PlaySe(TAP_SE);
  Next();
}

void AdvManager::Skip() {
  // Before the preload ends there are no rows to play: the skip is dropped.
  if (_skip || _finish_flg || !_isStep2End) return;
  SetSkip(true);
  const bool opening = StoryHooks::Get().IsNowOpening();
  SCRIPT_COMMAND last = SCRIPT_COMMAND::NONE;
  std::string last_param;
  bool reached_end = true;
  // Looks ahead without playing anything, to learn the last row's command and whether a name
  // change in the opening stands in the way.
  for (std::size_t i = _scenario_no; i < _scenario_data.size(); ++i) {
    const AdvRow row = ReadRow(_scenario_data[i]);
    last = StdAdv::GetCommand_fromString(row.script);
    last_param = row.param0;
    if (last == SCRIPT_COMMAND::NAME_CHANGE && opening) {
      reached_end = false;
      break;
    }
  }
  // If the last row only leads elsewhere, the rows between are not played. With rows 5 to 9 left
  // and SCENARIO in row 9, the scenario named by its first parameter starts at once.
  if (reached_end && last == SCRIPT_COMMAND::SCENARIO) {
    PlayNextScenario(last_param);
    return;
  }
  if (reached_end && last == SCRIPT_COMMAND::SCENE) {
    EndAtScene(last_param);
    return;
  }
  PlayRows(true);
  // Each row is finished by the one after it, so the last needs this extra step. If a name change
  // turned the skip off, its command must be left running.
  if (_skip) {
    SkipScript();
    SkipMessage();
  }
}

void AdvManager::PlayRows(bool skip) {
  int32_t bg = -1;
  // The flag is read again for each row, because playing a row can turn the skip off.
  while (NextScenario(bg, skip && _skip)) {
  }
  if (_bg) _bg->SetBg(bg);
}

void AdvManager::SetSkip(bool skip) {
  if (_skip == skip) return;
  _skip = skip;
  if (_button_skip) engine::SetShown(_button_skip->gameObject(), !skip);
}

void AdvManager::SkipScript() {
  if (_script) _script->Comp();
}

void AdvManager::SkipMessage() {
  if (!_message) return;
  _message->SetMessageText(_message->GetMessageText(), _message->IsCentering(), true, nullptr);
  _message->MessageEnd();
}

// --- the end ------------------------------------------------------------------------------------

void AdvManager::LoadLevel(const std::string& address, int32_t option_index,
                           const std::string& next_id) {
  // The first call wins. Commands, buttons and skips can all ask to leave, and a second EndRoutine
  // would show the windows and change scene again.
  if (_finish_flg) {
    engine::LogWarning("AdvManager: the scenario is ending already; \"" + address + "\" dropped");
    return;
  }
  _finish_flg = true;
  StdAdv::_prev_adv_id = "-1";
  StdAdv::_prev_select_index = -1;
  // The choice is kept for the server: leaving scenario X with option 1 makes the next run send X
  // and 1 as the previous scenario and index. Without an option both go back to -1, so an old
  // choice is not sent again.
  if (option_index != -1) {
    StdAdv::_prev_adv_id = _adv_id;
    StdAdv::_prev_select_index = option_index;
  }
  if (!next_id.empty()) StdAdv::_adv_id = next_id;
  if (address.find("chara_list") != std::string::npos) {
    // The third piece of the address is read as the character to show; text that is not a number
    // keeps the present one.
    const auto pieces = FadeManager::GetParseSceneParam(address);
    if (pieces.size() > 2) {
      StdChara::_man_id = NumberText::ParseInt32(pieces[2]).value_or(StdChara::_man_id);
      StdChara::_select_menu = kCharaMenuScenario;
    }
    // Comes after the address and so overrides it: when the user holds the scenario's own
    // character, the list opens on that one.
    if (_scenario_info) {
      if (const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(
              _scenario_info->_chara_id)) {
        StdChara::_man_id = card->_man_id;
        StdChara::_select_menu = kCharaMenuScenario;
      }
    }
  }
  if (_message) _message->SetWaitIcon(false);
  _end_address = address;
  StartRoutine(EndRoutine(address));
}

void AdvManager::EndAtScene(const std::string& address) {
  if (address.empty()) return LoadLevel(DefaultAddress(), -1, "");
  // The address may come from a script row, so anything the FadeManager does not accept as a link
  // target leads to the home scene instead.
  if (!FadeManager::IsLinkTarget(address)) {
    engine::LogError("AdvManager: \"" + address + "\" is not a scene a story may go to");
    return LoadLevel(FadeManager::kHomeScene, -1, "");
  }
  LoadLevel(address, -1, "");
}

void AdvManager::PlayNextScenario(const std::string& adv_id) {
  // A scenario that names itself would start over without end, so it leaves by the default
  // address.
  if (adv_id == _adv_id) {
    engine::LogError("AdvManager: scenario " + _adv_id + " names itself to play next");
    return LoadLevel(DefaultAddress(), -1, "");
  }
  // The same scene is loaded again, and its InitScene picks up this id and checks it.
  StdAdv::_adv_id = adv_id;
  LoadLevel(LoadedSceneName(), -1, "");
}

// The flag is taken by reference and read each frame, so it must outlive the wait; the callers
// pass members. The back key is switched off meanwhile and on again at the end.
engine::Routine AdvManager::WaitWithoutBackKey(const bool& flag) {
  BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  if (back) back->SetEnableBackButton(false);
  while (!flag) co_await engine::NextFrame{};
  if (back) back->SetEnableBackButton(true);
}

// The address is taken by value because the routine outlives the caller's string. The windows come
// one after another, each waited for: verdict, skill, board, rewards, then the tutorial reward;
// the scene changes last.
engine::Routine AdvManager::EndRoutine(std::string address) {
  engine::ObjRef<AdvManager> self(this);
  std::vector<std::shared_ptr<GameLib::ObjectData>> list;
  bool made = false;
  if (_reward != 0 && _scenario_info && !_scenario_info->_reward.empty()) {
    made = AppendRewardObjects(_scenario_info->_reward, true, list);
  }
  if (!_add_get_object.empty()) {
    // The call stands to the left of the || so that it runs even when `made` is already true; the
    // other way round these objects would be left out of the list.
    made = AppendRewardObjects(_add_get_object, false, list) || made;
    ReadStatus status;
    // These objects were not part of the preload, so their icons are loaded and waited for here,
    // before the window is filled.
    ObjectManager::StartLoadAsset(_add_get_object, this, ASSET_KEY, status);
    while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY)) {
      co_await engine::NextFrame{};
    }
  }
  if (made) {
    engine::SceneObject* window = engine::Instantiate(REWARD_TEMPLATE, _obj_confirm.get());
    _reward_window = window ? window->GetComponent<ConfirmAdvReward>() : nullptr;
    if (_reward_window) {
      // Filled now but opened further down. The titles are set just before each opening, since the
      // same window may serve both the scenario and the tutorial reward.
      _reward_window->Init(list, std::nullopt, std::nullopt);
      _reward_window->SetFunctionCloseButton([self] {
        if (self) self->_reward_closed = true;
      });
    } else {
      engine::LogError(std::string("AdvManager: no reward window from ") + REWARD_TEMPLATE);
    }
  }
  if (_scenario_info && _scenario_info->Type() == StdAdv::TYPE::CHARA_BRANCH &&
      _confirm_choice_result) {
    _confirm_choice_result->Init(StdAdv::_best_scenario_id == _adv_id
                                     ? ConfirmAdvChoiceResult::RESULT::GOOD
                                     : ConfirmAdvChoiceResult::RESULT::BAD,
                                 [self] {
                                   if (self) self->_choice_result_flg = true;
                                 });
    _confirm_choice_result->On();
    while (!_choice_result_flg) co_await engine::NextFrame{};
  }
  // The skill, the board and the scenario's reward list depend on the server having granted a
  // reward; the verdict above does not.
  if (_reward != 0 && _scenario_info) {
    if (_scenario_info->_reward_skill != -1) {
      engine::Routine wait = ShowSkillWakeup();
      co_await wait;
    }
    if (_scenario_info->IsLMBRelease()) {
      engine::Routine wait = ShowBoardOpening();
      co_await wait;
    }
    if (!_scenario_info->_reward.empty() && _reward_window) {
      _reward_window->SetText("Scenario clear reward received!", "*Rewards will be sent to Inbox.");
      // Lowered before each opening, or a flag left over from an earlier closing would end the
      // wait at once.
      _reward_closed = false;
      _reward_window->Open();
      while (!_reward_closed) co_await engine::NextFrame{};
    }
  }
  StoryHooks& hooks = StoryHooks::Get();
  if (hooks.IsNowOpening()) {
    if (_adv_id == OPENING_FIRST) hooks.SetStartOpeningStep(1);
    if (_adv_id == OPENING_LAST && _reward_window) {
      _reward_window->SetText("Tutorial clear reward received!", "");
      _reward_closed = false;
      _reward_window->Open();
      while (!_reward_closed) co_await engine::NextFrame{};
      hooks.SetStartOpeningStep(10);
    }
  }
  FadeManager::GetInstance()->LoadLevel(address, 0.8f, -0.2f, false);
}

engine::Routine AdvManager::ShowSkillWakeup() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  const auto costume = mgr->GetAppearanceData(
      _scenario_info->_chara_id,
      StdChara::CharaFormat(_scenario_info->_pose, _scenario_info->_costume));
  const auto skill = mgr->GetSkillData(_scenario_info->_reward_skill);
  engine::SceneObject* made = engine::Instantiate(SKILL_WAKEUP_TEMPLATE, gameObject());
  _skill_wakeup = made ? made->GetComponent<AdvSkillWakeup>() : nullptr;
  // A show that cannot be made is logged and passed over: nothing would raise its flag, and the
  // story could not end.
  if (!_skill_wakeup) {
    engine::LogError(std::string("AdvManager: no skill show from ") + SKILL_WAKEUP_TEMPLATE);
    co_return;
  }
  engine::ObjRef<AdvManager> self(this);
  // An unknown costume gives an empty name, and the show still plays.
  _skill_wakeup->Init(costume ? costume->_name : std::string(), skill);
  _skill_wakeup->Play([self] {
    if (self) self->_skill_wakeup_flg = true;
  });
  engine::Routine wait = WaitWithoutBackKey(_skill_wakeup_flg);
  co_await wait;
}

engine::Routine AdvManager::ShowBoardOpening() {
  engine::SceneObject* made = engine::Instantiate(BOARD_OPEN_TEMPLATE, gameObject());
  _lmb_release = made ? made->GetComponent<AdvLumenBoardRelease>() : nullptr;
  if (!_lmb_release) {
    engine::LogError(std::string("AdvManager: no board show from ") + BOARD_OPEN_TEMPLATE);
    co_return;
  }
  engine::ObjRef<AdvManager> self(this);
  _lmb_release->Stop();
  _lmb_release->Play([self] {
    if (self) self->_lmb_release_flg = true;
  });
  engine::Routine wait = WaitWithoutBackKey(_lmb_release_flg);
  co_await wait;
}

// --- slots --------------------------------------------------------------------------------------

AdvChara* AdvManager::AddChara(int32_t chara, int32_t param) {
  // Finds or assigns the slot for a row's character or item. With a face, or for id 101, it is a
  // character, and 101 without a face shows no one; anything else is an item under its own id.
  if (chara == -1) return nullptr;
  AdvChara::TYPE type = AdvChara::TYPE::ITEM;
  int32_t key = chara;
  if (chara == 101 || param != -1) {
    if (param == -1) return nullptr;
    type = AdvChara::TYPE::CHARA;
    // A character is looked up by the digits above the lowest four, so a change of portrait keeps
    // its slot: 1010203 gives 101. An id below 10000 is used as it is.
    key = chara < 10000 ? chara % 10000 : chara / 10000 % 10000;
  }
  AdvChara* slot = GetChara(type, key);
  if (slot) {
    slot->Init(type, chara, param);
  } else {
    // A newcomer takes the first slot whose id is -1 and starts at the OUT position; with none
    // free, no one is shown.
    for (const auto& candidate : _chara) {
      if (candidate && candidate->GetId() == -1) {
        slot = candidate.get();
        break;
      }
    }
    if (!slot) return nullptr;
    slot->Init(type, chara, param);
    slot->SetPos(StdAdv::POS::OUT, true);
  }
  UpdateCharaPriority(slot);
  return slot;
}

AdvChara* AdvManager::GetChara(AdvChara::TYPE type, int32_t id) const {
  for (const auto& slot : _chara) {
    if (slot && slot->GetCharaType() == type && slot->GetId() == id) return slot.get();
  }
  return nullptr;
}

void AdvManager::UpdateCharaPriority(AdvChara* slot) {
  if (!slot) return;
  const auto it = std::find_if(_chara.begin(), _chara.end(),
                               [slot](const auto& ref) { return ref.get() == slot; });
  if (it == _chara.end()) return;
  // Copied before the erase, which makes the iterator invalid.
  engine::ObjRef<AdvChara> moved = *it;
  _chara.erase(it);
  _chara.push_back(moved);
  // The end of the list is the front: with slots A, B and C, touching A puts B in the background,
  // C in the middle and A in front.
  for (std::size_t i = 0; i < _chara.size() && i < std::size(kSortingLayers); ++i) {
    if (_chara[i]) SpriteManager::SetSortingLayer(_chara[i]->gameObject(), kSortingLayers[i]);
  }
}

void AdvManager::SetCharaMouse(bool on, AdvChara* slot) {
  if (!on) {
    // Off stops the mouths of all slots, whichever one was passed; on moves just the given slot,
    // and not for a MIND balloon.
    for (const auto& each : _chara) {
      if (each) each->SetMouthAnim(false);
    }
    return;
  }
  if (!slot || (_message && _message->GetBalloon() == StdAdv::BALLOON_TYPE::MIND)) return;
  slot->SetMouthAnim(true);
}

// Chooses the balloon frame for the current row: -1 for an empty line, FRAME_OWN when there is no
// speaker, and 1, 2 or 3 for a speaker at the left, centre or right. A speaker without a face,
// without a slot or at another position gets 0.
int32_t AdvManager::GetFuchi() const {
  if (_serif.empty()) return -1;
  if (_chara_id == -1) return AdvMessage::FRAME_OWN;
  if (_face <= 0) return 0;
  const AdvChara* slot = GetChara(AdvChara::TYPE::CHARA, _chara_id);
  if (!slot) return 0;
  switch (slot->GetPos()) {
    case StdAdv::POS::LEFT:
      return 1;
    case StdAdv::POS::CENTER:
      return 2;
    case StdAdv::POS::RIGHT:
      return 3;
    default:
      return 0;
  }
}

void AdvManager::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _stage, _obj_confirm, _button_skip, _script, _message, _bg, _fade,
                   _confirm_choice_result);
}

PITCH_REGISTER_COMPONENT(AdvManager)

void RegisterAdvScene() {
  engine::RegisterScene(StdAdv::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(AdvManager::LAYOUT_TEMPLATE);
    // Without the layout a bare manager is made. Its parts are then unbound, which is one reason
    // the methods above test them for null.
    if (!root) {
      root = engine::CreateObject("AdvManager");
      root->AddComponent<AdvManager>();
    }
    root->SetName("AdvManager");
    if (auto* manager = root->GetComponent<AdvManager>()) manager->_play_bgm = std::string();
  });
}

}  // namespace Adv
