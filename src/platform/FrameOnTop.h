// A list's frame drawn again on top of the list's own contents.
#pragma once

class QFrame;

namespace vrax::platform {

// At a fractional screen scale the rounded edges of a list's viewport cover the right and
// bottom lines of its frame. This draws the frame once more over everything inside, following
// the list's size, so all four lines show. It takes no input.
void KeepFrameOnTop(QFrame* frame);

}  // namespace vrax::platform
