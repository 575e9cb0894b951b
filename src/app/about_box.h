// The about box frm1 (menu item 1): name, version and description of the
// program, the ball picture, and two clickable labels that open a new
// e-mail message to the contact address and the program's web page.
#pragma once

#include <QImage>

#include "ui/ui.h"

namespace kelvaro {

constexpr int AboutDialogNo = 101;  // frm1

// Control ids of frm1.
namespace AboutControl {
constexpr int Close = 1;          // cmd1
constexpr int LeftBall = 2;       // img1
constexpr int RightBall = 3;      // img2
constexpr int ProgramName = 11;   // lbl1
constexpr int Version = 12;       // lbl2
constexpr int Description = 13;   // lbl3
constexpr int Description2 = 14;  // lbl4
constexpr int MailCaption = 15;   // lbl5
constexpr int MailLink = 16;      // lbl6
constexpr int WebCaption = 17;    // lbl7
constexpr int WebLink = 18;       // lbl8
constexpr int Leagues = 19;       // lbl9
}  // namespace AboutControl

// Runs frm1 until it is closed (its button, the close box, ESC or the window's close).
void ShowAbout(Ui& ui, const QImage& ball);

}  // namespace kelvaro
