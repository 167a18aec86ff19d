#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "utility/graph/gt_node_data.h"

namespace Corvane::GraphTool {

// The unlock state of one object. `quick` asks a derived node to skip its animation.
class GTComponentNode : public Component {
 public:
  explicit GTComponentNode(std::string nodeID = GenerateID(), int numberOfLevels = 1)
      : _nodeID(std::move(nodeID)), _numberOfLevels(numberOfLevels) {}

  // A random UUID.
  static std::string GenerateID();
  void ResetNodeID() { _nodeID = GenerateID(); }
  const std::string& NodeID() const { return _nodeID; }
  std::string LeveledNodeId() const { return GTNodeData::GeneratedID(_nodeID, _currentLevel); }
  std::string NextLeveledNodeId() const {
    return GTNodeData::GeneratedID(_nodeID, int64_t{_currentLevel} + 1);
  }
  std::vector<std::string> NodeIds() const;

  int NumberOfLevels() const { return _numberOfLevels; }
  // 0 is locked.
  int CurrentLevel() const { return _currentLevel; }
  bool IsUnlockable() const { return _isUnlockable; }
  bool IsUnlocked(int level) const { return _currentLevel >= level; }
  bool IsFullyUnlocked() const { return _currentLevel == _numberOfLevels; }

  IUserData* UserData() const { return _userData.get(); }
  // Copies the fields that are present.
  void SetUserData(const UnlockUserData& userData);
  void ClearUserData() { _userData = nullptr; }

  virtual void SetInitialState() {}
  // Only for the level after the current one.
  virtual void MakeUnlockable(int level);
  virtual Task<> Unlock(bool quick);
  virtual Task<> Unlock(int level, bool quick);
  // Sets the state outright; the graph does not pass it on.
  virtual Task<> UnlockReset(int level, bool isUnlockable);
  virtual Task<> UnlockWithoutPreNodes(bool quick) { return Unlock(quick); }
  // The graph's answer to OnStartUnlock.
  virtual Task<> UnlockUnlockable(bool /*quick*/) { return {}; }

  bool IsAutoUnlockable = false;

  // Raised by a derived node that wants the graph to unlock it.
  Subject<Ref<GTComponentNode>, bool> OnStartUnlock;
  Subject<Ref<GTComponentNode>> OnUnlocked;
  Subject<Ref<GTComponentNode>> OnMadeUnlockable;
  Subject<Ref<GTComponentNode>> OnUnlockAnimationFinished;

 protected:
  // These leave it to the caller to raise OnUnlockAnimationFinished.
  bool UnlockInternal() { return UnlockInternal(SaturatingAdd(_currentLevel, 1)); }
  bool UnlockInternal(int level);

  std::string _nodeID;
  int _numberOfLevels;
  int _currentLevel = 0;
  bool _isUnlockable = false;

 private:
  std::unique_ptr<UnlockUserData> _userData;
};

}  // namespace Corvane::GraphTool
