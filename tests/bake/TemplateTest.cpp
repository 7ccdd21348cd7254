/*
 * Fills placeholders in text from one fixed set of named numbers and strings, and compares either
 * the whole result or part of the error message.
 */
#include <gmock/gmock.h>

#include "bake/Template.h"

namespace zumbalo::bake {
namespace {

const Parameters parameters{{"n", 3.0}, {"count", 12.0}, {"paint", "url(#red)"}, {"rim-width", 2.5}};

TEST(Template, FillsInParametersAndArithmetic) {
  // A hyphen can belong to a name or subtract: rim-width gives 2.5, while n-1 gives 2. Equal
  // operators group from the left, so 10 - 4 - n is 3, not 9.
  const std::pair<const char*, const char*> cases[] = {
      {"a { b } {{paint}} {{ n }} {{rim-width}}", "a { b } url(#red) 3 2.5"},
      {"{{1 + 2 * n}} {{(1 + 2) * n}} {{10 - 4 - n}} {{count / 2 / n}}", "7 9 3 2"},
      {"{{-n}} {{2 * -n}} {{n-1}} {{.5*n}}", "-3 -6 2 1.5"},
      {"{{sin(2 * pi * n / count)}} {{sin(-pi)}} {{cos(pi)}} {{1 / 3}}", "1 0 -1 0.3333"},
      {"{{min(n, 2)}} {{max(1, n, 2)}} {{abs(1 - n)}} {{floor(-0.5)}} {{pow(2, n)}} {{sqrt(count * n)}}",
       "2 3 2 -1 8 6"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(fillTemplate(text, parameters), filled);
}

TEST(Template, SaysWhatIsWrongWithAPlaceholder) {
  // A text parameter can be inserted but not calculated with, and pow with one argument is
  // reported as an unknown function.
  const std::pair<std::string, const char*> cases[] = {
      {"{{size}}", "no parameter \"size\""},
      {"{{paint + 1}}", "not a number"},
      {"{{tan(1)}}", "no function \"tan\""},
      {"{{pow(2)}}", "no function \"pow\""},
      {"{{(n}}", "\")\" is missing"},
      {"{{n *}}", "a value is missing"},
      {"{{n 2}}", "unexpected \"2\""},
      {"{{n / 0}}", "not a finite number"},
      {"{{n", "never closed"},
  };
  for (const auto& wrong : cases) {
    EXPECT_THAT([&] { fillTemplate(wrong.first, parameters); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(wrong.second)));
  }
}

}  // namespace
}  // namespace zumbalo::bake
