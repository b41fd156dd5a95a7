/*
 * Fills four match slots from the menu's tiles and keeps them in step with the clock. Init sorts
 * the tiles by position id and hands one to each MatchBtn, which settles on a closed, plain or
 * event look and binds the matching press. OpenCoroutine then loads the exhibition picture, while
 * Update closes slots whose period has run out. A press ends in LoadPlainTarget or
 * LoadEventTarget, which store what the next scene needs before asking for it.
 */
#include "home/menu/windows/MenuWindowMatch.h"

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/event/EventDataMgr.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/MenuBannerFunction.h"
#include "home/menu/data/MenuMatchDataM.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"

PITCH_REGISTER_COMPONENT(MenuWindowMatch)

namespace {

constexpr std::string_view kScheme = MenuBannerFunction::kSceneScheme;
constexpr std::string_view kLevelMark = "#LEVEL#";

const MenuWindowMatch::UnOpenData kUnOpen{"Texture/menu/no_match", "Event League",
                                          "Currently closed."};
const MenuWindowMatch::UnOpenData kUnOpenTeamBtl{"Texture/menu/no_match_RD", "", ""};

// A target without the scheme passes through unchanged, so bare scene names work too.
std::string StripScheme(const std::string& transition) {
  return transition.starts_with(kScheme) ? transition.substr(kScheme.size()) : transition;
}

// Null when there is no current engine or it has no renderer.
std::shared_ptr<engine::Sprite> ShippedSprite(const std::string& path) {
  engine::Engine* engine = engine::Engine::Current();
  engine::Renderer* renderer = engine ? engine->renderer() : nullptr;
  if (!renderer) return nullptr;
  return renderer->sprites().LoadSprite(path);
}

engine::TextLabel* SlotLabelAt(engine::SceneObject* slot, std::string_view name) {
  engine::SceneObject* obj = slot->Find(name);
  return obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
}

// Event points above zero settle the answer at once; the team battle entry is looked up only when
// there is no record or it has no points.
bool HasTakenPart(const GameLib::EventMasterDataHolder::EventMasterData& event) {
  const auto record = GameLib::EventDataMgr::GetInstance()->GetEventData(event._eventId);
  if (record && record->GetEventPoint() > 0) return true;
  const auto team_btl = GameLib::UserDataManager::GetInstance()->Get<TeamBtlData>(
      GameLib::UserDataManager::DataType::TEAM_BATTLE);
  const TeamBtlDataI* entry = team_btl ? team_btl->GetTeamBtlDataI(event._eventId) : nullptr;
  return entry && (entry->GetSelectTeamId() == 0 || entry->GetTeamBtlPoint() > 0);
}

}  // namespace

// A null slot leaves the references empty, and the other methods check them before use, so a
// template may lack a slot or some of its labels.
MenuWindowMatch::MatchBtn::MatchBtn(engine::SceneObject* slot) : _obj(slot) {
  if (!slot) return;
  _btn = slot->GetComponent<ButtonAction2>();
  _textLock = SlotLabelAt(slot, "LockText");
  // Read before any lock text is written, because this label is the only source of the wording
  // that holds the level mark.
  if (_textLock) _lockFormat = _textLock->text();
  _textDetail = SlotLabelAt(slot, "Text");
  _textTitle = SlotLabelAt(slot, "Text_title");
  _exclamationObj = slot->Find("exclamation_bg");
}

void MenuWindowMatch::MatchBtn::ShowPicture(const std::shared_ptr<engine::Sprite>& sprite) const {
  MenuWindowButtons::ShowSprite(_obj.get(), sprite);
}

void MenuWindowMatch::MatchBtn::ShowEntryPicture() const {
  if (_menuMatchData && _menuMatchData->_menuMatchImg)
    ShowPicture(engine::Sprite::FromTexture(_menuMatchData->_menuMatchImg));
}

void MenuWindowMatch::MatchBtn::SetTexts(const std::string& title,
                                         const std::string& detail) const {
  if (_textTitle) _textTitle->SetText(title);
  if (_textDetail) _textDetail->SetText(detail);
}

// Shared by Init, for a slot with nothing to show, and CheckPeriod, for a tile that has run out.
// The tile itself is kept, so GetMenuMatchData still returns it afterwards. Empty strings in the
// closed look blank the labels, as they do for the team battle slot.
void MenuWindowMatch::MatchBtn::SetClosed() {
  if (_unOpenData) ShowPicture(ShippedSprite(_unOpenData->_texture));
  if (_textLock) _textLock->gameObject()->SetActive(false);
  if (_btn) {
    _btn->SetActionFunction([] {});
    _btn->SetEnabled(false);
  }
  if (_exclamationObj) _exclamationObj->SetActive(false);
  if (_unOpenData) SetTexts(_unOpenData->_strTitle, _unOpenData->_strDetail);
}

void MenuWindowMatch::MatchBtn::Init(std::shared_ptr<MenuMatchData> data, const UnOpenData* un_open,
                                     DateTime now) {
  _menuMatchData = std::move(data);
  _unOpenData = un_open;
  // The tile and the closed look are already stored, so GetMenuMatchData answers even for a slot
  // without an object.
  if (!_obj) return;
  _obj->SetActive(true);
  // A tile is usable with an event, a transition or both. With neither it is treated like a
  // missing tile; with a transition alone it becomes a plain tile below.
  if (!_menuMatchData || (!_menuMatchData->_eventDataM && _menuMatchData->_transition.empty())) {
    SetClosed();
    return;
  }
  _transition = _menuMatchData->_transition;
  ShowEntryPicture();
  SetTexts(_menuMatchData->_menuMatchDataM._text_title,
           _menuMatchData->_menuMatchDataM._text_detail);
  if (!_menuMatchData->_eventDataM) {
    if (_exclamationObj) _exclamationObj->SetActive(false);
    if (_textLock) _textLock->gameObject()->SetActive(false);
    // The press holds its own copy of the target, so it does not depend on this MatchBtn, which
    // Init of the window assigns by value.
    if (_btn) _btn->SetActionFunction([target = _transition] { LoadPlainTarget(target); });
    return;
  }
  InitEvent(now);
}

void MenuWindowMatch::MatchBtn::InitEvent(DateTime now) {
  const auto& event = *_menuMatchData->_eventDataM;
  // Decided first from the event alone; the level check below takes the badge away again from an
  // owner who cannot enter yet.
  if (_exclamationObj) _exclamationObj->SetActive(event.IsOpen(now) && !HasTakenPart(event));
  // The required level itself is enough: with 10 set, level 9 is locked and level 10 gets in.
  if (UserData::GetOwnerLv() < event._banner_open_user_lv) {
    if (_exclamationObj) _exclamationObj->SetActive(false);
    if (_textLock) {
      // The mark is replaced in a copy, which leaves _lockFormat reusable: "Lv #LEVEL#" with level
      // 20 reads "Lv 20".
      std::string text = _lockFormat;
      engine::ReplaceAll(text, kLevelMark, std::to_string(event._banner_open_user_lv));
      _textLock->SetText(text);
      _textLock->gameObject()->SetActive(true);
    }
    if (_btn) _btn->_invalid_flg = true;
    return;
  }
  if (_textLock) _textLock->gameObject()->SetActive(false);
  if (!_btn) return;
  // An event without a target keeps its picture and texts, but its button is disabled.
  if (_transition.empty()) {
    _btn->SetEnabled(false);
    return;
  }
  _btn->SetActionFunction(
      [target = _transition, id = event._eventId] { LoadEventTarget(target, id); });
}

void MenuWindowMatch::MatchBtn::CheckPeriod(DateTime now) {
  // A slot that never had a tile was closed by Init and needs no check.
  if (!_menuMatchData || _menuMatchData->_menuMatchDataM.IsInPeriod(now)) return;
  SetClosed();
  if (_btn) _btn->_invalid_flg = true;
}

void MenuWindowMatch::LoadPlainTarget(const std::string& transition) {
  const std::string address = StripScheme(transition);
  if (address.find("lumenboard") == std::string::npos) {
    MenuBannerFunction::LoadSceneAddress(address);
    return;
  }
  // For "lumenboard%12" the mark is at 10, so the scene is "lumenboard" and the board is 12.
  // Without a mark, substr takes the whole address and no board is stored.
  const size_t mark = address.find('%');
  const std::string scene = address.substr(0, mark);
  if (mark != std::string::npos) {
    const auto board = NumberText::ParseInt32(address.substr(mark + 1));
    if (board)
      SceneManager::GetInstance()->SetEventLumenBoardId(*board, 0);
    else
      engine::LogWarning("MenuWindowMatch: board event \"" + address.substr(mark + 1) +
                         "\" is not a number; the board opens alone");
  }
  MenuBannerFunction::LoadSceneAddress(scene);
}

void MenuWindowMatch::LoadEventTarget(const std::string& transition, int32_t event_id) {
  auto mgr = GameLib::GameMgr::GetInstance();
  // The flag and the id are set before the load is requested, so that they are in place when the
  // scene starts.
  mgr->SetEventBannerFlg(true);
  mgr->SetEventBannerId(event_id);
  MenuBannerFunction::LoadSceneAddress(StripScheme(transition));
}

void MenuWindowMatch::Init() {
  gameObject()->SetActive(true);
  engine::SceneObject* buttons = gameObject()->Find("buttons");
  const auto slot = [buttons](const char* name) {
    return MatchBtn(buttons ? buttons->Find(name) : nullptr);
  };
  _btnLocalLeague = slot("buttonLU");
  _btnEventLeague = slot("buttonRU");
  _btnExhibition = slot("buttonLD");
  _btnTeamBtl = slot("buttonRD");
  _btnReturn = BindReturnButton();

  // Indexed directly by position id. Tiles with an id outside the range below are dropped, a later
  // tile replaces an earlier one at the same position, and an entry left null gives its slot the
  // closed look.
  std::shared_ptr<MenuMatchData> at[5];
  const MenuVer5* owner = menu();
  DateTime now = TimeManager::GetNowDateTime();
  if (owner) {
    const MenuDataManager& data = owner->GetMenuDataManager();
    // The first look is judged at the menu data's own time; the current clock is used here only
    // when the menu is gone. Update goes by the current clock from then on.
    now = data.GetInitDateTime();
    for (const auto& tile : data.GetMenuMatchDataList()) {
      const int32_t position = tile->_menuMatchDataM._position_id;
      if (position >= MenuMatchDataM::Position_TopLeft &&
          position <= MenuMatchDataM::Position_BottomRight)
        at[position] = tile;
    }
  }
  _btnLocalLeague.Init(at[MenuMatchDataM::Position_TopLeft], &kUnOpen, now);
  _btnExhibition.Init(at[MenuMatchDataM::Position_BottomLeft], &kUnOpen, now);
  _btnEventLeague.Init(at[MenuMatchDataM::Position_TopRight], &kUnOpen, now);
  _btnTeamBtl.Init(at[MenuMatchDataM::Position_BottomRight], &kUnOpenTeamBtl, now);
}

void MenuWindowMatch::Update() {
  const DateTime now = TimeManager::GetNowDateTime();
  for (MatchBtn* slot : {&_btnLocalLeague, &_btnExhibition, &_btnEventLeague, &_btnTeamBtl})
    slot->CheckPeriod(now);
}

engine::Routine MenuWindowMatch::OpenCoroutine() {
  engine::Routine exhibition = SetupExhibitionCoroutine();
  // Awaiting the inner routine makes the opening last until the exhibition picture has been
  // handled.
  co_await exhibition;
}

engine::Routine MenuWindowMatch::SetupExhibitionCoroutine() {
  // The routine holds its own shared pointer, which keeps the tile alive across the wait. With no
  // tile it leaves before the indicator panel is started.
  const std::shared_ptr<MenuMatchData> tile = _btnExhibition.GetMenuMatchData();
  if (!tile) co_return;
  auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  // The path depends on the current time and has to be written before the image is requested.
  if (tile->IsExhibition())
    tile->_menuMatchDataM._img_path =
        MenuMatchData::GetExshibisionImgPath(TimeManager::GetNowDateTime());
  MenuMatchData::RequestImg(tile);
  // Waits for the loader as a whole, not just for this picture.
  co_await engine::WaitUntil{[] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }};
  // Does nothing if the tile still has no image, so a failed load leaves the slot's picture as it
  // was.
  _btnExhibition.ShowEntryPicture();
  GameLib::GameMgr::GetInstance()->EndIndicatorPanel();
}
