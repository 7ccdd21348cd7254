/*
 * Decodes Ogg files to float samples and holds their levels, lengths and seams against limits. The
 * first tests take the sounds that ship, picked by type from the game's sound list; the rest bake
 * small scores in a scratch folder and check looping, repeatability and error messages. Both kinds
 * measure through the same decoder, with full scale at 0 dBFS.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sndfile.hh>
#include <unistd.h>

#include "bake/audio/Audio.h"

namespace zumbalo::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double silence = -60;  // dBFS

// A level of 1 gives 0 and 0.5 about -6. A level of 0 gives minus infinity, which still compares
// as below any limit used here.
double decibels(double level) { return 20 * std::log10(level); }

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// An Ogg file as a player hears it. Times are in seconds, levels in dBFS.
class Decoded {
public:
  explicit Decoded(const fs::path& ogg) {
    SndfileHandle file(ogg.c_str());
    // libsndfile does not throw for a file it cannot open, so the frame count catches that case
    // along with an empty file.
    if (file.frames() <= 0) throw std::runtime_error(ogg.string() + " holds no sound");
    channels = file.channels();
    rate = file.samplerate();
    samples.resize(file.frames() * channels);
    file.readf(samples.data(), file.frames());
  }

  double length() const { return static_cast<double>(samples.size()) / channels / rate; }

  double peak(double from, double to) const {
    const auto [least, most] = std::ranges::minmax(between(from, to));
    return decibels(std::max(-least, most));
  }

  /// The RMS level of the loudest twentieth of a second.
  double loudness() const {
    constexpr double window = 0.05;
    double most = 0;
    // Windows overlap by three quarters: the first spans 0 to 0.05 s, the next 0.0125 to 0.0625 s.
    // The condition keeps a window's end inside the sound; a sound shorter than one window leaves
    // `most` at 0.
    for (int i = 0; (i + 4) * window / 4 < length(); ++i) {
      const auto part = between(i * window / 4, (i + 4) * window / 4);
      const double energy = std::inner_product(part.begin(), part.end(), part.begin(), 0.0);
      most = std::max(most, energy / static_cast<double>(part.size()));
    }
    return decibels(std::sqrt(most));
  }

  /// The step from the last sample to the first.
  double seam() const {
    float step = 0;
    for (int i = 0; i < channels; ++i) {
      // Samples are interleaved, so the last frame begins at size minus channels and each channel
      // is compared with itself.
      step = std::max(step, std::abs(samples[i] - samples[samples.size() - channels + i]));
    }
    return decibels(step);
  }

private:
  std::span<const float> between(double from, double to) const {
    // Rounding to a whole frame before multiplying by the channels makes the span start on the
    // first channel. Both times must lie within the length.
    return {samples.begin() + std::lround(from * rate) * channels, samples.begin() + std::lround(to * rate) * channels};
  }

  std::vector<float> samples;
  int channels = 0;
  int rate = 0;
};

std::map<std::string, Decoded> shipped(const std::string& type) {
  const fs::path resources = ZUMBALO_RESOURCES;
  std::map<std::string, Decoded> sounds;
  for (const auto& entry : nlohmann::json::parse(bytesOf(resources / "Data/sound.json"))) {
    if (entry.at("type") != type) continue;
    sounds.emplace(entry.at("name"), resources / "Sounds" / entry.at("filename").get<std::string>());
  }
  return sounds;
}

TEST(ShippedAudio, EffectsAreShortDistinctAndFreeOfClicks) {
  const auto effects = shipped("sound");
  for (const char* name : {"vm-plop", "vm-jingle", "vm-bounce", "goal", "coin", "click", "powerup", "bang", "buy",
                           "error", "flip", "zap"}) {
    EXPECT_TRUE(effects.contains(name)) << name;
  }

  // A copy under another name decodes to the same samples and so to exactly the same loudness,
  // which the set refuses to take twice.
  std::set<double> heard;
  for (const auto& [name, effect] : effects) {
    SCOPED_TRACE(name);
    EXPECT_LT(effect.length(), 2);
    EXPECT_LT(effect.peak(0, effect.length()), -1);
    EXPECT_LT(effect.peak(0, 0.0005), silence);
    EXPECT_GT(effect.peak(0, 0.05), -30) << "it must answer at once";
    EXPECT_LT(effect.peak(effect.length() - 0.002, effect.length()), silence);
    EXPECT_TRUE(heard.insert(effect.loudness()).second) << "it is a copy of another";
  }
}

TEST(ShippedAudio, MusicLoopsWithoutAGapAndStaysUnderEveryEffect) {
  // Starts at full scale and falls to the lowest loudness among the effects.
  double softestEffect = 0;
  for (const auto& [name, effect] : shipped("sound")) softestEffect = std::min(softestEffect, effect.loudness());

  const auto pieces = shipped("music");
  for (const char* name : {"music-menu", "music-game"}) {
    SCOPED_TRACE(name);
    const Decoded& music = pieces.at(name);
    EXPECT_GE(music.length(), 30);
    EXPECT_LT(music.loudness(), softestEffect);
    EXPECT_LT(music.seam(), -40);
    // Unlike an effect, a loop must already sound at both ends, or the repeat would be heard as a
    // pause.
    EXPECT_GT(music.peak(0, 0.005), -40);
    EXPECT_GT(music.peak(music.length() - 0.005, music.length()), -40);
  }
}

class BakeSound : public testing::Test {
protected:
  BakeSound() {
    fs::create_directories(folder / "patches");
    fs::create_directories(folder / "music");
    std::ofstream(folder / "patches/bell.patch") << "tone decay 1\nnoise level -20 decay 0.1\n";
    std::ofstream(folder / "patches/cracked.patch") << "tone decay 0\n";
  }
  ~BakeSound() override { fs::remove_all(folder); }

  // Each call overwrites the same two files, so a result must be read before the next bake. The
  // temporary stream closes at the end of its statement, which puts the score on disk before it is
  // read.
  fs::path bake(const std::string& score) const {
    std::ofstream(folder / "music/tune.score") << score;
    bakeSound(folder / "music/tune.score", folder / "tune.ogg");
    return folder / "tune.ogg";
  }

  const fs::path folder = fs::path(testing::TempDir()) / ("zumbalo-audio-" + std::to_string(getpid()));
};

TEST_F(BakeSound, TheLastNoteOfALoopRingsOnOverItsStart) {
  // At 120 beats a minute and 2 steps a beat a step lasts 0.25 s, so `s` lasts 1 s and its note
  // falls at 0.75 s. The second note, at 1.75 s, must carry on at the loop's start just as the
  // first does at 1 s.
  const Decoded loop(bake("tempo 120 beat 2 \n track a bell \n section s \n a . . . C4 \n loop s s"));
  EXPECT_DOUBLE_EQ(loop.length(), 2);
  EXPECT_NEAR(loop.peak(0, 0.02), loop.peak(1, 1.02), 0.5);
  EXPECT_NEAR(loop.peak(0, 0.02), loop.peak(0.75, 0.77) - 15, 2) << "a quarter of the decay has passed";
}

TEST_F(BakeSound, TheSameScoreGivesTheSameBytes) {
  const std::string score = "looseness 0.3 \n track a bell reverb 0.5 \n a C4 E4+G4~ - -";
  const std::string first = bytesOf(bake(score));
  EXPECT_TRUE(bytesOf(bake(score)) == first);
}

TEST_F(BakeSound, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"a C4 H4", "tune.score:2: \"H4\" is not a note"},
      {"a !", "tune.score:2: \"!\" is not a note"},
      {"b C4", "tune.score:2: unknown word \"b\""},
      {"tempo", "tune.score:2: something is missing"},
      {"tempo nan", "tune.score:2: tempo must be a number"},
      {"bar 2 \n a C4 . | C4", "tune.score:3: a bar has 1 steps instead of 2"},
      {"track b gong", "tune.score:2: there is no patch \"gong\""},
      {"track b cracked", "cracked.patch:1: decay must be a number"},
      {"loop verse", "tune.score:2: there is no section \"verse\""},
      {"track b bell \n section s \n a C4 . . \n b C4 . \n loop s", "tune.score:6: \"b\" does not fill \"s\""},
      {"a . .", "tune.score: the score is silent"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { bake(std::string("track a bell\n") + mistake.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace zumbalo::bake
