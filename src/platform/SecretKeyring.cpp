/*
 * Keeps logins in the system's keyring through libsecret, whose calls may block, so a detached
 * thread makes them. The thread reads every secret once, then makes queued changes one by one; the
 * mutex in Exchange guards what both sides use. find looks at this run's own changes first and
 * then at what was read, and change records a value for find before it queues it. The destructor
 * closes the queue and gives the thread a limited time to empty it.
 */
#include "platform/SecretKeyring.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <libsecret/secret.h>

#include "engine/time/Millis.h"
#include "platform/Owned.h"

namespace zumbalo::platform {
namespace {

/// From the start of the run. It passes while the window opens and the pictures load.
constexpr auto patienceAtStart = 200ms;
constexpr auto patienceAtExit = 1s;

using Secrets = std::map<std::string, std::string, std::less<>>;

// One queued store or erasure, carried out by apply on the thread.
struct Change {
  std::string name;
  std::optional<std::string> secret;  ///< Nothing erases it.
};

const SecretSchema schema{.name = "org.zumbalo.Credential",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Nothing where no keyring answers. A locked one is left locked: starting the game asks for no password.
std::optional<Secrets> readAll() {
  GError* error = nullptr;
  GList* items = secret_password_search_sync(
      &schema, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error,
      nullptr);
  // An error means no keyring. A keyring with nothing in it gives a null list without an error,
  // and so an empty map.
  if (const Owned<GError, g_error_free> failure{error}) return std::nullopt;

  Secrets secrets;
  for (const GList* entry = items; entry != nullptr; entry = entry->next) {
    auto* item = static_cast<SecretRetrievable*>(entry->data);
    const Owned<GHashTable, g_hash_table_unref> attributes{secret_retrievable_get_attributes(item)};
    const Owned<SecretValue, secret_value_unref> value{secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr)};
    // The name belongs to the attribute table, which must live until the name has been copied into
    // the map.
    const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "name"));
    // An item that is still locked has no secret to give, and is skipped.
    const char* secret = value ? secret_value_get_text(value.get()) : nullptr;
    if (name != nullptr && secret != nullptr) secrets[name] = secret;
  }
  g_list_free_full(items, g_object_unref);
  return secrets;
}

void apply(const Change& change) {
  const char* name = change.name.c_str();
  if (change.secret) {
    secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Zumbalo: " + change.name).c_str(),
                               change.secret->c_str(), nullptr, nullptr, "name", name, nullptr);
  } else {
    secret_password_clear_sync(&schema, nullptr, nullptr, "name", name, nullptr);
  }
}

}  // namespace

/// What the game and the thread share. The thread is never waited for, so either may be the last to hold this.
struct SecretKeyring::Exchange {
  void serve() {
    // Read before the lock is taken, so that a slow keyring doesn't hold up find beyond its
    // deadline.
    std::optional<Secrets> read = readAll();
    std::unique_lock lock{mutex};
    stored = std::move(read);
    hasAnswered = true;
    while (true) {
      // Tells find that the answer is in, and on later rounds tells the destructor that a change
      // is done.
      news.notify_all();
      news.wait(lock, [this] { return isClosed || !changes.empty(); });
      // Closing alone doesn't end the thread: what is still queued is made first.
      if (changes.empty()) return;
      const Change next = changes.front();
      // The lock is free during the slow call, but the change stays in the queue until it is made,
      // so an empty queue means nothing is left to do.
      lock.unlock();
      // Without a keyring the change is still taken off the queue, so exit doesn't wait for it.
      if (stored) apply(next);
      lock.lock();
      changes.pop_front();
    }
  }

  // One deadline for the whole run: a find that comes 150 ms after the start waits 50 ms at most,
  // and a later one doesn't wait.
  const std::chrono::steady_clock::time_point answerDue = std::chrono::steady_clock::now() + patienceAtStart;
  std::mutex mutex;
  std::condition_variable news;
  bool hasAnswered = false;
  std::optional<Secrets> stored;
  std::deque<Change> changes;  ///< The first is being made.
  bool isClosed = false;
};

SecretKeyring::SecretKeyring(engine::Log& failures) : log(failures), exchange(std::make_shared<Exchange>()) {
  // The thread gets its own shared pointer, which keeps the Exchange alive if this object goes
  // first.
  std::thread{&Exchange::serve, exchange}.detach();
}

SecretKeyring::~SecretKeyring() {
  std::unique_lock lock{exchange->mutex};
  exchange->isClosed = true;
  exchange->news.notify_all();
  exchange->news.wait_for(lock, patienceAtExit, [this] { return exchange->changes.empty(); });
}

std::optional<std::string> SecretKeyring::find(std::string_view name) {
  // What was read is never updated, so this run's changes must win. An erased name is found here
  // as nothing, which hides the old secret.
  if (const auto own = changed.find(name); own != changed.end()) return own->second;

  std::unique_lock lock{exchange->mutex};
  exchange->news.wait_until(lock, exchange->answerDue, [this] { return exchange->hasAnswered; });
  if (!exchange->stored) return std::nullopt;
  const auto found = exchange->stored->find(name);
  return found != exchange->stored->end() ? std::optional{found->second} : std::nullopt;
}

void SecretKeyring::change(std::string_view name, std::optional<std::string> secret) {
  const std::lock_guard lock{exchange->mutex};
  // The exchange comes last, so the flag is set only when there is something to report. Erasing
  // reports nothing.
  if (secret && exchange->hasAnswered && !exchange->stored && !std::exchange(hasReportedAbsence, true)) {
    log.write("KEYRING >> no keyring answers, so a login lasts for this run only");
  }
  // Copied here first, because the next line moves the secret into the queue.
  changed[std::string{name}] = secret;
  exchange->changes.push_back({std::string{name}, std::move(secret)});
  exchange->news.notify_all();
}

}  // namespace zumbalo::platform
