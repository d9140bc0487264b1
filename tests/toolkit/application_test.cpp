// The application's life cycle: open and late start-up, quitting with the last
// window, menu handlers by item name, and the guarded entry for events.
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/application.h"
#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace {

// Records which events the application raised: the Open and Close counts, the menu handler calls
// and each error report, in order, in reports. It can also be made to throw inside Close or inside
// the report.
class TestApp : public tk::Application {
 public:
  int opened = 0;
  int closed = 0;
  std::vector<std::string> reports;
  // Returned by UnhandledException; the Guard test expects true to keep the application running
  // and false to end it with a nonzero exit status.
  bool answer = false;
  bool throw_in_close = false;
  bool throw_in_report = false;

  bool Minimize() {
    reports.push_back("minimize");
    return true;
  }
  // Receives the chosen item's index, so an item with SetIndex(0) records "close 0".
  bool CloseItem(std::int64_t index) {
    reports.push_back("close " + std::to_string(index));
    return true;
  }

 protected:
  void Open() override { ++opened; }
  void Close() override {
    ++closed;
    if (throw_in_close) throw tk::IOException("disk full");
  }
  bool UnhandledException(const tk::RuntimeException* e) override {
    // A null error is recorded as "none", any other as "ClassName: Message". The entry is pushed
    // before the optional throw, so a report that throws still leaves exactly one entry.
    reports.push_back(e ? std::string(e->ClassName()) + ": " + e->Message() : "none");
    if (throw_in_report) throw tk::NilObjectException("in the report");
    return answer;
  }
};

// Start runs Open before the late step: the step sees opened == 1, and late == 1 shows that the
// step ran once before Start returned.
TEST(Application, StartRunsOpenThenTheLateStep) {
  TestApp app;
  int late = 0;
  app.Start([&] {
    EXPECT_EQ(app.opened, 1);
    ++late;
  });
  EXPECT_EQ(late, 1);
}

TEST(Application, QuitsOnceWhenTheLastWindowClosesWithAutoQuit) {
  TestApp app;
  tk::HeadlessFrontEnd front;
  app.SetFrontEnd(&front);
  auto& w = app.AdoptWindow(std::make_unique<tk::Window>());
  app.SetAutoQuit(true);
  EXPECT_EQ(app.FindWindow<tk::Window>(), &w);
  // A second Close and a later Quit must not raise the close event again: closed stays 1
  // throughout.
  w.Close();
  w.Close();
  EXPECT_EQ(app.closed, 1);
  EXPECT_TRUE(app.Ended());
  EXPECT_TRUE(front.ended);
  EXPECT_EQ(app.ExitStatus(), 0);
  EXPECT_EQ(app.FindWindow<tk::Window>(), nullptr);
  app.Quit();
  EXPECT_EQ(app.closed, 1);
}

TEST(Application, WithoutAutoQuitClosingTheWindowKeepsRunning) {
  TestApp app;
  auto& w = app.AdoptWindow(std::make_unique<tk::Window>());
  w.Close();
  EXPECT_FALSE(app.Ended());
}

TEST(Application, GuardHandsEscapingErrorsToTheReport) {
  TestApp app;
  tk::HeadlessFrontEnd front;
  app.SetFrontEnd(&front);
  // Guard returns true only when the callable finishes without an error escaping it.
  EXPECT_TRUE(app.Guard([] {}));
  app.answer = true;  // a handled error leaves the application running
  EXPECT_FALSE(app.Guard([] { throw tk::OutOfBoundsException("row 9"); }));
  EXPECT_FALSE(app.Ended());
  EXPECT_EQ(app.ExitStatus(), 0);
  app.answer = false;
  // A standard library error that is not a toolkit error is still reported, under the name
  // RuntimeException.
  EXPECT_FALSE(app.Guard([] { throw std::runtime_error("plain"); }));
  EXPECT_TRUE(app.Ended());
  EXPECT_NE(app.ExitStatus(), 0);
  EXPECT_EQ(app.closed, 0);  // an unhandled error ends without the close event
  EXPECT_FALSE(app.Guard([] { ADD_FAILURE() << "nothing runs after the end"; }));
  // Only two reports: the first guard threw nothing and the last never ran.
  EXPECT_EQ(app.reports, (std::vector<std::string>{"OutOfBoundsException: row 9", "RuntimeException: plain"}));
}

TEST(Application, AnErrorInsideTheReportEndsTheApplication) {
  TestApp app;
  app.throw_in_report = true;
  app.answer = true;
  // The report records this error and then throws; the application ends with a nonzero status, and
  // the second error raises no further report.
  app.Guard([] { throw tk::NilObjectException("x"); });
  EXPECT_TRUE(app.Ended());
  EXPECT_NE(app.ExitStatus(), 0);
  EXPECT_EQ(app.reports.size(), 1u);
}

TEST(Application, AnErrorInTheCloseEventIsReported) {
  TestApp app;
  app.throw_in_close = true;
  // Quit raises Close, whose IOException is reported; answer is still false, so the application
  // ends with a nonzero status.
  app.Quit();
  EXPECT_TRUE(app.Ended());
  EXPECT_NE(app.ExitStatus(), 0);
  EXPECT_EQ(app.reports, (std::vector<std::string>{"IOException: disk full"}));
}

TEST(Application, MenuHandlersByItemName) {
  TestApp app;
  // Handlers are bound by item name in two shapes: one with no argument and one that takes the
  // item's index.
  app.AddMenuHandler("MinimizeItem", tk::Delegate<bool()>::Bind<&TestApp::Minimize>(&app));
  app.AddMenuHandler("CloseItem", tk::Delegate<bool(std::int64_t)>::Bind<&TestApp::CloseItem>(&app));
  tk::MenuItem minimize;
  minimize.SetName("MinimizeItem");
  tk::MenuItem close;
  close.SetName("CloseItem");
  close.SetIndex(0);
  tk::MenuItem zoom;
  zoom.SetName("ZoomItem");
  EXPECT_TRUE(app.ChooseMenuItem(minimize));
  EXPECT_TRUE(app.ChooseMenuItem(close));
  // An item whose name has no handler gives false and records nothing.
  EXPECT_FALSE(app.ChooseMenuItem(zoom));
  EXPECT_EQ(app.reports, (std::vector<std::string>{"minimize", "close 0"}));
}

TEST(Menu, AppendChildAndLookup) {
  tk::MenuItem bar;
  auto file = std::make_unique<tk::MenuItem>();
  file->SetName("FileMenu");
  file->SetIndex(0);
  auto& file_ref = bar.Append(std::move(file));
  auto close = std::make_unique<tk::MenuItem>();
  close->SetName("CloseItem");
  close->SetIndex(0);
  close->SetKeyboardShortcut("Cmd+W");
  bar.Child("FileMenu")->Append(std::move(close));
  EXPECT_EQ(bar.Child("FileMenu"), &file_ref);
  // Child searches direct children only, while Lookup also searches deeper by name and index;
  // index 1 does not match the item of index 0.
  EXPECT_EQ(bar.Child("CloseItem"), nullptr);  // not a direct child
  ASSERT_NE(bar.Lookup("CloseItem", 0), nullptr);
  EXPECT_EQ(bar.Lookup("CloseItem", 0)->KeyboardShortcut(), "Cmd+W");
  EXPECT_EQ(bar.Lookup("CloseItem", 1), nullptr);
  // bar has a single child, so index 1 is out of range.
  EXPECT_THROW(bar.Item(1), tk::OutOfBoundsException);
  EXPECT_THROW(bar.Append(nullptr), tk::NilObjectException);
}

TEST(Errors, ClassNameAndStackCapturedAtTheThrow) {
  try {
    throw tk::IllegalCastException("x");
  } catch (const tk::RuntimeException& e) {
    // The class name is that of the thrown type, even when it is caught as the base class.
    EXPECT_EQ(e.ClassName(), "IllegalCastException");
    EXPECT_FALSE(e.Stack().empty());
  }
}

}  // namespace
