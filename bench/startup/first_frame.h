#pragma once

#include <functional>

class QWidget;

// Once `window` has painted its first whole frame, says "first frame" on stdout; then, once
// `finished()` holds (at once without it) and the event loop has done all it was asked to,
// says "ready" and ends the loop, so that the process's peak memory counts what it still
// builds after that frame. The frame is whole when the paint
// pass that began with the window itself is over, so the line is written from the event loop
// right after that pass.
void exitAfterFirstFrame(QWidget& window, std::function<bool()> finished = {});
