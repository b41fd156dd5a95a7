/*
 * Builds the rows of a challenge tab and feeds them to its scroll list. InitItemList joins the
 * stages, the type rows and the user's records by challenge id, sorts each challenge by its
 * progress into one of three row lists, and has InitRecord make and fill the row. ChangeScrollList
 * then empties the scroll list, adds the rows of the wanted view and hides the others. It can be
 * called again to switch the view without rebuilding the rows.
 */
#include "missions/challenge/ChallengeList.h"

#include "data/chara/CharaMasterData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionParts.h"
#include "missions/challenge/ChallengeRules.h"
#include "missions/challenge/ChallengeSceneManager.h"
#include "ui/list/ScrollControlList.h"

namespace Challenge {

namespace {

// A record's number, written as a number or as its text.
int64_t Int64Of(const Value& value) {
  // A text that does not parse, and any value that is neither number nor text, counts as 0.
  if (auto number = value.TryGetInteger()) return *number;
  if (auto text = value.TryGetText()) return NumberText::ParseInt64(*text).value_or(0);
  return 0;
}

}  // namespace

void ChallengeTabList::SetChallengeSceneManager(ChallengeSceneManager* manager) {
  _challenge_scene_manager = manager;
}

// Destroys the row objects as well as forgetting them, so pointers from an earlier Rows call must
// not be kept across InitItemList.
void ChallengeTabList::ResetList() {
  for (auto* rows : {&_obj_clear, &_obj_not_clear, &_obj_recieve}) {
    for (const auto& row : *rows)
      if (row) engine::Destroy(row.get());
    rows->clear();
  }
}

bool ChallengeTabList::InitItemList(const ChallengeCondiitonDataMFactoryByType& factory,
                                    const TypeMap& types, const Dict& user_records,
                                    std::optional<DateTime> daily_end) {
  ResetList();
  bool receivable = false;
  for (const auto& [challenge_id, stages] : factory._data_dic_by_order_no_dic) {
    // Only challenges the user has a record for get a row; the records are keyed by the id as
    // text.
    const Value* record = user_records.Find(std::to_string(challenge_id));
    if (!record) continue;
    const auto type = types.find(challenge_id);
    if (type == types.end()) {
      engine::LogError("Challenge: challenge " + std::to_string(challenge_id) + " has no type row");
      continue;
    }
    const int64_t now_stage = Int64Of((*record)["now_stage"]);
    const int64_t value = Int64Of((*record)["value"]);
    StageRow current;
    StageRow last;
    for (const auto& [number, stage] : stages._challenge_condiiton_data_m_dic) {
      // When now_stage matches no stage, last ends as the one with the highest number. With stages
      // 1 to 3 and now_stage 4 the challenge counts as completed and its row shows stage 3.
      if (!last || number > last->_order_no) last = stage;
      if (number == now_stage) {
        current = stage;
        break;
      }
    }
    std::vector<engine::ObjRef<engine::SceneObject>>* target = &_obj_clear;
    const StageRow shown = current ? current : last;
    if (current) {
      // Equality counts as reached: a condition of 10 is met at value 10.
      const bool reached = value >= current->_condition_value;
      target = reached ? &_obj_recieve : &_obj_not_clear;
      receivable = receivable || reached;
    } else if (_challenge_scene_manager) {
      // Cleared before the row is built, as InitRecord reads the same flag.
      _challenge_scene_manager->SetNewFlg(challenge_id, false);
    }
    if (engine::SceneObject* row =
            InitRecord(*shown, type->second.get(), *record, !current, daily_end))
      target->emplace_back(row);
  }
  // Completed rows go behind the open ones, so the open view lists receivable, unfinished and
  // completed rows in that order. _obj_clear has to be emptied afterwards, or ChangeScrollList
  // would hide these rows again right after drawing them.
  for (const auto& row : _obj_clear) _obj_not_clear.push_back(row);
  _obj_clear.clear();
  ChangeScrollList(true, true);
  return receivable;
}

engine::SceneObject* ChallengeTabList::InitRecord(const ChallengeCondiitonDataM& stage,
                                                  const ChallengeTypeDataM* type,
                                                  const Value& record, bool completed,
                                                  std::optional<DateTime> daily_end) {
  engine::SceneObject* made = Missions::Make(ROW_TEMPLATE, _parent.get());
  auto* row = made ? made->GetComponent<ChallengeRow>() : nullptr;
  // An object without a ChallengeRow is still returned, unfilled, so the caller keeps it and
  // ResetList can destroy it.
  if (!row) return made;
  row->SetChallengeSceneManager(_challenge_scene_manager.get());
  ChallengeRow::ChallengeRowData data;
  data._challenge_type = _tab;
  data._challenge_id = std::to_string(stage._challenge_id);
  data._obj_id = std::to_string(stage._obj_id);
  data._challenge_name = GoalText(type->_message, stage._condition_value, stage._obj_id);
  data._detail_message =
      ReplaceRuns(type->_detail_message, "○", std::to_string(stage._condition_value));
  data._value = std::to_string(Int64Of(record["value"]));
  data._clear_value = std::to_string(stage._condition_value);
  data._value_unit = type->_unit;
  data._clear_chk = completed ? 1 : 0;
  const bool draw_new =
      _challenge_scene_manager && _challenge_scene_manager->GetNewFlg(stage._challenge_id);
  // Outside the EVENT tab a completed row never carries the new mark.
  data._new_flg = completed && _tab != ChallengeSceneManager::EVENT ? false : draw_new;
  // A stage without a reward shows an empty reward.
  if (const auto& reward = stage._reward_obj_data) {
    data._icon_type = reward->_type;
    data._icon_id = reward->_id;
    data._icon_num = std::to_string(reward->_num);
    data._item_name = reward->_object_name.value_or("");
    if (reward->_type == 1) {
      data._icon_pose = reward->_chara_pose;
      data._icon_costume = reward->_chara_costume;
      // With a master row, the icon id becomes its _chara_id in place of the reward's own _id.
      if (reward->_chara_data) {
        data._icon_id = reward->_chara_data->_chara_id;
        data._icon_extra_data = reward->_chara_data->_rarity;
        data._chara_position = std::to_string(reward->_chara_data->_job_id);
      }
    }
  }
  // A daily row takes the end time passed in, an event row that of its own stage; if the stage's
  // date does not parse, no end time is set.
  if (_tab == ChallengeSceneManager::DAILY && daily_end) {
    data._haveEndTime = true;
    data._end_time = *daily_end;
  } else if (_tab == ChallengeSceneManager::EVENT) {
    if (const auto end = TimeManager::TryString2DateTime2(stage._end_date)) {
      data._haveEndTime = true;
      data._end_time = *end;
    }
  }
  row->SetData(data);
  return made;
}

void ChallengeTabList::ChangeScrollList(bool open_view, bool scroll_top) {
  engine::SceneObject* self = gameObject();
  engine::SceneObject* none_open = CommonScene::GetFindGameObj(self, "IfEmptyList_notCleared");
  engine::SceneObject* none_cleared = CommonScene::GetFindGameObj(self, "IfEmptyList_cleared");
  // The other view's notice is hidden by hand, since the list is handed only this view's notice
  // below.
  engine::SetShown(open_view ? none_cleared : none_open, false);
  ScrollControlList* list = _scroll_list.get();
  if (list) {
    list->SetObjListNone(open_view ? none_open : none_cleared);
    list->ClearObjectList();
    list->ClearRendererList();
    // The count goes back to 0 before rows are added, because ChangeScrollDrawObj takes each row's
    // index from it.
    list->SetNum(0);
    if (scroll_top) list->SetPosY_fromRate(0.0f, true, true);
  }
  if (open_view) {
    ChangeScrollDrawObj(_obj_recieve);
    ChangeScrollDrawObj(_obj_not_clear);
    ChangeScrollNoDrawObj(_obj_clear);
  } else {
    ChangeScrollDrawObj(_obj_clear);
    ChangeScrollNoDrawObj(_obj_recieve);
    ChangeScrollNoDrawObj(_obj_not_clear);
  }
  if (list) list->SetListNoneActive(list->GetNum() == 0);
}

void ChallengeTabList::ChangeScrollDrawObj(
    const std::vector<engine::ObjRef<engine::SceneObject>>& rows) {
  ScrollControlList* list = _scroll_list.get();
  for (const auto& row : rows) {
    engine::SceneObject* obj = row.get();
    if (!obj) continue;
    obj->SetActive(true);
    if (!list) continue;
    obj->SetParent(_parent.get(), false);
    CommonScene::SetLayer(obj, "List");
    // The index is the count before this row is added, so SetObjectParam has to come before
    // AddNum.
    list->SetObjectParam(obj, list->GetNum());
    list->AddNum(obj);
  }
}

void ChallengeTabList::ChangeScrollNoDrawObj(
    const std::vector<engine::ObjRef<engine::SceneObject>>& rows) {
  for (const auto& row : rows)
    if (row) row->SetActive(false);
}

// Gives only the active rows, in the order the views draw them; destroyed objects and those
// without a ChallengeRow are passed over.
std::vector<ChallengeRow*> ChallengeTabList::Rows() const {
  std::vector<ChallengeRow*> rows;
  for (const auto* list : {&_obj_recieve, &_obj_not_clear, &_obj_clear})
    for (const auto& obj : *list)
      if (obj && obj->activeSelf())
        if (auto* row = obj->GetComponent<ChallengeRow>()) rows.push_back(row);
  return rows;
}

void ChallengeTabList::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _scroll_list, _parent);
}

PITCH_REGISTER_COMPONENT(ChallengeDaily)
PITCH_REGISTER_COMPONENT(ChallengeTotal)
PITCH_REGISTER_COMPONENT(ChallengeNova)

}  // namespace Challenge
