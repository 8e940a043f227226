// 试玩: the game started on the level on screen, from its own file when it is saved as shown,
// else from a copy that goes once the game has ended.
#pragma once

#include "editor/editor_dialogs.h"
#include "editor/game_launcher.h"
#include "editor/level_editor.h"
#include "editor/tryout_copies.h"

namespace editor {

class TryOut {
  public:
    TryOut(LevelEditor& editor, EditorDialogs& dialogs, GameLauncher& launcher);

    // Starts the game, or tells the teacher why it could not.
    void Start();

  private:
    LevelEditor& editor_;
    EditorDialogs& dialogs_;
    GameLauncher& launcher_;
    TryOutCopies copies_;
};

}  // namespace editor
