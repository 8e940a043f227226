// The levels won, kept in a small JSON file in the user's data folder.
#pragma once

#include <QString>

#include "game/session/progress.h"

namespace shell {

class ProgressFile : public session::ProgressStore {
  public:
    // ~/.local/share/plinkard/progress.json, through Qt's standard paths, beside the user's levels.
    ProgressFile();
    explicit ProgressFile(QString path);

    std::optional<std::vector<session::Win>> Load() override;
    // Replaces the file in one rename, so a crash or a full disk leaves the old one whole.
    bool Save(const std::vector<session::Win>& wins) override;
    std::string Where() const override;

  private:
    QString path_;
};

}  // namespace shell
