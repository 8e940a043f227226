// Loads each face from its file once; a missing file stops the generator instead of letting
// fontconfig substitute something that would change every picture.
#include "tools/artgen/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace artgen {
namespace {

// addApplicationFont gives -1 when the file can't be loaded, and then the family list is empty. So
// both a missing file and a file without the wanted family end the program with status 1.
QString FamilyFrom(const char* file, const QString& wanted) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const QString& family : families) {
        if (family == wanted) return family;
    }
    std::fprintf(stderr, "artgen: font file %s does not hold %s\n", file, qPrintable(wanted));
    std::exit(1);
}

// A pixel size rather than a point size, with hinting off, keeps the glyph shapes independent of
// the screen's resolution.
QFont Make(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont LetterFont(int pixelSize) {
    // As a function-local static the file is registered only on the first call; later calls reuse
    // the family name.
    static const QString family =
        FamilyFrom("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans");
    return Make(family, pixelSize, true);
}

QFont ChineseSerifFont(int pixelSize) {
    static const QString family =
        FamilyFrom("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC");
    return Make(family, pixelSize, true);
}

QFont ChineseSansFont(int pixelSize) {
    static const QString family =
        FamilyFrom("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC");
    return Make(family, pixelSize, true);
}

}  // namespace artgen
