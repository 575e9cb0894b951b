// The program's widget style: the platform's own, except that the icons of
// the menu bar's extension button (the ">>" shown only when the menus do not
// fit into the window's width) are made when they are first drawn. Making
// them reads a picture file, which loads every picture format Qt knows
// (JPEG, GIF, ICO and their libraries); the start screen needs none of them.
#pragma once

#include <QProxyStyle>

namespace kelvaro {

class DeferredIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kelvaro
