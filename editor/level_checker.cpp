// The check's answers in words for the teacher.
#include "editor/level_checker.h"

#include <QStringList>

#include "game/solver/letter_mismatch.h"

namespace editor {

namespace {

// Each move becomes one Unicode arrow (left, up, right, down), with a space before every fifth
// move after the first, so seven moves read as five arrows, a space, then two; an empty move list
// gives an empty text.
QString Arrows(const std::vector<solver::Move>& moves) {
    // Groups of five are easier to follow with a finger than one long row.
    QString text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The `i > 0` test keeps a space from opening the text; spaces fall before the moves at 5,
        // 10, 15 and so on.
        if (i > 0 && i % 5 == 0) text += ' ';
        switch (moves[i]) {
            case solver::Move::Left: text += QChar(0x2190); break;
            case solver::Move::Up: text += QChar(0x2191); break;
            case solver::Move::Right: text += QChar(0x2192); break;
            case solver::Move::Down: text += QChar(0x2193); break;
        }
    }
    return text;
}

// Names the offending character so that one the teacher cannot see still shows: a space as 空格,
// control bytes below 0x20 and 0x7F as 看不见的字符, and any other byte in Chinese quotes, taken as the
// Latin-1 code point of that value.
QString Character(unsigned char ch) {
    if (ch == ' ') return QStringLiteral("空格");
    if (ch < 0x20 || ch == 0x7F) return QStringLiteral("看不见的字符");
    return QStringLiteral("“%1”").arg(QChar(ch));
}

// "D、O": letters as a list the teacher reads.
QString Listed(const std::string& letters) {
    QStringList list;
    // Each character becomes its own entry, repeats included, so "DOD" lists D、O、D; an empty
    // string gives an empty text.
    for (const char letter : letters) list << QString(QChar(letter));
    return list.join(QStringLiteral("、"));
}

// "少了：T；多了：Q": the letter tiles the word needs that the board lacks, and the ones it has
// that the word does not use.
QString LetterMismatchText(const level::Level& level) {
    // The comparison is worked out again from the level rather than read from the answer; a side
    // with no letters adds no part, so when both are empty the text is empty.
    const solver::LetterMismatch mismatch = solver::CompareLetters(level);
    QStringList parts;
    if (!mismatch.missing.empty()) parts << QStringLiteral("少了：") + Listed(mismatch.missing);
    if (!mismatch.extra.empty()) parts << QStringLiteral("多了：") + Listed(mismatch.extra);
    return parts.join(QStringLiteral("；"));
}

// Why no way through was found, as far as the search could tell.
QString NoWinText(const CheckAnswer& answer) {
    // The opening sentence always stands; the solver's unreachable and immovable letters each add
    // a paragraph only when that list is non-empty, and both can appear, in this order.
    QString text = QStringLiteral("不能过关：所有的走法都试过了，没有一种能把字母排成单词。");
    if (!answer.unreachableLetters.empty()) {
        text += QStringLiteral("\n\n字母 %1 被围住了，小人到不了。")
                    .arg(Listed(answer.unreachableLetters));
    }
    if (!answer.immovableLetters.empty()) {
        text += QStringLiteral("\n\n字母 %1 小人够得着，可是怎么也挪不动。")
                    .arg(Listed(answer.immovableLetters));
    }
    return text;
}

// One message per outcome; Cancelled breaks out of the switch to the closing "stopped" text, which
// any value the switch does not name also reaches.
QString AnswerWithoutNote(const CheckAnswer& answer, const level::Level& level) {
    using Outcome = CheckAnswer::Outcome;
    switch (answer.outcome) {
        case Outcome::Won: {
            // A win with no moves means the board already spells the word at the start.
            if (answer.moves.empty()) {
                return QStringLiteral("可以过关！\n\n字母已经排成了单词，一步也不用走。");
            }
            QString text = QStringLiteral("可以过关！\n\n这样走 %1 步就能拼出单词：\n%2")
                               .arg(answer.moves.size())
                               .arg(Arrows(answer.moves));
            // Without the proof, the count above is only the length of the way found, so the "no
            // shorter way" sentence is left out.
            if (answer.provedShortest) {
                text +=
                    QStringLiteral("\n\n没有更短的走法了：最少 %1 步。").arg(answer.moves.size());
            }
            return text;
        }
        case Outcome::NoMan:
            return QStringLiteral(
                "还不能过关：画面上没有小人。\n\n"
                "请点一下小人图案，再在画面上放一个小人。");
        case Outcome::ManyMen:
            return QStringLiteral(
                "还不能过关：一关只能有一个小人。\n\n"
                "画面上有好几个小人，请用橡皮擦掉多出来的，只留一个。");
        case Outcome::ImpossibleLetter:
            return QStringLiteral(
                       "还不能过关：单词里的%1没有字母块能拼出来。\n\n"
                       "单词只能用英文字母 A 到 Z。")
                .arg(Character(answer.badCharacter));
        case Outcome::WrongLetters:
            return QStringLiteral(
                       "还不能过关：画面上的字母块和单词的字母对不上。\n\n%1\n\n"
                       "单词里的每个字母，画面上都要正好有一块，不多也不少。")
                .arg(LetterMismatchText(level));
        case Outcome::CrushedAtStart:
            return QStringLiteral(
                "还不能过关：一开始，小人就会被落下来的东西砸到。\n\n"
                "请挪开小人头上的石头、钻石或字母块。");
        case Outcome::NoWin: return NoWinText(answer);
        case Outcome::BoundReached:
            return QStringLiteral(
                "没有找到过关的走法：试了很多很多种走法，都没有成功。\n\n"
                "这一关也许能过，可是太难了，检查不完。");
        case Outcome::Cancelled: break;
    }
    return QStringLiteral(
        "已停止检查。\n\n还不知道这一关能不能过。想知道的话，请再按一次“检查关卡”。");
}

}  // namespace

QString AnswerText(const CheckAnswer& answer, const level::Level& level) {
    QString text = AnswerWithoutNote(answer, level);
    // The one-letter note goes under every outcome except Cancelled, so a stopped check says only
    // that it stopped.
    if (answer.oneLetterWord && answer.outcome != CheckAnswer::Outcome::Cancelled) {
        text += QStringLiteral(
            "\n\n注意：单词只有一个字母，重复了几次，字母块怎么排都对，拼写练不到什么。");
    }
    return text;
}

QString WhyNotShownWinnable(const std::optional<CheckAnswer>& answer, const level::Level& level) {
    // No answer at all and a Cancelled answer get the same short text, which differs from
    // AnswerText's wording for Cancelled.
    if (!answer || answer->outcome == CheckAnswer::Outcome::Cancelled) {
        return QStringLiteral("检查还没做完就停下了，还不知道这一关能不能过。");
    }
    // The empty text is how the caller learns the level was shown winnable; every other outcome
    // gets AnswerText in full, one-letter note included.
    if (answer->outcome == CheckAnswer::Outcome::Won) return QString();
    return AnswerText(*answer, level);
}

}  // namespace editor
