#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tutor {

// A tool's arguments: its plain words, and the options given as "--name value".
struct CommandLine {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  std::optional<std::string> Option(const std::string& name) const;
  int NumberOption(const std::string& name, int otherwise) const;
  // Device pixels per page unit: more than 0, at most 8. Throws std::invalid_argument otherwise.
  double ScaleOption() const;
};

struct Usage {
  std::string_view synopsis;
  std::size_t words;
  std::vector<std::string_view> options;
};

// Runs a tool and gives its exit status. Wrong arguments and exceptions are told on standard error.
int RunTool(int count, char** arguments, const Usage& usage,
            const std::function<void(const CommandLine&)>& tool);

}  // namespace tutor
