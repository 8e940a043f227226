// The word list, difficulty and name taken in; the pack made on a worker thread with a progress
// bar, then written into the teacher's level folder, or the reason it was not said in the dialog.
#include "editor/word_list_dialog.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QVBoxLayout>
#include <filesystem>

#include "common/file_names.h"
#include "editor/pack_messages.h"
#include "editor/word_recordings.h"
#include "game/packmaker/pack_writer.h"
#include "game/packmaker/word_list.h"

namespace editor {

namespace {

// Easy and medium show the band's range of moves, from fewest to most. Hard shows only its fewest,
// as an open-ended "or more": its band's upper end is never read.
QString BandText(const QString& name, packmaker::Difficulty difficulty) {
    const packmaker::MoveBand band = packmaker::BandOf(difficulty);
    if (difficulty == packmaker::Difficulty::Hard) {
        return QStringLiteral("%1（%2 步以上）").arg(name).arg(band.fewest);
    }
    return QStringLiteral("%1（%2–%3 步）").arg(name).arg(band.fewest).arg(band.most);
}

// Today's date names the pack, with a number after it when that name is taken.
QString FreshPackName(const QString& levelFolder) {
    // The base name is fixed before the loop so numbered names never pile up. If the base is
    // taken, the first try is "base (2)", then "base (3)", and so on, until a name is free in the
    // level folder. If the folder does not exist yet, no name is taken and the plain base is used.
    const QString base =
        QStringLiteral("单词关卡 %1").arg(QDate::currentDate().toString(Qt::ISODate));
    QString name = base;
    for (int n = 2; QFileInfo::exists(QDir(levelFolder).filePath(name)); ++n) {
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    }
    return name;
}

// The text with a break allowed after every character: a long name or path without blanks wraps
// in a label instead of widening the dialog past the screen.
QString Breakable(const QString& text) {
    QString breakable;
    // After each character a break mark is added, except after the high half of a surrogate pair.
    // This keeps the mark out of the middle of a pair, so characters outside the basic plane still
    // show whole.
    for (const QChar c : text) {
        breakable.append(c);
        if (!c.isHighSurrogate()) breakable.append(QChar(0x200B));
    }
    return breakable;
}

// The message with breaks allowed inside its quoted names and paths, which are what may be long.
QString BreakableQuotes(const QString& message) {
    QString shown;
    qsizetype from = 0;
    // Each round copies the text up to and including an opening quote unchanged, and makes only
    // the quoted text breakable. It then resumes at the closing quote, so that mark is copied
    // unchanged in the next round. An opening quote with no closing one ends the loop, with the
    // rest copied as it is.
    for (;;) {
        const qsizetype open = message.indexOf(QChar(0x201C), from);
        const qsizetype close = open < 0 ? -1 : message.indexOf(QChar(0x201D), open);
        if (close < 0) return shown + message.mid(from);
        shown +=
            message.mid(from, open + 1 - from) + Breakable(message.mid(open + 1, close - open - 1));
        // Searching again from the closing quote cannot find it as an opening quote, so the loop
        // always moves forward.
        from = close;
    }
}

}  // namespace

WordListDialog::WordListDialog(const QString& levelFolder, SoundDevice& sound, QWidget* parent)
    : QDialog(parent), levelFolder_(levelFolder) {
    setObjectName(QStringLiteral("frmWordList"));
    setWindowTitle(QStringLiteral("单词表生成关卡"));

    auto* intro = new QLabel(QStringLiteral("把要学的单词写在下面：每行一个，后面可以写上中文意思"
                                            "（cat 猫）；也可以用空格、逗号隔开。"
                                            "每个单词做成一关，每关都保证能过。"),
                             this);
    intro->setWordWrap(true);

    wordsBox_ = new QPlainTextEdit(this);
    wordsBox_->setObjectName(QStringLiteral("txtWords"));
    wordsBox_->setPlaceholderText(QStringLiteral("cat 猫\ndog 狗\nfish 鱼"));
    wordsBox_->setTabChangesFocus(true);
    recordings_ = new WordRecordings(sound, this);
    // The recording panel's word list is rebuilt from the whole text on every edit, so it always
    // matches what is typed. ReadableWords is used here, not ReadWordList, so a half-typed list
    // still shows its usable words.
    connect(wordsBox_, &QPlainTextEdit::textChanged, this, [this] {
        const QByteArray text = wordsBox_->toPlainText().toUtf8();
        recordings_->ShowWords(
            packmaker::ReadableWords(std::string_view(text.constData(), text.size())));
    });
    // Recording problems appear in the same status line as pack problems, in the problem colour.
    connect(recordings_, &WordRecordings::problem, this,
            [this](const QString& text) { Say(text, true); });
    auto* words = new QHBoxLayout;
    // The words box and the recording panel share the width three to two.
    words->addWidget(wordsBox_, 3);
    words->addWidget(recordings_, 2);

    easyChoice_ =
        new QRadioButton(BandText(QStringLiteral("简单(&E)"), packmaker::Difficulty::Easy), this);
    easyChoice_->setObjectName(QStringLiteral("optEasy"));
    mediumChoice_ =
        new QRadioButton(BandText(QStringLiteral("中等(&M)"), packmaker::Difficulty::Medium), this);
    mediumChoice_->setObjectName(QStringLiteral("optMedium"));
    hardChoice_ =
        new QRadioButton(BandText(QStringLiteral("难(&H)"), packmaker::Difficulty::Hard), this);
    hardChoice_->setObjectName(QStringLiteral("optHard"));
    // Medium is checked at first. It is also the fallback in OpenPack and ChosenDifficulty, so the
    // dialog always has one difficulty chosen.
    mediumChoice_->setChecked(true);
    auto* difficulties = new QHBoxLayout;
    for (QRadioButton* choice : {easyChoice_, mediumChoice_, hardChoice_}) {
        difficulties->addWidget(choice);
    }
    difficulties->addStretch();
    easyFirstChoice_ = new QCheckBox(QStringLiteral("从易到难(&O)"), this);
    easyFirstChoice_->setObjectName(QStringLiteral("chkEasyFirst"));
    easyFirstChoice_->setToolTip(
        QStringLiteral("不勾选时，关卡按单词表的顺序排；勾选后，走得少的关卡排在前面。"));

    // Starts with a name that is free now. Written picks a new one after each new pack, because
    // the old name is then taken.
    nameBox_ = new QLineEdit(FreshPackName(levelFolder_), this);
    nameBox_->setObjectName(QStringLiteral("txtPackName"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("难度："), difficulties);
    form->addRow(QStringLiteral("顺序："), easyFirstChoice_);
    form->addRow(QStringLiteral("关卡包名称(&N)："), nameBox_);
    auto* where = new QLabel(
        QStringLiteral("放在：%1").arg(Breakable(QDir::toNativeSeparators(levelFolder_))), this);
    where->setWordWrap(true);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), where);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barProgress"));
    progress_->setFormat(QStringLiteral("%v / %m"));
    // Counts show once there is something to count.
    ResetProgress();

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    makeButton_ = buttons->addButton(QStringLiteral("生成关卡(&G)"), QDialogButtonBox::ActionRole);
    makeButton_->setObjectName(QStringLiteral("btnGENERATE"));
    makeButton_->setDefault(true);
    closeButton_ = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("btnCLOSE"));
    anotherOneButton_ =
        buttons->addButton(QStringLiteral("换一个(&R)"), QDialogButtonBox::ActionRole);
    anotherOneButton_->setObjectName(QStringLiteral("btnANOTHERONE"));
    anotherOneButton_->setToolTip(QStringLiteral("只给光标所在那一行的单词换一个新关卡"));
    anotherBatchButton_ =
        buttons->addButton(QStringLiteral("换一批(&B)"), QDialogButtonBox::ActionRole);
    anotherBatchButton_->setObjectName(QStringLiteral("btnANOTHERBATCH"));
    anotherBatchButton_->setToolTip(QStringLiteral("所有单词都换成新关卡"));
    // Generate uses the default seed, "another batch" replaces every level, and "another one"
    // replaces only the cursor word's level. Make decides what each of these keeps.
    connect(makeButton_, &QPushButton::clicked, this, [this] { Make(Making::Again); });
    connect(anotherBatchButton_, &QPushButton::clicked, this,
            [this] { Make(Making::AnotherBatch); });
    connect(anotherOneButton_, &QPushButton::clicked, this, [this] { Make(Making::AnotherOne); });
    // While a pack is being made, this button reads "stop" (see ShowRunning). It then stops the
    // pack only after the teacher agrees, and the dialog stays open.
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (!runner_.running()) {
            reject();
        } else if (MayStop()) {
            Stop();
        }
    });

    openButton_ = new QPushButton(QStringLiteral("打开关卡包(&P)…"), this);
    openButton_->setObjectName(QStringLiteral("btnOPENPACK"));
    openButton_->setToolTip(QStringLiteral("打开做好的关卡包，增删、调整或修改单词后重新生成"));
    connect(openButton_, &QPushButton::clicked, this, &WordListDialog::ChoosePack);
    newButton_ = new QPushButton(QStringLiteral("新关卡包(&W)"), this);
    newButton_->setObjectName(QStringLiteral("btnNEWPACK"));
    connect(newButton_, &QPushButton::clicked, this, &WordListDialog::StartNewPack);
    auto* packButtons = new QHBoxLayout;
    packButtons->addWidget(openButton_);
    packButtons->addWidget(newButton_);
    packButtons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(packButtons);
    layout->addWidget(intro);
    layout->addLayout(words, 1);
    layout->addLayout(form);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(640, 540);
    // Sets the title, buttons and name box for a new pack, since no pack is open yet.
    ShowPackButtons();
    wordsBox_->setFocus();
}

bool WordListDialog::OpenPack(const QString& folder) {
    // The pack under way would be written into openPack_ and pendingFolder_ when it ends, so no
    // other pack may replace them while it runs.
    if (runner_.running()) return false;
    auto read = packmaker::ReadPackFolder(common::PathOf(folder));
    if (std::holds_alternative<std::error_code>(read)) {
        Say(QStringLiteral("“%1”里没有关卡，不是关卡包。").arg(QDir::toNativeSeparators(folder)),
            true);
        return false;
    }
    openPack_ = std::move(std::get<packmaker::PackOnDisk>(read));
    openFolder_ = folder;
    recordings_->ShowPack(openPack_->levelFiles);
    QString words;
    // Rebuilds the list one word per line, with its meaning after a space when it has one. This is
    // the form ReadWordList takes back in Make.
    for (const packmaker::ListedWord& word : openPack_->words) {
        words += QString::fromUtf8(word.spelling);
        if (!word.meaning.empty()) words += QLatin1Char(' ') + QString::fromUtf8(word.meaning);
        words += QLatin1Char('\n');
    }
    wordsBox_->setPlainText(words);
    // A pack whose difficulty was not recorded opens as Medium.
    const packmaker::Difficulty difficulty =
        openPack_->difficulty.value_or(packmaker::Difficulty::Medium);
    easyChoice_->setChecked(difficulty == packmaker::Difficulty::Easy);
    mediumChoice_->setChecked(difficulty == packmaker::Difficulty::Medium);
    hardChoice_->setChecked(difficulty == packmaker::Difficulty::Hard);
    easyFirstChoice_->setChecked(openPack_->order == packmaker::LevelOrder::EasyFirst);
    nameBox_->setText(QFileInfo(folder).fileName());
    // Makes the name box read-only, because the pack is rewritten in its own folder, not in one
    // named after the box.
    ShowPackButtons();
    ResetProgress();
    Say(QStringLiteral("打开了“%1”，共 %2 关。改好单词后点“重新生成”：没改的单词，关卡保持原样。")
            .arg(QFileInfo(folder).fileName())
            .arg(openPack_->levelFiles.size()),
        false);
    return true;
}

void WordListDialog::ChoosePack() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("打开关卡包"), openFolder_.isEmpty() ? levelFolder_ : openFolder_);
    // An empty result means the folder chooser was cancelled, so nothing changes.
    if (!folder.isEmpty()) OpenPack(folder);
}

void WordListDialog::StartNewPack() {
    openPack_.reset();
    openFolder_.clear();
    // An empty map clears the recording panel's link to the previous pack's level files.
    recordings_->ShowPack({});
    wordsBox_->clear();
    nameBox_->setText(FreshPackName(levelFolder_));
    ShowPackButtons();
    ResetProgress();
    Say(QString(), false);
    wordsBox_->setFocus();
}

void WordListDialog::ShowPackButtons() {
    const bool open = openPack_.has_value();
    setWindowTitle(
        open ? QStringLiteral("单词表生成关卡 - %1").arg(QFileInfo(openFolder_).fileName())
             : QStringLiteral("单词表生成关卡"));
    makeButton_->setText(open ? QStringLiteral("重新生成(&G)") : QStringLiteral("生成关卡(&G)"));
    anotherBatchButton_->setVisible(open);
    anotherOneButton_->setVisible(open);
    newButton_->setVisible(open);
    // The pack shown keeps its folder: its name is not for changing here.
    nameBox_->setReadOnly(open);
}

std::string WordListDialog::WordAtCursor() const {
    // Only the line holding the cursor is read. A line that is refused or holds no word gives an
    // empty string, which Make reports. If the line has several words, the first is used.
    const QByteArray line = wordsBox_->textCursor().block().text().toUtf8();
    const auto read = packmaker::ReadWordList(std::string_view(line.constData(), line.size()));
    const auto* words = std::get_if<std::vector<packmaker::ListedWord>>(&read);
    return words == nullptr || words->empty() ? std::string() : words->front().word;
}

void WordListDialog::reject() {
    // Escape and the window's close button also come here. If the teacher chooses to go on, the
    // dialog stays open.
    if (runner_.running()) {
        if (!MayStop()) return;
        Stop();
    }
    QDialog::reject();
}

bool WordListDialog::MayStop() {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("单词表生成关卡"),
                    QStringLiteral("关卡还没做完。现在停止的话，已经做好的关卡也不会保存。"),
                    QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("msgStopMaking"));
    QPushButton* stop = ask.addButton(QStringLiteral("停止"), QMessageBox::DestructiveRole);
    QPushButton* goOn = ask.addButton(QStringLiteral("继续做"), QMessageBox::RejectRole);
    // Escape and the default both mean going on, so a pack is stopped only by clicking stop on
    // purpose.
    ask.setDefaultButton(goOn);
    ask.setEscapeButton(goOn);
    ask.exec();
    // The pack may have been finished while the question was up: then there is nothing to stop.
    return ask.clickedButton() == stop && runner_.running();
}

void WordListDialog::Stop() {
    // The controls are reset at once, without waiting for the worker. Progress from this run is
    // dropped by the check in Make's progress callback.
    runner_.Cancel();
    ShowRunning(false);
    ResetProgress();
    Say(PackFailureText({packmaker::PackFailure::Kind::Cancelled, {}}), false);
}

void WordListDialog::ResetProgress() {
    // A range of 0 to 1 at 0 shows an empty bar, and with its text hidden no "0 / 1" appears.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
}

void WordListDialog::Make(Making making) {
    // The button is disabled while a pack runs, but this check also keeps any other call from
    // starting a second job.
    if (runner_.running()) return;
    const QByteArray text = wordsBox_->toPlainText().toUtf8();
    auto read = packmaker::ReadWordList(std::string_view(text.constData(), text.size()));
    // A refused word is reported and selected in the box, so the teacher sees which line to fix.
    if (const auto* refused = std::get_if<packmaker::RefusedWord>(&read)) {
        Say(RefusedWordText(*refused), true);
        SelectWord(QString::fromUtf8(refused->word));
        return;
    }
    pendingWords_ = std::move(std::get<std::vector<packmaker::ListedWord>>(read));
    if (pendingWords_.empty()) {
        Say(PackFailureText({packmaker::PackFailure::Kind::NoWords, {}}), true);
        wordsBox_->setFocus();
        return;
    }
    std::vector<std::string> remade;
    if (making == Making::AnotherOne) {
        const std::string word = WordAtCursor();
        if (word.empty()) {
            Say(QStringLiteral("请先把光标放在要换关卡的那个单词上。"), true);
            wordsBox_->setFocus();
            return;
        }
        remade.push_back(word);
    }
    // An open pack is rewritten in its own folder. A new pack needs a name that is free, and
    // PackFolder has already explained any problem when it returns an empty string.
    pendingFolder_ = openPack_ ? openFolder_ : PackFolder();
    if (pendingFolder_.isEmpty()) return;
    const std::vector<std::string> words = packmaker::WordsOf(pendingWords_);
    std::map<std::string, level::Level> kept;
    // Levels are kept only when rewriting an open pack and not replacing the whole batch. For
    // "another one", `remade` holds the cursor word, so that word's level is made again.
    if (openPack_ && making != Making::AnotherBatch) {
        kept = packmaker::KeptLevels(*openPack_, words, ChosenDifficulty(), remade);
    }
    // Counted now, while `kept` still holds the levels, because it is moved into the worker below.
    // Written reports this count after the pack is written.
    keptLevels_ = static_cast<int>(kept.size());
    // Made again as it was, a pack's new words get the levels a new pack would give them; asked
    // for other levels, it gets levels no seed before gave.
    const std::uint64_t seed = making == Making::Again ? packmaker::kDefaultSeed
                                                       : QRandomGenerator::global()->generate64();
    // The bar starts out of the number of words. The worker's own totals then replace this through
    // Progressed.
    progress_->setRange(0, static_cast<int>(pendingWords_.size()));
    progress_->setValue(0);
    progress_->setTextVisible(true);
    Say(QStringLiteral("正在做关卡，每一关都要先试着过一遍……"), false);
    ShowRunning(true);
    // Each start gets a new number. A queued count from an earlier, stopped run carries its old
    // number and is ignored even if a later run is going.
    const int run = ++run_;
    // Counted on the worker's thread, shown on the window's; a stopped pack's counts are dropped.
    const auto progress = [this, run](int made, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, run, made, total] {
                if (run == run_ && runner_.running()) Progressed(made, total);
            },
            Qt::QueuedConnection);
    };
    // The words, difficulty and order are copied now, on the window's thread. The worker never
    // touches the widgets, and later clicks cannot change the pack under way.
    runner_.Start(
        [words, difficulty = ChosenDifficulty(), order = ChosenOrder(), seed, progress,
         kept = std::move(kept)](const std::atomic<bool>& cancel) {
            return packmaker::MakePack(words, difficulty, seed, order, progress, &cancel, kept);
        },
        [this](const packmaker::PackResult& result) { Finished(result); });
}

void WordListDialog::Progressed(int made, int total) {
    // The total is set again each time, so a total from the worker that differs from the word
    // count is shown as given.
    progress_->setRange(0, total);
    progress_->setValue(made);
}

void WordListDialog::Finished(const packmaker::PackResult& result) {
    // The inputs are enabled again before writing. Written may call OpenPack, which reloads the
    // boxes.
    ShowRunning(false);
    Written(result);
    // Sent whether the pack was written or failed.
    emit finishedMaking();
}

void WordListDialog::Written(const packmaker::PackResult& result) {
    if (const auto* failure = std::get_if<packmaker::PackFailure>(&result)) {
        Say(PackFailureText(*failure), true);
        // When the failure names a word, it is selected so the teacher can change it.
        if (!failure->word.empty()) SelectWord(QString::fromUtf8(failure->word));
        return;
    }
    const auto& levels = std::get<std::vector<packmaker::PackLevel>>(result);
    // The inputs were disabled while the pack was made, so the difficulty and order read here are
    // the ones it was made with.
    const std::string list =
        packmaker::PackListText(pendingWords_, ChosenDifficulty(), ChosenOrder());
    const std::filesystem::path folder = common::PathOf(pendingFolder_);
    // A rewrite is given the old pack's level files, as they stand on disk; a new pack is written
    // from nothing.
    const std::error_code error =
        openPack_ ? packmaker::RewritePack(folder, levels, list, openPack_->levelFiles)
                  : packmaker::WritePack(folder, levels, list);
    if (error) {
        Say(PackNotWrittenText(pendingFolder_, error), true);
        return;
    }
    writtenPack_ = pendingFolder_;
    // Maps each word to the level file just written, so the recording panel can place each word's
    // recording beside its level.
    std::map<std::string, std::filesystem::path> levelFiles;
    for (const packmaker::PackLevel& made : levels) {
        levelFiles.emplace(made.level.word, folder / made.fileName);
    }
    recordings_->PackWritten(levelFiles);
    const QString order = ChosenOrder() == packmaker::LevelOrder::EasyFirst
                              ? QStringLiteral("从易到难")
                              : QStringLiteral("按单词表的顺序");
    if (openPack_) {
        // Reloads the pack as written. OpenPack's own message is then replaced by the fuller one
        // below.
        OpenPack(writtenPack_);
        Say(QStringLiteral("重新做好了 %1 关（%2 关保持原样），%3放在“%4”里。")
                .arg(levels.size())
                .arg(keptLevels_)
                .arg(order, QDir::toNativeSeparators(writtenPack_)),
            false);
    } else {
        Say(QStringLiteral("做好了 %1 关，%2放在“%3”里。在游戏里点“选择关卡”就能打开第一关。")
                .arg(levels.size())
                .arg(order, QDir::toNativeSeparators(writtenPack_)),
            false);
        // The name just used now belongs to an existing folder, so the next new pack needs a
        // different one.
        nameBox_->setText(FreshPackName(levelFolder_));
    }
    emit packWritten(writtenPack_);
}

packmaker::LevelOrder WordListDialog::ChosenOrder() const {
    return easyFirstChoice_->isChecked() ? packmaker::LevelOrder::EasyFirst
                                         : packmaker::LevelOrder::AsListed;
}

packmaker::Difficulty WordListDialog::ChosenDifficulty() const {
    // If neither easy nor hard is checked, the result is Medium.
    if (easyChoice_->isChecked()) return packmaker::Difficulty::Easy;
    if (hardChoice_->isChecked()) return packmaker::Difficulty::Hard;
    return packmaker::Difficulty::Medium;
}

QString WordListDialog::PackFolder() {
    // Blanks around the name are ignored. A name that is only blanks counts as empty.
    const QString name = nameBox_->text().trimmed();
    QString problem;
    if (name.isEmpty()) {
        problem = QStringLiteral("请给关卡包起个名字。");
    } else if (name.contains(QLatin1Char('/'))) {
        problem = QStringLiteral("关卡包的名字里不能有“/”。");
    } else if (name.startsWith(QLatin1Char('.'))) {
        problem = QStringLiteral("关卡包的名字不能用“.”开头。");
    }
    const QString folder = QDir(levelFolder_).filePath(name);
    // A broken link does not "exist", because exists follows the link, yet the path is still
    // taken. isSymLink catches that case too. For an existing folder, "file exists" is reported
    // with the full path.
    if (problem.isEmpty() && (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())) {
        problem = PackNotWrittenText(folder, std::make_error_code(std::errc::file_exists));
    }
    if (problem.isEmpty()) return folder;
    Say(problem, true);
    // The whole name is selected, so typing replaces it at once.
    nameBox_->setFocus();
    nameBox_->selectAll();
    return QString();
}

void WordListDialog::Say(const QString& message, bool problem) {
    // A count left from a pack that was not made would read as part of this message.
    if (problem) ResetProgress();
    QPalette palette = status_->palette();
    // Normal messages use the dialog's own text colour, so they are readable with any palette;
    // problems are dark red.
    palette.setColor(QPalette::WindowText,
                     problem ? QColor(192, 0, 0) : this->palette().color(QPalette::WindowText));
    status_->setPalette(palette);
    status_->setText(BreakableQuotes(message));
}

void WordListDialog::SelectWord(const QString& word) {
    // Finds the first match in the whole text, ignoring case as the default search flags do. If
    // nothing matches, the cursor stays where it was, but the box still gets the focus.
    QTextCursor found = wordsBox_->document()->find(word);
    if (!found.isNull()) wordsBox_->setTextCursor(found);
    wordsBox_->setFocus();
}

void WordListDialog::ShowRunning(bool running) {
    // The close button stays enabled in both states. While a pack runs it is the only way to stop
    // it.
    for (QPushButton* button :
         {makeButton_, anotherBatchButton_, anotherOneButton_, openButton_, newButton_}) {
        button->setEnabled(!running);
    }
    closeButton_->setText(running ? QStringLiteral("停止") : QStringLiteral("关闭"));
    // The name box and choices are locked as well, because Written reads them again once the pack
    // is made.
    for (QWidget* input :
         std::initializer_list<QWidget*>{wordsBox_, recordings_, easyChoice_, mediumChoice_,
                                         hardChoice_, easyFirstChoice_, nameBox_}) {
        input->setEnabled(!running);
    }
}

}  // namespace editor
