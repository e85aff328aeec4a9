#pragma once

namespace tutor {

// The form in which plain text shows a character: "7" as "７", but also "/" as "÷", "!" as "√" and
// "&" as "π". A character without such a form stays as it is.
char32_t ToFullWidth(char32_t character);

}  // namespace tutor
