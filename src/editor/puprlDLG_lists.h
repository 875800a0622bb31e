// The main dialog's Output list and unit-line list read into plain data and written back: once
// start-up has put the placeholder row in, every change to their entries is a list operation of
// the core applied here, so the dialog never restates one.
#pragma once

#include <type_traits>
#include <vector>

#include "editor/model/OutputList.h"

namespace vrax {

namespace platform {
class ListBox;
class ListView;
}  // namespace platform

OutputLists ReadOutputLists(const platform::ListView& output, const platform::ListBox& units);

// Brings the controls from before to after; a list whose entries did not change is left alone,
// and no change is reported as the user's.
void WriteOutputLists(const OutputLists& before, const OutputLists& after,
                      platform::ListView& output, platform::ListBox& units);

// Reads both lists, lets change edit the data (OutputLists&), and brings the controls to the
// result; returns what change returns.
template <class Change>
decltype(auto) EditOutputLists(platform::ListView& output, platform::ListBox& units,
                               Change&& change) {
  const OutputLists before = ReadOutputLists(output, units);
  OutputLists after = before;
  if constexpr (std::is_void_v<std::invoke_result_t<Change, OutputLists&>>) {
    change(after);
    WriteOutputLists(before, after, output, units);
  } else {
    auto result = change(after);
    WriteOutputLists(before, after, output, units);
    return result;
  }
}

// The loaded-units list view as its menu sees it.
std::vector<LoadedListRow> ReadLoadedRows(const platform::ListView& loaded);

}  // namespace vrax
