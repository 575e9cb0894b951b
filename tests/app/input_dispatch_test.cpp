#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/about_box.h"
#include "app/main_window.h"
#include "support/test_app.h"
#include "ui/dialog.h"

namespace kelvaro {
namespace {

using testing::MakeSeason;
using testing::TestApp;

struct Started : TestApp {
  Started() {
    store("1_19_20.DAT", MakeSeason(18));
    shell.startUp(2019);
  }
};

TEST(InputDispatch, WithNoViewRunningKeysWheelAndClicksDoNothing) {
  Started app;
  const QImage before = app.canvas.image().copy();
  const Season season = app.state.season;
  for (const InputEvent& e :
       {InputEvent::character('x'), InputEvent::character(27), InputEvent::character('D'),
        InputEvent::keyDown(Key::PageDown), InputEvent::keyDown(Key::F1), InputEvent::keyDown(Key::Numpad0 + 5),
        InputEvent::wheel(120), InputEvent::wheel(-120), InputEvent::mouseDown(1, 300, 200),
        InputEvent::mouseUp(1, 300, 200), InputEvent::mouseDown(2, 10, 10), InputEvent::vscroll(3),
        InputEvent::hscroll(1), InputEvent::command(3, 500)})
    app.ui.script(e);
  app.shell.run();
  EXPECT_TRUE(app.ui.scriptUsedUp());
  EXPECT_EQ(app.canvas.image(), before);
  EXPECT_TRUE(app.platform.calls.empty());
  EXPECT_EQ(app.state.season.Goals.cells, season.Goals.cells);
  EXPECT_TRUE(app.state.Idle);
  EXPECT_FALSE(app.state.Quit);
}

TEST(InputDispatch, CloseWhileACommandRunsEndsItsLoopsAndAsksAfterwards) {
  Started app;
  app.platform.buttonAnswers = {2, 1};  // NEIN, later JA
  app.ui.script(InputEvent::menu(1));
  app.ui.script([&] {
    // The about box runs; the menu bar is off meanwhile and nothing was asked yet.
    EXPECT_NE(app.ui.dialog(), nullptr);
    EXPECT_FALSE(app.ui.menuEnabled());
    EXPECT_FALSE(app.state.Idle);
  });
  app.ui.script(InputEvent::close());
  app.ui.script([&] {
    // The box ended on the close, the question was asked after the command, NEIN kept the window.
    EXPECT_EQ(app.ui.dialog(), nullptr);
    EXPECT_EQ(app.platform.callsOf("message").size(), 1u);
    EXPECT_FALSE(app.state.Quit);
    EXPECT_TRUE(app.ui.menuEnabled());
    EXPECT_TRUE(app.state.Idle);
  });
  // Still running: a command works after the NEIN, then the close box while idle.
  app.ui.script(InputEvent::menu(1));
  app.ui.script(InputEvent::command(AboutDialogNo, AboutControl::Close));
  app.ui.script([&] { EXPECT_EQ(app.platform.callsOf("message").size(), 1u); });
  app.ui.script(InputEvent::close());
  app.shell.run();
  EXPECT_TRUE(app.state.Quit);
  EXPECT_FALSE(app.ui.scriptUsedUp());
  const auto questions = app.platform.callsOf("message");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].title, "Das Programm beenden?");
}

// The main window turns Qt's input into the events of the queue.
TEST(InputDispatch, MainWindowPostsVirtualKeysTypedCharactersAndScrollPositions) {
  TestApp app;
  MainWindow window(app.ui, app.canvas);
  app.ui.setHost(&window);
  auto press = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(&window, &e);
    std::vector<InputEvent> out;
    while (app.ui.pending()) out.push_back(app.ui.waitEvent());
    return out;
  };
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int vk;     // expected key-down code, 0 for none
    int typed;  // expected typed character, -1 for none
  };
  const Case cases[] = {
      {"letter", Qt::Key_A, Qt::NoModifier, "a", 0x41, 'a'},
      {"umlaut", Qt::Key_Udiaeresis, Qt::NoModifier, QString::fromUtf8("ü"), 0, 0xFC},
      {"Page Up", Qt::Key_PageUp, Qt::NoModifier, "", 0x21, -1},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "", 0x22, -1},
      {"End", Qt::Key_End, Qt::NoModifier, "", 0x23, -1},
      {"Home", Qt::Key_Home, Qt::NoModifier, "", 0x24, -1},
      {"Left", Qt::Key_Left, Qt::NoModifier, "", 0x25, -1},
      {"Up", Qt::Key_Up, Qt::NoModifier, "", 0x26, -1},
      {"Right", Qt::Key_Right, Qt::NoModifier, "", 0x27, -1},
      {"Down", Qt::Key_Down, Qt::NoModifier, "", 0x28, -1},
      {"keypad 0", Qt::Key_0, Qt::KeypadModifier, "0", 0x60, '0'},
      {"keypad 9", Qt::Key_9, Qt::KeypadModifier, "9", 0x69, '9'},
      {"digit 9", Qt::Key_9, Qt::NoModifier, "9", 0x39, '9'},
      {"keypad Home without NumLock", Qt::Key_Home, Qt::KeypadModifier, "", 0x24, -1},
      {"F1", Qt::Key_F1, Qt::NoModifier, "", 0x70, -1},
      {"ESC", Qt::Key_Escape, Qt::NoModifier, "\x1b", 0x1B, 27},
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 0x0D, 13},
      {"plus", Qt::Key_Plus, Qt::NoModifier, "+", 0xBB, '+'},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "-", 0x6D, '-'},
  };
  for (const Case& c : cases) {
    const std::vector<InputEvent> out = press(c.key, c.mods, c.text);
    size_t i = 0;
    if (c.vk) {
      ASSERT_GT(out.size(), i) << c.what;
      EXPECT_TRUE(out[i].isKey(c.vk)) << c.what << " gave " << out[i].code;
      ++i;
    }
    if (c.typed >= 0) {
      ASSERT_GT(out.size(), i) << c.what;
      EXPECT_TRUE(out[i].isChar(c.typed)) << c.what << " gave " << out[i].code;
      ++i;
    }
    EXPECT_EQ(out.size(), i) << c.what;
  }

  // A bar with maximum M and page P offers the positions 0 ... M - P + 1.
  app.ui.showVertical(0, 40, 28, 1, 3);
  auto* bar = window.findChildren<QScrollBar*>().at(0);
  ASSERT_EQ(bar->orientation(), Qt::Vertical);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 13);
  EXPECT_EQ(bar->pageStep(), 28);
  EXPECT_EQ(bar->value(), 3);
  EXPECT_FALSE(app.ui.pending());  // setting the bar from the program posts nothing
  bar->setValue(7);                // the user drags it
  ASSERT_TRUE(app.ui.pending());
  const InputEvent moved = app.ui.waitEvent();
  EXPECT_EQ(moved.kind, InputEvent::Kind::VScroll);
  EXPECT_EQ(moved.code, 7);
  app.ui.setHost(nullptr);
}

TEST(InputDispatch, MainWindowPostsButtonsAtCanvasPixelsAndWheelTurns) {
  TestApp app;
  MainWindow window(app.ui, app.canvas);
  app.ui.setHost(&window);
  window.resize(Canvas::Width, Canvas::Height + 30);
  window.show();
  QWidget* canvas = window.centralWidget()->layout()->itemAt(0)->widget();
  canvas->resize(Canvas::Width, Canvas::Height);
  auto send = [&](QEvent* e) {
    QCoreApplication::sendEvent(canvas, e);
    EXPECT_TRUE(app.ui.pending());
    return app.ui.waitEvent();
  };
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(120, 45), canvas->mapToGlobal(QPointF(120, 45)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  InputEvent e = send(&left);
  EXPECT_EQ(e.kind, InputEvent::Kind::MouseDown);
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.x, 120);
  EXPECT_EQ(e.y, 45);
  EXPECT_FALSE(e.doubleClick);
  // The second press of a double click is a press the pop-up menu can tell apart.
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(120, 45), canvas->mapToGlobal(QPointF(120, 45)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  e = send(&second);
  EXPECT_EQ(e.kind, InputEvent::Kind::MouseDown);
  EXPECT_EQ(e.code, 1);
  EXPECT_TRUE(e.doubleClick);
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(7, 9), canvas->mapToGlobal(QPointF(7, 9)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  e = send(&right);
  EXPECT_EQ(e.code, 2);
  // A wheel turned away from the user gives a positive delta.
  QWheelEvent away(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  e = send(&away);
  EXPECT_EQ(e.kind, InputEvent::Kind::Wheel);
  EXPECT_EQ(e.code, 120);
  // Pointer moves reach the queue only while a loop tracks them.
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), canvas->mapToGlobal(QPointF(30, 40)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(canvas, &move);
  EXPECT_FALSE(app.ui.pending());
  app.ui.trackPointer(true);
  e = send(&move);
  EXPECT_EQ(e.kind, InputEvent::Kind::MouseMove);
  EXPECT_EQ(e.x, 30);
  app.ui.trackPointer(false);
  app.ui.setHost(nullptr);
}

// Enlarged, the canvas fills the window with its proportions kept; a click
// lands on the canvas pixel drawn under the pointer.
TEST(InputDispatch, ClicksInAnEnlargedWindowLandOnTheCanvasPixelUnderThePointer) {
  TestApp app;
  MainWindow window(app.ui, app.canvas);
  app.ui.setHost(&window);
  window.show();
  QWidget* canvas = window.centralWidget()->layout()->itemAt(0)->widget();
  struct Case {
    const char* what;
    QSize widget;
    QPointF at;
    QPoint expected;
  };
  const Case cases[] = {
      {"twice the size", QSize(1600, 870), QPointF(241, 91), QPoint(120, 45)},
      {"its last pixel at twice the size", QSize(1600, 870), QPointF(1599, 869), QPoint(799, 434)},
      {"1.25 times, margins above and below", QSize(1000, 870), QPointF(150, 220), QPoint(120, 45)},
      {"twice, margins left and right", QSize(2000, 870), QPointF(200 + 241, 91), QPoint(120, 45)},
  };
  for (const Case& c : cases) {
    canvas->resize(c.widget);
    QMouseEvent press(QEvent::MouseButtonPress, c.at, canvas->mapToGlobal(c.at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    ASSERT_TRUE(app.ui.pending()) << c.what;
    const InputEvent e = app.ui.waitEvent();
    EXPECT_EQ(QPoint(e.x, e.y), c.expected) << c.what;
  }
  app.ui.setHost(nullptr);
}

}  // namespace
}  // namespace kelvaro
