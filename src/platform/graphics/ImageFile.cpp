/*
 * Reads the format and size from an image file's own headers, and decodes it through SDL_image
 * only when that size is within the limits. `readImageHeader` picks a parser by the file's
 * signature, and the parsers read through `Reader`, so a file cut short gives zeros. `decodeImage`
 * passes the same check before it picks the loader for the format.
 */
#include "platform/graphics/ImageFile.h"

#include <SDL_image.h>

namespace zumbalo::platform {
namespace {

using Format = ImageHeader::Format;

// A file of a few bytes can claim a picture of gigabytes.
constexpr int longestSide = 8192;
// 33554432 pixels, so 8192 by 4096 is the largest picture with a side of full length.
constexpr int mostPixels = 32 << 20;

/// Reads numbers from a file that may end anywhere: what lies beyond its end reads as 0.
struct Reader {
  int byte(std::size_t at) const { return at < file.size() ? static_cast<unsigned char>(file[at]) : 0; }
  int bigEndian(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
  int littleEndian(std::size_t at) const { return byte(at + 1) << 8 | byte(at); }

  std::string_view file;
};

std::optional<ImageHeader> pngHeader(Reader in) {
  // The signature and the chunk's length take 12 bytes before the name. Both sizes have 32 bits,
  // and their upper halves must be 0: a width of 640 reads as 0 at 16 and 0x0280 at 18.
  if (in.file.find("IHDR") != 12 || in.bigEndian(16) != 0 || in.bigEndian(20) != 0) return std::nullopt;
  return ImageHeader{Format::Png, in.bigEndian(18), in.bigEndian(22)};
}

/// The size is in the first start-of-frame segment.
std::optional<ImageHeader> jpegHeader(Reader in) {
  // Hops from segment to segment. A length counts its own two bytes but not the marker's, so a
  // length of 16 moves on by 18. The zeros beyond the file's end stop the loop.
  for (std::size_t at = 2; in.byte(at) == 0xFF;) {
    const int marker = in.byte(at + 1);
    if (marker >= 0xC0 && marker <= 0xC2) return ImageHeader{Format::Jpeg, in.bigEndian(at + 7), in.bigEndian(at + 5)};
    const bool isPadding = marker == 0xFF;
    const bool hasLength = marker == 0xC4 || marker >= 0xDB;
    if (!hasLength) break;
    at += isPadding ? 1 : 2 + in.bigEndian(at + 2);
  }
  return std::nullopt;
}

/// The size that counts is that of the first picture, which follows the palette and any extensions.
std::optional<ImageHeader> gifHeader(Reader in) {
  const int flags = in.byte(10);
  // The palette has 3 bytes for each of 2 to 256 colours: flags of 0xF7 give 3 << 8 = 768, so the
  // next block is at 781.
  std::size_t at = 13 + ((flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0);
  while (in.byte(at) == '!') {
    // Behind '!' and a label come blocks led by their length, up to one of length 0.
    for (at += 2; in.byte(at) != 0;) at += 1 + in.byte(at);
    ++at;
  }
  if (in.byte(at) != ',') return std::nullopt;
  return ImageHeader{Format::Gif, in.littleEndian(at + 5), in.littleEndian(at + 7)};
}

SDL_Surface* load(Format format, SDL_RWops* source) {
  switch (format) {
    case Format::Png: return IMG_LoadPNG_RW(source);
    case Format::Jpeg: return IMG_LoadJPG_RW(source);
    case Format::Gif: return IMG_LoadGIF_RW(source);
  }
  return nullptr;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view file) {
  std::optional<ImageHeader> header;
  if (file.starts_with("\x89PNG\r\n\x1A\n")) header = pngHeader({file});
  if (file.starts_with("\xFF\xD8")) header = jpegHeader({file});
  if (file.starts_with("GIF8")) header = gifHeader({file});

  const auto fits = [](int side) { return side > 0 && side <= longestSide; };
  // The sides are checked first, which keeps the product at 8192 * 8192 or less, within an int.
  const bool isUsable =
      header && fits(header->width) && fits(header->height) && header->width * header->height <= mostPixels;
  return isUsable ? header : std::nullopt;
}

std::optional<Pixels> decodeImage(std::string_view file) {
  const std::optional<ImageHeader> header = readImageHeader(file);
  if (!header) return std::nullopt;
  // The loaders leave the source open, so it is closed here, after the surface has been made.
  const Owned<SDL_RWops, SDL_RWclose> source{SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))};
  Surface surface{load(header->format, source.get())};
  if (!surface) return std::nullopt;
  return Pixels{std::move(surface)};
}

}  // namespace zumbalo::platform
