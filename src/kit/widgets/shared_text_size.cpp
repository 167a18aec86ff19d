#include "kit/widgets/shared_text_size.h"

#include <algorithm>

namespace Kit {

void SharedTextSize::Refit() {
  if (!std::exchange(_gathered, true)) {
    for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>()) {
      if (text->GetNode().Tag() == _tag) _members.push_back({text, text->Format().size});
    }
  }
  std::string fittedFor;
  for (const Member& member : _members) {
    if (!member.text || !member.text->GetNode().ActiveInHierarchy()) continue;
    const Vec2 box = member.text->GetNode().Size();
    fittedFor += std::to_string(box.x) + 'x' + std::to_string(box.y) + ' ' + member.text->GetText() + '\n';
  }
  if (fittedFor == _fittedFor) return;
  _fittedFor = std::move(fittedFor);

  float shared = 0;
  bool any = false;
  for (const Member& member : _members) {
    if (!member.text || !member.text->GetNode().ActiveInHierarchy()) continue;
    const float fits = member.text->SizeToFit(member.size);
    shared = any ? std::min(shared, fits) : fits;
    any = true;
  }
  for (const Member& member : _members) {
    if (!member.text) continue;
    TextFormat format = member.text->Format();
    // A label too small to read anyway keeps its own size, and so still shows as clipped.
    format.size = any && shared >= format.minSize ? std::min(shared, member.size) : member.size;
    member.text->SetFormat(format);
  }
}

}  // namespace Kit
