#include "engine/app/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/render/Screen.h"

namespace engine {

namespace {

struct KeyEvent {
  SDL_Keycode code;
  bool down;
};

struct State {
  std::vector<KeyEvent> queuedKeys;
  std::vector<PointerEvent> queuedPointers;
  std::set<SDL_Keycode> held, down, up;
  std::vector<PointerEvent> pointers;  // this frame
  std::set<int> pointersHeld;
  Vec2 mouse;
  std::map<SDL_FingerID, int> fingers;  // SDL finger to our small id
};

State& S() {
  static State s;
  return s;
}

// Gives a new finger the lowest id not in use: with 0 and 2 taken it gets 1. The map isn't sorted
// by id, so a clash restarts the scan with the next id. Without create, an unknown finger yields
// -2, which can't be mistaken for MOUSE_ID (-1).
int FingerId(SDL_FingerID f, bool create) {
  auto& m = S().fingers;
  if (auto it = m.find(f); it != m.end()) return it->second;
  if (!create) return -2;
  int id = 0;
  for (bool taken = true; taken; ) {
    taken = false;
    for (auto& [k, v] : m)
      if (v == id) { taken = true; ++id; break; }
  }
  m[f] = id;
  return id;
}

}  // namespace

SDL_Keycode Input::ToKeycode(Key k) {
  switch (k) {
    case Key::Escape: return SDLK_ESCAPE;
    case Key::Left: return SDLK_LEFT;
    case Key::Right: return SDLK_RIGHT;
    case Key::Up: return SDLK_UP;
    case Key::Down: return SDLK_DOWN;
    case Key::Space: return SDLK_SPACE;
    case Key::Return: return SDLK_RETURN;
    case Key::Z: return SDLK_z;
    case Key::X: return SDLK_x;
    case Key::C: return SDLK_c;
    case Key::A: return SDLK_a;
    case Key::D: return SDLK_d;
    case Key::S: return SDLK_s;
    case Key::W: return SDLK_w;
    case Key::P: return SDLK_p;
    case Key::R: return SDLK_r;
    case Key::Backspace: return SDLK_BACKSPACE;
    case Key::LeftShift: return SDLK_LSHIFT;
    case Key::None: break;
  }
  return SDLK_UNKNOWN;
}

bool Input::GetKey(Key k) { return GetKey(ToKeycode(k)); }
bool Input::GetKeyDown(Key k) { return GetKeyDown(ToKeycode(k)); }
bool Input::GetKeyUp(Key k) { return GetKeyUp(ToKeycode(k)); }
// Key::None maps to SDLK_UNKNOWN, so asking for it gives false here and in the two queries below.
bool Input::GetKey(SDL_Keycode c) { return c != SDLK_UNKNOWN && S().held.count(c); }
bool Input::GetKeyDown(SDL_Keycode c) { return c != SDLK_UNKNOWN && S().down.count(c); }
bool Input::GetKeyUp(SDL_Keycode c) { return c != SDLK_UNKNOWN && S().up.count(c); }

bool Input::GetMouseButtonDown() {
  for (auto& e : S().pointers)
    if (e.id == MOUSE_ID && e.phase == PointerPhase::Down) return true;
  return false;
}

bool Input::GetMouseButtonUp() {
  for (auto& e : S().pointers)
    if (e.id == MOUSE_ID && e.phase == PointerPhase::Up) return true;
  return false;
}

Vec2 Input::mousePosition() { return S().mouse; }
int Input::pointerCount() { return int(S().pointersHeld.size()); }
bool Input::IsPointerHeld(int id) { return S().pointersHeld.count(id) != 0; }
const std::vector<PointerEvent>& Input::pointerEvents() { return S().pointers; }

void Input::InjectKey(Key k, bool down) { InjectKeyCode(ToKeycode(k), down); }
void Input::InjectKeyCode(SDL_Keycode code, bool down) {
  if (code != SDLK_UNKNOWN) S().queuedKeys.push_back({code, down});
}
void Input::InjectPointer(PointerPhase phase, int id, Vec2 screen) { S().queuedPointers.push_back({phase, id, screen}); }

void Input::HandleSdlEvent(const SDL_Event& e) {
  const float W = float(Screen::width), H = float(Screen::height);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) InjectKeyCode(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;  // fingers come on their own
      InjectPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, MOUSE_ID,
                    {float(e.button.x), H - float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InjectPointer(PointerPhase::Move, MOUSE_ID, {float(e.motion.x), H - float(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      // Over the mouse's latest position (a move queued this frame counts).
      Vec2 at = S().mouse;
      for (const PointerEvent& q : S().queuedPointers)
        if (q.id == MOUSE_ID) at = q.position;
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      S().queuedPointers.push_back({PointerPhase::Scroll, MOUSE_ID, at, {flip * e.wheel.x, flip * e.wheel.y}});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                        : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                 : PointerPhase::Move;
      int id = FingerId(e.tfinger.fingerId, ph == PointerPhase::Down);
      if (id < 0) break;
      InjectPointer(ph, id, {e.tfinger.x * W, (1 - e.tfinger.y) * H});
      if (ph == PointerPhase::Up) S().fingers.erase(e.tfinger.fingerId);
      break;
    }
    default: break;
  }
}

void Input::BeginFrame() {
  State& s = S();
  s.down.clear();
  s.up.clear();
  for (const KeyEvent& k : s.queuedKeys) {
    if (k.down) {
      // insert reports true only for a key not yet held, so a repeated press doesn't count as new.
      // A press and release within one frame put the key in both down and up, but not in held.
      if (s.held.insert(k.code).second) s.down.insert(k.code);
    } else if (s.held.erase(k.code)) {
      s.up.insert(k.code);
    }
  }
  s.queuedKeys.clear();
  s.pointers.swap(s.queuedPointers);
  s.queuedPointers.clear();
  for (const PointerEvent& p : s.pointers) {
    if (p.id == MOUSE_ID) s.mouse = p.position;
    if (p.phase == PointerPhase::Down) s.pointersHeld.insert(p.id);
    if (p.phase == PointerPhase::Up) s.pointersHeld.erase(p.id);
  }
}

void Input::ReleaseAll() {
  State& s = S();
  // These releases are only queued: the keys stay held until the next BeginFrame, which then
  // reports them as up.
  for (SDL_Keycode k : s.held) s.queuedKeys.push_back({k, false});
  for (int id : s.pointersHeld) s.queuedPointers.push_back({PointerPhase::Up, id, id == MOUSE_ID ? s.mouse : Vec2{}});
  // Forgotten at once, so moving or lifting a finger that is still on the screen is ignored until
  // it touches down again.
  s.fingers.clear();
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
