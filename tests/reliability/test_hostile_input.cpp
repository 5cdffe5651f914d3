// Whatever the trainee pastes into whichever box, the lesson gives its own verdict and no
// other: long texts, control characters, right-to-left and combining text, emoji, several
// lines in a one-line edit, and look-alikes of every right answer in the other script.

#include "lesson.h"

#include "lesson/registration_rules.h"
#include "lesson/wavelength_check.h"
#include "network/registration_layout.h"
#include "quiz/quiz_page.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using namespace reliability;

// How the lesson judges a control's text.
enum class Judged { Never, Wavelength, Type, Commands };

// What ruleOf() finds out about one control. The defaults describe a control the lesson does not
// judge: its rightAnswer stays empty and its station means nothing. The station is read for the
// command boxes alone, to find their check button.
struct Rule {
    Judged judged = Judged::Never;
    QString rightAnswer;
    lesson::Station station = lesson::Station::A;
};

// Matches a control by its object path, so a renamed page or box silently falls through to Never
// and is then tested as one that must draw no verdict.
Rule ruleOf(const QWidget* control)
{
    const QString path = controlPath(control);
    // Each link owns two neighbouring edits, the receive wavelength first. For i = 3 the path ends
    // in Edit4, the link is kLinks[1], and the odd i picks its transmit value.
    for (std::size_t i = 0; i < 2 * lesson::kLinks.size(); ++i) {
        if (path == QStringLiteral("Form1/TabSheet1/Edit%1").arg(i + 1)) {
            const lesson::Link& link = lesson::kLinks[i / 2];
            return {Judged::Wavelength, QString::fromUtf8(i % 2 ? link.transmit : link.receive)};
        }
    }
    for (lesson::Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        if (path == QStringLiteral("Form1/TabSheet18/ComboBox%1").arg(81 + i))
            return {Judged::Type, lesson::kExpectedType, s};
        // The expected lines become one text joined by line feeds, the form in which the whole box
        // is pasted over later.
        if (path == QStringLiteral("Form1/TabSheet18/Memo%1").arg(1 + i)) {
            const auto lines = lesson::expectedCommands(s);
            return {Judged::Commands, QStringList(lines.begin(), lines.end()).join(u'\n'), s};
        }
    }
    return {};
}

// Letters that look alike in the Latin and the Cyrillic alphabets, digits and letters that
// pass for each other, and separators of the same look.
const std::pair<char16_t, char16_t> kLookAlikes[] = {
    {u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'},
    {u'y', u'у'}, {u'i', u'і'}, {u's', u'ѕ'}, {u'h', u'һ'}, {u'k', u'к'}, {u'A', u'А'},
    {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'}, {u'M', u'М'},
    {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'}, {u'3', u'З'}, {u'0', u'О'},
    {u'1', u'l'}, {u',', u'.'}, {u'-', u'‐'},
};

// One variant per letter of `right` that has a look-alike: every occurrence swapped.
QList<std::pair<QString, QString>> lookAlikes(const QString& right)
{
    // A text without a given letter gets no variant for it. The text "1,3" would give three: the
    // digit 3 as a Cyrillic letter, "l,3" and "1.3".
    QList<std::pair<QString, QString>> variants;
    for (const auto& [one, other] : kLookAlikes) {
        // Both directions are tried because the right answer may hold the letter of either script.
        for (const auto& [from, to] : {std::pair(one, other), std::pair(other, one)}) {
            if (!right.contains(QChar(from)))
                continue;
            QString variant = right;
            variant.replace(QChar(from), QChar(to));
            // The row name gives code points, since the two letters look the same in a test log:
            // Cyrillic а put for Latin a reads "look-alike U+0430 for U+0061".
            variants.append({QStringLiteral("look-alike U+%1 for U+%2")
                                 .arg(static_cast<int>(to), 4, 16, QLatin1Char('0'))
                                 .arg(static_cast<int>(from), 4, 16, QLatin1Char('0')),
                             variant});
        }
    }
    return variants;
}

// One row of the test: the text to paste and whether the lesson has to accept it.
struct Input {
    QString name;
    QString text;
    bool right;
};

QList<Input> inputsFor(const Rule& rule)
{
    // An unjudged control has no answer of its own, so "1,3" takes that place. The text must not
    // be empty, because its size divides 10000 below. With three characters it is repeated 3334
    // times, giving 10002, and cut to 10000.
    const QString right = rule.judged == Judged::Never ? QStringLiteral("1,3") : rule.rightAnswer;
    const bool multiLine = rule.judged == Judged::Commands;
    // The NUL goes in after the first character, making four characters in all, to show whether
    // text is cut short at a zero.
    QString nul = QStringLiteral("1,3");
    nul.insert(1, QChar(0));
    QList<Input> inputs{
        {QStringLiteral("empty"), QString(), false},
        {QStringLiteral("10000 letters"), QString(10000, QChar(u'Ж')), false},
        {QStringLiteral("right answer repeated to 10000"),
         right.repeated(10000 / right.size() + 1).left(10000), false},
        {QStringLiteral("control characters"), QStringLiteral("\x01\x02\x07\x1b[31m\x7f") + nul,
         false},
        {QStringLiteral("right answer and a tab"), right + QLatin1Char('\t'), false},
        {QStringLiteral("carriage returns"), QStringLiteral("\r\r\r"), false},
        {QStringLiteral("right-to-left override"), QChar(0x202E) + right, false},
        {QStringLiteral("Arabic-Indic digits"), QStringLiteral("١,٣"), false},
        {QStringLiteral("Hebrew"), QStringLiteral("שלום"), false},
        {QStringLiteral("emoji"), right + QStringLiteral("😀"), false},
        {QStringLiteral("family emoji"), QStringLiteral("👨‍👩‍👧"), false},
        {QStringLiteral("combining acute"), right + QChar(0x0301), false},
        {QStringLiteral("zero-width space"), right.left(1) + QChar(0x200B) + right.mid(1), false},
        {QStringLiteral("lone surrogate"), QString(QChar(0xD800)), false},
        // The commands box reads its first four lines only; a one-line edit takes it all.
        {QStringLiteral("several lines pasted"), right + QStringLiteral("\n") + right, multiLine},
        {QStringLiteral("CR LF line ends"),
         multiLine ? QString(right).replace(u'\n', QStringLiteral("\r\n"))
                   : right + QStringLiteral("\r\n"),
         multiLine},
    };
    // Tried on the one-line controls, where a single extra character at the end has to make the
    // answer wrong.
    if (!multiLine)
        inputs.append({QStringLiteral("right answer and a carriage return"), right + u'\r', false});
    // Unjudged controls have no verdict that a look-alike could win. For the judged ones the plain
    // right answer is tried too, as a check refusing every text would otherwise go unnoticed.
    if (rule.judged != Judged::Never) {
        inputs.append({QStringLiteral("right answer"), right, true});
        for (const auto& [name, text] : lookAlikes(right))
            inputs.append({name, text, false});
    }
    return inputs;
}

// All rows share one workbench and run one after the other, so each branch of the test first sets
// up or records the state its verdict depends on.
class TestHostileInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pastedTextGetsTheLessonsVerdict_data();
    void pastedTextGetsTheLessonsVerdict();
    void cleanupTestCase();

private:
    std::unique_ptr<app::Workbench> wb_;
    std::unique_ptr<MessageRecorder> messages_;
    // Not owned: the controls belong to the windows of wb_. A row names its control by the index
    // in this list, so the list must not change once the rows are made.
    QList<QWidget*> editables_;
};

// Qt Test runs this before it asks for the data rows, which is why the rows can be built from the
// controls found here.
void TestHostileInput::initTestCase()
{
    wb_ = std::make_unique<app::Workbench>();
    messages_ = std::make_unique<MessageRecorder>();
    wb_->form1.resize(1400, 900);
    QVERIFY(workbench_test::showWithAllPages(wb_->form1));
    wb_->form2.show();
    wb_->form3.show();
    editables_ = findControls(*wb_).editables;
    // The command boxes show once their type is chosen.
    QVERIFY(showPage(wb_->form1, "TabSheet18"));
    for (lesson::Station s : lesson::kStations) {
        auto* type = wb_->form1.findChild<QComboBox*>(
            QStringLiteral("ComboBox%1").arg(81 + lesson::stationIndex(s)));
        QVERIFY(chooseFromList(type, type->findText(lesson::kExpectedType)));
    }
    // Drops whatever the preparation showed, so that the first row starts with an empty record.
    messages_->take();
}

void TestHostileInput::cleanupTestCase()
{
    // Taken down in the reverse order of creation: the recorder goes while the workbench still
    // exists.
    messages_.reset();
    wb_.reset();
}

// Crosses every editable control with the inputs that suit its rule. A control the lesson does not
// judge still gets the general inputs, to show that it stays silent.
void TestHostileInput::pastedTextGetsTheLessonsVerdict_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    int tried = 0;
    for (int i = 0; i < editables_.size(); ++i) {
        for (const Input& input : inputsFor(ruleOf(editables_[i]))) {
            // Path and input name together tell from a failed row alone which box got which text.
            const QString tag = controlPath(editables_[i]) + u'/' + input.name;
            QTest::newRow(qPrintable(tag)) << i << input.text << input.right;
            ++tried;
        }
    }
    qInfo("%d inputs over %lld editable controls", tried,
          static_cast<long long>(editables_.size()));
}

// Works out the rule again from the control, pastes the text, triggers the judgement where a
// button is needed, and compares the messages with the row's expected verdict. Every take() also
// empties the record for the next step.
void TestHostileInput::pastedTextGetsTheLessonsVerdict()
{
    QFETCH(int, control);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QWidget* editable = editables_[control];
    const Rule rule = ruleOf(editable);
    QVERIFY(reveal(editable));
    TForm1& form = wb_->form1;

    switch (rule.judged) {
    case Judged::Wavelength: {
        // The other nine edits hold their right answers, so this one decides.
        for (std::size_t i = 0; i < 2 * lesson::kLinks.size(); ++i) {
            auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
            const lesson::Link& link = lesson::kLinks[i / 2];
            // Set directly, without gestures, as this is preparation. It also undoes what an
            // earlier row left in another edit.
            edit->setText(QString::fromUtf8(i % 2 ? link.transmit : link.receive));
        }
        QVERIFY(paste(editable, text));
        // Pasting alone must stay silent; the verdict comes with the button.
        QCOMPARE(messages_->take(), QStringList{});
        QVERIFY(click(form.findChild<QPushButton*>(QStringLiteral("Button1"))));
        QCOMPARE(messages_->take(),
                 QStringList{right ? lesson::kWavelengthsRight : lesson::kWavelengthsWrong});
        break;
    }
    case Judged::Type: {
        // This box judges its text without a button. The question mark makes sure the paste that
        // follows is a change even if the box already held that text, and its own message is
        // thrown away.
        QVERIFY(paste(editable, QStringLiteral("?")));
        messages_->take();
        QVERIFY(paste(editable, text));
        QCOMPARE(messages_->take(), right ? QStringList{} : QStringList{lesson::kTypeWrong});
        break;
    }
    case Judged::Commands: {
        QVERIFY(paste(editable, text));
        QCOMPARE(messages_->take(), QStringList{});
        // Each station has its own check button. Right commands pass without a message, unlike
        // right wavelengths, which are confirmed by one.
        const char* check = network::multiplexerBlock(rule.station).checkButton;
        QVERIFY(click(form.findChild<QPushButton*>(QString::fromLatin1(check))));
        QCOMPARE(messages_->take(), right ? QStringList{} : QStringList{lesson::kCommandsWrong});
        break;
    }
    case Judged::Never: {
        // The run is held by reference but its two counts are copied, so the comparisons below set
        // the values before the paste against those after it.
        const lesson::TestRun& run = quizPage(form).run();
        const int position = run.position();
        const int rightCount = run.rightCount();
        // The result is ignored on purpose: whether or not the control takes the text, no message
        // may appear and the quiz may not move.
        paste(editable, text);
        // Return in a box with a list must not pass typed text off as a choice.
        QTest::keyClick(editable, Qt::Key_Return);
        QCOMPARE(messages_->take(), QStringList{});
        QCOMPARE(run.position(), position);
        QCOMPARE(run.rightCount(), rightCount);
        break;
    }
    }
}

} // namespace

WORKBENCH_TEST_MAIN(TestHostileInput)

#include "test_hostile_input.moc"
