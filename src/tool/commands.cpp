/*
 * Holds the tool's command table and the helpers its commands share: lookup by name, usage texts,
 * error lines with their exit statuses, writing to the standard output, number and option parsing,
 * and finding the data folder. Each shown command's Run receives only the words after its name,
 * calls ParseArguments first and turns a non-empty answer into UsageError. It then reads its files
 * and ends with WriteStandardOutput or WriteCountedOutput, whose status becomes the process exit
 * status. Messages go to stderr, prefixed with the tool's name, so the standard output carries
 * nothing but results. The one table from Commands() feeds both FindCommand and ToolUsage, so a
 * command added there is found and listed in table order.
 */
#include "tool/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "league/files.h"
#include "league/season_file.h"

namespace kelvaro::tool {

// Each entry pairs a name with its synopsis line, its full help text and the function that runs
// it; the order of the entries is the order of the tool's usage and of the search in FindCommand.
const std::vector<Command>& Commands() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference and the Command pointers handed out by FindCommand stay valid.
  static const std::vector<Command> commands = {
      {"info", "  kelvaro-tool info DATEI\n",
       "Aufruf: kelvaro-tool info DATEI\n"
       "\n"
       "Zeigt, was die Saisondatei DATEI enthält: Liga, Saison, Titel, Mannschaften,\n"
       "Spieltage, den aktuellen Spieltag, die Punkteregel und die Torschützen.\n",
       Info},
      {"resave", "  kelvaro-tool resave DATEI NEUE-DATEI\n",
       "Aufruf: kelvaro-tool resave DATEI NEUE-DATEI\n"
       "\n"
       "Liest die Saisondatei DATEI und speichert sie als NEUE-DATEI, so wie das\n"
       "Programm sie speichert.\n",
       Resave},
      {"import",
       "  kelvaro-tool import DATEI.txt --league CODE [--season yy_yy] [--out ORDNER]\n"
       "                      [--awarded score|code] [--aliases NAMENSTABELLE] [--replace]\n",
       "Aufruf: kelvaro-tool import DATEI.txt --league CODE [--season yy_yy] [--out ORDNER]\n"
       "                           [--awarded score|code] [--aliases NAMENSTABELLE] [--replace]\n"
       "\n"
       "Liest eine Saison im football.txt-Format und schreibt die Saisondatei\n"
       "CODE_yy_yy.DAT.\n"
       "  --league CODE      das Ligakürzel (Buchstaben und Ziffern, z. B. 1, 2, RW)\n"
       "  --season yy_yy     die Saison (Vorgabe: die Jahre der Titelzeile)\n"
       "  --out ORDNER       der Ordner der Saisondatei (Vorgabe: der aktuelle Ordner)\n"
       "  --replace          eine Saisondatei, die es schon gibt (in welcher Schreibung\n"
       "                     auch immer), ersetzen; ohne --replace bleibt sie unberührt\n"
       "  --awarded score    am grünen Tisch gewertete Spiele mit ihrem Ergebnis (Vorgabe)\n"
       "  --awarded code     ... als X:0 für den Sieger, ohne Tore gezählt\n"
       "  --aliases DATEI    eine eigene Namenstabelle (Vorgabe: die eingebaute\n"
       "                     data/aliases.txt)\n",
       Import},
      {"table",
       "  kelvaro-tool table DATEI [--matchday N] [--recent N]\n"
       "                     [--format ascii|html|total-ascii|total-html|csv|json] [--out DATEI]\n",
       "Aufruf: kelvaro-tool table DATEI [--matchday N] [--recent N]\n"
       "                          [--format ascii|html|total-ascii|total-html|csv|json] [--out DATEI]\n"
       "\n"
       "Berechnet die Tabellen der Saisondatei DATEI wie das Programm und gibt sie\n"
       "als Tabellendatei aus: in UTF-8 auf die Standardausgabe oder mit --out\n"
       "Byte für Byte wie die Ausgabe des Programms (Windows-1252) in eine Datei.\n"
       "  --matchday N   die Tabellen nach dem N. Spieltag (Vorgabe: der aktuelle)\n"
       "  --recent N     die Tabelle der letzten N Spieltage (Vorgabe: wie im Programm)\n"
       "  --format F     ascii (Vorgabe), html, total-ascii oder total-html\n"
       "  --format csv   für Tabellenkalkulationen: je Tabelle und Mannschaft eine\n"
       "                 Zeile, die Spaltennamen in der ersten (UTF-8, RFC 4180)\n"
       "  --format json  dieselben Zeilen als JSON, mit Liga und Spieltag (UTF-8)\n"
       "  --out DATEI    in diese Datei schreiben\n",
       Table},
      {"results", "  kelvaro-tool results DATEI [--format csv|json] [--out DATEI]\n",
       "Aufruf: kelvaro-tool results DATEI [--format csv|json] [--out DATEI]\n"
       "\n"
       "Gibt alle Spiele der Saisondatei DATEI aus, je Spiel eine Zeile: Spieltag,\n"
       "Datum (JJJJ-MM-TT, leer wenn unbekannt), Heim- und Gastmannschaft, die Tore\n"
       "beider am Ende und zur Halbzeit (leer, solange nicht gespielt) und bei einem\n"
       "am grünen Tisch gewerteten Spiel die Seite, für die es gewertet wurde.\n"
       "  --format csv   die Spaltennamen in der ersten Zeile (Vorgabe; UTF-8, RFC 4180)\n"
       "  --format json  als JSON, mit der Liga (UTF-8)\n"
       "  --out DATEI    in diese Datei schreiben\n",
       Results},
      {"update", "  kelvaro-tool update LIGA [--season yy_yy] [--data ORDNER] [--source ADRESSE] [--yes]\n",
       "Aufruf: kelvaro-tool update LIGA [--season yy_yy] [--data ORDNER] [--source ADRESSE] [--yes]\n"
       "\n"
       "Holt die aktuellen Ergebnisse der Liga LIGA (1, 2, 3, RN, RO, RW, RS) aus der\n"
       "offenen Quelle (openfootball, \"deutschland\") und trägt sie in die Saisondatei im\n"
       "Datenordner ein: neue Ergebnisse und noch unbekannte Spieltermine. Weicht ein\n"
       "gespeichertes Ergebnis ab, wird gefragt; Spielpläne werden nie geändert. Gibt\n"
       "es die Saison noch nicht, wird sie nach Rückfrage aus der Quelle angelegt.\n"
       "  --season yy_yy     die Saison (Vorgabe: die laufende)\n"
       "  --data ORDNER      der Datenordner (Vorgabe: der des Programms)\n"
       "  --source ADRESSE   die Grundadresse der Quelle, auch file:// (Vorgabe: die Zeile\n"
       "                     \"quelle = ...\" in Einstellungen.txt im Datenordner, sonst\n"
       "                     das openfootball-Verzeichnis)\n"
       "  --yes              alle Fragen mit JA beantworten (für Skripte); ohne Terminal\n"
       "                     und ohne --yes bleibt bei einer Frage alles unverändert\n",
       Update},
      {"positions", "  kelvaro-tool positions DATEI\n",
       "Aufruf: kelvaro-tool positions DATEI\n"
       "\n"
       "Berechnet die Tabellen der Saisondatei DATEI wie das Programm und gibt je\n"
       "Mannschaft eine Zeile aus: ihren Namen ohne die auffüllenden Punkte, einen\n"
       "Tabulator und ihre Tabellenplätze nach den Spieltagen 1 bis zum aktuellen,\n"
       "durch Leerzeichen getrennt (UTF-8).\n",
       Positions},
      {"stats", "  kelvaro-tool stats DATEI\n",
       "Aufruf: kelvaro-tool stats DATEI\n"
       "\n"
       "Zählt in der Saisondatei DATEI wie die Spieltag-Bilanz und die Tor-Statistik\n"
       "des Programms je Spieltag 1 bis zum aktuellen eine Zeile, durch Tabulatoren\n"
       "getrennt: Spieltag, Heimsiege, Unentschieden, Auswärtssiege, Tore und Tore\n"
       "der 1. Halbzeit; danach die Zeile \"Summe\" mit den Werten der ganzen Saison.\n"
       "Am grünen Tisch gewertete Spiele zählen ohne Ausgang und ohne Tore.\n",
       Stats},
      {"balance", "  kelvaro-tool balance DATEI MANNSCHAFT [GEGNER]\n",
       "Aufruf: kelvaro-tool balance DATEI MANNSCHAFT [GEGNER]\n"
       "\n"
       "Berechnet die Tabellen der Saisondatei DATEI wie das Programm und gibt die\n"
       "Teambilanz der MANNSCHAFT aus: ihre Heimspiele, ihre Auswärtsspiele und\n"
       "ihre Zeilen der Heim- und der Auswärtstabelle (UTF-8). Mit GEGNER die\n"
       "Paarbilanz: die Heimspiele der MANNSCHAFT und die Auswärtsspiele des GEGNERS.\n"
       "Die Namen gelten ohne Rücksicht auf Groß- und Kleinschreibung, die\n"
       "auffüllenden Punkte und die Schreibweise der Umlaute (ü, u oder ue).\n",
       Balance},
      {"form", "  kelvaro-tool form DATEI [--matchday N] [--span N] [--format text|tsv]\n",
       "Aufruf: kelvaro-tool form DATEI [--matchday N] [--span N] [--format text|tsv]\n"
       "\n"
       "Berechnet die Formbilanz der Saisondatei DATEI wie das Programm, mit den\n"
       "Standardwerten der Formparameter, und gibt sie mit den Tips der Spiele eines\n"
       "Spieltags aus (UTF-8): die Tendenz und, für schon gespielte Spiele, die\n"
       "Überraschungen.\n"
       "  --matchday N   die Tips für den N. Spieltag (Vorgabe: der nächste, bei\n"
       "                 abgeschlossener Saison der letzte)\n"
       "  --span N       die Form aus den N Spieltagen davor, höchstens aus allen\n"
       "                 davor; 0 nimmt alle (Vorgabe: wie im Programm)\n"
       "  --format text  die Formbilanz, wie das Programm sie zeigt (Vorgabe)\n"
       "  --format tsv   durch Tabulatoren getrennt: je Mannschaft in Formfolge F,\n"
       "                 Formrang, Name und Formpunkte; dann je Spiel wie angezeigt\n"
       "                 T, Heim, Gast, Formdifferenz, Tip, Tendenz und * bei einer\n"
       "                 Überraschung\n",
       Form},
      {"scorers", "  kelvaro-tool scorers DATEI [--format text|html]\n",
       "Aufruf: kelvaro-tool scorers DATEI [--format text|html]\n"
       "\n"
       "Gibt die Torschützenliste der Saisondatei DATEI so aus, wie das Programm\n"
       "sie als Datei speichert (UTF-8): die Torschützen nach ihrer Reihenfolge in\n"
       "der Liste mit ihren Plätzen, danach die Eigentorschützen.\n"
       "  --format text   als ASCII-Liste (Vorgabe)\n"
       "  --format html   als HTML-Datei\n",
       ScorerListCommand},
      {"fixtures", "  kelvaro-tool fixtures TEAMANZAHL\n",
       "Aufruf: kelvaro-tool fixtures TEAMANZAHL\n"
       "\n"
       "Gibt den Spielplan aus, den der Baukasten mit \"auto\" für eine neue Liga mit\n"
       "TEAMANZAHL (2 bis 128) Mannschaften anlegt: eine Zeile je Spiel, durch\n"
       "Tabulatoren getrennt: Spieltag, Nummer der Heim- und der Gastmannschaft (ab 1,\n"
       "in der Reihenfolge der Mannschaften). Bei ungerader Anzahl ist die letzte\n"
       "Nummer die spielfreie Mannschaft.\n",
       Fixtures},
      {"alltime",
       "  kelvaro-tool alltime LIGA [--data ORDNER] [--view 0|1|2] [--points played|three] [--format text|tsv]\n"
       "                           [--write]\n",
       "Aufruf: kelvaro-tool alltime LIGA [--data ORDNER] [--view 0|1|2] [--points played|three]\n"
       "                                  [--format text|tsv] [--write]\n"
       "\n"
       "Berechnet die ewige Tabelle der Liga LIGA (1, 2, 3, RN, ...) wie das Programm\n"
       "aus allen ihren Saisondateien und gibt sie nach Plätzen aus (UTF-8).\n"
       "  --data ORDNER   der Ordner der Saisondateien (Vorgabe: der Datenordner\n"
       "                  des Programms)\n"
       "  --view 0|1|2    Gesamtbilanz (Vorgabe), Heimbilanz oder Auswärtsbilanz\n"
       "  --points played jede Saison nach ihrer Punkteregel, wie gespielt (Vorgabe)\n"
       "  --points three  drei Punkte für jeden Sieg in allen Spielzeiten\n"
       "  --format text   die Zeilen, wie das Programm sie zeigt (Vorgabe)\n"
       "  --format tsv    durch Tabulatoren getrennt je Verein: Platz, Name, Spiele,\n"
       "                  Siege, Unentschieden, Niederlagen, Tore, Gegentore,\n"
       "                  Pluspunkte und Minuspunkte\n"
       "  --write         auch die Datei der ewigen Tabelle (z. B. 1_LIGA.EWG) mit\n"
       "                  diesen Punkten in den Ordner schreiben\n",
       AllTime},
      {"forecast",
       "  kelvaro-tool forecast DATEI [--data ORDNER] [--matchday N] [--runs N] [--seed S]\n"
       "                              [--format text|tsv|json]\n",
       "Aufruf: kelvaro-tool forecast DATEI [--data ORDNER] [--matchday N] [--runs N] [--seed S]\n"
       "                            [--format text|tsv|json]\n"
       "\n"
       "Sagt die Abschlusstabelle der Saisondatei DATEI voraus (UTF-8): die offenen\n"
       "Spiele werden nach der Stärke der Vereine N-mal ausgespielt (ihre Wertungen,\n"
       "gemischt mit ihren Toren dieser und der vorigen Saison), jede Runde nach den\n"
       "Regeln der Tabelle gewertet; je Mannschaft in der Reihenfolge der aktuellen\n"
       "Tabelle die erwarteten Punkte und Tordifferenz und die Chance auf jeden\n"
       "Platz.\n"
       "  --data ORDNER   der Ordner der älteren Saisons für die Wertungen (Vorgabe:\n"
       "                  der Datenordner des Programms)\n"
       "  --matchday N    die Prognose, wie sie nach dem N. Spieltag stand: spätere\n"
       "                  Ergebnisse zählen weder in der Tabelle noch in den\n"
       "                  Wertungen (1 bis zur Zahl der Spieltage)\n"
       "  --runs N        so viele Durchläufe (Vorgabe: 10000, höchstens 1000000)\n"
       "  --seed S        Startwert des Zufalls; gleicher Startwert, gleiche Zahlen\n"
       "                  (Vorgabe: 1)\n"
       "  --format text   Wertung, Punkte, Tordifferenz, Meister, Spitzengruppe,\n"
       "                  Abstieg und wahrscheinlichster Platz (Vorgabe)\n"
       "  --format tsv    durch Tabulatoren getrennt je Mannschaft: Name, erwartete\n"
       "                  Punkte, erwartete Tordifferenz, dann die Chance in Prozent\n"
       "                  auf Platz 1, 2, … bis zur Zahl der Mannschaften\n"
       "  --format json   dieselben Zahlen als JSON\n",
       ForecastCommand},
      {"ratings", "  kelvaro-tool ratings [--data ORDNER] [--league LIGA]\n",
       "Aufruf: kelvaro-tool ratings [--data ORDNER] [--league LIGA]\n"
       "\n"
       "Gibt die Wertungen aller Vereine nach allen Saisons im Ordner aus, die\n"
       "stärksten zuerst (UTF-8): Rang, Name, Wertung und die Liga, in der der\n"
       "Verein zuletzt spielte.\n"
       "  --data ORDNER   der Ordner der Saisondateien (Vorgabe: der Datenordner\n"
       "                  des Programms)\n"
       "  --league LIGA   nur die Vereine der neuesten Saison dieser Liga\n",
       Ratings},
      {"crosstable", "  kelvaro-tool crosstable DATEI [--format text|tsv|csv]\n",
       "Aufruf: kelvaro-tool crosstable DATEI [--format text|tsv|csv]\n"
       "\n"
       "Gibt die Kreuztabelle der Saisondatei DATEI aus (UTF-8): die Heimmannschaften\n"
       "als Zeilen, die Gastmannschaften als Spalten, beide in der Reihenfolge der\n"
       "aktuellen Tabelle, in jedem Feld das Endergebnis.\n"
       "  --format text   die Kreuztabelle mit Kurznamen über den Spalten (Vorgabe)\n"
       "  --format tsv    durch Tabulatoren getrennt je gespieltes Spiel: Heim, Gast\n"
       "                  und das Endergebnis h:a\n"
       "  --format csv    die Kreuztabelle für Tabellenkalkulationen (RFC 4180)\n",
       CrossTableCommand},
      {"runs", "  kelvaro-tool runs DATEI [--format text|tsv]\n",
       "Aufruf: kelvaro-tool runs DATEI [--format text|tsv]\n"
       "\n"
       "Gibt die Serien der Saisondatei DATEI bis zum aktuellen Spieltag aus (UTF-8):\n"
       "je Mannschaft die längste Serie an Siegen, an Spielen ohne Niederlage, ohne\n"
       "Sieg, an Niederlagen, an Spielen mit eigenem Tor und ohne Gegentor, jede mit\n"
       "ihren Spieltagen, und die Serien, die noch laufen. Am grünen Tisch gewertete\n"
       "Spiele zählen als Sieg und Niederlage ohne Tore.\n"
       "  --format text   die Besten jeder Serie und die Serien aller Mannschaften\n"
       "                  (Vorgabe)\n"
       "  --format tsv    durch Tabulatoren getrennt je Mannschaft in der Reihenfolge\n"
       "                  der Tabelle: Name, die sechs längsten Serien (Spiele), die\n"
       "                  laufende Serie ohne Niederlage und die ohne Sieg\n",
       RunsCommand},
      {"site", "  kelvaro-tool site DATEI --out ORDNER\n",
       "Aufruf: kelvaro-tool site DATEI --out ORDNER\n"
       "\n"
       "Schreibt die Website der Saisondatei DATEI in den ORDNER (er wird angelegt,\n"
       "wenn es ihn nicht gibt): index.html mit der Tabelle, dem letzten und dem\n"
       "nächsten Spieltag, je Spieltag eine Seite mit Ergebnissen und Tabelle, die\n"
       "Kreuztabelle, die Serien, die Formtabelle, die Torschützen, den\n"
       "Tabellenverlauf und das Stylesheet stil.css. Jede Datei wird als Ganzes\n"
       "ersetzt; Seiten von Spieltagen, die es nicht mehr gibt, werden gelöscht,\n"
       "alle anderen Dateien im Ordner bleiben.\n"
       "  --out ORDNER   der Ordner der Website\n",
       Site},
  };
  // Always the same vector, so callers may keep pointers into it.
  return commands;
}

// Walks the table in order and compares the whole name, case-sensitively: "Info" or "inf" find
// nothing and give nullptr.
const Command* FindCommand(const std::string& name) {
  for (const Command& c : Commands())
    if (name == c.Name) return &c;
  return nullptr;
}

// Gathers each command's synopsis in table order, then the help and version lines and the meaning
// of the three exit statuses.
std::string ToolUsage() {
  std::string usage = "Aufruf:\n";
  for (const Command& c : Commands()) usage += c.Synopsis;
  usage +=
      "  kelvaro-tool help [BEFEHL]   (auch --help, -h; BEFEHL --help zeigt die Angaben eines Befehls)\n"
      "  kelvaro-tool --version       (die Versionsnummer)\n"
      "\n"
      "Rückgabewert: 0 erledigt, 1 fehlgeschlagen, 2 falscher Aufruf.\n";
  return usage;
}

// Returns Failed so a command can end with "return Fail(...)"; the message is written without a
// final full stop of its own, so callers supply the punctuation.
int Fail(const std::string& message) {
  std::fprintf(stderr, "kelvaro-tool: %s\n", message.c_str());
  return Failed;
}

// Turns the errno left by a failed write into a German reason: the four common cases get a plain
// phrase, and any other value shows its number and the C library's text.
int OutputFailed(int err) {
  std::string reason;
  switch (err) {
    case ENOSPC:
      reason = "kein Platz mehr auf dem Datenträger";
      break;
    case EBADF:
      reason = "sie ist geschlossen";
      break;
    case EPIPE:
      reason = "der Empfänger hat sie geschlossen";
      break;
    case EIO:
      reason = "Ein-/Ausgabefehler";
      break;
    default:
      reason = "Fehler " + std::to_string(err) + " (" + std::strerror(err) + ")";
  }
  // One message names the standard output as the thing that failed, followed by the reason chosen
  // above.
  return Fail("Die Standardausgabe ließ sich nicht schreiben: " + reason + ".");
}

int WriteStandardOutput(const std::string& text) {
  // fwrite returns the number of bytes taken; any shorter count is a failure, and errno is read at
  // once, before another call could change it.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return OutputFailed(errno);
  return Done;
}

// Only ASCII a to z are raised; digits and any other byte pass unchanged, so "rw" becomes "RW" and
// "1" stays "1".
std::string UpperLeagueCode(std::string typed) {
  for (char& c : typed)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return typed;
}

int WriteCountedOutput(const std::string& text, const std::vector<std::string>& notCounted) {
  // The text is written first, so a script still gets the partial result even when some season
  // files were skipped.
  const int status = WriteStandardOutput(text);
  // One stderr line per skipped season file, in the order given; Fail's own status is dropped
  // here.
  for (const std::string& name : notCounted) Fail(NotCountedMessage(name));
  // With any skipped file the result is Failed even if the write succeeded; with none, the write
  // status decides.
  return notCounted.empty() ? status : Failed;
}

int UsageError(const std::string& command, const std::string& message) {
  // The blank line after the message separates it from the usage text that follows.
  std::fprintf(stderr, "kelvaro-tool %s: %s\n\n", command.c_str(), message.c_str());
  const Command* known = FindCommand(command);
  // A known command shows only its own help; an unknown name falls back to the whole tool's usage.
  std::fputs(known ? known->Usage : ToolUsage().c_str(), stderr);
  return CalledWrongly;
}

// Takes one to four ASCII digits and nothing else, so no sign, blank or decimal point passes;
// value is assigned before the range test, so it is also set when false comes back for a number
// out of range.
bool ParseNumber(const std::string& text, int min, int max, int& value) {
  // Four digits cap the number at 9999, so atoi below cannot overflow an int.
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // Leading zeros are accepted: "0042" gives 42.
  value = std::atoi(text.c_str());
  // For the fixtures command with min 2: "1" fails the range, "2" passes.
  return value >= min && value <= max;
}

std::string DefaultDataFolder() {
  std::error_code ec;
  // On Linux /proc/self/exe names the running executable; when it cannot be read, ec is set and
  // the folder beside the executable is not tried.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The path ends in a slash, as the folder paths built from it expect.
  const std::string beside = ec ? std::string() : exe.parent_path().string() + "/DATEN/";
  // The folder beside the executable wins only when it exists; it is never created here.
  if (!beside.empty() && FolderExists(beside)) return beside;
  const char* home = std::getenv("HOME");
  // Without HOME the per-user folder is taken relative to the current folder.
  return std::string(home ? home : ".") + "/.local/share/kelvaro/DATEN/";
}

std::string WithoutPadding(const std::string& teamName) {
  // Stored names are padded at the end with dots and blanks, so the last character that is neither
  // marks the end: "Bochum........." gives "Bochum". A name that really ends in a dot loses it as
  // well.
  const size_t end = teamName.find_last_not_of(". ");
  // A name made only of dots and blanks gives an empty string, not an out-of-range substr.
  return end == std::string::npos ? std::string() : teamName.substr(0, end + 1);
}

std::string Arguments::value(const std::string& option, const std::string& otherwise) const {
  const auto it = Options.find(option);
  // A missing option gives the fallback; a flag that is present gives an empty string, so has() is
  // the test for flags.
  return it == Options.end() ? otherwise : it->second;
}

// Goes through the words once, left to right; on the first problem it returns the message at once
// and leaves parsed only partly filled, so callers must not use it then.
std::string ParseArguments(const std::vector<std::string>& args, std::initializer_list<const char*> optionNames,
                           Arguments& parsed, std::initializer_list<const char*> flagNames) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // A lone "-" is a file name like any other; everything else beginning with "-" is an option.
    if (name.size() < 2 || name[0] != '-') {
      // Every word that does not start with "-", and a lone "-", is a file in the order typed;
      // files and options may be mixed freely.
      parsed.Files.push_back(name);
      continue;
    }
    std::string value;
    const size_t equals = name.find('=');
    // Only a word starting with "--" can carry "=value"; "-x=1" stays whole and is then reported
    // as unknown.
    const bool joined = name.compare(0, 2, "--") == 0 && equals != std::string::npos;
    // "--out=site" splits into name "--out" and value "site"; "--a=b=c" keeps "b=c" as the value
    // because the split is at the first "=".
    if (joined) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    // Names are matched exactly, with no abbreviation or case folding.
    const auto named = [&](std::initializer_list<const char*> names) {
      return std::any_of(names.begin(), names.end(), [&](const char* o) { return name == o; });
    };
    // Flags are tested before options, so a name in both lists acts as a flag.
    if (named(flagNames)) {
      // "--yes=1" is refused rather than silently dropping the value.
      if (joined) return name + " nimmt keinen Wert.";
      // A flag is stored with an empty value; a repeated flag simply stays set.
      parsed.Options[name] = std::string();
      continue;
    }
    // Unknown names are errors, including the short forms such as "-h" that a command does not
    // list.
    if (!named(optionNames)) return "unbekannte Angabe " + name + ".";
    if (!joined) {
      // An option as the last word has nothing to take.
      if (i + 1 >= args.size()) return "zu " + name + " fehlt der Wert.";
      // The next word is taken whatever it looks like, so "--out --yes" makes "--yes" the output
      // name; the index skips past it.
      value = args[++i];
    } else if (value.empty()) {
      // "--out=" names no file: taken as given it would write beside the input.
      return "zu " + name + " fehlt der Wert.";
    }
    // A repeated option overwrites the earlier one, so the last value counts.
    parsed.Options[name] = value;
  }
  // An empty string means the whole line was accepted.
  return std::string();
}

}  // namespace kelvaro::tool
