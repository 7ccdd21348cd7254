/*
 * Collects a frame's triangles in growing arrays and splits them into batches that share a texture
 * and clipping. A frame starts with `begin`; quads go through the same path as other triangles,
 * which opens a new batch when the last cannot take them.
 */
#include "engine/DrawList.h"

#include <limits>

namespace zumbalo::engine {
namespace {

// More than the busiest frame needs; beyond it the list grows.
constexpr std::size_t verticesMadeAhead = 16384;
constexpr std::size_t indicesMadeAhead = 65536;
constexpr std::size_t batchesMadeAhead = 1024;

// Keeps every index in a batch within 16 bits: 65535 vertices are numbered 0 to 65534.
constexpr std::size_t mostVerticesInBatch = std::numeric_limits<std::uint16_t>::max();
constexpr std::array<std::uint16_t, 6> quadCorners{0, 1, 2, 0, 2, 3};

template <typename T>
T* extend(std::vector<T>& store, std::size_t& used, std::size_t more) {
  // Grows to twice the need: 16000 used and 1000 more give 34000. Growing moves the store, so
  // earlier pointers and spans into it become invalid.
  if (used + more > store.size()) store.resize(2 * (used + more));
  used += more;
  return store.data() + used - more;
}

}  // namespace

DrawList::DrawList() : vertexStore(verticesMadeAhead), indexStore(indicesMadeAhead) {
  batchStore.reserve(batchesMadeAhead);
}

void DrawList::begin(Size content, double pixelsPerUnit) {
  contentSize = content;
  scale = pixelsPerUnit;
  // Only the counts go back to zero; the stores keep their size, and old entries are overwritten.
  vertexCount = 0;
  indexCount = 0;
  batchStore.clear();
  setClipping({.window = Bounds::at({}, content)});
}

void DrawList::setClipping(const Clipping& next) {
  currentClipping = next;
  // The next triangles must open a batch, since each batch carries one clipping.
  isBatchOpen = false;
}

void DrawList::addQuad(const Texture* texture, const Transform& toContent, const Bounds& box, const Bounds& uv,
                       PackedColor color) {
  const auto corner = [&](double x, double y, double u, double v) {
    const Vec2 place = toContent(Vec2{x, y});
    return Vertex{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(u),
                  static_cast<float>(v), color};
  };
  const std::span<Vertex> quad = addTriangles(texture, 4, quadCorners);
  quad[0] = corner(box.left, box.top, uv.left, uv.top);
  quad[1] = corner(box.right, box.top, uv.right, uv.top);
  quad[2] = corner(box.right, box.bottom, uv.right, uv.bottom);
  quad[3] = corner(box.left, box.bottom, uv.left, uv.bottom);
}

std::span<Vertex> DrawList::addTriangles(const Texture* texture, std::size_t count,
                                         std::span<const std::uint16_t> corners) {
  // The flag is tested first, because after `begin` there is no last batch to look at.
  if (!isBatchOpen || batchStore.back().texture != texture ||
      vertexCount + count - batchStore.back().firstVertex > mostVerticesInBatch) {
    batchStore.push_back({texture, currentClipping, vertexCount, indexCount, 0});
    isBatchOpen = true;
  }
  Batch& batch = batchStore.back();
  batch.indexCount += corners.size();

  // Must be taken before the vertices are added. With 8 already in the batch, a quad's corner 2
  // becomes index 10.
  const auto offset = static_cast<std::uint16_t>(vertexCount - batch.firstVertex);
  std::uint16_t* index = extend(indexStore, indexCount, corners.size());
  for (const std::uint16_t corner : corners) *index++ = offset + corner;
  return {extend(vertexStore, vertexCount, count), count};
}

}  // namespace zumbalo::engine
