// The editor's Chinese words for a refused word and a pack that was not made or written.
#include "editor/pack_messages.h"

#include <QDir>

namespace editor {

QString RefusedWordText(const packmaker::RefusedWord& refused) {
    const QString word = QString::fromUtf8(refused.word);
    switch (refused.reason) {
        case packmaker::RefusedWord::Reason::BadCharacter:
            return QStringLiteral("单词“%1”里有“%2”，字母块拼不出它：单词只能用字母 A 到 Z。")
                .arg(word, QString::fromUtf8(refused.character));
        case packmaker::RefusedWord::Reason::TooLong:
            return QStringLiteral("单词“%1”太长了：一个单词最多 %2 个字母。")
                .arg(word)
                .arg(packmaker::kMaxWordLetters);
    }
    return word;
}

QString PackFailureText(const packmaker::PackFailure& failure) {
    switch (failure.kind) {
        case packmaker::PackFailure::Kind::NoWords: return QStringLiteral("单词表里没有单词。");
        case packmaker::PackFailure::Kind::NoLevelFound:
            return QStringLiteral("没能给单词“%1”做出合适的关卡。")
                .arg(QString::fromUtf8(failure.word));
        case packmaker::PackFailure::Kind::Cancelled:
            return QStringLiteral("已经停止，没有生成关卡。");
    }
    return {};
}

QString PackNotWrittenText(const QString& folder, const std::error_code& error) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (error == std::errc::file_exists) {
        return QStringLiteral("“%1”已经存在：关卡包要放进一个新的文件夹。").arg(shown);
    }
    return QStringLiteral("没能写入关卡包“%1”：%2")
        .arg(shown, QString::fromLocal8Bit(error.message()));
}

}  // namespace editor
