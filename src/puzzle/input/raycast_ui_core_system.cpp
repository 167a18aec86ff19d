/*
 * Finds the UI nodes with a given tag under the pointer on the current level's canvas. The canvas
 * is replaced whenever a new level arrives, and until the first one there are no hits.
 */
#include "puzzle/input/raycast_ui_core_system.h"

#include "engine/ui/graphic.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/level_execution_data.h"

namespace Lexora {

void RaycastUICoreSystem::Construct(Ref<IInputCoreSystem> input,
                                    Ref<ILevelExecutionCoreSystem> levelExecution) {
  _input = input;
  _levelExecution = levelExecution;
}

Task<> RaycastUICoreSystem::OnInitializeAsync(CancellationToken) {
  _disposables += _levelExecution->ExecutionData().Subscribe([this](const auto& level) {
    if (level) _canvas = level->LevelView->template RequireLevelReference<Ref<Canvas>>("Canvas")->GetNode();
  });
  return {};
}

IRaycastUICoreSystem::Hits RaycastUICoreSystem::RaycastHitUI() {
  // The optional tells "not cast yet" from "cast, nothing hit", so an empty result is cached too.
  if (!_cachedHits) _cachedHits = RaycastHitTaggedUI(_raycastTag);
  return *_cachedHits;
}

IRaycastUICoreSystem::Hits RaycastUICoreSystem::RaycastHitTaggedUI(const std::string& tag) const {
  if (!_canvas) return {};
  Hits hits = Raycast(_input->InputPosition(), _canvas.Get());
  // Checked before the tag filter, because an interceptor without the tag would be dropped there.
  // One anywhere under the pointer hides all the hits.
  for (const Ref<Node>& hit : hits) {
    if (hit->Get<IInterceptRaycaster>()) return {};
  }
  std::erase_if(hits, [&](const Ref<Node>& hit) { return hit->Tag() != tag; });
  return hits;
}

}  // namespace Lexora
