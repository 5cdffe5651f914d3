#include "app/workbench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

namespace {

constexpr int exitNoDisplay = 1;
constexpr int exitUsage = 2;

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// On Linux Qt picks its window system from these variables or from -platform; without any of
// them it aborts with a message about plugins that tells a user nothing. Windows has one.
bool displayChosen(const QStringList& arguments)
{
#ifdef Q_OS_WIN
    Q_UNUSED(arguments);
    return true;
#else
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
#endif
}

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    const QString name = QStringLiteral("pdh-workbench");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Laboratory lesson on distributing channel load in a PDH network, offline.\n"
                       "Qt's own options (-platform, -style, -reverse, ...) are passed to Qt."));
    // Qt's options start with one dash; read as long options, they never pass for ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption noHints(
        QStringLiteral("no-hints"),
        QStringLiteral("Examination: the channel checks say only whether a channel is sound, "
                       "not where it breaks."));
    parser.addOptions({help, version, noHints});

    // Help and version need no display. Which other options are Qt's only the application
    // object knows, once it has taken them out of argv; it needs a display to exist.
    const QStringList arguments = argumentsOf(argc, argv);
    parser.parse(arguments);
    if (parser.isSet(help)) {
        // The usage line names the program as it was called.
        const QCoreApplication named(argc, argv);
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, name + QStringLiteral(" " WORKBENCH_VERSION));
        return 0;
    }
    if (!displayChosen(arguments)) {
        printLine(stderr,
                  QStringLiteral("%1: needs a display (run it in a desktop session); to check it "
                                 "headless, run QT_QPA_PLATFORM=offscreen %1")
                      .arg(name));
        return exitNoDisplay;
    }

    QApplication application(argc, argv);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty() ? QStringLiteral("takes no arguments.")
                                                           : parser.errorText();
        printLine(stderr,
                  QStringLiteral("%1: %2\nTry '%1 --help' for its options.").arg(name, error));
        return exitUsage;
    }
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(WORKBENCH_APP_ID));
    app::setUpApplication(application);
    app::Workbench workbench(lesson::clockSeed, parser.isSet(noHints) ? lesson::CheckHints::Off
                                                                      : lesson::CheckHints::Shown);
    // Reading the icon's SVG need not hold up the first frame; the desktop shows the icon a
    // moment later, the same.
    workbench.form1.afterNextFrame([] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(WORKBENCH_APP_ID),
                                                     QIcon(QStringLiteral(":/icon.svg"))));
    });
    workbench.form1.show();
    return application.exec();
}
