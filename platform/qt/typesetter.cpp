#include "platform/qt/typesetter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/qt/palette.h"

namespace tutor::qt {
namespace {

constexpr const char* kGothicFamily = "BIZ UDGothic";
constexpr const char* kSerifFamily = "Liberation Serif";

// Of the font size. Text at its own height keeps its full em.
constexpr qreal kAscent = 0.88;
constexpr qreal kLeastSerifAscent = 9;
// Magnified text must fit the 44 units that the layouts count for a line: a root's overline lies 4
// above it, and boxes are drawn around it. A full em would run through their borders.
constexpr qreal kMagnifiedEm = 0.86;
constexpr qreal kMagnifiedAscent = 0.785;
// Keeps the small serif letters of formulas on the Gothic baseline.
constexpr qreal kLeastMagnifiedSerifAscent = 8.53;
// The lessons magnify their small serif letters so much that they would overrun their neighbours.
constexpr qreal kSerifWidth = 0.6;
// A half-width point at its full width touches the next digit.
constexpr qreal kPointWidth = 2.0 / 3;
// Qt caches the glyphs of up to 64 device pixels, and fills the outlines of larger ones.
constexpr qreal kLargestCachedGlyph = 64;
// Of the em: 32 pixels as formulas magnify it.
constexpr qreal kSymbolAdvance = 1.0 / 3;

QString FindGothicFamily() {
  if (!QFontDatabase::styles(kGothicFamily).isEmpty()) {
    return kGothicFamily;
  }
  const QStringList others = QFontDatabase::families(QFontDatabase::Japanese);
  if (others.isEmpty()) {
    throw std::runtime_error(
        "No Japanese font was found. Install BIZ UDGothic and start again:\n"
        "日本語フォントがありません。BIZ UDゴシックをインストールしてから起動して下さい。\n"
        "  sudo apt-get install fonts-morisawa-bizud-gothic");
  }
  return others.first();
}

qreal WidthFactor(const QString& characters, Face face, const QFont& font) {
  if (face == Face::kSerif) {
    return kSerifWidth;
  }
  if (face == Face::kSymbol) {
    return kSymbolAdvance * font.pixelSize() / QFontMetricsF(font).horizontalAdvance(u'ℓ');
  }
  return characters == u'.' ? kPointWidth : 1;
}

// How a text is set upright: the height of its em and the depth of its baseline below its top, both
// as multiples of the font size.
struct Upright {
  qreal em = 1;
  qreal baseline = 0;
};

Upright UprightSetting(const Font& font, int down) {
  const bool magnified = down > 1;
  const qreal ascent = (magnified ? kMagnifiedAscent : kAscent) * font.size;
  const qreal least = magnified ? kLeastMagnifiedSerifAscent : kLeastSerifAscent;
  return {.em = magnified ? kMagnifiedEm * down : 1,
          .baseline = (font.face == Face::kSerif ? std::max(ascent, least) : ascent) * down};
}

}  // namespace

Typesetter::Typesetter() : gothic_family_(FindGothicFamily()) {}

QRectF Typesetter::Paint(QPainter& painter, const Text& text, const Font& font) const {
  QString characters = QString::fromStdString(text.text);
  if (font.face == Face::kSymbol) {
    characters.replace(u'l', u'ℓ');
  }
  QFont typeface = ToQFont(font);

  // Under a scaling transform Qt caches the glyphs; filling their outlines is far slower.
  QTransform stretch;
  const Upright upright = UprightSetting(font, text.magnification.down);
  stretch.translate(text.at.x, text.at.y + upright.baseline);
  stretch.scale(text.magnification.across * WidthFactor(characters, font.face, typeface),
                upright.em);
  // No glyph is wider than an em or strays half an em from its cell.
  const qreal em = font.size;
  const QRectF reach =
      stretch.mapRect(QRectF(-em / 2, -1.5 * em, (characters.size() + 1) * em, 2 * em));

  const QTransform to_device = stretch * painter.transform();
  if (em * std::sqrt(std::abs(to_device.determinant())) >= kLargestCachedGlyph) {
    // Qt fills the outlines of a font of the glyphs' own size three times faster than those of a
    // small font under a large transform.
    const int device_size = std::max(1, qRound(em * std::abs(to_device.m22())));
    typeface.setPixelSize(device_size);
    stretch.scale(em / device_size, em / device_size);
  }
  painter.setTransform(stretch, /*combine=*/true);
  painter.setFont(typeface);
  painter.setPen(ToQColor(text.colour));
  painter.drawText(QPointF(0, 0), characters);
  return reach;
}

QFont Typesetter::ToQFont(const Font& font) const {
  QFont typeface(font.face == Face::kSerif ? QString(kSerifFamily) : gothic_family_);
  typeface.setPixelSize(font.size);
  typeface.setBold(font.bold);
  typeface.setItalic(font.italic);
  typeface.setHintingPreference(QFont::PreferNoHinting);
  typeface.setStyleStrategy(QFont::NoSubpixelAntialias);
  return typeface;
}

}  // namespace tutor::qt
