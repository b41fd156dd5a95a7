/*
 * Runs the first scout from the candidate request to the granted card. InitScene finds the widgets
 * and requests the list; StartScene plays the opening unit, whose end shows the start button. From
 * there, end calls and coroutines pass control on: EndShake plays a shake and starts
 * ChangeScoutTarget, which picks, loads and shows an offer, and Retry comes back to EndShake
 * through EndClose. OnDecide starts Decision, which has the server grant the offer and then
 * reveals it; OnFade leaves for the result. These steps share _scout_id, the offer's index, and
 * _shake_flg, set while an offer is being prepared.
 */
#include "scout/draw/first/ScoutFirstProduction.h"

#include <algorithm>
#include <charconv>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/StdChara.h"
#include "data/scout/ScoutPlayData.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "scout/draw/production/ScoutPieceKit.h"
#include "scout/menu/ScoutBackToTitle.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "story/player/AdvMessage.h"
#include "story/player/AdvStage.h"
#include "team/widget/PositionPanel.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

namespace {

constexpr const char* kFirstDrawSe = "se_0115";

// A missing key gives an empty string, so callers can pass the result on without a null check.
std::string Text(const Dict& record, const char* key) {
  const Value* value = record.Find(key);
  return value ? value->ToText() : std::string();
}

}  // namespace

ScoutFirstProduction::ScoutFirstProduction()
    : ScoutDrawSceneBase(ASSET_LOAD_KEY, -0.2f), _random(DrawSeed()) {}

ScoutFirstProduction::~ScoutFirstProduction() = default;

// With count 7 and a log of {1, 2, 3, 4, 5}, the open indices are 0 and 6. With count 3, a log of
// {0, 1, 2, 1, 0} and current 0, the first pass finds nothing and the second gives 1 and 2. The
// result is empty only when count is zero or less.
std::vector<int32_t> ScoutFirstProduction::OpenCandidates(int32_t count, const OfferLog& log,
                                                          int32_t current) {
  std::vector<int32_t> open;
  for (int32_t i = 0; i < count; ++i) {
    if (std::find(log.begin(), log.end(), i) == log.end()) open.push_back(i);
  }
  if (!open.empty() || count <= 0) return open;
  // Five candidates or fewer: the log covers them all, so any other than the one on offer.
  for (int32_t i = 0; i < count; ++i) {
    // A lone candidate has no alternative, so index 0 is offered again instead of returning an
    // empty list.
    if (i != current || count == 1) open.push_back(i);
  }
  return open;
}

// The number shown is one below the stored rarity: "5" with the name "SR" gives "★4 (SR)".
// from_chars leaves value at 0 when the text does not start with a number.
std::string ScoutFirstProduction::RarityText(const std::string& rarity,
                                             const std::string& rarity_name) {
  int32_t value = 0;
  std::from_chars(rarity.data(), rarity.data() + rarity.size(), value);
  return "★" + std::to_string(value - 1) + " (" + rarity_name + ")";
}

void ScoutFirstProduction::InitScene() {
  // Going back from the result never returns here.
  FadeManager::GetInstance()->Reset();
  engine::SceneObject* root = gameObject();
  auto button = [root](const char* path) {
    return CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, path);
  };
  auto text = [root](const std::string& path) {
    return CommonScene::GetFindGameObjComponent_formPath<TextUnit>(root, path);
  };
  _ssp_view = CommonScene::GetFindGameObj_formPath(root, "Main Camera");
  _buttonSkip = button("Canvas/btn_skip");
  _buttonStart = button("Canvas/btn_start");
  _buttonOK = button("Canvas/btn_ok");
  _buttonRetry = button("Canvas/btn_retry");
  _buttonFade = button("Canvas/btn_fade");
  _chara = CommonScene::GetFindGameObjComponent_formPath<NaviChara>(root, "chara");
  _message = CommonScene::GetFindGameObjComponent_formPath<Adv::AdvMessage>(root, "Canvas/message");
  _fade = CommonScene::GetFindGameObjComponent_formPath<Adv::AdvFade>(root, "fade");
  _talk_scene = CommonScene::GetFindGameObj_formPath(root, "talk_scene");
  _chara_detail = CommonScene::GetFindGameObj_formPath(root, "Canvas/chara_detail");
  _chara_name_text = text("Canvas/chara_detail/text_name");
  _chara_cv_text = text("Canvas/chara_detail/text_cv");
  _chara_rarity_text = text("Canvas/chara_detail/text_rarity");
  // The labels are numbered from 1 in the layout, so slot 0 takes text_status_1 and slot 4 takes
  // text_status_5.
  for (size_t i = 0; i < _chara_status_text.size(); ++i) {
    _chara_status_text[i] = text("Canvas/chara_detail/text_status_" + std::to_string(i + 1));
  }
  _positionPanel =
      CommonScene::GetFindGameObjComponent_formPath<PositionPanel>(root, "Canvas/position_panel");
  _rarity_emblem = CommonScene::GetFindGameObjComponent_formPath<RarityEmblem>(
      root, "Canvas/chara_detail/rarity_emblem");
  _no_push_obj = CommonScene::GetFindGameObj_formPath(root, "Canvas/no_push");

  if (_chara) engine::SetShown(_chara->gameObject(), false);
  if (_fade) engine::SetShown(_fade->gameObject(), false);
  BindButton(
      _buttonFade.get(), [this] { OnFade(); }, false);
  engine::SetShown(_talk_scene.get(), false);
  _scout_chara_id_log.fill(0);
  _shake_flg = false;
  // A scene tutorial shown here does not store its seen number.
  SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
  StartRoutine(sceneInitCoroutine(), "sceneInitCoroutine");
}

// Takes the play data and requests the candidates for its scout id. On either early return
// _isLoadEnd stays false, so IsDrawReady keeps reporting that the draw is not ready.
engine::Routine ScoutFirstProduction::sceneInitCoroutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  _playData = game->ScoutPlayData;
  // The play data is moved out of the shared manager, so the same choice cannot be picked up a
  // second time from there.
  game->ScoutPlayData = nullptr;
  if (!_playData) {
    // StartScene checks this mark first and leaves before it touches any unit.
    _no_play.Mark("ScoutFirstProduction");
    co_return;
  }
  Dict fields;
  fields.Set("scout_id", Value(std::to_string(_playData->_scout_id)));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_first_scout", Common::GetWebServerURL(GET_FIRST_SCOUT_URL), &fields, 0,
                     true);
  loader->StartRequest();
  // The loader is a local of the coroutine, so it and the response pointer taken from it stay
  // valid across the wait and through onGetPHPResonse.
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("get_first_scout");
  if (loader->IsError() || !response) {
    // The request layer has shown its error panel; the scene does not start.
    engine::LogWarning("ScoutFirstProduction: the candidate list did not arrive");
    co_return;
  }
  onGetPHPResonse(*response);
}

// Turns the answer into the lookups the offers use: candidate records by index and position values
// by type. It also starts the loads for the animation bundle and the icons.
void ScoutFirstProduction::onGetPHPResonse(const Dict& response) {
  if (const Value* list = response.Find("chara_data_list"); list && list->IsDict()) {
    _chara_data_list = list->AsDict();
  }
  // Records are keyed by decimal text, "0", "1" and so on. The loop stops at the first gap, so an
  // index into _scout_chara_ids is also a valid argument for Record.
  for (int32_t i = 0; i < static_cast<int32_t>(_chara_data_list.size()); ++i) {
    const Dict* record = Record(i);
    if (!record) {
      engine::LogError("ScoutFirstProduction: no candidate " + std::to_string(i));
      break;
    }
    _scout_chara_ids.push_back(RecordInt(*record, "chara_id"));
  }
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Ssp(this, SSP_URL, ASSET_LOAD_KEY);
  if (const Value* types = response.Find("type_data"); types && types->IsDict()) {
    for (const auto& [key, value] : types->AsDict()) {
      if (!value.IsDict()) continue;
      const Dict& row = value.AsDict();
      std::vector<int32_t> proper;
      // Each type row becomes ten values, position1 to position10, stored in that order; ShowOffer
      // finds them by the candidate's "type".
      for (int32_t p = 1; p <= 10; ++p) {
        proper.push_back(RecordInt(row, ("position" + std::to_string(p)).c_str()));
      }
      _typeData[Text(row, "type_revision_id")] = std::move(proper);
    }
  }
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  _isLoadEnd = true;
  // StopProduction stops and unloads this sound, so the two must stay paired.
  AudioManager::LoadSe(kFirstDrawSe);
}

bool ScoutFirstProduction::IsInputBlocked() const {
  return _no_push_obj && _no_push_obj->activeSelf();
}

// Gives null when the index has no record or the entry is not a record. The pointer leads into
// _chara_data_list, so a routine that suspends copies the record first.
const Dict* ScoutFirstProduction::Record(int32_t index) const {
  const Value* value = _chara_data_list.Find(std::to_string(index));
  return value && value->IsDict() ? &value->AsDict() : nullptr;
}

// Builds the units and wires their end calls. It must run before anything plays or hides a unit,
// which is why StartScene calls it ahead of its SetActive loop.
void ScoutFirstProduction::SetupUnits() {
  engine::SceneObject* holder = engine::CreateObject("ScoutFirstTemplates", gameObject());
  // The holder is inactive, so the templates loaded under it do not show in the scene.
  holder->SetActive(false);
  _templates = holder;
  _kit = std::make_unique<ScoutPieceKit>(holder, std::string(),
                                         GameLib::GameAssetMgr::GetPath_ssp(SSP_URL));
  struct Setup {
    ScoutFirstSsp* unit;
    const char* name;
    bool in_view;
    int loops;
    float z;
  };
  _ssp_1.Init(*_kit, "sorascout1", nullptr);
  _ssp_1.SetLoopNum(1);
  _ssp_1.SetPosZ(0.1f);
  _ssp_2.Init(*_kit, "sorascout2", nullptr);
  _ssp_2.SetPosZ(1.0f);
  _ssp_1.SetNextSsp(&_ssp_2);
  // _ssp_2 is linked as the next unit, but the end of _ssp_1 is not what calls it; that end only
  // shows the start button.
  _ssp_1.SetCallNextSspOnPlayEnd(false);
  _ssp_1.SetEndFunc([this] {
    if (_buttonStart) engine::SetShown(_buttonStart->gameObject(), true);
  });
  // Created before the table below is walked, because the entries marked in_view are attached to
  // this object.
  if (_ssp_view) _ssp_view_obj = SSPUnit::CreateSSPViewObj(_ssp_view.get());
  const Setup rest[] = {
      {&_ssp_3_2, "sorascout3_2", false, 0, 1.0f}, {&_ssp_3_3, "sorascout3_3", true, 1, 0.1f},
      {&_ssp_3_4, "sorascout3_4", true, 2, 0.1f},  {&_ssp_3_5, "sorascout3_5", true, 1, 0.1f},
      {&_ssp_4_1, "sorascout4_1", false, 0, 0.1f}, {&_ssp_4_2, "sorascout4_2", false, 0, 1.0f},
  };
  for (const Setup& s : rest) {
    s.unit->Init(*_kit, s.name, s.in_view ? _ssp_view_obj.get() : nullptr);
    s.unit->SetLoopNum(s.loops);
    s.unit->SetPosZ(s.z);
  }
  // The portrait slot starts without a texture; ChangeScoutTarget fills it once the first offer's
  // picture has loaded.
  _ssp_3_2.SetTexture(CUTIN_MATERIAL, nullptr);
  // These two end calls form the retry chain: the closing unit leads to EndClose, and the shake
  // leads to EndShake. EndShake and EndClose replace the shake's end call as the cycle goes on.
  _ssp_3_3.SetEndFunc([this] { EndClose(); });
  _ssp_3_4.SetEndFunc([this] { EndShake(); });
}

void ScoutFirstProduction::StartScene() {
  if (_no_play.LeaveIfMarked()) return;
  if (_buttonSkip) _buttonSkip->SetActionFunction([this] { gotoNextScene(); });
  engine::SetShown(_no_push_obj.get(), false);
  SetupUnits();
  // Everything but the opening unit starts hidden; OnStart, Retry and Decision bring the others in
  // when their turn comes.
  for (ScoutFirstSsp* unit :
       {&_ssp_2, &_ssp_3_2, &_ssp_3_3, &_ssp_3_4, &_ssp_3_5, &_ssp_4_1, &_ssp_4_2}) {
    unit->SetActive(false);
  }
  _ssp_1.SetActive(true);
  _ssp_1.Play();
  engine::SetShown(_chara_detail.get(), false);
  if (_chara) engine::SetShown(_chara->gameObject(), false);
  if (_fade) engine::SetShown(_fade->gameObject(), false);
  engine::SetShown(_talk_scene.get(), false);
  BindButton(
      _buttonFade.get(), [this] { OnFade(); }, false);
  BindButton(
      _buttonOK.get(), [this] { OnDecide(); }, false);
  BindButton(
      _buttonRetry.get(), [this] { Retry(); }, false);
  BindButton(
      _buttonStart.get(), [this] { OnStart(); }, false);
  if (_positionPanel) engine::SetShown(_positionPanel->gameObject(), false);
  AudioManager::PlayBgm("bgm_0008", 0.0f, true);
}

// Leaves the opening and enters the offer cycle. The blocking object stays up until
// ChangeScoutTarget has an offer to show, so the buttons made visible here wait for it.
void ScoutFirstProduction::OnStart() {
  engine::SetShown(_no_push_obj.get(), true);
  _ssp_3_2.SetActive(true);
  _ssp_3_5.SetActive(false);
  _ssp_3_3.SetActive(false);
  _ssp_3_4.SetActive(true);
  _ssp_1.SetActive(false);
  _ssp_2.SetActive(false);
  if (_buttonStart) engine::SetShown(_buttonStart->gameObject(), false);
  if (_buttonOK) engine::SetShown(_buttonOK->gameObject(), true);
  if (_buttonRetry) engine::SetShown(_buttonRetry->gameObject(), true);
  if (_positionPanel) engine::SetShown(_positionPanel->gameObject(), true);
  // Called directly, since no closing animation comes before the first offer.
  EndShake();
}

// Plays one shake while the next offer is prepared. At its end OnlyShake decides whether to go on
// shaking or to hide the unit.
void ScoutFirstProduction::EndShake() {
  _ssp_3_4.ResetEndFunc();
  _ssp_3_4.SetEndFunc([this] { OnlyShake(); });
  _ssp_3_4.SetLoopNum(1);
  _ssp_3_4.Play();
  // Set before the routine starts, because the routine clears it when the offer is ready; setting
  // it afterwards could undo that.
  _shake_flg = true;
  StartRoutine(ChangeScoutTarget(), "ChangeScoutTarget");
}

void ScoutFirstProduction::OnlyShake() {
  if (_shake_flg) {
    // The offer is still loading, so the shake continues with a long loop count. ChangeScoutTarget
    // cuts it short by hiding the unit.
    _ssp_3_4.SetLoopNum(100);
    _ssp_3_4.Play();
  } else {
    _ssp_3_4.SetActive(false);
  }
}

// Closes the current offer. The end of _ssp_3_3 calls EndClose, which plays two shakes and then
// calls EndShake for a new candidate; presses stay blocked over the whole chain.
void ScoutFirstProduction::Retry() {
  _ssp_3_5.SetActive(false);
  _ssp_3_3.SetActive(true);
  _ssp_3_3.Play();
  engine::SetShown(_no_push_obj.get(), true);
}

void ScoutFirstProduction::EndClose() {
  _ssp_3_3.SetActive(false);
  _ssp_3_4.SetActive(true);
  _ssp_3_4.ResetEndFunc();
  // Replaces the OnlyShake call left by the previous round; without this the shake would end there
  // and no new offer would be picked.
  _ssp_3_4.SetEndFunc([this] { EndShake(); });
  _ssp_3_4.SetLoopNum(2);
  _ssp_3_4.Play();
}

// Picks a candidate, logs it, waits for its picture and only then swaps the text, portrait and
// animation, so the three change together.
engine::Routine ScoutFirstProduction::ChangeScoutTarget() {
  // One change at a time: a second run during the wait would move _scout_id and add a log entry
  // while the first still shows its own record.
  if (_isLoadFlag) co_return;
  _isLoadFlag = true;
  const std::vector<int32_t> open =
      OpenCandidates(static_cast<int32_t>(_scout_chara_ids.size()), _scout_chara_id_log, _scout_id);
  const Dict* record = nullptr;
  if (!open.empty()) {
    // _scout_id is a position in the candidate list, neither a character id nor the scout_id sent
    // to the server.
    _scout_id = open[static_cast<size_t>(_random.Range(0, static_cast<int32_t>(open.size())))];
    _scout_chara_id_log[static_cast<size_t>(_log_id)] = _scout_id;
    // The log is a ring: after slot 4, (4 + 1) % 5 gives 0, so the oldest offer is overwritten
    // next.
    _log_id = (_log_id + 1) % LOG_NUM;
    record = Record(_scout_id);
  }
  if (!record) {
    engine::LogError("ScoutFirstProduction: no candidate to offer");
    _isLoadFlag = false;
    co_return;
  }
  // A copy, because the routine suspends below and must not depend on a pointer into the stored
  // list.
  const Dict offer = *record;
  const int32_t chara_id = RecordInt(offer, "chara_id");
  const int32_t pose = RecordInt(offer, "pose");
  const int32_t costume = RecordInt(offer, "costume");
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_CharaCutin(this, chara_id, pose, costume, ASSET_LOAD_KEY3);
  GameLib::GameAssetMgr* loads = assets.get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_LOAD_KEY3); }};
  ShowOffer(offer);
  if (const auto sprite = loads->Load2_chara_cutin(chara_id, pose, costume, 0)) {
    _ssp_3_2.SetTexture(CUTIN_MATERIAL, sprite->texture());
  }
  // The offer is ready, so the shake is not to be prolonged. The unit is hidden here too, as it
  // may be in the middle of its long loop.
  _shake_flg = false;
  _ssp_3_4.SetActive(false);
  _ssp_3_5.SetActive(true);
  _ssp_3_5.Play();
  engine::SetShown(_no_push_obj.get(), false);
  _isLoadFlag = false;
}

void ScoutFirstProduction::ShowOffer(const Dict& record) {
  // Shown first: its widgets take their parts when they first wake.
  engine::SetShown(_chara_detail.get(), true);
  const std::string name = Text(record, "name");
  if (_message) {
    engine::SetShown(_message->gameObject(), true);
    _message->SetName(name);
    _message->SetMessageText(Text(record, "serif"), false, false, nullptr);
  }
  if (_chara_name_text) _chara_name_text->SetText(name);
  if (_chara_cv_text) _chara_cv_text->SetText(Text(record, "voice_actor"));
  if (_chara_rarity_text) {
    _chara_rarity_text->SetText(RarityText(Text(record, "rarity"), Text(record, "rarity_name")));
  }
  // The order matches the layout's five status labels, and the loop below indexes both, so the two
  // must keep the same length.
  const char* const status[] = {"stamina", "shoot", "dribble", "pass", "technic"};
  for (size_t i = 0; i < _chara_status_text.size(); ++i) {
    if (_chara_status_text[i]) _chara_status_text[i]->SetText(Text(record, status[i]));
  }
  // The emblem takes the stored rarity as it is, while the text above shows one less.
  if (_rarity_emblem) _rarity_emblem->SetRarity(RecordInt(record, "rarity"));
  if (_positionPanel) {
    const auto type = _typeData.find(Text(record, "type"));
    // An unknown type falls back to ten zeros, the same length as a row from the type table.
    _positionPanel->SetProper(type == _typeData.end() ? std::vector<int32_t>(10, 0) : type->second,
                              -1);
  }
}

// Both buttons go before the request starts, so a second press cannot ask for another grant and a
// retry cannot change the offer being taken.
void ScoutFirstProduction::OnDecide() {
  if (_buttonOK) engine::SetShown(_buttonOK->gameObject(), false);
  if (_buttonRetry) engine::SetShown(_buttonRetry->gameObject(), false);
  StartRoutine(Decision(), "Decision");
}

// Sends the offer to the server, stores what was granted, loads the character and switches to the
// reveal. The back key is off from the start and returns at the end of the reveal.
engine::Routine ScoutFirstProduction::Decision() {
  const auto game = GameLib::GameMgr::GetInstance();
  BackButtonCtrl* back = game->GetBackButtonCtrl();
  if (back) back->SetEnableBackButton(false);
  const auto& table = SceneTutorialManager::GetInstance()->GetSceneList();
  // Only when the list has an "ownerroom" tutorial whose stored number is below 1 are these four
  // scenes set to 1.
  if (table && table->count("ownerroom") && game->GetTutorialSceneNum("ownerroom") < 1) {
    for (const char* scene : {"scout", "scout_ver5", "ownerroom", "ownerroom_v5"}) {
      game->SetTutorialSceneNum(scene, 1);
    }
  }
  const Dict* offered = Record(_scout_id);
  if (!offered || !_playData) {
    engine::LogError("ScoutFirstProduction: nothing on offer to take");
    co_return;
  }
  // Copied because its fields are still needed after both waits below.
  const Dict offer = *offered;
  // The offer goes back as the server sent it.
  Dict fields;
  fields.Set("scout_id", Value(std::to_string(_playData->_scout_id)));
  fields.Set("use_item_id", Value(std::to_string(_playData->_useItemId)));
  for (const char* key : {"chara_id", "pose", "costume", "atari_flg", "rarity"}) {
    fields.Set(key, Value(Text(offer, key)));
  }
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("exe_first_scout", Common::GetWebServerURL(EXE_FIRST_SCOUT_URL), &fields, 0,
                     true);
  loader->StartRequest();
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("exe_first_scout");
  if (loader->IsError() || !response) {
    // Nothing is stored; the back key stays off as the error panel leads back to the title.
    engine::LogWarning("ScoutFirstProduction: the first scout was not granted");
    co_return;
  }
  const int32_t chara_id = RecordInt(offer, "chara_id");
  const int32_t pose = RecordInt(offer, "pose");
  const int32_t costume = RecordInt(offer, "costume");
  AnalyticsHelper::Send_user_begin_gacha(std::to_string(chara_id));
  // Stored as soon as the grant arrives, before the second wait, so the result does not depend on
  // the character's assets finishing.
  StoreDrawResult(*response, "ScoutFirstProduction");
  ApplyDrawnCards(*response);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara(this, chara_id, pose, costume, ASSET_LOAD_KEY2);
  GameLib::GameAssetMgr* loads = assets.get();
  // The character is shown only after her assets are in; the offer stays on screen until then.
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_LOAD_KEY2); }};
  if (_buttonFade) engine::SetShown(_buttonFade->gameObject(), true);
  if (_buttonOK) engine::SetShown(_buttonOK->gameObject(), false);
  if (_buttonRetry) engine::SetShown(_buttonRetry->gameObject(), false);
  engine::SetShown(_chara_detail.get(), false);
  if (_positionPanel) engine::SetShown(_positionPanel->gameObject(), false);
  _ssp_3_2.SetActive(false);
  _ssp_3_5.SetActive(false);
  _ssp_4_2.SetActive(true);
  _ssp_4_2.Play();
  _ssp_4_1.SetActive(true);
  _ssp_4_1.Play();
  if (_chara) {
    engine::SetShown(_chara->gameObject(), true);
    _chara->SetChara(chara_id, pose, costume, static_cast<int32_t>(StdChara::FACE::BASIC), false,
                     false);
    // Her line stays in the offer's balloon.
    _chara->HideWindow();
  }
  engine::SetShown(_talk_scene.get(), true);
  AudioManager::PlaySe(kFirstDrawSe);
  if (back) back->SetEnableBackButton(true);
}

// Hides its own button first, so one press starts one fade. The scene is left when the fade ends,
// or at once when the layout has no fade.
void ScoutFirstProduction::OnFade() {
  if (_buttonFade) engine::SetShown(_buttonFade->gameObject(), false);
  if (!_fade) {
    gotoNextScene();
    return;
  }
  engine::SetShown(_fade->gameObject(), true);
  _fade->FadeOut(1.0f, 1.0f, 1.0f, 1.0f, 0.5f, [this] { gotoNextScene(); });
}

void ScoutFirstProduction::StopProduction() {
  for (ScoutFirstSsp* unit : {&_ssp_1, &_ssp_2, &_ssp_3_5, &_ssp_3_2, &_ssp_4_1, &_ssp_4_2}) {
    unit->Delete();
  }
  // The sound is stopped before it is unloaded, since it may still be playing from the reveal.
  AudioManager::StopSe(kFirstDrawSe);
  AudioManager::UnloadSe(kFirstDrawSe);
}

void ScoutFirstProduction::BackButtonFuncSub() {
  OpenScoutBackToTitle(this);
}

// The units are updated by hand from here, hidden ones included, so a unit added to the scene must
// join this list as well.
void ScoutFirstProduction::UpdateAfter() {
  for (ScoutFirstSsp* unit :
       {&_ssp_1, &_ssp_2, &_ssp_3_2, &_ssp_3_3, &_ssp_3_4, &_ssp_3_5, &_ssp_4_1, &_ssp_4_2}) {
    unit->Update();
  }
}

// Releases what this scene created or loaded under its two extra keys, then lets the base finish;
// the first key was handed to the base in the constructor.
void ScoutFirstProduction::DestoryScene() {
  if (_ssp_view_obj) engine::Destroy(_ssp_view_obj.get());
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const char* key : {ASSET_LOAD_KEY2, ASSET_LOAD_KEY3}) assets->ReleaseAsset(key);
  ScoutDrawSceneBase::DestoryScene();
}

}  // namespace Scout
