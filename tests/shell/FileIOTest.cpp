/*
 * Checks the two document codecs, the file layer above them and the table printer. The BSON tests
 * compare exact bytes and then read them back, and both codecs are held to one bound on nesting.
 * FileIO is followed through saving, loading, resetting and refusing on a fake machine, where a
 * saved copy hides the shipped one until it turns out to be broken.
 */
#include <gmock/gmock.h>

#include "shell/Install.h"
#include "shell/Json.h"

namespace zumbalo::shell {
namespace {

using namespace std::string_literals;
using nlohmann::json;

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Bson, WritesEachValueAsItsElement) {
  // An element is a type byte, the key, a zero and the value. The smallest type that fits is
  // chosen: 1200.0 is whole and becomes the 32-bit 0x4B0, stored low byte first, while 2147483648
  // is one too large and takes 64 bits.
  const std::pair<json, std::string> cases[] = {
      {"hi", "\x02k\0\x03\0\0\0hi\0"s},
      {true, "\x08k\0\x01"s},
      {1200.0, "\x10k\0\xB0\x04\0\0"s},
      {-2147483648LL, "\x10k\0\0\0\0\x80"s},
      {2147483648U, "\x12k\0\0\0\0\x80\0\0\0\0"s},
      {-2147483649LL, "\x12k\0\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFF"s},
      {1200.5, "\x01k\0\0\0\0\0\0\xC2\x92\x40"s},
      {json{{"n", false}}, "\x03k\0\x09\0\0\0\x08n\0\0\0"s},
      {json{true, false}, "\x04k\0\x0D\0\0\0\x08\x30\0\x01\x08\x31\0\0\0"s},
  };
  for (const auto& [value, element] : cases) {
    const json map{{"k", value}};
    // The length counts its own four bytes and the closing zero, hence 5 more than the element: 9
    // for true. One byte is enough for these short cases.
    const std::string bytes = static_cast<char>(element.size() + 5) + "\0\0\0"s + element + '\0';
    EXPECT_EQ(encodeBson(map), bytes) << value;
    // The library compares numbers by value, so 1200 read back equals 1200.0.
    EXPECT_EQ(parseBson(bytes), map);
  }
}

TEST(Bson, SurvivesWhatItCannotHold) {
  // The key with a zero inside and the null are left out, the largest unsigned number becomes a
  // double, and the bad byte a replacement character.
  EXPECT_EQ(parseBson(encodeBson({{"a\0b"s, 1}, {"none", nullptr}, {"huge", UINT64_MAX}, {"text", "a\xFF"}})),
            (json{{"huge", 0x1p64}, {"text", "a\uFFFD"}}));
  // A byte after the end makes the document invalid.
  EXPECT_EQ(parseBson(encodeBson({{"a", 1}}) + '\0'), std::nullopt);
}

TEST(Documents, AreBoundedInDepthAndSize) {
  EXPECT_TRUE(parseJson(nested(maxDocumentDepth)));
  EXPECT_TRUE(parseJson(R"(["\")" + std::string(100, '[') + R"("])")) << "brackets in a text are not nesting";
  // The last entry is valid JSON, refused for its size alone.
  for (const std::string& bytes : {nested(maxDocumentDepth + 1), nested(100'000), "[\"\xFF\"]"s, "[1e999]"s, ""s,
                                   "[]" + std::string(maxDocumentBytes, ' ')}) {
    EXPECT_FALSE(parseJson(bytes)) << bytes.substr(0, 40);
  }

  // Whatever one codec lets in, the other can read back.
  EXPECT_TRUE(parseBson(encodeBson({{"k", json::parse(nested(maxDocumentDepth - 1))}})));
  EXPECT_FALSE(parseBson(encodeBson({{"k", json::parse(nested(maxDocumentDepth))}})));
}

TEST(FileIO, LoadsThePlayersCopyBeforeTheShippedOne) {
  test::Install machine;
  FileIO fileIO{machine.files, machine.logger, true};
  machine.files.resources["Data/note.json"] = "[1]";
  EXPECT_EQ(fileIO.load("note"), json::array({1}));
  EXPECT_THAT(machine.log.lines, testing::IsEmpty());

  ASSERT_TRUE(fileIO.save(json::array({2}), "note"));
  EXPECT_EQ(fileIO.load("note"), json::array({2}));
  // With true the saved copy is passed over.
  EXPECT_EQ(fileIO.load("note", true), json::array({1}));

  machine.files.documents["note.json"] = "[2";
  EXPECT_EQ(fileIO.load("note"), json::array({1}));
  // Unlike load, reset also writes the shipped copy over the saved one.
  EXPECT_EQ(fileIO.reset("note"), json::array({1}));
  EXPECT_EQ(machine.files.documents["note.json"], "[1]");

  EXPECT_FALSE(fileIO.load("other"));
  EXPECT_EQ(machine.log.lines.back(), "FILEIO >> LOAD >> error: no file path");
  EXPECT_FALSE(fileIO.save(json::object(), ""));
  // The text alone fills the limit, and its quotes and brackets exceed it. The refusal leaves the
  // old file in place.
  EXPECT_FALSE(fileIO.save({std::string(maxDocumentBytes, 'x')}, "note"));
  EXPECT_EQ(machine.files.documents["note.json"], "[1]");
}

TEST(PrintTable, IndentsNestedTablesAndKeepsQuietInProduction) {
  test::FakeLog sink;
  const Logger production{sink, true};
  const json table{{"a", "text"}, {"b", {true}}};
  printTable(production, table, "hidden");
  printTable_force(production, table, "title");
  // Lists are numbered from 1, and "hidden" is missing because only the forced call prints in
  // production.
  EXPECT_THAT(sink.lines,
              testing::ElementsAre("title", "\t[a] = text", "\t[b] = table", "\t{", "\t\t[1] = true", "\t}"));
}

}  // namespace
}  // namespace zumbalo::shell
