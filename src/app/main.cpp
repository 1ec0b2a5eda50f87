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
#include "probe/windowprobe.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>

#include <cstdio>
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Rivek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RIVEK_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser early;
    describeOptions(early);
    // Qt's -platform, which it reads later, goes before QT_QPA_PLATFORM.
    QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("name"));
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    early.addOption(platform);
    // Anything else, Qt's other options among them, is looked at once
    // QApplication has taken its own.
    early.parse(arguments);
    if (const std::optional<int> answered = answerInformationOptions(early, argc, argv))
        return *answered;
    // Without a display that answers Qt would abort with advice that does not apply.
    QByteArray chosen =
        early.isSet(platform) ? early.value(platform).toLocal8Bit() : qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() && !rivek::ui::platformUnlessChosen().isEmpty()) {
        chosen = rivek::ui::platformUnlessChosen();
        qputenv("QT_QPA_PLATFORM", chosen);
    }
    if (!rivek::ui::canShowWindows(chosen)) {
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
        // An option the program does not know ends it, as in every Qt
        // program, and so does a seed that is none.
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
