#pragma once

#include <string>
#include <string_view>

// A term is a number text or a piece of mark-up. Its sign is its very first character, if that is
// a half-width "+" or "-"; signs further inside are never touched.

namespace tutor {

// The term with the opposite sign, always written: "-7" gives "+7". An empty term stays empty.
std::string NegateTerm(std::string_view term);

// The term as it is written at the head of a sum: "+3" gives "3", and "-7" stays.
std::string StripLeadingPlus(std::string_view term);

std::string StripLeadingSign(std::string_view term);

}  // namespace tutor
