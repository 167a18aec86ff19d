/*
 * Defines the records in which cloud save calls report their outcome. The static factories set the
 * flags in consistent combinations, so callers can branch on them and keep Message for the
 * explanation.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utility/namespaces.h"

namespace Corvane {

// The declaration is enough to pass the pointer around; code that reads a snapshot's fields needs
// the full definition.
struct ProgressSnapshot;
using SnapshotPtr = std::shared_ptr<const ProgressSnapshot>;

// The factories give three outcomes: completed, skipped, or failed with both flags false. They
// never set both flags, and a default-constructed result reads as failed.
struct CloudSaveOperationResult {
  bool Success = false;
  // Refused, or there was nothing to do.
  bool Skipped = false;
  std::string Message;

  static CloudSaveOperationResult Completed(std::string message) { return {true, false, std::move(message)}; }
  static CloudSaveOperationResult Failed(std::string message) { return {false, false, std::move(message)}; }
  static CloudSaveOperationResult Ignored(std::string message) { return {false, true, std::move(message)}; }
};

// Success with a null Snapshot means the load worked and found nothing, so check HasSnapshot()
// before using the pointer.
struct CloudSaveLoadResult {
  bool Success = false;
  std::string Message;
  // Null when nothing is stored.
  SnapshotPtr Snapshot;

  bool HasSnapshot() const { return Snapshot != nullptr; }

  static CloudSaveLoadResult Completed(SnapshotPtr snapshot = {}) { return {true, "", std::move(snapshot)}; }
  static CloudSaveLoadResult Failed(std::string message) { return {false, std::move(message), {}}; }
};

struct CloudSaveProbeResult {
  bool ProviderAvailable = false;
  // The cloud holds a snapshot newer than any this device has seen.
  bool HasCloudData = false;
  // Stays 0 unless HasCloudData is true.
  int64_t CloudDataTimestampMs = 0;
  std::string Message;
  SnapshotPtr CloudSnapshot;

  static CloudSaveProbeResult NoProvider(std::string message) { return {.Message = std::move(message)}; }
  // ProviderAvailable stays false here as in NoProvider, so only Message tells the two apart.
  static CloudSaveProbeResult Failed(std::string message) { return {.Message = std::move(message)}; }
  static CloudSaveProbeResult NoData() { return {.ProviderAvailable = true}; }
  static CloudSaveProbeResult DataFound(int64_t timestampMs, SnapshotPtr cloudSnapshot) {
    // The values are positional and must follow the order of the fields above.
    return {true, true, timestampMs, "", std::move(cloudSnapshot)};
  }
};

}  // namespace Corvane
