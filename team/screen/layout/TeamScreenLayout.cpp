// The placeholder layout of the team-edit screen.
#include "team/screen/layout/TeamScreenLayout.h"

#include "display/text/TextUnit.h"
#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/card/CharaDetailWindow.h"
#include "team/card/TeamCharaDetail.h"
#include "team/edit/scene/PlaceholderArt.h"
#include "team/screen/TeamBehaviour.h"
#include "team/screen/layout/TeamRowArt.h"
#include "team/screen/panels/EventSpPointManager.h"
#include "team/screen/rows/RemoveOtherConfirmWindow.h"

namespace Team {

namespace Art = PlaceholderArt;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kPanelColor{0.10f, 0.13f, 0.20f, 1.0f};
constexpr Color kButtonColor{0.20f, 0.50f, 0.80f, 1.0f};
constexpr Color kWindowColor{0.12f, 0.16f, 0.26f, 1.0f};
constexpr int kPanelOrder = 0;
constexpr int kButtonOrder = 20;
constexpr int kWindowOrder = 200;

// The right-hand list area in layout px (origin bottom-left) and in world units: the scene's
// board fills the left half, the detail panel and the bottom buttons lie below the list.
constexpr float kListLeftPx = 620, kListBottomPx = 170, kListWidthPx = 498, kListHeightPx = 360;
// The row of mode buttons above the list.
constexpr float kTopRowY = 2.9f;
// The caption line just above the list.
constexpr float kCaptionY = kListHeightPx / 200 + 0.18f;
constexpr Vec3 kListCentre{(kListLeftPx + kListWidthPx / 2 - 569) / 100,
                           (kListBottomPx + kListHeightPx / 2 - 320) / 100, 0};
constexpr float kRowStep = 0.92f;

ButtonAction* ScreenButton(SceneObject* parent, const char* name, const char* caption, Vec3 pos) {
  return Art::Button(parent, name, caption, pos, {1.2f, 0.45f}, kButtonColor, kButtonOrder);
}

// A list panel: its frame on the screen and, far off to the side, the content the list camera
// shows through the list area.
TeamEditLists::ListParts ListPanel(SceneObject* root, const char* name, const char* caption,
                                   float far_x, TeamEditLists::RowFactory make_row) {
  TeamEditLists::ListParts parts;
  SceneObject* panel = Art::Child(root, name, {0, 0, 0});
  Art::Box(panel, "frame", kListCentre + Vec3{0, 0, 1}, {kListWidthPx / 100, kListHeightPx / 100},
           kPanelColor, kPanelOrder);
  Art::Label(panel, "caption", caption, kListCentre + Vec3{-1.4f, kCaptionY, 0}, 20,
             kPanelOrder + 1);
  const int list_layer = engine::Layers::NameToLayer("List");
  SceneObject* cam_obj = Art::Child(panel, "list_camera", {far_x, 0, -10});
  auto* camera = cam_obj->AddComponent<engine::Camera>();
  camera->SetRect(
      {kListLeftPx / 1138, kListBottomPx / 640, kListWidthPx / 1138, kListHeightPx / 640});
  camera->SetOrthographicSize(kListHeightPx / 200);
  camera->SetDepth(1);
  camera->SetCullingMask(1u << list_layer);
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  // The content rests at local 0 under an anchor at the list's top: the recycled rows are
  // chosen from the content's own local y.
  SceneObject* anchor =
      Art::Child(panel, "anchor", {far_x, kListHeightPx / 200 - kRowStep / 2 - 0.02f, 0});
  SceneObject* content = Art::Child(anchor, "content", {0, 0, 0});
  content->SetLayer(list_layer);
  auto* list = content->AddComponent<ScrollControlList>();
  list->SetParent(content);
  list->SetGrid(1, static_cast<int>(kListHeightPx / 100 / kRowStep));
  list->SetInterval({0.0f, kRowStep});
  list->SetScrollVertical();
  list->ResetDefaultPos();
  auto* list_camera = cam_obj->AddComponent<ScrollControlListCamera>();
  list->SetCamera(list_camera);
  list_camera->SetTarget(list);
  parts.panel = panel;
  parts.list = list;
  parts.camera = list_camera;
  parts.make_row = std::move(make_row);
  return parts;
}

void BuildBehaviour(SceneObject* root, TeamScreenParts& parts) {
  SceneObject* obj = Art::Child(root, "main", {0, 0, 0});
  auto* behaviour = obj->AddComponent<TeamBehaviour>();
  behaviour->_btnTeamEdit = ScreenButton(obj, "btn_team_edit", "Edit", {0.85f, kTopRowY, 0});
  behaviour->_btnFormation = ScreenButton(obj, "btn_formation", "Formation", {2.15f, kTopRowY, 0});
  behaviour->_btnReturnTeamEdit =
      ScreenButton(obj, "btn_return", "Auto edit", {2.15f, kTopRowY, -0.05f});
  behaviour->_btnCoptyDeck = ScreenButton(obj, "btn_copy_deck", "Copy deck", {3.45f, kTopRowY, 0});
  behaviour->_btnPosChange = ScreenButton(obj, "btn_pos_change", "Swap", {4.75f, kTopRowY, 0});
  behaviour->_btnPosChangeEnd =
      ScreenButton(obj, "btn_pos_change_end", "End swap", {4.75f, kTopRowY, -0.05f});
  behaviour->_btnBenchOpen = ScreenButton(obj, "btn_bench_open", "Bench", {3.25f, -2.98f, 0});
  SceneObject* bench = Art::Box(obj, "bench", {-2.3f, -1.3f, -0.2f}, {6.4f, 1.0f},
                                {0.18f, 0.18f, 0.22f, 1.0f}, kButtonOrder + 5);
  behaviour->_btnBenchClose = Art::Button(bench, "btn_bench_close", "Close", {2.7f, 0, -0.01f},
                                          {0.8f, 0.45f}, kButtonColor, kButtonOrder + 6);
  behaviour->_BenchMemberObj = bench;
  behaviour->_btnPosChangeEnd->gameObject()->SetActive(false);
  bench->SetActive(false);
  parts.behaviour = behaviour;
}

void BuildDetailPanel(SceneObject* root, TeamScreenParts& parts) {
  SceneObject* panel =
      Art::Box(root, "selected_chara", {3.0f, -2.12f, 0}, {4.98f, 0.9f}, kPanelColor, kPanelOrder);
  auto* detail = panel->AddComponent<TeamCharaDetail>();
  SceneObject* filled = Art::Child(panel, "_case_not_empty", {0, 0, -0.01f});
  SceneObject* name = Art::Child(filled, "name", {-1.2f, 0.22f, 0});
  auto* preset_name = name->AddComponent<PresetName>();
  preset_name->_text_name = RowArt::Text(name, "text_name", {0, 0, 0}, 20, kPanelOrder + 1);
  preset_name->_text_lv = RowArt::Text(name, "text_lv", {1.0f, 0, 0}, 16, kPanelOrder + 1);
  detail->_preset_name = preset_name;
  SceneObject* params = Art::Child(filled, "param", {-1.8f, -0.2f, 0});
  auto* preset_param = params->AddComponent<PresetParam>();
  for (int i = 0; i < 4; ++i)
    preset_param->_text_param_total.emplace_back(RowArt::Text(params, "param" + std::to_string(i),
                                                              {0.6f * static_cast<float>(i), 0, 0},
                                                              16, kPanelOrder + 1));
  detail->_presetParam = preset_param;
  detail->_btnDetail = Art::Button(filled, "btn_detail", "Detail", {1.75f, 0, 0}, {0.9f, 0.5f},
                                   kButtonColor, kButtonOrder);
  Art::Label(panel, "_case_empty", "Empty place", {0, 0, -0.01f}, 20, kPanelOrder + 1);
  parts.panels.rightSelectCharaDetail = panel;

  SceneObject* window = Art::Box(root, "chara_detail_window", {0, 0, -8}, {8.0f, 5.0f},
                                 kWindowColor, kWindowOrder + 20);
  parts.panels.charaDetailWindow = window->AddComponent<CharaDetailWindow>();
  window->SetActive(false);
}

void BuildEventPoints(SceneObject* root, TeamScreenParts& parts) {
  SceneObject* button = Art::Box(root, "event_point", {4.6f, -2.98f, 0}, {1.5f, 0.4f},
                                 {0.75f, 0.35f, 0.55f, 1.0f}, kButtonOrder);
  button->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 0.4f});
  Art::Label(button, "caption", "Event", {-0.45f, 0, -0.01f}, 18, kButtonOrder + 1);
  auto* points = button->AddComponent<EventSpPointManager>();
  points->_specialPointNumObj =
      RowArt::Digits(button, "num", {0.55f, 0, -0.01f}, 3, kButtonOrder + 1);
  SceneObject* mask =
      Art::Box(root, "Mask", {0, 0, -5}, {11.4f, 6.4f}, {0, 0, 0, 0.45f}, kWindowOrder);
  mask->AddComponent<engine::BoxCollider2D>()->SetSize({11.4f, 6.4f});
  SceneObject* window = Art::Box(root, "event_point_window", {0, 0, -6}, {4.0f, 2.6f}, kWindowColor,
                                 kWindowOrder + 1);
  window->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 2.6f});
  const char* names[] = {"total", "fw", "mf", "df", "gk"};
  engine::ObjRef<TextUnit>* texts[] = {&points->_textTotalPoint, &points->_textPoint_FW,
                                       &points->_textPoint_MF, &points->_textPoint_DF,
                                       &points->_textPoint_GK};
  const char* captions[] = {"", "FW", "MF", "DF", "GK"};
  for (int i = 0; i < 5; ++i) {
    const float y = 0.9f - 0.42f * static_cast<float>(i);
    if (i > 0)
      Art::Label(window, std::string("caption_") + names[i], captions[i], {-0.8f, y, -0.01f}, 20,
                 kWindowOrder + 2);
    *texts[i] =
        RowArt::Text(window, names[i], {i == 0 ? 0.0f : 0.6f, y, -0.01f}, 22, kWindowOrder + 2);
  }
  points->_specialPointWindow = window;
  points->_windowMask = mask;
  // Closed from the start, also while the button stays hidden (its Start has not run).
  window->SetActive(false);
  mask->SetActive(false);
  parts.panels.specialNumObj = points;
}

void BuildTeamBattleBadge(SceneObject* root) {
  SceneObject* badge = Art::Box(root, "teamBtlPointUp", kListCentre + Vec3{-0.1f, kCaptionY, 0},
                                {1.6f, 0.4f}, {0.3f, 0.55f, 0.3f, 1.0f}, kButtonOrder);
  Art::Label(badge, "caption", "Battle", {-0.4f, 0, -0.01f}, 18, kButtonOrder + 1);
  SceneObject* button = Art::Child(badge, "btn_eventPointUp", {0, 0, -0.01f});
  RowArt::Digits(button, "event_pointUp", {0.5f, 0, 0}, 3, kButtonOrder + 1);
  badge->SetActive(false);
}

void BuildReleaseDialog(SceneObject* root, TeamScreenParts& parts) {
  SceneObject* obj = Art::Child(root, "remove_member_dialog", {0, 0, -7});
  SceneObject* dialog =
      Art::Box(obj, "Dialog", {0, 0, 0}, {5.0f, 3.0f}, kWindowColor, kWindowOrder + 10);
  SceneObject* buttons = Art::Child(dialog, "btn_confirm", {0, -1.0f, -0.01f});
  Art::Button(buttons, "btn_Ok", "OK", {0, 0, 0}, {1.2f, 0.5f}, kButtonColor, kWindowOrder + 11);
  Art::Button(buttons, "btn_Remove", "Release", {-0.8f, 0, 0}, {1.3f, 0.5f}, kButtonColor,
              kWindowOrder + 11);
  Art::Button(buttons, "btn_Not_Remove", "Cancel", {0.8f, 0, 0}, {1.3f, 0.5f}, kButtonColor,
              kWindowOrder + 11);
  SceneObject* texts = Art::Child(dialog, "text", {0, 0.1f, -0.01f});
  const std::pair<const char*, const char*> lines[] = {
      {"text_company", "Release her from the company?"},
      {"text_clubhouse", "Release her from the clubhouse?"},
      {"text_stadium", "Release her from the stadium?"},
      {"text_expedition", "Take her off the expedition?"},
      {"text_not_expedition", "She is away on the expedition."}};
  for (const auto& [name, text] : lines)
    Art::Label(texts, name, text, {0, 0, 0}, 20, kWindowOrder + 11);
  SceneObject* chara = Art::Child(dialog, "chara_list", {0, 0.85f, -0.01f});
  SceneObject* icon = Art::Child(chara, "icon", {-1.6f, 0, 0});
  Art::Box(icon, "plate", {0, 0, 0}, {0.6f, 0.6f}, {0.85f, 0.75f, 0.6f, 1.0f}, kWindowOrder + 11);
  Art::Child(icon, "icon", {0, 0, -0.01f});
  icon->AddComponent<ObjectIcon>();
  SceneObject* name = Art::Child(chara, "chara_name_set", {0.2f, 0, 0});
  name->AddComponent<PresetName>()->_text_name =
      RowArt::Text(name, "text_name", {0, 0, 0}, 22, kWindowOrder + 11);
  auto* window = obj->AddComponent<RemoveOtherConfirmWindow>();
  window->SetConfirmObj(dialog);
  obj->SetActive(false);
  parts.removeMemberDialog = window;
}

}  // namespace

TeamScreenLayout BuildTeamScreenLayout(engine::Camera* main_camera) {
  TeamScreenLayout layout;
  layout.root = engine::CreateObject("TeamScreen");
  SceneObject* root = layout.root;
  TeamScreenParts& parts = layout.parts;
  const int list_layer = engine::Layers::NameToLayer("List");
  const int dialog_layer = engine::Layers::NameToLayer("Dialog");
  if (main_camera)
    main_camera->SetCullingMask(main_camera->cullingMask() &
                                ~((1u << list_layer) | (1u << dialog_layer)));
  BuildBehaviour(root, parts);
  SceneObject* right = Art::Child(root, "right", {0, 0, 0});
  parts.lists.autoEdit = ListPanel(right, "auto_edit_list", "Auto edit", 100, RowArt::AutoEditRow);
  parts.lists.formation =
      ListPanel(right, "formation_list", "Formations", 200, RowArt::FormationRow);
  parts.lists.chara = ListPanel(right, "chara_list", "Players", 300, RowArt::CharaRow);
  SceneObject* chara_panel = parts.lists.chara.panel.get();
  parts.lists.button_sort =
      Art::Button(chara_panel, "btn_sort", "Sort", kListCentre + Vec3{1.7f, kCaptionY, 0},
                  {0.9f, 0.4f}, kButtonColor, kButtonOrder);
  parts.lists.text_sort = RowArt::Text(chara_panel, "text_sort",
                                       kListCentre + Vec3{0.3f, kCaptionY, 0}, 16, kButtonOrder);
  BuildDetailPanel(root, parts);
  BuildEventPoints(root, parts);
  BuildTeamBattleBadge(root);
  BuildReleaseDialog(root, parts);
  parts.panels.screenRoot = root;
  // The pop-ups and the mask draw above the lists, through their own camera.
  SceneObject* dialog_camera = Art::Child(root, "dialog_camera", {0, 0, -10});
  auto* camera = dialog_camera->AddComponent<engine::Camera>();
  camera->SetDepth(2);
  camera->SetCullingMask(1u << dialog_layer);
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  for (const char* name :
       {"Mask", "event_point_window", "remove_member_dialog", "chara_detail_window"})
    root->Find(name)->SetLayerRecursively(dialog_layer);
  return layout;
}

}  // namespace Team
