#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Image.h"
#include "shell/documents/AdsConfig.h"
#include "ui/Download.h"

namespace zumbalo::online {

/// A house image that is ready to be shown. It is hidden until its user moves it into a group and shows it. Its file is
/// on disk, and it holds the pixels only while they are taken: a picture that fills the screen costs 32 MB of them.
class HouseImage : public engine::Image {
public:
  HouseImage(engine::Group& parent, engine::Images& loader, engine::ImageFile file);

  /// Decodes its file, unless it holds the pixels already. False when the file is no picture now.
  bool takePixels();
  void dropPixels() { setImage(nullptr); }
  bool holdsPixels() const { return shown != nullptr; }
  const engine::ImageFile& source() const { return file; }

  std::optional<std::string> url;  ///< Where a tap on it leads.

private:
  engine::Images& images;
  engine::ImageFile file;
};

/// When a cached image holds its pixels.
enum class Pixels {
  WhileCached,  ///< From the moment it is cached: for pictures that show as soon as they come.
  WhileTaken,   ///< Only while its user has taken them: for pictures of which only one shows at a time.
};

/// Fetches house images into the documents folder, unless they are there or among the resources, and caches them by
/// file name.
class ImageDownloader {
public:
  using OnDone = std::function<void(bool found, const std::string& filename)>;

  ImageDownloader(shell::Context& services, Pixels pixels) : context(services), keepsPixels(pixels) {}
  virtual ~ImageDownloader() = default;

  /// Calls back once, never from inside the call. Cancelling the subscription drops the callback, not the download.
  engine::Subscription download(const shell::ImageEntry& entry, OnDone onDone);
  /// Whether any download is in flight. An image that was on disk is no download.
  bool isDownloading() const { return reqTot > 0; }

  /// The image of that name or, for an empty name, any one at random. Null when there is none.
  HouseImage* getCached(std::string_view filename = {});
  /// As `getCached`, with the image's pixels taken. One whose file has gone bad since it was cached is destroyed, and
  /// when any would do, another is taken in its place.
  HouseImage* takeCached(std::string_view filename = {});
  int totalCached() const { return static_cast<int>(cached.size()); }
  /// Destroys every cached image.
  virtual void clearCached() { cached.clear(); }

  /// Whether any image was asked for in this launch, whatever came of it.
  bool isEnabled = false;

protected:
  /// Dips the image's scale and brings it back.
  engine::Tween animClick(HouseImage& target);
  void openLinkOf(const HouseImage& image) const;

  shell::Context& context;

private:
  virtual bool touch(HouseImage& /*image*/, const engine::Touch& /*finger*/) { return false; }
  std::string urlOf(const shell::ImageEntry& entry) const;
  bool getImage(const shell::ImageEntry& entry);
  bool addToCached(const engine::ImageFile& file, const shell::ImageEntry& entry);
  void forget(const HouseImage& image);

  Pixels keepsPixels;
  std::map<std::string, HouseImage, std::less<>> cached;
  int reqTot = 0;
  std::vector<ui::Download> downloads;
  engine::Tasks foundOnDisk;
};

/// "ads/big.png" with "@2x" is "ads/big@2x.png". A name without an extension gets the suffix at its end.
std::string addSuffixToFilename(std::string name, std::string_view suffix);

}  // namespace zumbalo::online
