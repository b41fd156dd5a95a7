// Finding the team-edit screen's parts in its template.
#include "team/screen/layout/TeamScreenLayout.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "team/card/CharaDetailWindow.h"
#include "team/screen/TeamBehaviour.h"
#include "team/screen/panels/EventSpPointManager.h"
#include "team/screen/rows/RemoveOtherConfirmWindow.h"

namespace Team {
namespace {

using engine::SceneObject;

// The component at `path` below `root`; a missing one is logged (the screen skips it).
template <class T>
T* Part(SceneObject* root, const std::string& path) {
  // The path is resolved from `root`, and the component must sit on exactly the object the path
  // names. A missing object and an object without the component end alike: one log line and a
  // null, so the caller keeps going.
  SceneObject* obj = root->Find(path);
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (!part) engine::LogError(std::string(kTeamScreenTemplate) + ": no part \"" + path + "\"");
  return part;
}

// Gathers one list's parts from "right/<name>". For "formation_list" the list is sought at
// "right/formation_list/anchor/content".
TeamEditLists::ListParts List(SceneObject* root, const std::string& name, const char* row) {
  TeamEditLists::ListParts parts;
  // The panel is a bare object, so it skips Part, and a missing panel is not logged.
  parts.panel = root->Find("right/" + name);
  parts.list = Part<ScrollControlList>(root, "right/" + name + "/anchor/content");
  parts.camera = Part<ScrollControlListCamera>(root, "right/" + name + "/list_camera");
  // The lambda holds the `row` pointer and not the text, and it runs long after this call. The
  // template constants last for the whole program; a name from a temporary string would dangle.
  parts.make_row = [row](SceneObject* parent) { return engine::Instantiate(row, parent); };
  return parts;
}

}  // namespace

TeamScreenLayout InstantiateTeamScreen() {
  TeamScreenLayout layout;
  SceneObject* root = engine::Instantiate(kTeamScreenTemplate);
  // The parts stay default-constructed here, so a caller has to test `root` before using them.
  if (!root) return layout;
  root->SetName("TeamScreen");
  layout.root = root;
  TeamScreenParts& parts = layout.parts;
  parts.behaviour = Part<TeamBehaviour>(root, "main");
  parts.lists.autoEdit = List(root, "auto_edit_list", kAutoEditRowTemplate);
  parts.lists.formation = List(root, "formation_list", kFormationRowTemplate);
  parts.lists.chara = List(root, "chara_list", kCharaRowTemplate);
  parts.lists.button_sort = Part<ButtonAction>(root, "right/chara_list/btn_sort");
  parts.lists.text_sort = Part<TextUnit>(root, "right/chara_list/text_sort");
  parts.panels.rightSelectCharaDetail = root->Find("selected_chara");
  parts.panels.charaDetailWindow = Part<CharaDetailWindow>(root, "chara_detail_window");
  parts.panels.specialNumObj = Part<EventSpPointManager>(root, "event_point");
  // The side panels look up "teamBtlPointUp" below this root by name each time, instead of holding
  // it as a part.
  parts.panels.screenRoot = root;
  parts.removeMemberDialog = Part<RemoveOtherConfirmWindow>(root, "remove_member_dialog");
  return layout;
}

}  // namespace Team
