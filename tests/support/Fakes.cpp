/*
 * Implements the machine's ports in memory, so that a test can decide what the game gets and
 * inspect what it did. Images are reduced to their sizes, fonts to fixed proportions and clips to
 * their file bytes. HTTP requests wait in a list until polled, and random numbers come from a
 * script before the seeded dice.
 */
#include "support/Fakes.h"

#include <algorithm>
#include <ctime>

namespace zumbalo::test {
namespace {

struct SizedTexture : engine::Texture {
  explicit SizedTexture(engine::Size sizeInPixels = {}) : pixels(sizeInPixels) {}
  engine::Size size() const override { return pixels; }

  engine::Size pixels;
};

struct EvenTypeface : engine::Typeface {
  explicit EvenTypeface(double size) : em(size) {}

  engine::Glyph glyph(char32_t character) override {
    // At size 20 a character is 10 wide and 20 high. A space has no texture but advances just as
    // far.
    return {.texture = character == U' ' ? nullptr : &page, .box = {0, 0, em / 2, em}, .advance = em / 2};
  }
  double kerning(char32_t /*first*/, char32_t /*second*/) override { return 0; }
  double lineHeight() const override { return em * 1.2; }

  double em;
  SizedTexture page;
};

struct KeptClip : engine::Clip {
  KeptClip(std::string fileBytes, engine::ClipKind clipKind) : bytes(std::move(fileBytes)), kind(clipKind) {}

  std::string bytes;
  engine::ClipKind kind;
};

}  // namespace

int FakeLog::count(std::string_view text) const {
  const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(lines, holdsText));
}

std::shared_ptr<const engine::Texture> FakeTextures::decode(std::string_view bytes) {
  ++decodeCount;
  const std::optional<engine::Size> size = measure(bytes);
  if (!size) return nullptr;
  auto texture = std::make_shared<SizedTexture>(*size);
  // Held weakly, so that this list does not keep a texture alive and pixelsAlive() can tell which
  // ones are still in use.
  made.emplace_back(texture);
  return texture;
}

double FakeTextures::pixelsAlive() const {
  double pixels = 0;
  for (const auto& each : made) {
    if (const auto texture = each.lock()) pixels += texture->size().width * texture->size().height;
  }
  return pixels;
}

std::optional<engine::Size> FakeTextures::measure(std::string_view bytes) const {
  const auto number = [bytes](std::size_t high, std::size_t low) {
    // The casts matter where char is signed: the byte 200 would otherwise count as -56.
    return static_cast<unsigned char>(bytes[high]) * 256.0 + static_cast<unsigned char>(bytes[low]);
  };
  // PNG stores sizes with the high byte first, GIF with the low byte first. Only the lower two of
  // PNG's four bytes are read, so 1 and 44 give 300, and sizes above 65535 do not come out right.
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG")) return engine::Size{number(18, 19), number(22, 23)};
  if (bytes.size() >= 10 && bytes.starts_with("GIF8")) return engine::Size{number(7, 6), number(9, 8)};
  return std::nullopt;
}

engine::Typeface& FakeFonts::face(std::string_view /*name*/, double size) {
  auto& face = faces[size];
  if (!face) face = std::make_unique<EvenTypeface>(size);
  return *face;
}

std::unique_ptr<engine::Clip> FakeAudio::load(std::string bytes, engine::ClipKind kind) {
  return std::make_unique<KeptClip>(std::move(bytes), kind);
}

std::optional<engine::Channel> FakeAudio::play(const engine::Clip& clip, const engine::PlayOptions& options) {
  // Holds only for clips that came from load() of this fake.
  const auto& kept = static_cast<const KeptClip&>(clip);
  const engine::Channel channel = options.channel.value_or(kept.kind == engine::ClipKind::Stream ? 0 : 1);
  if (isRecording) {
    played.push_back({kept.bytes, options});
    volumes[channel] = options.volume;
  }
  return channel;
}

engine::Subscription FakeHttp::send(engine::HttpRequest request,
                                    std::function<void(const engine::HttpResponse&)> onAnswer) {
  auto listener = std::make_shared<engine::Slot<const engine::HttpResponse&>>(std::move(onAnswer));
  requests.push_back(request);
  open.emplace_back(std::move(request), listener);
  return engine::Subscription{std::move(listener)};
}

void FakeHttp::poll() {
  // The list is emptied before the loop, so a request sent from within an answer's callback waits
  // for the next poll, as do requests that get no response yet.
  for (auto& [request, listener] : std::exchange(open, {})) {
    if (!listener->isLive) continue;
    if (std::optional<engine::HttpResponse> response = respond(request)) {
      if (response->body.size() > request.maxBytes) response = {.isError = true, .error = "the answer is too long"};
      listener->isLive = false;
      listener->call(*response);
    } else {
      open.emplace_back(std::move(request), listener);
    }
  }
}

std::optional<std::string> FakeKeyring::find(std::string_view name) {
  const auto found = secrets.find(std::string{name});
  return found != secrets.end() ? std::optional{found->second} : std::nullopt;
}

bool FakeSharing::show(engine::ShareKind kind, const engine::ShareOptions& options) {
  if (isAvailable) shown.emplace_back(kind, options);
  return isAvailable;
}

engine::LocalTime FakeWallClock::localTime() const {
  const std::time_t seconds = now();
  std::tm utc{};
  // UTC keeps the hour independent of the time zone of the machine running the tests.
  gmtime_r(&seconds, &utc);
  return {.day = utc.tm_mday, .hour = utc.tm_hour};
}

int FakeRandom::between(int low, int high) {
  if (script.empty()) return dice.between(low, high);
  const int next = script.front();
  script.pop_front();
  // A scripted 9 for a range of 1 to 6 gives 6. The dice do not advance while the script lasts.
  return std::clamp(next, low, high);
}

}  // namespace zumbalo::test
