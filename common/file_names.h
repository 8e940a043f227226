// File names as bytes for the file system and as text for Qt, turned one into the other the same
// way in both programs, so that any name the file system allows opens, plays and saves.
//
// Qt's own conversion (QFile::encodeName and decodeName) reads names as UTF-8 and turns every
// byte that is not into U+FFFD, so a name such as the bytes 0xFF 0xFE comes back as another name
// that does not exist. Here such bytes are kept in the text as the lone surrogates U+DC80 to
// U+DCFF, one for each byte, and turned back into the very same bytes. Names in UTF-8 read and
// write exactly as Qt's conversion does.
#pragma once

#include <QString>
#include <filesystem>

namespace common {

// The file system's name for a text from NameOf, a dialog or the user.
std::filesystem::path PathOf(const QString& name);
// The text for a name from the file system; PathOf gives back its bytes unchanged.
QString NameOf(const std::filesystem::path& path);

// A path kept in one of our own files (recent files, recovery copies) as text: the name itself
// when it is UTF-8, otherwise "base64:" and its bytes in base 64 (as is a UTF-8 name that starts
// so), so that any name comes back byte for byte and the text stays readable JSON or INI.
QString StoredPath(const std::filesystem::path& path);
std::filesystem::path PathFromStored(const QString& stored);

}  // namespace common
