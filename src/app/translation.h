#pragma once

class QApplication;

namespace app {

// Qt's own texts in Russian, as the rest of the workbench, whatever the system's locale: the
// context menus of the edits and scroll bars, its dialogs and the names of the parts it makes
// itself. Without Qt's Russian catalogue they stay as Qt writes them. The tab bars' scroll
// arrows also get Russian names where the catalogue has none, and leave the Tab chain: the
// keyboard changes pages with Ctrl+PageUp and Ctrl+PageDown.
void translateQtTexts(QApplication& application);

} // namespace app
