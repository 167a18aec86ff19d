/*
 * Gives a bitmap its pixels, borrowed from the lender registered on this thread or held in a
 * vector of its own. Either way _pixels and _size describe the memory. One lender is registered at
 * a time, and constructing another replaces it.
 */
#include <atomic>
#include <thread>
#include <utility>

#include "engine/render/rasterizer.h"

namespace Engine {
namespace {

// Other threads read these while the lender comes or goes.
std::atomic<PixelLender*> lender = nullptr;
std::atomic<std::thread::id> lenderThread;

}  // namespace

PixelLender* PixelLender::Find() {
  return lenderThread.load() == std::this_thread::get_id() ? lender.load() : nullptr;
}

PixelLender::PixelLender() {
  lenderThread = std::this_thread::get_id();
  lender = this;
}

PixelLender::~PixelLender() {
  PixelLender* self = this;
  // Only if still registered: with A built, then B, destroying A leaves B in place.
  lender.compare_exchange_strong(self, nullptr);
}

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
  PixelLender* const lending = width > 0 && height > 0 ? PixelLender::Find() : nullptr;
  PixelLender::Loan loan = lending ? lending->Lend(width, height) : PixelLender::Loan{};
  if (!loan.pixels) {
    *this = Bitmap(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height));
    return;
  }
  _lease = std::move(loan.lease);
  _pixels = loan.pixels;
  _size = static_cast<size_t>(width) * height;
}

Bitmap::Bitmap(int width, int height, std::vector<uint32_t> pixels)
    : width(width), height(height), _own(std::move(pixels)), _pixels(_own.data()), _size(_own.size()) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  width = other.width;
  height = other.height;
  // Moving a vector keeps its buffer's address, so the pointer taken over below stays valid.
  _own = std::move(other._own);
  _lease = std::move(other._lease);
  _pixels = std::exchange(other._pixels, nullptr);
  _size = std::exchange(other._size, 0);
  return *this;
}

void Bitmap::Drop() {
  // Assigning an empty vector frees the memory, where clear() would keep the capacity.
  _own = std::vector<uint32_t>();
  _lease.reset();
  _pixels = nullptr;
  _size = 0;
}

}  // namespace Engine
