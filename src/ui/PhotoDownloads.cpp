/*
 * Shares and queues photo downloads. `fetch` joins a job for the same file or adds one to
 * `waiting`, `startNext` moves jobs to `running` while there is room, and `finish` removes the
 * job, calls its listeners and starts the next.
 */
#include "ui/PhotoDownloads.h"

#include <algorithm>

namespace zumbalo::ui {
namespace {

template <typename Job>
bool isWanted(const Job& job) {
  return std::ranges::any_of(job.listeners, &engine::Link::isLive);
}

}  // namespace

engine::Subscription PhotoDownloads::fetch(std::string url, std::string filename,
                                           std::function<void(bool isSaved)> onDone) {
  // Rows that were refilled or hidden have given up their turn.
  std::erase_if(waiting, [](const Job& job) { return !isWanted(job); });

  const auto isSameFile = [&filename](const Job& job) { return job.filename == filename; };
  Job* job = nullptr;
  // Running jobs are searched first, so a late caller joins a download that is already under way.
  if (const auto found = std::ranges::find_if(running, isSameFile); found != running.end()) job = &*found;
  if (const auto found = std::ranges::find_if(waiting, isSameFile); !job && found != waiting.end()) job = &*found;
  if (!job) job = &waiting.emplace_back(Job{.url = std::move(url), .filename = std::move(filename)});

  auto listener = std::make_shared<Listener>(std::move(onDone));
  std::erase_if(job->listeners, [](const auto& each) { return !each->isLive; });
  job->listeners.push_back(listener);
  startNext();
  return engine::Subscription{std::move(listener)};
}

void PhotoDownloads::startNext() {
  while (running.size() < atOnce && !waiting.empty()) {
    const auto job = waiting.begin();
    if (!isWanted(*job)) {
      waiting.erase(job);
      continue;
    }
    // Splicing moves the node without copying it, so `job` stays valid for the callback below to
    // hold.
    running.splice(running.end(), waiting, job);
    job->download =
        Download{context, job->url, job->filename, [this, job](bool isSaved) { finish(job, isSaved); }, limits};
  }
}

void PhotoDownloads::finish(std::list<Job>::iterator job, bool isSaved) {
  // Set apart first: a caller may ask for photos, or give up its own.
  const std::vector<std::shared_ptr<Listener>> listeners = std::move(job->listeners);
  // This destroys the download whose callback is running, which `Download` permits.
  running.erase(job);
  for (const auto& listener : listeners) {
    // The flag is cleared before the call, and a listener cancelled by an earlier one is skipped.
    if (std::exchange(listener->isLive, false)) listener->call(isSaved);
  }
  startNext();
}

}  // namespace zumbalo::ui
