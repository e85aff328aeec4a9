#include "tests/support/recording_platform.h"

#include <utility>

namespace tutor {

void RecordingPlatform::Type(std::string_view keys) {
  for (const char byte : keys) {
    script_.emplace_back(KeyOfByte(byte));
  }
}

Recording RecordingPlatform::TakeRecording() { return std::exchange(recording_, {}); }

std::optional<Key> RecordingPlatform::ReadKey() {
  if (script_.empty()) {
    EndProgram();
  }
  const std::optional<Key> key = script_.front();
  script_.pop_front();
  return key;
}

void RecordingPlatform::NoteFormula(Point at, Colour colour, std::string_view markup) {
  if (!markup.empty()) {
    recording_.formulas.push_back({at, colour, std::string(markup)});
  }
}

}  // namespace tutor
