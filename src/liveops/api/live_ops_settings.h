#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "framework/settings/remote_serializable.h"
#include "liveops/api/live_ops_data.h"

namespace Corvane {
class IUIService;
}

namespace Lexora::LiveOps {

// An authored entry: which live-op, and from which level index it may start.
struct LiveOpsEntry {
  std::string Name;
  int MinStartLevelIndex = 0;

  void Bind(JsonFields& field);
};

// Where the home strip puts what, by name; a lower index is a higher priority.
struct LiveOpsLayoutSettings {
  std::vector<std::string> Left;
  std::vector<std::string> Right;
  std::string SpecialPlacement;
  int SlotsPerSide = 4;

  void Bind(JsonFields& field);
};

struct LiveOpsSettings {
  // Authored, in order. Their definitions are made from them at launch.
  std::vector<LiveOpsEntry> Entries;
  // Creation, registration, update and popup order. The first plays its visual update alone.
  std::vector<std::shared_ptr<LiveOpsData>> LiveOps;
  float UpdateDelaySeconds = 1.5f;
  float RegularUpdateDelaySeconds = 0.3f;
  float UpdateVisualIntervalSeconds = 0.1f;
  LiveOpsLayoutSettings Layout;

  // Set at launch: the home strip's view, and how a live-op's tutorial opens.
  ViewTemplate ContainerTemplate;
  std::function<Task<>(IUIService&, ViewTemplate, std::string postfix, bool isSkippable)> OpenTutorial;

  const LiveOpsEntry* FindEntry(const std::string& name) const;
  void Bind(JsonFields& field);
};

// The remote "LiveOps" document: {"WinStreak": 12, ...} moves those live-ops' start levels.
class LiveOpsSerializable : public IRemoteSerializable {
 public:
  explicit LiveOpsSerializable(std::shared_ptr<LiveOpsSettings> settings) : _settings(std::move(settings)) {}

  std::string TokenName() const override { return "LiveOps"; }
  void DeserializeJson(const Json& token) override;
  std::string SerializeJson() const override;

 private:
  std::shared_ptr<LiveOpsSettings> _settings;
};

}  // namespace Lexora::LiveOps
