// Building the editor's window title.
#include "editor/window_title.h"

#include "common/file_names.h"
#include "plinkard/version.h"

namespace editor {

namespace {

const QString kEditorName = QStringLiteral("关卡编辑");
const QString kProductAndVersion = QStringLiteral("Lumastel V" PLINKARD_VERSION);

}  // namespace

QString ProgramCaption() { return kEditorName + QStringLiteral(" - ") + kProductAndVersion; }

QString WindowTitle(const std::optional<std::filesystem::path>& file) {
    if (!file) return kEditorName + QStringLiteral("[*] - ") + kProductAndVersion;
    // Qt reads "[*][*]" as a "[*]" that is part of the text.
    QString name = common::NameOf(file->filename());
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return kEditorName + QStringLiteral(" - ") + name + QStringLiteral("[*] - ") +
           kProductAndVersion;
}

}  // namespace editor
