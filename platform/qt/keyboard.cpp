#include "platform/qt/keyboard.h"

#include <algorithm>
#include <array>

namespace tutor::qt {
namespace {

constexpr std::array kModifiers{
    Qt::Key_Shift,       Qt::Key_Control,   Qt::Key_Alt,        Qt::Key_AltGr,
    Qt::Key_Meta,        Qt::Key_Super_L,   Qt::Key_Super_R,    Qt::Key_Hyper_L,
    Qt::Key_Hyper_R,     Qt::Key_CapsLock,  Qt::Key_NumLock,    Qt::Key_ScrollLock,
    Qt::Key_Mode_switch, Qt::Key_Kana_Lock, Qt::Key_Kana_Shift, Qt::Key_Eisu_toggle,
    Qt::Key_Eisu_Shift,
};

}  // namespace

std::optional<Key> ToKey(const QKeyEvent& press) {
  if (std::find(kModifiers.begin(), kModifiers.end(), press.key()) != kModifiers.end()) {
    return std::nullopt;
  }
  switch (press.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Backspace:
      return kBackspaceKey;
    case Qt::Key_Clear:
      return kClearKey;
    default:
      return press.text().isEmpty() ? kKeyWithoutCharacter : press.text().toStdU32String().front();
  }
}

}  // namespace tutor::qt
