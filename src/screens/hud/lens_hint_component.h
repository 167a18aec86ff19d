/*
 * Declares the lens panel and its items. Data goes down from the panel to the items through
 * SetInfo and Complete, and completion comes back up through their observables, so the owner deals
 * with the panel alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/tile_color.h"

namespace Kit {
class Widget;
}

namespace Lexora {

struct LensHintItemControls {
  Ref<Image> background;
  Ref<Text> text;
  Ref<Node> checkMark;
};

// One category that a lens has revealed.
class LensHintItemUIComponent : public ViewWith<Component, LensHintItemControls> {
 public:
  using ViewWith::ViewWith;

  const std::string& Category() const { return _category; }
  const Observable<>& OnCompleted() const { return _completed; }

  void SetInfo(std::string id, const std::string& levelName, const TileColor& color);
  // Ticks the item off and hides it.
  void Complete();
  // Unlike Complete, takes effect at once and emits nothing.
  void Hide();

 protected:
  void OnCreate() override;
  void OnDestroy() override { _textBinding.reset(); }

 private:
  std::string _category;
  // Palette index of the current colour, or -1 until SetInfo first runs.
  int _colorId = -1;
  float _defaultXPosition = 0;
  // Keeps the label tied to its word; replaced on each SetInfo and released when the item is
  // destroyed.
  std::unique_ptr<IDisposable> _textBinding;
  Subject<> _completed;
};

// The categories of the active lens, until each is completed.
class LensHintUIComponent : public Component {
 public:
  explicit LensHintUIComponent(std::vector<Ref<LensHintItemUIComponent>> items) : _items(std::move(items)) {}

  // At once when there is nothing to show.
  const Observable<>& OnComplete() const { return _complete; }

  void SetInfo(const std::vector<std::string>& categories, const std::string& levelName,
               const std::vector<TileColor>& colors);
  // Affects only shown items of that category; a name that isn't shown is ignored.
  void Complete(const std::string& categoryName);

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<LensHintItemUIComponent>> ShownItems() const;
  void OnItemCompleted();
  Tween FadeTo(float alpha);

  std::vector<Ref<LensHintItemUIComponent>> _items;
  // Fires once the last shown item has finished and the panel has faded out.
  Subject<> _complete;
};

Kit::Widget BuildHudLensPanel(Ref<LensHintUIComponent>* out);

}  // namespace Lexora
