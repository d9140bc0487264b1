#include "toolkit/qt/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>

namespace tk::qt {
namespace {

// Fusion draws the same on every desktop; its tabs are narrowed a little so
// that the eleven pages fit the 660-point panel side by side.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_TabBarTabHSpace: return 10;
      case PM_TabBarTabVSpace: return 6;
      case PM_ButtonMargin: return 4;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

QFont ProgramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixelSize);
  return font;
}

int ListRowHeight() { return QFontMetrics(ProgramFont()).height() + 4; }

void ApplyAppearance(QApplication& /*app*/) {
  auto* style = new ProgramStyle;
  QApplication::setStyle(style);  // the application takes the style
  QApplication::setPalette(style->standardPalette());
  QApplication::setFont(ProgramFont());
}

}  // namespace tk::qt
