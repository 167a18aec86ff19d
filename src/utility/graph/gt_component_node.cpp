/*
 * Keeps a node's level and whether its next one may be unlocked, and announces changes through
 * subjects. MakeUnlockable opens the next level, and the unlock calls go through UnlockInternal,
 * then raise the finished event if the level really changed.
 */
#include "utility/graph/gt_component_node.h"

#include "utility/scene/scene_objects.h"

namespace Corvane::GraphTool {

std::string GTComponentNode::GenerateID() {
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    // The variant digit of a version 4 UUID, whose top bits are 10: 8, 9, a or b.
    if (digit == 'y') digit = "89ab"[Random::Range(0, 4)];
  }
  return id;
}

std::vector<std::string> GTComponentNode::NodeIds() const {
  std::vector<std::string> ids;
  for (int level = 0; level < _numberOfLevels; ++level)
    ids.push_back(GTNodeData::GeneratedID(_nodeID, level));
  return ids;
}

void GTComponentNode::SetUserData(const UnlockUserData& userData) {
  if (!_userData) _userData = std::make_unique<UnlockUserData>();
  // A field that is absent leaves the value from an earlier call in place.
  if (userData.Cost) _userData->Cost = userData.Cost;
  if (userData.UnlockType) _userData->UnlockType = userData.UnlockType;
  if (userData.Coins) _userData->Coins = userData.Coins;
}

void GTComponentNode::MakeUnlockable(int level) {
  // Testing the limit first also keeps the addition from overflowing. At level 1 only 2 is
  // accepted.
  if (_currentLevel >= _numberOfLevels || level != _currentLevel + 1) return;
  _isUnlockable = true;
  OnMadeUnlockable.OnNext(this);
  if (IsAutoUnlockable) Utility::Delay(0, [this] { Unlock(false).Forget(); }, this);
}

Task<> GTComponentNode::Unlock(bool) {
  if (UnlockInternal()) OnUnlockAnimationFinished.OnNext(this);
  return {};
}

Task<> GTComponentNode::Unlock(int level, bool) {
  if (UnlockInternal(level)) OnUnlockAnimationFinished.OnNext(this);
  return {};
}

Task<> GTComponentNode::UnlockReset(int level, bool isUnlockable) {
  if (level > _numberOfLevels) return {};
  _currentLevel = level;
  _isUnlockable = isUnlockable;
  if (isUnlockable) OnMadeUnlockable.OnNext(this);
  if (level > 0) OnUnlocked.OnNext(this);
  return {};
}

bool GTComponentNode::UnlockInternal(int level) {
  // Repeating an unlock is harmless: it returns false and raises nothing. Levels may be skipped,
  // as from 0 to 3.
  if (level > _numberOfLevels || IsUnlocked(level)) return false;
  _currentLevel = level;
  _isUnlockable = false;
  // Raised after both fields are set, so handlers read the new level.
  OnUnlocked.OnNext(this);
  return true;
}

}  // namespace Corvane::GraphTool
