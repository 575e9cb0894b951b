#include "ui/alert_box.h"

#include <algorithm>
#include <vector>

#include "league/codepage.h"
#include "ui/bevel.h"

namespace kelvaro {
namespace {

constexpr int Cancelled = 99;
constexpr int PopupLeft = 96;
constexpr int PopupRight = 97;
constexpr int PopupOutside = 98;

std::vector<std::string> SplitLines(const std::string& text, size_t most) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    lines.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos || lines.size() == most) break;
    start = bar + 1;
  }
  return lines;
}

// Hot keys are compared in upper case, in the DOS code page of the labels.
uint8_t UpperDos(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
  switch (c) {
    case 0x84:
      return 0x8E;  // ä
    case 0x94:
      return 0x99;  // ö
    case 0x81:
      return 0x9A;  // ü
    default:
      return c;
  }
}

// The typed character (Windows-1252) as an upper-case DOS hot key.
uint8_t TypedKey(int ansi) {
  const uint8_t a = static_cast<uint8_t>(ansi);
  return UpperDos(a == ',' ? a : AnsiToDosTable[a]);
}

uint8_t HotKeyOf(const std::string& label) { return UpperDos(static_cast<uint8_t>(SplitHotKey(label).hotKey())); }

int Len(const std::string& s) { return static_cast<int>(s.size()); }

// The box of an AlertBox, all values in canvas pixels.
struct AlertLayout {
  std::vector<std::string> lines;
  std::vector<std::string> labels;
  int B = 0;  // the longest button label, without its "_"
  int left = 0, top = 0, right = 0, bottom = 0;

  int buttonCount() const { return static_cast<int>(labels.size()); }
  int faceWidth() const { return 8 * B + 20; }
  int faceTop() const { return bottom - 39; }
  int faceLeft(int i) const {
    const int slot = (right - left) / (buttonCount() + 1);
    return left + slot * (i + 1) - (4 * B + 10);
  }
};

AlertLayout LayOutAlert(const std::string& buttons, const std::string& message, int y, int x, bool centred) {
  AlertLayout a;
  a.lines = SplitLines(message, 10);
  a.labels = SplitLines(buttons, 10);
  int L = 20;
  for (const std::string& line : a.lines) L = std::max(L, Len(line));
  for (const std::string& label : a.labels) a.B = std::max(a.B, Len(SplitHotKey(label).shown));
  const int n = static_cast<int>(a.lines.size());
  const int m = a.buttonCount();
  const int W = std::max(m * (8 * a.B + 24) + 30, 8 * L + 24);
  const int H = 20 * n + 64;
  if (centred) {
    // Half the window height, 217.5, rounds to 218; W and H are even.
    a.left = Canvas::Width / 2 - (W + 16) / 2;
    a.top = (Canvas::Height + 1) / 2 - H / 2;
    a.right = a.left + W + 40;
  } else {
    a.left = x;
    a.top = y;
    a.right = x + W + 16;
  }
  a.bottom = a.top + H;
  return a;
}

void DrawButtons(Canvas& c, const AlertLayout& a, int selected) {
  for (int i = 0; i < a.buttonCount(); ++i)
    Button(c, selected == i + 1, a.faceLeft(i), a.faceTop(), a.B, a.labels[static_cast<size_t>(i)]);
}

void DrawAlert(Canvas& c, const AlertLayout& a, int selected) {
  Bevel(c, false, 3, a.left, a.top, a.right, a.bottom);
  EtchedRect(c, a.left + 6, a.top + 7, a.right - 8, a.bottom - 9);
  c.rect(a.left, a.top, a.right, a.bottom, Black);
  EtchedRule(c, a.left + 7, a.bottom - 43, a.right - 9, a.bottom - 43);
  const int centre = a.left + (a.right - a.left) / 2;
  for (size_t i = 0; i < a.lines.size(); ++i)
    EmbossedText(c, 8, Black, centre - 4 * Len(a.lines[i]), a.top + 19 + 20 * static_cast<int>(i), a.lines[i]);
  DrawButtons(c, a, selected);
}

}  // namespace

int AlertBox(Ui& ui, const std::string& buttons, int initial, const std::string& message, int y, int x, bool centred) {
  Canvas& c = ui.canvas();
  const AlertLayout a = LayOutAlert(buttons, message, y, x, centred);
  const int m = a.buttonCount();
  int selected = (initial >= 1 && initial <= m) ? initial : 0;

  ui.pause(200);
  const QImage saved = c.saveArea(a.left, a.top, a.right, a.bottom);
  DrawAlert(c, a, selected);

  auto choose = [&](int button) {
    selected = button;
    DrawButtons(c, a, selected);
    ui.refresh();
    ui.pause(60);
    return button;
  };

  int result = 0;
  while (result == 0) {
    const InputEvent e = ui.waitEvent();
    switch (e.kind) {
      case InputEvent::Kind::Close:
        result = Cancelled;
        break;
      case InputEvent::Kind::Char: {
        if (e.code == 27) {
          result = Cancelled;
          break;
        }
        if (e.code == 13) {
          if (selected) result = selected;
          break;
        }
        const uint8_t key = TypedKey(e.code);
        for (int i = 0; i < m && !result; ++i)
          if (HotKeyOf(a.labels[static_cast<size_t>(i)]) == key) result = choose(i + 1);
        break;
      }
      case InputEvent::Kind::KeyDown:
        if (m > 1 && e.code == Key::Left) {
          selected = selected <= 1 ? m : selected - 1;
          DrawButtons(c, a, selected);
        } else if (m > 1 && e.code == Key::Right) {
          selected = selected >= m ? 1 : selected + 1;
          DrawButtons(c, a, selected);
        }
        break;
      case InputEvent::Kind::MouseDown: {
        if (e.code >= 2) {
          result = Cancelled;
          break;
        }
        const bool inBox = e.x >= a.left && e.x <= a.right && e.y >= a.top && e.y <= a.bottom;
        if (!inBox) {
          result = Cancelled;
          break;
        }
        if (e.y < a.faceTop() || e.y > a.faceTop() + 28) break;
        for (int i = 0; i < m; ++i) {
          const int fx = a.faceLeft(i);
          if (e.x >= fx && e.x < fx + a.faceWidth()) {
            choose(i + 1);
            ui.waitMouseUp();
            result = i + 1;
            break;
          }
        }
        break;
      }
      default:
        break;
    }
  }
  c.restoreArea(a.left, a.top, saved);
  ui.refresh();
  return result;
}

namespace {

struct PopupLayout {
  std::vector<std::string> lines;
  int x = 0, y = 0, right = 0, bottom = 0;

  int count() const { return static_cast<int>(lines.size()); }
  bool isTitle(int i) const {
    return !lines[static_cast<size_t>(i)].empty() && lines[static_cast<size_t>(i)][0] == '-';
  }
  int bandTop(int i) const { return y + 5 + 19 * i; }
  bool contains(int px, int py) const { return px >= x && px <= right && py >= y && py <= bottom; }
};

void DrawPopupLine(Canvas& c, const PopupLayout& p, int i, bool highlighted) {
  const std::string& line = p.lines[static_cast<size_t>(i)];
  if (p.isTitle(i)) {
    const int ry = p.y + 14 + 19 * i - (i == 0 ? 2 : 0);
    EtchedRule(c, p.x + 3, ry, p.right - 4, ry);
    const std::string title = line.substr(1);
    if (!title.empty()) {
      c.selectFont(8);
      c.setOpaque(true);
      c.setBackground(Silver);
      c.setTextColour(Black);
      c.text(p.x + (p.right - p.x) / 2 - 4 * Len(title), ry - 6, title);
      c.setBackground(White);
    }
    return;
  }
  HighlightBar(c, highlighted, p.x + 3, p.bandTop(i), p.right - 4);
  HotKeyLabel(c, p.x + 7, p.y + 9 + 19 * i, line);
}

}  // namespace

int PopupMenu(Ui& ui, const std::string& text, int y, int x, std::string& popupKeys) {
  Canvas& c = ui.canvas();
  PopupLayout p;
  p.lines = SplitLines(text, 16);
  p.x = x;
  p.y = y;
  int M = 0;
  for (const std::string& line : p.lines) M = std::max(M, Len(line));
  p.right = x + 8 * M + 13;
  p.bottom = y + 19 * (p.count() - 1) + 30;

  popupKeys.clear();
  for (int i = 0; i < p.count(); ++i)
    popupKeys += p.isTitle(i) ? ' ' : static_cast<char>(HotKeyOf(p.lines[static_cast<size_t>(i)]));

  const QImage saved = c.saveArea(p.x, p.y, p.right, p.bottom);
  Bevel(c, false, 2, p.x, p.y, p.right, p.bottom);
  int highlight = (p.count() > 1 && p.isTitle(0)) ? 1 : 0;
  for (int i = 0; i < p.count(); ++i) DrawPopupLine(c, p, i, i == highlight);

  auto moveTo = [&](int line) {
    if (line == highlight || line < 0 || line >= p.count() || p.isTitle(line)) return;
    DrawPopupLine(c, p, highlight, false);
    highlight = line;
    DrawPopupLine(c, p, highlight, true);
  };
  // The highlight follows the pointer over the lines; titles keep it where it is.
  auto follow = [&](int px, int py) {
    if (px < p.x || px > p.right || py <= p.y + 4 || py >= p.bottom - 7) return;
    moveTo(std::min(p.count() - 1, (py - p.y - 5) / 19));
  };
  auto chooseByKey = [&](uint8_t key) {
    if (key == ' ') return -1;
    for (int i = 0; i < p.count(); ++i) {
      if (!p.isTitle(i) && static_cast<uint8_t>(popupKeys[static_cast<size_t>(i)]) == key) {
        moveTo(i);
        ui.refresh();
        ui.pause(200);
        return i;
      }
    }
    return -1;
  };

  // The click that opened the menu must not choose in it.
  ui.waitMouseUp();
  ui.trackPointer(true);
  int result = -1;
  while (result < 0) {
    const InputEvent e = ui.waitEvent();
    switch (e.kind) {
      case InputEvent::Kind::Close:
        result = Cancelled;
        break;
      case InputEvent::Kind::MouseMove:
        follow(e.x, e.y);
        break;
      case InputEvent::Kind::MouseDown:
        if (e.code >= 2) {
          result = Cancelled;
        } else if (p.contains(e.x, e.y)) {
          follow(e.x, e.y);
          result = highlight;
          ui.waitMouseUp();
        } else {
          result = PopupOutside;
          ui.waitMouseUp();
        }
        break;
      case InputEvent::Kind::KeyDown:
        if (e.code >= Key::Numpad0 && e.code <= Key::Numpad9) {
          const int digit = '0' + e.code - Key::Numpad0;
          // The same key press also typed the digit; it is used up here.
          ui.discardPending(InputEvent::Kind::Char, digit);
          result = chooseByKey(static_cast<uint8_t>(digit));
        } else if (e.code == Key::Down) {
          int next = highlight + 1;
          if (next < p.count() && p.isTitle(next)) ++next;
          if (next < p.count()) moveTo(next);
        } else if (e.code == Key::Up) {
          int prev = highlight - 1;
          if (prev >= 0 && p.isTitle(prev)) --prev;
          if (prev >= 0) moveTo(prev);
        } else if (e.code == Key::Right) {
          result = PopupRight;
        } else if (e.code == Key::Left) {
          result = PopupLeft;
        }
        break;
      case InputEvent::Kind::Char:
        if (e.code == 27) {
          result = Cancelled;
        } else if (e.code == 13) {
          if (!p.isTitle(highlight)) {
            ui.pause(200);
            result = highlight;
          }
        } else {
          result = chooseByKey(TypedKey(e.code));
        }
        break;
      default:
        break;
    }
  }
  ui.trackPointer(false);
  c.restoreArea(p.x, p.y, saved);
  ui.refresh();
  return result;
}

int StandardAlert(Ui& ui, MessageIcon icon, const std::string& text, int defaultButton, const std::string& buttons) {
  return ui.platform().messageBox(icon, text, defaultButton, buttons);
}

}  // namespace kelvaro
