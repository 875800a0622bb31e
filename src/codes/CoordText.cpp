/*
 * Splits text such as " 12 , 34" into X "12" and Y "34". GetCoordY finds where X ends by
 * reapplying GetCoordX.
 */
#include "codes/CoordText.h"

namespace vrax {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view SkipWhiteSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
  return text.substr(i);
}

std::string GetCoordX(std::string_view text) {
  const auto rest = SkipWhiteSpace(text);
  // With no blank or comma, find_first_of gives npos and the whole rest is X.
  return std::string(rest.substr(0, rest.find_first_of(" ,")));
}

std::string CoordYAfterX(std::string_view rest) {
  rest = SkipWhiteSpace(rest);
  // Only one comma is dropped; ",,5" leaves ",5".
  if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
  return std::string(SkipWhiteSpace(rest));
}

std::string GetCoordY(std::string_view text) {
  const auto rest = SkipWhiteSpace(text);
  return CoordYAfterX(rest.substr(GetCoordX(rest).size()));
}

}  // namespace vrax
