// Loads the notice list's tabs from the information server and its banner pictures.
#pragma once

// One plain GET a tab, its answer deciphered with the response password and merged into the
// response; the banner pictures once, after the first tab that loaded. The routines run on
// the game manager's persistent behaviour, so a scene change does not stop them; Close (and
// the loader's end) stops them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

class InformationDataManager;
namespace engine {
struct HttpResponse;
}

class InformationLoader {
 public:
  enum class LOAD_STATE : int32_t { NONE = 0, LOADING = 1, LOADED = 2 };
  static constexpr const char* kRequestPath = "web/information/get_info_data.php";
  static constexpr const char* kPicturePath = "web/html/information/";
  static constexpr const char* kNoImage = "Texture/Common/noimage_640x200";
  static constexpr float kTimeoutSeconds = 200.0f;
  // The largest answer read: a season of notices takes a few kilobytes. A larger one is a
  // failed connection (logged).
  static constexpr std::size_t kMaxAnswerBytes = 1u << 20;

  ~InformationLoader();

  void Init(std::shared_ptr<InformationDataManager> data) {
    _informationDataManager = std::move(data);
  }
  bool IsLoaded(int32_t tab) const;
  bool IsLoading(int32_t tab) const;
  // Starts LoadCoroutine on the persistent behaviour (an empty handle without one).
  engine::RoutineHandle StartLoad(int32_t tab);
  engine::Routine LoadCoroutine(int32_t tab);
  engine::Routine WebRequestCoroutine(int32_t tab);
  engine::Routine LoadResourceCoroutine();
  void Close();

  // The tab's request address at that game time.
  static std::string RequestUrl(int32_t tab, const DateTime& now);
  // The answer's dictionary: the deciphered JSON object, or "error_msg" with the failure.
  static Dict ReadAnswer(const engine::HttpResponse* done, bool timed_out);

 private:
  std::shared_ptr<InformationDataManager> _informationDataManager;
  std::map<int32_t, LOAD_STATE> _loadStateTabDic;
  LOAD_STATE _loadStateResource = LOAD_STATE::NONE;
  engine::RoutineHandle _loadCoroutine;
  engine::RoutineHandle _webRequestCoroutine;
  engine::RoutineHandle _loadResourceCoroutine;
};
