#include "app/about_box.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <vector>

#include "app/contact.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

// Dialog texts are Windows-1252.
const char* const AboutTitle =
    "\xdc"
    "ber Kelvaro";
const char* const ProgramName = "Kelvaro";                              // lbl1
const char* const VersionText = "Version 6.4";                          // lbl2
const char* const Description1 = "Ergebnisse, Tabellen und Statistik";  // lbl3
const char* const Description2 =
    "der deutschen Fu\xdf"
    "ball-Ligen";                                                                  // lbl4
const char* const MailCaption = "E-Mail:";                                         // lbl5
const char* const WebCaption = "Internet:";                                        // lbl7
const char* const Leagues = "Bundesliga \x96 Regionalliga \x96 Frauenbundesliga";  // lbl9
const char* const CloseCaption = "OK";

// A click on a link label posts its control id as a dialog command, as a
// button does.
class LinkClick : public QObject {
 public:
  LinkClick(Ui& ui, int id, QObject* parent) : QObject(parent), m_ui(ui), m_id(id) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
    m_ui.post(InputEvent::command(AboutForm, m_id));
    return true;
  }

 private:
  Ui& m_ui;
  int m_id;
};

void MakeLink(Dialog& d, Ui& ui, int id) {
  auto* label = qobject_cast<QLabel*>(d.control(id));
  if (!label) return;
  label->setStyleSheet(QStringLiteral("color: #0000bc; text-decoration: underline;"));
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(new LinkClick(ui, id, label));
}

// The ball with the white around it made transparent (its white patches
// stay), three times its size.
QImage BallOnDialog(const QImage& ball) {
  QImage picture = ball.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  std::vector<QPoint> todo;
  for (int x = 0; x < picture.width(); ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, picture.height() - 1)});
  for (int y = 0; y < picture.height(); ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(picture.width() - 1, y)});
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (!picture.valid(p) || picture.pixel(p) != white) continue;
    picture.setPixel(p, qRgba(0, 0, 0, 0));
    todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  return picture.isNull() ? picture : picture.scaled(57, 48, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void SetPicture(Dialog& d, int id, const QImage& picture) {
  if (auto* label = qobject_cast<QLabel*>(d.control(id))) {
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignCenter);
  }
}

}  // namespace

void ShowAbout(AppState& state, Ui& ui, const QImage& ball) {
  Dialog frm1(ui, AboutForm, AboutTitle, 234, 20, 380, 250);
  const QImage picture = BallOnDialog(ball);
  frm1.label(About::img1, 16, 16, 60, 50, "");
  frm1.label(About::img2, 304, 16, 60, 50, "");
  SetPicture(frm1, About::img1, picture);
  SetPicture(frm1, About::img2, picture);

  auto centred = [&](int id, int y, int h, const std::string& text) {
    frm1.label(id, 80, y, 220, h, text);
    static_cast<QLabel*>(frm1.control(id))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  };
  centred(About::lbl1, 14, 32, ProgramName);
  QFont big = frm1.control(About::lbl1)->font();
  big.setPointSize(18);
  big.setBold(true);
  frm1.control(About::lbl1)->setFont(big);
  centred(About::lbl1 + 1, 48, 18, VersionText);
  frm1.label(About::lbl1 + 2, 30, 84, 330, 18, Description1);
  frm1.label(About::lbl1 + 3, 30, 102, 330, 18, Description2);
  frm1.label(About::lbl1 + 8, 30, 120, 330, 18, Leagues);
  frm1.label(About::lbl1 + 4, 30, 152, 70, 18, MailCaption);
  frm1.label(About::lbl6, 100, 152, 250, 18, ContactMail);
  frm1.label(About::lbl1 + 6, 30, 172, 70, 18, WebCaption);
  frm1.label(About::lbl8, 100, 172, 250, 18, ContactWeb);
  MakeLink(frm1, ui, About::lbl6);
  MakeLink(frm1, ui, About::lbl8);
  frm1.button(About::cmd1, 150, 206, 80, 28, CloseCaption);
  frm1.show();
  frm1.focus(About::cmd1);

  state.DialogDone = false;
  while (!state.DialogDone) {
    const InputEvent e = ui.waitEvent();
    if (e.kind == InputEvent::Kind::Close) {
      state.DialogDone = true;
    } else if (e.kind == InputEvent::Kind::DialogCommand && e.dialog == AboutForm) {
      // The desktop may have no mail program or browser; the box stays open.
      if (e.code == About::lbl6)
        ui.platform().openUrl(ContactMailUrl);
      else if (e.code == About::lbl8)
        ui.platform().openUrl(ContactWeb);
      else if (e.code == About::cmd1 || e.code == Dialog::CloseBox)
        state.DialogDone = true;
    }
  }
}

}  // namespace kelvaro
