#pragma once

class QWidget;

// Once `window` has painted its first whole frame, says "first frame" on stdout and ends the
// event loop. The frame is whole when the paint pass that began with the window itself is
// over, so the line is written from the event loop right after that pass.
void exitAfterFirstFrame(QWidget& window);
