// The commands of kelvaro-tool; each returns the process exit status:
// 0 done, 1 failed (a file could not be read or written, or its content is
// wrong), 2 called wrongly (the command line itself is wrong).
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "league/season.h"

namespace kelvaro::tool {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int CalledWrongly = 2;

struct Command {
  const char* Name;
  const char* Synopsis;  // its line of the tool's usage
  const char* Usage;     // its own usage: the call and every option
  int (*Run)(const std::vector<std::string>& args);
};

const std::vector<Command>& Commands();
// The command of that name; nullptr when there is none.
const Command* FindCommand(const std::string& name);

// The usage of the whole tool.
std::string ToolUsage();

// Prints a one-line message on stderr and returns Failed.
int Fail(const std::string& message);
// Tells that the standard output could not take the text (errno `err`) and returns Failed.
int OutputFailed(int err);
// A league code as typed on the command line, in upper case: "rn" is "RN",
// as the season files name it.
std::string UpperLeagueCode(std::string typed);

// Writes `text` to the standard output; Failed after telling why it could not.
int WriteStandardOutput(const std::string& text);
// Writes the result of a command over several seasons, then one line on
// stderr per season file it could not read ("… wurde nicht mitgezählt.");
// Failed when there is any, so a script never takes a partial result for whole.
int WriteCountedOutput(const std::string& text, const std::vector<std::string>& notCounted);
// Prints the message and the usage of the command on stderr and returns CalledWrongly.
int UsageError(const std::string& command, const std::string& message);

// The command line of one command: the files it names and the values of its
// options, given as "--name value" or "--name=value" (the last one counts).
struct Arguments {
  std::vector<std::string> Files;
  std::map<std::string, std::string> Options;

  bool has(const std::string& option) const { return Options.count(option) != 0; }
  std::string value(const std::string& option, const std::string& otherwise = std::string()) const;
};

// Splits `args` into files, the options a command knows and its flags
// (options without a value, such as "--yes"); empty when the line fits,
// otherwise what is wrong with it (for UsageError).
std::string ParseArguments(const std::vector<std::string>& args, std::initializer_list<const char*> optionNames,
                           Arguments& parsed, std::initializer_list<const char*> flagNames = {});

// A whole decimal number of at most four digits in min..max, nothing else.
bool ParseNumber(const std::string& text, int min, int max, int& value);

// A stored team name without the dots (and blanks) that pad it to 15 characters.
std::string WithoutPadding(const std::string& teamName);

// The program's data folder, as the program finds it: DATEN/ beside the
// tool when that folder exists, else ~/.local/share/kelvaro/DATEN/. The tool
// neither creates nor fills it.
std::string DefaultDataFolder();

// Loads a season file with the deductions beside it; false after telling
// the user why it could not, with the exit status in `status`. A scorer list
// cut to the list's capacity gets a warning line on stderr.
bool LoadOrFail(const std::string& path, Season& season, int& status);

// A season file read for a command that shows what its tables give, in the
// format its --format option chose.
struct ComputedSeason {
  std::string File;
  std::string Format;
  Season Loaded;
};

// The call of such a command: exactly one season file and --format, one of
// `formats` (the first when none is given); the file loaded with its
// deductions, its current matchday kept within the season and its tables
// computed. False after telling the user what is wrong, with the exit
// status in `status`: a season without fixtures or whose table figures do
// not fit the season file fails.
bool ReadComputedSeason(const std::string& command, const std::vector<std::string>& args,
                        std::initializer_list<const char*> formats, ComputedSeason& call, int& status);

int Info(const std::vector<std::string>& args);
int Resave(const std::vector<std::string>& args);
int Import(const std::vector<std::string>& args);
int Table(const std::vector<std::string>& args);
int Positions(const std::vector<std::string>& args);
int Stats(const std::vector<std::string>& args);
int Balance(const std::vector<std::string>& args);
int Form(const std::vector<std::string>& args);
int ScorerListCommand(const std::vector<std::string>& args);
int Fixtures(const std::vector<std::string>& args);
int Results(const std::vector<std::string>& args);
int Update(const std::vector<std::string>& args);
int AllTime(const std::vector<std::string>& args);
int ForecastCommand(const std::vector<std::string>& args);
int Ratings(const std::vector<std::string>& args);
int CrossTableCommand(const std::vector<std::string>& args);
int RunsCommand(const std::vector<std::string>& args);
int Site(const std::vector<std::string>& args);

}  // namespace kelvaro::tool
