#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/SeededRandom.h"
#include "engine/ports/Ports.h"
#include "support/FakeFiles.h"

namespace zumbalo::test {

struct FakeLog : engine::Log {
  void write(std::string_view line) override { lines.emplace_back(line); }
  /// How many lines hold the text.
  int count(std::string_view text) const;

  std::vector<std::string> lines;
};

/// Reads a PNG or GIF file's size and nothing more.
struct FakeTextures : engine::Textures {
  std::shared_ptr<const engine::Texture> decode(std::string_view bytes) override;
  std::optional<engine::Size> measure(std::string_view bytes) const override;
  std::size_t bytesInUse() const override { return bytesReported; }
  /// Of the textures that it made and that are still in use.
  double pixelsAlive() const;

  std::size_t bytesReported = 0;
  int decodeCount = 0;
  std::vector<std::weak_ptr<const engine::Texture>> made;
};

/// Every character is half an em wide, and every line 1.2 em high.
class FakeFonts : public engine::Fonts {
public:
  engine::Typeface& face(std::string_view name, double size) override;

private:
  std::map<double, std::unique_ptr<engine::Typeface>> faces;
};

/// Music gets channel 0, and effects channel 1.
struct FakeAudio : engine::Audio {
  struct Played {
    std::string bytes;  ///< Of the clip's file.
    engine::PlayOptions options;
  };

  std::unique_ptr<engine::Clip> load(std::string bytes, engine::ClipKind kind) override;
  std::optional<engine::Channel> play(const engine::Clip& clip, const engine::PlayOptions& options) override;
  void setVolume(engine::Channel channel, double volume) override { volumes[channel] = volume; }
  void fadeOut(engine::Channel /*channel*/, engine::Millis time) override { fades.push_back(time); }
  void pause(engine::Channel /*channel*/) override { isPaused = true; }
  void resume(engine::Channel /*channel*/) override { isPaused = false; }

  bool isRecording = false;  ///< Off unless a test asks, so that long runs keep no history.
  std::vector<Played> played;
  std::map<engine::Channel, double> volumes;
  std::vector<engine::Millis> fades;
  bool isPaused = false;
};

/// Answers each request in the next step with whatever `respond` gives; a request stays open while that is nothing.
/// An answer longer than the request allows is an error, as it is on the network.
class FakeHttp : public engine::Http {
public:
  engine::Subscription send(engine::HttpRequest request,
                            std::function<void(const engine::HttpResponse&)> onAnswer) override;
  void poll() override;

  std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)> respond = [](const auto&) {
    return engine::HttpResponse{.isError = true, .error = "no network"};
  };
  std::vector<engine::HttpRequest> requests;

private:
  std::vector<std::pair<engine::HttpRequest, std::shared_ptr<engine::Slot<const engine::HttpResponse&>>>> open;
};

struct FakeKeyring : engine::Keyring {
  std::optional<std::string> find(std::string_view name) override;
  void store(std::string_view name, std::string_view secret) override { secrets[std::string{name}] = secret; }
  void erase(std::string_view name) override { secrets.erase(std::string{name}); }

  std::map<std::string, std::string> secrets;
};

struct FakeBrowser : engine::Browser {
  void open(std::string_view url) override { opened.emplace_back(url); }

  std::vector<std::string> opened;
};

struct FakeSharing : engine::Sharing {
  bool canShow(engine::ShareKind /*kind*/) const override { return isAvailable; }
  bool show(engine::ShareKind kind, const engine::ShareOptions& options) override;

  bool isAvailable = true;
  std::vector<std::pair<engine::ShareKind, engine::ShareOptions>> shown;
};

/// Runs with the game's steps, in UTC.
struct FakeWallClock : engine::WallClock {
  std::int64_t now() const override { return start + static_cast<std::int64_t>(elapsed.count() / 1000); }
  engine::LocalTime localTime() const override;
  engine::Millis uptime() const override { return elapsed; }

  std::int64_t start = 1'768'478'400;  ///< 15 January 2026, noon.
  engine::Millis elapsed{};
};

/// Rolls the numbers of its script first, each held to the range asked for, and then goes by its seed.
struct FakeRandom : engine::Random {
  int between(int low, int high) override;

  std::deque<int> script;
  engine::SeededRandom dice{1};
};

/// A whole machine in memory. It can outlive one launch of the app and see the next.
struct Fakes {
  engine::Ports ports() {
    return {log, files, textures, fonts, audio, http, keyring, browser, sharing, wallClock, random, device};
  }

  FakeLog log;
  FakeFiles files;
  FakeTextures textures;
  FakeFonts fonts;
  FakeAudio audio;
  FakeHttp http;
  FakeKeyring keyring;
  FakeBrowser browser;
  FakeSharing sharing;
  FakeWallClock wallClock;
  FakeRandom random;
  engine::Device device;
};

}  // namespace zumbalo::test
