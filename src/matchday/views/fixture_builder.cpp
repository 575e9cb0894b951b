// The fixture builder "B a u k a s t e n": the user pairs the teams of the
// first half matchday by matchday, by clicking them in the team list or by
// typing their numbers; every confirmed matchday becomes, with home and away
// exchanged, its matchday of the second half. "auto" fills what is still
// empty with a whole double round robin.
#include "matchday/views/fixture_builder.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "league/codepage.h"
#include "league/files.h"
#include "league/fixture_plan.h"
#include "league/text_format.h"
#include "matchday/views/matchday_dates_dialog.h"
#include "session/session.h"
#include "ui/alert_box.h"
#include "ui/bevel.h"
#include "ui/paging.h"

namespace kelvaro {
namespace {

const std::string Title = "B a u k a s t e n";
const std::string ToolboxTitle = "W e r k z e u g";
// In the DOS code page the canvas draws.
const std::vector<std::string> ToolboxLines = {
    Utf8ToCp850("löschen    zurück   (C)(U)"), Utf8ToCp850("tausche    Termin   (W)(T)"),
    Utf8ToCp850("- Tag      + Tag    (-)(+)"), Utf8ToCp850("absaven    Ausweg   (S)(X)"),
    Utf8ToCp850("auto                (A)")};
const std::string SaveQuestion = "Alle Daten abspeichern?";
const std::string TeamTwiceMessage = "Ein Team steht zweimal auf diesem Spieltag.";
const std::string IncompleteQuestion = "Spieltag unvollständig oder Paarung doppelt - trotzdem weiter?";
const std::string AutoQuestion = "Leere Spieltage automatisch füllen?";
const std::string FaultsHeading = "Der Spielplan ist nicht in Ordnung:";
const std::string FaultsQuestion = "Trotzdem abspeichern?";
// The fault list names at most this many faults; the rest are counted.
constexpr size_t ListedFaults = 12;
const std::string SwapPrompt = "Tausch:";
const std::string TypedPrompt = "Nummer:";
const std::string SwapArrow = "<=>";
const std::string EmptyField(15, ' ');  // as wide as a team name

// The toolbox fields, numbered as the toolbox is laid out: left column odd,
// right column even, row by row.
namespace Field {
constexpr int Clear = 1;     // löschen
constexpr int Undo = 2;      // zurück
constexpr int Swap = 3;      // tausche
constexpr int Dates = 4;     // Termin
constexpr int Previous = 5;  // - Tag
constexpr int Confirm = 6;   // + Tag
constexpr int Save = 7;      // absaven
constexpr int Leave = 8;     // Ausweg
constexpr int AutoFill = 9;  // auto
}  // namespace Field

// Where things stand (canvas pixels; text columns and rows of the 8 x 12 grid from 1).
constexpr int TitleX = 508;
constexpr int TitleY = 21;
constexpr int ToolboxTitleX = 538;
constexpr int ToolboxTitleY = 242;
constexpr int ToolboxTextX = 527;
constexpr int ToolboxTextY[] = {265, 285, 305, 324, 344};
constexpr int ToolboxLeft = 517;
constexpr int ToolboxTop = 260;
constexpr int ToolboxRight = 680;
constexpr int ToolboxBottom = 361;  // one row below the four of the original toolbox: "auto"
constexpr int ToolboxDivider = 600;
constexpr int ToolboxClickLeft = 516;
constexpr int ToolboxClickRight = 677;
constexpr int ToolboxRowHeight = 20;
constexpr int ListLeft = 416;
constexpr int ListTop = 38;
constexpr int ListRight = 734;
constexpr int ListClickLeft = 421;
constexpr int ListClickRight = 727;
constexpr int ListClickTop = 40;
constexpr int ListRowHeight = 18;
constexpr int ListDivider = 575;
constexpr int LeftTeamX = 425;
constexpr int RightTeamX = 584;
constexpr int LeftCellX = 421;
constexpr int RightCellX = 579;
constexpr int CellWidth = 153;

int ColumnX(int column) { return 8 * (column - 1); }
int RowY(int row) { return 12 * (row - 1); }

constexpr int HeadingColumn = 8;
constexpr int HeadingRow = 2;
constexpr int HomeColumn = 4;
constexpr int AwayColumn = 22;
constexpr int SwapRow = 25;
constexpr int SwapFirstColumn = 8;
constexpr int SwapArrowColumn = 23;
constexpr int SwapSecondColumn = 26;
// The team number being typed stands in the prompt row until it is placed.
constexpr int TypedNumberColumn = 9;

int ListBottom(int teams) { return 9 * teams + 40; }

// The team list holds 24 teams; a bigger league lists them 24 to a page,
// paged with Page Up and Down, the page hint below the toolbox.
constexpr int ListTeamsPerPage = 24;
constexpr int ListHintY = 392;
RowPages ListPagesOf(int teams) { return {teams, teams <= ListTeamsPerPage ? std::max(teams, 1) : ListTeamsPerPage}; }
// The teams the list has room for.
int ListRoom(int teams) { return std::min(teams, ListTeamsPerPage); }

// From 23 teams on the team list reaches down to the toolbox: the toolbox
// moves down by as much, so that the list's last row keeps clear of it.
int ToolboxShift(int teams) { return std::max(0, ListBottom(teams) + 4 - ToolboxTitleY); }

// The pairings stand every second text row from row 4 on, between the
// heading (row 2) and the swap prompt (row 25); a matchday of more than ten
// games takes closer rows, never closer than a text row.
constexpr int FirstGameY = 36;
constexpr int LastGameBottom = 12 * (SwapRow - 1) - 1;
int GamePitch(int games) {
  if (games <= 1) return 24;
  return std::clamp((LastGameBottom - 12 - FirstGameY) / (games - 1), 12, 24);
}
// Twenty games fit one text row apart; a matchday of more games shows them
// twenty to a page, their range beside the heading: the page of the slot
// filled next, and the arrow keys up and down step the pages.
constexpr int GamesPerPage = (LastGameBottom - 12 - FirstGameY) / 12 + 1;
constexpr int GameRangeColumn = 36;
RowPages GamePagesOf(int games) { return {games, games <= GamesPerPage ? std::max(games, 1) : GamesPerPage}; }

// A yes/no question of the drawn alert box; true for JA.
bool Ask(Ui& ui, const std::string& question, int preselected) {
  constexpr int Ja = 1;
  const int answer = AlertBox(ui, "_JA|_NEIN", preselected, Utf8ToCp850(question), 0, 0, true);
  return answer == Ja;
}

void Tell(Ui& ui, const std::string& message) { AlertBox(ui, "_OK", 1, Utf8ToCp850(message), 0, 0, true); }

// The season under its standard name in the data folder. A file of that
// name that the season was not loaded from (a new league set up on top of
// a loaded season, say) is replaced only when the user says JA.
bool SaveToStandardPath(AppState& state, Ui& ui) {
  const std::string target = StandardSeasonPath(state);
  if (PathExists(target) && !SameFile(target, state.SeasonFilePath) && !IsWriteProtected(target)) {
    constexpr int Ja = 1;
    constexpr int Nein = 2;
    if (ui.platform().messageBox(MessageIcon::Question,
                                 "Die Datei " + FileNameOf(target) + " gibt es schon. Überschreiben?", Nein,
                                 "&JA|&NEIN") != Ja)
      return false;
  }
  const std::string previous = state.SeasonFilePath;
  state.SeasonFilePath = target;
  if (SaveSeason(state, ui)) return true;
  state.SeasonFilePath = previous;
  return false;
}

class FixtureBuilderView {
 public:
  FixtureBuilderView(AppState& state, Ui& ui) : m_state(state), m_ui(ui), m_season(state.season) {}

  void run() {
    openMatchday(true);
    while (!m_done) handle(m_ui.waitEvent());
  }

  void open(int md) {
    m_md = md;
    openMatchday(true);
  }

 private:
  void handle(const InputEvent& e) {
    switch (e.kind) {
      case InputEvent::Kind::Char:
        key(e.code);
        break;
      case InputEvent::Kind::MouseDown:
        if (e.code == MouseButton::Left) click(e.x, e.y);
        break;
      case InputEvent::Kind::KeyDown:
        if (e.code == Key::PageDown || e.code == Key::PageUp) turnListPage(e.code == Key::PageDown ? 1 : -1);
        if (e.code == Key::Down || e.code == Key::Up) turnGamePage(e.code == Key::Down ? 1 : -1);
        break;
      case InputEvent::Kind::Close:
        leaveOnClose();
        break;
      default:
        break;
    }
    if (m_state.Quit) leaveOnClose();
  }

  // Only the list is drawn again, so a swap's prompt stays while its teams are looked for.
  void turnListPage(int direction) {
    const int page = ListPagesOf(m_season.TeamCount).clamp(m_listPage + direction);
    if (page == m_listPage) return;
    m_listPage = page;
    drawTeamList();
    m_ui.refresh();
  }

  void turnGamePage(int direction) {
    const int page = GamePagesOf(m_season.GamesPerMatchday).clamp(m_gamePage + direction);
    if (page == m_gamePage) return;
    m_gamePage = page;
    draw();
  }

  // A close cannot be refused: a matchday left with a team twice goes back
  // to how it was when it was opened.
  void leaveOnClose() {
    if (TeamTwiceOnMatchday(m_season, m_md) >= 0) {
      std::copy(m_savedSlots.begin(), m_savedSlots.end(), m_season.Fixture[m_md]);
      changed();
    }
    m_done = true;
  }

  // "- Tag", "absaven", "Ausweg" and ESC leave the matchday as it stands: one
  // with a team twice is refused as "+ Tag" refuses it.
  bool noTeamTwice() {
    if (TeamTwiceOnMatchday(m_season, m_md) < 0) return true;
    Tell(m_ui, TeamTwiceMessage);
    return false;
  }

  void key(int code) {
    if (code >= '0' && code <= '9') {
      typeDigit(code - '0');
      return;
    }
    switch (std::toupper(code & 0xFF)) {
      case Typed::Enter:
        placeTyped();
        break;
      case 'C':
        command(Field::Clear);
        break;
      case 'U':
      case Key::Back:
        command(Field::Undo);
        break;
      case 'W':
        command(Field::Swap);
        break;
      case 'T':
        command(Field::Dates);
        break;
      case '-':
        command(Field::Previous);
        break;
      case '+':
        command(Field::Confirm);
        break;
      case 'S':
        // Like "absaven": the file the season was loaded from may belong to
        // another league or season than the one set up since.
        command(Field::Save);
        break;
      case 'X':
      case Typed::Escape:
        command(Field::Leave);
        break;
      case 'A':
        command(Field::AutoFill);
        break;
      default:
        break;
    }
  }

  void click(int x, int y) {
    const int team = teamAt(x, y);
    if (team >= 0) {
      m_typed = 0;
      showTyped();
      place(team);
      return;
    }
    const int field = fieldAt(x, y);
    if (field > 0) command(field);
  }

  // The 0-based team whose cell holds (x, y), or -1.
  int teamAt(int x, int y) const {
    if (x < ListClickLeft || x > ListClickRight || y < ListClickTop || y >= ListBottom(ListRoom(m_season.TeamCount)))
      return -1;
    const int row = (y - ListClickTop) / ListRowHeight + 1;
    const int place = x < ListDivider ? 2 * row - 1 : 2 * row;
    const RowPages pages = ListPagesOf(m_season.TeamCount);
    const int team = pages.first(m_listPage) + place;
    return place <= pages.PerPage && team <= pages.end(m_listPage) ? team - 1 : -1;
  }

  // The toolbox field at (x, y), or 0; below the last command there is none.
  int fieldAt(int x, int y) const {
    const int top = ToolboxTop + ToolboxShift(ListRoom(m_season.TeamCount));
    const int bottom = ToolboxBottom + ToolboxShift(ListRoom(m_season.TeamCount));
    if (x < ToolboxClickLeft || x > ToolboxClickRight || y < top || y >= bottom) return 0;
    const int row = (y - top) / ToolboxRowHeight + 1;
    const int field = x < ToolboxDivider ? 2 * row - 1 : 2 * row;
    return field <= Field::AutoFill ? field : 0;
  }

  void command(int field) {
    const bool wasCleared = m_cleared;
    m_cleared = false;
    switch (field) {
      case Field::Clear:
        clearMatchday();
        break;
      case Field::Undo:
        undo(wasCleared);
        break;
      case Field::Swap:
        swapTeams();
        break;
      case Field::Dates:
        editDates();
        break;
      case Field::Previous:
        if (!noTeamTwice()) break;
        if (m_md > 0) --m_md;
        openMatchday(true);
        break;
      case Field::Confirm:
        confirmMatchday();
        break;
      case Field::Save:
        save();
        break;
      case Field::Leave:
        if (noTeamTwice()) m_done = true;
        break;
      case Field::AutoFill:
        fillAutomatically();
        break;
      default:
        break;
    }
  }

  // "absaven": the whole fixture list is checked first; with faults the
  // user reads them and may go back (NEIN, preselected) or save all the same.
  void save() {
    if (!noTeamTwice()) return;
    const std::vector<std::string> faults = FixtureListFaults(m_season);
    if (faults.empty()) {
      if (Ask(m_ui, SaveQuestion, 1)) SaveToStandardPath(m_state, m_ui);
      return;
    }
    std::string text = FaultsHeading + "\n";
    for (size_t i = 0; i < faults.size() && i < ListedFaults; ++i) text += faults[i] + "\n";
    if (faults.size() > ListedFaults) text += "… und " + str(faults.size() - ListedFaults) + " weitere\n";
    constexpr int Ja = 1;
    constexpr int Nein = 2;
    if (m_ui.platform().messageBox(MessageIcon::Warning, text + "\n" + FaultsQuestion, Nein, "&JA|&NEIN") == Ja)
      SaveToStandardPath(m_state, m_ui);
    draw();
  }

  // Before the first change of a matchday's pairings: results stored on it,
  // or on its return matchday, belong to the pairings as they are, so the
  // user is asked first (NEIN preselected). True when the change may go on.
  bool mayRepair() {
    if (m_repairAllowed) return true;
    const int returnMd = m_md + m_season.TeamCount - 1;
    int withResults = -1;
    for (int md : {m_md, returnMd})
      if (withResults < 0 && md < m_season.Goals.rows && holdsResults(md)) withResults = md;
    if (withResults < 0) return true;
    const std::string which = withResults == m_md ? "Der " + str(m_md + 1) + ". Spieltag"
                                                  : "Sein Rückspieltag, der " + str(withResults + 1) + ".,";
    m_repairAllowed = Ask(m_ui, which + " hat schon Ergebnisse.|Trotzdem neu paaren?", 2);
    if (!m_repairAllowed) draw();
    return m_repairAllowed;
  }

  bool holdsResults(int md) const {
    for (int team = 0; team < m_season.TeamCount; ++team)
      if (m_season.Goals[md][team] != NotPlayed || m_season.HalfTimeGoals[md][team] != NotPlayed) return true;
    return false;
  }

  // Opens matchday m_md: every team may be placed again from slot 0 on; the
  // slots as they stand are kept for "zurück" unless "löschen" just emptied them.
  void openMatchday(bool takeSaved) {
    m_available.assign(m_season.TeamCount, true);
    if (takeSaved) {
      m_savedSlots.assign(m_season.Fixture[m_md], m_season.Fixture[m_md] + m_season.Fixture.cols);
      m_repairAllowed = false;
    }
    m_replaced.clear();
    m_nextSlot = 0;
    m_gamePage = 0;
    m_typed = 0;
    draw();
  }

  void changed() { m_state.DataSaved = false; }

  // The digits typed so far make one number; one that names no team is dropped.
  void typeDigit(int digit) {
    m_typed = m_typed * 10 + digit;
    if (m_typed == 0 || m_typed > m_season.TeamCount) m_typed = 0;
    showTyped();
  }

  void placeTyped() {
    const int number = m_typed;
    m_typed = 0;
    showTyped();
    if (number > 0) place(number - 1);
  }

  // "Nummer:" and the number typed so far, so the user sees what Enter
  // places; blanks once it is placed or dropped.
  void showTyped() {
    Canvas& c = m_ui.canvas();
    textStyle(Black);
    c.text(ColumnX(1), RowY(SwapRow), m_typed > 0 ? TypedPrompt : std::string(TypedPrompt.size(), ' '));
    c.text(ColumnX(TypedNumberColumn), RowY(SwapRow), m_typed > 0 ? right(m_typed, 3) : std::string(3, ' '));
    m_ui.refresh();
  }

  void place(int team) {
    if (!m_available[team] || m_nextSlot >= m_season.Fixture.cols) return;
    if (!mayRepair()) return;
    m_cleared = false;
    m_available[team] = false;
    drawTeam(team);
    uint8_t* matchday = m_season.Fixture[m_md];
    m_replaced.push_back(matchday[m_nextSlot]);
    matchday[m_nextSlot] = static_cast<uint8_t>(team);
    Canvas& c = m_ui.canvas();
    textStyle(Black);
    c.text(ColumnX(m_nextSlot % 2 == 0 ? HomeColumn : AwayColumn), gameY(m_nextSlot / 2), m_season.TeamName[team]);
    ++m_nextSlot;
    changed();
    // The next slot on the next page of games: that page comes into sight.
    if (nextSlotPage() != gamePage()) {
      m_gamePage = nextSlotPage();
      draw();
    }
    m_ui.refresh();
  }

  void clearMatchday() {
    if (!mayRepair()) return;
    uint8_t* matchday = m_season.Fixture[m_md];
    std::fill(matchday, matchday + m_season.Fixture.cols, NoTeam);
    changed();
    openMatchday(false);
    m_cleared = true;
  }

  // After "löschen" the matchday as it was opened; otherwise the last placement undone.
  void undo(bool afterClear) {
    uint8_t* matchday = m_season.Fixture[m_md];
    if (afterClear) {
      std::copy(m_savedSlots.begin(), m_savedSlots.end(), matchday);
      changed();
      openMatchday(false);
      return;
    }
    if (m_nextSlot == 0 || m_replaced.empty()) return;
    --m_nextSlot;
    m_gamePage = nextSlotPage();
    const int team = matchday[m_nextSlot];
    if (team < m_season.TeamCount) m_available[team] = true;
    matchday[m_nextSlot] = m_replaced.back();
    m_replaced.pop_back();
    changed();
    draw();
  }

  // Two teams, each by a click in the team list or by number and Enter:
  // the first takes the second's slot and the second the first's, slot 0
  // when the first is not on the matchday.
  void swapTeams() {
    Canvas& c = m_ui.canvas();
    textStyle(Black);
    c.text(ColumnX(1), RowY(SwapRow), SwapPrompt);
    c.text(ColumnX(SwapArrowColumn), RowY(SwapRow), SwapArrow);
    m_ui.refresh();
    const int first = readTeam(SwapFirstColumn);
    const int second = first < 0 ? -1 : readTeam(SwapSecondColumn);
    if (second >= 0 && mayRepair()) {
      uint8_t* matchday = m_season.Fixture[m_md];
      const int firstSlot = slotOf(first);
      const int secondSlot = slotOf(second);
      if (secondSlot >= 0) matchday[secondSlot] = static_cast<uint8_t>(first);
      matchday[firstSlot < 0 ? 0 : firstSlot] = static_cast<uint8_t>(second);
      changed();
    }
    if (!m_done) draw();
  }

  // A team for the swap, its name shown in `column` of the prompt row; -1
  // when ESC gives up the swap or the window closes.
  int readTeam(int column) {
    int typed = 0;
    for (;;) {
      const InputEvent e = m_ui.waitEvent();
      int team = -1;
      if (e.kind == InputEvent::Kind::Close || m_state.Quit) {
        m_done = true;
        return -1;
      }
      if (e.kind == InputEvent::Kind::MouseDown && e.code == MouseButton::Left) team = teamAt(e.x, e.y);
      if (e.kind == InputEvent::Kind::KeyDown && (e.code == Key::PageDown || e.code == Key::PageUp))
        turnListPage(e.code == Key::PageDown ? 1 : -1);
      if (e.kind == InputEvent::Kind::Char) {
        if (e.code == Typed::Escape) return -1;
        if (e.code >= '0' && e.code <= '9') {
          typed = typed * 10 + (e.code - '0');
          if (typed == 0 || typed > m_season.TeamCount) typed = 0;
          // The number typed so far stands where the team's name will.
          textStyle(Black);
          m_ui.canvas().text(ColumnX(column), RowY(SwapRow),
                             typed > 0 ? right(typed, 3) + std::string(12, ' ') : EmptyField);
          m_ui.refresh();
        } else if (e.code == Typed::Enter && typed > 0) {
          team = typed - 1;
        }
      }
      if (team < 0) continue;
      textStyle(Black);
      m_ui.canvas().text(ColumnX(column), RowY(SwapRow), m_season.TeamName[team]);
      m_ui.refresh();
      return team;
    }
  }

  int slotOf(int team) const {
    for (int slot = 0; slot < m_season.Fixture.cols; ++slot)
      if (m_season.Fixture[m_md][slot] == team) return slot;
    return -1;
  }

  // "Termin": the matchday dates dialog of the set-up screen; the heading
  // then shows the new date.
  void editDates() {
    EditMatchdayDates(m_state, m_ui);
    draw();
  }

  // "+ Tag": a team standing twice is refused; an incomplete matchday or a
  // pairing played before goes on only when the user says so.
  void confirmMatchday() {
    if (TeamTwiceOnMatchday(m_season, m_md) >= 0) {
      Tell(m_ui, TeamTwiceMessage);
      return;
    }
    if (MatchdayIncompleteOrRepeated(m_season, m_md) && !Ask(m_ui, IncompleteQuestion, 2)) return;
    MirrorMatchday(m_season, m_md);
    changed();
    const int half = m_season.TeamCount - 1;
    if (m_md < half) ++m_md;
    if (m_md >= half) {
      m_done = true;
      return;
    }
    openMatchday(true);
  }

  void fillAutomatically() {
    if (!Ask(m_ui, AutoQuestion, 1)) return;
    const ByteGrid before = m_season.Fixture;
    const int leftEmpty = FillEmptyMatchdays(m_season);
    if (m_season.Fixture.cells != before.cells) changed();
    if (leftEmpty == 1) Tell(m_ui, "1 Spieltag bleibt leer: keine passenden Paarungen mehr.");
    if (leftEmpty > 1) Tell(m_ui, str(leftEmpty) + " Spieltage bleiben leer: keine passenden Paarungen mehr.");
    // The matchday being built stays as far as it is; only what was empty is filled.
    draw();
  }

  void textStyle(int colour) {
    Canvas& c = m_ui.canvas();
    c.selectFont(8);
    c.setTextColour(colour);
    c.setBackground(White);
    c.setOpaque(true);
  }

  int gamePage() const { return GamePagesOf(m_season.GamesPerMatchday).clamp(m_gamePage); }
  // The page of games that holds the slot filled next.
  int nextSlotPage() const {
    const RowPages pages = GamePagesOf(m_season.GamesPerMatchday);
    return pages.pageOf(std::min(m_nextSlot / 2, pages.Rows - 1));
  }
  int gameY(int game) const {
    const RowPages pages = GamePagesOf(m_season.GamesPerMatchday);
    return FirstGameY + pages.placeOf(game) * GamePitch(std::min(pages.Rows, pages.PerPage));
  }

  void draw() {
    Canvas& c = m_ui.canvas();
    c.clearToWhite();
    textStyle(Black);
    c.text(TitleX, TitleY, Title);
    drawToolbox();
    drawTeamList();
    drawMatchday();
    m_ui.refresh();
  }

  void drawToolbox() {
    Canvas& c = m_ui.canvas();
    textStyle(Black);
    const int shift = ToolboxShift(ListRoom(m_season.TeamCount));
    const int top = ToolboxTop + shift;
    const int bottom = ToolboxBottom + shift;
    c.text(ToolboxTitleX, ToolboxTitleY + shift, ToolboxTitle);
    for (size_t row = 0; row < ToolboxLines.size(); ++row)
      c.text(ToolboxTextX, ToolboxTextY[row] + shift, ToolboxLines[row]);
    c.rect(ToolboxLeft, top, ToolboxRight, bottom, Black);
    c.rect(ToolboxLeft + 2, top + 2, ToolboxRight - 2, bottom - 2, Black);
    c.line(ToolboxDivider, top, ToolboxDivider, bottom, Black);
    c.line(ToolboxDivider + 1, top, ToolboxDivider + 1, bottom, Black);
    for (int y = top + ToolboxRowHeight; y < bottom; y += ToolboxRowHeight)
      c.line(ToolboxLeft + 2, y, ToolboxRight - 1, y, Black);
  }

  void drawTeamList() {
    Canvas& c = m_ui.canvas();
    const int bottom = ListBottom(ListRoom(m_season.TeamCount));
    c.fillRect(ListLeft, ListTop, ListRight, bottom, Silver);
    c.rect(ListLeft, ListTop, ListRight, bottom, Black);
    const RowPages pages = ListPagesOf(m_season.TeamCount);
    for (int team = pages.first(m_listPage); team < pages.end(m_listPage); ++team) drawTeam(team);
    textStyle(Black);
    if (pages.count() > 1) c.text(ListLeft, ListHintY, PageHint("Bild auf/ab", m_listPage, pages.count()));
  }

  // Team i (1-based) in row (i + 1) / 2 of its page, odd numbers left; a
  // team placed on the matchday in silver; a team of another page of the
  // list is not drawn.
  void drawTeam(int team) {
    const RowPages pages = ListPagesOf(m_season.TeamCount);
    if (pages.pageOf(team) != m_listPage) return;
    Canvas& c = m_ui.canvas();
    const int number = team + 1;
    const int place = pages.placeOf(team) + 1;
    const int row = (place + 1) / 2;
    const bool left = place % 2 == 1;
    const int y = 25 + ListRowHeight * row;
    const int cellX = left ? LeftCellX : RightCellX;
    c.fillRect(cellX, y - 3, cellX + CellWidth, y + 13, White);
    c.rect(cellX, y - 3, cellX + CellWidth, y + 13, DarkGrey);
    textStyle(m_available[team] ? Black : Silver);
    // A three-digit number takes the place of the name's last character, so
    // that the cell holds it.
    const std::string& name = m_season.TeamName[team];
    c.text(left ? LeftTeamX : RightTeamX, y,
           right(number, 2) + " " + (number >= 100 ? name.substr(0, EmptyTeamName.size() - 1) : name));
    textStyle(Black);
  }

  void drawMatchday() {
    Canvas& c = m_ui.canvas();
    textStyle(Black);
    c.text(ColumnX(HeadingColumn), RowY(HeadingRow),
           right(m_md + 1, 2) + ". Spieltag " + m_season.MatchdayDate[m_md] + " ");
    const uint8_t* matchday = m_season.Fixture[m_md];
    const RowPages pages = GamePagesOf(m_season.GamesPerMatchday);
    const int page = gamePage();
    if (pages.count() > 1)
      c.text(ColumnX(GameRangeColumn), RowY(HeadingRow),
             "Spiele " + str(pages.first(page) + 1) + "-" + str(pages.end(page)) + "/" + str(pages.Rows));
    for (int game = pages.first(page); game < pages.end(page); ++game) {
      const int home = matchday[2 * game];
      const int away = matchday[2 * game + 1];
      // A game with an empty or unknown slot shows no team at all.
      const bool whole = home < m_season.TeamCount && away < m_season.TeamCount;
      const std::string homeName = whole ? m_season.TeamName[home] : EmptyTeamName;
      const std::string awayName = whole ? m_season.TeamName[away] : EmptyTeamName;
      c.text(ColumnX(HomeColumn), gameY(game), homeName + " : " + awayName);
    }
  }

  AppState& m_state;
  Ui& m_ui;
  Season& m_season;
  int m_md = 0;        // the matchday being built, 0-based
  int m_nextSlot = 0;  // the slot the next placed team fills
  std::vector<bool> m_available;
  std::vector<uint8_t> m_savedSlots;  // the matchday's matchday as it was opened
  std::vector<uint8_t> m_replaced;    // what each slot placed since the opening held before
  bool m_cleared = false;             // "löschen" was the last command
  bool m_repairAllowed = false;       // JA to re-pairing the matchday opened, which holds results
  int m_typed = 0;                    // the team number typed so far
  int m_listPage = 0;                 // the page of the team list shown
  int m_gamePage = 0;                 // the page of the matchday's games shown
  bool m_done = false;
};

}  // namespace

void FixtureBuilder(AppState& state, Ui& ui) {
  // The builder pairs teams of a set-up league; without two teams there is nothing to pair.
  if (state.season.TeamCount < 2 || state.season.Fixture.rows < 2 * (state.season.TeamCount - 1)) return;
  FixtureBuilderView(state, ui).run();
}

void DrawFixtureBuilder(AppState& state, Ui& ui, int matchday) { FixtureBuilderView(state, ui).open(matchday); }

}  // namespace kelvaro
