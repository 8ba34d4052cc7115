// The ready-made tweens: transforms, colours, fills, typed text and values.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A tween made of two functions: take the start values, apply progress.
class FnTween : public Tween {
 public:
  // A negative duration becomes 0, which Goto treats as already at the end once the delay has
  // passed.
  FnTween(float duration, std::function<void()> startup, std::function<void(float)> apply)
      : startup_(std::move(startup)), apply_(std::move(apply)) {
    duration_ = duration > 0 ? duration : 0;
  }
  static TweenPtr Make(Object* target, float duration, std::function<void()> startup,
                       std::function<void(float)> apply) {
    // Nothing is read from the target here. Startup runs at the first Goto past the delay, so
    // settings chained onto the returned tween still take effect.
    auto t = std::make_shared<FnTween>(duration, std::move(startup), std::move(apply));
    t->SetTarget(target);
    Register(t);
    return t;
  }

 protected:
  void Startup() override {
    // Tweens whose start is fixed when they are made pass no startup function.
    if (startup_) startup_();
  }
  void Apply(float e) override {
    if (apply_) apply_(e);
  }

 private:
  std::function<void()> startup_;
  std::function<void(float)> apply_;
};

// Progress is not clamped, so the back curves can pass the end: from 0 to 10 at 1.1 gives 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Shortest signed difference between two angles in degrees.
float DeltaAngle(float from, float to) {
  // fmod keeps the sign and leaves a value between -360 and 360; one turn then brings it within
  // half a circle. From 350 to 10 is -340, which becomes 20; from 10 to 350 is 340, which becomes
  // -20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Start and end values are held through a shared pointer, because the startup and apply lambdas
// each capture by value and must still see the same data.
struct Captured {
  Vec3 start;
  Vec3 end;
};

// Common base of the move and scale tweens. The end is computed from the start value when the
// tween begins, which lets callers express single-axis and relative targets. The lambdas hold the
// raw transform pointer; Goto checks that the target is alive before it runs them. A null
// transform gives a null tween, and nothing is registered.
TweenPtr Vec3Tween(Transform* t, float duration, std::function<Vec3(Transform*)> get,
                   std::function<void(Transform*, Vec3)> set, std::function<Vec3(Vec3 start)> end) {
  if (!t) return nullptr;
  auto c = std::make_shared<Captured>();
  return FnTween::Make(
      t, duration,
      [=] {
        c->start = get(t);
        c->end = end(c->start);
      },
      [=](float e) { set(t, Vec3::LerpUnclamped(c->start, c->end, e)); });
}

// Fast turns the target into the start plus the shortest difference on each axis: from 350 to 10
// it runs up to 370, a turn of 20. The other mode interpolates straight to the given angles, so
// the same call turns back by 340 and full turns are kept.
TweenPtr RotateTween(Transform* t, Vec3 euler, float duration, RotateMode mode, bool local) {
  if (!t) return nullptr;
  auto c = std::make_shared<Captured>();
  return FnTween::Make(
      t, duration,
      [=] {
        c->start = local ? t->localEulerAngles() : t->eulerAngles();
        if (mode == RotateMode::Fast)
          c->end = c->start + Vec3{DeltaAngle(c->start.x, euler.x), DeltaAngle(c->start.y, euler.y),
                                   DeltaAngle(c->start.z, euler.z)};
        else
          c->end = euler;
      },
      [=](float e) {
        Vec3 v = Vec3::LerpUnclamped(c->start, c->end, e);
        if (local) t->SetLocalEulerAngles(v); else t->SetEulerAngles(v);
      });
}

// A polyline walked at an even speed.
struct Polyline {
  std::vector<Vec3> pts;
  // Same size as pts, starting at 0 and never decreasing, which the binary search in At relies on.
  std::vector<float> cum;  // length up to each point
  Vec3 At(float f) const {
    if (pts.empty()) return {};
    // With no length to walk, there is nothing to divide by: the position stays at the first point
    // and switches to the last at the end.
    if (pts.size() == 1 || cum.back() <= 0) return f >= 1 ? pts.back() : pts.front();
    float d = f * cum.back();
    // Overshoot from the back curves is cut off here, so a path does not run past its ends.
    if (d <= 0) return pts.front();
    if (d >= cum.back()) return pts.back();
    // Finds the first point lying beyond d, the end of the segment to walk. With lengths 0, 3 and
    // 10, f = 0.5 gives d = 5 and i = 2, a fraction (5 - 3) / 7 of the way from point 1 to point
    // 2.
    size_t i = size_t(std::upper_bound(cum.begin(), cum.end(), d) - cum.begin());
    i = std::clamp<size_t>(i, 1, pts.size() - 1);
    float seg = cum[i] - cum[i - 1];
    return Vec3::LerpUnclamped(pts[i - 1], pts[i], seg > 0 ? (d - cum[i - 1]) / seg : 1);
  }
};

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them, so neighbouring
// segments meet at the shared point.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// The object comes in twice: as G for the accessors, and as Object for the lifetime check and for
// Kill. The end colour is derived from the start colour when the tween begins, which is how Fade
// keeps the red, green and blue it finds.
template <class G>
TweenPtr ColorTween(G* g, Object* target, std::function<Color(G*)> get, std::function<void(G*, Color)> set,
                    std::function<Color(Color)> end, float duration) {
  struct C { Color start, end; };
  auto c = std::make_shared<C>();
  return FnTween::Make(
      target, duration,
      [=] {
        c->start = get(g);
        c->end = end(c->start);
      },
      [=](float e) { set(g, Color::LerpUnclamped(c->start, c->end, e)); });
}

}  // namespace

TweenPtr Tween::Move(Transform* t, Vec3 to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->position(); }, [](Transform* x, Vec3 v) { x->SetPosition(v); },
                   [=](Vec3) { return to; });
}
// The setter reads the position afresh and replaces x alone, so MoveX can run beside MoveY or
// other code that moves the remaining axes.
TweenPtr Tween::MoveX(Transform* t, float to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->position(); },
                   [](Transform* x, Vec3 v) { Vec3 p = x->position(); p.x = v.x; x->SetPosition(p); },
                   [=](Vec3 s) { return Vec3{to, s.y, s.z}; });
}
TweenPtr Tween::MoveY(Transform* t, float to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->position(); },
                   [](Transform* x, Vec3 v) { Vec3 p = x->position(); p.y = v.y; x->SetPosition(p); },
                   [=](Vec3 s) { return Vec3{s.x, to, s.z}; });
}
TweenPtr Tween::MoveZ(Transform* t, float to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->position(); },
                   [](Transform* x, Vec3 v) { Vec3 p = x->position(); p.z = v.z; x->SetPosition(p); },
                   [=](Vec3 s) { return Vec3{s.x, s.y, to}; });
}
// The offset counts from the position at startup. Appended to a sequence, it continues from
// wherever the earlier parts left the transform.
TweenPtr Tween::MoveBy(Transform* t, Vec3 delta, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->position(); }, [](Transform* x, Vec3 v) { x->SetPosition(v); },
                   [=](Vec3 s) { return s + delta; });
}
TweenPtr Tween::LocalMove(Transform* t, Vec3 to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->localPosition(); },
                   [](Transform* x, Vec3 v) { x->SetLocalPosition(v); }, [=](Vec3) { return to; });
}
// Writes one axis like MoveX, but of the local position.
TweenPtr Tween::LocalMoveX(Transform* t, float to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->localPosition(); },
                   [](Transform* x, Vec3 v) { Vec3 p = x->localPosition(); p.x = v.x; x->SetLocalPosition(p); },
                   [=](Vec3 s) { return Vec3{to, s.y, s.z}; });
}
TweenPtr Tween::LocalMoveY(Transform* t, float to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->localPosition(); },
                   [](Transform* x, Vec3 v) { Vec3 p = x->localPosition(); p.y = v.y; x->SetLocalPosition(p); },
                   [=](Vec3 s) { return Vec3{s.x, to, s.z}; });
}
TweenPtr Tween::Scale(Transform* t, Vec3 to, float d) {
  return Vec3Tween(t, d, [](Transform* x) { return x->localScale(); }, [](Transform* x, Vec3 v) { x->SetLocalScale(v); },
                   [=](Vec3) { return to; });
}
TweenPtr Tween::Scale(Transform* t, float uniform, float d) { return Scale(t, Vec3{uniform, uniform, uniform}, d); }

TweenPtr Tween::Rotate(Transform* t, Vec3 euler, float d, RotateMode mode) { return RotateTween(t, euler, d, mode, false); }
TweenPtr Tween::LocalRotate(Transform* t, Vec3 euler, float d, RotateMode mode) {
  return RotateTween(t, euler, d, mode, true);
}

TweenPtr Tween::Path(Transform* t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  if (!t) return nullptr;
  auto line = std::make_shared<Polyline>();
  // At least one sample per segment, since the value is a divisor below and a loop without samples
  // would leave out the points.
  resolution = std::max(1, resolution);
  return FnTween::Make(
      t, d,
      [=] {
        // The route begins where the transform is when the tween starts, not where it was when the
        // tween was made.
        std::vector<Vec3> way{t->position()};
        way.insert(way.end(), points.begin(), points.end());
        line->pts.clear();
        // Two points give a curve nothing to bend around, so they are joined by a straight line.
        if (type == PathType::Linear || way.size() < 3) {
          line->pts = way;
        } else {
          line->pts.push_back(way.front());
          // The first point is added once and each segment adds its samples from k = 1, so joints
          // are not doubled. Four points at resolution 10 give 1 + 3 * 10 = 31 points.
          for (size_t i = 0; i + 1 < way.size(); ++i) {
            // The first and last segments lack an outer neighbour and use their own end point in
            // its place.
            Vec3 p0 = i == 0 ? way[0] : way[i - 1];
            Vec3 p3 = i + 2 < way.size() ? way[i + 2] : way[i + 1];
            for (int k = 1; k <= resolution; ++k)
              line->pts.push_back(CatmullRom(p0, way[i], way[i + 1], p3, float(k) / float(resolution)));
          }
        }
        // Running totals of the distances between points; At uses them to turn progress into
        // distance, which evens out the speed over long and short segments.
        line->cum.assign(line->pts.size(), 0);
        for (size_t i = 1; i < line->pts.size(); ++i)
          line->cum[i] = line->cum[i - 1] + Vec3::Distance(line->pts[i - 1], line->pts[i]);
      },
      [=](float e) { t->SetPosition(line->At(e)); });
}

TweenPtr Tween::Color(SpriteRenderer* r, engine::Color to, float d) {
  if (!r) return nullptr;
  return ColorTween<SpriteRenderer>(r, r, [](SpriteRenderer* x) { return x->color; },
                                    [](SpriteRenderer* x, engine::Color c) { x->color = c; },
                                    [=](engine::Color) { return to; }, d);
}
// Only alpha is written back, so colour changes made by other code during the fade survive.
TweenPtr Tween::Fade(SpriteRenderer* r, float alpha, float d) {
  if (!r) return nullptr;
  return ColorTween<SpriteRenderer>(r, r, [](SpriteRenderer* x) { return x->color; },
                                    [](SpriteRenderer* x, engine::Color c) { x->color.a = c.a; },
                                    [=](engine::Color s) { return s.WithAlpha(alpha); }, d);
}
TweenPtr Tween::Color(Graphic* g, engine::Color to, float d) {
  if (!g) return nullptr;
  return ColorTween<Graphic>(g, g, [](Graphic* x) { return x->color; }, [](Graphic* x, engine::Color c) { x->color = c; },
                             [=](engine::Color) { return to; }, d);
}
TweenPtr Tween::Fade(Graphic* g, float alpha, float d) {
  if (!g) return nullptr;
  return ColorTween<Graphic>(g, g, [](Graphic* x) { return x->color; },
                             [](Graphic* x, engine::Color c) { x->color.a = c.a; },
                             [=](engine::Color s) { return s.WithAlpha(alpha); }, d);
}

// The result is clamped to 0 to 1, so an overshooting ease cannot push the fill amount out of
// range.
TweenPtr Tween::Fill(Image* image, float to, float d) {
  if (!image) return nullptr;
  auto start = std::make_shared<float>(0);
  return FnTween::Make(
      image, d, [=] { *start = image->fillAmount; },
      [=](float e) { image->fillAmount = mathf::Clamp01(Lerp(*start, to, e)); });
}

TweenPtr Tween::Type(Text* text, std::string full, float d, bool richText) {
  if (!text) return nullptr;
  int length = 0;
  if (richText) {
    length = RichTextVisibleLength(full);
  } else {
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A
    // two-byte letter such as é counts once.
    for (char ch : full)
      if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++length;
  }
  return FnTween::Make(text, d, nullptr, [=](float e) {
    // Rounds down, so a character appears once its full share has passed: 10 characters at 0.37
    // show 3. The clamp catches negative progress from the back curves, and progress of 1 or more
    // shows the whole text.
    int n = e >= 1 ? length : std::clamp(int(std::floor(e * float(length))), 0, length);
    if (richText) {
      text->text = RichTextPrefix(full, n);
      return;
    }
    size_t i = 0;
    // Stops at the first byte of the character after the last one shown, so the cut does not split
    // a character. For "aéb" with n = 2 it stops at byte 3 and keeps "aé". When n equals the
    // length, it runs to the end of the string.
    for (int shown = 0; i < full.size(); ++i) {
      if ((static_cast<unsigned char>(full[i]) & 0xC0) != 0x80) {
        if (shown == n) break;
        ++shown;
      }
    }
    text->text = full.substr(0, i);
  });
}

// The start is fixed at the call, so there is no startup step. An empty setter is allowed and does
// nothing.
TweenPtr Tween::To(float from, float to, float d, std::function<void(float)> setter) {
  return FnTween::Make(nullptr, d, nullptr, [=](float e) {
    if (setter) setter(Lerp(from, to, e));
  });
}

// Unlike the version with a fixed start, the getter is read once when the tween begins, after its
// delay. Without a getter the start is 0.
TweenPtr Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
  auto start = std::make_shared<float>(0);
  return FnTween::Make(
      nullptr, d, [=] { *start = getter ? getter() : 0; },
      [=](float e) {
        if (setter) setter(Lerp(*start, to, e));
      });
}

}  // namespace engine
