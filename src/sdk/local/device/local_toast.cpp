#include "sdk/local/device/local_toast.h"

#include "engine/async/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_widgets.h"
#include "sdk/local/system_dialog.h"

namespace Sdk {

void LocalToast::Show(const std::string& message, bool isLong) {
  Record("Show", Args()("message", message)("long", isLong));
  if (Mode() == "silent") return;
  if (_shown) _shown->Destroy();

  _shown = CreateOverlay("Toast");
  // Low, as a phone's own toast sits: higher up it covered the buttons at the foot of a popup.
  // Its top where it was, the rest lower: a message about the save takes three lines.
  Node& pill = Plain::AddBox(*_shown, "Pill", Rect::Around({0, -815}, {860, 200}), Color::Hex(0x252b3a), 48);
  pill.Get<Image>()->SetRaycastTarget(false);
  Plain::AddLabel(pill, "LOCAL TEST", Rect::Around({0, 66}, {780, 36}), {.weight = 700},
                  Color::Hex(0xaab3c7));
  Plain::AddLabel(pill, message, Rect::Around({0, -20}, {780, 124}), {.weight = 700}, Color::White());
  DelayRealtime(isLong ? 3.5f : 2).WhenDone([overlay = _shown] {
    if (overlay) overlay->Destroy();
  });
}

}  // namespace Sdk
