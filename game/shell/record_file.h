// The child's record in the user's data folder: the store the session keeps tries and wins in,
// opened once the window is on screen, with the wins of progress.json taken over the first time.
#pragma once

#include <QString>
#include <memory>
#include <utility>

#include "game/session/progress.h"
#include "game/store/store.h"

namespace shell {

class RecordFile : public session::ProgressStore {
  public:
    // ~/.local/share/plinkard/, through Qt's standard paths, beside the user's levels.
    RecordFile();
    // The folder that holds record.db and, from earlier versions, progress.json.
    explicit RecordFile(QString folder);
    ~RecordFile() override;

    // Opens the store, unless it is open already or failed to open before.
    void Open();
    // What the user should be told about opening it, once: empty when all went well, or when it
    // was taken before.
    QString TakeProblem() { return std::exchange(problem_, {}); }
    // The open store, or null before Open or when it could not be opened.
    store::Store* store() { return store_.get(); }

    std::optional<std::vector<session::Win>> Wins(store::ChildId child) override;
    bool Keep(const store::Try& attempt, const std::optional<session::Win>& won) override;
    std::string Where() const override;

    // ~/.local/share/plinkard, where the record and the old progress file are.
    static QString DefaultFolder();

  private:
    // The wins of progress.json, into the store the first time it opens anywhere.
    void TakeOverProgressFile();

    QString folder_;
    std::unique_ptr<store::Store> store_;
    bool opened_ = false;
    QString problem_;
};

}  // namespace shell
