// One unit slot accepted by the last load of a start-group file, as the hex texts of its words.
#pragma once

#include <string>

namespace vrax {

// Five texts of four upper-case hex digits each, the slot's words in file order; all empty
// until a load fills them.
struct LoadedUnit {
  std::string m_strCode;
  std::string m_strXWord;
  std::string m_strYWord;
  std::string m_strTargetWord;
  std::string m_strArmy;
};

}  // namespace vrax
