/*
 * Chooses the quest's targets in a level, marks them on the board and credits their points at a
 * win. Initialize builds one strategy for each kind in the current stage, restores or chooses its
 * ids and waits for the grid; CreateBookmarks then places the marks and lets the strategies follow
 * later board events. A solved target runs from a strategy's Collect to the module's
 * CollectBookmark and StoreProgress. Saved progress is matched to strategies by position, so both
 * follow the order of the stage's kinds. Release ends the subscriptions and running collections
 * before it drops the strategies and the pool.
 */
#include "events/word_quest/word_quest_core_module.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "events/word_quest/word_quest.h"
#include "kit/mirroring.h"
#include "liveops/api/i_live_ops_service.h"
#include "puzzle/api/category_panels.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/api/i_animation_service.h"
#include "utility/collections/list_extensions.h"

namespace Lexora {
namespace {

// These four are in seconds.
constexpr float RowDelay = 0.1f;
constexpr float BookmarkAppear = 0.3f;
constexpr float CollectInterval = 0.1f;
constexpr float CollectPause = 0.5f;

// A word is solved when its category completes.
class WordQuestWordStrategy : public WordQuestStrategy {
 public:
  using WordQuestStrategy::WordQuestStrategy;
  QuestType Kind() const override { return QuestType::Word; }

  // Tiles already on the board are returned, so the module can animate them row by row; a tile
  // created later gets its mark at full size at once.
  std::vector<Bookmark> CreateBookmarks() override {
    _disposables += _grid.OnElementCreated().Subscribe([this](const Ref<DraggableWidget>& tile) {
      if (tile && Contains(tile->Id())) AddBookmark(tile->Id(), tile->GetNode());
    });
    // The completed ids may include words that are no targets; Collect drops those.
    _disposables += _grid.OnCategoryCompletedStream().Subscribe(
        [this](const std::string&, const IWordGridCoreSystem::Ids& ids) { Collect(ids); });
    return CreateInitialBookmarks();
  }
};

// A sub-category tile is solved when its parent completes.
class WordQuestImageStrategy : public WordQuestStrategy {
 public:
  using WordQuestStrategy::WordQuestStrategy;
  QuestType Kind() const override { return QuestType::Image; }

  std::vector<Bookmark> CreateBookmarks() override {
    // A tile that appears during play is not part of the opening wave, so its mark grows in
    // without a delay.
    _disposables += _grid.OnSubcategoryAppeared().Subscribe([this](const Ref<DraggableWidget>& tile) {
      if (tile && Contains(tile->Id())) AddBookmarkAnimated(tile->Id(), tile->GetNode(), 0);
    });
    _disposables += _grid.OnCategoryCompletedStream().Subscribe(
        [this](const std::string&, const IWordGridCoreSystem::Ids& ids) { Collect(ids); });
    return CreateInitialBookmarks();
  }
};

// A top category is solved at the win, its panel's mark going last.
class WordQuestCategoryStrategy : public WordQuestStrategy {
 public:
  // Registering here reads the module's level execution system, so the strategy can be built only
  // after the module's Construct. The win waits for the returned task, and disposal removes the
  // action.
  WordQuestCategoryStrategy(WordQuestCoreModule& module, IWordGridCoreSystem& grid)
      : WordQuestStrategy(module, grid) {
    _disposables +=
        module.LevelExecution().RegisterPreWinAction([this] { return CollectAll(CollectInterval); });
  }
  QuestType Kind() const override { return QuestType::Category; }

  std::vector<Bookmark> CreateBookmarks() override {
    _disposables += _grid.OnCategoryCreated().Subscribe([this](const Ref<CategoryPanel>& panel) {
      if (panel && Contains(panel->Id())) AddBookmarkAnimated(panel->Id(), panel->GetNode(), 0);
    });
    // Nothing to return: marks come solely from the panels' creation events.
    return {};
  }

 private:
  // A restart or an end of the level disposes the strategy while this waits: the token ends it.
  Task<> CollectAll(float delay) {
    const CancellationToken token = _life.Token();
    // Ids are copied out first because Collect erases from _bookmarks, which would break a loop
    // over the map itself. The marks then go in ascending y. Three of them take 3 * 0.1 + 0.5 =
    // 0.8 seconds; with none the win is not held up.
    std::vector<std::pair<std::string, float>> marks;
    for (const auto& [id, bookmark] : _bookmarks) {
      if (bookmark) marks.emplace_back(id, bookmark->GetNode().Position().y);
    }
    std::ranges::sort(marks, {}, &std::pair<std::string, float>::second);
    if (marks.empty()) co_return;
    for (const auto& [id, y] : marks) {
      Collect(id);
      co_await Delay(delay, token);
    }
    co_await Delay(CollectPause, token);
  }
};

// Of the level's matches, one target in this many.
int MatchesPerTarget(QuestType kind) {
  switch (kind) {
    case QuestType::Word:
      return 2;
    case QuestType::Image:
      return 4;
    case QuestType::Category:
      return 3;
    default:
      throw std::out_of_range("questType");
  }
}

}  // namespace

// Takes a single kind; a combination of flags throws, so split a stage's Type with
// GetIndividualTypes first.
Ids QuestCandidates(const LogicalLevelData& level, QuestType kind) {
  switch (kind) {
    case QuestType::Word:
      return GetLeafElements(level);
    case QuestType::Image:
      return GetSubCategoryElements(level);
    case QuestType::Category:
      return GetTopCategoryElements(level);
    default:
      throw std::out_of_range("questType");
  }
}

// Thirteen matches give 13 / 2 = 6 words, 13 / 4 = 3 images or 13 / 3 = 4 categories, each capped
// by the candidates the level has. One match gives no target of any kind.
int QuestTargetCount(const LogicalLevelData& level, QuestType kind) {
  const int wanted = std::max(level.TotalMatchesNumber / MatchesPerTarget(kind), 0);
  return std::min(wanted, static_cast<int>(QuestCandidates(level, kind).size()));
}

void WordQuestFloatUpItem::SetData(const Sprite& sprite, int amount) {
  if (_icon) _icon->SetSprite(sprite);
  if (_amount) _amount->SetText(Kit::AmountText(std::max(1, amount)));
}

// A stored list counts even when it is empty, since that means its targets are all collected.
// TotalPoints is the number of targets at the time of choice and stays fixed while Ids shrinks:
// after two of six are solved, four ids remain and TotalPoints is still 6.
void WordQuestStrategy::InitializeProgress(QuestTypeProgress& progress, const LogicalLevelData& level) {
  if (!progress.Ids) {
    progress.Ids = CreateIds(level);
    progress.TotalPoints = static_cast<int>(progress.Ids->size());
  }
  _progress = progress;
}

Ids WordQuestStrategy::CreateIds(const LogicalLevelData& level) const {
  Ids candidates = QuestCandidates(level, Kind());
  ListExtensions::Shuffle(candidates);
  // Safe to shorten this way because the count never exceeds the candidates; a larger one would
  // append empty ids.
  candidates.resize(QuestTargetCount(level, Kind()));
  return candidates;
}

bool WordQuestStrategy::Contains(const std::string& id) const {
  return _progress.Ids && std::ranges::find(*_progress.Ids, id) != _progress.Ids->end();
}

std::vector<WordQuestStrategy::Bookmark> WordQuestStrategy::CreateInitialBookmarks() {
  std::vector<Bookmark> created;
  for (const Ref<DraggableWidget>& tile : _grid.Grid().All()) {
    if (!Contains(tile->Id())) continue;
    if (const Ref<Image> bookmark = AddBookmark(tile->Id(), tile->GetNode()))
      created.emplace_back(&tile->GetNode(), bookmark);
  }
  return created;
}

// A target has one mark: a tile or panel created again under the same id replaces the old one. If
// no mark can be made, the old one is left alone.
Ref<Image> WordQuestStrategy::AddBookmark(const std::string& id, Node& parent) {
  const Ref<Image> bookmark = _module.CreateBookmark(parent, Kind());
  if (!bookmark) return {};
  if (const Ref<Image> old = std::exchange(_bookmarks[id], bookmark); old && old != bookmark)
    old->GetNode().Destroy();
  return bookmark;
}

void WordQuestStrategy::AddBookmarkAnimated(const std::string& id, Node& parent, float delay) {
  if (const Ref<Image> bookmark = AddBookmark(id, parent)) _module.AnimateBookmark(*bookmark, delay);
}

void WordQuestStrategy::Collect(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (Contains(id)) Collect(id);
  }
}

// Once its id is erased, a target fails Contains, so a second completion or a recreated tile does
// nothing more. The id goes and the progress is stored even when no mark was on the board.
void WordQuestStrategy::Collect(const std::string& id) {
  if (_progress.Ids) std::erase(*_progress.Ids, id);
  const auto bookmark = _bookmarks.find(id);
  if (bookmark != _bookmarks.end()) {
    // The map entry goes before the module destroys the node, so _bookmarks does not keep a mark
    // that is gone.
    const Ref<Image> image = bookmark->second;
    _bookmarks.erase(bookmark);
    if (image) _module.CollectBookmark(Kind(), *image);
  }
  _module.StoreProgress();
}

void WordQuestCoreModule::Construct(Ref<IWordGridCoreSystem> wordGridCoreSystem,
                                    Ref<LiveOps::ILiveOpsService> liveOpsService,
                                    Ref<IAnimationService> animationService,
                                    Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                    Ref<IProgressService> progressService) {
  _wordGridCoreSystem = wordGridCoreSystem;
  _wordQuest = liveOpsService ? liveOpsService->GetLiveOps<WordQuest>() : Ref<WordQuest>();
  _animationService = animationService;
  _levelExecutionCoreSystem = levelExecutionCoreSystem;
  _progressService = progressService;
}

// Does nothing without an active event, a loaded level or a kind to look for. The strategies then
// stay empty, and IsBookmarked answers false.
void WordQuestCoreModule::Initialize() {
  if (!_wordQuest || _wordQuest->Runtime().State != LiveOps::State::Active) return;
  const auto& level = _levelExecutionCoreSystem->ExecutionData().Value();
  if (!level || !level->LevelSettings) return;
  const QuestType flags = _wordQuest->GetCurrentQuestTypes();
  const std::vector<QuestType> kinds = GetIndividualTypes(flags);
  if (kinds.empty()) return;

  // Without a template or a level view there is no pool, and PlayFloatUp skips the effect while
  // collecting still works.
  if (_templates.floatUp && level->LevelView) {
    _floatUpPool.emplace(_templates.floatUp, level->LevelView->GetLevelReference<Ref<Node>>("Pool"), 4, 8);
  }
  const std::string levelName = level->LevelSettings->GetLevelShortName();
  _saveData = GetWordQuestCoreData(*_progressService, levelName, flags);
  // A stored list that does not fit the stage's kinds is of no use: choose afresh.
  if (!_saveData.Progress || _saveData.Progress->size() != kinds.size())
    _saveData = {levelName, flags, std::vector<QuestTypeProgress>(kinds.size())};

  const LogicalLevelData& content = level->LevelSettings->LogicalLevelData;
  // Entry i of the saved progress belongs to kinds[i]. The size check above makes this index
  // valid.
  for (size_t i = 0; i < kinds.size(); ++i) {
    std::shared_ptr<WordQuestStrategy> strategy;
    switch (kinds[i]) {
      case QuestType::Word:
        strategy = std::make_shared<WordQuestWordStrategy>(*this, *_wordGridCoreSystem);
        break;
      case QuestType::Image:
        strategy = std::make_shared<WordQuestImageStrategy>(*this, *_wordGridCoreSystem);
        break;
      case QuestType::Category:
        strategy = std::make_shared<WordQuestCategoryStrategy>(*this, *_wordGridCoreSystem);
        break;
      default:
        throw std::out_of_range("questType");
    }
    _disposables += Subscription([strategy] { strategy->Dispose(); });
    strategy->InitializeProgress((*_saveData.Progress)[i], content);
    _strategies.push_back(strategy);
    // The holds are kept until Release, so the icon's art stays ready for the whole level.
    if (ArtPrimer* primer = ArtPrimer::Find()) {
      _floatUpArt.push_back(
          primer->Keep(_wordQuest->Settings().IconOf(strategy->Kind()), _templates.floatUpIcon));
    }
  }
  // Only after the loop, as a list stored halfway would have fewer entries than kinds and be
  // thrown away by the size check at the next start.
  StoreProgress();

  // A subscription that ends itself at the first event, so the marks are made once. It is shared
  // because both the callback and the disposables must be able to end it, the latter when the
  // level closes before the grid appears.
  auto appeared = std::make_shared<Subscription>();
  *appeared = _wordGridCoreSystem->OnGridAppeared().Subscribe([this, appeared] {
    *appeared = Subscription();
    CreateBookmarks();
  });
  _disposables += Subscription([appeared] { *appeared = Subscription(); });
  _disposables +=
      _levelExecutionCoreSystem->OnLevelCompletedStream().Subscribe([this](LevelEndReason reason) {
        if (reason == LevelEndReason::Win) OnLevelWin();
      });
}

// Disposal comes first: it cancels a running collection and ends the board events while the
// strategies and the pool still exist.
void WordQuestCoreModule::Release() {
  _disposables.Dispose();
  _strategies.clear();
  _floatUpArt.clear();
  if (_floatUpPool) _floatUpPool->Clear();
  _floatUpPool.reset();
}

// Answers from the chosen ids, not from the marks, so a target counts before its mark is made and
// stops counting once collected.
bool WordQuestCoreModule::IsBookmarked(const std::string& id) const {
  return std::ranges::any_of(_strategies, [&](const auto& strategy) { return strategy->Contains(id); });
}

void WordQuestCoreModule::StoreProgress() {
  // With no strategies an empty list would overwrite the saved choice.
  if (_strategies.empty()) return;
  std::vector<QuestTypeProgress> progress;
  for (const auto& strategy : _strategies) progress.push_back(strategy->Progress());
  _saveData.Progress = std::move(progress);
  SetWordQuestCoreData(*_progressService, _saveData);
}

void WordQuestCoreModule::CreateBookmarks() {
  std::vector<WordQuestStrategy::Bookmark> all;
  for (const auto& strategy : _strategies) {
    for (auto& bookmark : strategy->CreateBookmarks()) all.push_back(std::move(bookmark));
  }
  // The map sorts the rows, and only rows with a mark take up time: marks in rows 1, 4 and 5 start
  // after 0, 0.1 and 0.2 seconds. A tile without a widget counts as row 0. Two passes are needed
  // because a row's delay depends on the rows before it.
  std::map<int, float> delays;
  for (const auto& [tile, bookmark] : all) {
    const Ref<DraggableWidget> widget = tile ? tile->Get<DraggableWidget>() : Ref<DraggableWidget>();
    delays.try_emplace(widget ? widget->GridIndices().row : 0, 0.f);
  }
  float delay = 0;
  for (auto& [row, rowDelay] : delays) {
    rowDelay = delay;
    delay += RowDelay;
  }
  for (const auto& [tile, bookmark] : all) {
    const Ref<DraggableWidget> widget = tile ? tile->Get<DraggableWidget>() : Ref<DraggableWidget>();
    if (bookmark) AnimateBookmark(*bookmark, delays[widget ? widget->GridIndices().row : 0]);
  }
}

Ref<Image> WordQuestCoreModule::CreateBookmark(Node& parent, QuestType kind) {
  if (!_templates.bookmark || !_wordQuest) return {};
  const Ref<Image> bookmark = _templates.bookmark(parent);
  bookmark->GetNode().SetAnchoredPosition(_templates.bookmarkOffset);
  bookmark->SetSprite(_wordQuest->Settings().IconOf(kind));
  return bookmark;
}

void WordQuestCoreModule::AnimateBookmark(Image& bookmark, float delay) {
  Node& node = bookmark.GetNode();
  // Set at once rather than by the tween, so the mark stays hidden during its delay.
  node.SetScale(0);
  Tweens::Scale(node, 1, BookmarkAppear).SetEase(Ease::OutBack).SetDelay(delay);
}

void WordQuestCoreModule::CollectBookmark(QuestType kind, Image& bookmark) {
  Node& node = bookmark.GetNode();
  // Taken before the node is destroyed, as the float-up starts from where the mark was.
  const Vec2 start = node.ToWorld().Apply(_templates.collectOffset);
  node.Destroy();
  if (_wordQuest)
    PlayFloatUp(_wordQuest->Settings().IconOf(kind), _wordQuest->Settings().PointsOf(kind), start);
}

void WordQuestCoreModule::PlayFloatUp(const Sprite& sprite, int amount, Vec2 position) {
  if (!_floatUpPool || !_animationService) return;
  const Ref<WordQuestFloatUpItem> item = _floatUpPool->GetSafe();
  if (!item) return;
  item->SetData(sprite, amount);
  const Sequence rise = _animationService->FloatUp(item->GetNode(), {}, position);
  // The item returns to the pool when the rise ends. The level may have closed by then, so both
  // the module and its pool are checked.
  rise.OnComplete([self = Ref(this), item] {
    if (self && self->_floatUpPool) self->_floatUpPool->Release(item);
  });
}

// Pays for each target chosen, not just those whose marks were collected in this attempt: 5 points
// a word with TotalPoints 6 adds 30. The product is taken in 64 bits and saturated, so large
// settings cannot overflow. The points go to Addend and reach the stage later.
void WordQuestCoreModule::OnLevelWin() {
  if (!_wordQuest) return;
  int points = 0;
  for (const auto& strategy : _strategies) {
    const int64_t earned =
        int64_t{_wordQuest->Settings().PointsOf(strategy->Kind())} * strategy->Progress().TotalPoints;
    points = SaturatingAdd(points, Saturate(earned));
  }
  _wordQuest->AddPoints(points);
}

}  // namespace Lexora
