#include "toolkit/qt/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include <functional>

namespace tk::qt {
namespace {

// An icon read from its files the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  // The style's icons all have pictures: no need to read them to say so.
  bool isNull() override { return made_ && icon_.isNull(); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!made_) {
      icon_ = make_();
      made_ = true;
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  QIcon icon_;
  bool made_ = false;
};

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

  // Every menu bar makes a button for menus that do not fit, with an icon
  // read from image files; the button shows only when the window is too
  // narrow for its menus, so the files are read only then.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
    QStyle* base = baseStyle();
    return QIcon(new DeferredIconEngine([base, icon] { return base->standardIcon(icon); }));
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
