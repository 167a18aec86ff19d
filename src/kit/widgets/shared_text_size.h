#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Kit {

using namespace Engine;

// Gives the shown labels tagged `tag` below its node one size: the largest at which each still fits its
// own box, so that no label of a list stands smaller than its neighbours. Worked out again whenever a
// label's words or box change, as a switch of language does, and labels added later join at the next
// layout.
class SharedTextSize : public Component {
 public:
  explicit SharedTextSize(std::string tag) : _tag(std::move(tag)) {}

 protected:
  void OnLayoutEnd() override;

 private:
  void LateUpdate() override {
    if (HasChanged()) Refit();
  }
  // A label has been shown or hidden, or its words or box differ from those last fitted.
  bool HasChanged() const;
  void Refit();

  struct Member {
    Ref<Text> text;
    // Its own size, before any sharing.
    float size = 0;
    // What the shared size was last worked out for.
    bool fittedShown = false;
    Vec2 fittedBox{};
    std::string fittedText;
  };
  std::string _tag;
  std::vector<Member> _members;
};

}  // namespace Kit
