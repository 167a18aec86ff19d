#pragma once

#include <string>

namespace Lexora {

// Stands between SQLite and the disk while it lives, so that a test can fill the disk or take away
// the right to write, as a phone or a shared computer does.
class FaultyDisk {
 public:
  FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  ~FaultyDisk();

  // Every write fails with ENOSPC, and so does growing the shared index.
  bool full = false;
  // Files open for reading only, and none can be made or removed: EACCES.
  bool readOnly = false;
};

// Runs SQL on a file beside the game, to spoil it the way an outside program could. Throws.
void RunSql(const std::string& path, const std::string& sql);

}  // namespace Lexora
