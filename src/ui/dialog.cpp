#include "ui/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "league/codepage.h"

namespace kelvaro {
namespace {

QString fromAnsi(const std::string& ansi) { return QString::fromStdString(Cp1252ToUtf8(ansi)); }
std::string toAnsi(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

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
    // Enter presses the button that has the keyboard focus (OK when a form
    // opens with the focus on it), as on the desktop; elsewhere it does nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    }
    QDialog::keyPressEvent(e);
  }

 private:
  Ui& m_ui;
  int m_number;
};

}  // namespace

Dialog::Dialog(Ui& ui, int number, const std::string& titleAnsi, int x, int y, int width, int height)
    : m_ui(ui), m_number(number) {
  m_dialog = new DialogWindow(ui, number, ui.window());
  m_dialog->setWindowTitle(fromAnsi(titleAnsi));
  m_dialog->setWindowModality(Qt::ApplicationModal);
  m_dialog->setFixedSize(width, height);
  if (QWidget* main = ui.window()) {
    const QPoint origin = main->mapToGlobal(QPoint(0, 0));
    m_dialog->move(origin.x() + x, origin.y() + y);
  } else {
    m_dialog->move(x, y);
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
  auto* l = new QLabel(fromAnsi(textAnsi), m_dialog);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  add(id, l, x, y, w, h);
}

void Dialog::edit(int id, int x, int y, int w, int h, const std::string& textAnsi, bool rightAligned) {
  auto* e = new QLineEdit(fromAnsi(textAnsi), m_dialog);
  if (rightAligned) e->setAlignment(Qt::AlignRight);
  e->setFrame(true);
  add(id, e, x, y, w, h);
}

void Dialog::button(int id, int x, int y, int w, int h, const std::string& captionAnsi) {
  auto* b = new QPushButton(fromAnsi(captionAnsi), m_dialog);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
  add(id, b, x, y, w, h);
}

void Dialog::checkBox(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool on) {
  auto* c = new QCheckBox(fromAnsi(captionAnsi), m_dialog);
  c->setChecked(on);
  QObject::connect(c, &QCheckBox::clicked, [this, id] { m_ui.post(InputEvent::command(m_number, id)); });
  add(id, c, x, y, w, h);
}

void Dialog::option(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool on, int group) {
  auto* r = new QRadioButton(fromAnsi(captionAnsi), m_dialog);
  r->setAutoExclusive(false);
  r->setChecked(on);
  r->setProperty("optionGroup", group);
  QObject::connect(r, &QRadioButton::clicked, [this, id, group] {
    // Option buttons of one group exclude each other.
    for (auto& [otherId, w] : m_controls) {
      auto* other = qobject_cast<QRadioButton*>(w);
      if (other && otherId != id && other->property("optionGroup").toInt() == group) other->setChecked(false);
    }
    static_cast<QRadioButton*>(m_controls[id])->setChecked(true);
    m_ui.post(InputEvent::command(m_number, id));
  });
  add(id, r, x, y, w, h);
}

void Dialog::bar(int id, int x, int y, int w, int h) {
  auto* f = new QFrame(m_dialog);
  f->setFrameShape(QFrame::VLine);
  f->setFrameShadow(QFrame::Sunken);
  add(id, f, x, y, w, h);
}

void Dialog::frame(int id, int x, int y, int w, int h, const std::string& captionAnsi) {
  auto* g = new QGroupBox(fromAnsi(captionAnsi), m_dialog);
  add(id, g, x, y, w, h);
  g->lower();
}

QWidget* Dialog::control(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

std::string Dialog::text(int id) const {
  QWidget* w = control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return toAnsi(e->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return toAnsi(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return toAnsi(b->text());
  return std::string();
}

void Dialog::setText(int id, const std::string& textAnsi) {
  QWidget* w = control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(fromAnsi(textAnsi));
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(fromAnsi(textAnsi));
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(fromAnsi(textAnsi));
}

bool Dialog::checked(int id) const {
  auto* b = qobject_cast<QAbstractButton*>(control(id));
  return b && b->isChecked();
}

void Dialog::setChecked(int id, bool on) {
  if (auto* b = qobject_cast<QAbstractButton*>(control(id))) b->setChecked(on);
}

void Dialog::setEnabled(int id, bool on) {
  if (QWidget* w = control(id)) w->setEnabled(on);
}

void Dialog::focus(int id) {
  if (QWidget* w = control(id)) {
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  }
}

int Dialog::focused() const {
  QWidget* f = m_dialog->focusWidget();
  for (auto& [id, w] : m_controls)
    if (w == f) return id;
  return 0;
}

void Dialog::focusNext() {
  QWidget* f = m_dialog->focusWidget();
  QWidget* next = f ? f->nextInFocusChain() : nullptr;
  // Step over widgets that take no focus, as the Tab key does.
  for (int guard = 0; next && guard < 1000 && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled()); ++guard)
    next = next->nextInFocusChain();
  if (next) {
    next->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(next)) e->selectAll();
  }
}

void Dialog::click(int id) {
  if (auto* b = qobject_cast<QAbstractButton*>(control(id))) b->click();
}

void Dialog::show() {
  m_dialog->show();
  m_dialog->raise();
  m_dialog->activateWindow();
}

}  // namespace kelvaro
