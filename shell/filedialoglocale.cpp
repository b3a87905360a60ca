#include "shell/filedialoglocale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace rdx {

namespace {

// The file system model of a dialog with its size and date columns written
// in the default locale.
class LocaleFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant shown = QIdentityProxyModel::data(index, role);
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || shown.toString().isEmpty())
            return shown;
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 2: // kind: Qt's own word for a folder is not translated
            return files->isDir(source) ? QVariant(QCoreApplication::translate("FileDialog", "Folder")) : shown;
        case 1: // size
            return files->isDir(source) ? shown : QVariant(QLocale().formattedDataSize(files->size(source)));
        case 3: // date modified
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            return shown;
        }
    }
};

class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(o);
        if (!dialog)
            return false;
        // Polish comes once, before the dialog is first shown.
        if (e->type() == QEvent::Polish && !dialog->proxyModel())
            dialog->setProxyModel(new LocaleFileModel(dialog));
        // The dialog restores its saved column widths as it is shown: after
        // that, size, kind and date become as wide as their texts, the name
        // taking the rest, and the places list as wide as its entries.
        if (e->type() == QEvent::Show) {
            if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
                QHeaderView *h = view->header();
                h->setStretchLastSection(false);
                h->setSectionResizeMode(0, QHeaderView::Stretch);
                for (int c = 1; c < 4; ++c)
                    h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
            }
            if (auto *places = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar")))
                places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4);
        }
        return false;
    }
};

} // namespace

void followDefaultLocaleInFileDialogs()
{
    static FileDialogWatcher *watcher = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (watcher || !app)
        return;
    watcher = new FileDialogWatcher(app);
    app->installEventFilter(watcher);
}

} // namespace rdx
