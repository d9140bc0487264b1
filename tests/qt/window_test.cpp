// The real window of a toolkit window: its controls in place, its geometry in
// step with the model, its menu bar and its close box.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "test_window.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"
#include "toolkit/qt/appearance.h"

namespace qt_test {
namespace {

// The model's geometry in content-area coordinates, narrowed to int for QRect.
QRect Bounds(const tk::Control& c) {
  return QRect(static_cast<int>(c.Left()), static_cast<int>(c.Top()), static_cast<int>(c.Width()),
               static_cast<int>(c.Height()));
}

// With page 2 shown, every control, page controls included, has a widget parented straight to the
// content area at the model's rectangle.
TEST_F(QtWindowTest, ShowsEveryControlAtItsContentPlace) {
  EXPECT_EQ(host().windowTitle(), QStringLiteral("Test window"));
  EXPECT_EQ(host().content().size(), QSize(400, 300));
  // The second page's widgets are made when it is first shown.
  EXPECT_EQ(host().WidgetFor(*win_->unit), nullptr);
  EXPECT_EQ(host().WidgetFor(*win_->line), nullptr);
  // Showing page 2 makes its widgets. Without this the loop would find nulls.
  win_->tabs->SetValue(1);
  for (tk::Control* c : win_->Controls()) {
    QWidget* w = host().WidgetFor(*c);
    ASSERT_NE(w, nullptr) << c->name();
    EXPECT_EQ(w->parentWidget(), &host().content()) << c->name();
    EXPECT_EQ(w->geometry(), Bounds(*c)) << c->name();
  }
  // Stacked in creation order, a page made late included: the panel lies
  // below the controls on its pages, and those below the window's own
  // controls made after them.
  const QObjectList& children = host().content().children();
  // Qt lists children bottom first, so sorted indexes mean the widgets are stacked in creation
  // order.
  std::vector<qsizetype> stacking;
  for (tk::Control* c : win_->Controls()) stacking.push_back(children.indexOf(host().WidgetFor(*c)));
  EXPECT_TRUE(std::is_sorted(stacking.begin(), stacking.end()));
  EXPECT_EQ(widget<QTabWidget>(*win_->tabs).count(), 2);
  EXPECT_EQ(widget<QRadioButton>(*win_->radio_b).text(), QStringLiteral("Other:"));
  EXPECT_EQ(widget<QPushButton>(*win_->push).text(), QStringLiteral("Calculate"));
  EXPECT_EQ(widget<QComboBox>(*win_->popup).currentText(), QStringLiteral("a"));
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_a).isChecked());
}

TEST_F(QtWindowTest, APageMadeLateShowsWhatItsControlsHold) {
  // Changed while the page had no widgets yet.
  win_->unit->SetText("ns");
  win_->unit->SetTextAlign(1);
  win_->tabs->SetValue(1);
  auto& unit = widget<QLabel>(*win_->unit);
  EXPECT_TRUE(unit.isVisible());
  EXPECT_EQ(unit.text(), QStringLiteral("ns"));
  EXPECT_EQ(unit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  win_->tabs->SetValue(0);
  EXPECT_FALSE(unit.isVisible());
}

TEST_F(QtWindowTest, LabelsShowTheMicroSignWithTheirAlignment) {
  win_->tabs->SetValue(1);
  auto& unit = widget<QLabel>(*win_->unit);
  // The micro sign set in CreateControls, with right alignment from TextAlign 2.
  EXPECT_EQ(unit.text(), QString(QChar(0x00B5)) + QStringLiteral("s"));
  EXPECT_EQ(unit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  win_->unit->SetTextAlign(1);
  EXPECT_EQ(unit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  win_->unit->SetTextAlign(0);
  EXPECT_EQ(unit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(QtWindowTest, ACanvasShowsItsBackdropPicture) {
  // The process id in the name keeps parallel runs from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / ("orv_qt_backdrop_" + std::to_string(::getpid()) + ".png");
  QImage red(20, 20, QImage::Format_RGB32);
  red.fill(QColor(200, 0, 0));
  ASSERT_TRUE(red.save(QString::fromStdString(path.string())));
  QWidget& canvas = *host().WidgetFor(*win_->canvas);
  // Pixel (10, 10) is the middle of the 20 by 20 canvas and the image.
  EXPECT_NE(canvas.grab().toImage().pixelColor(10, 10), QColor(200, 0, 0));  // empty at first
  win_->canvas->SetBackdrop(tk::Picture::Open(path));
  EXPECT_EQ(canvas.grab().toImage().pixelColor(10, 10), QColor(200, 0, 0));
  // A null backdrop takes the picture away again.
  win_->canvas->SetBackdrop(nullptr);
  EXPECT_NE(canvas.grab().toImage().pixelColor(10, 10), QColor(200, 0, 0));
  std::filesystem::remove(path);
}

TEST_F(QtWindowTest, ControlsOnAPageAreShownOnlyWhileItIsSelected) {
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_a).isVisible());
  EXPECT_EQ(host().WidgetFor(*win_->unit), nullptr);         // made when its page is first shown
  EXPECT_TRUE(widget<QLineEdit>(*win_->field).isVisible());  // on the window itself

  auto& bar = *widget<QTabWidget>(*win_->tabs).tabBar();
  // A press and release on the second tab's centre, so the change comes from the user side.
  const QPoint second = bar.tabRect(1).center();
  QMouseEvent press(QEvent::MouseButtonPress, second, bar.mapToGlobal(second), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, second, bar.mapToGlobal(second), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&bar, &release);

  EXPECT_EQ(win_->tabs->Value(), 1);
  // tab_changes counts user and code changes alike: one here, then two after the SetValue below.
  EXPECT_EQ(win_->tab_changes, 1);
  EXPECT_FALSE(widget<QRadioButton>(*win_->radio_a).isVisible());
  EXPECT_TRUE(widget<QLabel>(*win_->unit).isVisible());

  win_->tabs->SetValue(0);  // from code
  EXPECT_EQ(win_->tab_changes, 2);
  EXPECT_EQ(widget<QTabWidget>(*win_->tabs).currentIndex(), 0);
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_a).isVisible());

  win_->tabs->SetVisible(false);  // the pages' controls go with their panel
  // Page controls are siblings of the panel, not its children, so they must be hidden along with
  // the panel.
  EXPECT_FALSE(widget<QRadioButton>(*win_->radio_a).isVisible());
  EXPECT_TRUE(widget<QLineEdit>(*win_->field).isVisible());
}

TEST_F(QtWindowTest, TabOrderFollowsTabIndexPagesAfterTheirPanel) {
  // Field (0), Tabs (1) then page one by TabIndex: RadioB (1), RadioA (2).
  QWidget* field = host().WidgetFor(*win_->field);
  QWidget* tabs = host().WidgetFor(*win_->tabs);
  EXPECT_EQ(field->nextInFocusChain(), tabs);
  QWidget* after_tabs = tabs->nextInFocusChain();
  // Skips widgets inside the QTabWidget, which sit in the chain between the panel and the next
  // control.
  while (after_tabs != nullptr && after_tabs->parentWidget() != &host().content()) {
    after_tabs = after_tabs->nextInFocusChain();  // the panel's own tab bar and pages
  }
  EXPECT_EQ(after_tabs, host().WidgetFor(*win_->radio_b));
  EXPECT_EQ(after_tabs->nextInFocusChain(), host().WidgetFor(*win_->radio_a));
}

TEST_F(QtWindowTest, ElevenPageTitlesFitA660PointPanel) {
  // A bare QTabWidget with the program font. With scroll buttons off, the bar's size hint is the
  // width of all eleven tabs.
  QTabWidget tabs;
  tabs.setFont(tk::qt::ProgramFont());
  tabs.tabBar()->setUsesScrollButtons(false);
  for (const char* title : {"TMR0", "TMR1", "TMR2", "PWM-10", "PWM-16", "MSSP", "SPI", "UART", "NCO", "ADC2", "DAC"}) {
    tabs.addTab(new QWidget, QString::fromUtf8(title));
  }
  EXPECT_LE(tabs.tabBar()->sizeHint().width(), 660);
}

TEST_F(QtWindowTest, TheMenuBarsOverflowButtonStillHasItsPicture) {
  // Read from its files only when asked for, but then the same picture.
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_FALSE(icon.isNull());
  const QImage drawn = icon.pixmap(16, 16).toImage();
  ASSERT_FALSE(drawn.isNull());
  // The program's style wraps a base style, and its icon must match what the base style draws.
  auto* program_style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(program_style, nullptr);
  const QImage expected =
      program_style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
  EXPECT_EQ(drawn, expected);
}

TEST_F(QtWindowTest, TextFitsTheFixedBoxes) {
  // Labels are 20 points high, fields and buttons 22: the font's line fits.
  const QFontMetrics metrics(tk::qt::ProgramFont());
  EXPECT_LE(metrics.height(), 20 - 4);
  // The longest captions of the calculator fit their boxes.
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Actual duty cycle ratio:")), 148);
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("10 bit duty value:")), 111);
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("31.250000 kHz")), 122);
}

// --- geometry ------------------------------------------------------------------

TEST_F(QtWindowTest, UserMoveReachesTheModelOnce) {
  // Content origin before the move. The frame then moves by 30, 20.
  const QPoint before = host().ContentGeometry().topLeft();
  host().move(host().pos() + QPoint(30, 20));
  ProcessEvents();
  // Exactly one Moved event, and Left and Top track the content origin, not the frame.
  EXPECT_EQ(win_->moved, 1);
  EXPECT_EQ(win_->Left(), before.x() + 30);
  EXPECT_EQ(win_->Top(), before.y() + 20);
}

TEST_F(QtWindowTest, AnchorsFollowAUserResize) {
  const QRect list_before = widget<QTableView>(*win_->list).geometry();
  const QRect push_before = widget<QPushButton>(*win_->push).geometry();
  const QRect field_before = widget<QLineEdit>(*win_->field).geometry();

  // From 400 by 300 to 500 by 340.
  host().resize(host().width() + 100, host().height() + 40);
  ProcessEvents();

  EXPECT_EQ(win_->Width(), 500);
  EXPECT_EQ(win_->Height(), 340);
  EXPECT_GE(win_->resized, 1);
  // Anchored all round: grows. Right and bottom: moves. Left and bottom: moves down only.
  EXPECT_EQ(widget<QTableView>(*win_->list).geometry(), list_before.adjusted(0, 0, 100, 40));
  EXPECT_EQ(widget<QPushButton>(*win_->push).geometry(), push_before.translated(100, 40));
  EXPECT_EQ(widget<QLineEdit>(*win_->field).geometry(), field_before.translated(0, 40));
}

TEST_F(QtWindowTest, CodeResizeMovesTheWindowAndKeepsTheLimits) {
  // Push sits at 300 and is locked right, so 50 more width puts it at 350.
  win_->SetWidth(450);
  ProcessEvents();
  EXPECT_EQ(host().content().width(), 450);
  EXPECT_EQ(widget<QPushButton>(*win_->push).x(), 350);
  EXPECT_EQ(win_->resized, 1);  // the code's write only; the window's echo is not a second one

  win_->SetWidth(100);  // below the smallest width
  ProcessEvents();
  // MinWidth is 300, so the write settles there and the content keeps the 300 by 200 minimum.
  EXPECT_EQ(win_->Width(), 300);
  EXPECT_EQ(host().content().width(), 300);
  EXPECT_EQ(host().content().minimumSize(), QSize(300, 200));
}

TEST_F(QtWindowTest, ZoomAndMinimiseFollowTheModel) {
  // Maximize toggles: the second call returns the window to normal size.
  win_->Maximize();
  ProcessEvents();
  EXPECT_TRUE(host().isMaximized());
  win_->Maximize();  // zoom again: back to normal
  ProcessEvents();
  EXPECT_FALSE(host().isMaximized());
  win_->Minimize();
  ProcessEvents();
  EXPECT_TRUE(host().isMinimized());
}

TEST_F(QtWindowTest, ZoomAfterTheWindowSystemMaximisedRestores) {
  // Maximised by the window system, not by the model. Zoomed must still see it so that the next
  // Maximize restores.
  host().showMaximized();  // the title bar's own button
  ProcessEvents();
  EXPECT_TRUE(win_->Zoomed());
  win_->Maximize();  // "Zoom"
  ProcessEvents();
  EXPECT_FALSE(host().isMaximized());
  EXPECT_FALSE(win_->Zoomed());
}

// --- menus and closing -----------------------------------------------------------

class MenuWindowTest : public QtWindowTest {
 protected:
  void SetUp() override {
    // The menu is built before the base SetUp, because that SetUp calls BeforeShow, which attaches
    // bar_ before the window is shown.
    auto& file = bar_.Append(std::make_unique<tk::MenuItem>());
    file.SetName("FileMenu");
    file.SetText("File");
    auto& close = file.Append(std::make_unique<tk::MenuItem>());
    close.SetName("CloseItem");
    close.SetText("Close Window");
    // The test expects the handler to receive 0, the index set here.
    close.SetIndex(0);
    close.SetKeyboardShortcut("Cmd+W");
    auto& window = bar_.Append(std::make_unique<tk::MenuItem>());
    window.SetText("Window");
    auto& minimize = window.Append(std::make_unique<tk::MenuItem>());
    minimize.SetName("MinimizeItem");
    minimize.SetText("Minimize");
    minimize.SetKeyboardShortcut("Cmd+M");
    auto& zoom = window.Append(std::make_unique<tk::MenuItem>());
    zoom.SetName("ZoomItem");
    zoom.SetText("Zoom");
    QtWindowTest::SetUp();
  }
  void BeforeShow() override { win_->SetMenuBar(&bar_); }

  // Looks for an action with the given text in each top-level menu titled menu, skipping actions
  // without a submenu. Returns null if none matches.
  QAction* Action(const QString& menu, const QString& text) {
    for (QAction* m : host().menuBar()->actions()) {
      if (m->text() != menu || m->menu() == nullptr) continue;
      for (QAction* a : m->menu()->actions()) {
        if (a->text() == text) return a;
      }
    }
    return nullptr;
  }

 public:
  // Bound to CloseItem by name: it records the index it receives and closes the model window.
  bool CloseChosen(std::int64_t index) {
    closes_chosen_.push_back(index);
    win_->Close();
    return true;
  }

 protected:
  tk::MenuItem bar_;
  std::vector<std::int64_t> closes_chosen_;
};

TEST_F(MenuWindowTest, MenuBarShowsTheItemsWithTheirShortcuts) {
  QAction* close = Action("File", "Close Window");
  QAction* minimize = Action("Window", "Minimize");
  QAction* zoom = Action("Window", "Zoom");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(minimize, nullptr);
  ASSERT_NE(zoom, nullptr);
  // Cmd is turned into Ctrl, and the platform's standard Close bindings are added as well.
  EXPECT_TRUE(close->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
  for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close)) {
    EXPECT_TRUE(close->shortcuts().contains(keys));
  }
  EXPECT_EQ(minimize->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  // Zoom sets no shortcut, so its action has none.
  EXPECT_TRUE(zoom->shortcuts().isEmpty());
}

TEST_F(MenuWindowTest, PositionIsTheContentAreaSoItDoesNotDrift) {
  // The model knows where the window opened, without a Moved event.
  EXPECT_EQ(win_->moved, 0);
  const QRect content = host().ContentGeometry();
  EXPECT_EQ(content.topLeft(), QPoint(static_cast<int>(win_->Left()), static_cast<int>(win_->Top())));

  // A position saved and restored lands on the same content place, menu bar
  // and all, and raises exactly the events of the code's writes.
  const std::int64_t left = win_->Left() + 7;
  const std::int64_t top = win_->Top() + 5;
  win_->SetLeft(left);
  win_->SetTop(top);
  ProcessEvents();
  // SetLeft and SetTop each raise one Moved, making two, and the window's echo adds none.
  EXPECT_EQ(win_->moved, 2);
  EXPECT_EQ(host().ContentGeometry().topLeft(), QPoint(static_cast<int>(left), static_cast<int>(top)));
  // The menu bar stands above the content area, outside the model's geometry.
  EXPECT_GT(host().menuBar()->height(), 0);
  // The content area starts at least a menu bar's height below the frame's top.
  EXPECT_GE(host().ContentGeometry().top(), host().geometry().top() + host().menuBar()->height());
}

TEST_F(MenuWindowTest, ChoosingCloseWindowEndsTheApplicationOnce) {
  app_->AddMenuHandler("CloseItem", tk::Delegate<bool(std::int64_t)>::Bind<&MenuWindowTest::CloseChosen>(this));
  // The action fires as if chosen. The handler's close ends the application once for both the app
  // and the front end, and the host goes away.
  Action("File", "Close Window")->trigger();
  ProcessEvents();
  EXPECT_EQ(closes_chosen_, std::vector<std::int64_t>{0});
  EXPECT_TRUE(win_->Closed());
  EXPECT_EQ(app_->closes, 1);
  EXPECT_EQ(front_->endings, 1);
  EXPECT_EQ(front_->HostFor(*win_), nullptr);  // the real window is gone
}

TEST_F(QtWindowTest, TheCloseBoxClosesTheModelWindowAndQuitsOnce) {
  // close() returns true when the window accepts the close.
  EXPECT_TRUE(host().close());
  ProcessEvents();
  EXPECT_TRUE(win_->Closed());
  EXPECT_EQ(app_->closes, 1);
  EXPECT_EQ(front_->endings, 1);
  // The call comes back at once, and no second Close reaches the application.
  tk::qt::QtFrontEnd::RunEventLoop();  // the application has ended: returns at once
  EXPECT_EQ(app_->closes, 1);
}

TEST(Shortcuts, CommandKeyIsControl) {
  // Cmd becomes Ctrl, modifiers combine, and an empty notation gives no shortcuts.
  EXPECT_EQ(tk::qt::ShortcutsFromNotation("Cmd+M"), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_M)});
  EXPECT_EQ(tk::qt::ShortcutsFromNotation("Cmd+Shift+S").value(0), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EXPECT_TRUE(tk::qt::ShortcutsFromNotation("").isEmpty());
}

}  // namespace
}  // namespace qt_test
