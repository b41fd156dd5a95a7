#pragma once

// The layered standing picture of one heroine: body, blush, eyes and mouth from one sheet per
// heroine, pose and costume, blinking and moving its lips frame by frame, carried by a motion
// holder through which callers move, hop, shake, fade and scale it as one piece.
//
// Template properties: "spriteType" (0 navigator, 1 story), "rate" [x, y], "transActive", and the
// layer objects "base", "dere", "eye", "mouth" (paths below the portrait).

#include <cstdint>
#include <string>
#include <string_view>

#include "navi/portrait/AdvCharaAnime.h"
#include "navi/portrait/CharaLayer.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TransUnit2D;

class CharaBase : public engine::Component {
 public:
  enum class TYPE : int32_t { NAVI_CHARA = 0, SCENARIO = 1 };
  using SpriteRendererOrUIImage = CharaBaseParts::SpriteRendererOrUIImage;
  using AdvCharaAnime = CharaBaseParts::AdvCharaAnime;

  // A packed appearance code (below 10000 a bare heroine id with pose and costume 0); -1
  // empties the portrait.
  virtual void Init(int32_t code, int32_t face);
  virtual void Init(int32_t chara_id, int32_t pose, int32_t costume, int32_t face);
  void InitBase(int32_t chara_id, int32_t pose, int32_t costume, bool update);
  // An eight-digit appearance text "CCCCPPcc", or "-1" (hides every layer and stops motions).
  void InitBase(std::string_view appearance, bool update);
  void InitFace(int32_t face) { InitFace(std::to_string(face), false); }
  void InitFace(int32_t face, bool update) { InitFace(std::to_string(face), update); }
  // A decimal face code; "-1" forgets the face and leaves the face layers as they are.
  void InitFace(std::string_view face, bool update);

  void SetEyeAnim(bool flag);
  bool GetEyeAnim() const { return _animation_eye; }
  void SetMouthAnim(bool flag);
  bool GetMouthAnim() const { return _animation_mouth; }
  void SetDere(bool flag);
  bool GetDere() const { return _animation_dere; }
  void SetType(TYPE type, bool update);
  void UpdateSprite();
  void ClearSpriteCache();

  int32_t GetChara() const { return _chara; }
  int32_t GetPose() const { return _pose; }
  int32_t GetCostume() const { return _costume; }
  int32_t GetFace() const { return _face; }
  engine::SceneObject* GetBase() const { return _obj_base.get(); }
  TransUnit2D* GetTrans() const { return _trans.get(); }
  float GetScaleRate(float width, float height) const;
  engine::Vec2 GetPivotOffset() const;
  engine::Vec2 GetRate() const { return _rate; }
  void SetRate(engine::Vec2 rate);
  // The holder takes the object's present world position and angle: it places the portrait
  // every frame, so a caller that moved it (or its parents) makes the new place stick.
  void HoldPlace();

  // Hops to (0, power) and back `count` times (-1: without end), ease-out sine.
  void Jump(float power, float time, int32_t count);
  void JumpComp();
  void Shake(float power);
  void ShakeComp();

  // The sheet of the layers and the body sprite's name.
  static std::string SheetPath(int32_t chara_id, int32_t pose, int32_t costume);
  static std::string BaseSpriteName(int32_t type, int32_t pose, int32_t costume);

  void Awake() override;
  void LateUpdate() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  TYPE _type = TYPE::NAVI_CHARA;
  engine::Vec2 _rate{0.8f, 0.8f};
  int32_t _chara = -1;
  int32_t _pose = -1;
  int32_t _costume = -1;
  int32_t _face = -1;
  bool _trans_active = true;
  engine::ObjRef<TransUnit2D> _trans;
  engine::ObjRef<engine::SceneObject> _obj_base, _obj_dere, _obj_eye, _obj_mouth;
  AdvCharaAnime _anim_dere, _anim_eye, _anim_mouth;
  bool _animation_dere = false;
  bool _animation_eye = true;
  bool _animation_mouth = false;
  bool _init = false;
  bool _animation_dere_init = false;
  bool _animation_eye_init = false;
  bool _animation_mouth_init = false;
  CharaBaseParts::SpriteCache _sprite_cache;
  SpriteRendererOrUIImage _sprite_renderer_or_ui_image_base, _sprite_renderer_or_ui_image_dere,
      _sprite_renderer_or_ui_image_eye, _sprite_renderer_or_ui_image_mouth;

 private:
  void InitParam();
  // The current heroine, pose and costume as "CCCCPPcc".
  std::string AppearanceText() const;
  void SetSprite(std::string_view appearance, bool update);
  void ShowLayers(bool show);
};
