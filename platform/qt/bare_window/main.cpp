// The yardstick of the benchmark: the least that Qt can do to show a menu page scaled to fill the
// window, and to change it at a key.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <algorithm>
#include <array>

namespace {

constexpr QSizeF kPage(1344, 700);
constexpr QRectF kPanel(22, 10, 1320, 600);
constexpr QRgb kTeal = 0x0A5C66;
constexpr QRgb kYellow = 0xFFF27A;
constexpr int kBorder = 3;
constexpr int kFontSize = 16;
// As the programs magnify their letters: 3 times across, and 3 times in an em of 0.86 down.
constexpr qreal kAcross = 3;
constexpr qreal kDown = 3 * 0.86;
// Of a line, below its top.
constexpr qreal kBaseline = 38;

struct Line {
  QPointF top_left;
  const char* text;
};

constexpr std::array<Line, 8> kMenu{{
    {{264, 30}, "＜メニュー＞"},
    {{44, 120}, "1　導入"},
    {{44, 180}, "2　平方根の意味"},
    {{44, 240}, "3　平方根の大小"},
    {{44, 300}, "4　練習問題"},
    {{44, 360}, "5　平方根の値"},
    {{44, 420}, "6　有理数と無理数"},
    {{44, 480}, "7　終了"},
}};

class BareWindow : public QRasterWindow {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(QRectF(QPointF(0, 0), size()), Qt::white);
    painter.setTransform(PageToWindow());
    if (panel_shown_) {
      painter.fillRect(kPanel, QColor(kTeal));
      painter.setPen(QPen(Qt::white, kBorder));
      painter.drawRect(kPanel);
    }
    QFont font("BIZ UDGothic");
    font.setPixelSize(kFontSize);
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t row = 0; row < kMenu.size(); ++row) {
      painter.save();
      painter.translate(kMenu.at(row).top_left + QPointF(0, kBaseline));
      painter.scale(kAcross, kDown);
      painter.setPen(row % 2 == 1 ? QColor(kYellow) : QColor(Qt::white));
      painter.drawText(QPointF(0, 0), QString::fromUtf8(kMenu.at(row).text));
      painter.restore();
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return) {
      panel_shown_ = !panel_shown_;
      update();
    }
  }

 private:
  // The page at the largest scale at which it fits, centred; in device pixels, which the painter
  // takes in logical ones.
  QTransform PageToWindow() const {
    const qreal ratio = devicePixelRatio();
    const QSizeF device = QSizeF(size()) * ratio;
    const qreal scale = std::min(device.width() / kPage.width(), device.height() / kPage.height());
    const QSizeF margin = (device - kPage * scale) / 2;
    return QTransform::fromScale(1 / ratio, 1 / ratio)
        .translate(margin.width(), margin.height())
        .scale(scale, scale);
  }

  bool panel_shown_ = true;
};

}  // namespace

int main(int count, char** arguments) {
  const QGuiApplication application(count, arguments);
  BareWindow window;
  window.showMaximized();
  return QGuiApplication::exec();
}
