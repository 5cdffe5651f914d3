#include "ui/announcement.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace ui {
namespace {

// Texts that may wait at once for a screen reader that is behind on its events: it reads a
// notification's text when it comes to its event, so a note is not told a new text until
// the others have had their turn.
constexpr std::size_t kNotes = 4;
const char* const kNotesName = "ui_announcements";

class Note : public QWidget {
public:
    explicit Note(QWidget* window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Parented once it is a Note, so that the factory below gives it its role.
        setParent(window);
        setGeometry(0, 0, 1, 1);
    }

    QString text;
};

class NoteInterface : public QAccessibleWidget {
public:
    explicit NoteInterface(Note* note) : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Note*>(widget())->text : QString();
    }
};

QAccessibleInterface* noteFactory(const QString& className, QObject* object)
{
    // A Note has no meta-object of its own.
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* note = dynamic_cast<Note*>(object);
    return note != nullptr ? new NoteInterface(note) : nullptr;
}

// A window's notes, and the texts that wait for the end of the turn.
class Notes : public QObject {
public:
    explicit Notes(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kNotesName));
        turnEnd_.setSingleShot(true);
        turnEnd_.setInterval(0);
        connect(&turnEnd_, &QTimer::timeout, this, [this] { say(); });
    }

    void add(const QString& text)
    {
        waiting_.append(text);
        turnEnd_.start();
    }

private:
    void say()
    {
        if (notes_.size() < kNotes)
            notes_.push_back(new Note(window_));
        Note* note = notes_[next_];
        next_ = (next_ + 1) % kNotes;
        note->text = waiting_.join(QLatin1Char('\n'));
        waiting_.clear();
        // Coming into view is what the screen reader speaks.
        note->hide();
        note->show();
    }

    QWidget* window_;
    QTimer turnEnd_;
    QStringList waiting_;
    std::vector<Note*> notes_;
    std::size_t next_ = 0;
};

} // namespace

void announce(QWidget* near, const QString& text)
{
    static const bool installed = [] {
        QAccessible::installFactory(noteFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget* window = near->window();
    auto* notes = dynamic_cast<Notes*>(
        window->findChild<QObject*>(QLatin1String(kNotesName), Qt::FindDirectChildrenOnly));
    if (notes == nullptr)
        notes = new Notes(window);
    notes->add(text);
}

} // namespace ui
