// The backtest of the forecast: every complete season of a league in a data
// folder forecast as it stood after the first half-season and after three
// quarters of it (SeasonAfterMatchday, as `kelvaro-tool forecast --matchday`
// does), the chances of every team's final place scored against the real
// final table beside the Poisson model and two naive baselines, and the
// reliability of the chances of "Meister", the top group and "Abstieg".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/forecast.h"
#include "stats/poisson_model.h"

namespace kelvaro {

// The two eras the backtest is cross-validated over (backtest_folds.h): the
// seasons that begin up to LastTrainingYear (the 1. Bundesliga from 1963/64
// to 2004/05) and those from FirstScoredYear on. The shipped constants are
// fitted on the first and score the second.
constexpr int LastTrainingYear = 2004;
constexpr int FirstScoredYear = 2005;

enum class Scored { Forecast, PoissonModel, TableStays, EveryPlaceEqual };
constexpr int ScoredModels = 4;
// Their names in the report.
const char* ScoredModelName(Scored model);

// Log losses take a chance below LogLossFloor as LogLossFloor, for every model.
constexpr double LogLossFloor = 0.001;
struct BacktestScore {
  double Brier = 0;    // mean over teams of the summed squared errors over all places
  double LogLoss = 0;  // mean over teams of -ln(chance of the real final place)
};

struct ScoredForecast {
  std::string LeagueCode;
  std::string SeasonText;
  int Matchday = 0;            // the forecast after this matchday (1-based)
  bool ThreeQuarters = false;  // the cut after three quarters, else after the first half
  std::array<BacktestScore, ScoredModels> Score;
};

// The forecast's chances of one kind of outcome in bands of ten points
// (0-10 %, 10-20 % … 90-100 %) against how often it came true.
enum ReliabilityEvent { ChampionEvent, TopEvent, RelegationEvent };
constexpr int ReliabilityEvents = 3;
constexpr int ReliabilityBands = 10;
struct ReliabilityBand {
  int Cases = 0;
  double ChanceSum = 0;
  double VarianceSum = 0;  // the sum of chance × (1 − chance): the variance of CameTrue were every chance exact
  int CameTrue = 0;
  double MeanChance() const { return Cases ? ChanceSum / Cases : 0; }
  double Frequency() const { return Cases ? static_cast<double>(CameTrue) / Cases : 0; }
};
using ReliabilityTable = std::array<std::array<ReliabilityBand, ReliabilityBands>, ReliabilityEvents>;
const char* ReliabilityEventName(ReliabilityEvent event);  // "Meister", "Spitzengruppe", "Abstieg"

struct BacktestOptions {
  int Runs = 2000;
  uint64_t Seed = 1;
  int FirstYear = 0;  // only seasons beginning from FirstYear to LastYear (four digits) are scored
  int LastYear = 9999;
  ForecastConstants Constants;   // of our forecast; the Poisson model takes its decay from them
  bool WithPoissonModel = true;  // false leaves its scores at 0 (for fitting our own constants)
};

struct BacktestResult {
  int Seasons = 0;
  std::vector<ScoredForecast> Forecasts;
  ReliabilityTable Reliability{};    // of our forecast
  std::vector<std::string> NotRead;  // season files that could not be read or forecast, with the reason
};

// The backtest of one league ("1", "2" with its northern and southern
// seasons, "3" …); the ratings of each forecast run over every older season.
BacktestResult Backtest(const std::string& dataFolder, const std::string& leagueCode,
                        const BacktestOptions& options = {});
// Adds `more` to `into`.
void Merge(BacktestResult& into, const BacktestResult& more);

// The mean score of a model over the forecasts (each forecast one case).
BacktestScore MeanScore(const std::vector<ScoredForecast>& forecasts, Scored model);

// The mean over the forecasts of the Brier score of `model` minus that of
// `other`, and its standard error (the paired differences' standard
// deviation over the square root of their count).
struct PairedDifference {
  double Mean = 0;
  double StandardError = 0;
  int Count = 0;
};
PairedDifference BrierDifference(const std::vector<ScoredForecast>& forecasts, Scored model, Scored other);

// Bands with at least this many cases must lie within ReliabilityTolerance
// of the diagonal.
constexpr int ReliabilityMinCases = 20;
constexpr double ReliabilityTolerance = 0.07;
// The bands of the table that break that rule, as "Meister 50-60 %: …" lines.
std::vector<std::string> UncalibratedBands(const ReliabilityTable& table);

// How strict that rule is at the table's counts: were every chance of the
// table exact, how many of its bands of at least ReliabilityMinCases cases
// would lie outside the tolerance on average, and how likely would none
// (each band's count of outcomes taken as normal around its chance sum).
struct ExactChancesTolerance {
  int Bands = 0;  // bands of at least ReliabilityMinCases cases
  double ExpectedOutside = 0;
  double NoneOutside = 1;
};
ExactChancesTolerance ToleranceOfExactChances(const ReliabilityTable& table);

// The report as Markdown under `heading`: Brier scores and log losses per
// league and cut for every model, the paired difference to the Poisson model,
// the reliability table and the files not read.
std::string BacktestReport(const BacktestResult& result, const std::string& heading);

// The reliability diagram as an SVG picture: per kind of outcome the mean
// chance of each band against how often it came true, the diagonal and its
// tolerance.
std::string ReliabilityDiagramSvg(const ReliabilityTable& table);

}  // namespace kelvaro
