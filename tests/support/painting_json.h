#pragma once

#include <string>

#include "platform/shapes.h"

namespace tutor {

// A painting operation as one JSON object, on one line.
std::string ToJson(const Painting& painting);

}  // namespace tutor
