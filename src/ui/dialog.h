// A modal dialog built at run time: labels, bordered edit fields, buttons,
// check boxes, option buttons, a drop-down list and separator bars at their
// pixel positions, each control addressed by its numeric id (also its
// objectName). Buttons and the close box post dialog-command events; the
// caller's loop takes them from Ui::waitEvent() like any other input.
// Texts cross this boundary in Windows-1252, as the season's DosToAnsi gives them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/ui.h"

class QDialog;
class QWidget;
class QFont;

namespace kelvaro {

class Dialog {
 public:
  static constexpr int CloseBox = -1;  // control id of the close box (and ESC)

  // `x`, `y`: the top-left corner relative to the main window's top-left corner.
  Dialog(Ui& ui, int number, const std::string& titleAnsi, int x, int y, int width, int height);
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int number() const { return m_number; }
  void setFont(const QFont& font);

  void label(int id, int x, int y, int w, int h, const std::string& textAnsi);
  void edit(int id, int x, int y, int w, int h, const std::string& textAnsi, bool rightAligned = false);
  void button(int id, int x, int y, int w, int h, const std::string& captionAnsi);
  // The button Enter presses when the focus is on a control other than a button.
  void setDefaultButton(int id);
  void checkBox(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool checked);
  void option(int id, int x, int y, int w, int h, const std::string& captionAnsi, bool checked, int group);
  void bar(int id, int x, int y, int w, int h);
  void frame(int id, int x, int y, int w, int h, const std::string& captionAnsi);
  // A drop-down list of `itemsAnsi`; `selected` is the 0-based item shown
  // chosen, -1 for none. `h` is the height of the opened list; the closed
  // control keeps the height of one line.
  void dropDown(int id, int x, int y, int w, int h, const std::vector<std::string>& itemsAnsi, int selected);

  // Labels without an id of their own get ids from here downwards.
  int anonymousId() { return m_nextAnonymous--; }

  bool has(int id) const { return m_controls.count(id) != 0; }
  std::string text(int id) const;
  void setText(int id, const std::string& textAnsi);
  bool checked(int id) const;
  void setChecked(int id, bool on);
  // The chosen item of a drop-down list, -1 when none is chosen.
  int selectedIndex(int id) const;
  void select(int id, int index);
  void setEnabled(int id, bool on);
  void focus(int id);
  int focused() const;  // id of the control with the keyboard focus, or 0
  void focusNext();     // the Tab key
  // Clicks a button as the user would (tests use this).
  void click(int id);

  void show();
  QDialog* widget() const { return m_dialog; }
  QWidget* control(int id) const;

 private:
  void add(int id, QWidget* w, int x, int y, int width, int height);

  Ui& m_ui;
  int m_number;
  QDialog* m_dialog = nullptr;
  std::map<int, QWidget*> m_controls;
  int m_nextAnonymous = -1000;
};

}  // namespace kelvaro
