/*
 * Runs the character hub: it loads one card's data and assets, shows the card with its navigator,
 * and switches between the status page and tabs that are made on demand. Init binds the scene
 * objects, OpenCoroutine fetches, loads and shows, and ChangeTab then drives each move between
 * pages, with the footer, help link and return action following. The card is the one named by the
 * shared StdChara::_man_id, read again at each use. Coroutines and callbacks that may outlast the
 * hub hold a weak reference to _alive and check it before touching members. Close hides the hub,
 * while Destroy unloads what it loaded.
 */
#include "chara/detail/hub/CharaDetail.h"

#include "chara/detail/ViewParts.h"
#include "engine/scene/Shown.h"
#include "navi/status/CharaStatusWindow.h"
#include "navi/status/CharaZoom.h"

#include "assets/cache/DataCache.h"
#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/hub/HubHooks.h"
#include "chara/detail/hub/HubNavi.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/training/TrainingMenuParam.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/menu/MenuVer5.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Chara {

namespace {

constexpr int kFooterCommon = static_cast<int>(MenuHiddenFooterManager::FooterType::Common);
constexpr int kFooterChara = static_cast<int>(MenuHiddenFooterManager::FooterType::Chara);

// Uses IfCreated so that asking does not depend on a running game manager; without one the answer
// is null, and callers test for that.
BackButtonCtrl* BackKey() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr ? mgr->GetBackButtonCtrl() : nullptr;
}

// A null root, a path that is not found and an object without the component all give null, so Init
// can bind a partly filled scene and later code tests each field.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

// Sends one request with a card id and waits for its end; a failure has shown its panel.
engine::Routine SendCardRequest(std::string key, const char* url, int32_t man_id) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  fields.Set("man_id", man_id);
  loader->AddRequest(key, Common::GetWebServerURL(url), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // Leaves the cache untouched on an error. The caller gets no result either way and goes on with
  // whatever data is already there.
  if (loader->IsError()) co_return;
  const Dict* response = loader->GetResponceData(key);
  const Value* extend = response ? response->Find("extend_data") : nullptr;
  // This entry is what GetDataCoroutine looks for when it decides whether the hub has been fetched
  // before.
  if (extend) DataCache::GetInstance()->addData(CharaDetail::EXTEND_DATA_KEY, *extend);
}

}  // namespace

const std::vector<std::string>& CharaDetail::_load_se() {
  // Built once, on the first call. The loop gives se_0021 to se_0037, 17 names whose numbers all
  // have two digits and so need no extra padding; the five single ones bring the list to 22.
  // OpenCoroutine loads and Destroy unloads from this same list, which keeps the two in step.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int n = 21; n <= 37; ++n) list.push_back("se_00" + std::to_string(n));
    for (const char* name : {"se_0103", "se_0105", "se_0109", "se_0113", "se_0107"})
      list.emplace_back(name);
    return list;
  }();
  return names;
}

CharaDetail::CharaDetail() = default;

CharaDetail::~CharaDetail() {
  *_alive = false;
}

// Binds everything by path below root and wires the buttons. It loads no card, so the name, level
// and favorite state stay unset until OpenCoroutine. A null root is tolerated: the lookups then
// give null.
void CharaDetail::Init(engine::SceneObject* root, BGFromAssetBundle* background,
                       SortFilter::SortFilterController* sort_filter,
                       UpdateRoutine update_routine) {
  _sceneObject = root;
  _bgFromAssetBundle = background;
  _isEndInit = true;
  _charaUpdateCoroutine = std::move(update_routine);
  _sortFilterController = sort_filter;
  _scrollListObj = root ? root->Find("Scroll/ScrollList") : nullptr;
  _objBtnParent = root ? root->Find("buttons") : nullptr;
  _objNaviCharaParent = root ? root->Find("naviCharaParent") : nullptr;
  _naviChara = Part<NaviChara>(root, "naviCharaParent/naviChara");
  if (_naviChara) {
    // Taken from the navigator at set-up, before other pages or the zoom move her; ResetNavi(true)
    // uses it to put her back.
    _naviCharaTransformSetup.SetupByNaviChara(*_naviChara);
    // Her balloon shows only with a line.
    _naviChara->HideWindow();
  }
  _btnZoom = Part<ButtonAction>(root, "buttons/btn_rotation");
  _btnRental = Part<ButtonAction>(root, "buttons/btn_rental");
  _objRental = root ? root->Find("buttons/obj_rental") : nullptr;
  _btnFavorite = Part<CharaFavoriteButton>(root, "buttons/favorite_rank");
  _textName = Part<engine::TextLabel>(root, "buttons/info/text_name");
  _textLevel = Part<engine::TextLabel>(root, "buttons/info/text_level");
  if (engine::SceneObject* help =
          root ? engine::Instantiate(ConfirmCharaHelp::TEMPLATE, root) : nullptr)
    _confirm_help = help->GetComponent<ConfirmCharaHelp>();
  if (!_confirm_help)
    engine::LogError(std::string("CharaDetail: no help window from ") + ConfirmCharaHelp::TEMPLATE);
  // A window whose Init fails is dropped, so the null checks on _statusWindow elsewhere simply
  // skip the status page's content.
  _statusWindow = std::make_unique<CharaStatusWindow::CharaStatusWindowController>();
  if (!_statusWindow->Init(root ? root->Find("Scroll/ScrollList/CharaStatusParent") : nullptr,
                           STATUS_ASSET_KEY))
    _statusWindow.reset();
  // The button callbacks capture this together with a weak reference, and a press runs its action
  // only if the reference still locks.
  std::weak_ptr<bool> alive = _alive;
  Parts::Bind(_btnZoom, [this, alive] {
    if (alive.lock()) OpenZoom();
  });
  _btnVoice = Part<ButtonAction>(root, "buttons/btn_talk");
  Parts::Bind(_btnVoice, [this, alive] {
    if (alive.lock()) PlaySerif();
  });
  Parts::Bind(_btnRental, [this, alive] {
    GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
    if (alive.lock() && mgr && mgr->GetSystemScenebehaviour())
      mgr->GetSystemScenebehaviour()->StartRoutine(ExeRentalCharaCoroutine());
  });
}

void CharaDetail::AddChangeFavoriteCallback(std::function<void(int32_t, int32_t)> callback) {
  if (!_btnFavorite) return;
  // The callback captures the button and not the hub, so it needs no _alive check. The card id is
  // read at the press, which makes it follow a later change of card.
  engine::ObjRef<CharaFavoriteButton> button = _btnFavorite;
  _btnFavorite->AddActionFunction([button, callback = std::move(callback)] {
    if (button && callback) callback(StdChara::_man_id, button->GetFavorite());
  });
}

void CharaDetail::OpenHelp(ConfirmCharaHelp::TYPE page) {
  if (_confirm_help) _confirm_help->Open(page);
}

// Looks the card up on every call instead of keeping it, because a server answer can replace the
// card object. The result is null without a game manager, so callers test it first.
std::shared_ptr<StdChara::CharaDataEx> CharaDetail::GetCharData() const {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr ? mgr->GetCharaData(StdChara::_man_id) : nullptr;
}

MenuHiddenFooterManager* CharaDetail::Footers() const {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr ? dynamic_cast<MenuHiddenFooterManager*>(mgr->GetFooterManager()) : nullptr;
}

// Opens the hub in a fixed order: fetch the data, start the loads, wait for them, fill the page,
// show it, and choose the tab. The indicator covers the whole run and goes off at the end, once
// the status window has loaded too.
engine::Routine CharaDetail::OpenCoroutine(Action before_open) {
  GameLib::GameMgr::ShowIndicator(true);
  co_await engine::NextFrame{};
  // When the tutorial shows, the hub opens on the status page, whatever tab was selected before.
  if (SceneTutorialManager::GetInstance()->ShowSceneTutorial("chara"))
    StdChara::_select_menu = CharaMenu::STATUS;
  co_await GetDataCoroutine();
  if (BackButtonCtrl* back = BackKey()) back->AddTarget(*this);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  engine::Component* runner = mgr ? mgr->GetSystemScenebehaviour() : nullptr;
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  if (runner) assets->StartLoadAsset_Bg(runner, _bgId, BG_ASSET_KEY);
  BindFooters();
  const auto card = GetCharData();
  if (_btnFavorite) _btnFavorite->Init(card ? card->_favorite : 0);
  if (runner && card) {
    NaviChara::CharaLoadData entry;
    entry._charaId = card->_chara_id;
    entry._pose = card->_pose;
    entry._costume = card->_costume;
    NaviChara::LoadSerifData(runner, {entry});
    // The line list below reads the lines this load brings in.
    std::weak_ptr<bool> alive = _alive;
    while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
  }
  if (runner && card) {
    // Every costume of this card (the navigator takes her look, the costume tab and the zoom
    // change it) and the icons of every owned card.
    GameLib::CharaAssetLoads* loads = GameLib::CharaAssetLoads::GetInstance().get();
    loads->StartLoad_Chara(NEED_RELEASE_KEY, std::vector<int32_t>{StdChara::_man_id}, true, runner);
    loads->StartLoad_CharaIcon(runner);
  }
  for (const std::string& name : _load_se()) AudioManager::LoadSe(name);
  {
    // The wait itself reads only locals and fixed keys, so one check after it is enough, before
    // the first member is used again.
    std::weak_ptr<bool> alive = _alive;
    for (const char* key : {STATUS_ASSET_KEY, NEED_RELEASE_KEY, BG_ASSET_KEY})
      while (!assets->IsEndLoadAsset(key)) co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
  }
  // Runs after the assets have arrived and before the hub becomes visible, so the caller can
  // change the screen behind it without a gap.
  if (before_open) before_open();
  ShowCardPanel();
  // Sets only her look. Her place is restored by the ChangeTab below if it lands on the status
  // page.
  ResetNavi(false);
  SetupSerif();
  SetupRentalState(card && card->_rental != 0);
  if (_bgFromAssetBundle) {
    _bgFromAssetBundle->_fileId = _bgId;
    _bgFromAssetBundle->Setup();
  }
  engine::SetShown(_sceneObject.get(), true);
  // Resets the current page before ChangeTab compares against it. Otherwise a tab left over from
  // the last opening would count as the page being left, be closed again and set a return action
  // of its own.
  _footer_menu = CharaMenu::STATUS;
  SetFooterReturnFunction(std::nullopt);
  if (_confirm_help) _confirm_help->Init();
  // A selected tab without a maker is refused, and the status page takes its place; that page
  // needs no maker, so the second call cannot fail.
  if (!ChangeTab(StdChara::_select_menu)) ChangeTab(CharaMenu::STATUS);
  if (_statusWindow && card) {
    _statusWindow->SetupToTopPage(card);
    std::weak_ptr<bool> alive = _alive;
    // Here the loop reads a member on each turn, so the alive test has to come first in the
    // condition.
    while (alive.lock() && _statusWindow && !_statusWindow->IsEndLoad())
      co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
  }
  GameLib::GameMgr::ShowIndicator(false);
}

// Makes sure the hub's extra data is in the cache, then tells the tabs already made that the hub
// is opening. With the data cached and nothing due, no request is sent. The tabs are told and the
// footer is switched even after a failed request.
engine::Routine CharaDetail::GetDataCoroutine() {
  _loaded = false;
  const bool cached = DataCache::GetInstance()->getData(EXTEND_DATA_KEY).has_value();
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  // Asking marks the due per-user data sets, which ride on the request.
  const bool due = cached && mgr ? mgr->RequestMenuResponse() : true;
  if (!cached || due) {
    // Made outside the co_await, as its argument temporaries would be destroyed twice there.
    engine::Routine fetch = SendCardRequest("get_chara", GET_CHARA_URL, StdChara::_man_id);
    co_await fetch;
  }
  for (auto& [menu, tab] : _tabs) tab->OnHubOpen();
  if (MenuHiddenFooterManager* footers = Footers()) {
    footers->GetCreateFooter_Chara();
    footers->ChangeActiveFooter(kFooterChara);
  }
  _loaded = true;
}

void CharaDetail::BindFooters() {
  MenuHiddenFooterManager* footers = Footers();
  if (!footers) return;
  std::weak_ptr<bool> alive = _alive;
  // Builds a press action for one tab. The returned function copies the menu number and the weak
  // reference, since the locals here are gone by the time a button is pressed.
  auto tab = [this, alive](int32_t menu) -> std::function<void()> {
    return [this, alive, menu] {
      if (alive.lock()) ChangeTab(menu);
    };
  };
  MenuHiddenFooter_Chara::HubActions actions;
  actions.list = [this, alive] {
    if (alive.lock()) Close();
  };
  using Badge = MenuHiddenFooter_Chara::Badge;
  actions.badges[Badge::PLAYERSBOOK] = [this, alive] {
    if (!alive.lock()) return;
    const auto card = GetCharData();
    if (!card) return;
    // The card's character id is stored before the scene change begins, so that it is in place
    // when the next scene starts.
    StdChara::_playersbook_chara_id = card->_chara_id;
    if (MenuHiddenFooterManager* now = Footers())
      if (engine::SceneObject* shown = now->GetNowFooter()) shown->SetActive(false);
    FadeManager::GetInstance()->LoadLevel("players_book", 0.2f, -0.2f, false);
  };
  actions.badges[Badge::TRAINING] = tab(CharaMenu::TRAINING);
  actions.badges[Badge::SCENARIO] = tab(CharaMenu::SCENARIO);
  actions.badges[Badge::PRESENT] = tab(CharaMenu::PRESENT);
  actions.badges[Badge::EX_STATUS] = tab(CharaMenu::EX_STATUS);
  actions.badges[Badge::SKILL] = tab(CharaMenu::SKILL);
  actions.badges[Badge::COSTUME] = tab(CharaMenu::APPEARANCE);
  const auto card = GetCharData();
  actions.scenario_badge = card ? card->_new_scenario_num : 0;
  if (MenuHiddenFooter_Chara* chara = footers->GetCreateFooter_Chara()) chara->UpdateBtn(actions);
  // The common footer is made ready now but kept hidden, with the status page as its return
  // target; ChangeTab activates it when another page opens.
  if (MenuHiddenFooter* common = footers->GetCreateFooter_Common()) {
    common->SetReturnActionFunction(tab(CharaMenu::STATUS));
    common->EnableBtnBack();
    common->gameObject()->SetActive(false);
  }
  ShowExStatusButton();
}

void CharaDetail::ShowExStatusButton() {
  MenuHiddenFooterManager* footers = Footers();
  MenuHiddenFooter_Chara* chara = footers ? footers->GetCreateFooter_Chara() : nullptr;
  if (!chara) return;
  const auto card = GetCharData();
  chara->SetActiveExStatusBtn(Common::IS_VER6_MODE && card && card->_rarity == 14);
}

void CharaDetail::ShowCardPanel() {
  const auto card = GetCharData();
  if (!card) return;
  if (_textName) _textName->SetText(card->_charaDataM ? card->_charaDataM->_name : std::string());
  if (_textLevel) _textLevel->SetText("Lv " + std::to_string(card->_lv));
}

CharaDetailTab* CharaDetail::GetTab(int32_t menu) const {
  const auto it = _tabs.find(menu);
  return it == _tabs.end() ? nullptr : it->second.get();
}

// Returns the tab for a menu, making it on first use and keeping it in _tabs, so its state lasts
// across page changes. With no registered maker, or a maker that returns nothing, the result is
// null and nothing is stored, so a later call tries again.
CharaDetailTab* CharaDetail::MakeTab(int32_t menu) {
  if (CharaDetailTab* tab = GetTab(menu)) return tab;
  const CharaDetailTabMaker* maker = FindCharaDetailTab(CharaMenuName(menu));
  if (!maker) return nullptr;
  CharaDetailTabContext context{this,
                                _sceneObject.get(),
                                _scrollListObj.get(),
                                _sortFilterController,
                                _charaUpdateCoroutine,
                                _naviChara.get()};
  auto made = (*maker)(context);
  // Taken before the move below, which empties made.
  CharaDetailTab* tab = made.get();
  if (made) _tabs[menu] = std::move(made);
  return tab;
}

// Moves the hub to another page and returns false, with the current page unchanged, if that page
// cannot be made. Choosing the current page again skips the closing and the return rules but still
// refreshes and opens it. param is passed on to the tab's Setup.
bool CharaDetail::ChangeTab(int32_t menu, const std::optional<std::string>& param) {
  // The status page stands without a maker; a registered one is made and driven like the rest.
  if (!MakeTab(menu) && menu != CharaMenu::STATUS) {
    engine::LogError("CharaDetail: no tab \"" + std::string(CharaMenuName(menu)) + "\" (" +
                     std::to_string(menu) + ") to open");
    return false;
  }
  std::weak_ptr<bool> alive = _alive;
  auto back_to = [this, alive](int32_t target) -> Action {
    return [this, alive, target] {
      if (alive.lock()) ChangeTab(target);
    };
  };
  if (menu != _footer_menu) {
    if (CharaDetailTab* old = GetTab(_footer_menu)) old->Close();
    // Picks the return target from the page being left. Going from APPEARANCE to ABILITY makes
    // return lead to APPEARANCE, while going from APPEARANCE to SKILL makes it lead to STATUS.
    // Leaving a page not listed keeps the action already set.
    switch (_footer_menu) {
      case CharaMenu::APPEARANCE:
        SetFooterReturnFunction(menu == CharaMenu::ABILITY || menu == CharaMenu::PRESENT
                                    ? back_to(CharaMenu::APPEARANCE)
                                    : back_to(CharaMenu::STATUS));
        break;
      case CharaMenu::PRESENT:
        SetFooterReturnFunction(menu == CharaMenu::ABILITY ? back_to(CharaMenu::APPEARANCE)
                                                           : back_to(CharaMenu::STATUS));
        break;
      case CharaMenu::ABILITY:
        SetFooterReturnFunction(menu == CharaMenu::PRESENT ? back_to(CharaMenu::ABILITY)
                                                           : back_to(CharaMenu::STATUS));
        break;
      default:
        break;
    }
  }
  // Must be set before SetFooterMessage below, which looks up the default text by _footer_menu.
  _footer_menu = menu;
  MenuHiddenFooterManager* footers = Footers();
  if (_statusWindow) {
    if (menu == CharaMenu::STATUS)
      _statusWindow->Open();
    else
      _statusWindow->Close();
  }
  if (menu == CharaMenu::STATUS) {
    if (footers) footers->ChangeActiveFooter(kFooterChara);
    ShowExStatusButton();
    SetFooterMessage(std::string());
  } else {
    // The switch comes before the message because SetFooterMessage writes to whichever footer is
    // showing at that moment.
    if (footers) footers->ChangeActiveFooter(kFooterCommon);
    SetFooterMessage(std::nullopt);
    const auto data = FOOTER_DATA(menu);
    if (MenuVer5* home_menu = MenuVer5::Find(); home_menu && data)
      home_menu->SetHelpUrl(std::string(data->help_url));
  }
  // Sets the tab up with the card first, so that Open finds its data in place.
  UpdateData(menu, param);
  if (CharaDetailTab* tab = GetTab(menu)) tab->Open();
  return true;
}

// Gives the navigator the card's look with the basic face and stops her voice. With place set she
// also goes back to her spot in the hub; callers pass false when another page or the zoom
// positions her.
void CharaDetail::ResetNavi(bool place) {
  NaviChara* navi = _naviChara.get();
  if (!navi) return;
  if (const auto card = GetCharData())
    navi->SetChara(*card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
  NaviChara::StopNaviVoice();
  if (place) PlaceNaviChara(navi, _objNaviCharaParent.get(), _naviCharaTransformSetup);
}

void CharaDetail::SetupSerif() {
  _serifIndex = 0;
  const auto card = GetCharData();
  _serifDataList = card ? CharaZoom::VoicedLines(*card) : decltype(_serifDataList)();
}

// PlayNextLine returns the index to use next time, so repeated presses step through the list that
// SetupSerif filled.
void CharaDetail::PlaySerif() {
  _serifIndex = CharaZoom::PlayNextLine(_serifDataList, _serifIndex, _naviChara.get());
}

void CharaDetail::UpdateData(int32_t menu, const std::optional<std::string>& param) {
  NaviChara::StopNaviVoice();
  // Every tab shows her as the card; the status page also takes her back to its own place.
  ResetNavi(menu == CharaMenu::STATUS);
  engine::SetShown(_objBtnParent.get(), menu == CharaMenu::STATUS);
  // The card may have changed on another tab (a present, a training): the page shows it anew.
  if (menu == CharaMenu::STATUS) {
    ShowCardPanel();
    if (const auto card = GetCharData(); card && _statusWindow) _statusWindow->SetupToNowPage(card);
  }
  CharaDetailTab* tab = GetTab(menu);
  // The ability page keeps the costume of its last set-up when none is given.
  if (!tab || (menu == CharaMenu::ABILITY && !param)) return;
  tab->Setup(StdChara::_man_id, param);
}

// Replaces the return action; nullopt means back to the status page. The footer gets a wrapper
// that reads _returnAction at the press, so the back key and the footer button share one action.
void CharaDetail::SetFooterReturnFunction(std::optional<Action> action) {
  if (action) {
    _returnAction = std::move(*action);
  } else {
    std::weak_ptr<bool> alive = _alive;
    _returnAction = [this, alive] {
      if (alive.lock()) ChangeTab(CharaMenu::STATUS);
    };
  }
  MenuHiddenFooterManager* footers = Footers();
  MenuHiddenFooterBase* shown = footers ? footers->GetNowHiddenFooter() : nullptr;
  if (!shown) return;
  std::weak_ptr<bool> alive = _alive;
  shown->SetReturnActionFunction([this, alive] {
    if (alive.lock() && _returnAction) _returnAction();
  });
}

// A given text is shown as it stands, even an empty one, which clears the line. With nullopt the
// current page's own text from FOOTER_DATA is used, or an empty line if it has none.
void CharaDetail::SetFooterMessage(const std::optional<std::string>& text) {
  MenuHiddenFooterManager* footers = Footers();
  MenuHiddenFooterBase* shown = footers ? footers->GetNowHiddenFooter() : nullptr;
  if (!shown) return;
  if (text) {
    shown->SetMessageText(*text);
    return;
  }
  const auto data = FOOTER_DATA(_footer_menu);
  shown->SetMessageText(data ? std::string(data->text) : std::string());
}

// On the status page the back key closes the whole hub. On other pages it does what the footer's
// return does, except on PLAYERS_BOOK, where it is ignored.
void CharaDetail::BackButtonFunc() {
  if (_footer_menu == CharaMenu::STATUS) {
    Close();
  } else if (_footer_menu != CharaMenu::PLAYERS_BOOK && _returnAction) {
    _returnAction();
  }
}

// Hides the hub but keeps the made tabs and bindings for the next opening. The costume and icon
// assets under NEED_RELEASE_KEY are released last, after the close callback, and OpenCoroutine
// requests them again.
void CharaDetail::Close() {
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
  NaviChara::StopNaviVoice();
  engine::SetShown(_sceneObject.get(), false);
  if (_closeCallBack) _closeCallBack();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(NEED_RELEASE_KEY);
}

// Finishes without waiting for anything. The scene is marked ready to end even if Init never ran;
// only the training data release depends on it.
engine::Routine CharaDetail::ReleaseCoroutine() {
  if (_isEndInit) GameLib::TrainingMenuParamHolder::GetInstance()->ReleaseData();
  _isEndSceneOK = true;
  co_return;
}

void CharaDetail::Destroy() {
  if (!_isEndInit) return;
  for (auto& [menu, tab] : _tabs) tab->OnDestoryScene();
  for (const std::string& name : _load_se()) AudioManager::UnloadSe(name);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(NEED_RELEASE_KEY);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset("CharaPresent");
  NaviChara::ReleaseAssetSerifData();
  // A card can only come from an existing game manager, so a non-null card also proves that the
  // IfCreated call below returns one.
  if (const auto card = GetCharData())
    GameLib::GameMgr::IfCreated()->RemoveCharaRankingData(card->_chara_id);
  if (HubHooks::Get().release_board_master) HubHooks::Get().release_board_master();
}

// Runs the pending card update first, then the rental request, with the back key disabled
// throughout. Only the button state needs the hub alive: the indicator and the back key are
// restored even if the hub has gone meanwhile.
engine::Routine CharaDetail::ExeRentalCharaCoroutine() {
  std::weak_ptr<bool> alive = _alive;
  BackButtonCtrl* back = BackKey();
  if (back) back->SetEnableBackButton(false);
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  engine::Routine rental = SendCardRequest("exe_chara_rental", RENTAL_URL, StdChara::_man_id);
  co_await rental;
  // The answer's system step has replaced the card: its flag is the state now.
  if (alive.lock()) {
    const auto card = GetCharData();
    SetupRentalState(card && card->_rental != 0);
  }
  GameLib::GameMgr::ShowIndicator(false);
  // Fetched again because the manager or its control may have changed during the waits.
  if ((back = BackKey())) back->SetEnableBackButton(true);
}

// The rental button and the rented mark are exclusive: exactly one of them is meant to show for a
// given state.
void CharaDetail::SetupRentalState(bool rented) {
  if (_btnRental) _btnRental->gameObject()->SetActive(!rented);
  engine::SetShown(_objRental.get(), rented);
}

void CharaDetail::OpenZoom() {
  const auto card = GetCharData();
  if (!card) return;
  engine::SceneObject* root = _sceneObject.get();
  NaviChara* navi = _naviChara.get();
  std::weak_ptr<bool> alive = _alive;
  // The zoom view is made on the first press and reused afterwards. If its Init fails, the
  // function returns before anything is hidden, so the hub stays usable and the next press tries
  // again.
  if (!_charaZoom) {
    auto zoom = std::make_unique<CharaZoom>();
    // Undoes the hiding done at the end of OpenZoom: the list, the buttons and the footer come
    // back. Anything else hidden there has to be restored here as well.
    auto close = [this, alive] {
      if (!alive.lock()) return;
      // The navigator goes back to its place in the hub.
      ResetNavi(true);
      engine::SetShown(_scrollListObj.get(), true);
      engine::SetShown(_objBtnParent.get(), true);
      if (MenuHiddenFooterManager* footers = Footers())
        if (engine::SceneObject* shown = footers->GetNowFooter()) shown->SetActive(true);
    };
    // The scene's background picture turns with the heroine, as the players book's does.
    engine::SceneObject* background =
        _bgFromAssetBundle ? _bgFromAssetBundle->gameObject() : nullptr;
    if (!zoom->Init(nullptr, background, NEED_RELEASE_KEY, close)) return;
    zoom->GetSceneObject()->SetParent(root, false);
    _charaZoom = std::move(zoom);
  }
  // Her look is reset but not her place, since Setup hands her to the zoom view next.
  ResetNavi(false);
  _charaZoom->Setup(card, navi);
  _charaZoom->Open();
  if (MenuHiddenFooterManager* footers = Footers())
    if (engine::SceneObject* shown = footers->GetNowFooter()) shown->SetActive(false);
  engine::SetShown(_scrollListObj.get(), false);
  engine::SetShown(_objBtnParent.get(), false);
}

}  // namespace Chara
