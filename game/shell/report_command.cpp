// Reads its own two options from argv: it runs before any application object exists.
#include "game/shell/report_command.h"

#include <QDir>
#include <cstring>
#include <optional>
#include <string>

#include "common/file_names.h"
#include "game/store/csv.h"
#include "game/store/store.h"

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

}  // namespace

int WriteReport(int argc, char** argv, const QString& folder, std::ostream& out,
                std::ostream& err) {
    store::Store::Opened opened =
        store::Store::Open(common::PathOf(QDir(folder).filePath(QStringLiteral("record.db"))));
    if (!opened.store) {
        err << "plinkard: the record cannot be read: " << opened.problem << "\n";
        return 1;
    }
    if (opened.movedAside) err << "plinkard: the record " << opened.problem << "\n";
    std::optional<store::ChildId> child;
    if (const std::optional<std::string> name = ChildGiven(argc, argv)) {
        const std::optional<store::Child> found = opened.store->ChildNamed(*name);
        if (!found) {
            err << "plinkard: no child is called \"" << *name << "\"\n";
            return 2;
        }
        child = found->id;
    }
    const auto rows = opened.store->Tries(child);
    if (!rows) {
        err << "plinkard: the record cannot be read\n";
        return 1;
    }
    store::WriteCsv(out, *rows);
    out.flush();
    return out ? 0 : 1;
}

}  // namespace shell
