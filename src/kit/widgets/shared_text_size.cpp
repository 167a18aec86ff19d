/*
 * Keeps the labels of one tag at a common font size. Each layout end gathers them again and
 * carries over what is known of the old ones. Refit records what it fits, then takes the smallest
 * fitting size of the shown labels, and HasChanged compares with that record to tell when to fit
 * again.
 */
#include "kit/widgets/shared_text_size.h"

#include <algorithm>

namespace Kit {
namespace {

bool IsShown(const Ref<Text>& text) { return text && text->GetNode().ActiveInHierarchy(); }

}  // namespace

void SharedTextSize::OnLayoutEnd() {
  std::vector<Member> members;
  for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>()) {
    if (text->GetNode().Tag() != _tag) continue;
    const auto known = std::ranges::find(_members, text.Get(), [](const Member& m) { return m.text.Get(); });
    // A known label keeps its stored size. Read again from the format, the shared size would pass
    // for its own, and the label could not grow back.
    members.push_back(known != _members.end() ? *known : Member{text, text->Format().size});
  }
  // Swapping one label for another leaves the count alike, but a new label that is shown differs
  // from its unset record, and so HasChanged catches it.
  const bool joined = members.size() != _members.size();
  _members = std::move(members);
  if (joined || HasChanged()) Refit();
}

bool SharedTextSize::HasChanged() const {
  return std::ranges::any_of(_members, [](const Member& member) {
    const bool shown = IsShown(member.text);
    return shown != member.fittedShown || (shown && (member.text->GetNode().Size() != member.fittedBox ||
                                                     member.text->GetText() != member.fittedText));
  });
}

void SharedTextSize::Refit() {
  for (Member& member : _members) {
    member.fittedShown = IsShown(member.text);
    if (!member.fittedShown) continue;
    member.fittedBox = member.text->GetNode().Size();
    member.fittedText = member.text->GetText();
  }

  float shared = 0;
  bool any = false;
  for (const Member& member : _members) {
    if (!member.fittedShown) continue;
    const float fits = member.text->SizeToFit(member.size);
    shared = any ? std::min(shared, fits) : fits;
    any = true;
  }
  for (const Member& member : _members) {
    if (!member.text) continue;
    // The cap matters for hidden labels, which had no say in the shared size: with 28 shared, one
    // of size 20 stays at 20.
    TextFormat format = member.text->Format();
    // A label too small to read anyway keeps its own size, and so still shows as clipped.
    format.size = any && shared >= format.minSize ? std::min(shared, member.size) : member.size;
    member.text->SetFormat(format);
  }
}

}  // namespace Kit
