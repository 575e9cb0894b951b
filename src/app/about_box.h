// The about box frm1 (menu item 1): name, version and description of the
// program, the ball picture, and two clickable labels that open a new
// e-mail message to the contact address and the program's web page.
#pragma once

#include <QImage>

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

constexpr int AboutForm = 101;  // dialog number of frm1

// Control ids of frm1.
namespace About {
constexpr int cmd1 = 1;
constexpr int img1 = 2;
constexpr int img2 = 3;
constexpr int lbl1 = 11;  // lbl1 ... lbl9 are 11 ... 19
constexpr int lbl6 = 16;  // the e-mail link
constexpr int lbl8 = 18;  // the web link
}  // namespace About

// Runs frm1 until it is closed (cmd1, the close box, ESC or the window's close).
void ShowAbout(AppState& state, Ui& ui, const QImage& ball);

}  // namespace kelvaro
