/*
 * Fills and runs the view of one drawn card. Init finds the parts and hooks up the buttons;
 * SetCharaData then stores the card with its draw entry, shows status and portrait, and lets
 * ChooseCloth decide what the costume block tells; Open puts the view on screen. OpenZoom and
 * OnCloseZoom are a pair: what the first hides or turns, the second brings back from the stored
 * card and `_isNewCloth`. Both ways of closing end in CloseForBackButton, which tells the owner
 * through `_closeFunc`.
 */
#include "scout/draw/result/ScoutResultDetail.h"

#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "navi/status/CharaStatusWindow.h"
#include "navi/status/CharaZoom.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/canvas/KeepLayout.h"

namespace ScoutResult {

namespace {

// The key of the base costume in a card's `_appearance_data`. ChooseCloth compares against it as
// text, so the zeros count.
constexpr const char* kBaseCloth = "0000";
constexpr int32_t kStatusOrderOffset = 7912;
// The zoom's buttons (120 up) over the view's mask and paper (7950, 7951) and the portrait it
// takes in (7952 up).
constexpr int32_t kZoomOrderOffset = 7880;

// A text the template left unbound is skipped, so the displays work with only some of their fields
// placed.
void SetText(TextUnit* text, const std::string& value) {
  if (text) text->SetText(value);
}

// The three displays' text fields: "_name", then "_status1" up.
template <size_t N>
void BindNameAndStatus(const engine::PropertyReader& reader, engine::ObjRef<TextUnit>& name,
                       std::array<engine::ObjRef<TextUnit>, N>& status) {
  // Property names count from 1 while the array counts from 0: with N = 5, "_status1" goes to
  // status[0] and "_status5" to status[4].
  reader.Bind("_name", name);
  for (size_t i = 0; i < N; ++i) reader.Bind("_status" + std::to_string(i + 1), status[i]);
}

// 12 becomes "+12"; 0 and negative values become "-".
std::string Bonus(int32_t value) {
  return value > 0 ? "+" + std::to_string(value) : "-";
}

}  // namespace

void NewClothDisp::SetData(const CharaAppearanceDataM& costume) {
  SetText(_name.get(), costume._name);
  // The order here decides which text gets which bonus: `_shoot` goes to "_status1", `_stamina` to
  // "_status5". The loop runs over `_status`, so both must keep the same length.
  const int32_t values[] = {costume._shoot, costume._dribble, costume._pass, costume._technic,
                            costume._stamina};
  for (size_t i = 0; i < _status.size(); ++i) SetText(_status[i].get(), Bonus(values[i]));
}

void NewClothDisp::ReadProperties(const engine::PropertyReader& reader) {
  BindNameAndStatus(reader, _name, _status);
  reader.Bind("_button", _button);
}

void NewClothSkillDisp::SetData(const std::shared_ptr<SkillData>& skill) {
  // Without a skill the texts keep what they had; FillCloth shows this display only when it has a
  // skill.
  if (!skill) return;
  SetText(_name.get(), skill->_skill_name);
  if (SkillRarityEmblem* emblem = _skill_rarity_emblem.get()) {
    emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  // Cleared first, so that a passive skill, or an active one with a cost below 1, does not keep
  // the cost of the skill shown before.
  SetText(_status[0].get(), "");
  const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
  if (active && active->GetSkillCost() >= 1) SetText(_status[0].get(), active->GetCostStr());
}

void NewClothSkillDisp::ReadProperties(const engine::PropertyReader& reader) {
  BindNameAndStatus(reader, _name, _status);
  reader.Bind("_skill_rarity_emblem", _skill_rarity_emblem);
}

void NewSkillDisp::SetData(const SkillData& skill) {
  SetText(_name.get(), skill._skill_name);
  // All four are blanked before the type is checked, so a skill that is not passive shows its name
  // alone.
  for (auto& status : _status) SetText(status.get(), "");
  const auto* passive = dynamic_cast<const SkillDataPassive*>(&skill);
  if (!passive) return;
  for (int32_t i = 0; i < static_cast<int32_t>(_status.size()); ++i) {
    const int32_t value = passive->GetParam(i);
    // Here a value of 0 or less leaves the text blank, unlike the "-" of a costume bonus.
    if (value > 0) SetText(_status[static_cast<size_t>(i)].get(), "+" + std::to_string(value));
  }
}

void NewSkillDisp::ReadProperties(const engine::PropertyReader& reader) {
  BindNameAndStatus(reader, _name, _status);
}

void NewClothAndSkill::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _skillDisp, _clothSkillDisp, _clothDisp);
}

// Constructor and destructor are defined here because the header only declares the status window
// and zoom classes, and a unique_ptr needs the full type to delete its object.
ScoutResultNormalDetail::ScoutResultNormalDetail() = default;
ScoutResultNormalDetail::~ScoutResultNormalDetail() = default;

// With a previous card, costumes it already had are skipped and each further one replaces the
// choice, so the last one visited wins. If the previous card had "0000" and the card now has
// "0000" and "0102", the result is "0102"; if nothing was added, it is empty. Without a previous
// card, a single costume gives the base key with `is_new` false.
std::optional<ScoutResultNormalDetail::ClothChoice> ScoutResultNormalDetail::ChooseCloth(
    const StdChara::CharaDataEx& card, const StdChara::CharaDataEx* before) {
  std::optional<ClothChoice> choice;
  if (before) {
    for (const auto& [key, costume] : card._appearance_data) {
      if (!before->_appearance_data.contains(key)) choice = ClothChoice{key, true};
    }
    return choice;
  }
  if (card._appearance_data.size() < 2) return ClothChoice{kBaseCloth, false};
  for (const auto& [key, costume] : card._appearance_data) {
    if (key != kBaseCloth) choice = ClothChoice{key, true};
  }
  return choice;
}

// Call this before SetCharaData: the portrait and the status window are looked up or made here,
// and the later steps skip whichever is absent.
void ScoutResultNormalDetail::Init(const std::string& asset_key) {
  _assetKey = asset_key;
  engine::SceneObject* view = gameObject();
  if (engine::SceneObject* zoom = view->Find("btn_rotation")) {
    _btnZoom = zoom->GetComponent<ButtonAction>();
  }
  _naviCharaParent = view->Find("naviCharaParent");
  if (engine::SceneObject* navi = view->Find("NaviChara")) {
    _naviChara = navi->GetComponent<NaviChara>();
  }
  if (ButtonAction* zoom = _btnZoom.get()) zoom->SetActionFunction([this] { OpenZoom(); });
  // Only the main page: the next-page button is hidden.
  _statusWindow = std::make_unique<CharaStatusWindow::CharaStatusWindowController>();
  if (_statusWindow->Init(view, _assetKey)) {
    _statusWindow->SetActiveChangeBtn(false);
    // Between the view's paper (7951) and its costume block (7960 up).
    _statusWindow->SetOffsetOrder(kStatusOrderOffset);
  } else
    _statusWindow.reset();
  if (auto* back = view->Find("header_back")) {
    if (auto* button = back->GetComponent<ButtonAction>()) {
      button->SetActionFunction([this] { Close(); });
    }
  }
}

// Uses the pose and costume of the draw entry, not of the card. OnCloseZoom calls it again to
// restore the portrait after the zoom.
void ScoutResultNormalDetail::SetupPortrait() {
  NaviChara* navi = _naviChara.get();
  if (!navi || !_charaData || !_scoutCharaData) return;
  navi->SetChara(_charaData->_chara_id, _scoutCharaData->Pose, _scoutCharaData->Costume,
                 static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
  SetupNaviCharaTransform();
}

void ScoutResultNormalDetail::SetupNaviCharaTransform() {
  NaviChara* navi = _naviChara.get();
  if (!navi) return;
  // The configured position and scale are local to the parent, so the portrait is moved under it
  // before they are applied.
  if (engine::SceneObject* parent = _naviCharaParent.get()) {
    KeepLayout::SetParent(navi->gameObject(), parent);
  }
  _naviCharaTransformSetup.Execution(*navi);
}

void ScoutResultNormalDetail::SetCharaData(std::shared_ptr<StdChara::CharaDataEx> card,
                                           std::shared_ptr<Entry> entry) {
  // Both are stored before anything is shown, since ShowStatus, SetupPortrait and FillCloth read
  // the members and not the arguments.
  _charaData = std::move(card);
  _scoutCharaData = std::move(entry);
  if (!_charaData || !_scoutCharaData) {
    engine::LogError("ScoutResultNormalDetail: no card to show");
    return;
  }
  ShowStatus();
  SetupPortrait();

  // The view is used again for other cards, so the flags, the block and its parts go back to
  // hidden first. The early return below relies on this: an owned card that gained no costume must
  // not show the block of the card before.
  a_new = false;
  _isNewCloth = false;
  engine::SceneObject* block = _new_cloth_skill_obj.get();
  engine::SetShown(block, false);
  for (const char* part : {"text_new_skill", "new_cloth_back", "new_cloth", "new_cloth_skill"}) {
    engine::SetShown(block ? block->Find(part) : nullptr, false);
  }
  for (auto& holder : _clothAndSkillDispAry) {
    if (NewClothAndSkill* shown = holder.get()) shown->gameObject()->SetActive(false);
  }
  // Null for a card that was not owned before the draw; this selects the rule ChooseCloth uses.
  const StdChara::CharaDataEx* before = _scoutCharaData->PrevCharaData.get();
  const std::optional<ClothChoice> choice = ChooseCloth(*_charaData, before);
  if (!choice) return;
  a_new = choice->is_new;
  // Set whenever the block has something to show, the base costume of a new card included.
  // OnCloseZoom reads it to decide whether the block comes back, so it is not the same as `a_new`.
  _isNewCloth = true;
  engine::SetShown(block, true);
  engine::SetShown(block ? block->Find("new_cloth_back") : nullptr, true);
  if (before && _clothAndSkillDispAry.size() > 1) {
    if (NewClothAndSkill* holder = _clothAndSkillDispAry[1].get()) {
      holder->gameObject()->SetActive(true);
    }
  }
  FillCloth(choice->key);
  a_view = true;
  engine::SetShown(block ? block->Find("text_new_skill") : nullptr, a_new);
}

// SetCharaData has checked the card and hidden both rows before this runs. Each row is switched on
// only when its data is found, so a costume without master data shows neither, and one without a
// skill shows just its name and bonuses.
void ScoutResultNormalDetail::FillCloth(const std::string& key) {
  engine::SceneObject* block = _new_cloth_skill_obj.get();
  if (!block) return;
  const auto it = _charaData->_appearance_data.find(key);
  const StdChara::AppearanceUserData* costume =
      it == _charaData->_appearance_data.end() ? nullptr : it->second.get();
  engine::SceneObject* cloth = block->Find("new_cloth");
  if (cloth && costume && costume->_dataM) {
    if (auto* disp = cloth->GetComponent<NewClothDisp>()) disp->SetData(*costume->_dataM);
    cloth->SetActive(true);
  }
  const std::shared_ptr<SkillData> skill =
      costume && costume->_dataM ? GameLib::GameMgr::GetSkillData(costume->_dataM->_skill_id)
                                 : nullptr;
  engine::SceneObject* cloth_skill = block->Find("new_cloth_skill");
  if (cloth_skill && skill) {
    if (auto* disp = cloth_skill->GetComponent<NewClothSkillDisp>()) disp->SetData(skill);
    cloth_skill->SetActive(true);
  }
}

void ScoutResultNormalDetail::Open() {
  // One back key entry is held while the view is open; opening it again keeps the entry and does
  // not add a second.
  if (!_backButtonInterfaceCls) {
    _backButtonInterfaceCls = BackButtonInterfaceClass::Create(
        {this, "ScoutResultNormalDetail", [this] { CloseForBackButton(); }});
  }
  gameObject()->SetActive(true);
}

void ScoutResultNormalDetail::Close() {
  if (_backButtonInterfaceCls) {
    // The entry is moved into a local first. That empties the member, so a repeated Close during
    // the call does not run the entry again, and the local keeps the object alive until its
    // function returns.
    std::shared_ptr<BackButtonInterfaceClass> entry = std::move(_backButtonInterfaceCls);
    entry->BackButtonFunc();
    return;
  }
  CloseForBackButton();
}

void ScoutResultNormalDetail::CloseForBackButton() {
  // The entry is released and the view hidden before the owner is told, so IsOpen already gives
  // false inside `_closeFunc`.
  _backButtonInterfaceCls = nullptr;
  gameObject()->SetActive(false);
  if (_closeFunc) _closeFunc();
}

bool ScoutResultNormalDetail::IsOpen() const {
  return gameObject()->activeSelf();
}

void ScoutResultNormalDetail::ShowStatus() {
  // The window is optional; without it the rest of the view still works.
  if (!_statusWindow || !_charaData) return;
  _statusWindow->Open();
  _statusWindow->SetupToTargetPage(_charaData,
                                   CharaStatusWindow::CharaStatusWindowController::PageType::Main);
}

void ScoutResultNormalDetail::OpenZoom() {
  NaviChara* navi = _naviChara.get();
  if (!_charaData || !navi) return;
  // The zoom is made on first use and then kept. It is stored only after Init succeeds: on failure
  // the method leaves before hiding anything, and the next press tries again.
  if (!_charaZoom) {
    auto zoom = std::make_unique<CharaZoom>();
    if (!zoom->Init(nullptr, _obj_paper.get(), _assetKey, [this] { OnCloseZoom(); })) return;
    zoom->GetSceneObject()->SetParent(gameObject(), false);
    Common::SetOffsetOrder_All(zoom->GetSceneObject(), kZoomOrderOffset);
    zoom->SetActiveVoiceBtn(false);
    _charaZoom = std::move(zoom);
  }
  if (engine::SceneObject* paper = _obj_paper.get()) {
    paper->SetLocalEulerZ(90.0f);
    paper->SetLocalScale({1.778125f, 1.778125f, 1.0f});
  }
  // From here the parts that would lie over the zoom give way. OnCloseZoom has to restore each of
  // them, so a part added here needs its counterpart there.
  if (ButtonAction* zoom = _btnZoom.get()) zoom->gameObject()->SetActive(false);
  engine::SetShown(_new_cloth_skill_obj.get(), false);
  engine::SetShown(gameObject()->Find("header_back"), false);
  if (_statusWindow) _statusWindow->Close();
  // She keeps the drawn look: only its standing picture was loaded.
  _charaZoom->Setup(_charaData, navi);
  _charaZoom->Open();
}

void ScoutResultNormalDetail::OnCloseZoom() {
  engine::SceneObject* paper = _obj_paper.get();
  if (!paper) return;
  // Setup handed the portrait to the zoom, so it is given its drawn look, parent and place again
  // before the paper is turned back.
  SetupPortrait();
  NaviChara::StopNaviVoice();
  paper->SetLocalEulerZ(0.0f);
  paper->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (ButtonAction* zoom = _btnZoom.get()) zoom->gameObject()->SetActive(true);
  engine::SetShown(gameObject()->Find("header_back"), true);
  // The block returns only if SetCharaData had something for it; otherwise an empty block would
  // appear.
  if (_isNewCloth) engine::SetShown(_new_cloth_skill_obj.get(), true);
  ShowStatus();
}

void ScoutResultNormalDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _clothAndSkillDispAry, _new_cloth_skill_obj, _obj_paper);
  NaviChara::TransformSetup& place = _naviCharaTransformSetup;
  place._charaLocalPosition = reader.GetVec3("charaLocalPosition", place._charaLocalPosition);
  place._charaLoaclScale = reader.GetVec2("charaLocalScale", place._charaLoaclScale);
}

PITCH_REGISTER_COMPONENT(NewClothDisp)
PITCH_REGISTER_COMPONENT(NewClothSkillDisp)
PITCH_REGISTER_COMPONENT(NewSkillDisp)
PITCH_REGISTER_COMPONENT(NewClothAndSkill)
PITCH_REGISTER_COMPONENT(ScoutResultNormalDetail)

}  // namespace ScoutResult
