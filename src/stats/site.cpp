#include "stats/site.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "league/codepage.h"
#include "league/files.h"
#include "league/text_format.h"
#include "scorers/scorer_list.h"
#include "stats/form.h"
#include "stats/runs.h"
#include "tables/cross_table.h"
#include "tables/table_computation.h"
#include "tables/table_rows.h"

namespace kelvaro {
namespace {

const char* const StyleSheet = "stil.css";

// The stylesheet: readable on a phone, the tables in boxes that scroll
// sideways rather than widen the page.
const char* const StyleText = R"(*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font-family:"DejaVu Sans",Verdana,sans-serif;font-size:16px;line-height:1.4;color:#1a1a1a;background:#f4f5f7}
header{background:#0b3d2e;color:#fff;padding:.8em 1em}
header h1{margin:0;font-size:1.4em;overflow-wrap:anywhere}
header p{margin:.2em 0 0;font-size:.9em;opacity:.85}
nav{background:#fff;border-bottom:1px solid #d5d9de;padding:.5em 1em}
nav ul{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap;gap:.3em .9em}
nav li{margin:0}
nav a{color:#0b3d2e}
nav .spieltage{margin-top:.4em;gap:.2em .5em;font-size:.9em}
nav a[aria-current]{font-weight:bold;color:#b00000}
main{max-width:70em;margin:0 auto;padding:1em}
main a{color:#0b3d2e}
h2{font-size:1.2em;margin:1.2em 0 .5em}
section{background:#fff;border:1px solid #d5d9de;border-radius:6px;padding:.6em .8em;margin:0 0 1em}
.rollbar{overflow-x:auto;max-width:100%}
table{border-collapse:collapse;font-variant-numeric:tabular-nums;white-space:nowrap}
th,td{padding:.25em .5em;border-bottom:1px solid #e3e6ea;text-align:right}
th{background:#eef1f4;font-weight:600}
td.name,th.name{text-align:left}
td.mitte,th.mitte{text-align:center}
tr.oben td{background:#eaf6ee}
tr.unten td{background:#fbecec}
.sieg{color:#008000}
.remis{color:#0000bc}
.niederlage{color:#bc0000}
td.selbst{background:#c0c0c0}
.hoch{color:#008000}
.runter{color:#bc0000}
.kreuz td,.kreuz th{padding:.25em .35em;text-align:center}
.kreuz td.name{text-align:left}
figure{margin:0}
svg{display:block;width:100%;height:auto;max-width:60em}
svg polyline:hover{stroke-width:6}
figcaption{font-size:.9em;color:#555;margin-top:.4em}
footer{text-align:center;font-size:.8em;color:#666;padding:1em}
@media (max-width:40em){body{font-size:14px}main{padding:.5em}section{padding:.4em .3em}th,td{padding:.2em .3em}}
)";

std::string Escape(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Unpadded(const std::string& name) {
  const size_t end = name.find_last_not_of(". ");
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// A team's name for the pages: UTF-8, escaped, without the padding dots.
std::string TeamHtml(const Season& s, int team) { return Escape(Cp850ToUtf8(Unpadded(s.TeamName[team]))); }

// "1. Bundesliga 2019/20" from the league's name and "19_20".
std::string SeasonHeading(const Season& s) {
  std::string league = Cp850ToUtf8(s.LeagueTitle);
  const size_t blank = league.rfind(' ');
  if (blank != std::string::npos) league.resize(blank);
  std::string years = s.SeasonText;
  // The Bundesliga began in 1963; a two-digit year from 60 on is of the last century.
  if (years.size() == 5)
    years = (years.compare(0, 2, "60") >= 0 ? "19" : "20") + years.substr(0, 2) + "/" + years.substr(3, 2);
  return Escape(league + " " + years);
}

// "am 08.11.2019", empty while the date is not known.
std::string DateText(const Season& s, int md) {
  const std::string& date = s.MatchdayDate[md];
  if (date.find('x') != std::string::npos || date.find_first_not_of(' ') == std::string::npos) return std::string();
  return "am " + Escape(Cp850ToUtf8(date));
}

struct PageLink {
  std::string File;
  std::string Title;
};

// What every page shares: the head, the links to every page and the foot.
class SiteLayout {
 public:
  explicit SiteLayout(const Season& s) : m_s(s), m_heading(SeasonHeading(s)) {}

  std::string page(const std::string& file, const std::string& title, const std::string& body) const {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        title + " – " + m_heading + "</title>\n<link rel=\"stylesheet\" href=\"" + StyleSheet +
        "\">\n</head>\n<body>\n<header>\n<h1>" + m_heading + "</h1>\n<p>" + title + "</p>\n</header>\n" +
        navigation(file) + "<main>\n" + body + "</main>\n<footer>Geschrieben mit Kelvaro</footer>\n</body>\n</html>\n";
    return html;
  }

 private:
  std::string link(const std::string& current, const std::string& file, const std::string& text) const {
    const std::string mark = file == current ? " aria-current=\"page\"" : "";
    return "<li><a href=\"" + file + "\"" + mark + ">" + text + "</a></li>";
  }

  std::string navigation(const std::string& current) const {
    static const PageLink pages[] = {
        {"index.html", "Tabelle"},    {"kreuztabelle.html", "Kreuztabelle"}, {"serien.html", "Serien"},
        {"form.html", "Formtabelle"}, {"torschuetzen.html", "Torschützen"},  {"verlauf.html", "Tabellenverlauf"}};
    std::string nav = "<nav aria-label=\"Seiten\">\n<ul>";
    for (const PageLink& p : pages) nav += link(current, p.File, p.Title);
    nav += "</ul>\n<ul class=\"spieltage\"><li>Spieltage:</li>";
    for (int md = 0; md < m_s.MatchdayCount; ++md) nav += link(current, MatchdayPageName(md), str(md + 1));
    nav += "</ul>\n</nav>\n";
    return nav;
  }

  const Season& m_s;
  std::string m_heading;
};

std::string Section(const std::string& heading, const std::string& content) {
  return "<section>\n<h2>" + heading + "</h2>\n" + content + "</section>\n";
}

std::string Scrolling(const std::string& table) { return "<div class=\"rollbar\">\n" + table + "</div>\n"; }

// The overall table of a computed season; with `previous` the place after the matchday before.
std::string TableHtml(const Season& s, bool previous) {
  std::string html =
      "<table>\n<thead><tr><th>Pl.</th>" +
      std::string(previous ? "<th title=\"Platz am Spieltag davor\">Vorher</th>" : "") +
      "<th "
      "class=\"name\">Mannschaft</th><th>Sp.</th><th>Tore</th><th>Diff.</th><th>Punkte</th></tr></thead>\n<tbody>\n";
  const bool three = s.threePoints();
  int shown = 0;
  for (int p = 0; p < s.TeamCount; ++p) {
    const int team = TeamAt(s, Overall, p);
    if (!IsClubTeam(s, team)) continue;
    ++shown;
    const TableStats& t = s.Stats[Overall][team];
    html += "<tr><td>" + str(shown) + ".</td>";
    if (previous) {
      const int before = PreviousPlace(s, team);
      const int now = s.Position[team][std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1)] + 1;
      const std::string trend = before > now ? " class=\"hoch\"" : before < now ? " class=\"runter\"" : "";
      html += "<td" + trend + ">" + str(before) + ".</td>";
    }
    const std::string points = three ? str(t.PointsPlus) : str(t.PointsPlus) + ":" + str(t.PointsMinus);
    html += "<td class=\"name\">" + TeamHtml(s, team) + "</td><td>" + str(GamesPlayed(s, Overall, team)) + "</td><td>" +
            str(t.GoalsFor) + ":" + str(t.GoalsAgainst) + "</td><td>" +
            str(static_cast<int>(t.GoalsFor) - static_cast<int>(t.GoalsAgainst)) + "</td><td>" + points +
            "</td></tr>\n";
  }
  return Scrolling(html + "</tbody>\n</table>\n");
}

// The games of a matchday with their results, an unplayed one with "-:-".
std::string GamesHtml(const Season& s, int md) {
  std::string html =
      "<table>\n<thead><tr><th class=\"name\">Heim</th><th class=\"name\">Gast</th><th class=\"mitte\">Ergebnis</th>"
      "<th class=\"mitte\">Halbzeit</th></tr></thead>\n<tbody>\n";
  for (int g = 0; g < s.GamesPerMatchday; ++g) {
    const int home = s.Fixture[md][2 * g];
    const int away = s.Fixture[md][2 * g + 1];
    if (!IsClubTeam(s, home) || !IsClubTeam(s, away)) continue;
    CrossCell cell;
    cell.Matchday = md;
    cell.HomeGoals = s.Goals[md][home];
    cell.AwayGoals = s.Goals[md][away];
    cell.HomeHalfTime = s.HalfTimeGoals[md][home];
    cell.AwayHalfTime = s.HalfTimeGoals[md][away];
    const uint8_t outcome = CrossOutcome(cell);
    const std::string colour = outcome == 's'   ? " sieg"
                               : outcome == 'u' ? " remis"
                               : outcome == 'n' ? " niederlage"
                                                : "";
    html += "<tr><td class=\"name\">" + TeamHtml(s, home) + "</td><td class=\"name\">" + TeamHtml(s, away) +
            "</td><td class=\"mitte" + colour + "\">" + (cell.played() ? CrossResult(cell) : std::string("-:-")) +
            "</td><td class=\"mitte\">" + CrossHalfTime(cell) + "</td></tr>\n";
  }
  return Scrolling(html + "</tbody>\n</table>\n");
}

std::string MatchdayHeading(const Season& s, int md) {
  const std::string date = DateText(s, md);
  return "<a href=\"" + MatchdayPageName(md) + "\">" + str(md + 1) + ". Spieltag</a>" +
         (date.empty() ? "" : " " + date);
}

std::string IndexPage(const SiteLayout& layout, const Season& s) {
  const int current = s.CurrentMatchday;
  std::string body = Section("Tabelle nach dem " + str(current + 1) + ". Spieltag", TableHtml(s, true));
  body += Section("Letzter Spieltag: " + MatchdayHeading(s, current), GamesHtml(s, current));
  if (current + 1 < s.MatchdayCount)
    body += Section("Nächster Spieltag: " + MatchdayHeading(s, current + 1), GamesHtml(s, current + 1));
  else
    body += Section("Nächster Spieltag", "<p>Die Saison ist zu Ende.</p>\n");
  return layout.page("index.html", "Tabelle", body);
}

std::string MatchdayPage(const SiteLayout& layout, const Season& s, Season& working, int md) {
  std::string body =
      Section("Ergebnisse " + (DateText(s, md).empty() ? std::string() : DateText(s, md)), GamesHtml(s, md));
  if (md <= s.CurrentMatchday) {
    working.CurrentMatchday = static_cast<uint8_t>(md);
    ComputeTableStats(working);
    body += Section("Tabelle nach dem " + str(md + 1) + ". Spieltag", TableHtml(working, false));
  } else {
    body += Section("Tabelle", "<p>Die Tabelle folgt, wenn der Spieltag gespielt ist.</p>\n");
  }
  std::string steps = "<p>";
  if (md > 0) steps += "<a href=\"" + MatchdayPageName(md - 1) + "\">« " + str(md) + ". Spieltag</a> ";
  if (md + 1 < s.MatchdayCount)
    steps += "<a href=\"" + MatchdayPageName(md + 1) + "\">" + str(md + 2) + ". Spieltag »</a>";
  body += steps + "</p>\n";
  return layout.page(MatchdayPageName(md), str(md + 1) + ". Spieltag", body);
}

std::string CrossTablePage(const SiteLayout& layout, const Season& s) {
  const CrossTable table = BuildCrossTable(s);
  const std::vector<std::string> shortNames = ShortTeamNames(s, table.Teams);
  std::string html = "<table class=\"kreuz\">\n<thead><tr><th class=\"name\">Heim \\ Gast</th>";
  for (int c = 0; c < table.size(); ++c)
    html += "<th title=\"" + TeamHtml(s, table.Teams[c]) + "\">" + Escape(Cp850ToUtf8(shortNames[c])) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (int r = 0; r < table.size(); ++r) {
    html += "<tr><td class=\"name\">" + str(r + 1) + ". " + TeamHtml(s, table.Teams[r]) + "</td>";
    for (int c = 0; c < table.size(); ++c) {
      if (r == c) {
        html += "<td class=\"selbst\"></td>";
        continue;
      }
      const CrossCell& cell = table.cell(r, c);
      const uint8_t outcome = CrossOutcome(cell);
      const std::string colour = outcome == 's'   ? " class=\"sieg\""
                                 : outcome == 'u' ? " class=\"remis\""
                                 : outcome == 'n' ? " class=\"niederlage\""
                                                  : "";
      std::string title;
      if (cell.Matchday >= 0) {
        const std::string date = DateText(s, cell.Matchday);
        title = " title=\"" + str(cell.Matchday + 1) + ". Spieltag" + (date.empty() ? "" : " " + date) +
                (cell.played() ? ", Halbzeit " + CrossHalfTime(cell) : std::string()) + "\"";
      }
      html += "<td" + colour + title + ">" + CrossResult(cell) + "</td>";
    }
    html += "</tr>\n";
  }
  html += "</tbody>\n</table>\n";
  const std::string note =
      "<p>Zeilen: Heimmannschaft, Spalten: Gastmannschaft, beide in der Reihenfolge der Tabelle. Grün ein Heimsieg, "
      "blau ein Remis, rot eine Heimniederlage; X:0 und 0:X am grünen Tisch gewertet.</p>\n";
  return layout.page("kreuztabelle.html", "Kreuztabelle", Section("Kreuztabelle", note + Scrolling(html)));
}

std::string RunsPage(const SiteLayout& layout, const Season& s) {
  const SeasonRuns runs = ComputeRuns(s);
  std::string leaders = "<ul>\n";
  for (int kind = 0; kind < RunKinds; ++kind)
    leaders += "<li>" + Escape(Cp850ToUtf8(RunLeaderLine(s, runs, kind))) + "</li>\n";
  leaders += "</ul>\n";
  std::string html = "<table>\n<thead><tr><th>Pl.</th><th class=\"name\">Mannschaft</th>";
  for (const char* name : RunKindNames()) html += "<th>" + Escape(name) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < runs.Teams.size(); ++i) {
    const TeamRuns& t = runs.Teams[i];
    html += "<tr><td>" + str(static_cast<long>(i) + 1) + ".</td><td class=\"name\">" + TeamHtml(s, t.Team) + "</td>";
    for (int kind = 0; kind < RunKinds; ++kind) {
      const Run& longest = t.Longest[kind];
      html += "<td title=\"" + Escape(RunMatchdays(longest)) + "\">" + str(longest.Games) + " <small>(" +
              str(t.Current[kind].Games) + ")</small></td>";
    }
    html += "</tr>\n";
  }
  html += "</tbody>\n</table>\n";
  const std::string note =
      "<p>Je Mannschaft die längste Serie bis zum " + str(runs.LastMatchday + 1) +
      ". Spieltag, in Klammern die Serie, die noch läuft. Am grünen Tisch gewertete Spiele zählen als Sieg und "
      "Niederlage ohne Tore.</p>\n";
  return layout.page(
      "serien.html", "Serien",
      Section("Die längsten Serien", leaders) + Section("Serien aller Mannschaften", note + Scrolling(html)));
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FormPage(const SiteLayout& layout, const Season& s) {
  const int md = FormTableMatchday(s);
  const FormTable form = BuildFormTable(s, FormParameters{}, md, s.RecentSpan);
  std::string html =
      "<table>\n<thead><tr><th>Rang</th><th class=\"name\">Mannschaft</th><th>Formpunkte</th></tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < form.Form.FormOrder.size(); ++i) {
    const int team = form.Form.FormOrder[i];
    if (!IsClubTeam(s, team)) continue;
    html += "<tr><td>" + str(form.Ranks[i]) + ".</td><td class=\"name\">" + TeamHtml(s, team) + "</td><td>" +
            str(form.Form.FormPoints[i]) + "</td></tr>\n";
  }
  html += "</tbody>\n</table>\n";
  std::string tips =
      "<table>\n<thead><tr><th class=\"name\">Heim</th><th class=\"name\">Gast</th><th>Differenz</th>"
      "<th class=\"mitte\">Tip</th><th class=\"mitte\">Tendenz</th></tr></thead>\n<tbody>\n";
  for (const TippedGame& g : form.Tips.Games) {
    if (!IsClubTeam(s, g.Home) || !IsClubTeam(s, g.Away)) continue;
    tips += "<tr><td class=\"name\">" + TeamHtml(s, g.Home) + "</td><td class=\"name\">" + TeamHtml(s, g.Away) +
            "</td><td>" + str(g.Difference) + "</td><td class=\"mitte\">" + Trimmed(g.Tip.Tip) +
            "</td><td class=\"mitte\">" + Trimmed(g.Tip.Tendency) + "</td></tr>\n";
  }
  tips += "</tbody>\n</table>\n";
  const std::string spanText = form.Span == 0   ? std::string("allen Spieltagen")
                               : form.Span == 1 ? std::string("dem letzten Spieltag")
                                                : "den letzten " + str(form.Span) + " Spieltagen";
  return layout.page(
      "form.html", "Formtabelle",
      Section("Formtabelle vor dem " + str(md + 1) + ". Spieltag, aus " + spanText, Scrolling(html)) +
          Section("Tips für den " + str(md + 1) + ". Spieltag",
                  "<p>1 Heimsieg, 0 Unentschieden, 2 Auswärtssieg; die Tendenz in Zehnteln.</p>\n" + Scrolling(tips)));
}

std::string ScorerRows(Season& working, ScorerSection section) {
  SortSection(working, section);
  RankSection(working, section);
  const int base = section == ScorerSection::Scorers ? 0 : OwnGoalBase;
  const int count = section == ScorerSection::Scorers ? working.ScorerCount : working.OwnGoalCount;
  std::string rows;
  for (int i = base; i < base + count; ++i) {
    const ScorerEntry& e = working.Scorers[i];
    const std::string name = Trimmed(e.Name.substr(0, e.NameLength));
    rows += "<tr><td>" + Escape(Trimmed(e.Place)) + ".</td><td class=\"name\">" + Escape(Cp850ToUtf8(name)) +
            "</td><td class=\"name\">" + (e.Team < working.TeamCount ? TeamHtml(working, e.Team) : std::string()) +
            "</td><td>" + str(e.Goals) + "</td></tr>\n";
  }
  return rows;
}

std::string ScorerPage(const SiteLayout& layout, const Season& s) {
  Season working = s;
  const std::string head =
      "<table>\n<thead><tr><th>Pl.</th><th class=\"name\">Name</th><th class=\"name\">Verein</th><th>Tore</th></tr>"
      "</thead>\n<tbody>\n";
  std::string body;
  const std::string scorers = ScorerRows(working, ScorerSection::Scorers);
  body += Section("Torschützen", scorers.empty() ? "<p>Die Liste ist noch leer.</p>\n"
                                                 : Scrolling(head + scorers + "</tbody>\n</table>\n"));
  const std::string ownGoals = ScorerRows(working, ScorerSection::OwnGoals);
  if (!ownGoals.empty()) body += Section("Eigentore", Scrolling(head + ownGoals + "</tbody>\n</table>\n"));
  return layout.page("torschuetzen.html", "Torschützen", body);
}

// The colour of the n-th curve: hues a golden angle apart, so that teams
// next to each other in the table never share a hue, dark enough to read on white.
std::string CurveColour(int n) {
  char colour[32];
  std::snprintf(colour, sizeof colour, "hsl(%d,75%%,%d%%)", static_cast<int>(n * 137.508) % 360, n % 2 ? 33 : 42);
  return colour;
}

// Every team's place after each matchday up to the current one: one line
// per team over the matchdays, place 1 at the top, the names at the right
// in the order of the current table.
std::string CurvesSvg(const Season& s) {
  std::vector<int> teams;
  for (int p = 0; p < s.TeamCount; ++p)
    if (IsClubTeam(s, TeamAt(s, Overall, p))) teams.push_back(TeamAt(s, Overall, p));
  const int count = static_cast<int>(teams.size());
  const int last = std::min<int>(s.CurrentMatchday, s.MatchdayCount - 1);
  const int left = 36, right = 200, top = 16, rowHeight = 22;
  const int width = 960;
  const int height = top + std::max(count - 1, 1) * rowHeight + 40;
  const int plotWidth = width - left - right;
  const auto x = [&](int md) { return left + (last > 0 ? md * plotWidth / last : plotWidth / 2); };
  const auto y = [&](int place) { return top + place * rowHeight; };
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + str(width) + " " + str(height) +
      "\" role=\"img\" aria-labelledby=\"verlauf-titel\">\n<title id=\"verlauf-titel\">Tabellenplätze "
      "aller Mannschaften nach jedem Spieltag</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  svg += "<g stroke=\"#e3e6ea\" stroke-width=\"1\">\n";
  for (int p = 0; p < count; ++p)
    svg += "<line x1=\"" + str(left) + "\" y1=\"" + str(y(p)) + "\" x2=\"" + str(left + plotWidth) + "\" y2=\"" +
           str(y(p)) + "\"/>\n";
  svg += "</g>\n<g font-size=\"12\" fill=\"#555\" font-family=\"sans-serif\">\n";
  for (int p = 0; p < count; ++p)
    svg +=
        "<text x=\"" + str(left - 8) + "\" y=\"" + str(y(p) + 4) + "\" text-anchor=\"end\">" + str(p + 1) + "</text>\n";
  for (int md = 0; md <= last; ++md)
    if (md == 0 || md == last || (md + 1) % 5 == 0)
      svg += "<text x=\"" + str(x(md)) + "\" y=\"" + str(y(count - 1) + 26) + "\" text-anchor=\"middle\">" +
             str(md + 1) + "</text>\n";
  svg += "<text x=\"" + str(left + plotWidth / 2) + "\" y=\"" + str(height - 2) +
         "\" text-anchor=\"middle\">Spieltag</text>\n</g>\n<g fill=\"none\" stroke-width=\"2.5\" "
         "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
  for (int i = count - 1; i >= 0; --i) {
    const int team = teams[i];
    svg += "<polyline stroke=\"" + CurveColour(i) + "\" points=\"";
    for (int md = 0; md <= last; ++md)
      svg += (md ? " " : "") + str(x(md)) + "," + str(y(std::min<int>(s.Position[team][md], count - 1)));
    svg += "\"><title>" + TeamHtml(s, team) + "</title></polyline>\n";
  }
  svg += "</g>\n<g font-size=\"13\" font-family=\"sans-serif\">\n";
  for (int i = 0; i < count; ++i) {
    const int team = teams[i];
    const int place = std::min<int>(s.Position[team][last], count - 1);
    svg += "<text x=\"" + str(left + plotWidth + 10) + "\" y=\"" + str(y(place) + 4) + "\" fill=\"" + CurveColour(i) +
           "\">" + str(place + 1) + ". " + TeamHtml(s, team) + "</text>\n";
  }
  return svg + "</g>\n</svg>\n";
}

std::string CurvesPage(const SiteLayout& layout, const Season& s) {
  const std::string figure = "<figure>\n" + CurvesSvg(s) +
                             "<figcaption>Der Tabellenplatz jeder Mannschaft nach jedem Spieltag bis zum " +
                             str(s.CurrentMatchday + 1) +
                             ". Spieltag; der Zeiger über einer Linie nennt die Mannschaft.</figcaption>\n</figure>\n";
  return layout.page("verlauf.html", "Tabellenverlauf", Section("Tabellenverlauf", figure));
}

}  // namespace

std::string MatchdayPageName(int md) {
  char name[32];
  std::snprintf(name, sizeof name, "spieltag-%02d.html", md + 1);
  return name;
}

bool IsMatchdayPageName(const std::string& name) {
  const std::string head = "spieltag-";
  const std::string tail = ".html";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<SiteFile> BuildSite(const Season& original, std::string* problem) {
  Season s = original;
  if (s.MatchdayCount == 0 || s.TeamCount < 2) return {};
  if (s.CurrentMatchday >= s.MatchdayCount) s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  DeriveMatchdayValues(s);
  // Every matchday page's table counts fewer games than this one, so when it fits they all do.
  if (!ComputeTableStats(s, problem)) return {};
  const SiteLayout layout(s);
  std::vector<SiteFile> files;
  files.push_back({StyleSheet, StyleText});
  files.push_back({"index.html", IndexPage(layout, s)});
  Season working = s;
  for (int md = 0; md < s.MatchdayCount; ++md)
    files.push_back({MatchdayPageName(md), MatchdayPage(layout, s, working, md)});
  files.push_back({"kreuztabelle.html", CrossTablePage(layout, s)});
  files.push_back({"serien.html", RunsPage(layout, s)});
  files.push_back({"form.html", FormPage(layout, s)});
  files.push_back({"torschuetzen.html", ScorerPage(layout, s)});
  files.push_back({"verlauf.html", CurvesPage(layout, s)});
  return files;
}

bool WriteSite(const Season& s, const std::string& folder, SiteWritten& written, std::string& error) {
  written = SiteWritten{};
  std::string problem;
  const std::vector<SiteFile> files = BuildSite(s, &problem);
  if (files.empty()) {
    error = problem.empty() ? "Die Saison hat keinen Spielplan: es gibt keine Website zu schreiben." : problem;
    return false;
  }
  std::string base = folder.empty() ? std::string("./") : folder;
  if (base.back() != '/') base += '/';
  std::error_code ec;
  const std::string named = base.size() > 1 ? base.substr(0, base.size() - 1) : base;
  if (PathExists(named) && !FolderExists(named)) {
    error = named + " ist kein Ordner.";
    return false;
  }
  if (!FolderExists(base) && !std::filesystem::create_directories(base, ec)) {
    error = "Der Ordner " + base + " ließ sich nicht anlegen (" + ec.message() + ").";
    return false;
  }
  // A page that stands as it would be written keeps its file (and its time).
  std::vector<FileToWrite> changed;
  for (const SiteFile& file : files) {
    std::string stored;
    if (ReadWholeFile(base + file.Name, stored, file.Bytes.size()) == ReadResult::Ok && stored == file.Bytes) continue;
    changed.push_back({base + file.Name, file.Bytes});
  }
  if (!WriteFilesAtomic(changed, error)) return false;
  written.Files = static_cast<int>(changed.size());
  written.Unchanged = static_cast<int>(files.size() - changed.size());
  // Pages of matchdays the season no longer has; nothing else goes.
  std::vector<std::string> stale;
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsMatchdayPageName(name) || !entry.is_regular_file(ec)) continue;
    const bool current = std::any_of(files.begin(), files.end(), [&](const SiteFile& f) { return f.Name == name; });
    if (!current) stale.push_back(name);
  }
  for (const std::string& name : stale) {
    if (!std::filesystem::remove(base + name, ec)) {
      error = "Die alte Seite " + base + name + " ließ sich nicht löschen (" + ec.message() + ").";
      return false;
    }
    ++written.RemovedPages;
  }
  return true;
}

}  // namespace kelvaro
