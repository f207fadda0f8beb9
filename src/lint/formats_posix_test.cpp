#include "lint/formats.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "lint/lint_message.h"
#include "lint/lint_test_support.h"
#include "screen/glyphs.h"
#include "screen/screen_test_support.h"

namespace zovida {
namespace {

// One report of every kind, with the fields a check would fill in, and both warnings.
std::vector<Diagnostic> everyKind() {
  // Static: the diagnostics keep views of their lines.
  static const std::string boardLine = "MSGAREA 3 GEN \"Gen\xE2ral\"";
  const Report reports[] = {
      {ReportKind::kRestrictInsideBlock, 2, "RESTRICT 50", {}, {}, 0, 0, 1},
      {ReportKind::kEndRestrictWithoutBlock, 4, "ENDRESTRICT", {}, {}, 0, 0, 1},
      {ReportKind::kSysIdTooLong, 5, "SYSID ABCDEFGHI", {}, {}, 0, 0, 15},
      {ReportKind::kTempDirWithoutValue, 6, "TEMPDIR", {}, {}, 0, 0, 1},
      {ReportKind::kPathNotFound, 7, "news c:\\nope", "News file ", "C:\\NOPE", 0, 0, 6},
      {ReportKind::kMissingAreaNumber, 8, "MSGAREA 5", {}, {}, 0, 0, 9},
      {ReportKind::kDuplicateAreaNumber, 9, "MSGAREA 007 B \"General\"", {}, "007", 3, 0, 9},
      {ReportKind::kLongMessageTag, 10, "MSGAREA 1 ABCDEFGHIJKLM \"General\"", {}, {}, 0, 0, 23},
      {ReportKind::kUnquotedMessageBase, 11, "MSGAREA 2 GEN General", {}, {}, 0, 0, 15},
      {ReportKind::kBoardNotFound, 12, boardLine, {}, "Gen\xE2ral", 0, 0, 15},
      {ReportKind::kSurplusText, 13, "MSGAREA 4 A \"General\" \"x\" extra", {}, {}, 0, 0, 28},
      {ReportKind::kLongBoardName,
       14,
       "MSGAREA 6 A \"\x01"
       "bcdefghijklmnopqrstuvwxyz\"",
       {},
       {},
       0,
       26,
       13},
  };
  std::vector<Diagnostic> diagnostics;
  for (const Report& report : reports) diagnostics.push_back(diagnosticOf(report));
  diagnostics.push_back(diagnosticOf(Warning::kRestrictWithoutEnd, 15, "; last"));
  diagnostics.push_back(diagnosticOf(Warning::kEndRestrictWithoutRestrict, 15, "; last"));
  return diagnostics;
}

using MakeFormat = std::unique_ptr<DiagnosticFormat> (*)(std::FILE*, bool, Destination);

const LintedFile kZibCtl{"zib.ctl", "ZIB.CTL"};

// Everything the format writes for diagnostics of file.
std::string formatted(MakeFormat make, bool colour, const std::vector<Diagnostic>& diagnostics,
                      Destination destination = {}, const LintedFile& file = kZibCtl) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* output = open_memstream(&buffer, &size);
  {
    const auto format = make(output, colour, destination);
    for (const Diagnostic& diagnostic : diagnostics) format->add(file, diagnostic);
    format->finish();
  }
  std::fclose(output);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::unique_ptr<DiagnosticFormat> gcc(std::FILE* output, bool, Destination destination) {
  return makeGccFormat(output, destination);
}
std::unique_ptr<DiagnosticFormat> json(std::FILE* output, bool, Destination destination) {
  return makeJsonFormat(output, destination);
}

TEST(GccFormat, EveryKind) {
  EXPECT_EQ(formatted(gcc, false, everyKind()),
            "zib.ctl:2:1: error: Block error: RESTRICT statement found inside of another RESTRICT "
            "statement. This normally points to a missing or misspelled ENDRESTRICT statment "
            "above this line.\n"
            "zib.ctl:4:1: error: Block error: ENDRESTRICT found without a matching RESTRICT "
            "statement. This normally points to a missing or misspelled RESTRICT statment above "
            "this line.\n"
            "zib.ctl:5:15: error: SYSID string is too long. Maximum length is EIGHT (8) "
            "characters!\n"
            "zib.ctl:6:1: error: Temporary directory is not found! This must point to a valid "
            "directory.\n"
            "zib.ctl:7:6: error: News file \"C:\\NOPE\" is not found!\n"
            "zib.ctl:8:9: error: Parameter error: missing area number\n"
            "zib.ctl:9:9: error: Area number duplicate: 007 (also on line 3)\n"
            "zib.ctl:10:23: error: Parameter error: This kind of error is normally caused by the "
            "message tag name being too long. The QWK format specs only allow a maximum of 12 "
            "characters.\n"
            "zib.ctl:11:15: error: Parameter error: This kind of error is normally caused by "
            "missing an UNDERSCORE in the message tag field or forgetting a quote around the "
            "message base name.\n"
            "zib.ctl:12:15: error: Message board \"GenΓral\" not found in MORVA.\n"
            "zib.ctl:13:28: error: Parameter error: This kind of error is normally caused by "
            "missing an UNDERSCORE in the message tag field or forgetting a quote around the "
            "message base name.\n"
            "zib.ctl:14:13: error: Parameter error: This kind of error is normally caused by the "
            "actual VELM message board name or topic path being longer than 25 characters. This "
            "one looks like it is 26 characters.\n"
            "zib.ctl:15:1: warning: RESTRICT was used without a matching ENDRESTRICT.\n"
            "zib.ctl:15:1: warning: ENDRESTRICT was used without a matching RESTRICT.\n");
}

TEST(JsonFormat, EveryKindIsOneValidDocument) {
  const std::string text = formatted(json, false, everyKind());
  const auto document = nlohmann::json::parse(text);
  ASSERT_EQ(document.size(), 14u);
  const char* kinds[] = {"restrict-inside-restrict",
                         "endrestrict-without-restrict",
                         "sysid-too-long",
                         "tempdir-without-value",
                         "path-not-found",
                         "missing-area-number",
                         "duplicate-area-number",
                         "long-message-tag",
                         "unquoted-message-base",
                         "board-not-found",
                         "surplus-text",
                         "long-board-name",
                         "restrict-left-open",
                         "surplus-endrestrict"};
  for (std::size_t i = 0; i < document.size(); ++i) {
    EXPECT_EQ(document[i]["kind"], kinds[i]);
    // Only a repeated area number lists its earlier lines.
    EXPECT_EQ(document[i].contains("earlier_lines"), i == 6) << kinds[i];
  }
  EXPECT_EQ(document[6]["earlier_lines"], nlohmann::json::array({3}));
  EXPECT_EQ(document[6]["earlier_line_count"], 1);
  // Whole lines for a sample: the glyph table turns CP437 bytes and control bytes into UTF-8.
  const std::string expectedStart =
      "[\n"
      "{\"file\":\"zib.ctl\",\"given_name\":\"ZIB.CTL\",\"line\":2,\"column\":1,\"severity\":"
      "\"error\","
      "\"kind\":\"restrict-inside-restrict\",\"message\":\"Block error: RESTRICT statement found "
      "inside of another RESTRICT statement. This normally points to a missing or misspelled "
      "ENDRESTRICT statment above this line.\",\"raw_line\":\"RESTRICT 50\"},\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(text.find("{\"file\":\"zib.ctl\",\"given_name\":\"ZIB.CTL\",\"line\":12,\"column\":15,"
                      "\"severity\":\"error\","
                      "\"kind\":\"board-not-found\",\"message\":\"Message board \\\"GenΓral\\\" "
                      "not found in MORVA.\",\"raw_line\":\"MSGAREA 3 GEN \\\"GenΓral\\\"\"},\n"),
            std::string::npos);
  EXPECT_EQ(document[11]["raw_line"], "MSGAREA 6 A \"☺bcdefghijklmnopqrstuvwxyz\"");
  const std::string expectedEnd =
      "{\"file\":\"zib.ctl\",\"given_name\":\"ZIB.CTL\",\"line\":15,\"column\":1,\"severity\":"
      "\"warning\","
      "\"kind\":\"surplus-endrestrict\",\"message\":\"ENDRESTRICT was used without a matching "
      "RESTRICT.\",\"raw_line\":\"; last\"}\n"
      "]\n";
  EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
}

// The object of one diagnostic as the JSON library writes it: the form the format is held to.
std::string libraryObject(const LintedFile& file, const Diagnostic& diagnostic, bool asciiOnly) {
  nlohmann::ordered_json object = {
      {"file", file.path},
      {"given_name", file.givenName},
      {"line", diagnostic.line},
      {"column", diagnostic.column},
      {"severity", severityWord(diagnostic.severity)},
      {"kind", diagnostic.kind},
      {"message", toUtf8(diagnostic.message)},
      {"raw_line", toUtf8(diagnostic.rawLine)},
  };
  if (diagnostic.earlierLineCount > 0) {
    object["earlier_lines"] = diagnostic.earlierLines;
    object["earlier_line_count"] = diagnostic.earlierLineCount;
  }
  return object.dump(-1, ' ', asciiOnly, nlohmann::json::error_handler_t::replace);
}

// The format writes its objects itself: byte for byte what the library writes, for any texts,
// numbers and file names (control codes, quotes, backslashes, bytes that are not UTF-8), as UTF-8
// and as ASCII only. (Names with DEL or C1 codes, which the format escapes beyond the library, are
// held by FileAndGivenNameWithoutControlCodes.)
TEST(JsonFormat, WritesWhatTheLibraryWrites) {
  std::mt19937 random(2);
  const std::string names[] = {"zib.ctl",
                               "a\"b\\c.ctl",
                               "\x1b[2J\t.ctl",
                               "caf\xc3\xa9.ctl",
                               "bad\xff.ctl",
                               "",
                               std::string("nul\0.ctl", 8)};
  const std::string pieces[] = {"\"",    "\\", "\x01", "\x7f", "\xc4", "\xff", std::string(1, '\0'),
                                "Board", " ",  "\t",   "\r\n"};
  const auto text = [&] {
    std::string bytes;
    for (std::size_t n = random() % 12; n > 0; --n) bytes += pieces[random() % std::size(pieces)];
    return bytes;
  };
  const std::vector<Diagnostic> kinds = everyKind();
  std::vector<std::pair<LintedFile, Diagnostic>> diagnostics;
  std::deque<std::string> rawLines;
  for (int i = 0; i < 500; ++i) {
    Diagnostic diagnostic = kinds[random() % kinds.size()];
    diagnostic.line = static_cast<std::int64_t>(random()) * (random() % 3 == 0 ? 1000000 : 1);
    diagnostic.column = static_cast<std::int64_t>(random() % 200) - 1;
    diagnostic.message = text();
    diagnostic.rawLine = rawLines.emplace_back(text());  // a view: its text must stay
    diagnostic.earlierLines.resize(random() % 3 == 0 ? random() % (kNamedEarlierLines + 1) : 0);
    for (std::int64_t& line : diagnostic.earlierLines) line = static_cast<std::int64_t>(random());
    diagnostic.earlierLineCount =
        static_cast<std::int64_t>(diagnostic.earlierLines.size() + (random() % 2) * random() % 100);
    // Runs of diagnostics of one file, as a lint run gives them.
    const LintedFile file{names[random() % std::size(names)], names[random() % std::size(names)]};
    for (std::size_t n = random() % 4 + 1; n > 0; --n) diagnostics.emplace_back(file, diagnostic);
  }
  for (const Destination destination : {Destination{false, true}, Destination{true, false}}) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* output = open_memstream(&buffer, &size);
    {
      const auto format = makeJsonFormat(output, destination);
      for (const auto& [file, diagnostic] : diagnostics) format->add(file, diagnostic);
      format->finish();
    }
    std::fclose(output);
    const std::string written(buffer, size);
    std::free(buffer);
    std::string expected = "[\n";
    for (const auto& [file, diagnostic] : diagnostics) {
      if (expected.size() > 2) expected += ",\n";
      expected += libraryObject(file, diagnostic, destination.asciiOnly());
    }
    expected += "\n]\n";
    EXPECT_EQ(written, expected) << "ASCII only: " << destination.asciiOnly();
  }
}

TEST(JsonFormat, NothingFoundIsAnEmptyArray) { EXPECT_EQ(formatted(json, false, {}), "[]\n"); }

TEST(TtyFormat, LineAndCaretUnderTheColumn) {
  const std::vector<Diagnostic> diagnostics = everyKind();
  const std::vector<Diagnostic> sample = {diagnostics[2], diagnostics[11], diagnostics[12]};
  EXPECT_EQ(formatted(makeTtyFormat, false, sample),
            "zib.ctl:5:15: error: SYSID string is too long. Maximum length is EIGHT (8) "
            "characters!\n"
            "    5 | SYSID ABCDEFGHI\n"
            "      |               ^\n"
            "zib.ctl:14:13: error: Parameter error: This kind of error is normally caused by the "
            "actual VELM message board name or topic path being longer than 25 characters. This "
            "one looks like it is 26 characters.\n"
            "   14 | MSGAREA 6 A \"☺bcdefghijklmnopqrstuvwxyz\"\n"
            "      |             ^\n"
            "zib.ctl:15:1: warning: RESTRICT was used without a matching ENDRESTRICT.\n"
            "   15 | ; last\n"
            "      | ^\n");
}

TEST(TtyFormat, Colour) {
  const std::vector<Diagnostic> diagnostics = everyKind();
  EXPECT_EQ(formatted(makeTtyFormat, true, {diagnostics[1], diagnostics[13]}),
            "\x1b[1mzib.ctl:4:1: \x1b[0m\x1b[1;31merror:\x1b[0m \x1b[1mBlock error: ENDRESTRICT "
            "found without a matching RESTRICT statement. This normally points to a missing or "
            "misspelled RESTRICT statment above this line.\x1b[0m\n"
            "    4 | ENDRESTRICT\n"
            "      | \x1b[1;32m^\x1b[0m\n"
            "\x1b[1mzib.ctl:15:1: \x1b[0m\x1b[1;35mwarning:\x1b[0m \x1b[1mENDRESTRICT was used "
            "without a matching RESTRICT.\x1b[0m\n"
            "   15 | ; last\n"
            "      | \x1b[1;32m^\x1b[0m\n");
}

TEST(TtyFormat, WideLineNumbersWidenTheGutter) {
  Diagnostic diagnostic = everyKind()[0];
  diagnostic.line = 1234567;
  diagnostic.column = 3;
  EXPECT_EQ(formatted(makeTtyFormat, false, {diagnostic}),
            "zib.ctl:1234567:3: error: " + diagnostic.message + "\n" +
                "1234567 | RESTRICT 50\n"
                "        |   ^\n");
}

// A file name and a line that would put CSI on a terminal: a raw C1 byte, U+009B in UTF-8, and
// byte 0xBE, whose glyph U+255B is E2 95 9B in UTF-8.
const LintedFile kHostileFile{"bbs/\x9b[2J\xc2\x9b.ctl", "BBS\\\x9b[2J.CTL"};
const Diagnostic kHostileLine{
    Severity::kError,   3,  6, "path-not-found", "News file \"\xbe[2J\" is not found!",
    "NEWS \xbe[2J\x1b", {}, 0, {}, {}, {}};

constexpr Destination kPipe{false, true};
constexpr Destination kUtf8Terminal{true, true};
constexpr Destination kEightBitTerminal{true, false};

TEST(Formats, NoControlCodeReachesATerminal) {
  for (const MakeFormat make : {gcc, json, &makeTtyFormat}) {
    for (const Destination terminal : {kUtf8Terminal, kEightBitTerminal}) {
      const std::string text = formatted(make, false, {kHostileLine}, terminal, kHostileFile);
      EXPECT_TRUE(harness::isShowableOn(terminal.utf8, text)) << text;
    }
  }
}

TEST(GccFormat, FileNameBytesKeptOffATerminalAndEscapedOnOne) {
  const struct {
    Destination destination;
    std::string line;
  } cases[] = {
      {kPipe, "bbs/\x9b[2J\xc2\x9b.ctl:3:6: error: News file \"╛[2J\" is not found!\n"},
      {kUtf8Terminal, "bbs/\\x9B[2J\\xC2\\x9B.ctl:3:6: error: News file \"╛[2J\" is not found!\n"},
      {kEightBitTerminal,
       "bbs/\\x9B[2J\xc2\\x9B.ctl:3:6: error: News file \"+[2J\" is not found!\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatted(gcc, false, {kHostileLine}, c.destination, kHostileFile), c.line);
  }
}

TEST(TtyFormat, AsciiLookAlikesOnATerminalThatIsNotUtf8) {
  EXPECT_EQ(formatted(makeTtyFormat, false, {kHostileLine}, kEightBitTerminal, kHostileFile),
            "bbs/\\x9B[2J\xc2\\x9B.ctl:3:6: error: News file \"+[2J\" is not found!\n"
            "    3 | NEWS +[2J<\n"
            "      |      ^\n");
}

TEST(JsonFormat, FileAndGivenNameWithoutControlCodes) {
  const std::string intoPipe = formatted(json, false, {kHostileLine}, kPipe, kHostileFile);
  EXPECT_EQ(
      intoPipe,
      "[\n{\"file\":\"bbs/\xef\xbf\xbd[2J\\u009b.ctl\",\"given_name\":\"BBS\\\\\xef\xbf\xbd"
      "[2J.CTL\",\"line\":3,\"column\":6,\"severity\":\"error\",\"kind\":\"path-not-found\","
      "\"message\":\"News file \\\"╛[2J\\\" is not found!\",\"raw_line\":\"NEWS ╛[2J←\"}\n]\n");
  // On a terminal whose locale is not UTF-8, every character beyond ASCII is escaped; the
  // document means the same.
  const std::string eightBit =
      formatted(json, false, {kHostileLine}, kEightBitTerminal, kHostileFile);
  EXPECT_NE(eightBit.find("\"raw_line\":\"NEWS \\u255b[2J\\u2190\""), std::string::npos)
      << eightBit;
  EXPECT_EQ(nlohmann::json::parse(eightBit), nlohmann::json::parse(intoPipe));
  EXPECT_EQ(nlohmann::json::parse(intoPipe)[0]["file"], "bbs/\xef\xbf\xbd[2J\xc2\x9b.ctl");
}

}  // namespace
}  // namespace zovida
