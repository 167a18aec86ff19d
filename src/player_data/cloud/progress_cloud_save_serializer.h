#pragma once

#include <set>
#include <vector>

#include "framework/progress/progress_service.h"
#include "framework/progress/stored_values.h"
#include "player_data/api/progress_snapshot.h"

namespace Corvane {

template <class T>
class ICloudSaveSerializer {
 public:
  virtual ~ICloudSaveSerializer() = default;
  virtual int ExcludedKeysCount() const = 0;
  virtual T Export() = 0;
  virtual void Import(const T& snapshot) = 0;
  // True when importing the snapshot would change nothing on this device.
  virtual bool IsHeld(const T& snapshot) = 0;
};

// Exports the keys read or written in this run. An import removes nothing, and takes only the values
// that their rules allow.
class ProgressCloudSaveSerializer : public ICloudSaveSerializer<ProgressSnapshot> {
 public:
  ProgressCloudSaveSerializer(Ref<IProgressService> progressService, Ref<StoredValues> rules,
                              const std::vector<std::string>& excludedKeys);

  int ExcludedKeysCount() const override { return static_cast<int>(_excludedKeys.size()); }
  ProgressSnapshot Export() override;
  void Import(const ProgressSnapshot& snapshot) override;
  bool IsHeld(const ProgressSnapshot& snapshot) override;
  // What an import takes of the copy: neither the device's keys nor a value that no save writes.
  // `logged` logs each value left out.
  ProgressSnapshot Importable(const ProgressSnapshot& snapshot, bool logged = false) const;

 private:
  template <class T>
  std::map<std::string, T> ExportValues(ICachedReactiveDictionary<T>& store) const;
  template <class T>
  std::map<std::string, T> ImportableValues(const std::map<std::string, T>& values, bool logged) const;
  template <class T>
  void ImportValues(const std::map<std::string, T>& values, ICachedReactiveDictionary<T>& store) const;
  template <class T>
  bool HoldsValues(const std::map<std::string, T>& values, ICachedReactiveDictionary<T>& store) const;

  Ref<IProgressService> _progressService;
  Ref<StoredValues> _rules;
  std::set<std::string> _excludedKeys;
};

}  // namespace Corvane
