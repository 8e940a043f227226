// The last child is remembered by the computer, not by the record: it says whose picture comes
// first on this screen, not anything a child earned.
#include "game/shell/child_switcher.h"

#include "game/shell/picker_card.h"
#include "game/shell/qt_settings.h"
#include "game/store/child_book.h"

namespace shell {

namespace {

constexpr std::string_view kLastChildKey = "family/lastChild";

}  // namespace

ChildSwitcher::ChildSwitcher(QtSettings& settings, QWidget* board, QObject* parent)
    : QObject(parent), settings_(settings), picker_(new PickerCard(board)) {
    connect(picker_, &PickerCard::picked, this, [this](const family::Child& child) {
        picker_->hide();
        Play(child);
    });
}

ChildSwitcher::~ChildSwitcher() = default;

void ChildSwitcher::Open(const std::filesystem::path& record) {
    if (!book_) book_ = store::ChildBook::Open(record);
}

family::ChildList* ChildSwitcher::children() { return book_.get(); }

bool ChildSwitcher::hasChoice() const { return book_ && book_->Children().size() > 1; }

std::optional<std::int64_t> ChildSwitcher::Last() const {
    const qint64 last = settings_.Number(kLastChildKey, 0);
    return last > 0 ? std::optional<std::int64_t>(last) : std::nullopt;
}

void ChildSwitcher::Start(const std::optional<QString>& named) {
    if (!book_) return;
    const family::Start start = family::WhoPlays(
        *book_, named ? std::optional(named->toStdString()) : std::nullopt, Last());
    if (start.nameRefused) emit nameRefused(*named);
    if (start.child) {
        Play(*start.child);
    } else if (!start.pickOrder.empty()) {
        picker_->Open(start.pickOrder);
    }
}

void ChildSwitcher::AskWho() {
    if (!book_) return;
    picker_->Open(family::PickOrder(book_->Children(), child_ ? child_->id : Last().value_or(0)));
}

void ChildSwitcher::Reread() {
    if (!book_ || !child_) return;
    const std::vector<family::Child> children = book_->Children();
    for (const family::Child& child : children) {
        if (child.id == child_->id) {
            if (child != *child_) Play(child);
            return;
        }
    }
    // The child playing was removed: whoever is left plays, or is asked for.
    child_.reset();
    if (children.size() == 1) {
        Play(children.front());
    } else {
        picker_->Open(family::PickOrder(children, std::nullopt));
    }
}

void ChildSwitcher::SetScale(const Scale& scale) { picker_->SetScale(scale); }

void ChildSwitcher::Play(const family::Child& child) {
    child_ = child;
    // Written only when another child plays: the file is written safely, which waits for the
    // disk, and at start-up the greeting waits for this.
    if (settings_.Number(kLastChildKey, 0) != child.id)
        settings_.SetNumber(kLastChildKey, child.id);
    emit playing(child);
}

}  // namespace shell
