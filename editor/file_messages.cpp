// The words of the editor's file messages.
#include "editor/file_messages.h"

#include <QDir>

#include "common/file_names.h"
#include "common/level_problem.h"
#include "common/system_error_text.h"

namespace editor {

namespace {

// Highest Latin-1 code point; any character above it in a word is refused.
constexpr char32_t kLatin1Last = 0xFF;

}  // namespace

std::optional<QString> WordProblem(const QString& word) {
    // QString::size counts UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts twice toward kMaxWordLength.
    if (word.size() > level::kMaxWordLength) {
        return QStringLiteral(
                   "这个单词有 %1 个字符，太长了，关卡里最多只能放 %2 个。\n"
                   "请把单词改短一些，再保存一次吧。")
            .arg(word.size())
            .arg(level::kMaxWordLength);
    }
    // toUcs4 yields whole code points, so only the first character past Latin-1 is named, and a
    // surrogate pair is shown as one character.
    for (const char32_t ch : word.toUcs4()) {
        if (ch > kLatin1Last) {
            return QStringLiteral(
                       "单词里的“%1”没法存进关卡文件。\n"
                       "请只用英文字母 A 到 Z 来写单词，再保存一次吧。")
                .arg(QString::fromUcs4(&ch, 1));
        }
    }
    return std::nullopt;
}

QString ReadProblemText(level::ReadProblem problem, const QString& path) {
    // The added sentence matches OpenLevelFile, which leaves the board, the word and the open file
    // unchanged after a failed read.
    return common::LevelProblemText(problem, path) +
           QStringLiteral("\n\n画面、单词和正在编辑的文件都还是原来的样子。");
}

QString WriteProblemText(const std::filesystem::path& path) {
    return QStringLiteral(
               "没法把关卡存到这里：\n%1\n\n"
               "它也许是一个文件夹，或者不允许修改，或者磁盘已经满了。"
               "原来的文件没有改动。请换一个名字或位置再保存。")
        .arg(ShownPath(path));
}

QString MeaningProblemText(const std::filesystem::path& path,
                           const packmaker::MeaningNotKept& problem) {
    QString why;
    // With no refusal the list could not be changed for a system reason, and its error text is
    // shown; otherwise the kind of refusal picks the words.
    if (!problem.refused) {
        why = QStringLiteral("没法改动它（%1）。").arg(common::SystemErrorText(problem.error));
    } else if (*problem.refused == packmaker::MeaningRefused::ListNotText) {
        why = QStringLiteral("它有一行不是文字，为了不弄坏它，没有改动。");
    } else {
        why = QStringLiteral(
            "这样写进去再读出来就不是原来的意思了：请别在意思里写逗号加英文，"
            "单词也只能用英文字母。");
    }
    return QStringLiteral(
               "关卡已经保存好了，但是中文意思没能写进同一个文件夹里的单词表：\n%1\n\n%2")
        .arg(ShownPath(path.parent_path() / packmaker::kListFileName), why);
}

QString ShownPath(const std::filesystem::path& path) {
    // Native separators show the path as the platform writes it, for example with backslashes on
    // Windows.
    return QDir::toNativeSeparators(common::NameOf(path));
}

}  // namespace editor
