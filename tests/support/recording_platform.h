#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "framework/text/screen.h"
#include "tests/support/headless_platform.h"
#include "tests/support/recording.h"

namespace tutor {

// Keeps all that is painted, and reads its keys from a script.
class RecordingPlatform : public HeadlessPlatform {
 public:
  // Adds a key for each byte; a newline is Enter.
  void Type(std::string_view keys);
  // Adds one read that finds no key.
  void Hesitate() { script_.emplace_back(); }
  bool has_keys() const { return !script_.empty(); }

  const Recording& recording() const { return recording_; }
  // Hands the recording over and starts a new one.
  Recording TakeRecording();

  // The end of the script closes the window.
  std::optional<Key> ReadKey() override;
  void NoteFormula(Point at, Colour colour, std::string_view markup) override;

 protected:
  void Paint(const Painting& painting) override { recording_.paintings.push_back(painting); }

 private:
  std::deque<std::optional<Key>> script_;
  Recording recording_;
};

// A recorded screen as start-up leaves it, for tests of single routines. A test fixture may derive
// from it.
struct RecordedScreen {
  RecordedScreen() { platform.SetPenWidth(3); }

  const Recording& recording() const { return platform.recording(); }

  RecordingPlatform platform;
  Screen screen{.platform = platform};
};

}  // namespace tutor
