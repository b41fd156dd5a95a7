/*
 * Fills the scout history window and its recycling list of rows. ScoutLogViewer::Init finds the
 * parts below the window and hands the scroll view to ScoutLogScroll, so it has to run before
 * Setup, which reads the log from the data manager and passes the rows on. The list then binds
 * those rows to a few pooled ScoutLogRecord objects. UpdateLoad can be called again later and
 * passes through the scroll to the records.
 */
#include "scout/menu/log/ScoutLogViewer.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/log/ScoutLogLoader.h"
#include "scout/menu/log/ScoutLogRecord.h"
#include "scout/menu/log/ScoutLogResponse.h"
#include "ui/control/ButtonAction2.h"
#include "ui/list/canvas/CanvasScrollControlFixedRecordNum.h"

namespace {

constexpr const char* kScrollView = "window/recordWindow/recordList/mask/Scroll View";

// A sheet picture replaces the template's look only when the sheet has it.
void SetSheetSprite(engine::SceneObject* obj, const char* name) {
  engine::SpriteRenderer* renderer = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  if (auto sprite = DelaySprite::GetSprite(ScoutLogDefine::COMMON_DELAY_SPRITE_NAME, name)) {
    renderer->SetSprite(std::move(sprite));
  }
}

}  // namespace

// Without the list component the reference stays empty, and Setup and GetRecords then do nothing
// beyond returning.
void ScoutLogScroll::Init(engine::SceneObject* scroll_view) {
  _canvasScrollControlList =
      scroll_view ? scroll_view->GetComponent<CanvasScrollControlFixedRecordNum>() : nullptr;
  CanvasScrollControlFixedRecordNum* list = _canvasScrollControlList.get();
  if (!list) {
    engine::LogError("ScoutLogScroll: no recycling list at \"" + std::string(kScrollView) + "\"");
    return;
  }
  list->Init();
  engine::SceneObject* base = engine::Instantiate(kRecordTemplate, scroll_view);
  if (!base) {
    engine::LogError("ScoutLogScroll: no row template \"" + std::string(kRecordTemplate) + "\"");
    return;
  }
  // The template is what the list copies its rows from, so it is hidden to keep it from showing as
  // a row itself.
  base->SetActive(false);
  _recordObjBase = base;
}

void ScoutLogScroll::Setup(const std::vector<ScoutLogResponseRecordData>& rows) {
  CanvasScrollControlFixedRecordNum* list = _canvasScrollControlList.get();
  if (!list) return;
  list->Clear();
  std::vector<std::any> data;
  data.reserve(rows.size());
  // Each entry holds a pointer to the row, not a copy, so the vector passed in must stay alive and
  // unmoved as long as the list can bind records.
  for (const ScoutLogResponseRecordData& row : rows) data.emplace_back(&row);
  list->CreateBaseObject(
      _recordObjBase.get(), [] { return std::make_unique<ScoutLogRecord>(); }, _recordNum,
      std::move(data),
      [](CanvasScrollControlFixedRecordNum::Record& record, const std::any& row) {
        // The cast holds because the factory above makes nothing but ScoutLogRecord. The any_cast
        // must name the exact pointer type stored, const included, or it throws.
        auto* shown = static_cast<ScoutLogRecord*>(record.GetRecordClass());
        shown->Init(record.GetSceneObject());
        shown->Setup(std::any_cast<const ScoutLogResponseRecordData*>(row));
      });
  list->ResetScrollPos();
}

void ScoutLogScroll::UpdateLoad() {
  for (ScoutLogRecord* record : GetRecords()) record->SetupCharaIcon();
}

std::vector<ScoutLogRecord*> ScoutLogScroll::GetRecords() const {
  std::vector<ScoutLogRecord*> records;
  if (const CanvasScrollControlFixedRecordNum* list = _canvasScrollControlList.get()) {
    for (auto* record : list->GetRecordClassList()) {
      records.push_back(static_cast<ScoutLogRecord*>(record));
    }
  }
  return records;
}

// The window must not be null here. The data manager is kept as a plain pointer that this class
// does not own, and Setup reads through it unchecked.
void ScoutLogViewer::Init(engine::SceneObject* window, std::function<void()> close_action,
                          const ScoutLogDataManager* data_manager) {
  _obj = window;
  _scoutLogDataManager = data_manager;
  _scoutLogScroll.Init(window->Find(kScrollView));
  _btnClose = ScoutPart<ButtonAction2>(window, "window/btn_close");
  if (ButtonAction2* close = _btnClose.get()) {
    close->AddActionFunction([action = std::move(close_action)] {
      if (action) action();
    });
  }
}

void ScoutLogViewer::Setup() {
  engine::SceneObject* window = _obj.get();
  if (!window) return;
  SetSheetSprite(window->Find("window"), "dialog");
  SetSheetSprite(window->Find("window/recordWindow"), "window");
  SetSheetSprite(window->Find("window/btn_close"), "button_close");
  const ScoutLogResponse& log = _scoutLogDataManager->GetScoutLogResponse();
  if (auto* note = ScoutPart<TextUnit>(window, "window/Text")) {
    // With a limit of 50 the second line of the note becomes "*Only the past 50 will be shown."
    note->SetText(GachaVer5Paths::Replace(TEXT_STR, "#NUM#", std::to_string(log.GetLimitNum())));
  }
  _scoutLogScroll.Setup(log.GetScoutLogResponseRecordDataList());
}

void ScoutLogViewer::UpdateLoad() {
  _scoutLogScroll.UpdateLoad();
}
