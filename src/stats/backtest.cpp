#include "stats/backtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "league/codepage.h"
#include "league/leagues.h"
#include "league/season_file.h"
#include "league/season_list.h"
#include "league/season_years.h"
#include "tables/table_computation.h"

namespace kelvaro {
namespace {

bool IsClub(const std::string& name) { return name != ByeTeamName && name != EmptyTeamName; }

bool IsComplete(const Season& s) {
  for (int md = 0; md < s.MatchdayCount; ++md)
    for (int g = 0; g < s.GamesPerMatchday; ++g) {
      const int h = s.Fixture[md][2 * g];
      const int a = s.Fixture[md][2 * g + 1];
      if (h >= s.TeamCount || a >= s.TeamCount || !IsClub(s.TeamName[h]) || !IsClub(s.TeamName[a])) continue;
      const uint8_t gh = s.Goals[md][h];
      const uint8_t ga = s.Goals[md][a];
      if (gh != Awarded && ga != Awarded && (gh == NotPlayed || ga == NotPlayed)) return false;
    }
  return s.MatchdayCount > 0;
}

// The Brier score over all places and the log loss of one team's chances.
BacktestScore ScoreOf(const std::vector<double>& chance, int realPlace) {
  BacktestScore score;
  for (size_t p = 0; p < chance.size(); ++p) {
    const double miss = chance[p] - (static_cast<int>(p) == realPlace ? 1.0 : 0.0);
    score.Brier += miss * miss;
  }
  score.LogLoss = -std::log(std::max(chance[realPlace], LogLossFloor));
  return score;
}

void Add(BacktestScore& into, const BacktestScore& score, double weight) {
  into.Brier += weight * score.Brier;
  into.LogLoss += weight * score.LogLoss;
}

void CountReliability(ReliabilityBand& band, double chance, bool cameTrue) {
  ++band.Cases;
  band.ChanceSum += chance;
  band.VarianceSum += chance * (1 - chance);
  band.CameTrue += cameTrue ? 1 : 0;
}

int BandOf(double chance) { return std::clamp(static_cast<int>(chance * ReliabilityBands), 0, ReliabilityBands - 1); }

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

const char* ScoredModelName(Scored model) {
  switch (model) {
    case Scored::Forecast:
      return "Prognose";
    case Scored::PoissonModel:
      return "Poisson-Modell";
    case Scored::TableStays:
      return "Tabelle bleibt";
    case Scored::EveryPlaceEqual:
      return "jeder Platz gleich";
  }
  return "";
}

const char* ReliabilityEventName(ReliabilityEvent event) {
  switch (event) {
    case ChampionEvent:
      return "Meister";
    case TopEvent:
      return "Spitzengruppe";
    case RelegationEvent:
      return "Abstieg";
  }
  return "";
}

BacktestResult Backtest(const std::string& dataFolder, const std::string& leagueCode, const BacktestOptions& options) {
  BacktestResult result;
  std::string code = leagueCode;
  std::string folder = dataFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const SeasonList list = ListSeasons(code, folder, 2062);
  for (const std::string& name : list.names) {
    std::string seasonCode, seasonText;
    SeasonIdentityFromFileName(name, seasonCode, seasonText);
    const int year = SeasonBeginYear(seasonText);
    if (year < options.FirstYear || year > options.LastYear) continue;
    Season s;
    if (LoadSeasonFile(folder + name, folder, s) != LoadResult::Ok) {
      result.NotRead.push_back(name);
      continue;
    }
    // The season still running has no final table to score against.
    if (!IsComplete(s)) continue;
    const int teams = s.TeamCount;
    Season final = s;
    final.CurrentMatchday = static_cast<uint8_t>(s.MatchdayCount - 1);
    std::string problem;
    if (!ComputeTableStats(final, &problem)) {
      result.NotRead.push_back(name + ": " + problem);
      continue;
    }
    std::vector<int> finalPlace(teams);
    for (int place = 0; place < teams; ++place) finalPlace[final.TableOrder[Overall][place]] = place;
    ++result.Seasons;
    for (const bool threeQuarters : {false, true}) {
      const int matchday = threeQuarters ? s.MatchdayCount * 3 / 4 : s.MatchdayCount / 2;
      const Season cut = SeasonAfterMatchday(s, matchday);
      ForecastOptions forecastOptions;
      forecastOptions.Runs = options.Runs;
      forecastOptions.Seed = options.Seed;
      const Forecast forecast = ForecastFromFolder(cut, folder, forecastOptions, options.Constants);
      Forecast poisson;
      if (options.WithPoissonModel)
        poisson = ForecastByPoissonModel(cut, folder, forecastOptions, options.Constants.PoissonDecay);
      for (const Forecast* f : {&forecast, static_cast<const Forecast*>(&poisson)})
        for (const std::string& unread : f->NotCounted)
          if (std::find(result.NotRead.begin(), result.NotRead.end(), unread) == result.NotRead.end())
            result.NotRead.push_back(unread);
      const std::string& refused = !forecast.Problem.empty() ? forecast.Problem : poisson.Problem;
      if (!refused.empty()) {
        result.NotRead.push_back(name + ": " + refused);
        continue;
      }
      if (static_cast<int>(forecast.Teams.size()) != teams ||
          (options.WithPoissonModel && static_cast<int>(poisson.Teams.size()) != teams))
        continue;

      ScoredForecast scored;
      scored.LeagueCode = code;
      scored.SeasonText = s.SeasonText;
      scored.Matchday = matchday;
      scored.ThreeQuarters = threeQuarters;
      const double perTeam = 1.0 / teams;
      const std::vector<double> equal(teams, perTeam);
      for (int row = 0; row < teams; ++row) {
        const TeamForecast& ours = forecast.Teams[row];
        const int real = finalPlace[ours.Team];
        Add(scored.Score[static_cast<int>(Scored::Forecast)], ScoreOf(ours.PlaceChance, real), perTeam);
        if (options.WithPoissonModel) {
          const TeamForecast& theirs = poisson.Teams[row];
          Add(scored.Score[static_cast<int>(Scored::PoissonModel)],
              ScoreOf(theirs.PlaceChance, finalPlace[theirs.Team]), perTeam);
        }
        std::vector<double> stays(teams, 0.0);
        stays[ours.CurrentPlace] = 1.0;
        Add(scored.Score[static_cast<int>(Scored::TableStays)], ScoreOf(stays, real), perTeam);
        Add(scored.Score[static_cast<int>(Scored::EveryPlaceEqual)], ScoreOf(equal, real), perTeam);

        const PlaceBands& bands = forecast.Bands;
        CountReliability(result.Reliability[ChampionEvent][BandOf(ours.Champion)], ours.Champion, real == 0);
        CountReliability(result.Reliability[TopEvent][BandOf(ours.Top)], ours.Top, real < bands.TopPlaces);
        CountReliability(result.Reliability[RelegationEvent][BandOf(ours.Relegation)], ours.Relegation,
                         real >= teams - bands.RelegationPlaces);
      }
      result.Forecasts.push_back(scored);
    }
  }
  return result;
}

void Merge(BacktestResult& into, const BacktestResult& more) {
  into.Seasons += more.Seasons;
  into.Forecasts.insert(into.Forecasts.end(), more.Forecasts.begin(), more.Forecasts.end());
  into.NotRead.insert(into.NotRead.end(), more.NotRead.begin(), more.NotRead.end());
  for (int e = 0; e < ReliabilityEvents; ++e)
    for (int b = 0; b < ReliabilityBands; ++b) {
      ReliabilityBand& band = into.Reliability[e][b];
      const ReliabilityBand& other = more.Reliability[e][b];
      band.Cases += other.Cases;
      band.ChanceSum += other.ChanceSum;
      band.VarianceSum += other.VarianceSum;
      band.CameTrue += other.CameTrue;
    }
}

BacktestScore MeanScore(const std::vector<ScoredForecast>& forecasts, Scored model) {
  BacktestScore mean;
  for (const ScoredForecast& f : forecasts) Add(mean, f.Score[static_cast<int>(model)], 1.0 / forecasts.size());
  return mean;
}

PairedDifference BrierDifference(const std::vector<ScoredForecast>& forecasts, Scored model, Scored other) {
  PairedDifference d;
  d.Count = static_cast<int>(forecasts.size());
  if (d.Count == 0) return d;
  std::vector<double> differences;
  for (const ScoredForecast& f : forecasts)
    differences.push_back(f.Score[static_cast<int>(model)].Brier - f.Score[static_cast<int>(other)].Brier);
  for (double x : differences) d.Mean += x / d.Count;
  if (d.Count < 2) return d;
  double squares = 0;
  for (double x : differences) squares += (x - d.Mean) * (x - d.Mean);
  d.StandardError = std::sqrt(squares / (d.Count - 1) / d.Count);
  return d;
}

std::vector<std::string> UncalibratedBands(const ReliabilityTable& table) {
  std::vector<std::string> wrong;
  for (int e = 0; e < ReliabilityEvents; ++e)
    for (int b = 0; b < ReliabilityBands; ++b) {
      const ReliabilityBand& band = table[e][b];
      if (band.Cases < ReliabilityMinCases) continue;
      if (std::abs(band.Frequency() - band.MeanChance()) <= ReliabilityTolerance) continue;
      wrong.push_back(std::string(ReliabilityEventName(static_cast<ReliabilityEvent>(e))) + " " +
                      std::to_string(10 * b) + "-" + std::to_string(10 * b + 10) + " %: vorhergesagt " +
                      Fixed(100 * band.MeanChance(), 1) + " %, eingetreten " + Fixed(100 * band.Frequency(), 1) +
                      " % in " + std::to_string(band.Cases) + " Fällen");
    }
  return wrong;
}

ExactChancesTolerance ToleranceOfExactChances(const ReliabilityTable& table) {
  ExactChancesTolerance tolerance;
  for (const auto& event : table)
    for (const ReliabilityBand& band : event) {
      if (band.Cases < ReliabilityMinCases) continue;
      ++tolerance.Bands;
      const double spread = std::sqrt(band.VarianceSum) / band.Cases;
      const double outside = spread > 0 ? std::erfc(ReliabilityTolerance / spread / std::sqrt(2.0)) : 0.0;
      tolerance.ExpectedOutside += outside;
      tolerance.NoneOutside *= 1 - outside;
    }
  return tolerance;
}

std::string BacktestReport(const BacktestResult& result, const std::string& heading) {
  std::string out = heading + ": " + std::to_string(result.Seasons) + " seasons, " +
                    std::to_string(result.Forecasts.size()) + " forecasts\n\n";
  const Scored models[] = {Scored::Forecast, Scored::PoissonModel, Scored::TableStays, Scored::EveryPlaceEqual};
  out += "| league | cut | forecasts |";
  for (const char* measure : {"Brier", "log loss"})
    for (Scored m : models) out += std::string(" ") + measure + " " + ScoredModelName(m) + " |";
  out += "\n|---|---|---|";
  for (int i = 0; i < 2 * ScoredModels; ++i) out += "---|";
  out += "\n";
  std::vector<std::string> codes;
  for (const ScoredForecast& f : result.Forecasts)
    if (std::find(codes.begin(), codes.end(), f.LeagueCode) == codes.end()) codes.push_back(f.LeagueCode);
  const auto row = [&](const std::string& league, const std::string& cut, const std::vector<ScoredForecast>& rows) {
    if (rows.empty()) return;
    out += "| " + league + " | " + cut + " | " + std::to_string(rows.size()) + " |";
    for (int measure = 0; measure < 2; ++measure)
      for (Scored m : models) {
        const BacktestScore score = MeanScore(rows, m);
        out += " " + Fixed(measure == 0 ? score.Brier : score.LogLoss, 3) + " |";
      }
    out += "\n";
  };
  for (const std::string& code : codes)
    for (int cut = 0; cut < 3; ++cut) {
      std::vector<ScoredForecast> rows;
      for (const ScoredForecast& f : result.Forecasts)
        if (f.LeagueCode == code && (cut == 2 || f.ThreeQuarters == (cut == 1))) rows.push_back(f);
      row(Cp850ToUtf8(LeagueDisplayName(code)), cut == 0 ? "half" : cut == 1 ? "three quarters" : "both", rows);
    }
  row("all", "both", result.Forecasts);

  out +=
      "\nBrier score of the forecast minus that of the Poisson model (mean ± standard error of the paired "
      "difference):\n\n";
  for (const std::string& code : codes) {
    std::vector<ScoredForecast> rows;
    for (const ScoredForecast& f : result.Forecasts)
      if (f.LeagueCode == code) rows.push_back(f);
    const PairedDifference d = BrierDifference(rows, Scored::Forecast, Scored::PoissonModel);
    out += "- " + Cp850ToUtf8(LeagueDisplayName(code)) + ": " + Fixed(d.Mean, 4) + " ± " + Fixed(d.StandardError, 4) +
           " (" + std::to_string(d.Count) + " forecasts)\n";
  }
  const PairedDifference all = BrierDifference(result.Forecasts, Scored::Forecast, Scored::PoissonModel);
  out += "- all: " + Fixed(all.Mean, 4) + " ± " + Fixed(all.StandardError, 4) + " (" + std::to_string(all.Count) +
         " forecasts), " + Fixed(all.StandardError > 0 ? -all.Mean / all.StandardError : 0, 1) +
         " standard errors ahead\n";

  out += "\nReliability of the forecast (bands of ten points: cases, mean chance, came true):\n\n| band |";
  for (int e = 0; e < ReliabilityEvents; ++e)
    out += std::string(" ") + ReliabilityEventName(static_cast<ReliabilityEvent>(e)) + " |";
  out += "\n|---|---|---|---|\n";
  for (int b = 0; b < ReliabilityBands; ++b) {
    out += "| " + std::to_string(10 * b) + "-" + std::to_string(10 * b + 10) + " % |";
    for (int e = 0; e < ReliabilityEvents; ++e) {
      const ReliabilityBand& band = result.Reliability[e][b];
      out += band.Cases == 0 ? " – |"
                             : " " + std::to_string(band.Cases) + ": " + Fixed(100 * band.MeanChance(), 1) + " % → " +
                                   Fixed(100 * band.Frequency(), 1) + " % |";
    }
    out += "\n";
  }
  for (const std::string& wrong : UncalibratedBands(result.Reliability))
    out += "Outside the tolerance: " + wrong + "\n";
  const ExactChancesTolerance exact = ToleranceOfExactChances(result.Reliability);
  out += "Were every chance exact, " + Fixed(exact.ExpectedOutside, 1) + " of the " + std::to_string(exact.Bands) +
         " bands of at least " + std::to_string(ReliabilityMinCases) +
         " cases would lie outside the tolerance on average, none with a chance of " +
         Fixed(100 * exact.NoneOutside, 2) + " %\n";
  for (const std::string& name : result.NotRead) out += "Not read: " + name + "\n";
  return out;
}

std::string ReliabilityDiagramSvg(const ReliabilityTable& table) {
  // A square plot of 400 × 400 points with room for the scales and the key.
  constexpr double Left = 60, Top = 20, Size = 400;
  const auto x = [&](double chance) { return Fixed(Left + Size * chance, 1); };
  const auto y = [&](double chance) { return Fixed(Top + Size * (1 - chance), 1); };
  static const char* const Colours[ReliabilityEvents] = {"#c0392b", "#2471a3", "#7d3c98"};
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" viewBox=\"0 0 640 480\" "
      "font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
      "<rect width=\"640\" height=\"480\" fill=\"white\" stroke=\"none\"/>\n";
  // The tolerance around the diagonal, then the diagonal itself.
  const double t = ReliabilityTolerance;
  svg += "<polygon fill=\"#eeeeee\" stroke=\"none\" points=\"" + x(0) + "," + y(0) + " " + x(0) + "," + y(t) + " " +
         x(1 - t) + "," + y(1) + " " + x(1) + "," + y(1) + " " + x(1) + "," + y(1 - t) + " " + x(t) + "," + y(0) +
         "\"/>\n";
  for (int tick = 0; tick <= 10; ++tick) {
    const double c = tick / 10.0;
    svg += "<line x1=\"" + x(c) + "\" y1=\"" + y(0) + "\" x2=\"" + x(c) + "\" y2=\"" + Fixed(Top + Size + 5, 1) +
           "\" stroke=\"black\"/>\n";
    svg += "<text x=\"" + x(c) + "\" y=\"" + Fixed(Top + Size + 18, 1) + "\" text-anchor=\"middle\">" +
           std::to_string(10 * tick) + "</text>\n";
    svg += "<line x1=\"" + Fixed(Left - 5, 1) + "\" y1=\"" + y(c) + "\" x2=\"" + x(0) + "\" y2=\"" + y(c) +
           "\" stroke=\"black\"/>\n";
    svg += "<text x=\"" + Fixed(Left - 8, 1) + "\" y=\"" + Fixed(Top + Size * (1 - c) + 4, 1) +
           "\" text-anchor=\"end\">" + std::to_string(10 * tick) + "</text>\n";
  }
  svg += "<rect x=\"" + x(0) + "\" y=\"" + y(1) + "\" width=\"" + Fixed(Size, 1) + "\" height=\"" + Fixed(Size, 1) +
         "\" fill=\"none\" stroke=\"black\"/>\n";
  svg += "<line x1=\"" + x(0) + "\" y1=\"" + y(0) + "\" x2=\"" + x(1) + "\" y2=\"" + y(1) +
         "\" stroke=\"#888888\" stroke-dasharray=\"4 3\"/>\n";
  svg += "<text x=\"" + Fixed(Left + Size / 2, 1) + "\" y=\"" + Fixed(Top + Size + 38, 1) +
         "\" text-anchor=\"middle\">vorhergesagte Chance (%)</text>\n";
  svg += "<text transform=\"translate(18," + Fixed(Top + Size / 2, 1) +
         ") rotate(-90)\" text-anchor=\"middle\">eingetreten (%)</text>\n";
  // Each band as a point at its mean chance and its frequency, its area by
  // its cases; a band of fewer than ReliabilityMinCases cases is drawn hollow.
  for (int e = 0; e < ReliabilityEvents; ++e) {
    std::string path;
    for (int b = 0; b < ReliabilityBands; ++b) {
      const ReliabilityBand& band = table[e][b];
      if (band.Cases == 0) continue;
      path += (path.empty() ? "M" : " L") + x(band.MeanChance()) + "," + y(band.Frequency());
      const double radius = std::clamp(2.0 + std::sqrt(static_cast<double>(band.Cases)) / 3.0, 3.0, 12.0);
      const bool enough = band.Cases >= ReliabilityMinCases;
      svg += "<circle cx=\"" + x(band.MeanChance()) + "\" cy=\"" + y(band.Frequency()) + "\" r=\"" + Fixed(radius, 1) +
             "\" fill=\"" + (enough ? Colours[e] : "white") + "\" fill-opacity=\"0.6\" stroke=\"" + Colours[e] +
             "\"/>\n";
    }
    svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + Colours[e] + "\"/>\n";
    const double keyY = Top + 20 + 22 * e;
    svg += "<circle cx=\"" + Fixed(Left + Size + 30, 1) + "\" cy=\"" + Fixed(keyY, 1) + "\" r=\"6\" fill=\"" +
           Colours[e] + "\" fill-opacity=\"0.6\" stroke=\"" + Colours[e] + "\"/>\n";
    svg += "<text x=\"" + Fixed(Left + Size + 42, 1) + "\" y=\"" + Fixed(keyY + 4, 1) + "\">" +
           ReliabilityEventName(static_cast<ReliabilityEvent>(e)) + "</text>\n";
  }
  svg += "<text x=\"" + Fixed(Left + Size + 24, 1) + "\" y=\"" + Fixed(Top + 100, 1) + "\">hohl: unter " +
         std::to_string(ReliabilityMinCases) + " Fällen</text>\n";
  svg += "<text x=\"" + Fixed(Left + Size + 24, 1) + "\" y=\"" + Fixed(Top + 118, 1) + "\">grau: ± " +
         std::to_string(static_cast<int>(std::lround(100 * ReliabilityTolerance))) + " Punkte</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace kelvaro
