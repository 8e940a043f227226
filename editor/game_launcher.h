// Starts the game on a level and tells when it has ended, behind a seam that tests replace.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace editor {

class GameLauncher {
  public:
    virtual ~GameLauncher() = default;
    // Starts `program` with the level's path as its one argument and does not wait for it. The
    // game's process id, or nothing when it could not be started; `ended` runs on the window's
    // thread once the game has ended.
    virtual std::optional<pid_t> Launch(const QString& program, const std::filesystem::path& level,
                                        std::function<void()> ended) = 0;
};

// The game in a session of its own: closing the editor, or the terminal it was started from,
// leaves it playing. The level's name reaches it byte for byte.
class DetachedGameLauncher : public QObject, public GameLauncher {
    Q_OBJECT

  public:
    DetachedGameLauncher();
    std::optional<pid_t> Launch(const QString& program, const std::filesystem::path& level,
                                std::function<void()> ended) override;

  private:
    void ReapEnded();

    // The games still running, each with what to do when it ends.
    std::map<pid_t, std::function<void()>> running_;
    QTimer poll_;
};

// The game in the editor's own program folder, where both are installed together.
QString GameProgram();

}  // namespace editor
