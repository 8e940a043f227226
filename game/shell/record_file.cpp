// Opening the record lazily: start-up never waits for it, and a try ended before the first frame
// still finds it.
#include "game/shell/record_file.h"

#include <QDir>
#include <QFile>
#include <utility>

#include "common/file_names.h"
#include "common/state_folders.h"
#include "game/shell/progress_file.h"

namespace shell {

namespace {

const QString kRecordName = QStringLiteral("record.db");
const QString kProgressName = QStringLiteral("progress.json");
constexpr char kProgressSource[] = "progress.json";

}  // namespace

RecordFile::RecordFile() : RecordFile(DefaultFolder()) {}

RecordFile::RecordFile(QString folder) : folder_(std::move(folder)) {}

RecordFile::~RecordFile() = default;

QString RecordFile::DefaultFolder() { return common::NameOf(common::DataFolder()); }

void RecordFile::Open() {
    if (std::exchange(opened_, true)) return;
    store::Store::Opened opened =
        store::Store::Open(common::PathOf(QDir(folder_).filePath(kRecordName)));
    store_ = std::move(opened.store);
    if (store_) TakeOverProgressFile();
    if (!store_) {
        problem_ = QStringLiteral("学习记录打不开，这次玩的成绩不会被记下来，游戏照常进行。\n\n%1")
                       .arg(QString::fromStdString(opened.problem));
    }
    if (opened.movedAside) {
        problem_ =
            QStringLiteral("学习记录损坏了，已经另存为\n%1\n并开始了一份新的记录。游戏照常进行。")
                .arg(common::NameOf(*opened.movedAside));
    }
}

void RecordFile::TakeOverProgressFile() {
    if (store_->TookOver(kProgressSource)) return;
    // The file stays where it is, for an older version of the game still installed.
    const std::optional<std::vector<session::Win>> wins =
        ReadProgressFile(QDir(folder_).filePath(kProgressName));
    // One that cannot be read is tried again next time: it may be mended by then.
    if (wins) store_->TakeOver(kProgressSource, store::kFirstChild, *wins);
}

std::optional<std::vector<session::Win>> RecordFile::Wins(store::ChildId child) {
    Open();
    if (!store_) return std::nullopt;
    return store_->Wins(child);
}

bool RecordFile::Keep(const store::Try& attempt, const std::optional<session::Win>& won) {
    Open();
    return store_ && store_->Add(attempt, won);
}

std::string RecordFile::Where() const {
    return common::PathOf(QDir(folder_).filePath(kRecordName)).string();
}

}  // namespace shell
