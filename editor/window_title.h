// The editor's caption, and the window title that names the open file and marks unsaved changes.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace editor {

// "关卡编辑 - Lumastel V2.7": the window with no file, and the editor's messages.
QString ProgramCaption();
// With Qt's "[*]", which shows as "*" while the window is marked modified and as nothing else:
// "关卡编辑[*] - Lumastel V2.7" with no file, "关卡编辑 - NAME[*] - Lumastel V2.7" with one.
QString WindowTitle(const std::optional<std::filesystem::path>& file);

}  // namespace editor
