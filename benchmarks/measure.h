/*
 * Gives the benchmarks elapsed time, sample percentiles, a process's peak memory and a stored
 * starting level.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"

namespace Lexora {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample. The index is cut down, not interpolated: 240 samples at 99 give 239 *
// 99 / 100 = 236.61, so sorted sample 236 counting from 0.
inline double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

// "self" or a process id.
inline double PeakMebibytes(const std::string& process) {
  std::ifstream status("/proc/" + process + "/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kibibytes;
  }
  // Stays 0 when the status file cannot be opened or has no such entry.
  return kibibytes / 1024;
}

// A player past the tutorials, about to play this level.
inline void StoreProgress(int level) {
  Engine::Preferences& preferences = Engine::Preferences::Get();
  preferences.SetInt("TutorialProgress", 100);
  // Level 12 is stored as 11 completed levels.
  preferences.SetInt("CompletedLevelCount", level - 1);
}

}  // namespace Lexora
