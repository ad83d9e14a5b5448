#include "app/windows/pit_window.h"

#include <QFileInfo>

#include "app/framework/util/dialog_service.h"
#include "app/framework/windows/form_placement.h"
#include "app/windows/document/formul_window.h"

namespace app {

QString ApplicationTitle() {
  return QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok");
}

TForm_PITWindow::TForm_PITWindow(QWidget* parent) : TForm_FormWindow(parent) {
  setWindowTitle(ApplicationTitle());
  resize(1024, 768);
  FormStorage1->SetIniSection(QStringLiteral("MainForm\\"));
  FormStorage1->SetOptions(fpPosition);
  FormStorage1->Loaded();
}

void TForm_PITWindow::LoadFormul(const QString& AFileName) {
  if (!QFileInfo(AFileName).isFile()) {
    DialogService().MessageBox(this, QStringLiteral("Nie znaleziono pliku: %1!").arg(AFileName),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    return;
  }
  FormulWindowFrame->OpenDoc(AFileName, false, nullptr, false, true, false, false);
  UpdateCaption();
}

}  // namespace app
