// Shared by the editor tests: scripted dialogs, and level files seen as plain bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "editor/editor_dialogs.h"
#include "editor/level_editor.h"
#include "level/tile.h"
#include "tests/support/level_writer.h"

namespace editor_test {

// Answers each dialog with a preset path ("" cancels) and keeps every message it was shown.
class FakeDialogs : public editor::EditorDialogs {
  public:
    QString AskOpenPath() override {
        ++openAsked;
        return openAnswer;
    }
    QString AskSavePath() override {
        ++saveAsked;
        return saveAnswer;
    }
    void ShowProblem(const QString& message) override { problems.append(message); }

    QString openAnswer;
    QString saveAnswer;
    int openAsked = 0;
    int saveAsked = 0;
    QStringList problems;
};

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Record n of a level file's bytes; records are numbered from 1.
inline char Record(const QByteArray& bytes, int n) { return bytes.at(n - 1); }

// The board as the 240 tile codes a save would write, cell 1 first.
inline QByteArray BoardCodes(const editor::LevelEditor& editor) {
    QByteArray codes;
    for (int c = 1; c <= level::kCellCount; ++c) {
        codes.append(level::CodeOf(editor::TileOf(editor.picture(c))));
    }
    return codes;
}

inline QByteArray LevelBytes(const QByteArray& codes, const QByteArray& word) {
    return QByteArray::fromStdString(
        testing_support::LevelBytes(codes.toStdString(), word.toStdString()));
}

}  // namespace editor_test
