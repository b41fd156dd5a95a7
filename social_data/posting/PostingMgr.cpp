#include "social_data/posting/PostingMgr.h"

#include <utility>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpLoader.h"
#include "social_data/GameRequest.h"
#include "social_data/posting/PostDlg.h"
#include "social_data/posting/PostingConnectionDlg.h"
#include "social_data/posting/PostingOAuthClient.h"

namespace {

constexpr const char* kTokenKey = "AccessTokenResponse";

// Waits for a routine started on another component: until its callback came, or the runner
// (and the routine with it) is gone.
struct ClientWait {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  engine::ObjRef<engine::Component> runner;
  bool Ended() const { return *done || !runner; }
};

}  // namespace

PostingMgr::PostingMgr() : _config(Posting::ServiceConfig::Load()) {}

bool PostingMgr::IsAccessToken() const {
  return m_AccessTokenResponse && !m_AccessTokenResponse->IsEmpty();
}

void PostingMgr::ClearData() {
  m_RequestTokenResponse.reset();
  m_AccessTokenResponse.reset();
}

Dict PostingMgr::CreateDictionary() const {
  Dict d;
  if (m_AccessTokenResponse) d.Set(kTokenKey, Value(m_AccessTokenResponse->CreateDictionary()));
  return d;
}

void PostingMgr::SetMetaData(const Dict& data) {
  m_AccessTokenResponse.reset();
  const Value* token = data.Find(kTokenKey);
  if (!token) return;
  m_AccessTokenResponse.emplace().SetMetaData(token->AsDict());
}

bool PostingMgr::IsErrorStatus_CodeDuplicate(const engine::HttpResponse* www) {
  if (!www || www->error.empty() || www->body.empty()) return false;
  const std::optional<Dict> body = Common::JsonData2DictionaryEx(www->text());
  const Value* errors = body ? body->Find("errors") : nullptr;
  if (!errors || !errors->IsDict()) return false;
  for (const auto& [index, error] : *errors->TryGetDict()) {
    const Dict* entry = error.TryGetDict();
    const Value* code = entry ? entry->Find("code") : nullptr;
    if (code && NumberText::ParseInt32(code->ToText()) == STATUS_CODE_DUPLICATE) return true;
  }
  return false;
}

engine::Routine PostingMgr::PostStatusText(std::string text,
                                           std::optional<std::string> confirm_text,
                                           std::string confirm_sub, engine::SceneObject* parent) {
  std::string shown = confirm_text ? std::move(*confirm_text) : text;
  return PostRoutine(shared_from_this(), std::move(text), std::move(shown), std::move(confirm_sub),
                     parent);
}

engine::Routine PostingMgr::PostRoutine(std::shared_ptr<PostingMgr> self, std::string text,
                                        std::string confirm_text, std::string confirm_sub,
                                        engine::SceneObject* parent) {
  self->_is_post_success = false;
  self->_is_cancel = false;
  if (!self->IsReadyPost()) {
    const engine::ObjRef<PostingConnectionDlg> pin(
        PostingConnectionDlg::CreatePostingConnectionDlg(parent, true));
    if (pin) {
      engine::Routine connection = pin->StartConnection_Coroutine(true);
      co_await connection;
    }
    if (pin) pin->Delete();
  }
  if (!self->IsReadyPost()) {
    self->_is_cancel = true;
    co_return;
  }
  engine::SceneObject* obj = engine::Instantiate(PostDlg_NH100::TEMPLATE);
  if (!obj) {
    engine::LogError(std::string("PostingMgr: the template ") + PostDlg_NH100::TEMPLATE +
                     " could not be made");
    self->_is_cancel = true;
    co_return;
  }
  if (parent) obj->SetParent(parent, false);
  const engine::ObjRef<PostDlg_NH100> dialog(Common::Add_OR_GetComponent<PostDlg_NH100>(obj));
  dialog->SetPostMsg(confirm_text);
  dialog->SetPostMsgSub(confirm_sub);
  engine::Routine confirmation = dialog->StartPostConfirmationCoroutine();
  co_await confirmation;
  const bool post_ok = dialog && dialog->IsPostOk();
  if (dialog) dialog->Delete();
  if (!post_ok) {
    self->_is_cancel = true;
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  engine::Routine post = Posting::PostingOAuthClient::PostStatus(
      std::move(text), self->_config, *self->m_AccessTokenResponse,
      [self, done](bool ok, const engine::HttpResponse& www) {
        *done = true;
        self->_is_post_success =
            ok || (self->_is_status_duplicate_success && IsErrorStatus_CodeDuplicate(&www));
      });
  co_await post;
  co_await engine::WaitUntil{[&done] { return *done; }};
}

engine::Routine PostingMgr::StartGetRequestTokenAndPinCodePage_Coroutine(
    engine::Component* client_runner) {
  return RequestTokenRoutine(shared_from_this(), client_runner);
}

engine::Routine PostingMgr::RequestTokenRoutine(std::shared_ptr<PostingMgr> self,
                                                engine::Component* client_runner) {
  co_await engine::NextFrame{};
  self->m_RequestTokenResponse.reset();
  ClientWait wait;
  wait.runner = client_runner;
  if (client_runner) {
    client_runner->StartRoutine(Posting::PostingOAuthClient::GetRequestToken(
        self->_config,
        [self, done = wait.done](bool ok, const Posting::RequestTokenResponse& reply) {
          *done = true;
          if (ok) self->m_RequestTokenResponse = reply;
        }));
  }
  co_await engine::WaitUntil{[&wait] { return wait.Ended(); }};
  if (self->m_RequestTokenResponse) {
    Posting::PostingOAuthClient::OpenAuthorizationPage(self->_config,
                                                       *self->m_RequestTokenResponse);
  }
}

engine::Routine PostingMgr::StartGetAccessToken_Coroutine(engine::Component* client_runner,
                                                          std::string pin) {
  return AccessTokenRoutine(shared_from_this(), client_runner, std::move(pin));
}

engine::Routine PostingMgr::AccessTokenRoutine(std::shared_ptr<PostingMgr> self,
                                               engine::Component* client_runner, std::string pin) {
  self->m_AccessTokenResponse.reset();
  if (!self->m_RequestTokenResponse || !client_runner) co_return;
  ClientWait wait;
  wait.runner = client_runner;
  // Held aside until the game server knows the link, so a routine that goes on the way (a
  // reset) leaves no unreported link.
  auto reply = std::make_shared<std::optional<Posting::AccessTokenResponse>>();
  client_runner->StartRoutine(Posting::PostingOAuthClient::GetAccessToken(
      self->_config, *self->m_RequestTokenResponse, std::move(pin),
      [reply, done = wait.done](bool ok, const Posting::AccessTokenResponse& token) {
        *done = true;
        if (ok) *reply = token;
      }));
  co_await engine::WaitUntil{[&wait] { return wait.Ended(); }};
  if (!*reply) co_return;
  bool reported = false;
  engine::Routine link = SendLink(**reply, false, reported);
  co_await link;
  if (reported) {
    self->m_AccessTokenResponse = std::move(*reply);
  } else {
    self->ClearData();
  }
}

engine::Routine PostingMgr::ClearData_Coroutine() {
  return ClearRoutine(shared_from_this());
}

engine::Routine PostingMgr::ClearRoutine(std::shared_ptr<PostingMgr> self) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(PostingMgr::kIndicatorAlpha);
  if (!self->IsAccessToken()) {
    self->ClearData();
    mgr->EndIndicatorPanel();
    co_return;
  }
  bool reported = false;
  engine::Routine unlink = SendLink(*self->m_AccessTokenResponse, true, reported);
  co_await unlink;
  if (reported) self->ClearData();
  mgr->EndIndicatorPanel();
}

engine::Routine PostingMgr::SendLink(Posting::AccessTokenResponse token, bool is_delete, bool& ok) {
  const Dict fields{{"user_id", Value(UserData::GetUserId())},
                    {"twitter_user_id", Value(token.UserId.value_or(""))},
                    {"twitter_user_name", Value(token.ScreenName.value_or(""))},
                    {"is_delete", Value(int32_t{is_delete ? 1 : 0})}};
  auto loader = std::make_shared<HttpLoader>();
  SocialRequest::Start(*loader, LINK_KEY, LINK_PATH, &fields);
  HttpLoader* queue = loader.get();
  co_await engine::WaitUntil{[queue] { return queue->IsCmpAll(); }};
  ok = !loader->IsError();
}
