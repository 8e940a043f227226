// The editor's Chinese words for a refused word and a pack that was not made or written.
#include "editor/pack_messages.h"

#include <QDir>

#include "common/system_error_text.h"

namespace editor {

// Each file problem maps to its own reason; the path is shown with the platform's separators, so
// on Windows the teacher sees backslashes.
QString ListNotReadText(const QString& path, level::FileProblem problem) {
    QString why;
    switch (problem) {
        case level::FileProblem::Missing: why = QStringLiteral("找不到这个文件"); break;
        case level::FileProblem::CannotOpen: why = QStringLiteral("没有权限打开它"); break;
        case level::FileProblem::NotAFile: why = QStringLiteral("它不是一个文件"); break;
        case level::FileProblem::WrongSize: why = QStringLiteral("它太大了，不像一份单词表"); break;
        case level::FileProblem::ReadFailed: why = QStringLiteral("读的时候出错了"); break;
    }
    return QStringLiteral("读不了单词表“%1”：%2。").arg(QDir::toNativeSeparators(path), why);
}

// The reason is built first and the line number is put in front only at the end, so every case
// shares the same prefix rule.
QString RefusedWordText(const packmaker::RefusedWord& refused) {
    // The word may be anything a file held: escaped and cut, it cannot act on a terminal or
    // fill the window.
    const QString word = QString::fromStdString(packmaker::ShownWord(refused.word));
    QString why;
    switch (refused.reason) {
        // The offending character also goes through ShownWord, since it comes from the same file
        // as the word.
        case packmaker::RefusedWord::Reason::BadCharacter:
            why = QStringLiteral("单词“%1”里有“%2”，字母块拼不出它：单词只能用字母 A 到 Z。")
                      .arg(word, QString::fromStdString(packmaker::ShownWord(refused.character)));
            break;
        case packmaker::RefusedWord::Reason::TooLong:
            // The two arg calls are chained because the second value is a number: the first fills
            // %1 with the word, the second fills %2 with the letter limit.
            why = QStringLiteral("单词“%1”太长了：一个单词最多 %2 个字母。")
                      .arg(word)
                      .arg(packmaker::kMaxWordLetters);
            break;
        case packmaker::RefusedWord::Reason::OneLetter:
            why = QStringLiteral("“%1”只有一个字母：一个字母块不用挪动，做不成谜题。请去掉它。")
                      .arg(word);
            break;
        case packmaker::RefusedWord::Reason::NotText:
            why = QStringLiteral(
                "这一行读不出文字：单词表要存成 UTF-8 或带 BOM 的 UTF-16 文本。"
                "请在编辑器里“另存为”UTF-8 再试。");
            break;
        case packmaker::RefusedWord::Reason::TooManyWords:
            // %2 comes before %1 in the sentence. The two-argument arg still fills %1 with the
            // word and %2 with the count, so the order in the text does not matter.
            why = QStringLiteral(
                      "单词太多了：一份单词表最多 %2 个单词，从“%1”起就超过了。"
                      "请分成几份单词表来做。")
                      .arg(word, QString::number(packmaker::kMaxListWords));
            break;
        case packmaker::RefusedWord::Reason::TooLarge:
            // Integer division rounds down to whole KB; a limit of 65536 bytes, for example, would
            // show as 64.
            why = QStringLiteral("单词表太大了：最多 %1 KB，不像一份单词表。")
                      .arg(packmaker::kMaxListBytes / 1024);
            break;
    }
    // A line of 0 or less gives the reason alone, with no line prefix.
    return refused.line > 0 ? QStringLiteral("第 %1 行：%2").arg(refused.line).arg(why) : why;
}

// Unlike RefusedWordText, the failing word is taken straight from UTF-8 bytes, with no ShownWord
// step.
QString PackFailureText(const packmaker::PackFailure& failure) {
    switch (failure.kind) {
        case packmaker::PackFailure::Kind::NoWords: return QStringLiteral("单词表里没有单词。");
        case packmaker::PackFailure::Kind::NoLevelFound:
            return QStringLiteral("没能给单词“%1”做出合适的关卡。")
                .arg(QString::fromUtf8(failure.word));
        case packmaker::PackFailure::Kind::Cancelled:
            return QStringLiteral("已经停止，没有生成关卡。");
    }
    // Reached only for a kind value that none of the three cases names; it gives an empty message.
    return {};
}

QString PackNotWrittenText(const QString& folder, const std::error_code& error) {
    const QString shown = QDir::toNativeSeparators(folder);
    // An existing folder gets its own sentence, because the pack must go into a new folder; every
    // other error falls through to the system's own wording.
    if (error == std::errc::file_exists) {
        return QStringLiteral("“%1”已经存在：关卡包要放进一个新的文件夹。").arg(shown);
    }
    return QStringLiteral("没能写入关卡包“%1”：%2。").arg(shown, common::SystemErrorText(error));
}

}  // namespace editor
