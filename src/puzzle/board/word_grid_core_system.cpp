/*
 * Builds the board for the current level and turns tile moves into matches, colours, saves and the
 * win. A new level first drops the old board; Build then prepares the content, the board and the
 * match player, deals, and plays the entrance. A finished move queues a Check, which reads the
 * tile's row, lets the MatchPlayer play the outcome and counts a step. Collapses queue further
 * checks, since a refill can complete another row. Work that spans a wait relies on _levelLife's
 * token and on its own shared pointers, because the members change with the level.
 */
#include "puzzle/board/word_grid_core_system.h"

#include "puzzle/content/level_rules.h"

#include "engine/async/waits.h"
#include "kit/audio/i_audio_service.h"
#include "kit/themes/visual_theme_service.h"
#include "player_data/api/i_cloud_save_service.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "puzzle/board/board_save.h"
#include "utility/collections/enumerable_extensions.h"

namespace Lexora {
namespace {

constexpr float TileAppearDuration = 0.4f;
constexpr float RowAppearDelay = 0.05f;
constexpr float BoardAppearDuration = 0.5f;

}  // namespace

void WordGridCoreSystem::Construct(Ref<ILevelExecutionCoreSystem> levelExecution,
                                   Ref<IDragWidgetCoreSystem> drag, Ref<IGameGenericService> game,
                                   Ref<IUICoreSystem> ui, Ref<IProgressService> progress,
                                   Ref<IAudioService> audio, Ref<ICloudSaveService> cloudSave,
                                   Ref<IVisualThemeService> themes) {
  _levelExecution = levelExecution;
  _drag = drag;
  _game = game;
  _ui = ui;
  _progress = progress;
  _audio = audio;
  _cloudSave = cloudSave;
  _themes = themes;
}

Task<> WordGridCoreSystem::OnInitializeAsync(CancellationToken) {
  // Skips the first value, so subscribing does not itself change the UI block.
  _disposables += FieldProcessing().Skip(1).Subscribe([this](bool processing) { _ui->BlockUI(processing); });
  _disposables += _levelExecution->ExecutionData().Subscribe([this](const auto& level) {
    // Runs for an empty level too, which leaves an empty board and no match player.
    DropBoard();
    if (level) Build(level).Forget();
  });
  _disposables += _drag->OnWidgetsSwapped().Subscribe([this](const auto& first, const auto& second) {
    // The swap comes first: the save takes its snapshot from the board, and listeners to
    // widgetsMoved should find the new order.
    _board->Swap(*first, *second);
    SetLevelSave();
    _events->widgetsMoved.OnNext();
  });
  _disposables += _drag->OnWidgetAnimated().Subscribe([this](const auto& tile) { QueueCheck(tile); });
  return {};
}

void WordGridCoreSystem::OnRelease() {
  DropBoard();
  if (_wordGridParent) _wordGridParent->DestroyChildren();
}

// Ends whatever the old board still plays, and gives its blocks back.
void WordGridCoreSystem::DropBoard() {
  _levelLife = {};
  _callbackQueue.Clear();
  // An entrance cut short does not reach its own unblocking, so its UI block is lifted here. The
  // flag prevents a second unblocking after a finished entrance.
  if (std::exchange(_isAppearing, false)) _ui->BlockUI(false);
  _level = nullptr;
  // An empty board instead of null lets lookups through Grid() go on working between levels.
  _board = std::make_shared<Board>();
  _colors = nullptr;
  _matchPlayer = nullptr;
}

Task<> WordGridCoreSystem::Build(std::shared_ptr<LevelExecutionData> level) {
  _level = std::move(level);
  LevelSettings& settings = *_level->LevelSettings;
  const std::optional<LevelSaveData> save = GetLevelSave(*_progress, settings);
  _level->IsRestored = save.has_value();
  // Has to precede CreateBoard, which takes its deal order from the RuntimeStream of this data.
  settings.SpawnLevelData.Initialize(settings.LogicalLevelData,
                                     save ? std::optional(save->Data) : std::nullopt);
  CreateBoard(save);
  // Needs the board and colours just made, as the player takes shared ownership of both.
  CreateMatchPlayer();
  _level->LevelStateData.Initialize(settings.LogicalLevelData.TotalMatchesNumber, _board->CollapsesDone());

  _board->Deal();
  _audio->PlaySoundOneShot(AudioId::LevelStart);
  _events->gridCreated.OnNext();
  co_await PlayAppear();
  _events->gridAppeared.OnNext();
  // A saved board can hold complete rows whose match was cut short; a fresh level skips this.
  if (save) QueueRestoreChecks();
}

void WordGridCoreSystem::CreateBoard(const std::optional<LevelSaveData>& save) {
  const LevelSettings& settings = *_level->LevelSettings;
  const LogicalLevelData& content = settings.LogicalLevelData;
  // The smaller number wins: with MaxRows 6 and 4 final matches the board gets 4 rows, and the
  // field height is looked up for 4.
  const int rows = std::min(_settings->MaxRows, content.FinalMatchesNumber);
  _wordGridParent = _level->LevelView->RequireLevelReference<Ref<Node>>("WordGrid");
  _fieldBackground = _level->LevelView->RequireLevelReference<Ref<Node>>("FieldBackground");
  _fieldBackground->SetSize({_fieldBackground->Size().x, _settings->FieldHeightData.at(rows)});

  _board = std::make_shared<Board>(Board::Setup{
      .parent = _wordGridParent,
      .createTile =
          [this, table = settings.GetLevelFullName()](const std::string& id, const Sprite& icon) {
            const Ref<DraggableWidget> tile = _element(*_wordGridParent);
            tile->Initialize(id, icon, table);
            return tile;
          },
      .onTileCreated = [this](DraggableWidget& tile) { _events->elementCreated.OnNext(tile); },
      .rows = rows,
      .columns = std::min(_settings->MaxColumns, content.ColumnCount),
      .pitch = BoardStyle::TileSize + BoardStyle::TileGap,
      .elements = content.AsDictionary(),
      .dealOrder = settings.SpawnLevelData.RuntimeStream,
      .collapsesDone = save ? save->SubCategoriesDone : 0,
  });
  _colors = std::make_shared<CategoryColors>(GetSortedCategoryElements(content),
                                             std::ssize(_themes->ThemeData().ColorPalette.Colors),
                                             _level->LevelIndex);
}

void WordGridCoreSystem::CreateMatchPlayer() {
  _matchPlayer = std::make_shared<MatchPlayer>(MatchPlayer::Context{
      .board = _board,
      .colors = _colors,
      .events = _events,
      .settings = _settings,
      .gameplay = _game->GameplaySettings(),
      .audio = _audio,
      .categoryPanel = _level->LevelView->RequireLevelReference<Template<CategoryPanel>>("CategoryPanel"),
      .categorySubPanel =
          _level->LevelView->RequireLevelReference<Template<CategorySubPanel>>("CategorySubPanel"),
      .levelName = _level->LevelSettings->GetLevelFullName(),
      .saveBoard = [this] { SetLevelSave(); },
      .token = _levelLife.Token(),
  });
}

Task<> WordGridCoreSystem::PlayAppear() {
  _isAppearing = true;
  _ui->BlockUI(true);
  for (const Ref<DraggableWidget>& tile : Grid().All()) {
    // Each row starts 0.05 seconds after the one before. Row 2 starts at 0.1 and, with 0.4 seconds
    // for a tile, ends at 0.5, when the board wait ends.
    tile->PlayInitialAppear(TileAppearDuration, RowAppearDelay * static_cast<float>(tile->GridIndices().row));
  }
  co_await Delay(BoardAppearDuration, _levelLife.Token());
  _isAppearing = false;
  _ui->BlockUI(false);
}

void WordGridCoreSystem::SetLevelSave() {
  SetLevelSaveData(*_progress, _board->Snapshot(), _level->LevelSettings->GetLevelShortName(),
                   _board->CollapsesDone());
  // The level's progress is set first, and the cloud save runs on without holding up play.
  _cloudSave->SaveAsync().Forget();
}

void WordGridCoreSystem::QueueCheck(Ref<DraggableWidget> tile) {
  _callbackQueue.Enqueue([this, tile] { return Check(tile); });
}

void WordGridCoreSystem::QueueChecksFrom(int row) {
  // One tile stands for its row, since Check reads the whole row from it; column 0 is used. Locked
  // rows are already matched and are left out.
  for (const Ref<DraggableWidget>& tile : Grid().All()) {
    const Cell cell = tile->GridIndices();
    if (cell.column == 0 && cell.row >= row && !tile->IsLocked()) QueueCheck(tile);
  }
}

// Former panels lock first: the refill of an unfinished collapse below would pull their rows apart.
void WordGridCoreSystem::QueueRestoreChecks() {
  for (int row = 0; row < Grid().Rows(); ++row) {
    const std::string category = _board->MatchIn(row);
    // An empty parent marks a top category.
    if (!category.empty() && ParentOf(category).empty()) QueueCheck(Grid()[{row, 0}]);
  }
  // Queues the former panel rows a second time, but Check passes over them because their tiles are
  // locked or gone by then.
  QueueChecksFrom(0);
}

Task<> WordGridCoreSystem::Check(Ref<DraggableWidget> tile) {
  // Since the check was queued, its tile may have been matched, or have gone with its level.
  if (!tile || tile->IsLocked() || GetDraggableWidget(tile->Id()) != tile) co_return;
  // The cell is copied now, because the tile may be destroyed during the match while its row is
  // still needed afterwards.
  const Cell cell = tile->GridIndices();
  const std::string category = _board->MatchIn(cell.row);
  if (category.empty()) co_return;

  // The token is taken before the event: a listener may replace the level, and a token read
  // afterwards would belong to the new one and let this check continue.
  const CancellationToken token = _levelLife.Token();
  _events->categoryMatched.OnNext(category);
  token.ThrowIfCancellationRequested();

  // This copy keeps the player alive across the waits even if DropBoard clears the member.
  const std::shared_ptr<MatchPlayer> player = _matchPlayer;
  switch (OutcomeOf(category)) {
    case LevelRules::MatchOutcome::Panel:
      // No further checks are queued, as a panel leaves the other rows as they were.
      co_await player->CreateMatchPanel(cell.row);
      break;
    case LevelRules::MatchOutcome::FlatCollapse:
      co_await player->CollapseFlat(cell.row);
      QueueChecksFrom(cell.row);
      break;
    case LevelRules::MatchOutcome::Collapse:
      co_await (_settings->UseNewCollapseAnimation ? player->CollapseV2(cell) : player->Collapse(cell));
      // The refill brings new tiles, so the unlocked rows from this one on are checked again,
      // which is how one match can set off the next.
      QueueChecksFrom(cell.row);
      break;
  }
  IncrementWinCondition();
}

LevelRules::MatchOutcome WordGridCoreSystem::OutcomeOf(const std::string& category) const {
  const LevelStateData& state = _level->LevelStateData;
  // The rule gets the steps still to be done, not those done: 10 in total with 7 done passes 3.
  // The current match is not counted yet, as its step is added after it has played.
  return LevelRules::OutcomeOf(_level->LevelSettings->LogicalLevelData, ParentOf(category).empty(),
                               state.StepsTotal() - state.StepsDone(), Grid().Rows());
}

void WordGridCoreSystem::IncrementWinCondition() {
  // Holds the level while its state changes, since a listener to the win may replace _level before
  // the call returns.
  const std::shared_ptr<LevelExecutionData> level = _level;
  level->LevelStateData.AddStepDone();
  if (level->LevelStateData.IsOver()) level->LevelStateData.SetState(LevelState::Won);
}

TileColor WordGridCoreSystem::GetColor(const std::string& categoryId) {
  // Colours exist from CreateBoard until DropBoard; asking outside that span throws.
  return _colors ? _colors->Get(categoryId) : throw std::logic_error("No board has been dealt");
}

void WordGridCoreSystem::ColorWidgets(const Ids& elements) {
  for (const std::string& id : elements) {
    // Ids with no tile on the board are skipped, so the list may name words not yet dealt.
    if (const Ref<DraggableWidget> tile = GetDraggableWidget(id)) tile->SetColor(GetColor(ParentOf(id)));
  }
}

void WordGridCoreSystem::ColorWidgets(DraggableWidget& first, DraggableWidget& second) {
  // One coloured tile is enough to leave both alone, so an earlier colour is not overwritten.
  // Otherwise the first tile's category decides for the two.
  if (first.HasColor() || second.HasColor()) return;
  const TileColor color = GetColor(ParentOf(first.Id()));
  first.SetColor(color);
  second.SetColor(color);
}

// Looks for a full set of one category among the unlocked tiles, wherever they lie on the board.
// An empty extraCondition admits every unlocked tile, and no level or no full set gives an empty
// list.
Tiles WordGridCoreSystem::GetFullRow(const TileTest& extraCondition) const {
  if (!_level) return {};
  Tiles tiles = Grid().All();
  std::erase_if(tiles, [&](const auto& tile) {
    return tile->IsLocked() || (extraCondition && !extraCondition(*tile));
  });
  return EnumerableExtensions::FindItemsByCallback(
             tiles, [this](const auto& tile) { return ParentOf(tile->Id()); },
             _level->LevelSettings->LogicalLevelData.ColumnCount)
      .value_or(Tiles());
}

Ref<DraggableWidget> WordGridCoreSystem::GetDraggableWidget(Vec2 localPosition) const {
  if (Grid().Rows() == 0) return {};
  const Ref<DraggableWidget> tile =
      Grid()[_board->CellAt(localPosition - _fieldBackground->LocalRect().Center())];
  return tile && !tile->IsLocked() ? tile : nullptr;
}

// Finds locked tiles too, unlike the lookup by position. Check relies on this to see whether its
// tile is still the one on the board.
Ref<DraggableWidget> WordGridCoreSystem::GetDraggableWidget(const std::string& id) const {
  for (const Ref<DraggableWidget>& tile : Grid().All()) {
    if (tile->Id() == id) return tile;
  }
  return {};
}

}  // namespace Lexora
