// Reads its own two options from argv: it runs before any application object exists.
#include "game/shell/report_command.h"

#include <QDir>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "common/file_names.h"
#include "game/store/csv.h"
#include "game/store/schedule.h"
#include "game/store/store.h"
#include "level/word.h"

namespace shell {

namespace {

// The value of --child NAME or --child=NAME, if given.
std::optional<std::string> ChildGiven(int argc, char** argv) {
    const std::string option = std::string("--") + kChildOption;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (argv[i] == option && i + 1 < argc) return std::string(argv[i + 1]);
        if (std::strncmp(argv[i], (option + "=").c_str(), option.size() + 1) == 0) {
            return std::string(argv[i] + option.size() + 1);
        }
    }
    return std::nullopt;
}

// The record in folder, with any trouble opening it told to err; null when it cannot be read.
std::unique_ptr<store::Store> OpenRecord(const QString& folder, std::ostream& err) {
    store::Store::Opened opened =
        store::Store::Open(common::PathOf(QDir(folder).filePath(QStringLiteral("record.db"))));
    if (!opened.store) {
        err << "plinkard: the record cannot be read: " << opened.problem << "\n";
        return nullptr;
    }
    if (opened.movedAside) err << "plinkard: the record " << opened.problem << "\n";
    return std::move(opened.store);
}

// The child --child names: nullopt with no --child; a null id inside for a name not known.
std::optional<std::optional<store::ChildId>> ChildChosen(int argc, char** argv,
                                                         store::Store& record, std::ostream& err) {
    const std::optional<std::string> name = ChildGiven(argc, argv);
    if (!name) return std::nullopt;
    const std::optional<store::Child> found = record.ChildNamed(*name);
    if (!found) {
        err << "plinkard: no child is called \"" << *name << "\"\n";
        return std::optional<store::ChildId>();
    }
    return std::optional<store::ChildId>(found->id);
}

class FixedClock : public store::Clock {
  public:
    explicit FixedClock(std::time_t now) : now_(now) {}
    std::time_t Now() const override { return now_; }

  private:
    std::time_t now_;
};

}  // namespace

int WriteReport(int argc, char** argv, const QString& folder, std::ostream& out,
                std::ostream& err) {
    const std::unique_ptr<store::Store> record = OpenRecord(folder, err);
    if (!record) return 1;
    const auto chosen = ChildChosen(argc, argv, *record, err);
    if (chosen && !*chosen) return 2;
    const auto rows = record->Tries(chosen ? *chosen : std::nullopt);
    if (!rows) {
        err << "plinkard: the record cannot be read\n";
        return 1;
    }
    store::WriteCsv(out, *rows);
    out.flush();
    return out ? 0 : 1;
}

int WriteDue(int argc, char** argv, const QString& folder, std::time_t now, std::ostream& out,
             std::ostream& err) {
    const std::unique_ptr<store::Store> record = OpenRecord(folder, err);
    if (!record) return 1;
    const auto chosen = ChildChosen(argc, argv, *record, err);
    if (chosen && !*chosen) return 2;
    const auto due =
        store::DueToday(*record, chosen ? **chosen : store::kFirstChild, FixedClock(now));
    if (!due) {
        err << "plinkard: the record cannot be read\n";
        return 1;
    }
    // The record keeps words in upper case already; a script may rely on it all the same.
    for (const store::WordSchedule& word : *due) {
        out << level::Uppered(word.word) << "\n";
    }
    out.flush();
    return out ? 0 : 1;
}

}  // namespace shell
