/*
 * Answers social logins locally: without a session, a login opens a sheet with two buttons, and
 * the player's choice decides between a made-up session and a cancelled answer. Callers queue up
 * in `waiting` as slots, and `answer` closes the sheet and gives every live one the same result.
 * While a session exists, a login skips the sheet and is answered by a clock task instead.
 */
#include "platform/standins/StandinSocial.h"

namespace zumbalo::platform {
namespace {

using engine::Color;
using engine::LoginAnswer;

constexpr int tokenLength = 32;
// 60 days, or 60 * 24 * 60 * 60 = 5,184,000 seconds, added to the wall clock to date a session's
// expiry.
constexpr std::int64_t tokenLifeSeconds = std::int64_t{60} * 24 * 60 * 60;

/// A head and shoulders in a round frame.
class Portrait {
public:
  Portrait(engine::Group& parent, double x, double scale, Color color)
      : group(parent, {.x = x, .scl = scale}),
        disc(group, 42,
             {.fill = color,
              .gradient = engine::Gradient{color.towards(slate::deep, 0.4)},
              .stroke = slate::pale,
              .strokeWidth = 3}) {}

private:
  engine::Group group;
  engine::Circle disc;
  engine::Circle head{group, 13, {}, {.y = -12}};
  engine::Rect shoulders{group, {44, 22}, {.cornerRadius = 11}, {.y = 16}};
};

class FriendsSheet : public Sheet {
public:
  using Sheet::Sheet;

private:
  Portrait left{picture, -62, 0.72, Color::bytes(240, 120, 130)};
  Portrait right{picture, 62, 0.72, Color::bytes(90, 200, 150)};
  Portrait middle{picture, 0, 1, Color::bytes(90, 160, 250)};
};

}  // namespace

engine::Subscription StandinSocial::login(std::string_view /*appId*/, const std::vector<std::string>& /*permissions*/,
                                          std::function<void(const LoginAnswer&)> onAnswer) {
  waiting.push_back(std::make_shared<engine::Slot<const LoginAnswer&>>(std::move(onAnswer)));
  if (session) {
    // Answered from a later task, so that the caller already holds its subscription when
    // `onAnswer` runs.
    answering = engine.clock.after(1ms, [this] { answer(); });
  } else {
    sheet = std::make_unique<FriendsSheet>(engine, "Social login",
                                           "No account is needed: logging in gives you a made-up one.");
    sheet->addButton("Cancel", -64, false, [this] { answer(); });
    sheet->addButton("Log in", 64, true, [this] {
      // Must come first: `answer` reports a cancelled login when it finds no session.
      openSession();
      answer();
    });
  }
  return engine::Subscription{waiting.back()};
}

void StandinSocial::showDialog(const engine::SocialDialog& dialog) {
  sheet = std::make_unique<FriendsSheet>(engine, "Invite friends",
                                         "A real network would tell your friends:\n\"" + dialog.message + '"');
  sheet->addButton("Close", 0, true, [this] { sheet.reset(); });
}

void StandinSocial::openSession() {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string token(tokenLength, ' ');
  for (char& digit : token) digit = digits[static_cast<std::size_t>(engine.ports.random.between(0, 15))];
  session = {.outcome = LoginAnswer::Outcome::LoggedIn,
             .token = std::move(token),
             .expiry = engine.ports.wallClock.now() + tokenLifeSeconds};
}

void StandinSocial::answer() {
  sheet.reset();
  const LoginAnswer result = session.value_or(LoginAnswer{.outcome = LoginAnswer::Outcome::Cancelled});
  // The list is emptied before the first call, so a listener that logs in again joins a fresh list
  // and does not disturb this loop.
  for (const auto& listener : std::exchange(waiting, {})) {
    if (std::exchange(listener->isLive, false)) listener->call(result);
  }
}

}  // namespace zumbalo::platform
