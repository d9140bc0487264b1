/*
 * Connects each toolkit control to a Qt widget through Binding, which registers as the control's
 * observer and routes every changed aspect either to geometry, visibility and enabled state or to
 * the subclass's SyncContent. The widget classes pass user actions to the model through Enter and
 * then read the displayed state back from the model; Qt never changes a value on its own. Each
 * content sync blocks the widget's signals, so the model's own writes do not come back as user
 * actions. CreateControlWidget picks the class by the control's kind, parents it to the content
 * widget and runs SyncAll once.
 */
#include "toolkit/qt/widgets.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>
#include <QWheelEvent>
#include <QWidget>

#include "toolkit/picture.h"
#include "toolkit/qt/entry.h"
#include "toolkit/qt/list_view.h"
#include "toolkit/qt/wheel.h"
#include "toolkit/text.h"

namespace tk::qt {

// The model's text is UTF-8; passing the size explicitly means the view needs no terminating NUL.
QString FromModel(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// ---------------------------------------------------------------------------
// Binding

Binding::Binding(Control& control, QWidget& widget) : control_(&control), widget_(&widget) {
  // Replaces whatever observer the control had before.
  control.SetObserver(this);
}

Binding::~Binding() {
  // Clears the observer only while it is still this binding, so a newer binding of the same
  // control stays hooked up.
  if (control_->Observer() == this) control_->SetObserver(nullptr);
}

// Geometry, visibility and enabled state are handled here; every other aspect goes to SyncContent,
// where each widget ignores the aspects it does not show.
void Binding::ControlChanged(Control& /*control*/, Aspect aspect) {
  switch (aspect) {
    case Aspect::Geometry: SyncGeometry(); break;
    case Aspect::Visibility: SyncVisibility(); break;
    case Aspect::Enabled: widget_->setEnabled(control_->Enabled()); break;
    default: SyncContent(aspect); break;
  }
}

void Binding::SyncGeometry() {
  const Control& c = *control_;
  widget_->setGeometry(static_cast<int>(c.Left()), static_cast<int>(c.Top()), static_cast<int>(c.Width()),
                       static_cast<int>(c.Height()));
}

void Binding::SyncVisibility() { widget_->setVisible(control_->IsShown()); }

// Runs content in a fixed order: Columns before Rows, Cells and Scroll, and Items before Value, so
// an index is set only after the items it indexes exist. Visibility comes last, so the widget
// appears with its content already in place.
void Binding::SyncAll() {
  SyncGeometry();
  widget_->setEnabled(control_->Enabled());
  for (const Aspect a : {Aspect::Columns, Aspect::Items, Aspect::Text, Aspect::Value, Aspect::Rows, Aspect::Cells,
                         Aspect::Scroll, Aspect::Backdrop}) {
    SyncContent(a);
  }
  SyncVisibility();
}

namespace {

// Keyboard focus: controls without a tab stop take the focus by click only.
void SetFocusFromModel(QWidget& w, const Control& c, Qt::FocusPolicy with_tab_stop) {
  // Qt::NoFocus means no focus at all, not even by click. Otherwise, for example, StrongFocus on a
  // control without a tab stop becomes ClickFocus.
  if (with_tab_stop == Qt::NoFocus) w.setFocusPolicy(Qt::NoFocus);
  else w.setFocusPolicy(c.TabStop() ? with_tab_stop : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------

class LabelWidget final : public QLabel, public Binding {
 public:
  LabelWidget(Label& label, QWidget& parent) : QLabel(&parent), Binding(label, *this), label_(label) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    setIndent(0);
  }

 protected:
  void SyncContent(Aspect aspect) override {
    if (aspect != Aspect::Text) return;
    setText(FromModel(label_.Text()));
    Qt::Alignment h = Qt::AlignLeft;
    // Alignment code 1 centres, 2 aligns right, and any other value aligns left.
    if (label_.TextAlign() == 1) h = Qt::AlignHCenter;
    else if (label_.TextAlign() == 2) h = Qt::AlignRight;
    setAlignment(h | Qt::AlignVCenter);
    // A transparent label paints no background, so whatever lies beneath it shows through.
    setAutoFillBackground(!label_.Transparent());
  }

 private:
  Label& label_;
};

// ---------------------------------------------------------------------------

// Typing is filtered by the field's mask, judged on what the keystroke adds
// to the text the field holds (the model's text, not yet the edited one):
// removing is always possible, and text written by code is shown as it is.
class MaskValidator final : public QValidator {
 public:
  MaskValidator(const TextField& field, QObject* parent) : QValidator(parent), field_(field) {}
  // Returning Invalid makes QLineEdit reject the keystroke, leaving the text unchanged.
  State validate(QString& input, int& /*pos*/) const override {
    return MaskAdmitsEdit(field_.Mask(), field_.Text(), input.toStdString()) ? Acceptable : Invalid;
  }

 private:
  const TextField& field_;
};

class FieldWidget final : public QLineEdit, public Binding {
 public:
  FieldWidget(TextField& field, QWidget& parent) : QLineEdit(&parent), Binding(field, *this), field_(field) {
    setValidator(new MaskValidator(field, this));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetFocusFromModel(*this, field, Qt::StrongFocus);
    // textEdited fires only for the user's edits, never for setText, so SyncContent's own writes
    // do not come back here.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
      bool admitted = false;
      Enter([&] { admitted = field_.UserEdit(typed.toStdString()); });
      // The model may have refused the edit (its text is shown again) or its
      // handler may have replaced the text (a zero by "1", a value by its
      // limit). A replacement is shown selected, whole, so that the next
      // keystroke replaces it instead of landing beside it.
      SyncContent(Aspect::Text);
      // For example, when typing "0" is admitted but the handler stores "1", the field shows "1"
      // selected.
      if (admitted && text() != typed) selectAll();
    });
  }

 protected:
  // A text written by code: the caret and the selection stay where they are,
  // as far as the new text reaches.
  void SyncContent(Aspect aspect) override {
    if (aspect != Aspect::Text) return;
    const QString text = FromModel(field_.Text());
    // Without this early return, setText would move the cursor to the end while the user is
    // typing.
    if (this->text() == text) return;  // keeps the cursor where the user types
    const QSignalBlocker block(this);
    const int size = static_cast<int>(text.size());
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int end = selectionEnd();
    setText(text);
    // Clamps the old selection to the new length. Example: with 2..8 selected and a new text of 5
    // characters, 2..5 is selected; if the clamped selection is empty, only the cursor is clamped
    // instead.
    if (start >= 0 && std::min(end, size) > std::min(start, size)) {
      const int from = std::min(start, size);
      const int to = std::min(end, size);
      // The caret stays at the end of the selection where it was.
      if (cursor == start) setSelection(to, from - to);
      else setSelection(from, to - from);
    } else {
      setCursorPosition(std::min(cursor, size));
    }
  }

  void wheelEvent(QWheelEvent* event) override {
    // Accepted so the wheel does not also scroll a parent. Partial deltas stay in wheel_ between
    // events, and each completed notch becomes one UserWheel call at the pointer's position.
    event->accept();
    const QPoint at = event->position().toPoint();
    for (const auto& step : wheel_.Add(event->angleDelta())) {
      Enter([&] { field_.UserWheel(at.x(), at.y(), step.dx, step.dy); });
    }
  }

 private:
  TextField& field_;
  WheelAccumulator wheel_;
};

// ---------------------------------------------------------------------------

class ButtonWidget final : public QPushButton, public Binding {
 public:
  ButtonWidget(BevelButton& button, QWidget& parent) : QPushButton(&parent), Binding(button, *this), button_(button) {
    // Without this, the button would become the default button whenever it has focus and would be
    // pressed by Enter.
    setAutoDefault(false);
    SetFocusFromModel(*this, button, button.AcceptFocus() ? Qt::StrongFocus : Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, [this] { Enter([&] { button_.UserPush(); }); });
  }

 protected:
  void SyncContent(Aspect aspect) override {
    // The '&' is doubled so Qt shows it as a literal character instead of treating it as a
    // mnemonic marker: "Save & Quit" appears as written.
    if (aspect == Aspect::Text) setText(FromModel(button_.Caption()).replace('&', QStringLiteral("&&")));
  }

 private:
  BevelButton& button_;
};

// The model decides the check state: a click never toggles the button by
// itself, it asks the control, whose notification then shows the new value.
class RadioWidget final : public QRadioButton, public Binding {
 public:
  RadioWidget(RadioButton& radio, QWidget& parent) : QRadioButton(&parent), Binding(radio, *this), radio_(radio) {
    setAutoExclusive(false);  // the toolkit keeps the page's group
    SetFocusFromModel(*this, radio, Qt::StrongFocus);
    connect(this, &QRadioButton::clicked, this, [this] {
      // Because nextCheckState does nothing, the click changed nothing; syncing afterwards shows
      // the model's value even when the model kept the old one.
      Enter([&] { radio_.UserClick(); });
      SyncContent(Aspect::Value);
    });
  }

 protected:
  // Left empty so that a click emits clicked without toggling the check mark.
  void nextCheckState() override {}
  void SyncContent(Aspect aspect) override {
    // Blocked so that setChecked does not emit toggled or clicked.
    const QSignalBlocker block(this);
    if (aspect == Aspect::Text) setText(FromModel(radio_.Caption()).replace('&', QStringLiteral("&&")));
    if (aspect == Aspect::Value) setChecked(radio_.Value());
  }

 private:
  RadioButton& radio_;
};

class CheckWidget final : public QCheckBox, public Binding {
 public:
  CheckWidget(CheckBox& box, QWidget& parent) : QCheckBox(&parent), Binding(box, *this), box_(box) {
    SetFocusFromModel(*this, box, Qt::StrongFocus);
    connect(this, &QCheckBox::clicked, this, [this] {
      Enter([&] { box_.UserClick(); });
      SyncContent(Aspect::Value);
    });
  }

 protected:
  void nextCheckState() override {}
  void SyncContent(Aspect aspect) override {
    const QSignalBlocker block(this);
    if (aspect == Aspect::Text) setText(FromModel(box_.Caption()).replace('&', QStringLiteral("&&")));
    if (aspect == Aspect::Value) setChecked(box_.Value());
  }

 private:
  CheckBox& box_;
};

// ---------------------------------------------------------------------------

class PopupWidget final : public QComboBox, public Binding {
 public:
  PopupWidget(PopupMenu& popup, QWidget& parent) : QComboBox(&parent), Binding(popup, *this), popup_(popup) {
    SetFocusFromModel(*this, popup, Qt::StrongFocus);
    // activated comes only from the user; syncing afterwards restores the model's index if the
    // choice was not taken.
    connect(this, &QComboBox::activated, this, [this](int index) {
      Enter([&] { popup_.UserChoose(index); });
      SyncContent(Aspect::Value);
    });
  }

  void showPopup() override {
    // The list opens only when Enter returns true for the open handler.
    if (Enter([&] { popup_.UserOpen(); })) QComboBox::showPopup();
  }

 protected:
  void SyncContent(Aspect aspect) override {
    if (aspect != Aspect::Items && aspect != Aspect::Value) return;
    const QSignalBlocker block(this);
    if (aspect == Aspect::Items) {
      // The items are rebuilt from the model; for both aspects the current index is then taken
      // from ListIndex.
      clear();
      for (const std::string& item : popup_.Items()) addItem(FromModel(item));
    }
    setCurrentIndex(static_cast<int>(popup_.ListIndex()));
  }

  // The wheel handlers step the menu; Qt's own stepping is swallowed.
  void wheelEvent(QWheelEvent* event) override {
    event->accept();
    const QPoint at = event->position().toPoint();
    for (const auto& step : wheel_.Add(event->angleDelta())) {
      Enter([&] { popup_.UserWheel(at.x(), at.y(), step.dx, step.dy); });
    }
  }

 private:
  PopupMenu& popup_;
  WheelAccumulator wheel_;
};

// ---------------------------------------------------------------------------

class TabWidget final : public QTabWidget, public Binding {
 public:
  TabWidget(TabPanel& panel, QWidget& parent, std::function<void(Aspect)> panel_changed)
      : QTabWidget(&parent), Binding(panel, *this), panel_(panel), panel_changed_(std::move(panel_changed)) {
    // The tab bar keeps every title whole at its natural width, with no scroll buttons.
    tabBar()->setUsesScrollButtons(false);
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(true);
    SetFocusFromModel(*this, panel, Qt::TabFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
      // Qt reports -1 when no tab is current; that index is never passed to the model.
      if (index < 0) return;
      Enter([&] { panel_.UserSelect(index); });
      SyncContent(Aspect::Value);
    });
  }

 protected:
  void SyncContent(Aspect aspect) override {
    if (aspect != Aspect::Items && aspect != Aspect::Value) return;
    const QSignalBlocker block(this);
    if (aspect == Aspect::Items) {
      // removeTab does not delete the page widget, so each page is deleted here.
      while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        delete page;
      }
      // The pages stay empty: the controls standing on them are children of
      // the window's content, shown while their page is selected.
      for (const std::string& title : panel_.Pages()) addTab(new QWidget, FromModel(title));
    }
    // An out-of-range value leaves the current tab as Qt last set it.
    if (panel_.Value() >= 0 && panel_.Value() < count()) setCurrentIndex(static_cast<int>(panel_.Value()));
    // Only a Value change reports to panel_changed_; rebuilding the items alone does not.
    if (aspect == Aspect::Value && panel_changed_) panel_changed_(Aspect::Value);
  }

 protected:
  // The controls on the pages are shown only while the panel is.
  void SyncVisibility() override {
    Binding::SyncVisibility();
    if (panel_changed_) panel_changed_(Aspect::Visibility);
  }

  TabPanel& panel_;
  std::function<void(Aspect)> panel_changed_;
};

// ---------------------------------------------------------------------------

class CanvasWidget final : public QWidget, public Binding {
 public:
  CanvasWidget(Canvas& canvas, QWidget& parent) : QWidget(&parent), Binding(canvas, *this), canvas_(canvas) {
    setFocusPolicy(Qt::NoFocus);
    // Where no pixmap is painted, the parent shows through.
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void SyncContent(Aspect aspect) override {
    if (aspect != Aspect::Backdrop) return;
    const auto& picture = canvas_.Backdrop();
    // Either a missing picture or a file that fails to load leaves a null pixmap, so nothing is
    // painted.
    pixmap_ = picture ? QPixmap(QString::fromStdString(picture->Path().string())) : QPixmap();
    update();
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    if (pixmap_.isNull()) return;
    QPainter painter(this);
    // Drawn unscaled at the widget's top-left corner, so the canvas's geometry crops the picture.
    painter.drawPixmap(0, 0, pixmap_);
  }

 private:
  Canvas& canvas_;
  QPixmap pixmap_;
};

class SeparatorWidget final : public QFrame, public Binding {
 public:
  SeparatorWidget(Separator& separator, QWidget& parent) : QFrame(&parent), Binding(separator, *this) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
  }
};

}  // namespace

// Only TabPanel receives panel_changed; every widget is parented to content. A kind not handled by
// the switch leaves the widget null, and the null is returned as it is.
QWidget* CreateControlWidget(Control& control, QWidget& content, std::function<void(Aspect)> panel_changed) {
  QWidget* widget = nullptr;
  switch (control.kind()) {
    case Kind::Label: widget = new LabelWidget(static_cast<Label&>(control), content); break;
    case Kind::TextField: widget = new FieldWidget(static_cast<TextField&>(control), content); break;
    case Kind::BevelButton: widget = new ButtonWidget(static_cast<BevelButton&>(control), content); break;
    case Kind::RadioButton: widget = new RadioWidget(static_cast<RadioButton&>(control), content); break;
    case Kind::CheckBox: widget = new CheckWidget(static_cast<CheckBox&>(control), content); break;
    case Kind::PopupMenu: widget = new PopupWidget(static_cast<PopupMenu&>(control), content); break;
    case Kind::TabPanel:
      widget = new TabWidget(static_cast<TabPanel&>(control), content, std::move(panel_changed));
      break;
    case Kind::Canvas: widget = new CanvasWidget(static_cast<Canvas&>(control), content); break;
    case Kind::Separator: widget = new SeparatorWidget(static_cast<Separator&>(control), content); break;
    case Kind::Listbox: widget = new ListView(static_cast<Listbox&>(control), content); break;
  }
  // SyncAll runs here rather than in the Binding constructor, because virtual calls made from a
  // base constructor do not reach the derived SyncContent overrides. dynamic_cast of a null
  // pointer yields null, so a null widget skips the sync.
  if (Binding* binding = BindingOf(widget)) binding->SyncAll();
  return widget;
}

// Returns null for a widget that is not a Binding.
Binding* BindingOf(QWidget* widget) { return dynamic_cast<Binding*>(widget); }

}  // namespace tk::qt
