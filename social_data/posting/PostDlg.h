// The confirmation dialog shown before each post.
#pragma once

// The base shows nothing: its confirmation ends after a frame and never confirms.
// PostDlg_NH100 shows the two texts; its close button and the back key cancel, its send
// button confirms.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class BackButtonInterfaceClass;

class PostDlg : public engine::Component {
 public:
  virtual engine::Routine StartPostConfirmationCoroutine();
  virtual bool IsPostOk() const { return false; }
  // Destroys the dialog's object.
  virtual void Delete();
  virtual void SetPostMsg(std::string /*msg*/) {}
  virtual void SetPostMsgSub(std::string /*msg*/) {}
  virtual bool IsCancel() const { return false; }
};

class PostDlg_NH100 : public PostDlg {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/TwitterConnection/TweetDlg_NH100";
  static constexpr const char* DETAIL_PATH =
      "twitter_transmission_dialog/dialog/text/dytext_tweet_detail";
  static constexpr const char* DETAIL2_PATH =
      "twitter_transmission_dialog/dialog/text/dytext_tweet_detail2";
  static constexpr const char* CLOSE_PATH = "twitter_transmission_dialog/dialog/ButtonClose";
  static constexpr const char* SEND_PATH = "twitter_transmission_dialog/dialog/btn_transmission";

  engine::Routine StartPostConfirmationCoroutine() override;
  bool IsPostOk() const override { return _is_post_ok; }
  void SetPostMsg(std::string msg) override { _msg = std::move(msg); }
  void SetPostMsgSub(std::string msg) override { _msg_sub = std::move(msg); }
  bool IsCancel() const override { return false; }
  void OnDestroy() override;

 private:
  std::string _msg;
  std::string _msg_sub;
  bool _is_post_ok = false;
  bool _done = false;
  std::shared_ptr<BackButtonInterfaceClass> _back;
};
