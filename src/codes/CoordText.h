// Splitting "X, Y" coordinate text into its X part and its Y part.
#pragma once

#include <string>
#include <string_view>

namespace vrax {

// The six white-space characters: blank, tab, line feed, carriage return, vertical tab, form feed.
bool IsWhiteSpace(char c);
std::string_view SkipWhiteSpace(std::string_view text);

// The X part: after leading white space, the characters before the first blank or comma.
std::string GetCoordX(std::string_view text);
// The Y part: what follows the X part, past white space and at most one comma.
std::string GetCoordY(std::string_view text);
// The Y part of a text whose X part has already been taken off (shared by GetCoordY and the
// towers' start check, which cuts its X part differently).
std::string CoordYAfterX(std::string_view rest);

}  // namespace vrax
