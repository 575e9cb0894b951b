// kelvaro-tool forecast and ratings: the forecast of a season's final table
// from the clubs' ratings over the seasons of a data folder, and those
// ratings themselves.
#include <algorithm>
#include <cstdio>
#include <string>

#include "league/codepage.h"
#include "league/files.h"
#include "league/leagues.h"
#include "stats/forecast.h"
#include "stats/ratings.h"
#include "tool/commands.h"
#include "tool/open_formats.h"

namespace kelvaro::tool {
namespace {

// The upper limit for --runs; zero is refused separately.
constexpr int MaxRuns = 1000000;

// Data-folder paths are joined with file names directly, so a given folder gets a trailing slash;
// an empty string stays empty.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Digits only, within 0..max.
bool ParseWhole(const std::string& text, unsigned long long max, unsigned long long& value) {
  // Twenty digits is the length of the largest unsigned 64-bit value; longer text fails before any
  // arithmetic.
  if (text.empty() || text.size() > 20) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const unsigned long long digit = static_cast<unsigned long long>(c - '0');
    // Checks before multiplying that value * 10 + digit stays within max, so the sum can never
    // wrap: with max 1000000, "1000000" passes (100000 is not above 1000000 / 10) while "1000001"
    // fails (100000 is above 999999 / 10).
    if (value > (max - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

// Formats with a fixed number of decimals, optionally always showing the sign: Fixed(3.25, 1,
// true) gives "+3.2" or "+3.3" as printf rounds.
std::string Fixed(double value, int decimals, bool sign = false) {
  char text[32];
  // The ".*" takes decimals as the precision argument.
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
  // A value that rounds to zero shows no sign of its own.
  if (std::string(text) == "-0.0" || std::string(text) == "-0") return text + 1;
  // A result of "-0.0" or "-0" skips its first character and becomes "0.0" or "0".
  return text;
}

// Turns a chance from 0 to 1 into a percentage with one decimal: 0.1234 gives "12.3".
std::string Percent(double chance) { return Fixed(100.0 * chance, 1); }

// The name as the screen shows it: padded with blanks to 15 characters.
std::string PaddedName(const std::string& teamName) {
  // The padding is cut and the name refilled with blanks in the stored code page, so the 15 bytes
  // are 15 characters on screen before the conversion to UTF-8.
  std::string name = WithoutPadding(teamName);
  // A longer name is cut to 15 characters.
  name.resize(15, ' ');
  return Cp850ToUtf8(name);
}

// BandTitle(1, 1) gives "Platz 1", BandTitle(1, 4) gives "Platz 1-4".
std::string BandTitle(int first, int last) {
  return first == last ? "Platz " + std::to_string(first)
                       : "Platz " + std::to_string(first) + "-" + std::to_string(last);
}

std::string TextReport(const Season& s, const Forecast& f) {
  // CurrentMatchday counts from 0, so it is shown plus one.
  std::string out = "Prognose " + Cp850ToUtf8(s.LeagueTitle) + " nach dem " + std::to_string(s.CurrentMatchday + 1) +
                    ". Spieltag: " + std::to_string(f.RemainingGames) + " offene Spiele, " + std::to_string(f.Runs) +
                    " Durchläufe, Startwert " + std::to_string(f.Seed) + "\n\n";
  // The heading of the top-group column shows how many places that group spans.
  const std::string top = BandTitle(1, f.Bands.TopPlaces);
  const std::string down = "Abstieg";
  char line[256];
  // The widths here match the row format below so the headings stand over their columns.
  std::snprintf(line, sizeof line, "Pl. %-15s %6s %6s %7s %8s %10s %8s  %s\n", "Mannschaft", "Wert", "Punkte",
                "Tordiff", "Meister", top.c_str(), down.c_str(), "wahrscheinlich");
  out += line;
  for (const TeamForecast& row : f.Teams) {
    // Places are stored from 0 and shown from 1; the rating has no decimals, the goal difference
    // always shows its sign.
    std::snprintf(line, sizeof line, "%2d. %s %6.0f %6s %7s %6s %% %8s %% %6s %%  %d.\n", row.CurrentPlace + 1,
                  PaddedName(row.Name).c_str(), row.Rating, Fixed(row.ExpectedPoints, 1).c_str(),
                  Fixed(row.ExpectedGoalDifference, 1, true).c_str(), Percent(row.Champion).c_str(),
                  Percent(row.Top).c_str(), Percent(row.Relegation).c_str(), row.MostLikelyPlace + 1);
    out += line;
  }
  return out;
}

// One line per team in the forecast's order: plain name, expected points and goal difference with
// one decimal, then one percentage for each place from first to last.
std::string TabSeparated(const Forecast& f) {
  std::string out;
  for (const TeamForecast& row : f.Teams) {
    out += Cp850ToUtf8(WithoutPadding(row.Name)) + "\t" + Fixed(row.ExpectedPoints, 1) + "\t" +
           Fixed(row.ExpectedGoalDifference, 1);
    for (double chance : row.PlaceChance) out += "\t" + Percent(chance);
    out += "\n";
  }
  return out;
}

// Marks already formatted text as a JSON number, so its decimals stay exactly as Fixed wrote them.
Value Number(const std::string& text) { return {Value::Kind::Number, text}; }

// The header fields describe the whole forecast; each team row carries the same figures as the
// text report, with two decimals for points and goal difference.
std::string Json(const Season& s, const Forecast& f) {
  const std::vector<std::string> columns = {"platz",   "name",   "wertung", "punkte", "tordifferenz",
                                            "meister", "spitze", "abstieg", "plaetze"};
  std::vector<Row> rows;
  for (const TeamForecast& row : f.Teams) {
    std::string places = "[";
    // The place chances are built as one array text, "[12.3, 4.5, ...]", and written as a raw
    // number value.
    for (size_t p = 0; p < row.PlaceChance.size(); ++p) places += (p ? ", " : "") + Percent(row.PlaceChance[p]);
    places += "]";
    rows.push_back({Value::Number(row.CurrentPlace + 1), Value::Text(Cp850ToUtf8(WithoutPadding(row.Name))),
                    Number(Fixed(row.Rating, 1)), Number(Fixed(row.ExpectedPoints, 2)),
                    Number(Fixed(row.ExpectedGoalDifference, 2)), Number(Percent(row.Champion)),
                    Number(Percent(row.Top)), Number(Percent(row.Relegation)), Number(places)});
  }
  // The seed goes in as its exact decimal digits rather than through Value::Number.
  return JsonTable({{"liga", Value::Text(Cp850ToUtf8(s.LeagueTitle))},
                    {"spieltag", Value::Number(s.CurrentMatchday + 1)},
                    {"offene_spiele", Value::Number(f.RemainingGames)},
                    {"durchlaeufe", Value::Number(f.Runs)},
                    {"startwert", Number(std::to_string(f.Seed))},
                    {"spitze_plaetze", Value::Number(f.Bands.TopPlaces)},
                    {"abstieg_plaetze", Value::Number(f.Bands.RelegationPlaces)}},
                   "mannschaften", columns, rows);
}

}  // namespace

// Checks every option before reading a file, loads the season, optionally rolls it back to an
// earlier matchday, then runs the forecast over the data folder and writes it in the chosen
// format.
int ForecastCommand(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--data", "--runs", "--seed", "--format", "--matchday"}, line);
  if (!wrong.empty()) return UsageError("forecast", wrong);
  if (line.Files.size() != 1) return UsageError("forecast", "forecast erwartet genau eine Saisondatei.");
  const std::string format = line.value("--format", "text");
  if (format != "text" && format != "tsv" && format != "json")
    return UsageError("forecast", "unbekanntes Format " + format + " (text, tsv oder json).");
  ForecastOptions options;
  unsigned long long number = 0;
  if (line.has("--runs")) {
    // Zero passes ParseWhole, so it is refused here; above 1000000 fails inside ParseWhole.
    if (!ParseWhole(line.value("--runs"), MaxRuns, number) || number == 0)
      return UsageError("forecast", "--runs erwartet eine Zahl von Durchläufen (1 bis 1000000).");
    // The cast is exact, as the value is at most MaxRuns.
    options.Runs = static_cast<int>(number);
  }
  if (line.has("--seed")) {
    // Any value from 0 to the largest unsigned 64-bit number is a valid seed.
    if (!ParseWhole(line.value("--seed"), ~0ULL, number))
      return UsageError("forecast", "--seed erwartet eine ganze Zahl ab 0.");
    options.Seed = number;
  }
  // The number's form is checked before the file is read, its range after.
  int matchday = 0;
  // Only the form and a generous bound are checked here; the season's real number of matchdays is
  // known only after loading.
  if (line.has("--matchday") && !ParseNumber(line.value("--matchday"), 1, 9999, matchday))
    return UsageError("forecast", "--matchday erwartet die Nummer eines Spieltags (1, 2, …).");
  // A given folder must exist; the default folder is not checked here, and the forecast runs with
  // whatever it finds.
  const std::string folder = line.has("--data") ? WithSlash(line.value("--data")) : DefaultDataFolder();
  if (line.has("--data") && !FolderExists(folder)) return Fail("Den Ordner " + folder + " gibt es nicht.");

  Season s;
  int status = Done;
  // LoadOrFail has already printed the reason and set the status.
  if (!LoadOrFail(line.Files[0], s, status)) return status;
  // A season without teams or without a first fixture cannot be played out.
  if (s.TeamCount < 2 || s.Fixture[0][0] == NoTeam)
    return Fail("Die Datei " + line.Files[0] + " hat keinen Spielplan.");
  // A current matchday past the season's end is pulled back to the last one, so the report's "nach
  // dem N. Spieltag" stays within the season.
  if (s.CurrentMatchday >= s.MatchdayCount) s.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
  if (line.has("--matchday")) {
    // The forecast as it stood after that matchday: later results are
    // ignored by the table and by the ratings alike.
    if (matchday > s.MatchdayCount)
      return UsageError("forecast", "Die Saison " + line.Files[0] + " hat die Spieltage 1 bis " +
                                        std::to_string(s.MatchdayCount) + " (--matchday " + line.value("--matchday") +
                                        ").");
    // Replaces the season with its state after that matchday before the forecast, so both the
    // table and the ratings see only earlier results.
    s = SeasonAfterMatchday(s, matchday);
  }

  // Seasons the forecast could not count come back in NotCounted and turn the exit status to
  // Failed after the output.
  const Forecast f = ForecastFromFolder(s, folder, options);
  if (!f.Problem.empty()) return Fail(f.Problem);
  // Text is the default; "tsv" and "json" were validated above.
  return WriteCountedOutput(format == "tsv"    ? TabSeparated(f)
                            : format == "json" ? Json(s, f)
                                               : TextReport(s, f),
                            f.NotCounted);
}

// Rates every club over all season files in the folder and lists them from strongest to weakest,
// optionally only the clubs of one league's newest season.
int Ratings(const std::vector<std::string>& args) {
  Arguments line;
  const std::string wrong = ParseArguments(args, {"--data", "--league"}, line);
  if (!wrong.empty()) return UsageError("ratings", wrong);
  // Ratings take only options, so any file word is an error.
  if (!line.Files.empty()) return UsageError("ratings", "ratings erwartet keine Datei.");
  const std::string code = UpperLeagueCode(line.value("--league"));
  // Without --league the code is empty and every club is listed.
  if (line.has("--league") && !FindLeague(code)) return UsageError("ratings", "unbekanntes Ligakürzel " + code + ".");
  // The number's form is checked before the file is read, its range after.
  int matchday = 0;
  if (line.has("--matchday") && !ParseNumber(line.value("--matchday"), 1, 9999, matchday))
    return UsageError("forecast", "--matchday erwartet die Nummer eines Spieltags (1, 2, …).");
  const std::string folder = line.has("--data") ? WithSlash(line.value("--data")) : DefaultDataFolder();
  // Unlike forecast, the folder must exist even when it is the default.
  if (!FolderExists(folder)) return Fail("Den Ordner " + folder + " gibt es nicht.");

  const RatingBook book = BuildAllRatings(folder);
  // A folder with neither ratings nor skipped files held no season file at all.
  if (book.Rating.empty() && book.NotCounted.empty())
    return Fail("Im Ordner " + folder + " gibt es keine Saisondatei.");
  std::vector<std::pair<double, std::string>> ranked;
  // A league's clubs are those of its newest season: a club that left it
  // decades ago and was never seen again is no club of it today.
  const auto inLeague = [&](const std::string& club) {
    // A club belongs to the league only if it was last seen in that league and in the same season
    // as the league's newest one.
    const auto newest = book.LeagueLastSeason.find(code);
    return book.League.at(club) == code && newest != book.LeagueLastSeason.end() &&
           book.LastSeason.at(club) == newest->second;
  };
  // With an empty code every club is ranked.
  for (const auto& [club, rating] : book.Rating)
    if (code.empty() || inLeague(club)) ranked.emplace_back(rating, club);
  // Sorted by rating, highest first; ties share no rank, since the rank below simply counts up.
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string out;
  char text[128];
  int rank = 0;
  for (const auto& [rating, club] : ranked) {
    // The rank is counted per printed line, and the league shown is the one the club was last seen
    // in.
    std::snprintf(text, sizeof text, "%3d. %s %6.0f  %s\n", ++rank, PaddedName(club).c_str(), rating,
                  book.League.at(club).c_str());
    out += text;
  }
  // Skipped season files are reported after the list and make the exit status Failed.
  return WriteCountedOutput(out, book.NotCounted);
}

}  // namespace kelvaro::tool
