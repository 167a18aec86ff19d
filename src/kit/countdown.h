#pragma once

#include "kit/kit.h"
#include "kit/widgets/countdown_timer_view.h"
#include "kit/widgets/decorations.h"

namespace Kit {

// Under an icon of the home screen's strip: wider than the icon, for days and hours in every language.
inline constexpr Vec2 IconCountdownSize{232, 46};

// A clock whose hand ticks once a second, once started.
Widget TickingClock(float size, Ref<Corvane::ClockHandAnimation>* out = nullptr);

// The one look of the time left of a live-op or an event, on the home screen and in popups: a pill
// with a ticking clock at its start and the countdown, which shrinks to fit. Starting the countdown
// starts the clock.
Widget CountdownPill(Vec2 size, Ref<Corvane::CountdownTimerView>* out);

}  // namespace Kit
