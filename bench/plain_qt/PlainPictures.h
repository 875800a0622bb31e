// The plain-Qt references' pictures: the tool's own SVG drawings, rendered with QSvgRenderer at
// the sizes the tool shows them, with Qt alone. Each call draws anew, as a first use does.
#pragma once

#include <QPixmap>

namespace vrax::bench::plain {

// A unit kind (0..16, the order of the unit-kind list) in an army's colours (0 blue, 1 green,
// 2 red, 3 yellow), 32 x 32 (large) or 16 x 16.
QPixmap UnitPicture(int unit, int army, bool large);
// The picture of "Empty" rows.
QPixmap PlaceholderPicture(bool large);
// The fortress under the towers dialog, 350 x 352.
QPixmap FortressPicture();
// The army flags beside the towers dialog's army boxes: red 21 x 32, blue 20 x 32.
QPixmap FlagPicture(bool red);
// A stone arrow button, 34 x 36, pointing 'R', 'L', 'D' or 'T', in the state 'U' (up), 'D'
// (down), 'F' (focused) or 'X' (disabled).
QPixmap ArrowPicture(char direction, char state);

}  // namespace vrax::bench::plain
