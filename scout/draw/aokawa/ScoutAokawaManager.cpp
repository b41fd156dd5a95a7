/*
 * Runs a draw from start to result inside one scene, and repeats it on retry. StartScene_Step2
 * wires the buttons and starts ExeScoutStart, which plays the opening animation and then awaits
 * ExeScout. That sends the request, stores the answer and awaits ExeResult, which loads the
 * pictures and fills the result panel through ShowCostume, ShowRarity, ShowOmake and ShowLeft. The
 * routines share _finish, set by animation callbacks, and _loaded, which is false while a draw
 * runs and keeps the back button quiet. Pictures are loaded under ASSET_KEY, so one wait and one
 * release cover them.
 */
#include "scout/draw/aokawa/ScoutAokawaManager.h"

#include <charconv>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/stores/CharaProfData.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/object/ObjectManager.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "data/skill/SkillDataActive.h"
#include "display/anim/AnimationCallback.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumberDisp.h"
#include "display/widget/NumericObj.h"
#include "display/widget/RarityEmblem.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/CommonText.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "scout/draw/ScoutDrawResponse.h"
#include "scout/draw/aokawa/ScoutAokawaOmakeUnit.h"
#include "scout/menu/confirm/ConfirmGacha.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/ConfirmBase.h"

namespace Gacha {

namespace {

constexpr const char* kKey = "exe";
// Frames the profile read may take: the master is read at the request's first step.
constexpr int kProfileFrames = 3;

}  // namespace

ScoutAokawaManager::ScoutAokawaManager() : _http_loader(std::make_shared<HttpLoader>()) {}
ScoutAokawaManager::~ScoutAokawaManager() = default;

// Null when no play is set, so callers check it. The pointer is borrowed from the game manager and
// should be fetched anew rather than kept across frames.
GameLib::ScoutPlayData* ScoutAokawaManager::Play() const {
  return GameLib::GameMgr::GetInstance()->ScoutPlayData.get();
}

// Looks up the parts by their path below the root. The paths must match the layout, and the later
// steps test most parts before use, so a layout may lack some of them.
void ScoutAokawaManager::InitScene() {
  engine::SceneObject* root = gameObject();
  const auto find = [root](const std::string& path) {
    return CommonScene::GetFindGameObj_formPath(root, path);
  };
  const auto text = [root](const std::string& path) {
    return CommonScene::GetFindGameObjComponent_formPath<TextUnit>(root, path);
  };
  _obj_start = find("start");
  _anim_start = _obj_start ? _obj_start->GetComponent<engine::Animator>() : nullptr;
  _anim_callback_start = _obj_start ? _obj_start->GetComponent<AnimationCallback>() : nullptr;
  engine::SceneObject* frame = find("result_frame");
  _anim_result = frame ? frame->GetComponent<engine::Animator>() : nullptr;
  _anim_callback_result = frame ? frame->GetComponent<AnimationCallback>() : nullptr;
  _obj_result = find("result_frame/result");
  _anim_callback_note = CommonScene::GetFindGameObjComponent_formPath<AnimationCallback>(
      root, "result_frame/result/note");
  _rarity_emblem = CommonScene::GetFindGameObjComponent_formPath<RarityEmblem>(
      root, "result_frame/result/rarity_emblem");
  _button_retry = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(
      root, "result_frame/result/btn_retry");
  _button_end = CommonScene::GetFindGameObjComponent_formPath<ButtonAction>(
      root, "result_frame/result/btn_end");
  _num_price = CommonScene::GetFindGameObjComponent_formPath<NumericObj>(
      root, "result_frame/result/btn_retry/price");
  _num_left_count = CommonScene::GetFindGameObjComponent_formPath<NumericObj>(
      root, "result_frame/result/left_count");
  _navi_chara = CommonScene::GetFindGameObjComponent_formPath<NaviChara>(root, "navi");
  _text_name = text("result_frame/result/text_name");
  _text_cv = text("result_frame/result/text_cv");
  _text_appearance_name = text("result_frame/result/text_appearance_name");
  for (size_t i = 0; i < _text_appearance_param.size(); ++i) {
    // The layout counts from 1: index 0 is filled from "param_1/text", index 1 from
    // "param_2/text".
    _text_appearance_param[i] =
        text("result_frame/result/param_" + std::to_string(i + 1) + "/text");
  }
  _text_skill_name = text("result_frame/result/text_skill_name");
  _text_skill_cost = text("result_frame/result/text_skill_cost");
  _skill_rarity_emblem = CommonScene::GetFindGameObjComponent_formPath<SkillRarityEmblem>(
      root, "result_frame/result/skill_emblem");
  _omake = CommonScene::GetFindGameObjComponent_formPath<ScoutAokawaOmakeUnit>(
      root, "result_frame/result/omake");
  _confirm_gacha =
      CommonScene::GetFindGameObjComponent_formPath<ConfirmGacha>(root, "ConfirmGacha");
  _confirm_error = CommonScene::GetFindGameObjComponent_formPath<ConfirmBase>(root, "ConfirmError");
  if (auto* bg = CommonScene::GetFindGameObjComponent_formPath<BGFromAssetBundle>(root, "bg"))
    _bgAry.emplace_back(bg);

  // Lets IsStartSceneOK_Step2 pass once the sounds and the bundle are in as well. ExeScoutStart
  // clears it again for the length of the draw.
  _loaded = true;
  if (ConfirmBase* error = _confirm_error.get()) {
    error->Off();
    // Closing the error leads back to the scout screen, the same way as the end button, because
    // there is no result to stay for.
    error->SetFunctionCloseButton(
        [] { FadeManager::GetInstance()->LoadLevel(kScoutScene, 0.2f, 0.2f, false); });
  }
  // Stays hidden until ExeResult has filled in the names and the costume.
  engine::SetShown(_obj_result.get(), false);
}

void ScoutAokawaManager::InitScene_Step2() {
  LoadBGAsset(ASSET_KEY);
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
}

bool ScoutAokawaManager::IsStartSceneOK_Step2() {
  // Sounds and pictures load side by side, and both must be in before the opening animation
  // starts.
  return _loaded && AudioManager::GetInstance()->IsLoadingEnd() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY);
}

void ScoutAokawaManager::StartScene_Step2() {
  SetupBG();
  // The buttons and the price are set once here; a retry goes straight to ExeScoutStart and keeps
  // them.
  ParamInit();
  StartRoutine(ExeScoutStart(false), "ExeScoutStart");
}

void ScoutAokawaManager::ParamInit() {
  if (_confirm_gacha) {
    // The values the window passes are ignored, since ExeScout takes the set to draw from the
    // stored play.
    _confirm_gacha->Init([this](int32_t, int32_t, int32_t, int32_t, int32_t, bool, bool, int32_t) {
      ExeScoutRetry();
    });
  }
  if (ButtonAction* retry = _button_retry.get()) {
    retry->SetDecisionState(ButtonAction::State::NONE);
    retry->SetActionFunction([this] {
      // The play is looked up at the tap, so the window opens with its state at that moment, not
      // with the one from scene start.
      if (_confirm_gacha && Play()) _confirm_gacha->OpenAokawa(*Play());
    });
  }
  if (ButtonAction* end = _button_end.get()) {
    end->SetDecisionState(ButtonAction::State::NONE);
    end->SetActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel(kScoutScene, 0.2f, 0.2f, false); });
  }
  if (_num_price && Play()) _num_price->SetNum(static_cast<int64_t>(Play()->_useItemNum));
}

// The first run passes false and goes from the opening straight to the draw. A retry passes true
// and first plays the former result out, waiting for that animation too.
engine::Routine ScoutAokawaManager::ExeScoutStart(bool production) {
  _stage = 0;
  _loaded = false;
  _finish = false;
  if (_anim_callback_note)
    _anim_callback_note->gameObject()->SetLocalPosition({4.49f, 1.26f, -0.5f});
  // On a retry the former heroine's panel is still up, so it is hidden before the opening plays.
  engine::SetShown(_obj_result.get(), false);
  if (_anim_start) _anim_start->Play("start_marika");
  engine::SetShown(_obj_start.get(), true);
  co_await engine::NextFrame{};

  _stage = 1;
  // Reset before the callback is installed, so the wait below ends on this animation and not on an
  // earlier one.
  _finish = false;
  if (_anim_callback_start)
    _anim_callback_start->SetCallbackAnimationFinish([this] { _finish = true; });
  co_await engine::WaitUntil{[this] { return _finish; }};
  if (production) {
    _stage = 2;
    if (_anim_result) _anim_result->Play("marika_result_out");
    _finish = false;
    if (_anim_callback_result) {
      _anim_callback_result->SetCallbackAnimationFinish([this] { _finish = true; });
    }
    co_await engine::WaitUntil{[this] { return _finish; }};
  }
  _stage = 3;
  // Removed before the next animation on the same object, whose end would otherwise set _finish
  // again.
  if (_anim_callback_result) _anim_callback_result->SetCallbackAnimationFinish(nullptr);
  if (_anim_result) _anim_result->Play("marika_result");
  engine::Routine draw = ExeScout();
  co_await draw;
}

engine::Routine ScoutAokawaManager::ExeScout() {
  const auto game = GameLib::GameMgr::GetInstance();
  // The panel is ended below only if it was started here, so one opened by another caller stays
  // up.
  const bool indicator = !game->IsLoadingPanel();
  if (indicator) game->StartIndicatorPanel(0.0f);
  // This copy of the pointer keeps the play alive across the waits, even if the game manager's
  // slot is replaced meanwhile.
  const auto play = game->ScoutPlayData;
  if (!play) {
    engine::LogError("ScoutAokawaManager: no scout play to draw");
  } else {
    Dict fields;
    fields.Set("set_id", Value(std::to_string(play->_scout_id)));
    // The same loader serves the first draw and the retries, so it is started up before each
    // request.
    _http_loader->Startup();
    _http_loader->AddRequest(kKey, Common::GetWebServerURL(EXE_SCOUT_URL), &fields, 0, true);
    _http_loader->StartRequest();
    HttpLoader* loader = _http_loader.get();
    co_await engine::WaitUntil{[loader] { return loader->IsCmpAll(); }};
    const Dict* response = loader->GetResponceData(kKey);
    if (loader->IsError() || !response) {
      // The request layer has shown its error panel.
      engine::LogWarning("ScoutAokawaManager: the draw did not arrive");
    } else {
      AnalyticsHelper::Send_user_box_gacha(std::to_string(play->_set_id),
                                           std::to_string(play->_useItemId), play->_num);
      // An answer without a readable "error" counts as refused, because the fallback is -1 and
      // only 0 goes on to the result.
      _error = Scout::RecordInt(*response, "error", -1);
      if (_error != 0) {
        const Value* message = response->Find("error_message");
        OpenError(message ? message->ToText() : kRefusedText);
      } else {
        // This order matters to ShowRarity: it compares the entry's earlier card with the current
        // one, and with the cards applied first it would find no difference.
        Scout::StoreDrawResult(*response, "ScoutAokawaManager");
        Scout::ApplyDrawnCards(*response);
        if (auto* set = dynamic_cast<GachaVer5Data_Aokawa*>(play->_gachaData.get())) {
          // The draw made a state for the set if it had none.
          if (!set->GetResponseData()) set->SetResponseData(std::make_shared<AokawaResponseData>());
          // Goes after the response data is made, and before ShowLeft asks the same set how many
          // draws remain. A missing "count" is stored as 0.
          set->SetGachaNum(Scout::RecordInt(*response, "count"));
        }
        _result = Scout::RecordInt(*response, "result", RESULT_NONE);
        const Value* line = response->Find("serif");
        const Value* list = response->Find("get_chara_list");
        // "get_chara_list" holds packed ids joined by "|"; a list of two ids becomes two strings,
        // and an absent field an empty list.
        engine::Routine result = ExeResult(
            line ? line->ToText() : std::string(),
            list ? CommonText::SplitText(list->ToText(), "|") : std::vector<std::string>{});
        co_await result;
        if (_anim_callback_note) {
          if (engine::SceneObject* heart = _anim_callback_note->gameObject()->Find("heart")) {
            if (auto* number = heart->GetComponent<NumberDisp>()) number->updateDisp();
          }
        }
        // Played after ExeResult has ended, so the panel is already filled when the opening goes
        // out.
        if (_anim_start) _anim_start->Play("start_marika_out");
      }
    }
  }
  if (indicator) game->EndIndicatorPanel();
  // Reached after success, refusal and a failed request alike, so the back button works again in
  // each case.
  _loaded = true;
}

// Both arguments are taken by value, so they live in the routine's frame and survive its waits.
engine::Routine ScoutAokawaManager::ExeResult(std::string line, std::vector<std::string> charas) {
  const auto game = GameLib::GameMgr::GetInstance();
  const auto result = game->ScoutResultData;
  const auto entry = result && !result->_getList.empty() ? result->_getList.front() : nullptr;
  // ShowRarity and ShowOmake read the result without checking it again, so this test must stay
  // ahead of them.
  if (!entry) {
    engine::LogError("ScoutAokawaManager: the draw has no heroine");
    co_return;
  }
  const int32_t chara_id = entry->CharaId;
  const int32_t pose = entry->Pose;
  const int32_t costume = entry->Costume;
  game->ReadCharaProfDataRequest(chara_id);
  for (int frame = 0; frame < kProfileFrames && !game->GetCharaProfData(chara_id); ++frame) {
    co_await engine::NextFrame{};
  }
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The heroine and the icons are only requested here; the single wait on ASSET_KEY further down
  // covers them together.
  assets->StartLoadAsset_Chara(this, chara_id, pose, costume, ASSET_KEY);
  for (const std::string& packed : charas) {
    int32_t id = 0;
    // A piece that does not start with a number, such as an empty one, is skipped, and the other
    // icons still load.
    if (std::from_chars(packed.data(), packed.data() + packed.size(), id).ec != std::errc{}) {
      continue;
    }
    const Dict parts = StdChara::CharaFormat(id);
    assets->StartLoadAsset_CharaIcon(this, Scout::RecordInt(parts, "chara_id"),
                                     Scout::RecordInt(parts, "pose"),
                                     Scout::RecordInt(parts, "costume"), ASSET_KEY);
  }
  GameLib::GameAssetMgr* loads = assets.get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_KEY); }};

  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  const std::string name = master ? master->_name : std::string();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetChara(chara_id, pose, costume, static_cast<int32_t>(StdChara::FACE::BASIC), false,
                   false);
    navi->SetComment(name, line, true, chara_id, static_cast<int32_t>(StdChara::FACE::JOY), false,
                     1000, 0, std::nullopt, false, false);
    navi->StopEffectAll(true);
  }
  if (_text_name) _text_name->SetText(name);
  const GameLib::CharaProfData* profile = game->GetCharaProfData(chara_id);
  // The profile may still be missing after the short wait above; the voice actor's line is then
  // blank.
  if (_text_cv) _text_cv->SetText(profile ? profile->_voice_actor : std::string());
  ShowCostume(chara_id, pose, costume);
  engine::SetShown(_obj_result.get(), true);
  ShowRarity();
  engine::Routine bonus = ShowOmake();
  co_await bonus;
  ShowLeft();
}

void ScoutAokawaManager::ShowCostume(int32_t chara_id, int32_t pose, int32_t costume) {
  const auto row =
      GameLib::GameMgr::GetAppearanceData(chara_id, StdChara::CharaFormat(pose, costume));
  if (_text_appearance_name) _text_appearance_name->SetText(row ? row->_name : std::string());
  // The order has to match "param_1" to "param_4", and the loop below indexes this array by text,
  // so a fifth text would need a fifth value here.
  const int32_t bonus[] = {row ? row->_shoot : 0, row ? row->_dribble : 0, row ? row->_pass : 0,
                           row ? row->_technic : 0};
  for (size_t i = 0; i < _text_appearance_param.size(); ++i) {
    TextUnit* text = _text_appearance_param[i].get();
    if (!text) continue;
    engine::SceneObject* holder = text->gameObject()->parent();
    // The text's parent is switched, so its surroundings go too: a bonus of 12 shows "+12", a
    // bonus of 0 hides the whole holder.
    engine::SetShown(holder, bonus[i] >= 1);
    if (bonus[i] >= 1) text->SetText("+" + std::to_string(bonus[i]));
  }
  const auto skill = row ? GameLib::GameMgr::GetSkillData(row->_skill_id) : nullptr;
  if (_skill_rarity_emblem && skill) {
    _skill_rarity_emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  if (_text_skill_name) _text_skill_name->SetText(skill ? skill->_skill_name : std::string());
  if (_text_skill_cost) {
    // A cost exists for active skills; other kinds, or no skill at all, leave the text blank.
    // Blank texts are set on purpose, since a retry reuses the panel.
    const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
    _text_skill_cost->SetText(active ? active->GetCostStr() : std::string());
  }
}

void ScoutAokawaManager::ShowRarity() {
  const auto result = GameLib::GameMgr::GetInstance()->ScoutResultData;
  const auto& entry = result->_getList.front();
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(entry->CharaId);
  RarityEmblem* emblem = _rarity_emblem.get();
  AnimationCallback* note = _anim_callback_note.get();
  const auto& before = entry->PrevCharaData;
  // When the draw changed the rank experience, the emblem first shows the old rarity and switches
  // to the new one as the note's animation ends. With 100 before and 150 now, it starts from 100;
  // with equal values the current rarity shows at once.
  if (emblem && card && before && before->_rank_exp != card->_rank_exp) {
    emblem->SetRarity_fromExp(static_cast<int32_t>(before->_rank_exp));
    if (note) {
      // The callback runs frames later, so it holds object references it can test, and its own
      // copy of the card pointer, instead of raw pointers.
      engine::ObjRef<RarityEmblem> shown(emblem);
      engine::ObjRef<NaviChara> navi(_navi_chara.get());
      const bool rarity_up = _result == RESULT_RARITY_UP;
      note->SetCallbackAnimationFinish([shown, navi, card, rarity_up] {
        if (shown) shown->SetRarity(*card);
        if (rarity_up && navi) navi->SetEffect(NaviChara::EFFECT::RARITY_UP, true);
      });
    }
    return;
  }
  if (emblem && card) emblem->SetRarity(*card);
  // Drops a callback left by an earlier draw; otherwise, after a retry, it would set the emblem to
  // the former heroine's card.
  if (note) note->SetCallbackAnimationFinish(nullptr);
}

engine::Routine ScoutAokawaManager::ShowOmake() {
  // Held for the whole routine, because the reference to the first bonus and the lambda reading it
  // must stay valid across the wait.
  const auto result = GameLib::GameMgr::GetInstance()->ScoutResultData;
  ScoutAokawaOmakeUnit* omake = _omake.get();
  if (!omake) co_return;
  if (result->_omakeAry.empty()) {
    engine::SetShown(omake->gameObject(), false);
    co_return;
  }
  const auto& first = result->_omakeAry.front();
  const auto value = [&first](const char* key) {
    const auto it = first.find(key);
    // A missing field reads as 0 and does not stop the display.
    return it == first.end() ? 0 : it->second;
  };
  const std::string object = ObjectManager::EncodeObject(value("type"), value("id"), value("num"));
  ReadStatus status;
  // A bonus that cannot be loaded is logged, and the routine goes on, so the remaining count is
  // still shown.
  if (!ObjectManager::StartLoadAsset(object, this, ASSET_KEY, status)) {
    engine::LogError("ScoutAokawaManager: bonus " + object + ": " + status.error());
  }
  GameLib::GameAssetMgr* loads = GameLib::GameAssetMgr::GetInstance().get();
  co_await engine::WaitUntil{[loads] { return loads->IsEndLoadAsset(ASSET_KEY); }};
  engine::SetShown(omake->gameObject(), true);
  omake->SetIcon(value("type"), value("id"), value("num"));
}

void ScoutAokawaManager::ShowLeft() {
  GameLib::ScoutPlayData* play = Play();
  const auto* set = play ? dynamic_cast<const GachaVer5Data*>(play->_gachaData.get()) : nullptr;
  // Without a play, or with a set of another kind, nothing counts as left and the retry button is
  // hidden. With 3 left, the button shows and the number reads 3.
  const int32_t left = set ? set->GetRemainNum() : 0;
  if (_button_retry) engine::SetShown(_button_retry->gameObject(), left >= 1);
  if (left >= 1 && _num_left_count) _num_left_count->SetNum(static_cast<int64_t>(left));
}

void ScoutAokawaManager::ExeScoutRetry() {
  // Cleared here as well as in ExeScoutStart, so the back button is blocked from the moment the
  // retry is confirmed.
  _loaded = false;
  StartRoutine(ExeScoutStart(true), "ExeScoutStart");
  if (_confirm_gacha) _confirm_gacha->Off();
}

void ScoutAokawaManager::OpenError(const std::string& message) {
  ConfirmBase* error = _confirm_error.get();
  if (!error) return;
  error->On();
  if (auto* text = CommonScene::GetFindGameObjComponent_formPath<TextUnit>(
          error->gameObject(), "Dialog/text_error_message")) {
    text->SetText2(message);
  }
}

void ScoutAokawaManager::BackButtonFuncSub() {
  // Ignored while a draw runs, so the player cannot leave between sending the request and seeing
  // its result.
  if (_loaded) CommonManager::BackButtonFuncSub();
}

void ScoutAokawaManager::DestoryScene() {
  // Goes through the same list InitScene_Step2 loaded, so each sound loaded there is unloaded
  // here. The scene's own sounds and pictures are let go before the base class ends the scene.
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  NaviChara::ReleaseAssetSerifData();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  CommonManager::DestoryScene();
}

}  // namespace Gacha
