/*
 * Builds the strip of sale pages with its dots and runs the automatic turning. Initialize has the
 * module fill the pager and then starts AutoScroll; a touch or disposing the returned subscription
 * ends it through Stop.
 */
#include "monetisation/modules/extra_sale_sub_view.h"

#include "engine/async/waits.h"
#include "kit/kit.h"
#include "monetisation/modules/extra_sale_module.h"
#include "monetisation/modules/extra_sale_pages.h"

namespace Lexora {
namespace {

// The dots are created up front, before the number of pages is known.
constexpr int MaxDots = 8;
constexpr float PageTurnSeconds = 0.4f;

}  // namespace

Kit::Widget BuildExtraSale(Ref<ExtraSaleSubView>* out) {
  using namespace Kit;
  DotsScrollPagination::Controls dots{.dots = std::vector<Ref<Image>>(MaxDots),
                                      .defaultColor = {1, 1, 1, 0.35f},
                                      .chosenColor = Color::White()};
  // Fills in the pager reference that the pagination and the view receive below, so it must come
  // first.
  const Widget pages = Pages(ExtraSalePageSize, {}, &dots.scrollSnap);
  const Ref<TouchTracker> tracker = pages.Add<TouchTracker>(true);
  const Widget dotRow = Row({.gap = Space::S}).Height(20);
  for (Ref<Image>& dot : dots.dots) dotRow.Holding(Picture(Plate::Flat(Color::White(), 100), Vec2(20), &dot));
  return Column({}, pages, dotRow.With<DotsScrollPagination>(dots))
      .With<ExtraSaleSubView>(dots.scrollSnap, tracker)
      .Bind(out);
}

Subscription ExtraSaleSubView::Initialize(const ExtraSaleModule& module) {
  module.CreateExtraSales(_scrollSnap->Content());
  GetNode().SetActive(_scrollSnap->PageCount() > 0);
  const float delay = module.Settings().ScrollDelay;
  _scrolling = CancellableTask([this, delay](CancellationToken token) { return AutoScroll(delay, token); });
  _touch = _touchTracker->OnDown().Subscribe([this] { Stop(); });
  // Holds a shared reference, so the view still exists when Stop runs.
  return Subscription([self = SharedFrom(*this)] { self->Stop(); });
}

Task<> ExtraSaleSubView::AutoScroll(float delay, CancellationToken token) {
  co_await NextFrame(token);
  // Page 0 is already showing. With three pages and a delay of 3, the turns start about 3 and 6.4
  // seconds in; a single page never turns.
  for (int page = 1; page < _scrollSnap->PageCount(); ++page) {
    co_await Delay(delay, token);
    _scrollSnap->ChangePage(page);
    co_await Delay(PageTurnSeconds, token);
  }
}

void ExtraSaleSubView::Stop() {
  _scrolling.Cancel();
  _touch.Dispose();
}

}  // namespace Lexora
