// Splitting coordinate text: the X part and the Y part for the forms the author may type.
#include "codes/CoordText.h"

#include <string>

#include <gtest/gtest.h>

namespace vrax {
namespace {

struct SplitCase {
  std::string text;
  std::string x;
  std::string y;
};

TEST(CoordText, SplitsEveryTypedForm) {
  const SplitCase kCases[] = {
      {"10, 20", "10", "20"},
      {"10 20", "10", "20"},
      {"10,20", "10", "20"},
      {"10 , 20", "10", "20"},
      {" 7 ,8", "7", "8"},
      {"0, 0", "0", "0"},
      {"10", "10", ""},
      {"10,", "10", ""},
      {",20", "", "20"},
      {"", "", ""},
      {"   ", "", ""},
      {"10, 20, 30", "10", "20, 30"},
      {"10 20,", "10", "20,"},
      {"10,,20", "10", ",20"},
      {"10, 20   ", "10", "20   "},
      {"abc, 5", "abc", "5"},
      // Only the blank and the comma end the X part: a tab keeps both numbers in it.
      {"10\t20", "10\t20", ""},
      {"10\t, 20", "10\t", "20"},
      // Leading white space of every kind is skipped, and so is white space around the comma.
      {"\t\n\r\v\f10,\t\n20", "10", "20"},
      {"10 \t, \v20", "10", "20"},
      {"00, 00", "00", "00"},
      {"000, 000", "000", "000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE('"' + c.text + '"');
    EXPECT_EQ(GetCoordX(c.text), c.x);
    EXPECT_EQ(GetCoordY(c.text), c.y);
  }
}

TEST(CoordText, WhiteSpaceIsTheSixCharacters) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool expected = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    EXPECT_EQ(IsWhiteSpace(c), expected) << b;
  }
  EXPECT_EQ(SkipWhiteSpace(" \t\n\r\v\fx y"), "x y");
  EXPECT_EQ(SkipWhiteSpace(std::string_view("\0 x", 3)), std::string_view("\0 x", 3));
  EXPECT_EQ(SkipWhiteSpace("    "), "");
}

TEST(CoordText, YAfterAnXCutElsewhere) {
  const SplitCase kCases[] = {
      {"", "", ""},       {", 5", "", "5"}, {" ,5", "", "5"}, {",,5", "", ",5"},
      {"  5 ", "", "5 "}, {",", "", ""},    {" , ", "", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(CoordYAfterX(c.text), c.y) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vrax
