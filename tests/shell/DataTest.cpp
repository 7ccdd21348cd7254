/*
 * Runs the data store through repeated launches on one fake machine and checks what carries over
 * from one to the next. A test plants files or changes the live record, launches again and reads
 * both the new store and the raw documents. Covered are the user record, the choice between the
 * saved and the shipped configuration, answers from the server, extra documents, tokens and the
 * social document. Since a launch destroys the previous store, references taken from it are valid
 * only until the next one.
 */
#include <gmock/gmock.h>

#include "shell/Install.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

struct DataTest : testing::Test, test::Install {};

TEST_F(DataTest, CountsLaunchesAndKeepsWhatWasSaved) {
  // Five thousand million does not fit in 32 bits, so the amount has to survive as a 64-bit
  // number.
  launch().user.softCurrency = 5'000'000'000;
  EXPECT_TRUE(globals->firstPlay);
  // The launch itself has saved the raised count; save() has not been called yet.
  EXPECT_EQ(savedUser()["sessions"], 1);
  EXPECT_EQ(log.count("error") + log.count("ignored"), 0);

  // A failed save is logged and leaves the record in memory, so the same call succeeds once there
  // is room.
  files.isDiskFull = true;
  data->save();
  EXPECT_EQ(log.count("ERROR SAVING FILE: no space left"), 1);
  files.isDiskFull = false;
  data->save();
  data->user.level = 9;  // Never saved.

  const UserRecord& user = launch().user;
  EXPECT_FALSE(globals->firstPlay);
  EXPECT_EQ(user.sessions, 2);
  EXPECT_EQ(user.softCurrency, 5'000'000'000);
  EXPECT_EQ(user.level, 1);

  launch({.env = Env::Development});
  EXPECT_EQ(json::parse(files.documents.at("user.json"))["sessions"], 1) << "development has a file of its own";
  EXPECT_EQ(savedUser()["sessions"], 2);
}

TEST_F(DataTest, UsesTheSavedConfigurationUnlessItIsOlderOrUnusable) {
  // The saved copy wins a tie, as in 3 against 3. It also wins if only the shipped one lacks a
  // version, but a saved copy without a version loses even when neither has one.
  const struct {
    json shipped, saved;
    bool isSavedUsed;
  } cases[] = {{3, 3, true}, {4, 3, false}, {nullptr, 1, true}, {1, nullptr, false}, {nullptr, nullptr, false}};
  json config = shippedConfig();
  for (const auto& [shipped, saved, isSavedUsed] : cases) {
    config.update({{"appVersion", shipped}, {"syncUrl", "/shipped"}});
    files.resources[shippedConfigFile] = config.dump();
    config.update({{"appVersion", saved}, {"syncUrl", "/saved"}});
    files.documents[configFile] = config.dump();
    EXPECT_EQ(launch().server().syncUrl, isSavedUsed ? "/saved" : "/shipped") << shipped << " against " << saved;
  }

  // Version 99 would win, but a required key is gone, so the saved copy is refused as a whole and
  // the shipped one is used.
  config["appVersion"] = 99;
  config["game"].erase("exp");
  files.documents[configFile] = config.dump();
  EXPECT_EQ(launch().server().syncUrl, "/shipped");
  EXPECT_EQ(log.count("game.exp: missing"), 1);
}

TEST_F(DataTest, NamesTheShippedCopyThatItLacks) {
  const auto launchWithSuffix = [&] { launch({.buildExt = "beta"}); };
  EXPECT_THAT(launchWithSuffix, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Data/en-google-beta-beta.json")));
  EXPECT_TRUE(files.documents.empty()) << "a launch that fails is not counted";

  // The suffix is part of the file name, so an answer saved by the beta build must not reach a
  // launch without the suffix.
  files.resources["Data/en-google-beta-beta.json"] = shippedConfig().dump();
  json answer = shippedConfig();
  answer["syncUrl"] = "/fresh";
  launchWithSuffix();
  data->replaceServer(answer);
  EXPECT_EQ(launch({.buildExt = "beta"}).server().syncUrl, "/fresh");
  EXPECT_NE(launch().server().syncUrl, "/fresh");
}

TEST_F(DataTest, FallsBackOnTheCallersRecordWhereNoneIsShipped) {
  dataOptions.userDefault.level = 7;
  EXPECT_EQ(launch().user.level, 1);

  // The first launch saved a user file, which has to go before the defaults are consulted again.
  files.documents.clear();
  files.resources["Data/user.json"] = "no document";
  EXPECT_EQ(launch().user.level, 7);
}

TEST_F(DataTest, KeepsExtraDocumentsByName) {
  files.resources["Data/hints.json"] = R"({"first": 1, "second": 2})";
  dataOptions.files = {"hints", "absent"};
  EXPECT_EQ(launch().extras.find("absent"), nullptr);

  // With true the change stays in memory. The next update, with false, writes the whole document,
  // so the 20 set here reaches the disk along with the 3.
  data->extras.update("hints", {{"second", 20}}, true);
  EXPECT_FALSE(files.documents.contains("hints.json"));
  bool wasWritten = false;
  // The callback must run after the write, or it would not find the file yet.
  data->extras.update("hints", {{"third", 3}}, false, [&] { wasWritten = files.documents.contains("hints.json"); });
  EXPECT_TRUE(wasWritten);
  EXPECT_EQ(*launch().extras.find("hints"), (json{{"first", 1}, {"second", 20}, {"third", 3}}));

  data->extras.save({{"sessions", 99}}, "absent");
  data->extras.save({{"sessions", 99}}, "user");
  EXPECT_EQ(launch().extras.find("absent")->at("sessions"), 99);
  // This is the third launch in the test, so a count of 3 shows that the extra document named
  // "user" did not touch the user record.
  EXPECT_EQ(data->user.sessions, 3);
}

TEST_F(DataTest, TakesAGoodAnswerAndKeepsTheOldConfigurationAlive) {
  const std::string& oldUrl = launch().server().syncUrl;
  json answer = shippedConfig();
  answer["syncUrl"] = "/fresh";
  ASSERT_TRUE(data->replaceServer(answer));
  EXPECT_EQ(data->server().syncUrl, "/fresh");
  // Comparing addresses, not texts, proves that the configuration of the start is still the same
  // object, so references into it outlive replaceServer. The new one becomes the start
  // configuration at the next launch.
  EXPECT_EQ(&data->startConfig().syncUrl, &oldUrl);
  EXPECT_EQ(launch().startConfig().syncUrl, "/fresh");
}

TEST_F(DataTest, HearsOnlyAStopFromARefusedAnswer) {
  // The comma operator makes the launch finish before the documents are copied.
  const auto before = (launch(), files.documents);
  // An alert that does not prevent the start is ignored when the answer is refused.
  EXPECT_FALSE(data->replaceServer({{"ui", {{"appOpenAlert", {{"isActive", true}}}}}}));
  EXPECT_FALSE(data->notice().appOpenAlert.isActive);

  // The number 1 counts as true, and unusable buttons do not keep the stop from being heard.
  EXPECT_FALSE(data->replaceServer({{"ui", {{"appOpenAlert", {{"isActive", 1}, {"preventStart", 1}, {"btns", 7}}}}}}));
  EXPECT_TRUE(data->notice().stopsStart());

  EXPECT_FALSE(data->replaceServer({{"appUpdate", true}, {"update", {{"btn", "Go"}}}}));
  EXPECT_TRUE(data->notice().appUpdate);
  EXPECT_EQ(data->notice().update.btn, "Go");
  // The answer holds no store link, so the notice has to get one from elsewhere.
  EXPECT_THAT(data->notice().storeLink, HasSubstr("example.com"));
  EXPECT_EQ(files.documents, before);
}

TEST_F(DataTest, KeepsTokensInTheKeyringAlone) {
  // Here the token still lies in the user file. Launching and saving must take it out of there,
  // while the expiry beside it stays.
  plantUser({{"facebook", {{"access_token", "secret-old"}, {"fblogin_exp", 5}}}});
  launch().user.auth.accessToken = "secret-new";
  data->save();
  EXPECT_THAT(files.documents.at("user"), Not(HasSubstr("secret")));

  UserRecord& user = launch().user;
  EXPECT_EQ(user.facebook.accessToken, "secret-old");
  EXPECT_EQ(user.facebook.exp, 5);
  EXPECT_EQ(user.auth.accessToken, "secret-new");

  user.auth = {};
  data->save();
  EXPECT_FALSE(savedUser().contains("auth"));
  // Emptying auth removes its secret too, which leaves the one for facebook.
  EXPECT_EQ(keyring.secrets.size(), 1);
  data->clearUser();
  EXPECT_TRUE(keyring.secrets.empty());
  EXPECT_EQ(savedUser()["sessions"], 0);
  EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(DataTest, MergesGameDataWithoutLosingWhatItGetsWrong) {
  json config = shippedConfig();
  // Numbers sent as text are converted for the keys listed here.
  config["str2num"] = {"softCurrency", "hardCurrency", "exp"};
  files.resources[shippedConfigFile] = config.dump();
  plantUser({{"softCurrency", 1}, {"hardCurrency", 2}, {"exp", 3}, {"level", 4}});
  launch().user.auth.accessToken = "secret";

  // "250" becomes 250, while "9 lives" and the negative level leave the old values. The listed exp
  // is absent from the data and drops from 3 to 0, and the unknown title is kept.
  data->mergeGameData({{"softCurrency", "250"}, {"hardCurrency", "9 lives"}, {"level", -1}, {"title", "champion"}});
  const json saved = savedUser();
  EXPECT_EQ(saved["softCurrency"], 250);
  EXPECT_EQ(saved["hardCurrency"], 2);
  EXPECT_EQ(saved["exp"], 0);
  EXPECT_EQ(saved["level"], 4);
  EXPECT_EQ(saved["title"], "champion");
  EXPECT_EQ(data->user.auth.accessToken, "secret");

  int levelOnDisk = 0;
  const auto look = [&] { levelOnDisk = savedUser()["level"]; };
  // The callback runs even when nothing is written, so it still sees level 4 on disk.
  data->update({{"level", 5}}, true, look);
  EXPECT_EQ(levelOnDisk, 4);
  data->update({{"level", 6}}, false, look);
  EXPECT_EQ(levelOnDisk, 6);
}

TEST_F(DataTest, ReadsAnUpgradeAboveItsTopAsTheTop) {
  // 1e30 is far beyond an int, so it has to be limited before it is converted. Level 0 reads as 1.
  plantUser({{"upgrades", {{"lives", 1e30}, {"magnet", 2}, {"lucky", 0}}}});
  const UpgradeRecord& lives = launch().server().shop.upgrade(Upgrade::Lives);
  EXPECT_EQ(data->levelOf(Upgrade::Lives), lives.topLevel());
  EXPECT_EQ(data->levelOf(Upgrade::Lucky), 1);
  // Levels count from 1 and the list from 0, so level 2 takes entry 1.
  EXPECT_EQ(data->effectOf(Upgrade::Magnet).power, shippedConfig()["shop"]["upgrades"]["magnet"]["power"][1]);
}

TEST_F(DataTest, ReadsTheSocialDocumentRowByRow) {
  // Texts that hold a number are read as one, and the numeric uid becomes text. "soon", -4 and
  // rank 0 each cost just their own field, but the 7 among the friends is dropped as a row.
  launch().setSocial(json::parse(R"({
    "login": {"uid": 100000000000001, "score_all": "120", "score_timed": "soon", "score_puzzle": -4},
    "app_friends": [7, {"first_name": "Ana", "rank": 0, "scores": {"puzzle": 70, "all": 1}, "score_all": 90}]})"));
  const SocialRow& own = data->social.value().login.value();
  EXPECT_EQ(own.uid, "100000000000001");
  EXPECT_THAT(own.scores.values, testing::ElementsAre(Amount{120}, std::nullopt, std::nullopt, std::nullopt));

  ASSERT_EQ(data->social->appFriends.value().size(), 1);
  const SocialRow& ana = data->social->appFriends->front();
  EXPECT_EQ(ana.rank, std::nullopt);
  // score_all, 90, wins over the 1 under scores, while puzzle has only the nested value to take.
  EXPECT_THAT(ana.scores.values, testing::ElementsAre(Amount{90}, Amount{70}, std::nullopt, std::nullopt));
  EXPECT_TRUE(files.documents.contains("social.json"));
}

}  // namespace
}  // namespace zumbalo::shell
