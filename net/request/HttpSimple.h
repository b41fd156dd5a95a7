// One HTTP GET or enciphered POST to a server, run as a routine on a host component.
#pragma once

// One HTTP exchange with a server: a GET, or a POST whose fields travel as one JSON object
// enciphered under the request password in the form field "req_data". The transfer runs as a
// step routine on a host component, is watched for a stall and ends through exactly one of
// done, fail or time-out. Nothing of the answer is interpreted here.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class HttpSimple : public std::enable_shared_from_this<HttpSimple> {
 public:
  // The finished transfer: body bytes and text, response headers, final URL, error text.
  using FinishedDelegate = std::function<void(const engine::HttpResponse& www)>;
  using TimeOutDelegate = std::function<void()>;

  // What the exchange needs of the busy indicator of the game manager, installed by it at
  // start-up. Missing parts do nothing (the full loading panel then reads as hidden).
  struct IndicatorHooks {
    std::function<void(float alpha)> start_indicator_panel;
    std::function<void()> end_indicator_panel;
    std::function<bool()> is_loading_panel_showing;
  };
  static void SetIndicatorHooks(IndicatorHooks hooks);

  // The routines run on `host`; an exchange whose host is destroyed stops without a callback.
  // Made shared: a running exchange keeps itself alive until its routine ends.
  static std::shared_ptr<HttpSimple> Create(engine::Component* host, std::string url);
  ~HttpSimple();
  HttpSimple(const HttpSimple&) = delete;
  HttpSimple& operator=(const HttpSimple&) = delete;

  // A name given twice keeps its first position and takes the later value.
  void AddData(std::string_view name, std::string value);
  const engine::HttpFields& PostData() const { return mPostData; }

  float Timeout() const { return mTimeout; }
  void SetTimeout(float seconds) { mTimeout = seconds; }
  void SetOnDone(FinishedDelegate f) { mOnDone = std::move(f); }
  void SetOnFail(FinishedDelegate f) { mOnFail = std::move(f); }
  void SetOnTimeOut(TimeOutDelegate f) { mOnTimeOut = std::move(f); }
  void SetLoadingPanel(bool on) { _loading_panel = on; }
  engine::HttpFields& Headers() { return mHeaders; }
  const std::string& Url() const { return mUrl; }

  // Starts the request routine on the host; its first step runs at once. Once only.
  void Request();

  bool IsCmp() const { return _is_cmp; }
  bool IsError() const { return _is_error; }
  // The finished (or running) transfer's outcome; empty before Request.
  const engine::HttpResponse& getWWW() const;

  void SetUserData(std::any data) { _user_data = std::move(data); }
  const std::any& GetUserData() const { return _user_data; }

  // Releases the transfer once; the stall watch then ends as if it had finished.
  void Dispose();
  // An asset bundle read from a finished transfer's body. The asset pipeline (above this
  // layer) installs the reader, so the bundle type stays its own.
  class TransferBundle {
   public:
    virtual ~TransferBundle() = default;
    // Drops every object loaded from the bundle.
    virtual void Unload() = 0;
  };
  // Null when the body is not a bundle.
  using BundleReader =
      std::function<std::shared_ptr<TransferBundle>(const engine::HttpResponse& www)>;
  static void SetBundleReader(BundleReader reader);
  // The finished transfer's bundle, read at the first call and kept; null before the end,
  // without a reader, or when the body is not one.
  std::shared_ptr<TransferBundle> GetAssetBundle();
  // Unloads the transfer's bundle, when it holds one, with everything loaded from it.
  void AssetBundleDispose();

  static int GetNowDownloadCnt() { return s_now_request_cnt; }

 private:
  HttpSimple(engine::Component* host, std::string url);

  engine::Routine RequestRoutine(std::shared_ptr<HttpSimple> self);
  engine::Routine CheckTimeout();
  void Send(const engine::HttpRequest& request);
  void StartLoadingPanel();
  void EndLoadingPanel();

  engine::ObjRef<engine::Component> mSceneBehaviour;
  std::string mUrl;
  std::unique_ptr<engine::HttpClient> mClient;
  engine::HttpTransfer mWww;
  engine::HttpResponse mFinished;  // the transfer's outcome, kept once it ended or was released
  engine::HttpFields mPostData;
  engine::HttpFields mHeaders;
  float mTimeout = -1.0f;
  FinishedDelegate mOnDone;
  FinishedDelegate mOnFail;
  TimeOutDelegate mOnTimeOut;
  bool mDisposed = false;
  bool isTimeOut = false;
  bool _loading_panel = true;
  bool _loading_panel_set = false;
  bool _is_error = false;
  bool _is_cmp = false;
  bool _requested = false;
  std::any _user_data;
  std::shared_ptr<TransferBundle> _bundle;
  bool _bundle_read = false;

  static inline int s_now_request_cnt = 0;
};
