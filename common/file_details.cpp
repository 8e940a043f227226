// A proxy over the dialog's file model that writes size, type and date by the program's locale.
#include "common/file_details.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace common {

namespace {

// The columns of QFileSystemModel.
enum Column { kName, kSize, kType, kDate };

class ChineseDetails : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the display text of the size, type and date columns is rewritten; the name column,
        // every other role, and a source model that is not a QFileSystemModel all pass through
        // unchanged.
        if (role != Qt::DisplayRole || files == nullptr || index.column() == kName) {
            return QIdentityProxyModel::data(index, role);
        }
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
            case kSize:
                // Folders fall through to the source's own size text.
                if (info.isDir()) break;
                return QLocale().formattedDataSize(info.size());
            case kType:
                if (info.isDir()) return QStringLiteral("文件夹");
                // Files keep the source model's own type description.
                break;
            case kDate: return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void ShowFileDetailsInChinese(QFileDialog& dialog) {
    // The dialog is the proxy's parent, so the proxy is deleted along with the dialog.
    dialog.setProxyModel(new ChineseDetails(&dialog));
}

}  // namespace common
