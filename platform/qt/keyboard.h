#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/platform.h"

namespace tutor::qt {

// The key that a program reads for a key press; none for a lone modifier.
std::optional<Key> ToKey(const QKeyEvent& press);

}  // namespace tutor::qt
