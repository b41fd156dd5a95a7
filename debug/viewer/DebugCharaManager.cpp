/*
 * Runs the viewer's screen: Init puts it into its starting state, wires the buttons and starts the
 * routine that builds the small figures. The steppers and the drawn text fields edit the same
 * strings, and the ids are parsed from those strings whenever they are needed, so the strings are
 * the one source for loading, portraits and voices. Three pieces of state decide what is visible:
 * the page number, the zoom flag and the cut-in flag. UpdateBefore brings the arrows and
 * placeholders in line with them, and DrawFields picks its fields by them. InitScene must have
 * created the scaler before any field is drawn.
 */
#include "debug/viewer/DebugCharaManager.h"

#include <algorithm>
#include <cstdio>

#include "assets/load/GameAssetMgr.h"
#include "core/DisplayHooks.h"
#include "data/debug/DebugConnectionFolder.h"
#include "debug/scene/DebugCommandManager.h"
#include "debug/viewer/DebugCharaDownload.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/gui/KstGUIText.h"

PITCH_REGISTER_COMPONENT(DebugCharaManager)
PITCH_REGISTER_COMPONENT(DebugCharaFieldsGui)

void RegisterDebugCharaComponents() {
  PITCH_LINK_COMPONENT(DebugCharaManager);
  PITCH_LINK_COMPONENT(DebugCharaFieldsGui);
}

namespace {

// Used both to build the town picture's address and to recognise one, so the two cannot drift
// apart.
constexpr const char* kLumentownFolder = "web/lumentown/chara/";
constexpr float kDesignWidth = 1138.0f;
constexpr float kDesignHeight = 640.0f;

}  // namespace

// The bounds are exclusive: 6999 gives set 3 and 7000 gives set 4. Anything below 6000, negative
// numbers included, falls to set 1.
int32_t DebugCharaManager::VoiceSetOf(int32_t voice) {
  if (voice < 6000) return 1;
  if (voice < 7000) return 3;
  if (voice < 8000) return 4;
  return 5;
}

// The caller picks the value for an empty field, which is how the heroine gets a default id while
// pose and costume get 0. Text such as "12x" gives 0, not that default.
int32_t DebugCharaManager::FieldValue(const std::string& field, int32_t empty) {
  if (field.empty()) return empty;
  return NumberText::ParseInt32(field).value_or(0);
}

// The result is written back as plain digits: "007" plus 1 becomes "8", "0" minus 1 stays "0", and
// text that is not a number becomes "1" on plus. An empty heroine field also steps from 0, not
// from the default id.
void DebugCharaManager::StepField(std::string& field, int32_t delta) {
  int32_t value = FieldValue(field, 0) + delta;
  if (value < 0) value = 0;
  field = std::to_string(value);
}

std::string DebugCharaManager::GetLumentownWebDataPath(int32_t chara_id, int32_t pose,
                                                       int32_t costume) {
  // Large enough for any three int32 values: 20 characters of folder, at most 11 for each number,
  // the slash and ".png" make 58 plus the terminator.
  char path[64];
  // Heroine 3001, pose 2, costume 1 gives "web/lumentown/chara/3001/0201.png". The widths are
  // minimums, so a pose of 100 takes three digits.
  std::snprintf(path, sizeof path, "%s%04d/%02d%02d.png", kLumentownFolder, chara_id, pose,
                costume);
  return Common::RequestDomainAsset() + path;
}

// Looks for the folder anywhere in the address, so it works whatever base address stands in front.
bool DebugCharaManager::IsLumentownWebDataPath(std::string_view url) {
  return url.find(kLumentownFolder) != std::string_view::npos;
}

DebugCharaManager::DebugCharaManager() {
  // Reached from the debug scene, before any install or log-in.
  _install_start = false;
  _check_login = false;
}

// The order within the lists matters: page, face, placeholder and icon objects are later addressed
// by their index.
void DebugCharaManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("objBack", _obj_back);
  reader.Bind("objBack2", _obj_back2);
  reader.Bind("textDbgConnection", _text_dbg_connection);
  reader.BindList("pages", _page_obj);
  reader.Bind("zoomObj", _zoom_obj);
  reader.Bind("pageMoveObj", _page_move_obj);
  reader.Bind("csrLeft", _csr_left);
  reader.Bind("csrRight", _csr_right);
  reader.Bind("btnRotation", btn_rotation);
  reader.Bind("btnRotationZoom", btn_rotation_zoom);
  reader.Bind("cutinBtn", _cutin_btn);
  reader.Bind("cutinObj", _cutin_obj);
  reader.Bind("naviChara", _navichara);
  reader.Bind("naviCharaZoom", _navi_chara_zoom);
  reader.BindList("placeholders", _placeholders);
  reader.Bind("btnToTop", _btn_to_top);
  reader.Bind("charaUp", _chara_up);
  reader.Bind("charaDown", _chara_down);
  reader.Bind("posUp", _pos_up);
  reader.Bind("posDown", _pos_down);
  reader.Bind("cosUp", _cos_up);
  reader.Bind("cosDown", _cos_down);
  reader.Bind("voiceUp", _voice_up);
  reader.Bind("voiceDown", _voice_down);
  reader.BindList("faces", _sabun);
  reader.Bind("voiceBtn", _voice_btn);
  reader.Bind("loadBtn", _chara_num_btn_p1);
  reader.Bind("lipSync", _sabun_lipSync);
  reader.Bind("eyeSync", _sabun_eyeSync);
  reader.Bind("dere", _sabun_dere);
  reader.Bind("btnErrorClose", _btn_e_close);
  reader.BindList("icons", _icons);
  reader.Bind("errorText", _ErrorText);
  reader.Bind("page5ErrorText", _page5ErrorText);
  reader.Bind("lumenTownSp", _lumenTownSp);
  reader.Bind("rarityEmblem", _rarity_emblem);
  reader.BindList("sdCharaList", _sd_chara_list);
  reader.BindList("sdCharaList2", _sd_chara_list2);
}

// A button the template leaves out is skipped, so callers need no check of their own.
void DebugCharaManager::Bind(const engine::ObjRef<ButtonAction>& button,
                             std::function<void()> action) {
  if (button) button->SetActionFunction(std::move(action));
}

// Runs again when the error panel is closed, so it sets every piece of visible state explicitly
// and does not rely on the members' initial values. The number fields are left alone and keep
// their text.
void DebugCharaManager::Init() {
  GameLib::DisplayHooks::Get().StopSoundBgm(0.0f);
  engine::SetShown(_navichara, false);
  ShowIcons(false);
  hideObject();
  _now_page_number = 1;
  chara_stand_flg = false;
  cutin_flg = false;
  engine::SetShown(_rarity_emblem, false);
  // Index 0 is page 1, matching the page number set above.
  for (size_t i = 0; i < _page_obj.size(); ++i) engine::SetShown(_page_obj[i], i == 0);
  engine::SetShown(_zoom_obj, true);
  engine::SetShown(_page_move_obj, true);
  engine::SetShown(_navi_chara_zoom, false);
  engine::SetShown(_cutin_obj, false);

  Bind(_csr_left, [this] { pageMove(_now_page_number - 1); });
  Bind(_csr_right, [this] { pageMove(_now_page_number + 1); });
  Bind(btn_rotation, [this] { ToggleZoom(false); });
  Bind(btn_rotation_zoom, [this] { ToggleZoom(true); });
  Bind(_cutin_btn, [this] { showCutin(); });
  // Faces count from 1, so button 0 sets face 1 and button 11 face 12. The number is captured by
  // value because the loop variable is gone when the button is pressed.
  for (size_t i = 0; i < _sabun.size(); ++i)
    Bind(_sabun[i], [this, face = static_cast<int32_t>(i) + 1] {
      _chara_face = face;
      setNavichara(face);
    });
  Bind(_voice_btn, [this] { playVoice(); });
  Bind(_sabun_lipSync, [this] {
    if (NaviChara* navi = _navichara.get()) navi->_mouse_anim = !navi->_mouse_anim;
  });
  Bind(_sabun_eyeSync, [this] {
    if (CharaBase* chara = _navichara ? _navichara->GetCharaBase() : nullptr)
      chara->SetEyeAnim(!chara->GetEyeAnim());
  });
  // The flag has no effect by itself; the portrait takes it up when setNavichara passes it on.
  Bind(_sabun_dere, [this] {
    _dere_flg = !_dere_flg;
    setNavichara(_chara_face);
  });
  Bind(_btn_to_top, [] { DebugCom::LoadScene("title"); });
  Bind(_chara_num_btn_p1, [this] { StartLoad(); });
  Bind(_btn_e_close, [this] {
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
    Init();
  });
  // Hidden here, and shown by UpdateBefore while an error panel is up.
  engine::SetShown(_btn_e_close, false);
  engine::SetShown(_ErrorText, false);
  Bind(_chara_up, [this] { StepField(_input_chara_num, 1); });
  Bind(_chara_down, [this] { StepField(_input_chara_num, -1); });
  Bind(_pos_up, [this] { StepField(_input_pose_num, 1); });
  Bind(_pos_down, [this] { StepField(_input_pose_num, -1); });
  Bind(_cos_up, [this] { StepField(_input_cos_num, 1); });
  Bind(_cos_down, [this] { StepField(_input_cos_num, -1); });
  Bind(_voice_up, [this] { StepField(_input_voice_num, 1); });
  Bind(_voice_down, [this] { StepField(_input_voice_num, -1); });

  // A second set-up (after an error panel) builds the figures afresh.
  StopRoutine("SetupRoutine");
  // Comes after the stop, so the old routine cannot add figures behind it. Without the clearing, a
  // second build would append to the old entries and a full row would hold ten instead of five.
  ReleaseSDChara();
  _isInitEnd = false;
  StartRoutine(SetupRoutine(), "SetupRoutine");
}

// Connection 2 gets the first background and any other number the second, so exactly one of them
// is asked to show.
void DebugCharaManager::InitScene() {
  const int32_t connection = DebugConnectionFolder::GetInstance().GetConnectionNo();
  engine::SetShown(_obj_back, connection == 2);
  engine::SetShown(_obj_back2, connection != 2);
  if (TextUnit* text = _text_dbg_connection.get())
    text->SetText2("DB" + std::to_string(connection));
  // Until this exists ShownFieldRects returns nothing, which keeps DrawFields from using an empty
  // scaler.
  a_scaler.emplace(kDesignWidth, kDesignHeight, false);
}

void DebugCharaManager::UpdateBefore() {
  // Zoom and cut-in take over the screen, so paging is hidden while either is on.
  if (chara_stand_flg || cutin_flg) {
    engine::SetShown(_page_move_obj, false);
  } else {
    engine::SetShown(_page_move_obj, true);
    // The left arrow disappears on page 1 and the right one on page 5, so the arrows never lead
    // outside the pages.
    engine::SetShown(_csr_left, _now_page_number > 1);
    engine::SetShown(_csr_right, _now_page_number < kPageCount);
  }
  // Same order as the template's placeholder list; swapping two entries would tie a label to the
  // wrong field.
  const std::string* fields[] = {&_input_chara_num, &_input_pose_num, &_input_cos_num,
                                 &_input_voice_num, &_input_sd_num};
  for (size_t i = 0; i < _placeholders.size() && i < std::size(fields); ++i)
    engine::SetShown(_placeholders[i], fields[i]->empty());
  updateSDChara();
  engine::SetShown(_btn_e_close, GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
}

// Pages count from 1 and the list from 0. A page the template does not have is ignored, so
// pageMove can walk through all five numbers regardless.
void DebugCharaManager::ShowPage(int32_t page, bool shown) {
  if (page >= 1 && page <= static_cast<int32_t>(_page_obj.size()))
    engine::SetShown(_page_obj[page - 1], shown);
}

// A page outside 1 to 5 changes nothing, so the arrow actions can pass the current page plus or
// minus one unchecked.
void DebugCharaManager::pageMove(int32_t page) {
  if (page < 1 || page > kPageCount) return;
  for (int32_t p = 1; p <= kPageCount; ++p) ShowPage(p, p == page);
  // Zoom and cut-in start from the portrait page, so their objects are shown on page 1 only.
  engine::SetShown(_zoom_obj, page == 1);
  engine::SetShown(_cutin_btn, page == 1);
  _now_page_number = page;
}

// Both rotation buttons flip the same flag. Which one was pressed matters only on the way out,
// where it decides whether the normal portrait is shown again.
void DebugCharaManager::ToggleZoom(bool from_zoom_button) {
  chara_stand_flg = !chara_stand_flg;
  ShowPage(1, !chara_stand_flg);
  engine::SetShown(_cutin_btn, !chara_stand_flg);
  engine::SetShown(_navi_chara_zoom, chara_stand_flg);
  if (chara_stand_flg) {
    engine::SetShown(_zoom_obj, true);
    engine::SetShown(_navichara, false);
    InitZoom();
    if (_obj_back) {
      _obj_back->SetLocalEulerZ(90.0f);
      // A 1138 by 640 picture turned on its side is just 640 wide. Scaled by 1138 / 640, about
      // 1.78, it is 1138 wide and some 2023 high and covers the screen again.
      _obj_back->SetLocalScale({kDesignWidth / kDesignHeight, kDesignWidth / kDesignHeight, 1.0f});
    }
  } else {
    engine::SetShown(_zoom_obj, false);
    engine::SetShown(_navichara, from_zoom_button);
    if (_obj_back) {
      _obj_back->SetLocalEulerZ(0.0f);
      _obj_back->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
}

void DebugCharaManager::InitZoom() {
  // The zeros become visible in the fields, so the viewer shows which pose and costume it is
  // using. The heroine field may stay empty because GetCharaId has its own default.
  if (_input_pose_num.empty()) _input_pose_num = "0";
  if (_input_cos_num.empty()) _input_cos_num = "0";
  NaviChara* zoom = _navi_chara_zoom.get();
  if (!zoom) return;
  zoom->SetChara(GetCharaId(), GetPoseId(), GetCostumeId(), _chara_face, false, false);
  engine::SceneObject* obj = zoom->gameObject();
  // Clears position, scale and turn left by an earlier zoom before the new values are worked out.
  obj->SetLocalPosition({});
  obj->SetLocalScale({1.0f, 1.0f, 1.0f});
  obj->SetLocalEulerZ(0.0f);
  CharaBase* chara = zoom->GetCharaBase();
  if (chara) {
    chara->gameObject()->SetLocalPosition({});
    chara->gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  obj->SetLocalEulerZ(90.0f);
  // Without a portrait part the object stays turned, at scale 1 and at the origin.
  if (!chara) return;
  // Only ever shrinks: a rate of 0.8 is used as it is, while 1.4 is cut to 1.
  const float scale = std::min(chara->GetScaleRate(kDesignWidth, kDesignHeight), 1.0f);
  obj->SetLocalScale({scale, scale, 1.0f});
  const engine::Vec2 pivot = chara->GetPivotOffset();
  obj->SetLocalPosition({pivot.x, pivot.y, 0.0f});
}

// One button opens and closes the cut-in. The page, arrows and rotation buttons are hidden while
// it is open, and closing returns before any picture is looked up.
void DebugCharaManager::showCutin() {
  cutin_flg = !cutin_flg;
  ShowPage(1, !cutin_flg);
  engine::SetShown(_page_move_obj, !cutin_flg);
  engine::SetShown(btn_rotation, !cutin_flg);
  engine::SetShown(btn_rotation_zoom, !cutin_flg);
  engine::SetShown(_cutin_obj, cutin_flg);
  if (!cutin_flg || !_charaCutinImgDLC || !_cutin_obj) return;
  char name[32];
  // Pose 1 and costume 2 ask for "cutin_0102_00". The name is padded like the town picture's file,
  // and 32 bytes just hold two numbers of 11 characters each.
  std::snprintf(name, sizeof name, "cutin_%02d%02d_00", GetPoseId(), GetCostumeId());
  auto* renderer = _cutin_obj->GetComponent<engine::SpriteRenderer>();
  // If the bundle has no such picture, the renderer keeps the one it had.
  if (auto sprite = _charaCutinImgDLC->GetResource(name); sprite && renderer)
    renderer->SetSprite(std::move(sprite));
}

// Sets the normal and the zoomed portrait together, so both show the same face whichever is
// visible.
void DebugCharaManager::setNavichara(int32_t face) {
  if (_input_pose_num.empty()) _input_pose_num = "0";
  if (_input_cos_num.empty()) _input_cos_num = "0";
  for (const engine::ObjRef<NaviChara>& navi : {_navichara, _navi_chara_zoom})
    if (navi) navi->SetChara(GetCharaId(), GetPoseId(), GetCostumeId(), face, _dere_flg, false);
}

void DebugCharaManager::playVoice() {
  StartRoutine(loadVoice(), "loadVoice");
}

// The numbers are read before the wait, so editing the fields while the voice loads does not
// change what is played.
engine::Routine DebugCharaManager::loadVoice() {
  for (std::string* field : {&_input_pose_num, &_input_cos_num, &_input_voice_num})
    if (field->empty()) *field = "0";
  const int32_t chara = GetCharaId();
  const int32_t costume = GetCostumeId();
  const int32_t voice = FieldValue(_input_voice_num, 0);
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  const std::string key = ASSET_CTRL_KEY_DEBUG_CHARA;
  // Sets 3 and 4 are loaded per costume, sets 1 and 5 per heroine alone. The default branch takes
  // set 5, the last value VoiceSetOf returns.
  switch (VoiceSetOf(voice)) {
    case 1:
      assets->StartLoadAsset_CharaVoice_ToDisk(chara, 1, key, {});
      break;
    case 3:
      assets->StartLoadAsset_CharaVoice3_ToDisk(chara, costume, key, {});
      break;
    case 4:
      assets->StartLoadAsset_CharaVoice4_ToDisk(chara, costume, -1, key, {});
      break;
    default:
      assets->StartLoadAsset_CharaVoice5_ToDisk(chara, -1, key, {});
      break;
  }
  // The key is shared with the costume load, so this also waits for a portrait or icon still
  // loading under it.
  co_await engine::WaitUntil{[&assets, &key] { return assets->IsEndLoadAsset(key); }};
  // Ends a voice still playing in the viewer's group, so that two do not overlap.
  if (AudioManager::IsPlayVoiceGroup(kVoiceGroup)) AudioManager::StopVoiceGroup(kVoiceGroup);
  AudioManager::PlayVoice(chara, voice, std::string(kVoiceGroup), true, {}, costume);
}

// Empty before the scaler exists and during zoom or cut-in, which hides the fields along with the
// page. Pages 3 to 5 have none.
std::vector<engine::Rect> DebugCharaManager::ShownFieldRects() const {
  if (!a_scaler || chara_stand_flg || cutin_flg) return {};
  if (_now_page_number == 1) return {kCharaNumBox, kPosNumBox, kCosNumBox};
  if (_now_page_number == 2) return {kVoiceNumBox};
  return {};
}

void DebugCharaManager::DrawFields() {
  const std::vector<engine::Rect> rects = ShownFieldRects();
  if (rects.empty()) return;
  engine::GuiStyle style;
  // Scaled with the boxes and cut to whole points: a rate of 1.5 turns 36 into 54.
  style.fontSize = static_cast<int>(36 * a_scaler->GetScaleRate());
  style.textColor = engine::Color::White();
  style.alignment = engine::TextAnchor::MiddleCenter;
  // Must keep the order of the rectangles from ShownFieldRects. Page 2 returns a single rectangle,
  // so replacing entry 0 is enough to draw the voice field there.
  std::string* fields[] = {&_input_chara_num, &_input_pose_num, &_input_cos_num};
  if (_now_page_number == 2) fields[0] = &_input_voice_num;
  for (size_t i = 0; i < rects.size(); ++i)
    *fields[i] =
        KstGUIText::TextField(a_scaler->GetRect(rects[i]), *fields[i], kFieldMaxLength, style);
}

// Finds the manager on its own object, so both components must sit on the same one; otherwise
// nothing is drawn.
void DebugCharaFieldsGui::OnGUI() {
  if (auto* manager = gameObject()->GetComponent<DebugCharaManager>()) manager->DrawFields();
}
