// Linked into the program's own main(): once the application object exists, waits for the
// main window to be shown and then ends the run after its first frame (first_frame.h), as
// soon as every page is built. Built with WHOLE_BEFORE_FIRST_FRAME, it builds every page as
// the window is shown, before that frame, for comparison.
#include "app/tform1.h"
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class MainWindowShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* form = qobject_cast<TForm1*>(watched)) {
                qApp->removeEventFilter(this);
#ifdef WHOLE_BEFORE_FIRST_FRAME
                form->finishBuilding();
#endif
                exitAfterFirstFrame(*form, [form] { return form->pagesBuilt(); });
                deleteLater();
            }
        }
        return false;
    }
};

void watchForTheMainWindow()
{
    qApp->installEventFilter(new MainWindowShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheMainWindow)
