/*
 * Turns the remote JSON document into a `Config`. `readConfig` wraps the root in a `Field`, reads
 * `game` and `shop` strictly, then lets `readInterface`, `readBackend` and `readServices` fill in
 * the rest. Optional keys go through `take`, which leaves the default in place, while required
 * ones call their reader directly. A `FieldError` from any step ends the reading, and the caller
 * gets its text instead of a half-filled `Config`.
 */
#include "shell/documents/ConfigReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/documents/GroupReaders.h"

namespace zumbalo::shell {
namespace {

using namespace form;

constexpr std::string_view logArea = "CONFIG";
constexpr std::size_t mostButtons = 8;

/// A message that is too long keeps its beginning, cut between characters: that is where an alert says what it is for,
/// and its buttons, and whether it stops the start, still hold.
std::string message(const Field& field) {
  // Checked first, because `get_ref` below throws an exception of the JSON library, not a
  // `FieldError`, for another type.
  if (!field.value().is_string()) field.wrongType("a text");
  const std::string_view whole = field.value().get_ref<const std::string&>();
  if (whole.size() <= longestText) return std::string{whole};
  // The text is longer than this, so `whole[end]` exists. If a three-byte character starts one
  // byte before the limit, `end` steps back by one and the character is dropped whole.
  std::size_t end = longestText;
  while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80) --end;  // A byte inside a character.
  field.note("cut", fmt::format("longer than {} bytes", longestText));
  return std::string{whole.substr(0, end)};
}

AlertButton alertButton(const Field& field) {
  AlertButton button;
  field.asMap()["text"].take(button.text, text);
  field["url"].take(button.url, text);
  // `emplace` runs whenever `cbk` is set, so a button can have a callback without a URL. That
  // differs from a button with no callback at all.
  if (field["cbk"].isSet()) field["cbk"]["url"].take(button.cbk.emplace().url, text);
  return button;
}

AlertRecord alert(const Field& field) {
  AlertRecord record;
  field["title"].take(record.title, text);
  // Read with `message` where the other texts use `text`, so that an overlong one is shortened.
  field["msg"].take(record.msg, message);
  field["btns"].take(record.btns, listOf(alertButton, 0, mostButtons));
  return record;
}

StartNotice startNotice(const Field& root) {
  const Field appOpenAlert = root["ui"].group("appOpenAlert");
  StartNotice notice{
      .appOpenAlert = {alert(appOpenAlert), appOpenAlert["isActive"].isSet(), appOpenAlert["preventStart"].isSet()},
      .appUpdate = root["appUpdate"].isSet()};
  const Field update = root.group("update");
  update["msg"].take(notice.update.msg, text);
  update["btn"].take(notice.update.btn, text);

  std::optional<std::string> prefix;
  std::optional<std::string> appId;
  root["urlSchemaPrefix"].take(prefix, text);
  root["appId"].take(appId, label);
  // The link needs both halves; with one missing it stays empty and the rest of the notice still
  // counts.
  if (prefix && appId) notice.storeLink = *prefix + *appId;
  return notice;
}

UiConfig ui(const Field& field) {
  UiConfig settings;
  const Field updating = field.group("updating");
  updating["text"].take(settings.updating.text, text);
  updating["font"].take(settings.updating.font, text);
  // A multiplier below 1 is out of range, so 0 does not get through.
  field.group("rategame")["mult"].take(settings.rategame.mult, Whole{1, 1'000'000});

  const Field sponsor = field.group("loadsponsor");
  const Field messages = sponsor.group("msg");
  messages["loadText"].take(settings.loadsponsor.loadText, text);
  messages["tyText"].take(settings.loadsponsor.tyText, text);
  sponsor.group("close")["fill"].take(settings.loadsponsor.closeFill, color);
  return settings;
}

MusicMixerConfig musicMixer(const Field& field) {
  MusicMixerConfig offer;
  field["author"].take(offer.author, text);
  field["song"].take(offer.song, text);
  field["price"].take(offer.price, label);
  field["url"].take(offer.url, text);
  field["alert"].take(offer.alert, text);
  field["msg"].take(offer.msg, text);
  // A list that is given needs at least one button, unlike that of an alert, which may be empty.
  field["buttons"].take(offer.buttons, listOf(text, 1, mostButtons));
  return offer;
}

void readInterface(const Field& root, Config& config) {
  const Field font = root.group("font");
  font["regular"].take(config.font.regular, text);
  // Has to follow the regular font and precede the bold one: a document that names only `regular`
  // gets it for both.
  config.font.bold = config.font.regular;
  font["bold"].take(config.font.bold, text);

  config.ui = ui(root.group("ui"));
  config.notice = startNotice(root);
  // With `appUpdate` set the link is required: both parts are read directly, where `startNotice`
  // would just leave it out.
  if (config.notice.appUpdate) config.notice.storeLink = text(root["urlSchemaPrefix"]) + label(root["appId"]);
  config.rateme = alert(root.group("rateme"));
  config.musicmixer = musicMixer(root.group("musicmixer"));
  config.disableSocial = root["disableSocial"].isSet();
  config.bonusBtn = root["bonusBtn"].isSet();
}

// Both keys are required once an environment is read.
BackendKeys backendKeys(const Field& field) { return {text(field.asMap()["appId"]), text(field["apiKey"])}; }

// Notes whether the label was a number, since the text alone cannot tell 12 from "12" when it goes
// back.
ServerVersion serverVersion(const Field& field) { return {label(field), field.value().is_number()}; }

void readBackend(const Field& root, Config& config) {
  root["appVersion"].take(config.appVersion, Number{-1e15, 1e15});
  root["serverVersion"].take(config.serverVersion, serverVersion);

  // A document may be meant for one environment alone.
  const Field parse = root["parse"].asMap();
  if (parse["stage"].isPresent()) config.parse.stage = backendKeys(parse["stage"]);
  // Stage alone leaves production unset, and both present are both read. With neither, production
  // is read all the same, so that the missing keys are reported instead of passing with no
  // backend.
  if (parse["production"].isPresent() || !parse["stage"].isPresent()) {
    config.parse.production = backendKeys(parse["production"]);
  }

  // The host and this path are required; the two paths after them may be absent.
  config.host = text(root["host"]);
  config.syncUrl = text(root["syncUrl"]);
  root["scoresUrl"].take(config.scoresUrl, text);
  root["syncUserUrl"].take(config.syncUserUrl, text);
  root["str2num"].take(config.str2num, texts);
}

engine::ShareImage shareImage(const Field& field) {
  std::string baseDir;
  field.asMap()["baseDir"].take(baseDir, text);
  // Only the exact word "documents" selects that folder. A missing `baseDir` or any other word
  // means the resources.
  return {text(field["filename"]), baseDir == "documents" ? engine::Folder::Documents : engine::Folder::Resources};
}

std::vector<std::string> recipients(const Field& field) {
  // A single address may stand without a list; it becomes a list of one.
  return field.value().is_string() ? std::vector{text(field)} : texts(field);
}

Share share(const Field& service, std::string_view messageKey) {
  const Field field = service.group("share");
  Share offer;
  // The key differs by service: "message" for facebook and twitter, "body" for email and sms.
  field[messageKey].take(offer.message, text);
  field["subject"].take(offer.subject, text);
  field["to"].take(offer.to, recipients);
  field["image"].take(offer.image, shareImage);
  field["reward"].take(offer.reward, reward);
  return offer;
}

void readServices(const Field& root, Config& config) {
  config.ads = ads(root.group("ads"));
  root["moregames"].take(config.moregames, imageEntries);
  root["xoAd"].take(config.xoAd, text);

  const Field flurry = root.group("flurry");
  config.flurry.isActive = flurry["isActive"].isSet();
  flurry["apiKey"].take(config.flurry.apiKey, text);

  const Field facebook = root.group("facebook");
  facebook["appId"].take(config.facebook.appId, label);
  facebook["permissions"].take(config.facebook.permissions, texts);
  config.facebook.share = share(facebook, "message");

  const Field twitter = root.group("twitter");
  twitter["id"].take(config.twitter.id, label);
  config.twitter.share = share(twitter, "message");
  config.email.share = share(root.group("email"), "body");
  config.sms.share = share(root.group("sms"), "body");
}

}  // namespace

ConfigReading readConfig(const nlohmann::json& document, const Logger& log) {
  try {
    // Elsewhere each key stands alone, and one out of range costs nothing but itself.
    const Field root = Field{document, log, logArea, Field::OutOfRange::Ignore}.asMap();
    // `refusing` replaces the lenient mode set above: an out-of-range value in the game or shop
    // part ends the whole reading. `shop` gets the root itself, not a group of its own.
    Config config{.game = game(root["game"].refusing()), .shop = shop(root.refusing())};
    readInterface(root, config);
    readBackend(root, config);
    readServices(root, config);
    return {.config = std::move(config)};
  } catch (const FieldError& error) {
    // Only `FieldError` becomes a problem text; other exceptions pass through to the caller.
    return {.problem = error.what()};
  }
}

// Reads nothing but the notice, so a document whose game or shop part makes `readConfig` fail can
// still show its alert or ask for an update.
StartNotice readStartNotice(const nlohmann::json& document, const Logger& log) {
  return startNotice({document, log, logArea, Field::OutOfRange::Ignore});
}

}  // namespace zumbalo::shell
