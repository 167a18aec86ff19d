/*
 * Builds the overlays and modal panels that stand in for system dialogs. AskAsync wraps
 * ShowDialog, which lays out a card on a layer from CreateOverlay and closes it when a choice is
 * pressed. The choice's callback then completes the task that AskAsync returned.
 */
#include "sdk/local/system_dialog.h"

#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_widgets.h"

namespace Sdk {

using namespace Engine;

Node& CreateOverlay(std::string name) {
  constexpr int SortingOrder = 1000;
  Node& overlay = Stage::Get().CreatePersistentRoot(std::move(name));
  overlay.SetTag(SystemOverlayTag);
  overlay.Add<Canvas>(SortingOrder);
  return overlay;
}

Ref<Node> ShowDialog(std::string title, std::string text, std::vector<DialogChoice> choices) {
  constexpr float Width = 900, Inner = 800, Header = 440, RowPitch = 124;
  const Color accent = Color::Hex(0x2f6fdb), quiet = Color::Hex(0x5b6475);

  // The title is copied here, since it is needed again for the label and is moved only there.
  const Ref<Node> overlay = CreateOverlay(title);
  const Ref<Image> dim = overlay->Add<Image>(Sprite(), Image::Mode::Bleed);
  dim->SetColor(Color::Black().WithAlpha(0.6f));
  dim->SetRaycastTarget(true);

  // The card grows with the number of choices: two give 440 + 2 * 124 + 30 = 718.
  const float height = Header + RowPitch * static_cast<float>(choices.size()) + 30;
  Node& card = Plain::AddBox(*overlay, "Card", Rect::Around({}, {Width, height}), Color::Hex(0xf7f8fb), 44);
  // Turns a distance from the card's top edge into an offset from its centre. In a card 718 high,
  // the first button at 440 + 62 = 502 gets y = 359 - 502 = -143.
  const auto row = [&](float fromTop, float rowHeight) {
    return Rect::Around({0, height / 2 - fromTop}, {Inner, rowHeight});
  };
  // The font's middle dot leans on what follows it, so it is set off by a wider space on that side.
  Plain::AddLabel(card, "LOCAL TEST · \u2002nothing leaves this machine", row(60, 50),
                  {.size = 28, .weight = 700}, quiet);
  Plain::AddLabel(card, std::move(title), row(140, 90), {.size = 56}, Color::Hex(0x1d2433));
  Plain::AddLabel(card, std::move(text), row(305, 220), {.size = 38, .weight = 500}, Color::Hex(0x39425a));

  float fromTop = Header + RowPitch / 2;
  for (const DialogChoice& choice : choices) {
    // Compares addresses to find the first choice, which works only because the loop takes each
    // choice by reference.
    const auto button = Plain::AddButton(card, choice.name, choice.label, row(fromTop, 104),
                                         &choice == &choices[0] ? accent : quiet);
    // The callback is captured by value because choices is gone by the time a button is pressed.
    button->Own(button->OnClick().Subscribe([overlay, onChosen = choice.onChosen] {
      overlay->SetActive(false);
      overlay->Destroy();
      // Runs last, once the panel is hidden, so it may open another dialog. A choice may have no
      // callback.
      if (onChosen) onChosen();
    }));
    fromTop += RowPitch;
  }
  return overlay;
}

Task<bool> AskAsync(std::string title, std::string text, std::string accept, std::string decline) {
  // Both handlers hold the same source, and only a press of one of the buttons sets its result.
  const CompletionSource<bool> answer;
  ShowDialog(std::move(title), std::move(text),
             {{"Accept", std::move(accept), [answer] { answer.TrySetResult(true); }},
              {"Decline", std::move(decline), [answer] { answer.TrySetResult(false); }}});
  return answer.GetTask();
}

}  // namespace Sdk
