#include "kit/widgets/shared_text_size.h"

#include <algorithm>

namespace Kit {

void SharedTextSize::OnLayoutEnd() {
  std::vector<Member> members;
  for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>()) {
    if (text->GetNode().Tag() != _tag) continue;
    const auto known = std::ranges::find(_members, text.Get(), [](const Member& m) { return m.text.Get(); });
    members.push_back({text, known != _members.end() ? known->size : text->Format().size});
  }
  if (members.size() != _members.size()) _fittedFor.clear();
  _members = std::move(members);
  Refit();
}

void SharedTextSize::Refit() {
  const auto shown = [](const Member& member) {
    return member.text && member.text->GetNode().ActiveInHierarchy();
  };
  std::string fittedFor;
  for (const Member& member : _members) {
    if (!shown(member)) continue;
    const Vec2 box = member.text->GetNode().Size();
    fittedFor += std::to_string(box.x) + 'x' + std::to_string(box.y) + ' ' + member.text->GetText() + '\n';
  }
  if (fittedFor == _fittedFor) return;
  _fittedFor = std::move(fittedFor);

  float shared = 0;
  bool any = false;
  for (const Member& member : _members) {
    if (!shown(member)) continue;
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
