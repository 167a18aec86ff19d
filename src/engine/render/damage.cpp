#include "engine/render/damage.h"

#include <cstring>
#include <glm/common.hpp>
#include <span>
#include <unordered_map>

namespace Engine {
namespace {

// More rectangles than this cost more in passes over the batches than they save in pixels.
constexpr size_t MostRectangles = 6;
// Above this share of the window, one pass over all of it is cheaper.
constexpr double WholeWindowShare = 0.9;
// Above this share of the window, a bottom is cheaper laid again than painted over where it changed.
constexpr double LargestPatchShare = 0.25;

struct Triangle {
  const Vertex* vertices;
  const DrawList::Batch* batch;
  PixelRect clip;
};

std::vector<Triangle> TrianglesOf(const DrawList& list) {
  std::vector<Triangle> all;
  all.reserve(list.vertices.size() / 3);
  for (const DrawList::Batch& batch : list.batches) {
    const PixelRect clip = ClipOf(batch);
    for (size_t first = batch.first; first + 3 <= batch.first + batch.count; first += 3) {
      all.push_back({&list.vertices[first], &batch, clip});
    }
  }
  return all;
}

bool operator==(const Triangle& a, const Triangle& b) {
  return a.batch->texture == b.batch->texture && a.clip == b.clip &&
         std::memcmp(a.vertices, b.vertices, 3 * sizeof(Vertex)) == 0;
}

uint64_t HashOf(const Triangle& triangle) {
  // Over what the comparison reads, eight bytes at a time: every changed frame hashes both lists, and a
  // collision only costs a triangle its place as an anchor of the match.
  uint64_t hash = 0x9e3779b97f4a7c15u;
  const auto mix = [&](uint64_t word) {
    hash = (hash ^ word) * 0xff51afd7ed558ccdu;
    hash ^= hash >> 32;
  };
  const auto mixBytes = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, bytes, sizeof word);
      mix(word);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, bytes, size);
    mix(rest ^ size);
  };
  mix(reinterpret_cast<uintptr_t>(triangle.batch->texture.get()));
  mixBytes(&triangle.clip, sizeof triangle.clip);
  mixBytes(triangle.vertices, 3 * sizeof(Vertex));
  return hash;
}

// Marks the items of a common subsequence of a and b: the triangles found once in each, in the longest
// chain that keeps their order in both, each grown by the equal neighbours that follow and precede it.
// Near the longest in a frame's lists, where nearly every triangle is unique, at a cost that grows with
// their length and not with the number of changes.
void MatchInOrder(std::span<const Triangle> a, std::span<const Triangle> b, std::vector<char>& keptA,
                  std::vector<char>& keptB) {
  struct Seen {
    int countA = 0, countB = 0, atA = 0;
  };
  std::unordered_map<uint64_t, Seen> seen;
  seen.reserve(a.size() + b.size());
  std::vector<uint64_t> hashesB(b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    Seen& entry = seen[HashOf(a[i])];
    ++entry.countA;
    entry.atA = static_cast<int>(i);
  }
  for (size_t j = 0; j < b.size(); ++j) ++seen[hashesB[j] = HashOf(b[j])].countB;

  // Pairs in the order of b; the longest chain rising in a, by patience sorting.
  std::vector<std::pair<int, int>> pairs;
  for (size_t j = 0; j < b.size(); ++j) {
    const Seen& entry = seen[hashesB[j]];
    if (entry.countA == 1 && entry.countB == 1 && a[entry.atA] == b[j])
      pairs.emplace_back(entry.atA, static_cast<int>(j));
  }
  std::vector<int> tops, previous(pairs.size(), -1);
  for (size_t p = 0; p < pairs.size(); ++p) {
    const auto pile = std::ranges::lower_bound(
        tops, pairs[p].first, {}, [&](int top) { return pairs[static_cast<size_t>(top)].first; });
    if (pile != tops.begin()) previous[p] = *(pile - 1);
    if (pile == tops.end()) {
      tops.push_back(static_cast<int>(p));
    } else {
      *pile = static_cast<int>(p);
    }
  }
  std::vector<std::pair<int, int>> chain;
  for (int p = tops.empty() ? -1 : tops.back(); p >= 0; p = previous[static_cast<size_t>(p)]) {
    chain.push_back(pairs[static_cast<size_t>(p)]);
  }
  std::ranges::reverse(chain);

  // Grows each link over equal neighbours, up to the next link and back to the last one grown.
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  int doneA = 0, doneB = 0;
  for (size_t c = 0; c <= chain.size(); ++c) {
    const auto [x, y] = c < chain.size() ? chain[c] : std::pair(n, m);
    for (int i = x - 1, j = y - 1; i >= doneA && j >= doneB && a[i] == b[j]; --i, --j)
      keptA[i] = keptB[j] = 1;
    if (c == chain.size()) break;
    const auto [nextX, nextY] = c + 1 < chain.size() ? chain[c + 1] : std::pair(n, m);
    int i = x, j = y;
    for (; i < nextX && j < nextY && a[i] == b[j]; ++i, ++j) keptA[i] = keptB[j] = 1;
    doneA = i;
    doneB = j;
  }
}

PixelRect BoundsOf(const Triangle& triangle, const PixelRect& window) {
  Vec2 low = triangle.vertices[0].position, high = low;
  for (int i = 1; i < 3; ++i) {
    low = glm::min(low, triangle.vertices[i].position);
    high = glm::max(high, triangle.vertices[i].position);
  }
  // A pixel further on each side, for the rounding of the renderer.
  const int left = Saturate(std::floor(low.x)) - 1, top = Saturate(std::floor(low.y)) - 1;
  const PixelRect bounds{left, top, Saturate(std::ceil(high.x)) + 1 - left,
                         Saturate(std::ceil(high.y)) + 1 - top};
  return bounds.Intersection(triangle.clip).Intersection(window);
}

bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

void Add(std::vector<PixelRect>& rects, PixelRect rect) {
  if (rect.IsEmpty()) return;
  for (auto found = rects.begin(); found != rects.end();) {
    if (Touch(*found, rect)) {
      rect = rect.Union(*found);
      rects.erase(found);
      found = rects.begin();
    } else {
      ++found;
    }
  }
  rects.push_back(rect);
}

}  // namespace

PixelRect ClipOf(const DrawList::Batch& batch) {
  const auto whole = [](float value) { return Saturate(std::round(value)); };
  const int left = whole(batch.clip.min.x), top = whole(batch.clip.min.y);
  return {left, top, whole(batch.clip.max.x) - left, whole(batch.clip.max.y) - top};
}

Damage FindDamage(const DrawList& before, const DrawList& after, Vec2 windowPixels) {
  const PixelRect window{0, 0, Saturate(windowPixels.x), Saturate(windowPixels.y)};
  const std::vector<Triangle> a = TrianglesOf(before), b = TrianglesOf(after);

  // Most frames change a few triangles in the middle: the ends are matched without the search.
  size_t head = 0, tail = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    ++tail;
  }
  const std::span<const Triangle> middleA(a.begin() + head, a.end() - tail),
      middleB(b.begin() + head, b.end() - tail);
  std::vector<char> keptA(middleA.size()), keptB(middleB.size());
  MatchInOrder(middleA, middleB, keptA, keptB);

  std::vector<PixelRect> rects;
  for (size_t i = 0; i < middleA.size(); ++i) {
    if (!keptA[i]) Add(rects, BoundsOf(middleA[i], window));
  }
  for (size_t i = 0; i < middleB.size(); ++i) {
    if (!keptB[i]) Add(rects, BoundsOf(middleB[i], window));
  }
  if (rects.size() > 4 * MostRectangles) {
    // Scattered pieces: one rectangle for each band of the window is quick to find and wastes little.
    std::vector<PixelRect> bands(MostRectangles);
    for (const PixelRect& rect : rects) {
      const size_t band = static_cast<size_t>(std::clamp(
          (rect.y + rect.height / 2) * static_cast<int>(MostRectangles) / std::max(window.height, 1), 0,
          static_cast<int>(MostRectangles) - 1));
      bands[band] = bands[band].Union(rect);
    }
    rects.clear();
    for (const PixelRect& band : bands) Add(rects, band);
  }
  while (rects.size() > MostRectangles) {
    // Joins the two that waste the fewest pixels together.
    size_t bestA = 0, bestB = 1;
    int64_t leastWaste = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const int64_t waste = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (waste < leastWaste) leastWaste = waste, bestA = i, bestB = j;
      }
    }
    const PixelRect joined = rects[bestA].Union(rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
    Add(rects, joined);
  }
  int64_t area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  if (static_cast<double>(area) > WholeWindowShare * static_cast<double>(window.Area())) rects = {window};
  return {rects, head};
}

std::optional<ChangesBelow> FindChangesBelow(const DrawList& before, const DrawList& after, size_t triangles,
                                             Vec2 windowPixels) {
  const size_t vertices = triangles * 3;
  if (before.vertices.size() < vertices || after.vertices.size() < vertices) return std::nullopt;
  // The same batches over those vertices: each triangle keeps its place, and no quad is cut apart.
  size_t a = 0, b = 0;
  while (a < before.batches.size() && b < after.batches.size() && before.batches[a].first < vertices) {
    const DrawList::Batch &x = before.batches[a++], &y = after.batches[b++];
    if (x.first != y.first || std::min(x.count, vertices - x.first) != std::min(y.count, vertices - y.first))
      return std::nullopt;
  }
  const auto startsBelow = [&](const std::vector<DrawList::Batch>& batches, size_t at) {
    return at < batches.size() && batches[at].first < vertices;
  };
  if (startsBelow(before.batches, a) || startsBelow(after.batches, b)) return std::nullopt;
  const PixelRect window{0, 0, Saturate(windowPixels.x), Saturate(windowPixels.y)};
  const std::vector<Triangle> x = TrianglesOf(before), y = TrianglesOf(after);
  // Outside the bounds of the triangles that differ, the bottoms of both look alike.
  ChangesBelow changes;
  for (size_t i = 0; i < triangles; ++i) {
    if (x[i] == y[i]) continue;
    Add(changes.rects, BoundsOf(x[i], window));
    Add(changes.rects, BoundsOf(y[i], window));
  }
  while (changes.rects.size() > MostRectangles) {
    const PixelRect last = changes.rects.back();
    changes.rects.pop_back();
    changes.rects.back() = changes.rects.back().Union(last);
  }
  int64_t area = 0;
  for (const PixelRect& rect : changes.rects) area += rect.Area();
  if (static_cast<double>(area) > LargestPatchShare * static_cast<double>(window.Area())) return std::nullopt;
  for (size_t i = triangles; i < x.size() && i < y.size() && x[i] == y[i]; ++i) ++changes.unchangedAbove;
  return changes;
}

}  // namespace Engine
