#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "framework/core_systems/core_system.h"
#include "puzzle/api/tile_color.h"

namespace Lexora {

class DraggableWidget;
enum class ResourceType;

// Names a category, and perhaps one of its words, that hints and lenses prefer.
class IHintCategoryProvider : public virtual Object {
 public:
  virtual bool HasPriorityCategory() const = 0;
  // Empty when there is none.
  virtual std::string PriorityCategoryId() const = 0;
  virtual std::string PriorityWordId() const = 0;
};

struct HintPair {
  Ref<DraggableWidget> first;
  Ref<DraggableWidget> second;
};

// A hint colours two tiles of one category; a lens names categories that can fill a row.
class IHintCoreSystem : public virtual ICoreSystem {
 public:
  using Categories = std::vector<std::string>;
  static constexpr size_t MaxLensCount = 2;

  virtual const Observable<Categories, std::vector<TileColor>>& OnLensHintUsed() const = 0;
  virtual const Observable<>& OnHintUsed() const = 0;
  virtual const Observable<std::string>& OnLensHintRowCompleted() const = 0;

  virtual const ReactiveProperty<int>& GetResourceCountProperty(ResourceType resourceType) = 0;
  virtual bool HasActiveLens() const = 0;
  virtual void UseResource(ResourceType resourceType) = 0;
  virtual bool HasResource(ResourceType resourceType) const = 0;

  // For features that pay in their own way: these spend and save nothing.
  virtual std::optional<HintPair> TryGetHintPair() const = 0;
  virtual void ApplyHintEffect(DraggableWidget& first, DraggableWidget& second) = 0;
  virtual Categories GetLensTargets() const = 0;
  // False for an empty list.
  virtual bool ApplyLensEffect(Categories categories) = 0;

  // A hint for free.
  virtual void ShowHintDebug() = 0;
};

}  // namespace Lexora
