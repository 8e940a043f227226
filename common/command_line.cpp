#include "common/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/file_names.h"
#include "plinkard/version.h"

namespace common {

CommandLine::CommandLine(const QString& name, const QString& about, const QString& levelHelp) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(plinkard::kVersion));
    parser_.setApplicationDescription(about);
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addPositionalArgument(QStringLiteral("LEVEL_FILE"), levelHelp,
                                  QStringLiteral("[LEVEL_FILE]"));
}

void CommandLine::AnswerTextRequests(int argc, char** argv) {
    argv_ = argv;
    bool asked = false;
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

QString CommandLine::LevelFile(const QCoreApplication& app) {
    // Read from argv itself: QCoreApplication::arguments() has already turned bytes that are no
    // UTF-8 into U+FFFD.
    QStringList arguments;
    for (char** argument = argv_; argument && *argument; ++argument) {
        arguments << NameOf(*argument);
    }
    if (arguments.isEmpty()) arguments = app.arguments();
    parser_.process(arguments);
    const QStringList positional = parser_.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(stderr, "%s: one level file at most\n\n%s",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser_.helpText()));
        std::exit(EXIT_FAILURE);
    }
    return positional.value(0);
}

}  // namespace common
