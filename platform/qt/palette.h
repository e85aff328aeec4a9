#pragma once

#include <QColor>
#include <array>
#include <cstddef>

#include "platform/colour.h"

namespace tutor::qt {

constexpr std::array<QRgb, 16> kPalette{
    0x000000, 0x8C949E, 0x1E2F7A, 0x1248C8, 0x38060E, 0xC4121F, 0x5A2373, 0xA3169A,
    0x15602B, 0x18A552, 0x0A5C66, 0xC9F1F7, 0x0B1A3A, 0xFFF27A, 0xC8CDD3, 0xFFFFFF,
};

inline QColor ToQColor(Colour colour) { return {kPalette.at(static_cast<std::size_t>(colour))}; }

}  // namespace tutor::qt
