/*
 * Turns sound requests sent as events on `app` into calls on the audio port. The constructor sets
 * the volumes, fills the clip map from the sound table and then registers one listener per
 * request. Effects are fired and forgotten, while music keeps a channel that the pause, resume and
 * volume requests share. A volume of 0 stands for switched off, and the last piece asked for is
 * remembered so that it can start later.
 */
#include "shell/Sound.h"

#include <array>

#include <nlohmann/json.hpp>

#include "shell/Context.h"

namespace zumbalo::shell {
namespace {

// The names in the sound table, in the order of the enums.
constexpr std::array sfxNames{"vm-plop", "vm-jingle", "vm-bounce", "goal",  "coin", "click",
                              "powerup", "bang",      "buy",       "error", "flip", "zap"};
constexpr std::array musicNames{"music-menu", "music-game"};

constexpr auto fadeTime = 245ms;
// Longer than `fadeTime`, so the old piece has been silent for 22 ms when the next one starts.
constexpr auto switchTime = 267ms;

// A missing key and a value that is not a string both give an empty text, so a bad entry does not
// throw here.
std::string textOf(const nlohmann::json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// Outside `prodMode` both volumes start at 0 whatever the user chose, until an `AdjustVolume`
// raises them.
Sound::Sound(Context& context)
    : audio(context.engine.ports.audio),
      clock(context.clock),
      sfxVolume(context.globals.prodMode && context.data.user.sfx ? 1 : 0),
      musicVolume(context.globals.prodMode && context.data.user.music ? 1 : 0) {
  load(context);
  listeners += context.app.on<PlaySound>([this](auto& request) { playSound(request.sound); });
  listeners += context.app.on<PlayMusic>([this](auto& request) { playMusic(request.music); });
  listeners += context.app.on<AdjustVolume>([this](auto& request) { adjustVolume(request); });
  listeners += context.app.on<PauseMusic>([this] {
    if (musicChannel) audio.pause(*musicChannel);
  });
  listeners += context.app.on<ResumeMusic>([this] {
    if (musicChannel) audio.resume(*musicChannel);
  });
}

void Sound::load(Context& context) {
  const std::optional<nlohmann::json> table = context.fileIO.load("sound");
  // Without a table the map stays empty, and later requests find no clip and stay silent.
  if (!table) return;
  for (const nlohmann::json& entry : *table) {
    engine::FileContent file = context.engine.ports.files.read(
        engine::Folder::Resources, "Sounds/" + textOf(entry, "filename"), engine::Files::defaultMaxBytes);
    if (file.error) {
      context.log.force("SOUND >> error: {}", file.error->message);
      continue;
    }
    const auto kind = textOf(entry, "type") == "sound" ? engine::ClipKind::Effect : engine::ClipKind::Stream;
    // A name that occurs twice keeps the clip of its later entry.
    clips[textOf(entry, "name")] = audio.load(std::move(file.bytes), kind);
  }
}

const engine::Clip* Sound::clipNamed(std::string_view name) const {
  const auto found = clips.find(name);
  return found != clips.end() ? found->second.get() : nullptr;
}

void Sound::playSound(Sfx sound) {
  // The enum's value is the index: `Sfx::Goal` is 3 and gives "goal". A new effect needs its name
  // at the same position.
  const engine::Clip* clip = clipNamed(sfxNames.at(static_cast<std::size_t>(sound)));
  if (clip != nullptr && sfxVolume > 0) audio.play(*clip, {.volume = sfxVolume});
}

void Sound::playMusic(Music music) {
  // Noted before the early return, so that a request made at volume 0 can be replayed by
  // `adjustVolume`. `curMusic` stays unset then, or the replay would be taken for a repeat.
  lastAskedFor = music;
  if (music == curMusic || musicVolume == 0) return;
  curMusic = music;
  if (!musicChannel) {
    startMusic(music);
    return;
  }
  audio.fadeOut(*musicChannel, fadeTime);
  switching = clock.after(switchTime, [this, music] { startMusic(music); });
}

void Sound::startMusic(Music music) {
  const engine::Clip* clip = clipNamed(musicNames.at(static_cast<std::size_t>(music)));
  // The first start has no channel to pass; later ones hand back the stored one. The volume is
  // read now, so a change made during the switch delay counts.
  if (clip != nullptr) musicChannel = audio.play(*clip, {.loops = -1, .channel = musicChannel, .volume = musicVolume});
}

void Sound::adjustVolume(const AdjustVolume& request) {
  if (request.target == VolumeTarget::Sfx) {
    sfxVolume = request.value;
    return;
  }
  musicVolume = request.value;
  if (musicChannel) {
    audio.setVolume(*musicChannel, musicVolume);
  } else if (lastAskedFor) {
    playMusic(*lastAskedFor);  // The switch has been off since the launch.
  }
}

}  // namespace zumbalo::shell
