// What the fuzz targets share: a fault that breaks a promise of a reader
// aborts, so that libFuzzer keeps the input; a scratch folder for the
// readers that take a path; the bundled season every target starts from.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/files.h"
#include "league/season.h"
#include "league/season_file.h"

namespace kelvaro::fuzz {

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

// A folder of its own for this process, in memory where the system has one.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kelvaro-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    static std::string made = pattern;
    std::atexit([] { std::filesystem::remove_all(made); });
    return pattern + "/";
  }();
  return folder;
}

inline void WriteScratch(const std::string& name, const std::string& bytes) {
  std::string error;
  Require(WriteFileAtomic(ScratchFolder() + name, bytes, error), "the scratch folder takes a file");
}

// The season "1_25_26" as bundled, loaded once.
inline const Season& BundledSeason() {
  static const Season season = [] {
    Season loaded;
    const std::string data = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/";
    Require(LoadSeasonFile(data + "1_25_26.DAT", data, loaded) == LoadResult::Ok, "the bundled season loads");
    return loaded;
  }();
  return season;
}

// Everything of a season its file and its identity keep, as one string, to
// compare two seasons.
inline std::string Fingerprint(const Season& season) {
  return season.LeagueCode + '|' + season.SeasonText + '|' + season.LeagueTitle + '|' +
         std::string(season.PointDeduction.begin(), season.PointDeduction.end()) + '|' + EncodeSeason(season);
}

}  // namespace kelvaro::fuzz
