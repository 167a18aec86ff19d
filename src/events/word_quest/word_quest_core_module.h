#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/api/quest_type.h"
#include "framework/progress/progress_keys.h"
#include "puzzle/api/logical_level_data.h"
#include "utility/pooling/component_pool.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

namespace LiveOps {
class ILiveOpsService;
}
class IAnimationService;
class ILevelExecutionCoreSystem;
class IWordGridCoreSystem;
class WordQuest;
class WordQuestCoreModule;

// The points that rise from a solved target.
class WordQuestFloatUpItem : public Component {
 public:
  WordQuestFloatUpItem(Ref<Image> icon, Ref<Text> amount)
      : _icon(std::move(icon)), _amount(std::move(amount)) {}
  // Shows "x{amount}", at least 1.
  void SetData(const Sprite& sprite, int amount);

 private:
  Ref<Image> _icon;
  Ref<Text> _amount;
};

// The kind-specific part of the quest's targets in a level.
class WordQuestStrategy : public IDisposable {
 public:
  using Bookmark = std::pair<Ref<Node>, Ref<Image>>;

  WordQuestStrategy(WordQuestCoreModule& module, IWordGridCoreSystem& grid) : _module(module), _grid(grid) {}
  virtual ~WordQuestStrategy() = default;

  // Also ends the collection that a win runs, so that none outlives the level.
  void Dispose() override {
    _disposables.Dispose();
    _life.Cancel();
  }
  virtual QuestType Kind() const = 0;
  // Keeps a stored choice; without one chooses anew.
  void InitializeProgress(QuestTypeProgress& progress, const LogicalLevelData& level);
  // The bookmarks the board has now; later ones follow its events.
  virtual std::vector<Bookmark> CreateBookmarks() = 0;

  const QuestTypeProgress& Progress() const { return _progress; }
  bool Contains(const std::string& id) const;
  void Collect(const std::string& id);
  void Collect(const std::vector<std::string>& ids);

 protected:
  // A shuffled share of the level's candidates of this kind.
  virtual Ids CreateIds(const LogicalLevelData& level) const;
  std::vector<Bookmark> CreateInitialBookmarks();
  Ref<Image> AddBookmark(const std::string& id, Node& parent);
  void AddBookmarkAnimated(const std::string& id, Node& parent, float delay);

  WordQuestCoreModule& _module;
  IWordGridCoreSystem& _grid;
  QuestTypeProgress _progress;
  std::map<std::string, Ref<Image>> _bookmarks;
  DisposableBag _disposables;
  CancellationTokenSource _life;
};

// Marks the quest's targets on the board, takes a mark off with a float-up when its target is
// solved, keeps the choice for a replay of the level, and credits the points at a win.
class WordQuestCoreModule : public IWordQuestCoreModule {
 public:
  struct Templates {
    Template<WordQuestFloatUpItem> floatUp;
    // The box of the float-up's picture, whose art is readied before the first target is solved.
    Vec2 floatUpIcon{64, 64};
    Template<Image> bookmark;
    Vec2 bookmarkOffset{};
    // From the bookmark, in its own space.
    Vec2 collectOffset{};
  };
  explicit WordQuestCoreModule(Templates templates) : _templates(std::move(templates)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IWordGridCoreSystem> wordGridCoreSystem, Ref<LiveOps::ILiveOpsService> liveOpsService,
                 Ref<IAnimationService> animationService,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                 Ref<IProgressService> progressService);

  void Initialize() override;
  void Release() override;
  bool IsBookmarked(const std::string& id) const override;

  // For the strategies.
  Ref<Image> CreateBookmark(Node& parent, QuestType kind);
  void AnimateBookmark(Image& bookmark, float delay);
  void CollectBookmark(QuestType kind, Image& bookmark);
  ILevelExecutionCoreSystem& LevelExecution() { return *_levelExecutionCoreSystem; }
  void StoreProgress();

 private:
  void CreateBookmarks();
  void OnLevelWin();
  void PlayFloatUp(const Sprite& sprite, int amount, Vec2 position);

  Templates _templates;
  Ref<IWordGridCoreSystem> _wordGridCoreSystem;
  Ref<WordQuest> _wordQuest;
  Ref<IAnimationService> _animationService;
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IProgressService> _progressService;
  std::vector<std::shared_ptr<WordQuestStrategy>> _strategies;
  std::vector<ArtPrimer::Hold> _floatUpArt;
  WordQuestCoreData _saveData;
  std::optional<ComponentPool<WordQuestFloatUpItem>> _floatUpPool;
  DisposableBag _disposables;
};

}  // namespace Lexora
