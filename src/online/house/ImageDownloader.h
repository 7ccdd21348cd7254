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

/// A house image that is ready to be shown. It is hidden until its user moves it into a group and shows it.
struct HouseImage : engine::Image {
  using Image::Image;

  std::optional<std::string> url;  ///< Where a tap on it leads.
};

/// Fetches house images into the documents folder, unless they are there or among the resources, and caches them by
/// file name.
class ImageDownloader {
public:
  using OnDone = std::function<void(bool found, const std::string& filename)>;

  explicit ImageDownloader(shell::Context& services) : context(services) {}
  virtual ~ImageDownloader() = default;

  /// Calls back once, never from inside the call. Cancelling the subscription drops the callback, not the download.
  engine::Subscription download(const shell::ImageEntry& entry, OnDone onDone);
  /// Whether any download is in flight. An image that was on disk is no download.
  bool isDownloading() const { return reqTot > 0; }

  /// The image of that name or, for an empty name, any one at random. Null when there is none.
  HouseImage* getCached(std::string_view filename = {});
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
  void addToCached(const engine::FrameRef& frame, const shell::ImageEntry& entry);

  std::map<std::string, HouseImage, std::less<>> cached;
  int reqTot = 0;
  std::vector<ui::Download> downloads;
  engine::Tasks foundOnDisk;
};

/// "ads/big.png" with "@2x" is "ads/big@2x.png". A name without an extension gets the suffix at its end.
std::string addSuffixToFilename(std::string name, std::string_view suffix);

}  // namespace zumbalo::online
