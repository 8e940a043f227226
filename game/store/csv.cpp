// A field is quoted only when it must be: when it holds a comma, a quote or a line break.
#include "game/store/csv.h"

#include <string>
#include <string_view>

namespace store {

namespace {

void Field(std::ostream& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (const char c : text) {
        if (c == '"') out << '"';
        out << c;
    }
    out << '"';
}

}  // namespace

void WriteCsv(std::ostream& out, const std::vector<TryRow>& rows) {
    out << "child,time,pack,level,word,result,seconds,moves,undos,hints,wrong_checks\n";
    for (const TryRow& row : rows) {
        const Try& a = row.attempt;
        for (std::string_view text :
             {std::string_view(row.child), std::string_view(a.time), std::string_view(a.pack),
              std::string_view(a.level), std::string_view(a.word), ResultName(a.result)}) {
            Field(out, text);
            out << ',';
        }
        out << a.seconds << ',' << a.moves << ',' << a.undos << ',' << a.hints << ','
            << a.wrongChecks << "\n";
    }
}

}  // namespace store
