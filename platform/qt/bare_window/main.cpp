// The yardstick of the benchmark: the least that Qt can do to show a panel with text, and to change
// it at a key.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow : public QRasterWindow {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), Qt::white);
    if (panel_shown_) {
      painter.fillRect(22, 10, 1320, 600, QColor(0x0A5C66));
    }
    painter.setFont(QFont("BIZ UDGothic", 32, QFont::Bold));
    painter.drawText(264, 72, "＜メニュー＞");
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return) {
      panel_shown_ = !panel_shown_;
      update();
    }
  }

 private:
  bool panel_shown_ = true;
};

}  // namespace

int main(int count, char** arguments) {
  const QGuiApplication application(count, arguments);
  BareWindow window;
  window.showMaximized();
  return QGuiApplication::exec();
}
