#include "ui/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "league/codepage.h"

namespace kelvaro {
namespace {

QString FromAnsi(const std::string& ansi) { return QString::fromStdString(Cp1252ToUtf8(ansi)); }
std::string ToAnsi(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Captions use "&" for the access letter, as the Qt buttons do.
class DialogWindow : public QDialog {
 public:
  DialogWindow(Ui& ui, int number, QWidget* parent) : QDialog(parent), m_ui(ui), m_number(number) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    m_ui.post(InputEvent::command(m_number, Dialog::CloseBox));
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      m_ui.post(InputEvent::command(m_number, Dialog::CloseBox));
      return;
    }
    // Enter presses the button that has the keyboard focus, as on the
    // desktop; from any other control it presses the dialog's default button,
    // and in a dialog without one it does nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
      else if (QPushButton* button = defaultButton())
        button->click();
      return;
    }
    // Plus and minus, of the number pad and of the main keyboard, step a
    // dialog's value (the matchday picker); the dialog's loop gets them as
    // key-down events. In a field they are typed and never arrive here.
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (e->key() == Qt::Key_Plus) {
      m_ui.post(InputEvent::keyDown(keypad ? Key::NumpadPlus : Key::OemPlus));
      return;
    }
    if (e->key() == Qt::Key_Minus) {
      m_ui.post(InputEvent::keyDown(keypad ? Key::NumpadMinus : Key::OemMinus));
      return;
    }
    // Page Up and Page Down step the page of a dialog that lists its rows a
    // page at a time; the dialog's loop gets them as key-down events.
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
      m_ui.post(InputEvent::keyDown(e->key() == Qt::Key_PageUp ? Key::PageUp : Key::PageDown));
      return;
    }
    QDialog::keyPressEvent(e);
  }

 private:
  QPushButton* defaultButton() const {
    for (QPushButton* button : findChildren<QPushButton*>())
      if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    return nullptr;
  }

  Ui& m_ui;
  int m_number;
};

// Dialogs open centred over the main window, however large it is, and stay
// on its screen: the top-left corner of an area of `size` (a dialog, or a
// dialog with the form beside it).
QPoint CentredOver(const QWidget* main, const QSize& size) {
  QRect placed(QPoint(0, 0), size);
  placed.moveCenter(main->geometry().center());
  if (const QScreen* screen = main->screen()) {
    const QRect available = screen->availableGeometry();
    placed.moveLeft(std::max(available.left(), std::min(placed.left(), available.right() + 1 - placed.width())));
    placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - placed.height())));
  }
  return placed.topLeft();
}

}  // namespace

Dialog::Dialog(Ui& ui, int number, const std::string& titleAnsi, int x, int y, int width, int height)
    : m_ui(ui), m_number(number), m_designed(x, y, width, height) {
  m_dialog = new DialogWindow(ui, number, ui.window());
  m_dialog->setWindowModality(Qt::ApplicationModal);
  place(titleAnsi);
}

Dialog::Dialog(Ui& ui, int number, const std::string& titleAnsi, int x, int y, int width, int height, Dialog& owner)
    : m_ui(ui), m_number(number), m_designed(x, y, width, height), m_owner(&owner) {
  // A window owned by the modal one is not blocked by it.
  m_dialog = new DialogWindow(ui, number, owner.widget());
  m_dialog->setWindowModality(Qt::NonModal);
  place(titleAnsi);
}

void Dialog::place(const std::string& titleAnsi) {
  m_dialog->setWindowTitle(FromAnsi(titleAnsi));
  m_dialog->setFixedSize(m_designed.size());
  QWidget* main = m_ui.window();
  if (!main) {
    m_dialog->move(m_designed.topLeft());
  } else if (!m_owner) {
    m_dialog->move(CentredOver(main, m_designed.size()));
  } else {
    // A form beside its owner keeps its place beside it: the two are
    // centred together.
    const QRect both = m_designed.united(m_owner->m_designed);
    const QPoint shift = CentredOver(main, both.size()) - both.topLeft();
    m_owner->m_dialog->move(m_owner->m_designed.topLeft() + shift);
    m_dialog->move(m_designed.topLeft() + shift);
  }
  m_ui.dialogOpened(this);
}

Dialog::~Dialog() {
  m_ui.dialogClosed(this);
  m_dialog->hide();
  delete m_dialog;
  if (QWidget* main = m_ui.window()) main->activateWindow();
}

void Dialog::setFont(const QFont& font) { m_dialog->setFont(font); }

void Dialog::add(int id, QWidget* w, int x, int y, int width, int height) {
  w->setObjectName(QString::number(id));
  w->setGeometry(x, y, width, height);
  m_controls[id] = w;
}

void Dialog::label(int id, int x, int y, int w, int h, const std::string& textAnsi) {
  auto* label = new QLabel(FromAnsi(textAnsi), m_dialog);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  add(id, label, x, y, w, h);
}

void Dialog::edit(int id, int x, int y, int w, int h, const std::string& textAnsi, bool rightAligned) {
  auto* field = new QLineEdit(FromAnsi(textAnsi), m_dialog);
  if (rightAligned) field->setAlignment(Qt::AlignRight);
  field->setFrame(true);
  add(id, field, x, y, w, h);
}

void Dialog::button(int id, int x, int y, int w, int h, const std::string& captionAnsi) {
  auto* button = new QPushButton(FromAnsi(captionAnsi), m_dialog);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
  add(id, button, x, y, w, h);
}

void Dialog::setDefaultButton(int id) {
  if (auto* button = qobject_cast<QPushButton*>(control(id))) button->setDefault(true);
}

void Dialog::checkBox(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool on) {
  auto* box = new QCheckBox(FromAnsi(captionAnsi), m_dialog);
  box->setChecked(on);
  QObject::connect(box, &QCheckBox::clicked, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
  add(id, box, x, y, w, h);
}

void Dialog::option(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool on, int group) {
  auto* option = new QRadioButton(FromAnsi(captionAnsi), m_dialog);
  option->setAutoExclusive(false);
  option->setChecked(on);
  option->setProperty("optionGroup", group);
  QObject::connect(option, &QRadioButton::clicked, [this, id, group] {
    // Option buttons of one group exclude each other.
    for (auto& [otherId, control] : m_controls) {
      auto* other = qobject_cast<QRadioButton*>(control);
      if (other && otherId != id && other->property("optionGroup").toInt() == group) other->setChecked(false);
    }
    static_cast<QRadioButton*>(m_controls[id])->setChecked(true);
    m_ui.post(InputEvent::command(m_number, id));
  });
  add(id, option, x, y, w, h);
}

void Dialog::bar(int id, int x, int y, int w, int h) {
  auto* line = new QFrame(m_dialog);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  add(id, line, x, y, w, h);
}

void Dialog::frame(int id, int x, int y, int w, int h, const std::string& captionAnsi) {
  auto* group = new QGroupBox(FromAnsi(captionAnsi), m_dialog);
  add(id, group, x, y, w, h);
  group->lower();
}

void Dialog::dropDown(int id, int x, int y, int w, int h, const std::vector<std::string>& itemsAnsi, int selected) {
  auto* list = new QComboBox(m_dialog);
  for (const std::string& item : itemsAnsi) list->addItem(FromAnsi(item));
  list->setCurrentIndex(selected);
  // The opened list shows as many items as fit the given height.
  const int lineHeight = std::max(1, list->fontMetrics().height());
  list->setMaxVisibleItems(std::max(1, (h - list->sizeHint().height()) / lineHeight));
  add(id, list, x, y, w, list->sizeHint().height());
}

void Dialog::calendar(int id, int x, int y, int w, int h) {
  auto* calendar = new QCalendarWidget(m_dialog);
  calendar->setGridVisible(true);
  // Month and day names in the program's language, whatever the desktop's.
  calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  QObject::connect(calendar, &QCalendarWidget::clicked, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
  add(id, calendar, x, y, w, h);
}

void Dialog::scrollBar(int id, int x, int y, int w, int h, int minimum, int maximum, int value) {
  auto* bar = new QScrollBar(h > w ? Qt::Vertical : Qt::Horizontal, m_dialog);
  bar->setRange(minimum, maximum);
  bar->setPageStep(1);
  bar->setValue(value);
  // Only the user's moves post: a value the program sets is no command.
  QObject::connect(bar, &QScrollBar::valueChanged, [this, id] {
    if (!m_settingValue) m_ui.post(InputEvent::command(m_number, id));
  });
  add(id, bar, x, y, w, h);
}

void Dialog::watchEdits(int id) {
  if (auto* field = qobject_cast<QLineEdit*>(control(id)))
    QObject::connect(field, &QLineEdit::textEdited, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
}

QWidget* Dialog::control(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

std::string Dialog::text(int id) const {
  QWidget* widget = control(id);
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return ToAnsi(field->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) return ToAnsi(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToAnsi(button->text());
  return std::string();
}

void Dialog::setText(int id, const std::string& textAnsi) {
  QWidget* widget = control(id);
  if (auto* field = qobject_cast<QLineEdit*>(widget))
    field->setText(FromAnsi(textAnsi));
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(FromAnsi(textAnsi));
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(FromAnsi(textAnsi));
}

int Dialog::value(int id) const {
  auto* bar = qobject_cast<QScrollBar*>(control(id));
  return bar ? bar->value() : 0;
}

void Dialog::setValue(int id, int value) {
  if (auto* bar = qobject_cast<QScrollBar*>(control(id))) {
    m_settingValue = true;
    bar->setValue(value);
    m_settingValue = false;
  }
}

CalendarDate Dialog::clickedDate(int id) const {
  auto* calendar = qobject_cast<QCalendarWidget*>(control(id));
  if (!calendar) return {};
  const QDate date = calendar->selectedDate();
  return {date.year(), date.month(), date.day()};
}

bool Dialog::checked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(control(id));
  return button && button->isChecked();
}

void Dialog::setChecked(int id, bool on) {
  if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->setChecked(on);
}

int Dialog::selectedIndex(int id) const {
  auto* list = qobject_cast<QComboBox*>(control(id));
  return list ? list->currentIndex() : -1;
}

void Dialog::select(int id, int index) {
  if (auto* list = qobject_cast<QComboBox*>(control(id))) list->setCurrentIndex(index);
}

void Dialog::setEnabled(int id, bool on) {
  if (QWidget* widget = control(id)) widget->setEnabled(on);
}

void Dialog::focus(int id) {
  if (QWidget* widget = control(id)) {
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) field->selectAll();
  }
}

int Dialog::focused() const {
  QWidget* focus = m_dialog->focusWidget();
  for (auto& [id, widget] : m_controls)
    if (widget == focus) return id;
  return 0;
}

void Dialog::focusNext() {
  QWidget* focus = m_dialog->focusWidget();
  QWidget* next = focus ? focus->nextInFocusChain() : nullptr;
  // Step over widgets that take no focus, and those hidden (the rows of
  // another page of a paged dialog), as the Tab key does.
  for (int guard = 0;
       next && guard < 1000 && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && !next->isHidden()); ++guard)
    next = next->nextInFocusChain();
  if (next) {
    next->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(next)) field->selectAll();
  }
}

void Dialog::click(int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->click();
}

void Dialog::clickDate(int id, const CalendarDate& date) {
  if (auto* calendar = qobject_cast<QCalendarWidget*>(control(id))) {
    const QDate day(date.year, date.month, date.day);
    calendar->setSelectedDate(day);
    Q_EMIT calendar->clicked(day);
  }
}

void Dialog::moveScrollBar(int id, int value) {
  if (auto* bar = qobject_cast<QScrollBar*>(control(id))) bar->setValue(value);
}

void Dialog::type(int id, const std::string& textAnsi) {
  if (auto* field = qobject_cast<QLineEdit*>(control(id))) {
    field->setText(FromAnsi(textAnsi));
    Q_EMIT field->textEdited(field->text());
  }
}

void Dialog::hide() { m_dialog->hide(); }

void Dialog::show() {
  m_dialog->show();
  m_dialog->raise();
  m_dialog->activateWindow();
}

}  // namespace kelvaro
