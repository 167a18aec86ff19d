/*
 * Keeps the word pass's icon in step with its event and builds the event icons. UpdateIconData
 * sets the bar, badge and number at once, while AppendAnimation adds the change to a sequence.
 * Both store the count in _amountToClaim, which the next animation compares with. The two public
 * builders go through BuildIcon, which fills the parts that the icons work on.
 */
#include "events/word_pass/event_icons.h"

#include "events/word_pass/word_pass.h"
#include "kit/audio/i_audio_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/mirroring.h"

namespace Lexora::LiveOps {

using namespace Kit;

void WordPassIcon::Initialize(Ref<ILiveOps> liveOps) {
  BaseAnimatedLiveOpsIcon::Initialize(liveOps);
  if (!_liveOps) return;
  UpdateIconData();
  // The callback holds a bare this and must not outlive the icon, so the subscription is kept in
  // _disposables.
  _disposables += _liveOps->OnDataChanged().Subscribe([this] {
    GetNode().SetActive(_liveOps->Runtime().State != State::NotStarted);
    UpdateIconData();
  });
}

void WordPassIcon::UpdateIconData() {
  const Ref<WordPass> pass = LiveOps<WordPass>();
  if (!pass) return;
  const auto [count, fill] = pass->GetIconData();
  _amountToClaim = count;
  if (_parts.progress) _parts.progress->SetFillAmount(fill);
  if (_parts.indicator) _parts.indicator->SetActive(count > 0);
  if (_claimPanel) _claimPanel->SetActive(count > 0);
  if (_parts.counter) _parts.counter->SetText(std::to_string(count));
}

void WordPassIcon::AppendAnimation(Sequence& sequence, int, bool debug) {
  const Ref<WordPass> pass = LiveOps<WordPass>();
  // For a debug run, or without a pass, a step is made up: from 2 to claim it goes to 3, with the
  // bar half full. Otherwise the pass gives both values.
  int count = _amountToClaim + 1;
  float fill = 0.5f;
  if (!debug && pass) std::tie(count, fill) = pass->GetIconData();
  const bool increased = _amountToClaim < count;
  // The sequence may outlast the icon, so self is tested when the callback runs.
  sequence.AppendCallback([self = Ref(this)] {
    if (self && self->_audioService) self->_audioService->PlaySoundOneShot(AudioId::ProgressBarFill);
  });
  AddProgressAnimation(sequence, fill, count, increased);
  // Set when the animation is queued, not when it plays, so a second call before then compares
  // with the newer count.
  _amountToClaim = count;
}

namespace {

constexpr Vec2 IconSize{150, 190};
constexpr float Disc = 128;

template <class T, class... Extra>
Ref<LiveOpsIcon> BuildIcon(Node& parent, const EventIconLook& look, Extra... extra) {
  LiveOpsIcon::Parts parts;
  IconGain::Parts gain;
  Ref<Node> claimPanel;
  const Widget disc = Box(Vec2(Disc), Widget().Stretch().Plate("LiveOpsIcon"),
                          Widget("Rig").With<RigPlayer>("event_icon").Bind(&gain.skeletonView),
                          Picture(look.art, Vec2(Disc - 22)))
                          .At(Anchor::Top, {0, -Disc / 2});
  disc.Holding(Box({58, 58}, Label(Fixed("0"), TextStyle::Badge, &parts.counter))
                   .Plate("Badge")
                   // Low enough to keep clear of the caption of the icon above.
                   .At(Anchor::TopRight, {-10, -26})
                   .Hidden()
                   .Bind(&parts.indicator));
  const Widget caption =
      CountdownPill(IconCountdownSize, &gain.countdownTimerView).At(Anchor::Bottom, {0, 46});
  const Widget face = Box(IconSize, disc, caption);
  if (look.progressBar) {
    face.Holding(Box({120, 22}, Widget().Stretch().Plate("BarTrack"),
                     Picture(Sprite::Art("live_ops/bar_fill"), {112, 14}, &parts.progress))
                     .At(Anchor::Bottom, {0, 12}));
    parts.progress->SetMode(Image::Mode::Stretch);
    parts.progress->SetFill(Image::Fill::Horizontal);
    parts.progress->GetNode().Add<FillsFromReadingSide>();
    // The claim panel is the badge's own node, not a second one.
    claimPanel = parts.indicator;
  }
  face.Holding(Label(Fixed(""), TextStyle::Banner, &gain.amount).FontSize(54).At(Anchor::Center, {0, 40}));
  for (int i = 0; i < 3; ++i) {
    Ref<Image> image;
    // The pictures step out to the left and up: (-90, 30), (-120, 44), (-150, 58).
    face.Holding(Picture(look.art, Vec2(56), &image).At(Anchor::Center, {-90.f - 30 * i, 30.f + 14 * i}));
    gain.images.push_back(image);
  }
  const Widget root = Pressable(face, look.name, &parts.button).Into(parent);
  // Only the presence of an extra argument counts, not its value: it picks the constructor that
  // also takes the claim panel.
  if constexpr (sizeof...(extra) > 0) {
    return root.Add<T>(parts, gain, claimPanel);
  } else {
    return root.Add<T>(parts, gain);
  }
}

}  // namespace

Ref<LiveOpsIcon> BuildWordPassIcon(Node& parent) {
  return BuildIcon<WordPassIcon>(parent, {"WordPass", "word_pass/icon", true}, 0);
}

Ref<LiveOpsIcon> BuildWordRaceIcon(Node& parent) {
  return BuildIcon<WordRaceIcon>(parent, {"WordRace", "word_race/icon", false});
}

}  // namespace Lexora::LiveOps
