// The command line both programs take: one optional level file, --help and --version, and the
// options one program adds of its own.
#pragma once

#include <QCommandLineParser>
#include <QString>

class QCoreApplication;

namespace common {

class CommandLine {
  public:
    // name: the application's name as --version prints it; about: the line under the usage;
    // levelHelp: what the program does with the level file it is given.
    CommandLine(const QString& name, const QString& about, const QString& levelHelp);

    // An option of this program alone; --help lists it with the others.
    void AddOption(const QCommandLineOption& option);
    // Whether argv gives the long option `name`, as "--name VALUE" or "--name=VALUE". For choosing,
    // before any application exists, a way through that needs no display.
    static bool Gives(int argc, char** argv, const char* name);

    // Prints the help or the version and ends the process when argv asks for either. Call it
    // before the QApplication exists: connecting to the display would fail without one, and
    // these answers need none. Keeps argv for LevelFile: it must be the array main() passes on to
    // the QApplication.
    void AnswerTextRequests(int argc, char** argv);
    // Ends the process with the usage on a command line this program cannot use (an option it
    // does not know, two level files), before any connection to a display is tried: without a
    // display that connection would abort first. Qt's own options pass.
    void RefuseUnusableBeforeDisplay(int argc, char** argv) const;
    // The level file named, or an empty string, as common::NameOf gives it: a name that is not
    // UTF-8 still names its file. Call it once the QApplication exists, so that Qt's own options
    // (-style, -platform ...) have been taken off argv. Ends the process with a message on a
    // command line it cannot use.
    QString LevelFile(const QCoreApplication& app);
    // What LevelFile took apart, for the options added.
    const QCommandLineParser& parser() const { return parser_; }
    // Prints the message and the help on standard error, then ends the process as a failure.
    [[noreturn]] void Refuse(const QString& message) const;

  private:
    QCommandLineParser parser_;
    // Those added with AddOption, for the check before the display.
    QList<QCommandLineOption> options_;
    // The QApplication takes its options out of this array in place and ends it with a null.
    char** argv_ = nullptr;
};

}  // namespace common
