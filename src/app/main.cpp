// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/keymappingapplication.h"
#include "app/program.h"
#include "app/runseed.h"
#include "app/translations.h"
#include "controls/readerpaste.h"
#include "frame/desktop.h"
#include "look/drawings.h"
#include "platform/displayserver.h"
#include "platform/scarceresources.h"
#include "probe/windowprobe.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The program's own options. A single dash takes a word, as in Qt's own
// options (-platform, -style…), which QApplication reads.
void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Drill verbs of motion with verbal prefixes, for learners of Hungarian."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(rivek::seedOption());
}

// --help and --version, answered before anything needs a display; the exit
// status when one of them was asked for.
std::optional<int> answerInformationOptions(const QCommandLineParser &parser, int argc,
                                            char *argv[])
{
    if (parser.isSet(QStringLiteral("help"))) {
        // The usage line names the command as it was called, in the
        // learner's language: the texts are taken again once it is loaded.
        QCoreApplication named(argc, argv);
        const rivek::Translations translations{QLocale()};
        QCommandLineParser told;
        describeOptions(told);
        std::fputs(qPrintable(told.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

// Too few files or too little memory for the program's threads, said at
// once: found out later, with a window open, they would freeze it. The exit
// status when it is so.
std::optional<int> refuseScarceResources(int argc, char *argv[])
{
    using namespace rivek::ui;
    const bool files = canOpenFiles(filesNeeded);
    const bool threads = files && canRunThreads(threadsNeeded);
    const bool painting = threads && keepPaintThread();
    if (painting)
        return std::nullopt;
    QCoreApplication told(argc, argv);
    const rivek::Translations translations{QLocale()};
    const QString lack =
        !files ? QCoreApplication::translate(
                     "main", "Rivek! cannot start: the system lets it open too few files at "
                             "once (it needs %1 besides those open). Raise the limit (ulimit -n) "
                             "and start it again.\n")
                     .arg(filesNeeded)
               : QCoreApplication::translate(
                     "main", "Rivek! cannot start: the system gives it too little memory to "
                             "start its threads. Raise the limit (ulimit -v) and start it "
                             "again.\n");
    std::fputs(qPrintable(lack), stderr);
    if (threads) {
        // Threads could run, but the pool's did not start: Qt's thread pool
        // would wait at the exit for the thread that never came.
        std::fflush(stderr);
        std::_Exit(1);
    }
    return 1;
}

// Qt's own options, which QApplication takes off the command line once it is
// made: known here so that the program can tell an option nobody knows before
// it looks for a display. Taken generously; Qt has the last word.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr std::array<QtOption, 22> qtOptions{{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"sync", false},           {"nograb", false},
}};

// The program's options with Qt's, all of which the command line may hold
// before QApplication has taken its own.
void describeEveryOption(QCommandLineParser &parser)
{
    describeOptions(parser);
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Says in the learner's language why the command line is refused (an
// option nobody knows, one without its value, a seed that is none), in the
// words QCommandLineParser::process() has; the exit status.
int refuseCommandLine(const QStringList &arguments, int argc, char *argv[])
{
    QCoreApplication told(argc, argv);
    const rivek::Translations translations{QLocale()};
    QCommandLineParser parser;
    describeEveryOption(parser);
    const QString why = parser.parse(arguments)
                            ? rivek::chooseRunSeed(parser).refusal
                            : QCoreApplication::applicationName() + QStringLiteral(": ") +
                                  parser.errorText() + u'\n';
    std::fputs(qPrintable(why), stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Rivek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RIVEK_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The command line is judged before the display is looked for: an
    // option nobody knows, or a seed that is none, is named as such whether
    // there is a display or not.
    QCommandLineParser early;
    describeEveryOption(early);
    const bool accepted = early.parse(arguments) && rivek::chooseRunSeed(early).refusal.isEmpty();
    if (accepted) {
        if (const std::optional<int> answered = answerInformationOptions(early, argc, argv))
            return *answered;
        if (const std::optional<int> refused = refuseScarceResources(argc, argv))
            return *refused;
    }
    // Without a display that answers Qt would abort with advice that does not apply.
    // Qt's -platform goes before QT_QPA_PLATFORM.
    const QString platform = QStringLiteral("platform");
    QByteArray chosen =
        early.isSet(platform) ? early.value(platform).toLocal8Bit() : qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() && !rivek::ui::platformUnlessChosen().isEmpty()) {
        chosen = rivek::ui::platformUnlessChosen();
        qputenv("QT_QPA_PLATFORM", chosen);
    }
    if (!rivek::ui::canShowWindows(chosen)) {
        if (!accepted)
            return refuseCommandLine(arguments, argc, argv);
        QCoreApplication told(argc, argv);
        const rivek::Translations translations{QLocale()};
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "Rivek! needs a graphical desktop (X11 or Wayland), and none was "
                               "found.\n")),
                   stderr);
        return 1;
    }
    rivek::KeyMappingApplication app(argc, argv);
    // Before the options are checked, so that Qt's own complaint is translated too.
    const rivek::Translations translations{QLocale()};
    rivek::RunSeed run;
    {
        // With a display, Qt's own way: the same line, and on Windows a
        // message box for a program that has no console. What Qt has left is
        // the program's alone, so one of Qt's options that this platform
        // does not take (-display on Wayland) is refused here too.
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app);
        run = rivek::chooseRunSeed(parser);
    }
    if (!run.refusal.isEmpty()) {
        std::fputs(qPrintable(run.refusal), stderr);
        return 1;
    }
    rivek::ui::installWindowProbe(app);
    rivek::ui::watchReaderPastes();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rivek"));
    // One icon for every window, so no window draws its own.
    QApplication::setWindowIcon(rivek::ui::programIcon());
    rivek::ui::Desktop desktop(translations);
    rivek::Program program(desktop.services(), run.seed);
    program.startUp();
    return QApplication::exec();
}
