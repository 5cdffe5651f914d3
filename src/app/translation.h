#pragma once

class QApplication;
class QStyle;

namespace app {

// Qt's own texts in Russian, as the rest of the workbench, whatever the system's locale: the
// context menus of the edits and scroll bars, its dialogs and the names of the parts it makes
// itself. Without Qt's Russian catalogue they stay as Qt writes them.
void translateQtTexts(QApplication& application);

// `base` as it is, except that the tab bars' scroll arrows get Russian names where the
// catalogue has none, and leave the Tab chain: the keyboard changes pages with Ctrl+PageUp
// and Ctrl+PageDown. The style returned owns `base`.
QStyle* withTabBarArrowNames(QStyle* base);

} // namespace app
