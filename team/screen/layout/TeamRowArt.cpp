// Placeholder rows and widgets of the team-edit screen.
#include "team/screen/layout/TeamRowArt.h"

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/edit/scene/PlaceholderArt.h"
#include "team/screen/panels/EventSpPointManager.h"
#include "team/screen/rows/AutoEditListDetail.h"
#include "team/screen/rows/FormationListDetail.h"
#include "team/screen/rows/TeamCharaListDetail.h"

namespace Team::RowArt {

namespace Art = PlaceholderArt;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Builds the list rows and small widgets from plain boxes, labels and buttons. Each row function
// makes a base box, adds the row's component to it, hangs the children below it and stores them in
// the component's fields, so that the component finds its parts without a template. Alternatives
// such as diagrams or digits are stacked on one spot. The caller gets the finished row with its
// masks and job blocks switched off.
constexpr Color kRowColor{0.16f, 0.22f, 0.34f, 1.0f};
constexpr Color kButtonColor{0.20f, 0.50f, 0.80f, 1.0f};
constexpr Color kReleaseColor{0.80f, 0.45f, 0.15f, 1.0f};
// Base of the draw orders inside a row: the box is at 10, texts at 11, buttons at 12. The masks
// lie above what they cover, at 13 in a formation row and 14 in a character row, with their own
// text one higher. A new part has to fit into this order.
constexpr int kRowOrder = 10;

// Diagram names the placeholder formation rows carry.
constexpr const char* kDiagrams[] = {"4-4-2", "4-3-3", "3-4-3", "3-5-2",  "4-2-4", "4-5-1",
                                     "5-3-2", "2-6-2", "3-2-5", "4-4-2B", "4-3-3B"};

SceneObject* RowBase(SceneObject* parent, const char* name) {
  return Art::Box(parent, name, {0, 0, 0}, kRowSize, kRowColor, kRowOrder);
}

ButtonAction* RowButton(SceneObject* parent, const char* name, const char* caption, Vec3 pos,
                        engine::Vec2 size, Color color) {
  return Art::Button(parent, name, caption, pos, size, color, kRowOrder + 2);
}

}  // namespace

// The label starts empty, and the TextUnit sits on the same object, so whoever stores the pointer
// can set the text later.
TextUnit* Text(SceneObject* parent, const std::string& name, Vec3 pos, int px, int order) {
  auto* text = Art::Label(parent, name, "", pos, px, order)->AddComponent<TextUnit>();
  text->SetColor(Color::White());
  text->SetSortingLayer("front", order);
  return text;
}

// Builds a number from the ones place leftwards. For three places the children are named 1, 10 and
// 100 and stand at x 0, -0.16 and -0.32, with the plus sign at -0.48. Entry 0 of _num_obj_ary is
// therefore the ones place. The weight is multiplied once more after the last place, so nine
// places are the most a 32-bit int can hold.
NumericObj* Digits(SceneObject* parent, const std::string& name, Vec3 pos, int places, int order) {
  SceneObject* number = Art::Child(parent, name, pos);
  auto* numeric = number->AddComponent<NumericObj>();
  constexpr float kDigitWidth = 0.16f;
  int weight = 1;
  for (int i = 0; i < places; ++i, weight *= 10) {
    SceneObject* place =
        Art::Child(number, std::to_string(weight), {-kDigitWidth * static_cast<float>(i), 0, 0});
    // All ten digits of a place share one spot, each named by its value; a number reads properly
    // only with one of them showing.
    for (int d = 0; d <= 9; ++d)
      Art::Label(place, std::to_string(d), std::to_string(d), {0, 0, 0}, 20, order);
    numeric->_num_obj_ary.emplace_back(place);
  }
  // The name comes from EventSpPointManager, so both sides keep using the same one.
  Art::Label(number, EventSpPointManager::kSignName, "+",
             {-kDigitWidth * static_cast<float>(places), 0, 0}, 20, order);
  return numeric;
}

SceneObject* FormationRow(SceneObject* parent) {
  SceneObject* row = RowBase(parent, "FormationOne");
  auto* detail = row->AddComponent<FormationListDetail>();
  SceneObject* title = Art::Child(row, "list_title", {-1.5f, 0.1f, -0.01f});
  // The eleven diagrams lie on top of each other, each named by its type, so only one is meant to
  // be seen at a time.
  for (const char* type : kDiagrams) Art::Label(title, type, type, {0, 0, 0}, 26, kRowOrder + 1);
  detail->_formationText = Text(row, "text", {-0.1f, -0.22f, -0.01f}, 14, kRowOrder + 1);
  detail->_btnSelect =
      RowButton(row, "btn_select", "Select", {1.55f, 0, -0.01f}, {0.9f, 0.5f}, kButtonColor);
  // Shares the select button's spot, so the two are alternatives; the row starts with the button
  // showing and this label off.
  detail->_btnSelected =
      Art::Label(row, "selected", "In use", {1.55f, 0, -0.01f}, 20, kRowOrder + 2);
  detail->_cannotSelectMask =
      Art::Box(row, "mask", {0, 0, -0.02f}, kRowSize, {0.0f, 0.0f, 0.0f, 0.55f}, kRowOrder + 3);
  // Stands in front of the mask and is not its child, so switching the mask off does not hide it.
  // It starts empty.
  detail->_releaseText = Text(row, "release_text", {0.4f, 0.0f, -0.03f}, 16, kRowOrder + 4);
  detail->_btnSelected->SetActive(false);
  detail->_cannotSelectMask->SetActive(false);
  return row;
}

SceneObject* AutoEditRow(SceneObject* parent) {
  SceneObject* row = RowBase(parent, "AutoEditOne");
  auto* detail = row->AddComponent<AutoEditListDetail>();
  // The order here becomes the index in _editList, from REC at 0 to RAR at 7. Reordering the names
  // would change which label an index picks.
  const char* kinds[] = {"REC", "FAV", "SHT", "DRB", "PAS", "TEC", "LV", "RAR"};
  for (const char* kind : kinds)
    detail->_editList.emplace_back(
        Art::Label(row, kind, kind, {-1.75f, 0, -0.01f}, 24, kRowOrder + 1));
  detail->_editText = Text(row, "text", {-0.2f, 0, -0.01f}, 16, kRowOrder + 1);
  detail->_btnEdit =
      RowButton(row, "btn_edit", "Auto", {1.6f, 0, -0.01f}, {0.8f, 0.5f}, kButtonColor);
  return row;
}

SceneObject* CharaRow(SceneObject* parent) {
  SceneObject* row = RowBase(parent, "ListOne2");
  auto* detail = row->AddComponent<TeamCharaListDetail>();
  SceneObject* icon = Art::Child(row, "icon_chara", {-1.75f, 0, -0.01f});
  // The plate stands in for the picture, which the icon loads from sheets not shipped yet.
  Art::Box(icon, "plate", {0, 0, 0}, {0.7f, 0.7f}, {0.85f, 0.75f, 0.6f, 1.0f}, kRowOrder + 1);
  Art::Child(icon, "icon", {0, 0, -0.01f});
  detail->_icon = icon->AddComponent<ObjectIcon>();
  SceneObject* name = Art::Child(row, "name", {-0.7f, 0.22f, -0.01f});
  auto* preset_name = name->AddComponent<PresetName>();
  preset_name->_text_name = Text(name, "text_name", {0, 0, 0}, 18, kRowOrder + 1);
  preset_name->_text_lv = Text(name, "text_lv", {0.75f, 0, 0}, 14, kRowOrder + 1);
  detail->_preset_name = preset_name;
  SceneObject* params = Art::Child(row, "param", {-0.9f, -0.18f, -0.01f});
  auto* preset_param = params->AddComponent<PresetParam>();
  for (int i = 0; i < 4; ++i) {
    auto* line = Text(params, "param" + std::to_string(i), {0.45f * static_cast<float>(i), 0, 0},
                      14, kRowOrder + 1);
    // One line object goes into three lists: its text into the totals, its object into both
    // _obj_param and _text_param_pos_match. Switching it off through one list therefore also hides
    // it for the others.
    preset_param->_text_param_total.emplace_back(line);
    detail->_obj_param.emplace_back(line->gameObject());
    detail->_text_param_pos_match.emplace_back(line->gameObject());
  }
  detail->_presetParam = preset_param;
  detail->_positionMaching =
      Art::Label(row, "position_match", "FIT", {0.45f, 0.22f, -0.01f}, 14, kRowOrder + 2);
  // The aptitude-rate digits draw from the "formation_numbers" sheet once it is shipped.
  const char* lines[] = {"rate_fw", "rate_mf", "rate_df", "rate_gk"};
  // The four rates share one spot, and the index follows the names: 0 for rate_fw, 1 for rate_mf,
  // 2 for rate_df and 3 for rate_gk.
  for (size_t i = 0; i < 4; ++i) {
    SceneObject* rate = Art::Child(row, lines[i], {0.75f, 0.22f, -0.01f});
    auto* digits = rate->AddComponent<PositionPanelProperRate>();
    // Lead, trail, ones and tens: empty until the sheet draws into them.
    for (const char* part : {"lead", "trail", "ones", "tens"})
      digits->_obj_digit.emplace_back(Art::Child(rate, part, {0, 0, 0}));
    detail->_proper_rate[i] = digits;
  }
  detail->_specialPointUpObj =
      Digits(row, "event_point", {-1.35f, -0.3f, -0.02f}, 3, kRowOrder + 3);
  detail->_btn_change =
      RowButton(row, "btn_change", "Change", {1.2f, 0.15f, -0.01f}, {0.8f, 0.4f}, kButtonColor);
  detail->_btnDetail =
      RowButton(row, "btn_detail", "Detail", {1.7f, -0.2f, -0.01f}, {0.8f, 0.4f}, kButtonColor);
  // The staff and expedition blocks take the detail button's place, which they hide.
  SceneObject* staff = Art::Child(row, "case_staff", {0, 0, -0.02f});
  // The position in this array is the index in _caseStaffList, and all three labels share one
  // spot.
  const char* jobs[] = {"Clubhouse", "Stadium", "Company"};
  for (size_t i = 0; i < 3; ++i)
    detail->_caseStaffList[i] =
        Art::Label(staff, jobs[i], jobs[i], {-0.55f, -0.18f, 0}, 16, kRowOrder + 2);
  // No field keeps this button; it can be reached only below its block by the name btn_remove. The
  // expedition block uses the same name under its own parent.
  RowButton(staff, "btn_remove", "Release", {1.7f, -0.2f, 0}, {0.8f, 0.4f}, kReleaseColor);
  detail->_caseStaff = staff;
  SceneObject* expedition = Art::Child(row, "case_expedition", {0, 0, -0.02f});
  Art::Label(expedition, "text", "Expedition", {-0.55f, -0.18f, 0}, 16, kRowOrder + 2);
  RowButton(expedition, "btn_remove", "Release", {1.7f, -0.2f, 0}, {0.8f, 0.4f}, kReleaseColor);
  detail->_caseExpedition = expedition;
  // Covers the whole row at order 14, above the event digits at 13. Its label is a child, so one
  // switch on the mask hides or shows both.
  detail->_canNotSelectMask =
      Art::Box(row, "mask", {0, 0, -0.03f}, kRowSize, {0.0f, 0.0f, 0.0f, 0.5f}, kRowOrder + 4);
  Art::Label(detail->_canNotSelectMask.get(), "text", "On expedition", {0, 0, -0.01f}, 20,
             kRowOrder + 5);
  // Switching off a parent hides its children too, so the release buttons and the mask's text need
  // no calls of their own.
  for (SceneObject* part : {staff, expedition, detail->_canNotSelectMask.get()})
    part->SetActive(false);
  return row;
}

}  // namespace Team::RowArt
