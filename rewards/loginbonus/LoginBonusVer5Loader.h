#pragma once

// The login bonus's load: one request "web/login/exe_login_bonus_ver5.php", the masters of
// the calendars it names, their title pictures from the asset server's "cmn/" folder, the
// rewards' icons under the scene's key, the feature's three sprite sheets (the built-in title
// "text_login_bonus" of the first goes under img_id 1's key), the navigator's lines and the
// sounds. Every wait
// for a load is bounded, so a lost picture cannot hold the scene for ever.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

class LoginBonusVer5DataManager;

class LoginBonusVer5Loader {
 public:
  static constexpr const char* URL = "web/login/exe_login_bonus_ver5.php";
  static constexpr const char* RESPONSE_KEY = "login_bonus_data";
  // Frames each wait of the load may take before the scene goes on without the rest.
  static constexpr int32_t kLoadWaitFrames = 900;
  static constexpr const char* kDefaultTitleSprite = "text_login_bonus";

  void Init(LoginBonusVer5DataManager* dataManager, std::string key);
  // `runner` owns the icon loads (a component living across scenes). Ends without an
  // answer when the request failed (the request engine's panel leads on).
  engine::Routine LoadCoroutine(engine::Component* runner);
  bool IsAnswered() const { return _answered; }

 private:
  void ReadMasters(engine::Component* runner);
  void RegisterDefaultTitle();
  std::string _loadKey;
  LoginBonusVer5DataManager* _loginBonusVer5DataManager = nullptr;
  bool _answered = false;
  // Title downloads answered after the scene left find it gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
