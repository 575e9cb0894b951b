#include "viewer/viewer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "league/codepage.h"
#include "ui/menu_bar.h"
#include "viewer/viewer.h"

namespace kelvaro {

// The page part of the canvas, drawn at the screen's own resolution so the
// text stays sharp at any scale factor.
class PageWidget : public QWidget {
 public:
  PageWidget(Ui& ui, Canvas& canvas, QWidget* parent) : QWidget(parent), m_ui(ui), m_canvas(canvas) {
    setFixedSize(ViewerWidth, ViewerHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const double ratio = devicePixelRatioF();
    if (ratio == 1.0) {
      p.drawImage(QPoint(0, 0), m_canvas.image(), QRect(0, 0, ViewerWidth, ViewerHeight));
      return;
    }
    if (m_renderedRevision != m_canvas.revision() || m_renderedRatio != ratio) {
      m_rendered = m_canvas.rendered(ratio);
      m_renderedRevision = m_canvas.revision();
      m_renderedRatio = ratio;
    }
    // Paint in the screen's own pixels, so the picture lands on them 1:1.
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const int width = static_cast<int>(std::lround(ViewerWidth * ratio));
    const int height = static_cast<int>(std::lround(ViewerHeight * ratio));
    p.drawImage(QPoint(0, 0), m_rendered, QRect(0, 0, width, height));
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton)
      m_ui.post(InputEvent::mouseDown(MouseButton::Right, e->position().x(), e->position().y()));
  }

  void wheelEvent(QWheelEvent* e) override {
    const int delta = e->angleDelta().y();
    if (delta != 0) m_ui.post(InputEvent::wheel(delta));
  }

 private:
  Ui& m_ui;
  Canvas& m_canvas;
  QImage m_rendered;
  unsigned long long m_renderedRevision = 0;
  double m_renderedRatio = 0;
};

namespace {

// The keys the viewer acts on, as virtual key codes; 0 for the others.
int ViewerKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    default:
      return 0;
  }
}

}  // namespace

ViewerWindow::ViewerWindow(Ui& ui, Canvas& canvas) : m_ui(ui) {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  m_page = new PageWidget(ui, canvas, central);
  m_vertical = new QScrollBar(Qt::Vertical, central);
  row->addWidget(m_page);
  row->addWidget(m_vertical);
  setCentralWidget(central);
  connect(m_vertical, &QScrollBar::valueChanged, [this](int v) {
    if (!m_updatingBar) m_ui.post(InputEvent::vscroll(v));
  });
  m_page->setFocus();
}

void ViewerWindow::placeOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  layout()->activate();
  const QSize size = sizeHint();
  const QRect g = screen->availableGeometry();
  move(g.x() + std::max(0, static_cast<int>(std::lround((g.width() - size.width()) / 2.0))),
       g.y() + std::max(0, static_cast<int>(std::lround((g.height() - size.height()) / 2.0))));
}

void ViewerWindow::showCanvas() { m_page->update(); }

void ViewerWindow::setTitle(const std::string& utf8) { setWindowTitle(QString::fromStdString(utf8)); }

void ViewerWindow::setScrollBars(const ScrollBar& v, const ScrollBar&) {
  m_updatingBar = true;
  // A bar with maximum M and page P offers 0 ... M - P + 1.
  m_vertical->setRange(v.minimum, std::max(v.minimum, v.maximum - std::max(v.page - 1, 0)));
  m_vertical->setPageStep(std::max(v.page, 1));
  m_vertical->setSingleStep(std::max(v.step, 1));
  m_vertical->setValue(v.position);
  m_vertical->setVisible(v.shown);
  m_updatingBar = false;
}

void ViewerWindow::setMenuEnabled(bool enabled) { menuBar()->setEnabled(enabled); }

void ViewerWindow::setBusy(bool busy) {
  // The override cursors stack; each one set is taken away once.
  if (busy == m_busy) return;
  m_busy = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void ViewerWindow::buildMenu(const std::vector<std::string>& definition) {
  m_menuItems = BuildMenuBar(definition, this, m_ui);
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // The input loop ends the viewer; the window goes with it.
  event->ignore();
  m_ui.post(InputEvent::close());
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
  const int vk = ViewerKeyOf(event->key());
  if (vk) m_ui.post(InputEvent::keyDown(vk));
  const QString text = event->text();
  if (text.size() == 1) {
    const char32_t c = text.at(0).unicode();
    const uint8_t b = UnicodeToCp1252(c);
    if (b != '?' || c == U'?') m_ui.post(InputEvent::character(b));
  }
}

}  // namespace kelvaro
