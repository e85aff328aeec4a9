#pragma once

#include <string>
#include <vector>

#include "tests/support/recording.h"

namespace tutor {

// The chain of equations under each label "(1)", "(2)", … of an answer page, ready for IsTrue: the
// problem, joined with every later formula that begins with "=".
std::vector<std::string> WorkedAnswers(const Recording& page);

}  // namespace tutor
