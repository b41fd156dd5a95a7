#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"

#include "assets/load/GameAssetMgr.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/scene/SceneObject.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/DirectorNavi.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"
#include "league/select/windows/friend/SubWnd_FriendMatchResult.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

void Wire(engine::SceneObject* wnd, std::string_view path, std::function<void()> action) {
  engine::SceneObject* obj = wnd->Find(path);
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
}

}  // namespace

void FriendMatchFriendOne::Init(Main_League2Select& root, SubWnd_FriendMatchFriend& parent_wnd) {
  _root = &root;
  _parent_wnd = &parent_wnd;
}

void FriendMatchFriendOne::SetData(std::shared_ptr<League2UserInfoData> user_info_data) {
  _user_info_data = std::move(user_info_data);
  if (!_user_info_data) return;
  const auto& exhibition = _parent_wnd->GetExhibitionData();
  FillOwnerRow(gameObject(), *_user_info_data, exhibition ? exhibition->_use_act : 0, [this] {
    _root->SetSelectExhibitionUserData(_user_info_data);
    _parent_wnd->MoveNextWnd(1, {});
  });
}

void SubWnd_FriendMatchFriend::Startup(Main_League2Select& root) {
  _root = &root;
  Wire(gameObject(), "left/btn_to_friend", [this] { MoveNextWnd(0, {}); });
  Wire(gameObject(), "right/btn_to_history", [this] { MoveNextWnd(2, {}); });
  engine::SceneObject* src = root.GetSrcExhibitionFriendMatchFriendOne();
  if (src) src->GetOrAddComponent<FriendMatchFriendOne>();
  _list = MakeOwnerRowPool(
      gameObject(), src, ROW_POOL,
      [this](ScrollControlListObject* pooled, const ScrollControlListObject::Data&) {
        if (auto* row = pooled->gameObject()->GetComponent<FriendMatchFriendOne>()) {
          row->Init(*_root, *this);
        }
      },
      [](ScrollControlListObject* pooled, const ScrollControlListObject::Data& data) {
        if (auto* row = pooled->gameObject()->GetComponent<FriendMatchFriendOne>()) {
          row->SetData(std::static_pointer_cast<League2UserInfoData>(data));
        }
      });
}

std::vector<FriendMatchFriendOne*> SubWnd_FriendMatchFriend::Rows() const {
  return ShownOwnerRows<FriendMatchFriendOne>(_list);
}

void SubWnd_FriendMatchFriend::StartupWnd() {
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine SubWnd_FriendMatchFriend::LoadingCoroutine() {
  if (!_target_list) {
    _target_list.emplace();
    auto response = std::make_shared<std::optional<Dict>>();
    engine::Routine request = SendFriendMatchRequest(*_root, FRIEND_DATA_PATH, Dict{}, response);
    co_await request;
    if (*response) {
      const Value* block = (*response)->Find("friendmatch_user_data");
      for (auto& owner : ReadOwners(block ? block->TryGetDict() : nullptr)) {
        _root->SetUserDataCache(owner);
        if (_list) _list->AddNumObject(owner, -1.0f, -1.0f);
        _target_list->push_back(std::move(owner));
      }
    }
  }
  LoadOwnerIcons(*_target_list, ASSET_CTRL_KEY);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  _is_setup = true;
}

void SubWnd_FriendMatchFriend::StartWnd() {
  ShowDirectorMessage(gameObject()->Find("left/sora/NaviChara"),
                      _exhibition_data_m ? _exhibition_data_m->_comment : std::string(),
                      DEFAULT_COMMENT);
  if (_list) RefreshOwnerRows(*_list);
  _root->set_friendmatch_select_mode(this);
  ShowWnd();
}

void SubWnd_FriendMatchFriend::StartupMenu() {
  _root->SetCustomFooterMenu([this] { MovePrevWnd(0, {}); }, SubWnd_FriendMatchTop::FOOTER_MESSAGE);
}

void SubWnd_FriendMatchFriend::DestoryWnd() {
  SubWnd::DestoryWnd();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
}

void SubWnd_FriendMatchFriend::MoveNextWnd(int param_val, const std::vector<std::any>&) {
  SubWnd* next = nullptr;
  if (param_val == 1) {
    next = _root->GetTeamEditWnd();
  } else if (param_val == 2) {
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchResult>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  } else if (param_val == 0) {
    LeaveBackKey();
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchRegist>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  }
  if (next) _root->SetMoveWnd(next);
}

void SubWnd_FriendMatchFriend::MovePrevWndSub(int, const std::vector<std::any>&) {
  MoveBackToExhibitionSelect(*_root);
}

}  // namespace League2Select
