// Reading and changing the list beside a level, kept small: the list is a page of text.
#include "game/packmaker/list_file.h"

#include <variant>

#include "level/safe_file.h"

namespace packmaker {

namespace {

std::filesystem::path ListBeside(const std::filesystem::path& levelFile) {
    return levelFile.parent_path() / kListFileName;
}

}  // namespace

std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word) {
    const auto text = level::ReadWholeFile(ListBeside(levelFile), {.maxSize = kMaxListBytes});
    const auto* bytes = std::get_if<std::string>(&text);
    return bytes == nullptr ? std::string() : MeaningInList(*bytes, word);
}

std::optional<MeaningNotKept> KeepMeaning(const std::filesystem::path& levelFile,
                                          std::string_view word, std::string_view meaning) {
    if (word.empty()) return std::nullopt;
    const std::filesystem::path list = ListBeside(levelFile);
    const auto read = level::ReadWholeFile(list, {.maxSize = kMaxListBytes});
    const auto* old = std::get_if<std::string>(&read);
    if (old == nullptr && std::get<level::FileProblem>(read) != level::FileProblem::Missing) {
        // A list that cannot be read is never written over.
        const bool barred = std::get<level::FileProblem>(read) == level::FileProblem::CannotOpen;
        return MeaningNotKept{
            {}, std::make_error_code(barred ? std::errc::permission_denied : std::errc::io_error)};
    }
    const auto made = ListWithMeaning(old != nullptr ? *old : ListFileText({}), word, meaning);
    if (const auto* refused = std::get_if<MeaningRefused>(&made)) {
        return MeaningNotKept{*refused, {}};
    }
    const std::string& text = std::get<std::string>(made);
    if (old != nullptr ? text == *old : MeaningInList(text, word).empty()) return std::nullopt;
    // A list the teacher linked here on purpose is changed where it lies, as a level is.
    if (const std::error_code error =
            level::WriteFileAtomically(list, text, {.followLink = true})) {
        return MeaningNotKept{{}, error};
    }
    return std::nullopt;
}

}  // namespace packmaker
