#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "ui/Download.h"

namespace zumbalo::ui {

/// The photo downloads of a list of people. A few are under way at a time and the others wait their turn in the order
/// asked for, so that a list of hundreds never fetches hundreds of pictures at once; and a picture larger than a
/// small square one is refused.
class PhotoDownloads {
public:
  /// Enough to fill the rows on the screen in a moment, and few enough that the answers in flight take little memory.
  static constexpr std::size_t atOnce = 4;
  /// A row's face is 50 units square: 100 pixels on the usual @2x screen. A row keeps its photo's pixels while it
  /// shows it, 39 KiB at 100 by 100, so even 500 friends' photos take 20 MiB. A JPEG or GIF of that size takes a few
  /// KiB, and a PNG of it in full colour less than its 29 KiB of raw pixels; the rest of the bytes leave room for what
  /// a camera writes into a file.
  static constexpr DownloadLimits limits{.maxBytes = 48 << 10, .maxPixels = 100 * 100};

  explicit PhotoDownloads(shell::Context& services) : context(services) {}

  /// Calls back once, never from inside the call, unless the subscription is cancelled first. A file that is already
  /// being fetched, or waits its turn, is not asked for twice: its callers share one download.
  engine::Subscription fetch(std::string url, std::string filename, std::function<void(bool isSaved)> onDone);

  /// How many downloads are under way.
  std::size_t inFlight() const { return running.size(); }

private:
  using Listener = engine::Slot<bool>;

  struct Job {
    std::string url;
    std::string filename;
    std::vector<std::shared_ptr<Listener>> listeners;
    Download download;
  };

  void startNext();
  void finish(std::list<Job>::iterator job, bool isSaved);

  shell::Context& context;
  std::list<Job> waiting;
  /// A download whose callers have all gone runs to its end: the file is worth keeping, and it soon ends.
  std::list<Job> running;
};

}  // namespace zumbalo::ui
