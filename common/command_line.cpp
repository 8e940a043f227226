/*
 * Wraps one QCommandLineParser for a program's level-file command line and uses it in three stages
 * around application startup. AnswerTextRequests runs first: it keeps argv and, only when a help
 * or version flag appears, builds a temporary core application so the parser can print its answer
 * and exit. RefuseUnusableBeforeDisplay then checks the same arguments with a separate parser that
 * also knows Qt's own window options, so a command line the program cannot use ends the process
 * before any display is touched. Once the QApplication exists, LevelFile parses the kept argv with
 * the real parser and returns the single positional argument.
 */
#include "common/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/file_names.h"
#include "plinkard/version.h"

namespace common {

CommandLine::CommandLine(const QString& name, const QString& about, const QString& levelHelp) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(plinkard::kVersion));
    parser_.setApplicationDescription(about);
    parser_.addHelpOption();
    parser_.addVersionOption();
    // The third argument is only the syntax that help prints; the parser itself accepts any number
    // of positionals, and the limit of one is enforced in RefuseUnusableBeforeDisplay and
    // LevelFile.
    parser_.addPositionalArgument(QStringLiteral("LEVEL_FILE"), levelHelp,
                                  QStringLiteral("[LEVEL_FILE]"));
}

void CommandLine::AddOption(const QCommandLineOption& option) {
    parser_.addOption(option);
    // Kept as a list as well, because the check parser in RefuseUnusableBeforeDisplay needs the
    // same options without using parser_.
    options_.append(option);
}

bool CommandLine::Gives(int argc, char** argv, const char* name) {
    const std::string option = std::string("--") + name;
    // Scanning stops at a bare "--", after which every word is positional. For example, the name
    // "platform" matches "--platform" and "--platform=x" but not "--platformtheme", because the
    // prefix comparison includes the '='.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (argv[i] == option ||
            std::strncmp(argv[i], (option + "=").c_str(), option.size() + 1) == 0) {
            return true;
        }
    }
    return false;
}

void CommandLine::AnswerTextRequests(int argc, char** argv) {
    argv_ = argv;
    bool asked = false;
    // A request that comes after "--" is a file name, so it does not count.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* request : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            asked = asked || std::strcmp(argv[i], request) == 0;
        }
    }
    if (!asked) return;
    // A core application only: enough for the parser's texts, and it needs no display.
    QCoreApplication app(argc, argv);
    parser_.process(app);
    // Not reached for these options: process() has printed and exited.
    std::exit(EXIT_FAILURE);
}

void CommandLine::RefuseUnusableBeforeDisplay(int argc, char** argv) const {
    QCommandLineParser check;
    check.addHelpOption();
    check.addVersionOption();
    check.addOptions(options_);
    // What QGuiApplication and QApplication take off the command line for themselves, with one
    // dash or two.
    check.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These take a value ("V"), so in "-style fusion" the word fusion is consumed by the option
    // rather than counted as a second level file.
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry",
          "title", "name", "qmljsdebugger"}) {
        check.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("V")));
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        check.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    QStringList arguments;
    // Passing through NameOf keeps bytes that are not UTF-8, just as LevelFile does.
    for (int i = 0; i < argc; ++i) arguments << NameOf(argv[i]);
    QString problem;
    if (!check.parse(arguments)) {
        problem = check.errorText();
    } else if (check.positionalArguments().size() > 1) {
        problem = QStringLiteral("one level file at most");
    }
    if (problem.isEmpty()) return;
    // A core application only, so the usage names the program; it needs no display.
    QCoreApplication app(argc, argv);
    Refuse(problem);
}

QString CommandLine::LevelFile(const QCoreApplication& app) {
    // Read from argv itself: QCoreApplication::arguments() has already turned bytes that are no
    // UTF-8 into U+FFFD.
    QStringList arguments;
    // When argv_ is null, because AnswerTextRequests was never called, the list stays empty and
    // the application's own arguments are used instead.
    for (char** argument = argv_; argument && *argument; ++argument) {
        arguments << NameOf(*argument);
    }
    if (arguments.isEmpty()) arguments = app.arguments();
    // process() itself prints an error and exits on an unknown option, so only the number of
    // positional arguments is checked after it.
    parser_.process(arguments);
    const QStringList positional = parser_.positionalArguments();
    if (positional.size() > 1) Refuse(QStringLiteral("one level file at most"));
    return positional.value(0);
}

void CommandLine::Refuse(const QString& message) const {
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 message.toLocal8Bit().constData(), qPrintable(parser_.helpText()));
    std::exit(EXIT_FAILURE);
}

}  // namespace common
