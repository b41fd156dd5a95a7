/*
 * Runs the tutorial's heroine screen as a fixed series of steps on one scroll list: her card, a
 * training, a present, a costume change and a closing help dialog that leads on to a story scene.
 * DataRoutine fetches the heroine and her training menu, and the second start-up stage needs both
 * before it can load assets and prepare the results. After that StepNext is the way forward: it
 * raises _step, moves the list and lets InitStep fill the new page. Dialogs and widgets report
 * back through callbacks, and the results they show are built here from the fetched card and the
 * masters.
 */
#include "chara/tutorial/TutorialCharaManager.h"

#include <optional>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/ConfirmCharaHelp.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/training/CharaTrainingMenuUnit.h"
#include "chara/detail/training/ConfirmCharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingResult.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "chara/growth/present/CharaPresent.h"
#include "chara/growth/present/ConfirmCharaPresent.h"
#include "chara/growth/present/ConfirmCharaResult.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneInterruptController.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "navi/navi/NaviChara.h"
#include "net/codec/CastMethod.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "story/player/StdAdv.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"
#include "ui/window/YesNoWindow.h"

PITCH_REGISTER_COMPONENT(TutorialCharaManager)

namespace {

using GameLib::TrainingData::TrainingMenuContainer;
using GameLib::TrainingData::TrainingUserData;

constexpr int32_t kFooterTypeChara = 1;
constexpr int32_t kParamCount = 6;
// The costume the tutorial puts on, "0001": pose 0, costume 1.
constexpr int32_t kAppearancePose = 0;
constexpr int32_t kAppearanceCostume = 1;
// "se_0021" to "se_0037", then four more.
std::vector<std::string> LoadSe() {
  // Every number from 21 to 37 has two digits, so the fixed "se_00" prefix gives four-digit names
  // without padding. Loading and unloading both walk this list, which keeps them matched.
  std::vector<std::string> names;
  for (int n = 21; n <= 37; ++n) names.push_back("se_00" + std::to_string(n));
  for (const char* extra : {"se_0103", "se_0105", "se_0109", "se_0113"}) names.push_back(extra);
  return names;
}

// Makes a dialog from a template under the given parent and returns its component. The result is
// null, with a log entry, when the template or the component is missing, so callers check it
// before wiring callbacks.
template <class T>
T* MakeDialog(const char* path, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Instantiate(path, parent);
  T* dialog = made ? made->GetComponent<T>() : nullptr;
  if (!dialog) {
    engine::LogError(std::string("TutorialCharaManager: no dialog from ") + path);
    return nullptr;
  }
  // Found by its template's name, as the dialogs placed in the layout are.
  const std::string_view name(path);
  // "Prefabs/Confirm/DialogCharaTrainingResult" becomes "DialogCharaTrainingResult". A path
  // without a slash is kept whole, since npos + 1 wraps to 0.
  made->SetName(std::string(name.substr(name.rfind('/') + 1)));
  return dialog;
}

// Null when the installed footer manager is of another type or absent, so the footer steps are
// skipped rather than failing.
MenuHiddenFooter_Chara* CharaFooter() {
  auto* footers =
      dynamic_cast<MenuHiddenFooterManager*>(GameLib::GameMgr::GetInstance()->GetFooterManager());
  return footers ? footers->GetCreateFooter_Chara() : nullptr;
}

}  // namespace

TutorialCharaManager::TutorialCharaManager() = default;
TutorialCharaManager::~TutorialCharaManager() = default;

void TutorialCharaManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll, _bg);
  // The template fields count from 1 and the array from 0: "_1_navi_chara" fills _navi_chara[0],
  // the card of step 0.
  for (size_t i = 0; i < _navi_chara.size(); ++i)
    reader.Bind("_" + std::to_string(i + 1) + "_navi_chara", _navi_chara[i]);
  PITCH_BIND_PARTS(reader, _1_chara_info, _2_training_menu, _2_button_training, _2_confirm_training,
                   _3_present_item, _4_appearance, _4_confirm_help);
}

// --- start-up ----------------------------------------------------------------------------------

void TutorialCharaManager::InitScene() {
  if (_bg) _bgAry.emplace_back(_bg.get());
  // The routine goes on over later frames, so nothing below may count on the heroine's data being
  // there.
  StartRoutine(DataRoutine(), "DataRoutine");
  const auto game = GameLib::GameMgr::GetInstance();
  game->SetActiveMenu(true);
  game->InitFooterManager(kFooterTypeChara);
  if (MenuHiddenFooter_Chara* footer = CharaFooter()) footer->SetActiveExStatusBtn(false);
  if (ScrollControl* scroll = _scroll.get(); scroll && scroll->gameObject()->activeInHierarchy()) {
    scroll->Init(0, true);
    scroll->ScrollIn(0);
  }
}

// Fetches the tutorial heroine and her training menu, and sets _loaded only when both are usable.
// Every failure leaves the routine early with _loaded untouched and no card stored, which is why
// InitStep and the dialog openers test _chara_data.
engine::Routine TutorialCharaManager::DataRoutine() {
  const auto menus = GameLib::TrainingMenuParamHolder::GetInstance();
  // The character screens may hold the master already; it is released at the scene's end.
  if (!menus->IsRead()) {
    if (ReadStatus read = menus->ReadData(); !read.ok())
      engine::LogError("TutorialCharaManager: the training menu master does not read: " +
                       read.error());
  }
  Dict fields;
  fields.Set("chara_id", std::to_string(_chara_id));
  fields.Set("menu", std::to_string(_menu));
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH), &fields);
  _http_loader->StartRequest();
  // The routine holds its own reference across the frames it waits, so the loader and the response
  // inside it outlive any change to the member.
  const std::shared_ptr<HttpLoader> loader = _http_loader;
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown the request layer's panel; the scene does not start.
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(REQUEST_KEY);
  if (!response) co_return;
  ReadStatus status;
  const Value* record = response->Find("chara_data");
  auto card = record && record->IsDict()
                  ? std::make_shared<StdChara::CharaDataEx>(record->AsDict(), status)
                  : nullptr;
  const Value* training = response->Find("training_menu");
  // A missing or malformed block gives -1, which skips the master lookup and ends in the error
  // panel below.
  const int32_t menu_id = training && training->IsDict()
                              ? CastMethod::GetInt(training->AsDict(), "menu", -1, status)
                              : -1;
  const auto master = menu_id >= 0 ? menus->GetData(menu_id) : nullptr;
  // One status collects the errors of both the card and the menu id, so it is checked only after
  // both have been read.
  if (!card || !status.ok() || !master) {
    GameLib::ErrorPanelCtrl::GetInstance()->StartUnreadableAnswerPanel(
        "TutorialCharaManager: the tutorial heroine does not read: " +
        (status.ok() ? std::string("no card or training menu") : status.error()));
    co_return;
  }
  // Pairs a user-side menu entry, made up here from the card's _man_id, with its master row,
  // because the menu widget and the confirm dialog take the two as one container.
  _training_menu_container = std::make_shared<TrainingMenuContainer>(
      std::make_shared<TrainingUserData::TrainingMenu>(card->_man_id, master->_menu, DateTime{}),
      master);
  // The card shows the values before the training it is about to do.
  for (int32_t k = 0; k < kParamCount; ++k) {
    // The answer already includes the training, so the gain is taken off here and shown again by
    // the result. A value of 120 with a gain of 20 appears as 100 first. Parameters the menu does
    // not raise count as 0 and stay as they are.
    const int32_t gain = master->_param.contains(k) ? master->_param.at(k) : 0;
    card->_param[k] -= gain;
    card->_base_param[k] -= gain;
  }
  _chara_data = std::move(card);
  // Set last, so the flag is never true without the container and the card in place.
  _loaded = true;
}

// Creates the dialogs that are not in the layout and ties each one to the step it finishes. They
// are opened later by the widgets' callbacks, so the wiring has to exist before the player can
// reach those pages.
void TutorialCharaManager::StartScene() {
  if (Chara::ConfirmCharaTraining* confirm = _2_confirm_training.get()) confirm->Init(this, true);
  // The callbacks hold a checked reference instead of a bare this, so one that fires after the
  // manager has gone does nothing.
  engine::ObjRef<TutorialCharaManager> self(this);
  auto step_next = [self] {
    if (self) self->StepNext();
  };
  _2_confirm_result = MakeDialog<Chara::ConfirmCharaTrainingResult>(
      "Prefabs/Confirm/DialogCharaTrainingResult", gameObject());
  if (_2_confirm_result) _2_confirm_result->Init(this, ASSET_CTRL_KEY, step_next);
  _3_confirm_present =
      MakeDialog<Chara::ConfirmCharaPresent>(Chara::CharaPresent::CONFIRM_TEMPLATE, gameObject());
  // The present page is a chain: confirming opens the result dialog, and that dialog's close
  // button moves to the next step.
  if (_3_confirm_present)
    _3_confirm_present->Init(true, [self] {
      if (self) self->OpenConfirmCharaPresentResult();
    });
  _3_confirm_result =
      MakeDialog<Chara::ConfirmCharaResult>(Chara::CharaPresent::RESULT_TEMPLATE, gameObject());
  if (_3_confirm_result) {
    _3_confirm_result->Init();
    _3_confirm_result->SetFunctionCloseButton(step_next);
  }
  if (Chara::ConfirmCharaHelp* help = _4_confirm_help.get()) {
    help->Init();
    help->SetCloseAction([self] {
      if (self) self->EndCharaTutorial();
    });
  }
}

// Starts the loads without waiting for them. The assets share ASSET_CTRL_KEY, which
// IsStartSceneOK_Step2 polls and DestoryScene releases, so an asset added under another key would
// be neither waited for nor freed here.
void TutorialCharaManager::InitScene_Step2() {
  LoadBGAsset(ASSET_CTRL_KEY);
  NaviChara::LoadSerifData(this, {{._charaId = _chara_id, ._isUsersChara = true}});
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara(this, _chara_id, 0, 0, ASSET_CTRL_KEY);
  // Both costumes are requested up front, 0/0 and the 0/1 that AppearanceRoutine puts on, so the
  // change needs no load in the middle of the page.
  assets->StartLoadAsset_Chara(this, _chara_id, kAppearancePose, kAppearanceCostume,
                               ASSET_CTRL_KEY);
  assets->StartLoadAsset_CharaIcon(this, _chara_id, 0, 0, ASSET_CTRL_KEY);
  for (int32_t item : {801, _present_item}) assets->StartLoadAsset_Item(this, item, ASSET_CTRL_KEY);
  for (const std::string& se : LoadSe()) AudioManager::LoadSe(se);
}

// Waits for the serif data and the keyed assets; the sound effects are not part of the check.
bool TutorialCharaManager::IsStartSceneOK_Step2() {
  return !NaviChara::IsLoadingSerifData() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

// ParamInit reads the card and the training container without testing them, so this stage must not
// run before DataRoutine has succeeded.
void TutorialCharaManager::StartScene_Step2() {
  SetupBG();
  ParamInit();
}

// Prepares the training result in advance from the card and the menu master, then fills the first
// page. It must run after DataRoutine has taken the gains off, since it records those lowered
// values as the starting point.
void TutorialCharaManager::ParamInit() {
  _training_data = TrainingUserData{};
  _training_result_data = {};
  for (int32_t k = 0; k < kParamCount; ++k) {
    // Both lists are filled by position, one entry per parameter with 0 for a missing one, so
    // index k means the same parameter in each. With the card lowered to 100 and a gain of 20, the
    // entries are 100 and 20.
    _training_result_data._exe_chara_param.push_back(
        _chara_data->_param.contains(k) ? _chara_data->_param.at(k) : 0);
    const auto& gains = _training_menu_container->_masterData->_param;
    _training_result_data._param_up.push_back(gains.contains(k) ? gains.at(k) : 0);
  }
  _training_result_data._result = 1;
  _training_result_data._token_flg = 0;
  _training_result_data._staff_chara_id = -1;
  _training_result_data._leagueGameNumBefore = 1;
  _present_item_data = ItemManager::GetItemData(_present_item);
  // This is the card's own costume record and not a copy, so the favour and lock that step 3
  // writes are seen through the card as well.
  _appearance_data = _chara_data->_now_appearance_user_data;
  InitStep();
  if (_scroll) _scroll->ListMoveIndex(_step, 0);
}

// --- steps -------------------------------------------------------------------------------------

void TutorialCharaManager::ShowCard(NaviChara* navi) const {
  if (navi && _chara_data)
    navi->SetChara(*_chara_data, static_cast<int32_t>(StdChara::FACE::BASIC), false);
}

// Each call moves exactly one step, so an event must reach it once; a second call would skip a
// page. Steps beyond the last one match no case in InitStep and do nothing.
void TutorialCharaManager::StepNext() {
  ++_step;
  if (_scroll) _scroll->ListMoveIndex(_step, 0);
  InitStep();
}

// Fills the page of the current step and hooks up the widget that leads on from it. Pages are
// filled on arrival and not all at once, because later ones show what earlier steps changed on the
// card, such as the favour after the present.
void TutorialCharaManager::InitStep() {
  if (!_chara_data) return;
  engine::ObjRef<TutorialCharaManager> self(this);
  switch (_step) {
    case 0:
      // On the first page the way forward is the footer's training button, not a widget of the
      // page.
      if (MenuHiddenFooter_Chara* footer = CharaFooter())
        footer->SetTrainingBtnAction([self] {
          if (self) self->StepNext();
        });
      ShowCard(_navi_chara[0].get());
      if (_1_chara_info) _1_chara_info->SetParam(_chara_data, 0);
      break;
    case 1:
      ShowCard(_navi_chara[1].get());
      Chara::Parts::Bind(_2_button_training, [self] {
        if (self) self->OpenConfirmTraining();
      });
      if (_2_training_menu) {
        _2_training_menu->Init();
        // The callback ignores its arguments and reads the state back from the unit, so the button
        // follows what the menu row really shows.
        _2_training_menu->SetTrainingMenu(
            _training_menu_container, 0,
            [self](const std::shared_ptr<TrainingMenuContainer>&, bool, bool) {
              if (self) self->UpdateTrainingState();
            });
      }
      // Sets the button for the row's starting state, as the callback has not been asked for it
      // yet.
      UpdateTrainingState();
      break;
    case 2:
      ShowCard(_navi_chara[2].get());
      if (_3_present_item) {
        _3_present_item->Init(true, [self] {
          if (self) self->OpenConfirmCharaPresent();
        });
        _3_present_item->UpdateData(_present_item_data, *_chara_data, nullptr, _present_item_num);
      }
      break;
    case 3: {
      if (_appearance_data) {
        // Gives the costume record its full favour and clears its lock before the page is drawn,
        // so the unit shows it as available. Without a master row the favour keeps its value, but
        // the lock is still cleared.
        if (auto row = CharaMasters::GetAppearanceData(_chara_id, _appearance_data->Appearance()))
          _appearance_data->_favor = row->MaxFavor();
        _appearance_data->_lock = 0;
      }
      ShowCard(_navi_chara[3].get());
      if (_4_appearance)
        _4_appearance->Init(
            [self](const StdChara::AppearanceUserData&) {
              if (self) self->ChangeAppearance();
            },
            _appearance_data, false, *_chara_data, nullptr, true);
      break;
    }
    case kLastStep:
      // Closing this dialog runs EndCharaTutorial, which leaves the scene.
      if (_4_confirm_help) _4_confirm_help->Open(Chara::ConfirmCharaHelp::TYPE::COSTUME);
      break;
    default:
      break;
  }
}

// The training button is shown only while the menu row is switched on, so the confirm dialog
// cannot be opened from it without a chosen training. A missing menu counts as off.
void TutorialCharaManager::UpdateTrainingState() {
  const bool on = _2_training_menu &&
                  _2_training_menu->GetTraining() == Chara::CharaTrainingMenuUnit::BUTTON_STATE::ON;
  if (_2_button_training) _2_button_training->SetActive(on);
}

// The end of a tutorial overlay counts as one step, whichever overlay it was. AppearanceRoutine
// relies on this and does not step by itself while an overlay is running.
void TutorialCharaManager::EndSceneTutorial(const std::string& /*scene_name*/, int /*scene_num*/) {
  StepNext();
}

// --- what the widgets call -------------------------------------------------------------------

void TutorialCharaManager::OpenConfirmTraining() {
  if (_2_confirm_training && _chara_data)
    _2_confirm_training->Open(_chara_data, {_training_menu_container});
}

void TutorialCharaManager::OpenConfirmTrainingResult(
    const GameLib::TrainingData::TrainingResult& /*result*/,
    const std::vector<std::string>& /*ssp_names*/) {
  // The result passed in is ignored; the dialog gets the one ParamInit prepared, and the name
  // comes from the menu master.
  if (!_2_confirm_result || !_chara_data) return;
  _2_confirm_result->Open(_training_result_data, _chara_data, nullptr,
                          {_training_menu_container->_masterData->_ssp_name});
}

void TutorialCharaManager::OpenConfirmCharaPresent() {
  if (_3_confirm_present && _chara_data)
    _3_confirm_present->Open(-1, _present_item, nullptr, _chara_data, _present_item_num);
}

// Applies the present to the card and shows it against a copy from before. The order matters: the
// copy is made first, then gets its own costume record, and only then is the favour changed.
void TutorialCharaManager::OpenConfirmCharaPresentResult() {
  if (!_3_confirm_result || !_chara_data) return;
  // The result compares with the card as it was, which keeps its own costume record.
  std::shared_ptr<StdChara::CharaDataEx> before = _chara_data->Clone();
  if (const auto& now = _chara_data->_now_appearance_user_data) {
    // If both cards pointed to one record, the new favour would appear on each side and the dialog
    // would show no change.
    before->_now_appearance_user_data = std::make_shared<StdChara::AppearanceUserData>(*now);
    // The present's effect replaces the favour and is not added to it: an effect of 50 gives 50,
    // whatever the value was.
    if (_present_item_data) now->_favor = _present_item_data->_effect;
  }
  _3_confirm_result->Open(_chara_data, _present_item, std::nullopt, before);
}

void TutorialCharaManager::ChangeAppearance() {
  StartRoutine(AppearanceRoutine(), "AppearanceRoutine");
}

// Puts the tutorial costume on. The card takes the new pose and costume at once, but the figure is
// redrawn only after the effect has run for _wait_time, together with the sound. The costume unit
// is then hidden, so the change cannot be started again from it. The card is used unchecked, which
// holds because InitStep sets up this callback only when there is one.
engine::Routine TutorialCharaManager::AppearanceRoutine() {
  _chara_data->_pose = kAppearancePose;
  _chara_data->_costume = kAppearanceCostume;
  if (NaviChara* navi = _navi_chara[3].get()) navi->SetEffect(NaviChara::EFFECT::OTHER, true);
  co_await engine::WaitSeconds{_wait_time};
  AudioManager::PlaySe("se_0103");
  ShowCard(_navi_chara[3].get());
  if (_4_appearance) _4_appearance->gameObject()->SetActive(false);
  // The overlay's end moves on from the costume; an install without one must not hold the
  // player on this page.
  if (!SceneTutorialManager::GetInstance()->IsTutorialNow()) StepNext();
}

// Records the opening's progress and queues the follow-up before the story scene is loaded.
// LoadLevel comes last because it starts the move away from this scene.
void TutorialCharaManager::EndCharaTutorial() {
  OpeningTutorial::GetInstance()->SetStartOpeningStep(
      OpeningTutorial::OpeningTutorialStep::Training);
  // The guide to the club opens on the way out, once the opening's lessons are over.
  if (auto* interrupts = GameLib::GameMgr::GetInstance()->GetSceneInterruptController())
    interrupts->AddInterruptType(
        SceneInterrupt::Interrupt::InterruptGenerator::InterruptType::AfterTutorial);
  Adv::StdAdv::LoadLevel(END_SCENARIO, std::string("login_bonus_v5"), 0.2f, -0.2f);
}

// --- leaving -----------------------------------------------------------------------------------

void TutorialCharaManager::BackButtonFuncSub() {
  if (WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this)) {
    // A negative layer means the name is not defined, and the window then keeps its own layer.
    const int layer = engine::Layers::NameToLayer("TutorialSprite");
    if (layer >= 0) Common::SetLayer2(window->gameObject(), layer);
  }
}

// Gives back what the start-up took: the menu master, the sounds, the keyed assets and the serif
// data. The base class's teardown runs last, after this scene's own resources are released.
void TutorialCharaManager::DestoryScene() {
  GameLib::TrainingMenuParamHolder::GetInstance()->ReleaseData();
  for (const std::string& se : LoadSe()) AudioManager::UnloadSe(se);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

// Registers the component and the function that builds the scene from its layout template.
void RegisterTutorialCharaScene() {
  PITCH_LINK_COMPONENT(TutorialCharaManager);
  engine::RegisterScene(TutorialCharaManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(TutorialCharaManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("TutorialCharaManager: no layout ") +
                       TutorialCharaManager::LAYOUT_TEMPLATE);
      // Without the layout the scene still gets a bare object with the manager on it. Its widget
      // references then stay unbound, which is why they are tested before use throughout the
      // class.
      root = engine::CreateObject("TutorialCharaManager");
      root->AddComponent<TutorialCharaManager>();
    }
    root->SetName("TutorialCharaManager");
  });
}
