#include "matchday/views/matchday_dates_dialog.h"

#include <QFont>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/new_league.h"
#include "league/text_format.h"
#include "ui/dialog.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string DatesTitle = "Bitte Termine  der Spieltage eingeben:";
const std::string CalendarTitle = Utf8ToCp1252("Bitte Datum auswählen:");  // the dialog takes Windows-1252

using namespace MatchdayDatesControl;
using namespace DateCalendarControl;

constexpr int Columns = 4;
constexpr int ColumnX[Columns] = {30, 146, 262, 378};
constexpr int FieldWidth = 88;
constexpr int FieldHeight = 22;

int RowY(int row) { return 28 * row + 10; }

// 48 dates (the 2. Bundesliga of 24 teams has 46) fit the main window's
// height; a longer season lists them 48 to a page, with a line that says
// which page is shown and a scroll bar.
constexpr int WholeDates = 48;
constexpr int DatesPerPage = 12 * Columns;
constexpr int DialogWidth = 488;
constexpr int PageBarX = 470;
constexpr int PageBarWidth = 14;
RowPages DatePagesOf(int matchdays) {
  return {matchdays, matchdays <= WholeDates ? std::max(matchdays, 1) : DatesPerPage};
}
// Up to 48 dates stand on one page; their dialog keeps to the main window.
int DialogHeight(int matchdays) {
  if (DatePagesOf(matchdays).count() == 1) return std::min(7 * (matchdays - 1) + 100, Canvas::Height - 20);
  return RowY(DatesPerPage / Columns - 1) + 2 * 28 + 26 + 8;
}

// "05.08.2022": two-digit day and month, four-digit year.
std::string DateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
  return text;
}

// Dlg_7 and, beside it, frm6: a date clicked in the calendar goes to the
// target matchday, which then moves on, so clicking the dates of a season
// one after another fills matchday after matchday.
class MatchdayDatesDialog {
 public:
  MatchdayDatesDialog(AppState& state, Ui& ui)
      : m_state(state),
        m_ui(ui),
        m_season(state.season),
        m_dates(ui, MatchdayDatesDialogNo, DatesTitle, 10, 20, DialogWidth, DialogHeight(state.season.MatchdayCount)),
        m_calendar(ui, DateCalendarDialogNo, CalendarTitle, 506, 20, 284, 290, m_dates),
        m_pages(DatePagesOf(state.season.MatchdayCount)) {
    buildDates();
    buildCalendar();
  }

  void run() {
    m_dates.show();
    m_calendar.show();
    m_dates.focus(Date);
    while (!m_done) handle(m_ui.waitEvent());
  }

 private:
  void buildDates() {
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    m_dates.setFont(courier);
    int lastRowY = RowY(0);
    for (int md = 0; md < m_season.MatchdayCount; ++md) {
      const int place = m_pages.placeOf(md);
      const int x = ColumnX[place % Columns];
      const int y = RowY(place / Columns);
      lastRowY = std::max(lastRowY, y);
      const int number = m_dates.anonymousId();
      // A three-digit number fills the room before its field without the colon.
      m_dates.label(number, x - 25, y + 3, 25, 20, std::to_string(md + 1) + (md + 1 < 100 ? ":" : ""));
      // The dates stand in the fields as the season holds them.
      m_dates.edit(Date + md, x, y, FieldWidth, FieldHeight, m_season.MatchdayDate[md]);
      m_rowControls.push_back({number, Date + md});
    }
    if (m_pages.count() > 1) {
      m_dates.label(Page, 8, lastRowY + 31, 300, 20, "");
      m_dates.scrollBar(PageBar, PageBarX, RowY(0), PageBarWidth, lastRowY + FieldHeight - RowY(0), 0,
                        m_pages.count() - 1, 0);
      lastRowY += 28;
      showPage(0);
    }
    const int buttonsY = lastRowY + 30;
    m_dates.button(Ok, 100, buttonsY, 120, 26, "&OK");
    m_dates.button(Cancel, 268, buttonsY, 120, 26, "&Abbruch");
    m_dates.setDefaultButton(Ok);
  }

  void buildCalendar() {
    m_calendar.calendar(Calendar, 8, 8, 268, 200);
    m_calendar.label(Caption, 8, 224, 130, 20, "Spieltag-Nummer:");
    m_calendar.edit(Target, 140, 220, 50, 24, "1", true);
    m_calendar.watchEdits(Target);
    m_calendar.scrollBar(TargetBar, 8, 256, 268, 20, 1, m_season.MatchdayCount + 1, 1);
  }

  void handle(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Close) m_done = true;
    if (e.kind == InputEvent::Kind::KeyDown && (e.code == Key::PageDown || e.code == Key::PageUp)) {
      turnTo(m_page + (e.code == Key::PageDown ? 1 : -1));
      return;
    }
    if (e.kind != InputEvent::Kind::DialogCommand) return;
    if (e.dialog == MatchdayDatesDialogNo) datesCommand(e.code);
    if (e.dialog == DateCalendarDialogNo) calendarCommand(e.code);
  }

  void datesCommand(int id) {
    switch (id) {
      case Ok:
        for (int md = 0; md < m_season.MatchdayCount; ++md)
          m_season.MatchdayDate[md] = FitMatchdayDate(AnsiToDos(m_dates.text(Date + md)));
        m_state.DataSaved = false;
        m_done = true;
        break;
      case Cancel:
      case Dialog::CloseBox:
        m_done = true;
        break;
      case PageBar:
        turnTo(m_dates.value(PageBar));
        break;
      default:
        break;
    }
  }

  // The fields of the other pages keep their dates; Tab runs through the page shown.
  void showPage(int page) {
    if (m_pages.count() <= 1) return;
    m_page = m_pages.clamp(page);
    ShowDialogPage(m_dates, m_rowControls, m_pages, m_page, Page, PageBar);
  }

  void turnTo(int page) {
    if (m_pages.count() <= 1) return;
    showPage(page);
    m_dates.focus(Date + m_pages.first(m_page));
  }

  void calendarCommand(int id) {
    switch (id) {
      case Calendar:
        takeDate(m_calendar.clickedDate(Calendar));
        break;
      case TargetBar:
        // scl1_Change
        showTarget(std::max(1, m_calendar.value(TargetBar)));
        break;
      case Target:
        typedTarget();
        break;
      case Dialog::CloseBox:
        // The dates can still be typed; only the calendar goes.
        m_calendar.hide();
        break;
      default:
        break;
    }
  }

  // mv1_DateClick. The scroll bar reaches one past the last matchday, where
  // no date field is: a click there changes nothing.
  void takeDate(const CalendarDate& date) {
    if (m_target < 1 || m_target > m_season.MatchdayCount) return;
    m_dates.setText(Date + m_target - 1, DateText(date));
    showTarget(std::min(m_target + 1, static_cast<int>(m_season.MatchdayCount)));
  }

  // ed3_Change: a number typed, kept to the season's matchdays, moves the
  // scroll bar; a number out of range is shown as the one taken.
  void typedTarget() {
    const std::string text = m_calendar.text(Target);
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return;
    const int typed = std::stoi(text);
    const int target = std::clamp(typed, 1, static_cast<int>(m_season.MatchdayCount));
    m_target = target;
    if (m_pages.pageOf(target - 1) != m_page) showPage(m_pages.pageOf(target - 1));
    m_calendar.setValue(TargetBar, target);
    if (target != typed) m_calendar.setText(Target, str(target));
  }

  // The page of the target matchday comes into sight, so the date a click
  // gives it is seen.
  void showTarget(int target) {
    m_target = target;
    if (target <= m_season.MatchdayCount && m_pages.pageOf(target - 1) != m_page) showPage(m_pages.pageOf(target - 1));
    m_calendar.setValue(TargetBar, target);
    m_calendar.setText(Target, str(target));
  }

  AppState& m_state;
  Ui& m_ui;
  Season& m_season;
  Dialog m_dates;
  Dialog m_calendar;
  RowPages m_pages;
  std::vector<std::vector<int>> m_rowControls;  // each matchday's number and field
  int m_page = 0;
  int m_target = 1;  // 1-based
  bool m_done = false;
};

}  // namespace

void EditMatchdayDates(AppState& state, Ui& ui) {
  if (state.season.MatchdayCount == 0) return;
  MatchdayDatesDialog(state, ui).run();
}

}  // namespace kelvaro
