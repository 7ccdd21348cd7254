#include "bake/audio/Ogg.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <numeric>
#include <span>
#include <stdexcept>

#include <sndfile.hh>

namespace zumbalo::bake {
namespace {

constexpr double vorbisQuality = 0.5;
constexpr std::size_t blockFrames = 4096;  // the encoder keeps what it is first given on the stack

// Where the fields of an Ogg page's header lie.
constexpr std::size_t serialAt = 14;
constexpr std::size_t checksumAt = 22;
constexpr std::size_t segmentCountAt = 26;
constexpr std::size_t segmentsAt = 27;

void encode(const Stereo& sound, const std::filesystem::path& file) {
  // libsndfile keeps its last error and its random numbers in globals, which opening and the first write touch.
  static std::mutex opening;
  std::unique_lock lock(opening);
  SndfileHandle out(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, sampleRate);
  if (out.error() != SF_ERR_NO_ERROR) throw std::runtime_error(file.string() + ": " + out.strError());
  double quality = vorbisQuality;
  out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  for (std::size_t start = 0; start < sound.size(); start += blockFrames) {
    Samples block;
    for (std::size_t i = start; i < std::min(start + blockFrames, sound.size()); ++i) {
      block.insert(block.end(), {sound.left[i], sound.right[i]});
    }
    if (out.write(block.data(), std::ssize(block)) != std::ssize(block)) {
      throw std::runtime_error(file.string() + ": " + out.strError());
    }
    if (lock) lock.unlock();
  }
}

void putWord(std::span<std::uint8_t> bytes, std::uint32_t word) {
  for (std::size_t i = 0; i < sizeof word; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint32_t checksumOf(std::span<const std::uint8_t> page) {
  constexpr std::uint32_t polynomial = 0x04c11db7;
  std::uint32_t sum = 0;
  for (const std::uint32_t byte : page) {
    sum ^= byte << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * polynomial);
  }
  return sum;
}

/// The encoder stamps every page with a serial number drawn from the clock; this replaces it with a fixed one.
void fixSerialNumber(const std::filesystem::path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
  for (std::span<std::uint8_t> rest = bytes; !rest.empty();) {
    const auto segments = rest.subspan(segmentsAt, rest[segmentCountAt]);
    const auto page = rest.first(std::accumulate(segments.begin(), segments.end(), segmentsAt + segments.size()));
    putWord(page.subspan(serialAt), 1);
    putWord(page.subspan(checksumAt), 0);
    putWord(page.subspan(checksumAt), checksumOf(page));
    rest = rest.subspan(page.size());
  }
  stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

void writeOgg(const Stereo& sound, const std::filesystem::path& file) {
  encode(sound, file);
  fixSerialNumber(file);
}

}  // namespace zumbalo::bake
