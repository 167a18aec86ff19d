/*
 * Guides a new player through the first levels along two paths that meet in _phase. When a grid is
 * created, PrepareLevel looks up the level's setup, arranges the board and starts counting
 * completed categories. Separately, the level intro calls PlayAsync, which opens the popups still
 * due one after another and then starts the hand. The hand shows either a tap on the hints button
 * or drags between tiles, each gesture waiting on a token from _handWait. ReleaseLevel undoes the
 * phase, its counter and the guidance together.
 */
#include "tutorials/tutorial_core_system.h"

#include "engine/async/waits.h"
#include "framework/progress/progress_keys.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_ui_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "puzzle/api/level_execution_data.h"
#include "screens/api/resource_button.h"
#include "tutorials/api/tutorial_hand.h"
#include "tutorials/board_coach.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

constexpr float FirstGestureDelay = 1;
constexpr float DelayAfterDrag = 1.5f;

}  // namespace

void TutorialCoreSystem::Construct(Ref<IProgressService> progress, Ref<IUIService> uiService,
                                   Ref<ILevelExecutionCoreSystem> levelExecution,
                                   Ref<IWordGridCoreSystem> wordGrid, Ref<IDragWidgetCoreSystem> drag,
                                   Ref<ICustomLocalizationService> localization, Ref<IUICoreSystem> ui,
                                   Ref<IHintCoreSystem> hints, Ref<ILevelIntroCoreSystem> levelIntro) {
  _progress = progress;
  _uiService = uiService;
  _levelExecution = levelExecution;
  _wordGrid = wordGrid;
  _drag = drag;
  _localization = localization;
  _ui = ui;
  _hints = hints;
  _levelIntro = levelIntro;
}

Task<> TutorialCoreSystem::OnInitializeAsync(CancellationToken) {
  _disposables += _wordGrid->OnGridCreated().Subscribe([this] { PrepareLevel(); });
  _disposables += _levelExecution->OnLevelCompletedStream().Subscribe([this] { ReleaseLevel(); });
  // Null execution data means that no level is being played, so the guidance has to end even
  // without a completion.
  _disposables += _levelExecution->ExecutionData().Subscribe([this](const auto& level) {
    if (!level) ReleaseLevel();
  });
  _levelIntro->Register(this);
  return {};
}

void TutorialCoreSystem::OnRelease() {
  if (_levelIntro) _levelIntro->Unregister(this);
  ReleaseLevel();
}

void TutorialCoreSystem::PrepareLevel() {
  const ILevelExecutionCoreSystem::Level& level = _levelExecution->ExecutionData().Value();
  if (!level || !_settings || level->LevelIndex < 0 ||
      level->LevelIndex >= std::ssize(_settings->LevelSetups))
    return;
  const TutorialLevelSetup& setup = _settings->LevelSetups[level->LevelIndex];
  if (setup.MinCategoryCount <= 0) return;

  _phase = setup;
  _currentHintIndex = 0;
  // A restored board holds the player's own rows.
  if (!level->IsRestored) BoardCoach(*_wordGrid, *_drag).Arrange(setup.RowsOf3, setup.RowsOf2);
  // With MinCategoryCount 3, Skip(2) drops two completions and the third ends the phase. The check
  // above keeps the argument from going below 0.
  _categoryCounter =
      _wordGrid->OnCategoryCompletedStream().Skip(setup.MinCategoryCount - 1).Subscribe([this] {
        EndTutorialPhase();
      });
}

bool TutorialCoreSystem::CanPlay() { return _levelExecution->ExecutionData().Value() != nullptr; }

// The task ends once the first popup due, or the hand, has been started; it doesn't wait for the
// popups to be finished. Later popups are driven by OnStepDone.
Task<> TutorialCoreSystem::PlayAsync(CancellationToken token) {
  if (!CanPlay()) co_return;
  co_await _localization->ShowTutorial(_levelExecution->GetLevelIndex() + 1);
  token.ThrowIfCancellationRequested();
  OnNextStep();
}

// Runs again from the popup's own OnStepDone. The model stores progress before it signals, so the
// step is read afresh here instead of being counted in a field.
void TutorialCoreSystem::OnNextStep() {
  _stepDone.Dispose();
  const int step = GetTutorialProgress(*_progress);
  if (step >= std::ssize(_templates.screens)) return StartHandTutorial();
  const auto model = std::make_shared<TutorialUIViewModel>("", false);
  _stepDone = model->OnStepDone().Subscribe([this] { OnNextStep(); });
  _uiService->OpenViewAsync(_templates.screens[step], model).Forget();
}

void TutorialCoreSystem::StartHandTutorial() {
  const Tiles tiles = _wordGrid->Grid().All();
  if (!_phase || GetIsPrestige(*_progress) || tiles.empty()) return;
  // The hand shares the tiles' parent, since PlayDrag takes the tiles' anchored positions as its
  // own.
  _hand = _templates.hand(*tiles[0]->GetNode().Parent());
  if (!_phase->ShowHintIntro || !_hints->TryGetHintPair()) return StartDragHints();

  const Ref<ResourceButton> button = ResourceButton::Find(*_uiService, ResourceType::Hints);
  if (!button) return;
  // Only a hint lifts the introduction's block, so the player has to be able to take one.
  const bool canTakeHint = button->IsInteractable() && _hints->HasResource(ResourceType::Hints);
  canTakeHint ? StartHintIntro(*button) : StartDragHints();
}

void TutorialCoreSystem::StartHintIntro(ResourceButton& hintButton) {
  Ref<ResourceButton> lens = ResourceButton::Find(*_uiService, ResourceType::Lens);
  // A lens button that is already off is left out, or lifting the block would switch it on.
  if (lens && !lens->IsInteractable()) lens = nullptr;
  const auto block = [ui = _ui, lens](bool isBlocked) {
    if (lens) lens->SetInteractable(!isBlocked);
    if (ui) ui->BlockUI(isBlocked);
  };
  block(true);
  // Disposing _guidance lifts the block, so StopGuiding is enough to give the board back.
  _guidance += Subscription([block] { block(false); });
  _guidance += _hints->OnHintUsed().Subscribe([this] { StopGuiding(); });
  // Hints taken away meanwhile, as from the debug panel, would leave the board blocked for good.
  _guidance += _hints->GetResourceCountProperty(ResourceType::Hints).Subscribe([this](int count) {
    if (count > 0) return;
    StopGuiding();
    StartDragHints();
  });
  PointAtButton(hintButton, _handWait.Token()).Forget();
}

void TutorialCoreSystem::StartDragHints() {
  _guidance += _drag->OnWidgetDragStarted().Subscribe([this] { HideHand(); });
  _guidance += _drag->OnWidgetDragStopped().Subscribe([this] {
    HideHand();
    PointAtMove(DelayAfterDrag, 1, _handWait.Token()).Forget();
  });
  PointAtMove(FirstGestureDelay, 0, _handWait.Token()).Forget();
}

Task<> TutorialCoreSystem::PointAtButton(Ref<ResourceButton> button, CancellationToken token) {
  co_await Delay(FirstGestureDelay, token);
  _hand->GetNode().SetPosition(button->GetNode().Position());
  _hand->PlayTap();
}

Task<> TutorialCoreSystem::PointAtMove(float delay, int hintsToSkip, CancellationToken token) {
  co_await Delay(delay, token);
  // Tiles are between their cells while a match plays.
  co_await WaitUntil([grid = _wordGrid] { return !grid || !grid->FieldProcessing().Value(); }, token);

  const BoardCoach coach(*_wordGrid, *_drag);
  const std::vector<BoardCoach::Move> moves = coach.CompletingMoves();
  // Moves on after each drag and wraps round: with 3 moves, index 2 and one to skip give 3 % 3 =
  // 0. An empty list would make the modulo divide by zero, so the index goes back to 0 and
  // GatheringMove is asked instead.
  _currentHintIndex = moves.empty() ? 0 : (_currentHintIndex + hintsToSkip) % moves.size();
  if (const auto move = moves.empty() ? coach.GatheringMove() : moves[_currentHintIndex]) {
    _hand->PlayDrag(move->from->GetNode().AnchoredPosition(), move->to->GetNode().AnchoredPosition());
  }
}

void TutorialCoreSystem::HideHand() {
  // PointAtButton and PointAtMove wait on a token of the source replaced here, so a new gesture
  // takes its token after this call, as the drag-stopped handler does.
  _handWait = {};
  if (_hand) _hand->Hide();
}

void TutorialCoreSystem::StopGuiding() {
  HideHand();
  _guidance.Dispose();
}

void TutorialCoreSystem::EndTutorialPhase() {
  ReleaseLevel();
  // Progress also picks the popup in OnNextStep, so a finished phase moves it on: 1 becomes 2. At
  // the largest value SaturatingAdd keeps it from overflowing.
  SetTutorialProgress(*_progress, SaturatingAdd(GetTutorialProgress(*_progress), 1));
}

// The hand itself goes with the board.
void TutorialCoreSystem::ReleaseLevel() {
  // Can run twice for one level, as when the last counted category ends the phase and the level
  // then completes.
  _phase.reset();
  _categoryCounter.Dispose();
  _stepDone.Dispose();
  StopGuiding();
}

}  // namespace Lexora
