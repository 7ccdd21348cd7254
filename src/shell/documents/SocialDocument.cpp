/*
 * Turns the scores answer, already parsed, into a `SocialDocument`. `readSocialDocument` passes a
 * single person to `row` and a friend list to `rows`, which reads each entry through `row` again;
 * scores go through `score`. Two key names can feed the same member, so both syncs share one
 * reader.
 */
#include "shell/documents/SocialDocument.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/Json.h"
#include "shell/documents/Field.h"

namespace zumbalo::shell {
namespace {

constexpr std::size_t mostFriends = 500;
constexpr int lowestRank = 100'000;

/// The backend sends numbers, or numbers as text.
Amount score(const Field& field) {
  const std::optional<double> number = numberIn(field.value());
  if (!number) field.wrongType("a number");
  if (*number < 0 || *number > Amount::max) field.refuse("not a possible score");
  // Rounds half away from zero: 1234.5 becomes 1235.
  return std::llround(*number);
}

SocialRow row(const Field& field) {
  SocialRow person;
  field.asMap()["first_name"].take(person.firstName, form::text);
  field["last_name"].take(person.lastName, form::text);
  field["rank"].take(person.rank, form::Whole{1, lowestRank});
  field["uid"].take(person.uid, form::label);
  field["pic_square"].take(person.picSquare, form::text);
  for (ScoreKind kind : allOf<ScoreKind>) {
    // A score may come nested under `scores` or flat as `score_<name>`. Both fill one slot, and
    // where both are usable the flat one, read second, stays.
    field["scores"][nameOf(kind)].take(person.scores[kind], score);
    field[fmt::format("score_{}", nameOf(kind))].take(person.scores[kind], score);
  }
  return person;
}

/// One bad row costs no other.
std::vector<SocialRow> rows(const Field& field) {
  std::vector<SocialRow> people;
  for (const Field& entry : field.entries(0, maxDocumentBytes)) {
    std::optional<SocialRow> person;
    entry.take(person, row);
    if (person) people.push_back(std::move(*person));
    // Counts the rows kept, so refused entries use up none of the 500.
    if (people.size() == mostFriends) break;
  }
  return people;
}

}  // namespace

SocialDocument readSocialDocument(const nlohmann::json& result, const Logger& log) {
  const Field root{result, log, "SOCIAL", Field::OutOfRange::Ignore};
  SocialDocument document;
  for (const char* key : {"user", "login"}) root[key].take(document.login, row);
  for (const char* key : {"friends", "app_friends"}) root[key].take(document.appFriends, rows);
  return document;
}

}  // namespace zumbalo::shell
