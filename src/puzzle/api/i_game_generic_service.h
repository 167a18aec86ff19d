#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "player_data/api/live_ops_reward.h"

namespace Corvane {
struct GameStartSettings;
}

namespace Lexora {

struct GameplaySettings;
class LevelSettings;
class LevelsTable;

// The game-wide assets, and the gift popup.
class IGameGenericService : public virtual IService {
 public:
  // The level and its steps done.
  virtual const Observable<int, int>& OnSkipPressed() const = 0;
  virtual const Observable<int, int>& OnLevelSkipped() const = 0;
  virtual bool IsBigHintEnabled() const = 0;

  virtual Lexora::GameplaySettings& GameplaySettings() const = 0;
  virtual Corvane::GameStartSettings& GameStartSettings() const = 0;
  virtual Lexora::LevelsTable& LevelsTable() const = 0;

  virtual void SkipPressed(int level, int stepsDone) = 0;
  virtual void LevelSkipped(int level, int stepsDone) = 0;
  virtual int GetHintsPerAdCount() const = 0;
  virtual void UnlockAll(int operationType) = 0;

  // The stored level progress; 0 when that lies outside the table.
  virtual int GetCurrentLevelIndex() const = 0;
  virtual std::shared_ptr<LevelSettings> GetCurrentLevel() const = 0;
  // Ends when the popup has granted the rewards and closed, or closed without granting them. `granted`
  // records the claim in its owner; it is stored with the rewards, so that a kill can neither repeat nor
  // lose them.
  virtual Task<> OpenBoxReward(std::vector<LiveOpsReward> rewards, BoxColor boxColor, std::string reason,
                               ResourceAcquireType acquireType, std::function<void()> granted = {}) = 0;
};

}  // namespace Lexora
