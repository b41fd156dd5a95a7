// The half-time detail panels from their templates.

#include "match/presentation/halftime/HalfTimeDetailPanels.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "team/card/CharaDetailWindow.h"
#include "team/card/TeamCharaDetail.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"

namespace LeagueHalfTime2 {
namespace {

// Creates the two detail templates under the scene and fills in the label, parameter and button
// references their components hold. BuildHalfTimeDetailPanels calls Make for each template and
// adds the panel component to the root it returns; BindName, BindParams and TextAt then look the
// parts up by path below that root. A template that does not load gives null here and skips only
// its own block, so the other one is still built.
engine::SceneObject* Make(engine::SceneObject* scene, const char* path, const char* name) {
  engine::SceneObject* obj = engine::Instantiate(path, scene);
  if (obj == nullptr) {
    engine::LogError(std::string("half time: \"") + path + "\" did not load; no " + name);
    return nullptr;
  }
  obj->SetName(name);
  return obj;
}

// Gives null both when the path finds nothing and when the object there has no TextUnit, so a
// field set from it can be null.
TextUnit* TextAt(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root->Find(path);
  return obj ? obj->GetComponent<TextUnit>() : nullptr;
}

// The name block ("text_name", "text_lv") and the four totals ("param0" to "param3").
PresetName* BindName(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root->Find(path);
  if (obj == nullptr) return nullptr;
  // The component goes on the block itself, so the label paths below start from the block and not
  // from the template's root.
  auto* name = obj->AddComponent<::PresetName>();
  name->_text_name = TextAt(obj, "text_name");
  name->_text_lv = TextAt(obj, "text_lv");
  return name;
}

PresetParam* BindParams(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root->Find(path);
  if (obj == nullptr) return nullptr;
  auto* params = obj->AddComponent<::PresetParam>();
  for (int i = 0; i < 4; ++i) {
    // An entry is added even when the label is missing. Skipping it would shift the later totals:
    // without "param1", the label of "param2" would end up second.
    params->_text_param_total.emplace_back(TextAt(obj, "param" + std::to_string(i)));
  }
  return params;
}

}  // namespace

void BuildHalfTimeDetailPanels(engine::SceneObject* scene) {
  if (engine::SceneObject* panel_obj = Make(scene, SELECTED_PLAYER_TEMPLATE, "selected_player")) {
    auto* panel = panel_obj->AddComponent<Team::TeamCharaDetail>();
    panel->_preset_name = BindName(panel_obj, "_case_not_empty/name");
    panel->_presetParam = BindParams(panel_obj, "_case_not_empty/param");
    panel->_text_stamina = TextAt(panel_obj, "_case_not_empty/stamina/text_stamina");
    // The button is only looked up, not added: the template has to bring its own ButtonAction, or
    // the field stays null.
    engine::SceneObject* detail = panel_obj->Find("_case_not_empty/btn_detail");
    panel->_btnDetail = detail ? detail->GetComponent<ButtonAction>() : nullptr;
  }
  if (engine::SceneObject* window_obj =
          Make(scene, PLAYER_DETAIL_WINDOW_TEMPLATE, "PlayerDetailWindow")) {
    auto* window = window_obj->AddComponent<Team::CharaDetailWindow>();
    window->_charaNameSet = BindName(window_obj, "Confirm/name");
    window->_charaParam = BindParams(window_obj, "Confirm/param");
    window->_text_stamina = TextAt(window_obj, "Confirm/stamina/text_stamina");
  }
}

}  // namespace LeagueHalfTime2
