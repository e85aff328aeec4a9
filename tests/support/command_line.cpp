#include "tests/support/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace tutor {
namespace {

CommandLine Parse(const std::vector<std::string>& arguments, const Usage& usage) {
  CommandLine line;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const bool option = std::ranges::count(usage.options, *argument) != 0;
    if (option && argument + 1 != arguments.end()) {
      line.options[*argument] = *(argument + 1);
      ++argument;
    } else {
      line.words.push_back(*argument);
    }
  }
  if (line.words.size() != usage.words) {
    throw std::invalid_argument("wrong arguments");
  }
  return line;
}

}  // namespace

std::optional<std::string> CommandLine::Option(const std::string& name) const {
  return options.contains(name) ? std::optional(options.at(name)) : std::nullopt;
}

int CommandLine::NumberOption(const std::string& name, int otherwise) const {
  return options.contains(name) ? std::stoi(options.at(name)) : otherwise;
}

double CommandLine::ScaleOption() const {
  constexpr double kLargestScale = 8;
  const std::string text = Option("--scale").value_or("1");
  std::size_t used = 0;
  double scale = 0;
  try {
    scale = std::stod(text, &used);
  } catch (const std::logic_error&) {
    used = 0;
  }
  if (used != text.size() || !(scale > 0 && scale <= kLargestScale)) {
    throw std::invalid_argument("\"" + text + "\" is no scale from 0 to 8");
  }
  return scale;
}

int RunTool(int count, char** arguments, const Usage& usage,
            const std::function<void(const CommandLine&)>& tool) {
  try {
    tool(Parse({arguments + 1, arguments + count}, usage));
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& mistake) {
    std::cerr << mistake.what() << "\nusage: " << usage.synopsis << '\n';
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
  }
  return EXIT_FAILURE;
}

}  // namespace tutor
