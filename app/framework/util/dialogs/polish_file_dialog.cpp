/*
 * Lays a proxy over the model of Qt's file dialog that rewrites the size and date columns in the
 * default QLocale and passes other data through. PrepareProgramDialog installs it after switching
 * the dialog away from the native one.
 */
#include "app/framework/util/dialogs/polish_file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace app {
namespace {

// The columns of the file dialog's model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class TLocalFileDetails : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn))
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn)
          return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // Folders have no size to format and fall through to the source model's own text.
        if (!files->isDir(source)) return QLocale().formattedDataSize(files->size(source));
      }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void PrepareProgramDialog(QDialog& dialog) {
  auto* files = qobject_cast<QFileDialog*>(&dialog);
  // A proxy that is already set stays, so a second call for the same dialog changes nothing.
  if (files == nullptr || files->proxyModel() != nullptr) return;
  // Only the program's own dialog lets its model be shown through another.
  files->setOption(QFileDialog::DontUseNativeDialog, true);
  files->setProxyModel(new TLocalFileDetails(files));
}

}  // namespace app
