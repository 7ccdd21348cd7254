/*
 * Turns ad entries into hidden images, cached by file name. `download` first asks `getImage`,
 * which looks in the cache, the resources and the downloaded files, and goes to the network when
 * that fails; a saved file then passes through `getImage` as well. Users get pointers into the
 * cache, valid until the image is forgotten or the cache is cleared.
 */
#include "online/house/ImageDownloader.h"

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

constexpr auto clickTime = 200ms;
constexpr double clickScale = 0.9;

}  // namespace

HouseImage::HouseImage(engine::Group& parent, engine::Images& loader, engine::ImageFile file)
    : Image(parent, nullptr, engine::hidden), images(loader), file(std::move(file)) {}

bool HouseImage::takePixels() {
  if (!holdsPixels()) setImage(images.load(file));
  return holdsPixels();
}

std::string addSuffixToFilename(std::string name, std::string_view suffix) {
  // A dot counts when no slash follows it: "ads.v2/big" with "@2x" becomes "ads.v2/big@2x".
  const std::size_t dot = name.find_last_of("./");
  return name.insert(dot != std::string::npos && name[dot] == '.' ? dot : name.size(), suffix);
}

engine::Subscription ImageDownloader::download(const shell::ImageEntry& entry, OnDone onDone) {
  isEnabled = true;
  const auto listener = std::make_shared<engine::Slot<bool, const std::string&>>(std::move(onDone));
  const auto answer = [listener, filename = entry.filename](bool found) {
    // The flag is cleared before the call, so the listener hears one answer at most, and none once
    // the flag is down.
    if (std::exchange(listener->isLive, false) && listener->call) listener->call(found, filename);
  };

  if (getImage(entry)) {
    // The delay keeps the promise that the callback does not run inside this call, even when the
    // image is at hand.
    foundOnDisk += context.clock.after(1ms, [answer] { answer(true); });
    return engine::Subscription{listener};
  }

  const std::string url = urlOf(entry);
  context.log("ImageDownloader >> getting from url: {}", url);
  ++reqTot;
  // Finished downloads are dropped at the next request. Dropping one in its own callback would
  // destroy it while it is calling.
  std::erase_if(downloads, [](const ui::Download& each) { return !each; });
  downloads.emplace_back(context, url, entry.filename, [this, entry, answer](bool isSaved) {
    if (isSaved) context.log("ImageDownloader >> image downloaded: {}", entry.filename);
    // Counted down before the answer, so a listener that asks `isDownloading` no longer finds this
    // one.
    --reqTot;
    // A file that was saved but cannot be cached as a picture is answered with false.
    answer(isSaved && getImage(entry));
  });
  return engine::Subscription{listener};
}

HouseImage* ImageDownloader::getCached(std::string_view filename) {
  // With an empty cache the random range below would run from 1 to 0.
  if (cached.empty()) return nullptr;
  const auto found = filename.empty()
                         ? std::next(cached.begin(), context.random.between(1, static_cast<int>(cached.size())) - 1)
                         : cached.find(filename);
  return found != cached.end() ? &found->second : nullptr;
}

HouseImage* ImageDownloader::takeCached(std::string_view filename) {
  // For an empty name the search goes on until a picture decodes. It ends because each failure
  // removes an image from the cache. A given name gets a single try.
  for (HouseImage* image = getCached(filename); image != nullptr; image = filename.empty() ? getCached() : nullptr) {
    if (image->takePixels()) return image;
    // Logged first, since `forget` destroys the image.
    context.log.force("ImageDownloader >> no picture in {}", image->source().path);
    forget(*image);
  }
  return nullptr;
}

// Finds the image by its address. The caller's reference is dead afterwards.
void ImageDownloader::forget(const HouseImage& image) {
  std::erase_if(cached, [&image](const auto& each) { return &each.second == &image; });
}

engine::Tween ImageDownloader::animClick(HouseImage& target) {
  // The present scale is taken as the one to return to: 0.5 dips to 0.45 and comes back. A second
  // call during a dip would settle at a smaller scale, so callers must refuse taps until it ends.
  const double scale = target.xScale;
  return context.clock.tween(target)
      .to({.scl = scale * clickScale}, clickTime / 4, engine::ease::outQuad)
      .to({.scl = scale}, clickTime, engine::ease::outQuad);
}

void ImageDownloader::openLinkOf(const HouseImage& image) const {
  if (image.url) context.openUrl(*image.url);
}

std::string ImageDownloader::urlOf(const shell::ImageEntry& entry) const {
  std::string url = addSuffixToFilename(entry.imgURL, entry.staticRes ? "" : context.engine.screen.imageSuffix());
  if (entry.fullUrl) return url;
  // The environment's word is joined directly to the entry's text, which therefore has to go on
  // with the rest of the host name.
  return fmt::format("http://{}{}", context.globals.env == shell::Env::Production ? "prod" : "stage", url);
}

/// Tells whether the entry's image is in the cache now. Of two entries with one file name, the first is kept. An image
/// is known by its file's header, so that one that is not shown costs no pixels.
bool ImageDownloader::getImage(const shell::ImageEntry& entry) {
  if (!ui::isPlainImageName(entry.filename)) return false;
  if (cached.contains(entry.filename)) return true;

  std::optional<engine::Size> size;
  // The entry's size is used when both of its sides are given, and not for a static resource.
  if (!entry.staticRes && entry.width && entry.height) size = {*entry.width, *entry.height};
  const engine::ImageFile resource{"Images/" + entry.filename, {.size = size}};
  // A bundled file wins over a downloaded one of the same name.
  if (context.engine.images.measure(resource)) return addToCached(resource, entry);
  const std::optional<engine::ImageFile> downloaded = ui::downloadedFile(entry.filename, size);
  return downloaded && context.engine.images.measure(*downloaded) && addToCached(*downloaded, entry);
}

bool ImageDownloader::addToCached(const engine::ImageFile& file, const shell::ImageEntry& entry) {
  // The image is built inside the map. Map entries do not move when others come or go, so the
  // touch handler may keep a reference to it.
  HouseImage& image =
      cached.try_emplace(entry.filename, context.engine.stage, context.engine.images, file).first->second;
  // A readable header does not prove that the pixels decode. An image that has to hold them is
  // thrown out again here if they do not.
  if (keepsPixels == Pixels::WhileCached && !image.takePixels()) {
    forget(image);
    return false;
  }
  image.url = entry.clickURL;
  image.onTouch([this, &image](const engine::Touch& finger) { return touch(image, finger); });
  context.log("ImageDownloader >> added to cach: {}", entry.filename);
  return true;
}

}  // namespace zumbalo::online
