#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pupil.h"

namespace tutor {

// The program of an executable's name. Throws std::invalid_argument for another name.
Program ProgramNamed(std::string_view name);

// Every item of both programs, and each lesson's opening as its item 0.
std::vector<Item> AllItems();
// How many items there are in this item's lesson.
int ItemsOfLesson(const Item& item);
// As in "Quenby_2_3".
std::string NameOf(const Item& item);

}  // namespace tutor
