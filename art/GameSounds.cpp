/*
 * Builds the sound effects and music as synthesizer recipes and registers them by name in the clip
 * library. Small helpers turn numbers or lines of note text into notes, notes with an envelope
 * into tracks, and tracks into a recipe. Effects are mostly hand-placed tones, while the looping
 * pieces go through Song, which times everything by a shared step length. RegisterGameSounds runs
 * both groups once; the two name lists are kept by hand beside the registrations and do not
 * trigger them.
 */
#include "art/GameSounds.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"

using engine::ClipLibrary;
using engine::ClipRecipe;
using engine::Envelope;
using engine::Note;
using engine::Synth;
using engine::Track;
using engine::Voice;

namespace {

// Fills Note by position, so the argument order here must follow the order of its fields. Times
// are in seconds and pitches in Hz; an end pitch left out is passed on as 0.
Note Tone(Voice voice, float start, float dur, float freq, float freqEnd = 0.0f, float volume = 0.5f,
          float duty = 0.5f) {
  return Note{voice, start, dur, freq, freqEnd, volume, duty};
}

// One envelope serves the whole track, so an effect that mixes envelopes, such as shot with BLIP
// and HIT, needs a track for each.
Track MakeTrack(std::vector<Note> notes, Envelope env = {}, float volume = 1.0f) {
  Track t;
  t.notes = std::move(notes);
  t.envelope = env;
  t.volume = volume;
  return t;
}

// Leaves loopSec at its default; a recipe that needs a loop length, such as loop_countDown, sets
// it afterwards.
ClipRecipe Recipe(std::vector<Track> tracks, float gain = 0.8f) {
  ClipRecipe r;
  r.tracks = std::move(tracks);
  r.gain = gain;
  return r;
}

// Song gives PLUCK to the lead, PAD to the bass and HIT to the drums. Effects pick from these four
// or spell out their own envelope.
constexpr Envelope PLUCK{0.002f, 0.08f, 0.5f, 0.06f};
constexpr Envelope BLIP{0.002f, 0.02f, 0.8f, 0.03f};
constexpr Envelope HIT{0.001f, 0.06f, 0.25f, 0.08f};
constexpr Envelope PAD{0.02f, 0.1f, 0.7f, 0.12f};

// Note names such as "C5", "F#4", "Bb3" to MIDI note numbers; -1 when malformed.
int ParseNote(const std::string& token) {
  if (token.empty()) return -1;
  // Semitones above C, indexed from A. Octave numbers change at C, so A and B carry the largest
  // offsets, 9 and 11.
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semitone = steps[letter - 'A'];
  size_t i = 1;
  // Only a lower-case b after the letter is a flat, so in "Bb3" the first character is the note
  // and the second lowers it.
  if (i < token.size() && token[i] == '#') ++semitone, ++i;
  else if (i < token.size() && token[i] == 'b') --semitone, ++i;
  // The octave is a single digit and whatever follows it is ignored, so "C10" reads as C1.
  if (i >= token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
  int octave = token[i] - '0';
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives (3 + 1) * 12 + 10 = 58.
  return (octave + 1) * 12 + semitone;
}

// A line of music: one token per step; a note name starts a note, "." holds the
// previous one a step longer, "-" is a rest.
std::vector<Note> Line(const std::string& text, float stepSec, Voice voice, float volume, float duty = 0.5f,
                       float gate = 0.85f, int transpose = 0) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  int step = 0;
  bool holding = false;
  while (in >> token) {
    // A hold adds a whole step, while the gate shortens only the first one. With 0.1 s steps and a
    // gate of 0.85, "C5 . ." lasts 0.085 + 0.1 + 0.1 = 0.285 s, which still leaves a small gap
    // before the next note.
    if (token == "." && holding && !notes.empty()) {
      notes.back().durSec += stepSec;
    } else if (token == "-" || token == ".") {
      // A "." with no note to hold, at the start or after a rest, counts as silence.
      holding = false;
    } else {
      int n = ParseNote(token);
      if (n >= 0) {
        // The start comes from the step index rather than a running sum, so rounding does not
        // build up over a long line.
        notes.push_back(Tone(voice, step * stepSec, stepSec * gate, Synth::NoteHz(n + transpose), 0.0f, volume, duty));
        holding = true;
      } else {
        // A malformed token plays nothing, and clearing the flag keeps a following "." from
        // stretching the note before it.
        holding = false;
      }
    }
    // Rests, holds and malformed tokens all use up a step, which keeps later notes in time.
    ++step;
  }
  return notes;
}

// Splits the text on whitespace just as Line does, so the count times the step length is the full
// length of the line, trailing rests included.
int Steps(const std::string& text) {
  std::istringstream in(text);
  std::string token;
  int n = 0;
  while (in >> token) ++n;
  return n;
}

// A drum line: "k" kick, "s" snare, "h" hat, "-" nothing.
std::vector<Note> Drums(const std::string& pattern, float stepSec, int repeats, float volume = 0.35f) {
  std::vector<Note> notes;
  int step = 0;
  for (int r = 0; r < repeats; ++r) {
    for (char c : pattern) {
      // Spaces are only for reading here. Every other character is one step, so "kh" and "k h" are
      // the same two steps, and a character other than k, s or h is a silent step.
      if (c == ' ') continue;
      float t = step * stepSec;
      // The kick is a fast fall in pitch, played louder than the snare: the default volume of 0.35
      // becomes 0.56 here, and 0.175 for the hat.
      if (c == 'k') notes.push_back(Tone(Voice::Triangle, t, 0.08f, 160.0f, 50.0f, volume * 1.6f));
      if (c == 's') notes.push_back(Tone(Voice::Noise, t, 0.08f, 6000.0f, 3000.0f, volume));
      if (c == 'h') notes.push_back(Tone(Voice::Noise, t, 0.025f, 12000.0f, 0.0f, volume * 0.5f));
      ++step;
    }
  }
  return notes;
}

// The space after each copy keeps the last token of one from running into the first of the next,
// which would make one malformed token such as ".C3".
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s + " ";
  return out;
}

// A looping piece from a lead, a bass and a drum pattern; its length is the lead's.
ClipRecipe Song(const std::string& lead, const std::string& bass, const std::string& drums, float stepSec,
                float leadDuty = 0.25f, Voice leadVoice = Voice::Square) {
  ClipRecipe r;
  int steps = Steps(lead);
  r.tracks.push_back(MakeTrack(Line(lead, stepSec, leadVoice, 0.32f, leadDuty), PLUCK));
  r.tracks.push_back(MakeTrack(Line(bass, stepSec, Voice::Triangle, 0.5f, 0.5f, 0.9f), PAD));
  if (!drums.empty()) {
    int patternSteps = 0;
    // Counts steps by the same rule as Drums: everything but spaces.
    for (char c : drums) patternSteps += c != ' ';
    // The check avoids dividing by zero when a pattern holds only spaces. The division rounds
    // down, so only whole patterns play and leftover steps at the end have no drums. A 48-step
    // lead over an 8-step pattern gets 6 repeats.
    if (patternSteps > 0) r.tracks.push_back(MakeTrack(Drums(drums, stepSec, steps / patternSteps), HIT));
  }
  // Taken from the step count rather than the end of the last note, so a closing rest stays part
  // of the loop. A lead of 64 steps at 0.25 s loops every 16 s.
  r.loopSec = steps * stepSec;
  r.gain = 0.7f;
  return r;
}

void RegisterEffects() {
  // Effects play once unless the call says otherwise; the helper of the same name in RegisterMusic
  // has the opposite default.
  auto add = [](const char* name, ClipRecipe r, bool loop = false) { ClipLibrary::Register(name, std::move(r), loop); };

  add("acButtonClick", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.035f, 1300, 900, 0.4f, 0.25f)}, BLIP)}));
  // Two notes back to back, B5 then E6: the second starts at 0.07 s, just as the first ends.
  add("acCoin", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.07f, 988, 0, 0.4f), Tone(Voice::Square, 0.07f, 0.3f, 1319, 0, 0.4f)},
                                  Envelope{0.002f, 0.3f, 0.2f, 0.08f})}));
  add("acPlayerJump", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.18f, 280, 720, 0.4f, 0.25f)}, BLIP)}));
  add("jump", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.16f, 240, 620, 0.4f, 0.5f)}, BLIP)}));
  {
    std::vector<Note> up;
    // MIDI numbers for a C major chord climbing two octaves, C5 to G6. Six notes of 0.06 s end at
    // 0.36 s.
    const int arp[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) up.push_back(Tone(Voice::Square, i * 0.06f, 0.06f, Synth::NoteHz(arp[i]), 0, 0.35f));
    add("acEatMush", Recipe({MakeTrack(up, BLIP)}));
  }
  {
    std::vector<Note> sparkle;
    const int arp[] = {84, 88, 91, 96, 91, 96, 100};
    // Notes start 0.05 s apart but last 0.08 s, so neighbours overlap by 0.03 s. The second track
    // slides up one octave beneath them.
    for (int i = 0; i < 7; ++i) sparkle.push_back(Tone(Voice::Sine, i * 0.05f, 0.08f, Synth::NoteHz(arp[i]), 0, 0.45f));
    add("acEatDiamond", Recipe({MakeTrack(sparkle, PLUCK), MakeTrack({Tone(Voice::Triangle, 0, 0.35f, 1046, 2093, 0.25f)}, PAD)}));
  }
  {
    std::vector<Note> rise;
    for (int i = 0; i < 8; ++i) {
      // Each start is 1.2 times the last, from 200 Hz to about 717 Hz. Since each note glides up
      // by 1.3, it ends a little above where the next begins, giving a wobbling climb.
      float f = 200.0f * std::pow(1.2f, static_cast<float>(i));
      rise.push_back(Tone(Voice::Triangle, i * 0.06f, 0.06f, f, f * 1.3f, 0.5f));
    }
    add("mushroom_appear", Recipe({MakeTrack(rise, BLIP)}));
  }
  add("gameover", Recipe({MakeTrack(Line("G4 . E4 . C4 . - A3 B3 A3 G#3 . Bb3 . G#3 . G3 . . .", 0.11f, Voice::Square, 0.35f), PLUCK),
                          MakeTrack(Line("C3 . . . . . - F2 . . . . . . . C2 . . .", 0.11f, Voice::Triangle, 0.5f), PAD)}));
  // Both lines have 12 steps, so the last bass note, C4, starts with the lead's E6 on step 8.
  // Adding a step to one line means adding it to the other.
  add("high_score", Recipe({MakeTrack(Line("C5 E5 G5 C6 - G5 C6 . E6 . . .", 0.09f, Voice::Square, 0.35f, 0.25f), PLUCK),
                            MakeTrack(Line("C3 . . . G3 . . . C4 . . .", 0.09f, Voice::Triangle, 0.5f), PAD)}));
  add("killed_by_bullet", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.12f, 8000, 2000, 0.4f)}, HIT),
                                  MakeTrack({Tone(Voice::Square, 0, 0.18f, 700, 120, 0.35f, 0.25f)}, BLIP)}));
  add("bird_stone", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.1f, 3000, 800, 0.4f)}, HIT),
                            MakeTrack({Tone(Voice::Triangle, 0, 0.2f, 160, 55, 0.6f)}, HIT)}));
  add("shot", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.09f, 950, 220, 0.35f, 0.25f)}, BLIP),
                      MakeTrack({Tone(Voice::Noise, 0, 0.04f, 9000, 0, 0.2f)}, HIT)}));
  // The second tone starts at the time and pitch where the first ends, 0.14 s and 700 Hz, so the
  // sweep turns downwards without a jump.
  add("trampoline_jump", Recipe({MakeTrack({Tone(Voice::Sine, 0, 0.14f, 150, 700, 0.55f), Tone(Voice::Sine, 0.14f, 0.16f, 700, 420, 0.45f)}, BLIP)}));
  {
    std::vector<Note> down;
    // Three equal falling sweeps, each 0.14 s long and 0.16 s apart, which leaves 0.02 s between
    // them.
    for (int i = 0; i < 3; ++i) down.push_back(Tone(Voice::Square, i * 0.16f, 0.14f, 520, 180, 0.35f, 0.5f));
    add("pipe_enter", Recipe({MakeTrack(down, BLIP)}));
  }
  {
    std::vector<Note> shrink;
    for (int i = 0; i < 6; ++i) {
      // Starts drop by a factor of 0.82, from 880 Hz to about 326 Hz. Each note sags only to 0.9
      // of its start, so the next one still begins lower.
      float f = 880.0f * std::pow(0.82f, static_cast<float>(i));
      shrink.push_back(Tone(Voice::Square, i * 0.09f, 0.08f, f, f * 0.9f, 0.35f, 0.5f));
    }
    add("player_decrease", Recipe({MakeTrack(shrink, BLIP)}));
  }
  add("block_destroyed", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.22f, 5000, 900, 0.5f)}, HIT),
                                 MakeTrack({Tone(Voice::Square, 0, 0.12f, 180, 70, 0.3f, 0.5f)}, HIT)}));
  add("explosion", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.7f, 4000, 150, 0.7f)}, Envelope{0.002f, 0.2f, 0.5f, 0.25f}),
                           MakeTrack({Tone(Voice::Triangle, 0, 0.5f, 120, 35, 0.6f)}, HIT)}));
  add("enemy_killed", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.1f, 420, 110, 0.4f, 0.5f)}, BLIP),
                              MakeTrack({Tone(Voice::Noise, 0, 0.05f, 4000, 0, 0.25f)}, HIT)}));
  add("hit_block", Recipe({MakeTrack({Tone(Voice::Triangle, 0, 0.1f, 200, 90, 0.6f)}, HIT),
                           MakeTrack({Tone(Voice::Noise, 0, 0.04f, 3000, 0, 0.25f)}, HIT)}));
  add("giant_snail_Shoot", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.25f, 620, 150, 0.4f, 0.125f)}, BLIP)}));
  {
    std::vector<Note> laser;
    for (int i = 0; i < 3; ++i) laser.push_back(Tone(Voice::Square, i * 0.13f, 0.12f, 1600, 320, 0.3f, 0.25f));
    add("giant_snail_Laze", Recipe({MakeTrack(laser, BLIP)}));
  }
  {
    std::vector<Note> hurt;
    // Alternates between 330 and 260 Hz every 0.05 s, beginning with the higher pitch.
    for (int i = 0; i < 6; ++i) hurt.push_back(Tone(Voice::Square, i * 0.05f, 0.05f, i % 2 ? 260.0f : 330.0f, 0, 0.35f, 0.5f));
    add("giant_snail_Hurt", Recipe({MakeTrack(hurt, BLIP)}));
  }
  // The noise joins 0.2 s into the falling tone and lasts 0.9 s, so both end at 1.1 s.
  add("giant_snail_Die", Recipe({MakeTrack({Tone(Voice::Square, 0, 1.1f, 800, 60, 0.35f, 0.5f)}, Envelope{0.01f, 0.2f, 0.8f, 0.2f}),
                                 MakeTrack({Tone(Voice::Noise, 0.2f, 0.9f, 3000, 200, 0.4f)}, Envelope{0.05f, 0.3f, 0.6f, 0.3f})}));
  add("ballon", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.03f, 12000, 0, 0.5f)}, HIT),
                        MakeTrack({Tone(Voice::Sine, 0, 0.09f, 800, 1300, 0.4f)}, BLIP)}));
  add("die_player", Recipe({MakeTrack(Line("B4 F5 - F5 F5 . E5 . D5 . C5 . E4 - E4 C4 . . .", 0.08f, Voice::Square, 0.35f, 0.5f), PLUCK),
                            MakeTrack(Line("G3 - - - G3 . . . G2 . . . C3 . . . . . .", 0.08f, Voice::Triangle, 0.5f), PAD)}));
  {
    std::vector<Note> crowd = {Tone(Voice::Noise, 0, 1.1f, 2500, 3500, 0.35f)};
    for (int i = 0; i < 14; ++i) {
      // Scatters the pitches without a random generator, so the sound is the same on every run.
      // The remainders go 0, 4, 8, 1, 5 and so on, with no repeat in the first 11 notes; a
      // remainder of 4 gives about 827 Hz.
      float f = 500.0f + 900.0f * static_cast<float>((i * 37) % 11) / 11.0f;
      crowd.push_back(Tone(Voice::Triangle, 0.05f + i * 0.075f, 0.1f, f, f * 1.25f, 0.15f));
    }
    add("cheer", Recipe({MakeTrack(crowd, Envelope{0.15f, 0.3f, 0.7f, 0.3f})}));
  }
  {
    ClipRecipe tick = Recipe({MakeTrack({Tone(Voice::Square, 0, 0.04f, 1200, 0, 0.35f, 0.5f),
                                         Tone(Voice::Square, 0.5f, 0.04f, 900, 0, 0.3f, 0.5f)},
                                        BLIP)});
    // The two ticks start at 0 and 0.5 s, so a loop of exactly 1 s keeps them evenly spaced across
    // the seam.
    tick.loopSec = 1.0f;
    add("loop_countDown", tick, true);
  }
  add("shield_impact", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.15f, 1250, 800, 0.3f, 0.25f)}, HIT),
                               MakeTrack({Tone(Voice::Sine, 0, 0.25f, 2400, 2200, 0.3f)}, HIT)}));
  // Both sweeps rise two octaves, the second an octave above the first. It starts 0.05 s late and
  // is that much shorter, so they finish together.
  add("shield", Recipe({MakeTrack({Tone(Voice::Sine, 0, 0.4f, 400, 1600, 0.45f)}, PAD),
                        MakeTrack({Tone(Voice::Triangle, 0.05f, 0.35f, 800, 3200, 0.25f)}, PAD)}));
  add("claim_item", Recipe({MakeTrack(Line("G5 B5 D6 G6 . .", 0.07f, Voice::Square, 0.35f, 0.25f), PLUCK)}));
  add("purchase", Recipe({MakeTrack({Tone(Voice::Noise, 0, 0.06f, 7000, 0, 0.3f)}, HIT),
                          MakeTrack(Line("E6 G6 . C7 . .", 0.06f, Voice::Square, 0.35f, 0.5f), PLUCK)}));
  // The two tones share a start time within one track, so they sound as a pair rather than in
  // sequence.
  add("iron_block_impact", Recipe({MakeTrack({Tone(Voice::Square, 0, 0.12f, 220, 200, 0.3f, 0.5f), Tone(Voice::Square, 0, 0.12f, 333, 300, 0.25f, 0.25f)}, HIT),
                                   MakeTrack({Tone(Voice::Noise, 0, 0.05f, 6000, 0, 0.3f)}, HIT)}));
}

// In each Song call the lead sets the loop length, and Repeat's count stretches the bass to go
// with it: castle_music has a 48-step lead and a 16-step bass played 3 times. A change to a lead's
// length also affects its bass count and drum repeats.
void RegisterMusic() {
  auto add = [](const char* name, ClipRecipe r, bool loop = true) { ClipLibrary::Register(name, std::move(r), loop); };

  // The levels: bright and bouncy in C major, 64 eighths.
  add("world1_music",
      Song("E5 . G5 - C6 . G5 - A5 . F5 - E5 D5 C5 - "
           "D5 . F5 - A5 . G5 F5 E5 . C5 - D5 . . - "
           "E5 . G5 - C6 . D6 C6 B5 . G5 - A5 B5 C6 - "
           "A5 G5 F5 - E5 F5 G5 - D5 . E5 D5 C5 . . -",
           Repeat("C3 . G3 . C3 . G3 . F3 . C4 . F3 . C3 . G3 . C3 . G3 . G2 . D3 . G2 . D3 .", 2),
           "k h s h k k s h", 0.25f));
  // The boss map's castle: minor and stately.
  add("castle_music",
      Song("A4 . C5 . E5 . D5 C5 B4 . G#4 . A4 . . - "
           "F5 . E5 . D5 . C5 B4 C5 . A4 . E4 . . - "
           "A4 C5 E5 A5 G5 . F5 E5 D5 . B4 . C5 . A4 -",
           Repeat("A2 . E3 . A2 . E3 . E2 . B2 . A2 . E3 .", 3), "k - h - s - h -", 0.2f, 0.5f));
  // The boss fight: fast and driving.
  add("boss_music",
      Song("E5 E5 - E5 G5 - E5 D5 E5 E5 - E5 A5 G5 F5 D5 "
           "E5 E5 - E5 G5 - E5 D5 C5 . B4 . C5 . D5 . "
           "F5 F5 - F5 A5 - F5 E5 F5 F5 - F5 C6 B5 A5 G5 "
           "E5 . G5 . B5 . A5 . G#5 . E5 . B4 . E5 .",
           Repeat("E2 E3 E2 E3 E2 E3 E2 E3 C2 C3 C2 C3 D2 D3 D2 D3", 4), "k h s h k k s s", 0.15f, 0.125f));
  // Hidden areas and the menus: sparse, low and a little mysterious.
  add("underground_bonus",
      Song("C4 - C5 - A3 - A4 - Bb3 - Bb4 - - - - - "
           "F3 - F4 - D3 - D4 - Eb3 - Eb4 - - - G4 Ab4",
           Repeat("C2 . . . A1 . . . Bb1 . . . . . . .", 2), "", 0.25f, 0.5f));
  // Under water: a gentle waltz on soft voices.
  add("water_bonus",
      Song("D5 . E5 F#5 . A5 G5 . E5 F#5 . D5 "
           "E5 . F#5 G5 . B5 A5 . . . . - "
           "B5 . A5 G5 . F#5 E5 . G5 F#5 . E5 "
           "D5 . . . . - D5 . E5 F#5 . .",
           Repeat("D3 A3 A3 A3 B2 F#3 F#3 F#3 G2 D3 D3 D3 A2 E3 E3 E3", 3), "", 0.25f, 0.5f, Voice::Triangle));
  // The sky area: airy, high and light.
  add("clouds_bonus",
      Song("G5 A5 B5 D6 . B5 A5 G5 E5 . G5 . D5 . . - "
           "C6 B5 A5 G5 . A5 B5 A5 G5 . E5 . G5 . . -",
           Repeat("G3 . D4 . C4 . G3 . E3 . B3 . D3 . A3 .", 2), "h - h - h - h h", 0.3f, 0.5f, Voice::Sine));
  // Christmas levels: bells over a bouncy bass.
  add("noel_music",
      Song("G5 E5 D5 C5 G4 . . - G5 E5 D5 C5 A4 . . - "
           "A4 F5 E5 D5 B4 . . - G5 G5 F5 D5 E5 . . - "
           "C6 . B5 A5 G5 . E5 - F5 . E5 D5 C5 . . -",
           Repeat("C3 G3 E3 G3 F3 C4 A3 C4 G2 D3 B2 D3 C3 G3 E3 G3", 3), "k h s h k h s h", 0.25f, 0.5f));
  // The level's end: a fanfare that plays once.
  {
    // Built without Song, which would set a loop length; the gain of 0.7 further down is the one
    // Song uses.
    ClipRecipe fanfare;
    fanfare.tracks.push_back(MakeTrack(
        Line("G4 C5 E5 G5 C6 E6 G6 . . E6 . . Ab4 C5 Eb5 Ab5 C6 Eb6 Ab6 . . Eb6 . . "
             "Bb4 D5 F5 Bb5 D6 F6 Bb6 . . Bb6 Bb6 Bb6 C7 . . . . .",
             0.1f, Voice::Square, 0.32f, 0.5f),
        PLUCK));
    // Runs 42 steps like the lead and changes root with it at steps 12 and 24. Both reach their
    // final C on step 36, 3.6 s in.
    fanfare.tracks.push_back(MakeTrack(
        Line("C3 . . . . . . . . . . . Ab2 . . . . . . . . . . . Bb2 . . . . . . . . Bb2 Bb2 Bb2 C3 . . . . .",
             0.1f, Voice::Triangle, 0.5f),
        PAD));
    fanfare.gain = 0.7f;
    // Passes false because this helper loops by default.
    add("levelclear", fanfare, false);
  }
}

}  // namespace

// A new effect needs its name here as well as an add call in RegisterEffects, spelled the same,
// since nothing links the two. The returned reference stays valid while the program runs.
const std::vector<std::string>& GameEffectNames() {
  static const std::vector<std::string> names = {
      "acButtonClick", "acCoin", "acPlayerJump", "acEatMush", "acEatDiamond", "mushroom_appear", "gameover",
      "high_score", "killed_by_bullet", "jump", "bird_stone", "shot", "trampoline_jump", "pipe_enter",
      "player_decrease", "block_destroyed", "explosion", "enemy_killed", "hit_block", "giant_snail_Shoot",
      "giant_snail_Laze", "giant_snail_Hurt", "giant_snail_Die", "ballon", "die_player", "cheer", "loop_countDown",
      "shield_impact", "shield", "claim_item", "purchase", "iron_block_impact"};
  return names;
}

const std::vector<std::string>& GameMusicNames() {
  static const std::vector<std::string> names = {"castle_music", "clouds_bonus", "underground_bonus", "water_bonus",
                                                 "world1_music", "boss_music",   "levelclear",        "noel_music"};
  return names;
}

void RegisterGameSounds() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterEffects();
  RegisterMusic();
}
