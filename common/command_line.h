// The command line both programs take: one optional level file, --help and --version, and any
// switches of a program's own.
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>

class QCoreApplication;

namespace common {

class CommandLine {
  public:
    // An option without a value, --name, and what --help says of it.
    struct Switch {
        QString name;
        QString help;
    };

    // name: the application's name as --version prints it; about: the line under the usage;
    // levelHelp: what the program does with the level file it is given; switches: the program's
    // own options.
    CommandLine(const QString& name, const QString& about, const QString& levelHelp,
                const QList<Switch>& switches = {});

    // Prints the help or the version and ends the process when argv asks for either. Call it
    // before the QApplication exists: connecting to the display would fail without one, and
    // these answers need none.
    void AnswerTextRequests(int argc, char** argv);
    // The level file named, or an empty string. Call it once the QApplication exists, so that
    // Qt's own options (-style, -platform ...) have been taken off. Ends the process with a
    // message on a command line it cannot use.
    QString LevelFile(const QCoreApplication& app);
    // Whether the command line gave the switch; once LevelFile has read it.
    bool Has(const QString& name) const { return parser_.isSet(name); }

  private:
    QCommandLineParser parser_;
};

}  // namespace common
