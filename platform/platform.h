#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/random_sequence.h"
#include "platform/shapes.h"

namespace tutor {

// The character that a key gives.
using Key = char32_t;
constexpr Key kBackspaceKey = 8;
constexpr Key kClearKey = 12;
constexpr Key kEnterKey = 13;
constexpr Key kKeyWithoutCharacter = 0;  // An arrow, a function key and the like.

// Unwinds a program that has ended itself or whose window was closed. It is no error.
struct ProgramEnded {};

// All that a program knows of its machine. It owns the pen width, the font and the random
// sequence; a back end adds the page, the keys and the clock.
class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // A coordinate that is not finite and a size that makes no sense raise a RuntimeError.
  void PaintText(Text text);
  void PaintLine(const Line& line);
  void PaintBox(const Box& box);
  void PaintCircle(const Circle& circle);
  void PaintPolyline(Polyline polyline);
  void ClearWindow();

  void SetPenWidth(int width);
  int GetPenWidth() const { return pen_width_; }
  void SetFontFace(Face face) { font_.face = face; }
  void SetFontSize(int size);
  void SetFontBold(bool bold) { font_.bold = bold; }
  void SetFontItalic(bool italic) { font_.italic = italic; }

  void SeedRandom(int seed) { random_ = RandomSequence(seed); }
  // Uniform in [0, 1).
  float NextRandom() { return random_.Next(); }

  // Counts in page units, with the origin at the page's top left and y downward. The back end
  // shows the page at whatever scale the screen allows.
  virtual void SetMapMode() = 0;
  virtual void MaximizeWindow() = 0;
  // "HH:MM:SS".
  virtual std::string ClockText() = 0;

  // The oldest key not yet read. Never waits. Throws ProgramEnded once the window is closed.
  virtual std::optional<Key> ReadKey() = 0;
  // Shows the page and sleeps until ReadKey has something to say or the time is up.
  virtual void Idle(std::optional<std::chrono::milliseconds> at_most) = 0;
  [[noreturn]] static void EndProgram() { throw ProgramEnded{}; }

  // Tells what the glyphs about to be painted spell, for a back end that keeps a transcript.
  virtual void NoteFormula(Point /*at*/, Colour /*colour*/, std::string_view /*markup*/) {}

 protected:
  virtual void Paint(const Painting& painting) = 0;

 private:
  friend class ScopedPenWidth;

  void PaintShape(Shape shape);

  int pen_width_ = 1;
  Font font_;
  RandomSequence random_;
};

// Sets the pen width for a scope and gives the caller's back at its end.
class ScopedPenWidth {
 public:
  ScopedPenWidth(Platform& platform, int width);
  ScopedPenWidth(const ScopedPenWidth&) = delete;
  ScopedPenWidth& operator=(const ScopedPenWidth&) = delete;
  ~ScopedPenWidth();

 private:
  Platform& platform_;
  int previous_width_;
};

}  // namespace tutor
