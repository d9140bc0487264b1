// The floor of the program's start-up: a bare Qt Widgets window of the same
// size and title, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvendale"));
  QApplication::setApplicationDisplayName(QStringLiteral("Orvendale"));
  QWidget window;
  window.resize(700, 463);
  window.setWindowTitle(QStringLiteral("Orvendale"));
  window.show();
  return QApplication::exec();
}
