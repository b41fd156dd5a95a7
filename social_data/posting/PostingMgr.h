// The posting service link of the process: consumer credentials, the authorisation steps, the
// unlink, the post with its confirmation, and the link's place in the local settings.
#pragma once

// The link is the token credentials (`m_AccessTokenResponse`, usable when present and not
// empty), restored when the local settings are loaded and saved with them
// (CreateDictionary / SetMetaData, installed as LocalData's posting link). Linking tells the
// game server the account ("web/user/exe_set_twitter_data.php", "is_delete" 0); a failed
// report forgets the link again. Main thread only; every step is a routine.

#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "foundation/record/Value.h"
#include "foundation/singleton/Singleton.h"
#include "social_data/posting/AccessTokenResponse.h"
#include "social_data/posting/PostingConfig.h"

class PostingMgr : public Singleton<PostingMgr>, public std::enable_shared_from_this<PostingMgr> {
 public:
  // The service's error code of a status it already has.
  static constexpr int32_t STATUS_CODE_DUPLICATE = 187;
  static constexpr const char* LINK_KEY = "exe_twitter";
  static constexpr const char* LINK_PATH = "web/user/exe_set_twitter_data.php";
  // How dark the indicator panel over a posting request is.
  static constexpr float kIndicatorAlpha = 0.5f;

  // The consumer credentials and address from the run-time configuration.
  PostingMgr();

  // --- the post ---
  // Without a usable link the PIN dialog comes first (under `parent`); then the confirmation
  // dialog ("Prefabs/TwitterConnection/TweetDlg_NH100", showing `confirm_text`, or the text
  // itself when none, and `confirm_sub`); then the post. The caller runs it on its runner.
  // Results: IsPostSuccess, IsCancel.
  engine::Routine PostStatusText(std::string text, std::optional<std::string> confirm_text,
                                 std::string confirm_sub, engine::SceneObject* parent);
  bool IsPostSuccess() const { return _is_post_success; }
  bool IsCancel() const { return _is_cancel; }
  // Whether a post the service refuses as a duplicate counts as a success (on at start).
  void SetStatusDuplicateSuccess(bool on) { _is_status_duplicate_success = on; }
  // The service refused the post as a duplicate: a JSON body whose "errors" holds a record
  // with "code" 187. False without a response, an error text or a body.
  static bool IsErrorStatus_CodeDuplicate(const engine::HttpResponse* www);

  // --- the link ---
  // Temporary credentials, then the authorisation page in the browser; the client's routine
  // runs on `client_runner`.
  engine::Routine StartGetRequestTokenAndPinCodePage_Coroutine(engine::Component* client_runner);
  // Token credentials for the PIN, then the report to the game server; the link is held once
  // the server has it.
  engine::Routine StartGetAccessToken_Coroutine(engine::Component* client_runner, std::string pin);
  // The unlink: reported to the game server; the link stays when that fails.
  engine::Routine ClearData_Coroutine();

  // --- the local settings ---
  // {"AccessTokenResponse": the token's dictionary} while a token is held, else {}.
  Dict CreateDictionary() const;
  // Forgets the token, then takes "AccessTokenResponse" when present.
  void SetMetaData(const Dict& data);

  bool IsAccessToken() const;
  bool IsReadyPost() const { return IsAccessToken(); }
  bool IsRequestToken() const { return m_RequestTokenResponse.has_value(); }
  const std::optional<Posting::AccessTokenResponse>& GetAccessToken() const {
    return m_AccessTokenResponse;
  }
  void ClearData();
  const Posting::ServiceConfig& Config() const { return _config; }
  void SetConfig(Posting::ServiceConfig config) { _config = std::move(config); }

 private:
  static engine::Routine PostRoutine(std::shared_ptr<PostingMgr> self, std::string text,
                                     std::string confirm_text, std::string confirm_sub,
                                     engine::SceneObject* parent);
  static engine::Routine RequestTokenRoutine(std::shared_ptr<PostingMgr> self,
                                             engine::Component* client_runner);
  static engine::Routine AccessTokenRoutine(std::shared_ptr<PostingMgr> self,
                                            engine::Component* client_runner, std::string pin);
  static engine::Routine ClearRoutine(std::shared_ptr<PostingMgr> self);
  // Tells the game server the link ("is_delete" 0) or the unlink (1); `ok` when it answered.
  static engine::Routine SendLink(Posting::AccessTokenResponse token, bool is_delete, bool& ok);

  Posting::ServiceConfig _config;
  std::optional<Posting::RequestTokenResponse> m_RequestTokenResponse;
  std::optional<Posting::AccessTokenResponse> m_AccessTokenResponse;
  bool _is_post_success = false;
  bool _is_status_duplicate_success = true;
  bool _is_cancel = false;
};
