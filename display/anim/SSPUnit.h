// SSPUnit: one sprite animation instance of the game, under a parent of its own in a view.
#pragma once

// Loads an animation template under a new "SSP_Parent" object hung in a view object (a
// camera layer for animations), plays and stops it, swaps the textures of its materials,
// gives them the default shaders when the install information asks for it, and turns the
// tags "SE:<digits>" and "BGM:<digits>" of its text user data into effects and music. Draw
// order between animations is the parent's z (SetPos_Z). A plain object: each owner holds one
// per animation; the unit has no end callback of its own (set the player's on `_ssspr`).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/scene/ObjRef.h"

class CallbackSceneBehaviour;

class SSPUnit {
 public:
  using AnimationUserDataCallback = std::function<void(const std::string& text)>;

  SSPUnit() = default;
  SSPUnit(const SSPUnit&) = delete;
  SSPUnit& operator=(const SSPUnit&) = delete;
  // An owner that goes removes its animation with it.
  ~SSPUnit() { Delete(); }

  // `active` has no effect: the parent is shown after a load. Without a view, the game
  // manager's default view. A template without a player on its root loads nothing (logged).
  void LoadFile_fromResourceObj(const engine::SceneObject* template_obj, bool active,
                                engine::SceneObject* view);
  // A view object from "Prefabs/Common/ssp_view" with the pause name "ssp_view".
  static engine::SceneObject* CreateSSPViewObj(engine::SceneObject* camera);

  bool AnimationPlay(int no, int times, int start_frame, float rate);
  bool AnimationPlay(const std::string& name, int times, int start_frame, float rate);
  void AnimationStop();
  void AnimationPause(bool paused);
  bool AnimationCheckPlay() const;
  bool AnimationCheckPause() const;
  void SetActive(bool active);
  void SetPos_Z(float z);
  void SetLayer(const engine::SceneObject* obj);
  void SetLayer(const std::string& layer_name);
  void SetSortingLayer(const std::string& name, int order);

  void SetTexture(const std::string& material_name,
                  const std::shared_ptr<engine::Texture>& texture);
  static void SetTexture(engine::SceneObject* anim_obj, const std::string& material_name,
                         const std::shared_ptr<engine::Texture>& texture);
  void SetTextureAll(const std::vector<std::shared_ptr<engine::Texture>>& textures);
  void SetupQuickTexture2(const std::vector<std::string>& material_names);
  void SetQuickTexture2(const std::string& material_name,
                        const std::shared_ptr<engine::Texture>& texture);
  int GetTextureNum(const std::string& material_name) const;
  static void SetupShader(engine::SpriteAnimation& root);

  void UserDataCallback(AnimationUserDataCallback callback) {
    _userDataCallback = std::move(callback);
  }
  const std::optional<std::string>& SeGroup() const { return _se_group; }
  void SetSeGroup(std::optional<std::string> group) { _se_group = std::move(group); }
  CallbackSceneBehaviour* GetCallbackSceneBehaviour() const { return _callback.get(); }
  void Delete();

  // The user-data handler the players call.
  void OnUserData(const engine::SpriteAnimUserValue& value);

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SceneObject> _obj_ssp;
  engine::ObjRef<engine::SpriteAnimation> _ssspr;
  std::vector<engine::ObjRef<engine::SpriteAnimation>> _sub_ssspr_list;

 private:
  static void SwapTexture(engine::SpriteAnimation& root, const std::string& material_name,
                          const std::shared_ptr<engine::Texture>& texture);

  AnimationUserDataCallback _userDataCallback;
  std::optional<std::string> _se_group;
  engine::ObjRef<CallbackSceneBehaviour> _callback;
  // Handed to the players' callbacks, so one outliving this unit calls nothing.
  std::shared_ptr<SSPUnit*> _self = std::make_shared<SSPUnit*>(this);
};
