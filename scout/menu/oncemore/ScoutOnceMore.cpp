/*
 * Offers another draw from the same set after a scout result, in a dialog that is built in two
 * stages. OfferOnceMore makes the dialog or finds the existing one; Init looks up the children and
 * requests the sheets, and Update waits for the loads before it runs Setup and opens. Setup makes
 * the offer data for the set's kind and fills the buttons, counters and marks from it, so the
 * Setup helpers rely on that data being there. A chosen draw goes through the confirmation dialog
 * to PlayGacha, which leaves the play in GameMgr and loads the draw scene.
 */
#include "scout/menu/oncemore/ScoutOnceMore.h"

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "display/DisplayServices.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonText.h"
#include "scout/menu/ScoutHelp.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/counter/CanvasItemNum.h"
#include "scout/menu/counter/CanvasUserNovaHeartDialog.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/data/ScoutStock.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "scout/menu/oncemore/ScoutOnceMoreData.h"
#include "scout/menu/screen/GachaVer5Controll.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(ScoutOnceMore)

namespace {

constexpr const char* kSheets[] = {
    "scout/scout_icon_Delay.png", "scout/scout_lumentown_Delay.png", "luneFoutain/luneFoutain.png",
    "common/c32_ui_v5.png",       "scout_ver5/scout_ver5.png",       "common/kasumi.png",
    "common/hotaru.png"};

// A button missing from the template is logged by name, and its wrapper is still initialised, with
// null, so the other buttons go on being set up.
void InitBtn(GachaVer5Btn& btn, engine::SceneObject* buttons, const char* name) {
  engine::SceneObject* obj = buttons ? buttons->Find(name) : nullptr;
  if (!obj) engine::LogError(std::string("ScoutOnceMore: no button \"") + name + "\"");
  btn.Init(obj);
}

int64_t Held(int32_t item_id) {
  return DisplayServices::Get().GetItemNum(std::to_string(item_id));
}

}  // namespace

void ScoutOnceMore::OfferOnceMore(std::shared_ptr<GameLib::ScoutGachaData> set,
                                  std::shared_ptr<GameLib::ScoutResultData> result) {
  // A dialog already in the world is reused with the set and result it was first given; the
  // arguments are used only when a new one is made.
  ScoutOnceMore* dialog = engine::FindObjectOfType<ScoutOnceMore>();
  if (!dialog) {
    engine::SceneObject* obj = engine::Instantiate(kTemplate);
    dialog = obj ? obj->GetComponent<ScoutOnceMore>() : nullptr;
    auto gacha = std::dynamic_pointer_cast<GachaVer5Data>(std::move(set));
    if (!dialog || !gacha) {
      engine::LogError("ScoutOnceMore: the draw-again dialog could not be made");
      return;
    }
    // Set before Init so that the page opener is in place by the time Setup wires the detail
    // buttons.
    dialog->SetOpenDetail(&OpenScoutHelpPage);
    dialog->Init(std::move(gacha), std::move(result));
  }
  // A dialog that is set up opens at once. Otherwise only the wish to open is noted, and Update
  // acts on it when the loads have ended.
  if (dialog->_isSetup) {
    dialog->Open();
  } else {
    dialog->_openWhenReady = true;
  }
}

void ScoutOnceMore::Init(std::shared_ptr<GachaVer5Data> set,
                         std::shared_ptr<GameLib::ScoutResultData> result) {
  _gachaVer5Data = std::move(set);
  engine::SceneObject* dialog = gameObject()->Find("dialog");
  _dialog = dialog;
  // Without this child _dialog stays null, and Update then never gets as far as Setup.
  if (!dialog) {
    engine::LogError("ScoutOnceMore: no \"dialog\"");
    return;
  }
  engine::SceneObject* buttons = dialog->Find("scout_button");
  InitBtn(_gachaBtn_Single, buttons, "btn_1scout");
  InitBtn(_gachaBtn_Multi, buttons, "btn_10scout");
  InitBtn(_gachaBtn_Single2, buttons, "btn_ticket_scout");
  InitBtn(_gachaBtn_SingleDiscount, buttons, "btn_discount_scout");
  InitBtn(_gachaBtn_Sora, buttons, "btn_scout_sora");
  InitBtn(_luneData._gachaBtn_Single, buttons, "btn_1scout_lune");
  InitBtn(_luneData._gachaBtn_Multi, buttons, "btn_10scout_lune");
  _scoutAboutParent = dialog->Find("scout_about");
  _detailBtn = ScoutPart<ButtonAction2>(dialog, "scout_about/btn_scout_about");
  _detailBtn2 = ScoutPart<ButtonAction2>(dialog, "scout_about/btn_scout_contents");
  _luneData._aboutParent = dialog->Find("scout_about_lune");
  _luneData._detailBtn = ScoutPart<ButtonAction2>(dialog, "scout_about_lune/btn_detail");
  _luneData._luneSceneBtn = ScoutPart<ButtonAction2>(dialog, "scout_about_lune/btn_lunetop");
  // Hidden until the kind of set is known; SetupLune shows it for a lune set.
  engine::SetShown(_luneData._aboutParent.get(), false);
  _luneData._soldOutObj = dialog->Find("scout_button/soldout_lune");
  _imageSoldOut = ScoutPart<engine::UIImage>(dialog, "scout_button/soldout");
  _scoutPassObject.Init(dialog->Find("scout_button/btn_1scout/FreeScout/scoutPass"));
  _scoutCampaignObject.Init(dialog->Find("scout_button/btn_1scout/FreeScout/FreeCampaignPass"));
  _objCompensation = dialog->Find("scout_button/btn_10scout/compensation");
  _nameText = ScoutPart<TextUnit>(dialog, "baloon/_dytext");
  _charaObj = dialog->Find("kasumi");
  _luneData._charaObj = dialog->Find("lune");
  _textFreeNovaHeartNum = ScoutPart<TextUnit>(dialog, "novaHeart/textFreeNH");
  _textPayNovaHeartNum = ScoutPart<TextUnit>(dialog, "novaHeart/textPayNH");
  _btnNovaHeart = ScoutPart<ButtonAction2>(dialog, "novaHeart/btn_NovaHeart_buy");
  _canvasItemNum = ScoutPart<CanvasItemNum>(dialog, "other_Required_number");
  if (CanvasItemNum* counter = _canvasItemNum.get()) counter->Init();
  _closeBtn = ScoutPart<ButtonAction2>(dialog, "ButtonClose");
  _scoutResultData = std::move(result);

  // The draw just made has changed what remains, so the count from the result is written to the
  // set here, before Setup builds the offer from that set.
  if (_gachaVer5Data && _scoutResultData) {
    _gachaVer5Data->SetRemainNum(_scoutResultData->_remainNum);
  }
  _scoutCampaignDataM = GachaVer5DataManager::LoadActiveCampaignRow();
  // Requested now because Setup takes sprites from DelaySprite; IsInitEnd holds Setup back until
  // the loading is over.
  for (const char* sheet : kSheets) DelaySprite::RequestLoadImg(sheet);

  _gachaVer5PlayDialog = ScoutPart<GachaVer5PlayDialog>(gameObject(), "Canvas_scout_dialog");
  if (GachaVer5PlayDialog* play = _gachaVer5PlayDialog.get()) play->Init();
  _canvasUserNovaHeartDialog =
      ScoutPart<CanvasUserNovaHeartDialog>(gameObject(), "Canvas_nova_heart_dialog");
  // The heart dialog is initialised first and then hidden, and a press on the "novaHeart" counts
  // opens it. The buy button inside the same group is wired separately in SetupUseItem and leads
  // to the shop.
  if (CanvasUserNovaHeartDialog* hearts = _canvasUserNovaHeartDialog.get()) {
    hearts->Init();
    hearts->gameObject()->SetActive(false);
    if (auto* counts = ScoutPart<ButtonAction2>(dialog, "novaHeart")) {
      counts->ResetActionFunction();
      counts->AddActionFunction([this] {
        if (CanvasUserNovaHeartDialog* open = _canvasUserNovaHeartDialog.get()) open->Open();
      });
    }
  }
  if (ButtonAction2* close = _closeBtn.get()) {
    close->ResetActionFunction();
    close->AddActionFunction([this] { Close(); });
  }
}

// Both loaders must be idle: the sprite sheets requested in Init and the data loader.
bool ScoutOnceMore::IsInitEnd() const {
  return !DelaySprite::isNowLoading() && DataLoaderMgr::GetInstance()->isLoadingEnd();
}

void ScoutOnceMore::Setup() {
  if (!_scoutOnceMoreData) {
    _scoutOnceMoreData = ScoutOnceMoreDataFactory::CreateScoutOnceMoreData(_gachaVer5Data);
  }
  // Leaving here keeps _isSetup false, so the dialog does not open. Everything below reads the
  // offer, so this check has to stay ahead of the helpers.
  if (!_scoutOnceMoreData) {
    engine::LogError("ScoutOnceMore: no draw-again offer for this scout kind");
    return;
  }
  const ScoutOnceMoreData& data = *_scoutOnceMoreData;
  const GachaVer5UnitData& unit = data.Unit();
  SetupUseItem();
  _gachaBtn_Single.Setup(unit.GetGachaBtnData_Single(), false);
  _gachaBtn_Single2.Setup(unit.GetGachaBtnData_Single2(), true);
  _gachaBtn_SingleDiscount.Setup(unit.GetGachaBtnData_SingleDiscount(), false);
  _gachaBtn_Multi.Setup(unit.GetGachaBtnData_Multi(), false);
  _gachaBtn_Sora.Setup(unit.GetGachaBtnData_Sora(), false);
  _luneData._gachaBtn_Single.Setup(data.GetGachaBtnData_Lune_Single(), false);
  _luneData._gachaBtn_Multi.Setup(data.GetGachaBtnData_Lune_Multi(), false);
  SetupDetailBtn(_detailBtn.get(), unit.GetDetailUrl());
  SetupDetailBtn(_detailBtn2.get(), unit.GetDetailUrl2());
  SetupLune();
  SetupName();
  SetupSoldOut();
  SetupCharaObj();
  SetupFreeScout();
  engine::SetShown(_objCompensation.get(), unit.IsCompensation());
  // A play started from the offer comes back through this callback to the confirmation dialog. The
  // callback holds a plain this, so the dialog must be alive when it is called.
  _scoutOnceMoreData->SetPlayGacha(
      [this](std::shared_ptr<GameLib::ScoutPlayData> play) { OpenPlayDialog(std::move(play)); });
  // Set last, since Update and OfferOnceMore take it to mean that the dialog can be opened as it
  // is.
  _isSetup = true;
}

void ScoutOnceMore::SetupUseItem() {
  if (TextUnit* text = _textFreeNovaHeartNum.get()) {
    text->SetText(CommonText::GetValueCommaStr(Held(ItemManager::ITEM_ID::NOVA_BALL_FREE)));
  }
  if (TextUnit* text = _textPayNovaHeartNum.get()) {
    text->SetText(CommonText::GetValueCommaStr(Held(ItemManager::ITEM_ID::NOVA_BALL_PAY)));
  }
  if (ButtonAction2* buy = _btnNovaHeart.get()) {
    buy->AddActionFunction([] {
      FadeManager::GetInstance()->LoadLevel(GachaVer5PlayDialog::kShopScene, 0.2f, -0.2f, false);
    });
  }
  CanvasItemNum* counter = _canvasItemNum.get();
  if (!counter) return;
  // An id of -1 means the set has no second item: the counter is hidden and neither its number nor
  // its icon is looked up.
  const int32_t item = _scoutOnceMoreData->Unit().GetSubItemId();
  engine::SetShown(counter, item != -1);
  if (item == -1) return;
  counter->SetNum(GachaVer5Controll::ToLimitedNumStr(item, ScoutStock::GetStock(item)));
  counter->SetIcon(DelaySprite::GetSprite(
      GachaVer5BtnData::kIconSheet, std::to_string(ItemManager::GetImageId_fromItemId(item))));
}

void ScoutOnceMore::SetupDetailBtn(ButtonAction2* btn, const std::string& url) {
  SetupScoutDetailButton(btn, url, &_openDetail);
}

// Chooses between the two "about" groups. For other kinds the lune group and its sold-out mark are
// hidden and the common group is left as it is; for a lune set the groups swap, and the lune group
// gets its own detail link and a button to the lune scene.
void ScoutOnceMore::SetupLune() {
  if (!_scoutOnceMoreData->IsLune()) {
    engine::SetShown(_luneData._aboutParent.get(), false);
    engine::SetShown(_luneData._soldOutObj.get(), false);
    return;
  }
  engine::SetShown(_scoutAboutParent.get(), false);
  engine::SetShown(_luneData._aboutParent.get(), true);
  if (ButtonAction2* scene = _luneData._luneSceneBtn.get()) {
    scene->ResetActionFunction();
    scene->AddActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel(kLuneScene, 0.2f, -0.2f, false); });
  }
  SetupDetailBtn(_luneData._detailBtn.get(), _scoutOnceMoreData->GetLuneDetailUrl());
}

void ScoutOnceMore::SetupName() {
  TextUnit* text = _nameText.get();
  if (!text) return;
  // Fills the two marks of the question one after the other: a lune set called "Stars" puts
  // "Stars" for #NAME# and "Wish" for #DO#, while another kind gets "Pull".
  std::string question =
      GachaVer5Paths::Replace(SCOUT_NAME, "#NAME#", _scoutOnceMoreData->GetName());
  question = GachaVer5Paths::Replace(std::move(question), "#DO#",
                                     _scoutOnceMoreData->IsLune() ? "Wish" : "Pull");
  text->UseMarkup();
  text->SetText(question);
}

// Each kind has its own sold-out mark, so the mark of the other kind is always hidden. The common
// one takes its sprite from the unit, and only when the set is sold out.
void ScoutOnceMore::SetupSoldOut() {
  const GachaVer5UnitData& unit = _scoutOnceMoreData->Unit();
  if (_scoutOnceMoreData->IsLune()) {
    engine::SetShown(_luneData._soldOutObj.get(), unit.IsSoldOut());
    engine::SetShown(_imageSoldOut.get(), false);
    return;
  }
  engine::SetShown(_luneData._soldOutObj.get(), false);
  if (engine::UIImage* sold_out = _imageSoldOut.get()) {
    if (unit.IsSoldOut()) sold_out->SetSprite(unit.GetSpriteSoldOut());
    engine::SetShown(sold_out, unit.IsSoldOut());
  }
}

void ScoutOnceMore::SetupCharaObj() {
  const bool lune = _scoutOnceMoreData->IsLune();
  engine::SetShown(_charaObj.get(), !lune);
  engine::SetShown(_luneData._charaObj.get(), lune);
}

// Both marks start hidden so that at most one is shown. A campaign comes before the scout pass:
// when both would allow a free draw, only the campaign mark appears.
void ScoutOnceMore::SetupFreeScout() {
  _scoutPassObject.SetActive(false);
  _scoutCampaignObject.SetActive(false);
  // The row is handed to the offer before CanScoutCampaign is asked. The sprite lookup below uses
  // the row without a null check, so it relies on that answer being true only when there is a row.
  _scoutOnceMoreData->SetScoutCampaignDataM(_scoutCampaignDataM);
  if (_scoutOnceMoreData->Unit().CanScoutCampaign()) {
    if (GachaVer5PlayDialog* play = _gachaVer5PlayDialog.get()) {
      play->SetScoutCampaignDataM(_scoutCampaignDataM);
    }
    _scoutCampaignObject.SetSprite(
        DelaySprite::GetSprite(_scoutCampaignDataM->_imgPath, _scoutCampaignDataM->_spriteName));
    _scoutCampaignObject.SetActive(true);
  } else if (GachaVer5UnitData::CanScoutPass()) {
    _scoutPassObject.SetActive(true);
  }
  // Has the last word: if the unit does not use free scouts, it hides whichever mark was just
  // shown.
  UpdateScoutPass();
}

// Runs at the end of SetupFreeScout and then on each Update while the dialog is open, so the pass
// mark keeps up with the user's pass. A campaign mark is left alone, as it does not follow the
// pass.
void ScoutOnceMore::UpdateScoutPass() {
  if (!_scoutOnceMoreData || !_scoutOnceMoreData->Unit().IsUseFreeScout()) {
    _scoutPassObject.SetActive(false);
    _scoutCampaignObject.SetActive(false);
    return;
  }
  if (_scoutOnceMoreData->Unit().CanScoutCampaign()) return;
  _scoutPassObject.FollowUserPass();
}

void ScoutOnceMore::Update() {
  if (!_isSetup) {
    if (!_openWhenReady || !_dialog || !IsInitEnd()) return;
    Setup();
    // Cleared even when Setup found no offer, so the failure is logged once and not on each frame;
    // another OfferOnceMore asks again.
    _openWhenReady = false;
    if (_isSetup) Open();
    return;
  }
  if (IsOpen()) UpdateScoutPass();
}

void ScoutOnceMore::Open() {
  // The back button entry is made with each opening and dropped on closing, so the dialog answers
  // the back button only while it is shown.
  _backButtonInterfaceCls =
      BackButtonInterfaceClass::Create({this, "ScoutOnceMore", [this] { CloseForBackButton(); }});
  engine::SetShown(_dialog.get(), true);
}

void ScoutOnceMore::Close() {
  // The entry is moved into a local first. Its callback is CloseForBackButton, which clears the
  // member, and the local keeps the entry alive until BackButtonFunc returns. With no entry the
  // dialog is simply hidden.
  if (auto entry = std::move(_backButtonInterfaceCls)) {
    entry->BackButtonFunc();
  } else {
    CloseForBackButton();
  }
}

void ScoutOnceMore::CloseForBackButton() {
  _backButtonInterfaceCls = nullptr;
  engine::SetShown(_dialog.get(), false);
}

bool ScoutOnceMore::IsOpen() const {
  const engine::SceneObject* dialog = _dialog.get();
  // Looks at the dialog child's own active flag, not at this object; a missing child counts as
  // closed.
  return dialog && dialog->activeSelf();
}

void ScoutOnceMore::OpenPlayDialog(std::shared_ptr<GameLib::ScoutPlayData> play_data) {
  if (GachaVer5PlayDialog* play = _gachaVer5PlayDialog.get()) {
    // PlayGacha is passed as a plain function and uses no member of this dialog; all it needs
    // comes in the play data.
    play->Open(std::move(play_data), &ScoutOnceMore::PlayGacha);
  } else {
    engine::LogError("ScoutOnceMore: no draw confirmation");
  }
}

void ScoutOnceMore::PlayGacha(std::shared_ptr<GameLib::ScoutPlayData> play_data) {
  // A null play and a play whose set is of another class both end up as null here, and are logged
  // without leaving the scene.
  const auto* set =
      dynamic_cast<const GachaVer5Data*>(play_data ? play_data->_gachaData.get() : nullptr);
  if (!set) {
    engine::LogError("ScoutOnceMore: a play without a scout set");
    return;
  }
  // The type is read before the play is moved away, because set points into it. The play goes to
  // GameMgr before the scene load is asked for, and the type chooses which draw scene that is.
  const int32_t type = static_cast<int32_t>(set->GetGachaType());
  GameLib::GameMgr::GetInstance()->ScoutPlayData = std::move(play_data);
  FadeManager::GetInstance()->LoadLevel(GachaVer5Controll::DrawSceneName(type), 0.2f, -0.2f, false);
}
