// Starts the game on a level, behind a seam that tests replace.
#pragma once

#include <QString>

namespace editor {

class GameLauncher {
  public:
    virtual ~GameLauncher() = default;
    // Starts `program` with the level path as its one argument and does not wait for it; false
    // when it could not be started.
    virtual bool Launch(const QString& program, const QString& levelPath) = 0;
};

// The game runs on by itself: closing the editor leaves it playing.
class DetachedGameLauncher : public GameLauncher {
  public:
    bool Launch(const QString& program, const QString& levelPath) override;
};

// The game in the editor's own program folder, where both are installed together.
QString GameProgram();

}  // namespace editor
