// The ease curves of held touches: linear, cubic and circular, as small strategy objects.
#pragma once

#include <memory>

class EaseFuncCls {
 public:
  enum class Type { Linear = 1, QuarticIn = 2, CircularIn = 3 };
  virtual ~EaseFuncCls() = default;
  virtual float func(float t, float startVal, float endVal) const = 0;
  // Null for a type other than the three.
  static std::unique_ptr<EaseFuncCls> GetEaseFuncCls(Type type);
};

class EaseLinear : public EaseFuncCls {
 public:
  float func(float t, float startVal, float endVal) const override;
};

// Named quartic, but the third power of t: 0.125 at half the frames.
class EaseQuartic : public EaseFuncCls {
 public:
  float func(float t, float startVal, float endVal) const override;
};

// 1 - sqrt(1 - t^2) for 0..1; above the end (not defined there) it stays at the end value.
class EaseCircular : public EaseFuncCls {
 public:
  float func(float t, float startVal, float endVal) const override;
};
