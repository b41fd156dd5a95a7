/*
 * Runs the ex-status page, its level-up and reset dialogs, and the banner for newly gained points.
 * TopPage::Init wires the parts: it collects the row icons, gives the dialogs callbacks that send
 * the web requests, and hooks what follows each request. Setup draws the page from the card and
 * the shared open data, and Open shows it. A level-up goes from a row's tap to StatusUpDialog, on
 * to the status-up request, and back through the after action, which redraws the page and opens
 * the result dialog; a reset takes the same path from its own button.
 */
#include "chara/growth/exstatus/ExStatusPage.h"

#include <string>

#include "chara/detail/hub/HubNavi.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/exstatus/ExStatusResults.h"
#include "chara/growth/exstatus/ExStatusWeb.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "display/DisplayServices.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/control/ButtonAction.h"

namespace Chara::ExStatus {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

using CharaExStatusUtil::ParamType;

// Zero reads "+0", as does a level without a master row.
std::string Bonus(int32_t value) {
  return "+" + std::to_string(value);
}

// The points earned on reaching the card's step; 0 without its row.
int32_t TotalPoints(const ExStatusPointDataMManager& steps, const ExStatusPointDataI& points) {
  const auto row = steps.GetExStatusPointDataMById(points.NowExStatusPointId());
  return row ? row->ExPoint : 0;
}

}  // namespace

// --- StatusRecord ---

void StatusRecord::Setup(ParamType type, const StdChara::CharaDataEx& card,
                         const CharaExStatusDataMManager& levels, std::function<void()> level_up) {
  const int32_t level = CharaExStatusUtil::LevelOf(card, type);
  const int32_t level_max = levels.GetMaxLevelByParamType(type);
  // A type without master rows has a maximum of 0, so even a card at level 0 counts as being at
  // the maximum and gets no level-up button.
  const bool at_max = level >= level_max;
  SetText(_textName, CharaExStatusUtil::CalcName(type));
  SetText(_textLevel, std::to_string(level));
  SetText(_textLevelMax, std::to_string(level_max));
  SetText(_textParam, Bonus(levels.BonusAt(type, level)));
  engine::SetShown(_btnLevelUp, !at_max);
  if (_objMax) _objMax->SetActive(at_max);
  OnTap(_btnLevelUp, std::move(level_up));
}

void StatusRecord::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textName, _textLevel, _textLevelMax, _textParam, _btnLevelUp, _objMax);
}

// --- StatusUpDialog ---

void StatusUpDialog::Init(Action status_up) {
  // The handlers read the parameter and the chosen level when tapped, so one Init serves every
  // later Setup, whichever parameter that is for.
  _actionStatusUp = std::move(status_up);
  engine::ObjRef<StatusUpDialog> self(this);
  OnTap(_btnLevelPlus, [self] {
    if (self) self->SetupAfterLevel(self->_afterLevel + 1);
  });
  OnTap(_btnLevelMinus, [self] {
    if (self) self->SetupAfterLevel(self->_afterLevel - 1);
  });
  // No further confirmation: the decision sends at once.
  OnTap(_btnLevelUp, [self] {
    // The decision does not close the dialog itself; TopPage does that through the close action it
    // adds to the request.
    if (self && self->_actionStatusUp) self->_actionStatusUp(self->_paramType, self->_afterLevel);
  });
  const auto close = [self] {
    if (self) self->Close();
  };
  OnTap(_btnClose, close);
  OnTap(_btnCancel, close);
}

void StatusUpDialog::Setup(ParamType type, const StdChara::CharaDataEx& card,
                           const CharaExStatusDataMManager& levels, int32_t unspent) {
  _paramType = type;
  // Only the address is kept, for the bonus texts of later plus and minus taps, so the manager
  // passed in must outlive the dialog's use.
  _levels = &levels;
  const int32_t current = CharaExStatusUtil::LevelOf(card, type);
  // Built anew for each opening from the card's level, the type's maximum and the free points. It
  // has to come before SetupAfterLevel, which does nothing without a range.
  _range.emplace(current, levels.GetMaxLevelByParamType(type), unspent);
  SetText(_textName, CharaExStatusUtil::CalcName(type));
  SetText(_textLevel, "Lv" + std::to_string(current));
  SetText(_textParam, Bonus(levels.BonusAt(type, current)));
  SetText(_textExPoint, std::to_string(unspent));
  // The dialog opens on the next level: a card at level 3 asks the range for level 4.
  SetupAfterLevel(current + 1);
}

void StatusUpDialog::SetupAfterLevel(int32_t after) {
  if (!_range || !_levels) return;
  // The range judges the level asked for and says which level to show, which buttons apply and how
  // many points remain. Opening, plus and minus all pass through here, so the limits are kept in
  // one place.
  const StatusUpRange::Target target = _range->At(after);
  // Each button has a counterpart for the blocked state, and exactly one of the two is shown.
  engine::SetShown(_btnLevelMinus, target.can_minus);
  engine::SetShown(_objCantLevelMinus, !target.can_minus);
  engine::SetShown(_btnLevelPlus, target.can_plus);
  engine::SetShown(_objCantLevelPlus, !target.can_plus);
  engine::SetShown(_btnLevelUp, target.can_decide);
  engine::SetShown(_objCantLevelUp, !target.can_decide);
  SetText(_textLevelAfter, "Lv" + std::to_string(target.level));
  SetText(_textParamAfter, Bonus(_levels->BonusAt(_paramType, target.level)));
  SetText(_textExPointAfter, std::to_string(target.points_after));
  // What is stored is the level the range returned, not the one asked for, so the next tap and the
  // decision go by the level on screen.
  _afterLevel = target.level;
}

void StatusUpDialog::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _paramIcon, _textName, _textLevel, _textLevelAfter, _textParam,
                   _textParamAfter, _textExPoint, _textExPointAfter, _btnLevelPlus, _btnLevelMinus,
                   _btnLevelUp, _btnClose, _btnCancel, _objCantLevelPlus, _objCantLevelMinus,
                   _objCantLevelUp);
}

// --- ResetDialog ---

void ResetDialog::Init(std::function<void()> reset) {
  // As in the level-up dialog, the tap only reports the decision; the page closes the dialog
  // through the reset request's close action.
  _actionReset = std::move(reset);
  engine::ObjRef<ResetDialog> self(this);
  OnTap(_btnReset, [self] {
    if (self && self->_actionReset) self->_actionReset();
  });
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void ResetDialog::Setup(const ExStatusPointDataI& points, int32_t total, int64_t hearts) {
  // The price and the remaining hearts come from the points already used and the hearts held.
  const ResetOffer offer = MakeResetOffer(points.UseExPoint(), hearts);
  SetText(_textExPoint, std::to_string(points.ExPoint()));
  // A reset frees all spent points, so the free points afterwards are the total earned: with 40
  // free of 100 the dialog shows 40 before and 100 after.
  SetText(_textExPointAfter, std::to_string(total));
  SetText(_textNH, CommonText::GetValueCommaStr(hearts));
  SetText(_textNHAfter, CommonText::GetValueCommaStr(offer.hearts_after));
  SetText(_textUseNH, std::to_string(offer.price));
  // The server decides in the end; short hearts offer no reset.
  engine::SetShown(_btnReset, offer.can_reset);
  engine::SetShown(_objResetCant, !offer.can_reset);
}

void ResetDialog::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textExPoint, _textExPointAfter, _textNH, _textNHAfter, _textUseNH,
                   _btnReset, _btnClose, _objResetCant);
}

// --- TopPage ---

void TopPage::Init(std::shared_ptr<InternalManager> manager, std::shared_ptr<WebManager> webs) {
  _manager = manager;
  // Each row's icon stands for its parameter in the dialogs too.
  for (ParamType type : CharaExStatusUtil::kParamTypes) {
    // The rows are named by the enum's values, "row1" for Shoot to "row5" for Stamina. A missing
    // row or icon is passed over, and GetSpriteIcon then gives null for that parameter.
    engine::SceneObject* row =
        _rows ? _rows->Find("row" + std::to_string(static_cast<int32_t>(type))) : nullptr;
    engine::SceneObject* icon = row ? row->Find("icon") : nullptr;
    if (auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr)
      manager->GetDataManager().AddSpriteIcon(type, renderer->sprite());
  }
  engine::ObjRef<TopPage> self(this);
  // The callbacks are stored in the dialogs and requests, so they hold weak pointers and keep
  // neither object alive; if one is gone, the tap sends nothing. Init itself needs both pointers
  // set, as it uses them directly.
  std::weak_ptr<InternalManager> weak = manager;
  std::weak_ptr<WebManager> weak_web = webs;
  WebManager& web = *webs;
  if (_statusUpDialog) {
    _statusUpDialog->Init([weak, weak_web](ParamType type, int32_t level) {
      const auto m = weak.lock();
      const auto w = weak_web.lock();
      // The card is fetched at the tap rather than captured, so the request goes out for the card
      // that is current then.
      const auto card = m ? m->GetCharaDataEx() : nullptr;
      if (w && card) w->_webStatusUp.Execute(*card, type, level);
    });
    // The dialogs start closed, whatever state the template has them in.
    _statusUpDialog->Close();
    web._webStatusUp.AddCloseDialogAction([self] {
      if (self && self->_statusUpDialog) self->_statusUpDialog->Close();
    });
  }
  if (_resetDialog) {
    _resetDialog->Init([weak, weak_web] {
      const auto m = weak.lock();
      const auto w = weak_web.lock();
      const auto card = m ? m->GetCharaDataEx() : nullptr;
      if (w && card) w->_webReset.Execute(*card);
    });
    _resetDialog->Close();
    web._webReset.AddCloseDialogAction([self] {
      if (self && self->_resetDialog) self->_resetDialog->Close();
    });
  }
  if (_statusUpResultDialog) {
    _statusUpResultDialog->Init();
    _statusUpResultDialog->Close();
  }
  if (_resetResultDialog) {
    _resetResultDialog->Init();
    _resetResultDialog->Close();
  }
  // The page refreshes before any result shows.
  web._webStatusUp.AddAfterAction([self](ParamType type, int32_t) {
    if (!self) return;
    // The redraw comes before the checks below, so the page is up to date even if no result dialog
    // can be shown.
    self->Setup();
    const auto m = self->_manager.lock();
    const auto card = m ? m->GetCharaDataEx() : nullptr;
    // A card can only have come from a live manager, so testing the card covers m too.
    if (!card || !m->GetDataManager()._openResponseData || !self->_statusUpResultDialog) return;
    const auto& open = m->GetDataManager()._openResponseData;
    self->_statusUpResultDialog->Setup(type, *card, m->GetDataManager()._charaExStatusDataMManager,
                                       open->PointData().ExPoint());
    self->_statusUpResultDialog->SetIcon(m->GetDataManager().GetSpriteIcon(type));
    self->_statusUpResultDialog->Open();
  });
  web._webReset.AddAfterAction([self] {
    if (!self) return;
    self->Setup();
    const auto m = self->_manager.lock();
    if (!m || !m->GetDataManager()._openResponseData || !self->_resetResultDialog) return;
    const auto& open = m->GetDataManager()._openResponseData;
    // The reset result needs only the free points and the count of item "1", the same count the
    // reset dialog takes as hearts.
    self->_resetResultDialog->Setup(open->PointData().ExPoint(),
                                    DisplayServices::Get().GetItemNum("1"));
    self->_resetResultDialog->Open();
  });
  OnTap(_btnHelp, [self] {
    if (self) self->OpenHelpDialog();
  });
  OnTap(_btnReset, [self] {
    const auto m = self ? self->_manager.lock() : nullptr;
    if (!m || !self->_resetDialog) return;
    const auto& open = m->GetDataManager()._openResponseData;
    // Without open data there are no points to offer, so the dialog stays closed.
    if (!open) return;
    self->_resetDialog->Setup(
        open->PointData(),
        TotalPoints(m->GetDataManager()._exStatusPointDataMManager, open->PointData()),
        DisplayServices::Get().GetItemNum("1"));
    self->_resetDialog->Open();
  });
}

// Can be called repeatedly, as the after actions do. If the manager, the card or the open data is
// missing, the page keeps what it showed before.
void TopPage::Setup() {
  const auto manager = _manager.lock();
  if (!manager) return;
  const auto card = manager->GetCharaDataEx();
  const auto& open = manager->GetDataManager()._openResponseData;
  if (!card || !open) return;
  PlaceNaviOnTab(manager->GetNaviChara(), gameObject());
  const DataManager& data = manager->GetDataManager();
  const ExStatusPointDataI& points = open->PointData();
  // Widened before the addition, so the sum is made in 64 bits: 120 league and 30 exhibition games
  // show as 150.
  SetText(_textGameNum,
          CommonText::GetValueCommaStr(int64_t{card->_league_game} + card->_exhibition_game));
  const int32_t total = TotalPoints(data._exStatusPointDataMManager, points);
  // Free points over total earned, for example "40/100".
  SetText(_textExPoint, std::to_string(points.ExPoint()) + "/" + std::to_string(total));
  // Steps are taken to have consecutive ids, so a card at step 3 looks up step 4. The text shows
  // that step's own match number, not how many are left, and "---" when no further step exists.
  const auto next =
      data._exStatusPointDataMManager.GetExStatusPointDataMById(points.NowExStatusPointId() + 1);
  SetText(_textNextGameNum,
          next ? CommonText::GetValueCommaStr(next->GameNum) + " Matches" : std::string("---"));
  // Only spent points can be reset.
  const bool spent = points.ExPoint() < total;
  engine::SetShown(_btnReset, spent);
  if (_objCantReset) _objCantReset->SetActive(!spent);
  engine::ObjRef<TopPage> self(this);
  for (ParamType type : CharaExStatusUtil::kParamTypes) {
    const std::string name = "row" + std::to_string(static_cast<int32_t>(type));
    engine::SceneObject* obj = _rows ? _rows->Find(name) : nullptr;
    auto* row = obj ? obj->GetComponent<StatusRecord>() : nullptr;
    // A row missing from the template is skipped and the others are still drawn.
    if (!row) continue;
    row->Setup(type, *card, data._charaExStatusDataMManager, [self, type] {
      // The tap reads the card and the points anew, so the dialog does not start from the values
      // of the last drawing.
      const auto m = self ? self->_manager.lock() : nullptr;
      const auto c = m ? m->GetCharaDataEx() : nullptr;
      if (!c || !m->GetDataManager()._openResponseData || !self->_statusUpDialog) return;
      self->_statusUpDialog->Setup(type, *c, m->GetDataManager()._charaExStatusDataMManager,
                                   m->GetDataManager()._openResponseData->PointData().ExPoint());
      self->_statusUpDialog->SetIcon(m->GetDataManager().GetSpriteIcon(type));
      self->_statusUpDialog->Open();
    });
  }
}

void TopPage::Open() {
  gameObject()->SetActive(true);
  if (const auto manager = _manager.lock())
    if (auto& open = manager->GetDataManager()._openResponseData) {
      // The banner has to read the gain before SetupOpened sets it to 0; in the reverse order it
      // would never play. The open data must therefore be in the manager before Open is called.
      AnimDropBanner(*open);
      // The banner plays once per open request.
      open->SetupOpened();
    }
}

void TopPage::AnimDropBanner(const OpenResponseData& open) {
  if (open.AddExPoint() <= 0) return;
  // The banner is created at the first gain and then reused: Init runs once, Setup each time. If
  // the template could not be loaded, the next gain tries again.
  if (!_exPointUpDropBanner) {
    engine::SceneObject* obj = engine::Instantiate(ExPointUpDropBanner::TEMPLATE);
    _exPointUpDropBanner = obj ? obj->GetComponent<ExPointUpDropBanner>() : nullptr;
    if (!_exPointUpDropBanner) {
      engine::LogError(std::string("ex-status: no banner template ") +
                       ExPointUpDropBanner::TEMPLATE);
      return;
    }
    _exPointUpDropBanner->Init();
  }
  _exPointUpDropBanner->Setup(open.PointData());
  // The animation runs as a routine of the game manager's system behaviour, not of the page.
  // Without a manager or that behaviour the banner is filled but not animated.
  if (GameLib::GameMgr::IsCreated())
    if (auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
      runner->StartRoutine(_exPointUpDropBanner->AnimCoroutine());
}

void TopPage::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textExPoint, _textNextGameNum, _textGameNum, _btnReset, _objCantReset,
                   _btnHelp, _rows, _statusUpDialog, _resetDialog, _statusUpResultDialog,
                   _resetResultDialog);
}

PITCH_REGISTER_COMPONENT(StatusRecord)
PITCH_REGISTER_COMPONENT(StatusUpDialog)
PITCH_REGISTER_COMPONENT(ResetDialog)
PITCH_REGISTER_COMPONENT_AS(TopPage, ExStatusTopPage)

void LinkExStatusComponents() {
  // The result dialogs' components are linked from here too, so a single call covers the whole
  // page.
  LinkExStatusResultComponents();
  PITCH_LINK_COMPONENT(StatusRecord);
  PITCH_LINK_COMPONENT(StatusUpDialog);
  PITCH_LINK_COMPONENT(ResetDialog);
  // TopPage goes by the name it was registered under above; the two must match.
  PITCH_LINK_COMPONENT(ExStatusTopPage);
}

}  // namespace Chara::ExStatus
