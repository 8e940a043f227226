// 导出关卡包… and 导入关卡包…: a pack folder written as one file to send, and such a file put into
// the teacher's level folder, its first level then opened.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace editor {

class FileCommands;
class LevelEditor;

class PackTransfer : public QObject {
    Q_OBJECT

  public:
    PackTransfer(QWidget& window, const LevelEditor& editor, FileCommands& files);

    // Asks for a pack folder (the shown level's, to start with) and where to write its file.
    void Export();
    // Asks for a pack file, puts the pack into the level folder and opens its first level.
    void Import();

  private:
    QWidget& window_;
    const LevelEditor& editor_;
    FileCommands& files_;
};

}  // namespace editor
