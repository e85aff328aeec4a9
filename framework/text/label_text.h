#pragma once

#include <string>
#include <string_view>

#include "framework/text/text_box.h"

// The style of the numbers in figures: smaller than a formula, and without mark-up.

namespace tutor {

// Returns where the next character would go. Leaves the font at the standard size, not bold.
Point DrawLabelText(Screen& screen, Point at, Colour colour, std::string_view label);

float MeasureLabelText(std::string_view label);

// Both return the box's top-right corner.
Point DrawLabelTextInBox(Screen& screen, Point corner, const BoxStyle& box, std::string_view label);
Point DrawTwoLabelTextsInBox(Screen& screen, Point corner, const BoxStyle& box,
                             std::string_view upper, std::string_view lower);

// Brackets a text that holds a minus sign anywhere.
std::string ParenthesizeNegative(std::string_view text);

}  // namespace tutor
