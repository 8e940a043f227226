// Names are compared as stored: the store keeps them unique, byte for byte.
#include "game/family/children.h"

#include <algorithm>

#include "game/family/faces.h"

namespace family {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// The length in bytes of the UTF-8 sequence that lead starts; 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// The number of characters in text, or -1 when it is not UTF-8 or holds a control character.
int CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || at + length > text.size()) return -1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return -1;
        }
        if (lead < 0x20 || lead == 0x7F) return -1;
        at += length;
    }
    return count;
}

// Spaces, tabs and the full-width space a Chinese keyboard types, at either end.
std::string_view Trimmed(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

}  // namespace

int FaceIndex(std::string_view key) {
    for (std::size_t k = 0; k < kFaces.size(); ++k) {
        if (kFaces[k].key == key) return static_cast<int>(k);
    }
    return 0;
}

std::string FaceFile(int index) {
    return "face_" + std::string(kFaces[static_cast<std::size_t>(index)].key) + ".png";
}

std::optional<std::string> CleanName(std::string_view typed) {
    typed = Trimmed(typed);
    const int characters = CountCharacters(typed);
    if (characters < 1 || characters > kLongestName) return std::nullopt;
    return std::string(typed);
}

std::string FreeFace(const std::vector<Child>& children) {
    for (std::size_t k = 0; k < kFaces.size(); ++k) {
        // A child with no picture yet shows the first face, so that one is taken too.
        const bool taken = std::any_of(children.begin(), children.end(), [&](const Child& c) {
            return FaceIndex(c.picture) == static_cast<int>(k);
        });
        if (!taken) return std::string(kFaces[k].key);
    }
    return std::string(kFaces[children.size() % kFaces.size()].key);
}

std::vector<Child> PickOrder(std::vector<Child> children, std::optional<std::int64_t> last) {
    const auto lastOne = std::find_if(children.begin(), children.end(),
                                      [&](const Child& c) { return last && c.id == *last; });
    if (lastOne != children.end()) std::rotate(children.begin(), lastOne, lastOne + 1);
    return children;
}

Start WhoPlays(ChildList& list, const std::optional<std::string>& named,
               std::optional<std::int64_t> last) {
    Start start;
    std::vector<Child> children = list.Children();
    if (named) {
        const std::optional<std::string> name = CleanName(*named);
        if (name) {
            for (const Child& child : children) {
                if (child.name == *name) {
                    start.child = child;
                    return start;
                }
            }
            start.child = list.Add(*name, FreeFace(children));
            if (start.child) return start;
            // The store would not take the child: play as someone rather than not at all.
            children = list.Children();
        }
        start.nameRefused = !name;
    }
    if (children.size() == 1) {
        start.child = children.front();
    } else if (children.size() > 1) {
        start.pickOrder = PickOrder(std::move(children), last);
    }
    return start;
}

}  // namespace family
