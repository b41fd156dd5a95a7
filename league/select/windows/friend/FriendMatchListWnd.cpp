/*
 * Loads an opponent list and shows it on pooled rows that are reused for different owners. The
 * pool's first callback ties a row to the window through Init, the second puts an owner on it
 * through SetData. The coroutine behind StartupWnd sends the request on the first start only, but
 * loads the icons on each one, and StartWnd refreshes the rows before showing the window.
 */
#include "league/select/windows/friend/FriendMatchListWnd.h"

#include "assets/load/GameAssetMgr.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/scene/SceneObject.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/DirectorNavi.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"

namespace League2Select {

void FriendMatchOwnerOne::Init(Main_League2Select& root, FriendMatchListWnd& parent_wnd) {
  _root = &root;
  _parent_wnd = &parent_wnd;
}

void FriendMatchOwnerOne::SetData(std::shared_ptr<League2UserInfoData> user_info_data) {
  _user_info_data = std::move(user_info_data);
  // Null data is stored but leaves the row's look as it was, and OnRowFilled is not called.
  if (!_user_info_data) return;
  const auto& exhibition = _parent_wnd->GetExhibitionData();
  FillOwnerRow(gameObject(), *_user_info_data, exhibition ? exhibition->_use_act : 0, [this] {
    // Reads the member at the moment of the tap, so a reused row picks the owner it shows now.
    _root->SetSelectExhibitionUserData(_user_info_data);
    _parent_wnd->MoveNextWnd(1, {});
  });
  _parent_wnd->OnRowFilled(*this);
}

FriendMatchListWnd::FriendMatchListWnd(const char* asset_ctrl_key, const char* list_data_path)
    : SetupSubWnd({asset_ctrl_key, nullptr, SubWnd_FriendMatchTop::FOOTER_MESSAGE}),
      _list_data_path(list_data_path) {}

void FriendMatchListWnd::MakeRowPool(engine::SceneObject* src, int count) {
  _list = MakeOwnerRowPool(
      gameObject(), src, count,
      [this](ScrollControlListObject* pooled, const ScrollControlListObject::Data&) {
        if (auto* row = pooled->gameObject()->GetComponent<FriendMatchOwnerOne>()) {
          row->Init(*_root, *this);
        }
      },
      [](ScrollControlListObject* pooled, const ScrollControlListObject::Data& data) {
        if (auto* row = pooled->gameObject()->GetComponent<FriendMatchOwnerOne>()) {
          // The cast is unchecked, so nothing but League2UserInfoData may be added to this list.
          row->SetData(std::static_pointer_cast<League2UserInfoData>(data));
        }
      });
}

void FriendMatchListWnd::StartupWnd() {
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine FriendMatchListWnd::LoadingCoroutine() {
  if (!_target_list) {
    // Filled before the request, so its presence marks the list as asked for and the dereference
    // after this block is valid even when the answer failed and the list is empty.
    _target_list.emplace();
    auto response = std::make_shared<std::optional<Dict>>();
    engine::Routine request = SendFriendMatchRequest(*_root, _list_data_path, Dict{}, response);
    co_await request;
    if (*response) {
      const Value* block = (*response)->Find("friendmatch_user_data");
      for (auto& owner : ReadOwners(block ? block->TryGetDict() : nullptr)) {
        _root->SetUserDataCache(owner);
        if (_list) _list->AddNumObject(owner, -1.0f, -1.0f);
        // Must come last, since the move leaves owner empty.
        _target_list->push_back(std::move(owner));
      }
    }
    // Runs once, after a failed request as well.
    OnListLoaded();
  }
  LoadOwnerIcons(*_target_list, AssetCtrlKey());
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(AssetCtrlKey())) co_await engine::NextFrame{};
  _is_setup = true;
}

void FriendMatchListWnd::StartWnd() {
  ShowDirectorMessage(gameObject()->Find("left/sora/NaviChara"),
                      _exhibition_data_m ? _exhibition_data_m->_comment : std::string(),
                      DefaultComment());
  // InitWnd may have brought another exhibition since the rows were filled, and with it another
  // cost.
  if (_list) RefreshOwnerRows(*_list);
  _root->set_friendmatch_select_mode(this);
  ShowWnd();
}

void FriendMatchListWnd::MovePrevWndSub(int, const std::vector<std::any>&) {
  MoveBackToExhibitionSelect(*_root);
}

}  // namespace League2Select
