#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/shapes.h"

namespace tutor::qt {

// Paints texts in the installed fonts that stand for the three faces.
class Typesetter {
 public:
  // Throws std::runtime_error, saying what to install, when there is no Japanese font.
  Typesetter();

  // Returns a rectangle that holds all the paint, in the painter's coordinates.
  QRectF Paint(QPainter& painter, const Text& text, const Font& font) const;

 private:
  QFont ToQFont(const Font& font) const;

  QString gothic_family_;
};

}  // namespace tutor::qt
