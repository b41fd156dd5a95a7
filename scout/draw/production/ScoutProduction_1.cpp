/*
 * Runs one scout draw from the web request to the last reveal. The set-up routine sends the draw,
 * parses the reply into the shared ScoutProductionSaveData, waits for bundles and uniforms, and
 * builds the first three pieces. StartScene then starts two routines side by side: one builds the
 * late pieces and raises _loadStep, the other switches pieces on and off as both _loadStep and
 * _updateStep reach the next value. _updateStep is moved by the pieces' end callbacks and, after
 * the last reveal, by the next button. StopProduction undoes all of this, whatever stage the scene
 * has reached.
 */
#include "scout/draw/production/ScoutProduction_1.h"

#include <optional>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaDataM.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "scout/draw/production/ScoutProductionSaveData.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

namespace {

// The master row's _type value that sets an entry's goalkeeper flag; a heroine without a master
// row counts as no keeper.
constexpr int kCharaTypeKeeper = 11;

// Loading and release both walk this one list, so a sound added here is also stopped and unloaded
// when the production ends.
const char* const kLoadSe[] = {"se_0081", "se_0082", "se_0083", "se_0084", "se_0085",
                               "se_0086", "se_0087", "se_0088", "se_0089", "se_0090",
                               "se_0091", "se_0092", "se_5039", "se_5017", "se_5026"};

}  // namespace

// One generator serves both the slot shuffle in onGetPHPResonse and, after it, Scout_1's Init. For
// a given seed, an extra draw from it in between would change what Scout_1 gets.
ScoutProduction_1::ScoutProduction_1()
    : ScoutDrawSceneBase(ASSET_LOAD_KEY, -0.2f), _random(DrawSeed()) {}

ScoutProduction_1::~ScoutProduction_1() = default;

void ScoutProduction_1::InitScene() {
  // Going back from the result never returns into the production.
  FadeManager::GetInstance()->Reset();
  _chara_uniform_mgr->mgr.Startup();
  engine::SceneObject* root = gameObject();
  _buttonSkip =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_skip");
  _buttonCorvo =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_corvo");
  _buttonNext =
      CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(root, "Canvas/btn_next");
  _loadCoroutine = StartRoutine(sceneInitCoroutine(), "sceneInitCoroutine");
}

// The steps depend on each other: the reply names the heroines, the heroines decide which bundles
// and uniforms to load, and the pieces are built last from what has loaded. The locals captured by
// reference in the waits live in the coroutine frame, so they stay valid while it is suspended.
engine::Routine ScoutProduction_1::sceneInitCoroutine() {
  const auto play = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  if (!play) {
    // StartScene looks at this mark before anything else and leaves through it.
    _no_play.Mark("ScoutProduction_1");
    co_return;
  }
  using Type = GameLib::UserDataManager::DataType;
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(Type::CAMPAIGN));
  // Handed to the loader by pointer, so it has to stay alive here until the request has been
  // started and completed.
  Dict fields;
  fields.Set("scout_id", Value(std::to_string(play->_scout_id)));
  fields.Set("try_num", Value(std::to_string(play->_tryNum)));
  fields.Set("is_free", Value(play->IsFree() ? "1" : "0"));
  fields.Set("use_item_id", Value(std::to_string(play->_useItemId)));
  fields.Set("is_discount", Value(play->_isDiscount ? "1" : "0"));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("php1", Common::GetWebServerURL(EXE_SCOUT_URL), &fields, 0, true);
  loader->StartRequest();
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("php1");
  if (loader->IsError() || !response) {
    // The request layer has shown its error panel; nothing is counted or parsed.
    engine::LogWarning("ScoutProduction_1: the draw did not arrive");
    // _isLoadEnd stays false on this path, so IsDrawReady keeps answering false and no piece is
    // built.
    co_return;
  }
  // The set id is the fallback for analytics. A normal gacha with a matching row replaces it with
  // that row's _man_id: _num 10 takes the multi row, _num 1 the single one.
  std::string gacha_id = std::to_string(play->_set_id);
  if (const auto* normal = dynamic_cast<const GachaVer5Data_Normal*>(play->_gachaData.get())) {
    const auto row =
        play->_num >= 2 ? normal->GetScoutDataM_Mluti() : normal->GetScoutDataM_Single();
    if (row) gacha_id = std::to_string(row->_man_id);
  }
  AnalyticsHelper::Send_user_gacha(gacha_id, std::to_string(play->_useItemId), play->_num);
  // Counted as soon as the reply is there and before it is parsed, so a draw whose production is
  // skipped counts too.
  CountUse();
  // On a false return there are no entries to show. The flag still has to be set, because
  // StartScene is what carries a skipped draw on to the result.
  if (!onGetPHPResonse(*response)) {
    _isLoadEnd = true;
    co_return;
  }
  auto& save = ScoutProductionSaveData::GetInstance();
  // Has to follow the parse, which adds the entries whose uniforms are requested here, and precede
  // the uniform load below, which works through those requests.
  save.SetRequestLoadTexture(_chara_uniform_mgr);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // Uses the same key as the league bundles started during the parse, so the single wait below
  // covers both.
  assets->StartLoadAsset_ScoutSSP(this, ScoutPieceKit::SSP_ID, ASSET_LOAD_KEY);
  GameLib::GameAssetMgr* loads = assets.get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_LOAD_KEY); }};
  LeagueGame2::CharaUniform3Mgr& uniforms = _chara_uniform_mgr->mgr;
  uniforms.StartLoadReqCharaUniformCoroutine(*this);
  co_await engine::WaitUntil{[&uniforms] { return uniforms.IsLoadEndCharaUniform(); }};
  // Both waits must be over by now: faces and small heads come out of the bundles, the other heads
  // out of the uniforms.
  save.LoadTexture();

  engine::SceneObject* holder = engine::CreateObject("ScoutSSPTemplates", gameObject());
  // The kit's templates hang under this inactive object, so they do not show in the scene
  // themselves.
  holder->SetActive(false);
  _templates = holder;
  _kit = std::make_unique<ScoutPieceKit>(holder, std::string());
  auto keep = [](engine::SceneObject*) { return true; };
  _scout_0 = std::make_unique<Scout_0>();
  engine::Routine fall = _scout_0->Init(*_kit, [this, keep](engine::SceneObject* obj) {
    _updateStep = 1;
    return keep(obj);
  });
  co_await fall;
  _scout_1 = std::make_unique<Scout_1>();
  engine::Routine waiting = _scout_1->Init(
      *_kit,
      [this](engine::SceneObject*) {
        _updateStep = 3;
        return true;
      },
      _random);
  co_await waiting;
  _scout_atari_1 = std::make_unique<Scout_Atari_1>();
  _scout_atari_1->Init(*_kit, [this](engine::SceneObject*) {
    _updateStep = 2;
    return true;
  });
  // Set last, because UpdateCoroutine uses _scout_0, _scout_1 and _scout_atari_1 without a null
  // check once the scene has started.
  _isLoadEnd = true;
}

// Raises the local use counters, so that the gacha data reflects this draw without being fetched
// again. Response data that does not exist yet is created first and goes from 0 to 1. A discount
// is marked as used for a normal gacha only.
void ScoutProduction_1::CountUse() {
  const auto play = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  // Generic because kickoff and normal sets are separate types that offer the same two accessors.
  auto count = [](auto* set) {
    auto data = set->GetResponseData();
    if (!data) {
      data = std::make_shared<Gacha::NormalScoutResponseData>();
      set->SetResponseData(data);
    }
    ++data->_count;
  };
  if (auto* kickoff = dynamic_cast<GachaVer5Data_Kickoff*>(play->_gachaData.get())) {
    count(kickoff);
  } else if (auto* normal = dynamic_cast<GachaVer5Data_Normal*>(play->_gachaData.get())) {
    count(normal);
    if (play->_isDiscount) {
      auto use = normal->GetGachaDiscountDataI();
      if (!use) {
        use = std::make_shared<GachaDiscountDataI>();
        normal->SetGachaDiscountDataI(use);
      }
      use->UseDiscount();
    }
  }
}

bool ScoutProduction_1::onGetPHPResonse(const Dict& response) {
  // Result and cards are stored before the skip check, since the result scene is entered with or
  // without a production.
  StoreDrawResult(response, "ScoutProduction_1");
  ApplyDrawnCards(response);
  // The presence of the key decides; its value is not read.
  if (response.Contains("skip_production")) {
    _isLoadEnd = true;
    _is_skip = true;
    return false;
  }
  const Value* draw = response.Find("draw_chara_data");
  const Dict* entries = draw && draw->IsDict() ? &draw->AsDict() : nullptr;
  const int32_t n = entries ? static_cast<int32_t>(entries->size()) : 0;
  auto& save = ScoutProductionSaveData::GetInstance();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The shuffled order becomes the slot order: 2, 0, 1 puts entry "2" into slot 1. The keys are
  // expected to run from "0" to n - 1. With the keys "0", "1" and "3", n is 3, so index 2 is
  // logged and passed over and "3" is never asked for.
  for (const int32_t index : ScoutProductionSaveData::ShuffleOrder(n, _random)) {
    const Value* record = entries->Find(std::to_string(index));
    if (!record || !record->IsDict()) {
      engine::LogError("ScoutProduction_1: no production entry " + std::to_string(index));
      continue;
    }
    const Dict& entry = record->AsDict();
    const int32_t chara_id = RecordInt(entry, "chara_id");
    const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
    // is_get counts by its presence in the record, while the other fields are read as numbers.
    save.AddProductionCharaData(chara_id, entry.Contains("is_get"), RecordInt(entry, "atari_flg"),
                                master && master->_type == kCharaTypeKeeper,
                                RecordInt(entry, "pose"), RecordInt(entry, "costume"));
    assets->StartLoadAsset_CharaLeague(this, chara_id, ASSET_LOAD_KEY);
  }
  for (const char* se : kLoadSe) AudioManager::LoadSe(se);
  return true;
}

// The early returns must stay ahead of the routines: without a draw, or with a skipped production,
// no piece exists and UpdateCoroutine would use a null _scout_0.
void ScoutProduction_1::StartScene() {
  if (_no_play.LeaveIfMarked()) return;
  if (_is_skip) {
    FadeManager::GetInstance()->LoadLevel(kResultScene, 0.2f, -0.2f, false);
    return;
  }
  if (ButtonAction* skip = _buttonSkip.get()) {
    skip->SetActionFunction([this] { gotoNextScene(); });
  }
  _loadCoroutine = StartRoutine(LoadSSPCoroutine(), "LoadSSPCoroutine");
  _updateCoroutine = StartRoutine(UpdateCoroutine(), "UpdateCoroutine");
  _touch_button = engine::Instantiate(kTouchButtonTemplate, gameObject());
  if (!_touch_button)
    engine::LogError(std::string("ScoutProduction_1: no ") + kTouchButtonTemplate);
  BindButton(_buttonNext.get(), nullptr, false);
  BindButton(
      _buttonCorvo.get(),
      [this] {
        if (_scout_1) _scout_1->CallTouch();
        // The binding removes itself, so one tap reaches Scout_1 once.
        BindButton(_buttonCorvo.get(), nullptr, false);
      },
      false);
  AudioManager::PlayBgm("bgm_0008", 0.0f, true);
}

// Builds the later pieces while earlier ones are playing, which keeps their cost out of the
// set-up. _loadStep is raised only after a piece is ready, so a stage that waits for the number
// finds its piece in place.
engine::Routine ScoutProduction_1::LoadSSPCoroutine() {
  // Starting at 2 satisfies the first two waits of UpdateCoroutine, as their pieces were built
  // during the set-up.
  _loadStep = 2;
  co_await engine::WaitUntil{[this] { return _updateStep >= 2; }};
  _scout_2 = std::make_unique<Scout_2>();
  _scout_2->Init(*_kit, [this](engine::SceneObject*) {
    EndScout_2();
    return true;
  });
  _loadStep = 3;
  // Keeps the Init of Scout_2 and that of Scout_3 out of the same frame.
  co_await engine::NextFrame{};
  _scout_3 = std::make_unique<Scout_3>();
  _scout_3->Init(*_kit, [this](engine::SceneObject*) {
    gotoNextScene();
    return true;
  });
  _loadStep = 4;
}

// Each wait needs both counters, so whichever is later, loading or playing, sets the pace. The
// tests use >= because a counter may already have passed the number when the wait begins;
// _loadStep, for one, goes from 0 straight to 2.
engine::Routine ScoutProduction_1::UpdateCoroutine() {
  _scout_0->SetActive(true);
  co_await engine::WaitUntil{[this] { return _loadStep >= 1 && _updateStep >= 1; }};
  _scout_0->SetActive(false);
  _scout_atari_1->SetActive(true);
  _scout_atari_1->SetEndFunc([this](engine::SceneObject*) {
    _updateStep = 2;
    return true;
  });
  co_await engine::WaitUntil{[this] { return _loadStep >= 2 && _updateStep >= 2; }};
  _scout_1->SetActive(true, true);
  _scout_atari_1->SetActive(false);
  if (ButtonAction* corvo = _buttonCorvo.get()) corvo->gameObject()->SetActive(true);
  co_await engine::WaitUntil{[this] { return _loadStep >= 3 && _updateStep >= 3; }};
  if (ButtonAction* corvo = _buttonCorvo.get()) corvo->gameObject()->SetActive(false);
  // The next piece is switched on and the old one off without a wait in between, so no frame is
  // left without either.
  StartScout_2();
  _scout_1->SetActive(false, false);
  co_await engine::WaitUntil{[this] { return _loadStep >= 4 && _updateStep >= 4; }};
  _scout_3->SetActive(true);
}

void ScoutProduction_1::StartScout_2() {
  if (_scout_2) _scout_2->SetActive(true);
}

// Runs when a reveal has finished playing and arms the next button for one press. With three
// heroines, the presses at counts 0 and 1 move on to the next reveal, and the press at count 2
// sets step 4, which brings in Scout_3. With one heroine the first press does that.
void ScoutProduction_1::EndScout_2() {
  BindButton(
      _buttonNext.get(),
      [this] {
        auto& state = ScoutProductionSaveData::GetInstance();
        if (state.GetScoutCnt() < state.GetScoutNum() - 1) {
          BindButton(_buttonNext.get(), nullptr, false);
          if (_scout_2) _scout_2->ActiveFalse();
          // The count has to move before Scout_2 starts again, since the current entry of the
          // production state is looked up by it.
          state.NextScout();
          StartScout_2();
        } else {
          BindButton(_buttonNext.get(), nullptr, false);
          _updateStep = 4;
        }
      },
      true);
}

void ScoutProduction_1::UpdateAfter() {
  if (_scout_0) _scout_0->Update();
  if (_scout_1) _scout_1->Update();
  if (_scout_2) _scout_2->Update();
}

// Can be reached at any stage through the skip button or the back key, hence the check on every
// piece. The routines are stopped as well, so neither resumes and touches a deleted piece.
void ScoutProduction_1::StopProduction() {
  if (_scout_0) _scout_0->Delete();
  if (_scout_1) _scout_1->Delete();
  if (_scout_2) _scout_2->Delete();
  if (_scout_3) _scout_3->Delete();
  if (_scout_atari_1) _scout_atari_1->Delete();
  if (ScoutProductionSaveData::HasInstance()) ScoutProductionSaveData::GetInstance().Clear();
  for (const char* se : kLoadSe) {
    AudioManager::StopSe(se);
    AudioManager::UnloadSe(se);
  }
  StopRoutine(_loadCoroutine);
  StopRoutine(_updateCoroutine);
}

void ScoutProduction_1::DestoryScene() {
  // The scene still shares ownership of the uniform cache here, so the cache object itself
  // outlives the state that is dropped.
  ScoutProductionSaveData::DisposeInstance();
  ScoutDrawSceneBase::DestoryScene();
}

}  // namespace Scout
