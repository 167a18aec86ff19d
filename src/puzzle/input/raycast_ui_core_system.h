/*
 * Declares the raycast service, with one query for the configured tag, cached until the next Tick,
 * and one for a tag of the caller's choice, cast anew on each call.
 */
#pragma once

#include <optional>

#include "engine/inject/tick_manager.h"
#include "puzzle/api/i_input_core_system.h"

namespace Lexora {

class ILevelExecutionCoreSystem;

class RaycastUICoreSystem : public Initializable, public IRaycastUICoreSystem, public ITickable {
 public:
  explicit RaycastUICoreSystem(std::string raycastTag = {}) : _raycastTag(std::move(raycastTag)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IInputCoreSystem> input, Ref<ILevelExecutionCoreSystem> levelExecution);

  Hits RaycastHitUI() override;
  Hits RaycastHitTaggedUI(const std::string& tag) const override;
  // Pointer and nodes may have moved since, so hits are not kept beyond a tick.
  void Tick() override { _cachedHits.reset(); }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  std::string _raycastTag;
  Ref<IInputCoreSystem> _input;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<Node> _canvas;
  std::optional<Hits> _cachedHits;
};

}  // namespace Lexora
