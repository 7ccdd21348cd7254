/*
 * Decides which planned jobs must run, runs them in parallel and removes the files that no receipt
 * names any more. The ledger `.baked.json` carries one receipt per job name from bake to bake. It
 * is written before the jobs run, with their fingerprints zeroed, and again afterwards with the
 * new receipts. Comparing the files named at the start with those named at the end tells which to
 * delete.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Parallel.h"

namespace zumbalo::bake {
namespace {

/// What a job last made, and of which sources.
struct Receipt {
  std::size_t fingerprint = 0;
  std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, fingerprint, files)

using Receipts = std::map<std::string, Receipt>;

Receipts readReceipts(const fs::path& file) {
  try {
    return readJson(file).get<Receipts>();
  } catch (const std::exception&) {
    return {};  // Without them everything is baked afresh.
  }
}

std::set<std::string> filesOf(const Receipts& receipts) {
  std::set<std::string> files;
  for (const auto& [name, receipt] : receipts) files.insert(receipt.files.begin(), receipt.files.end());
  return files;
}

}  // namespace

std::vector<std::string> bakeResources(const Options& options) {
  std::vector<Job> jobs = plan(options);
  const fs::path ledger = options.out / ".baked.json";
  Receipts receipts = readReceipts(ledger);
  const std::set<std::string> formerFiles = filesOf(receipts);
  // Either side of the XOR makes a job stale, so a change of `options.tool` alone is enough.
  const auto fingerprintOf = [&](const Job& job) { return job.sources.value ^ options.tool.value; };

  std::set<std::string> planned;
  for (const Job& job : jobs) planned.insert(job.name);
  // The part before the slash decides: "fonts/score" is asked for as "fonts". Receipts outside the
  // selection stay, and their files with them, though the plan may lack their jobs.
  const auto isRetired = [&](const auto& entry) {
    return options.selects(entry.first.substr(0, entry.first.find('/'))) && !planned.contains(entry.first);
  };
  std::erase_if(jobs, [&](const Job& job) {
    const Receipt& receipt = receipts[job.name];
    return receipt.fingerprint == fingerprintOf(job) &&
           std::all_of(receipt.files.begin(), receipt.files.end(),
                       [&](const std::string& file) { return fs::exists(options.out / file); });
  });
  if (jobs.empty() && std::none_of(receipts.begin(), receipts.end(), isRetired)) return {};

  // Should the bake be killed, what it was in the middle of must not pass for done.
  for (const Job& job : jobs) receipts[job.name].fingerprint = 0;
  writeFile(ledger, nlohmann::json(receipts).dump());

  std::mutex mutex;
  std::vector<std::string> done;
  std::vector<std::string> failures;
  parallelFor(jobs.size(), [&](std::size_t i) {
    try {
      // The job itself runs outside the lock, which guards only the receipts and the two lists.
      Receipt receipt{fingerprintOf(jobs[i]), jobs[i].run(options.out)};
      const std::scoped_lock lock(mutex);
      receipts[jobs[i].name] = std::move(receipt);
      done.push_back(jobs[i].name);
    } catch (const std::exception& error) {
      // The old receipt stays, with its file list and a zero fingerprint, so the former files are
      // not removed below.
      const std::scoped_lock lock(mutex);
      failures.emplace_back(error.what());
    }
  });

  // Must come before `currentFiles` is gathered, or the files of retired jobs would still count as
  // in use.
  std::erase_if(receipts, isRetired);
  const std::set<std::string> currentFiles = filesOf(receipts);
  for (const std::string& file : formerFiles) {
    if (!currentFiles.contains(file)) fs::remove(options.out / file);
  }
  writeFile(ledger, nlohmann::json(receipts).dump());
  // Thrown only after the ledger is written, so the jobs that succeeded keep their receipts.
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
  return done;
}

}  // namespace zumbalo::bake
