#include "app/windows/pit_window.h"

#include "app/framework/settings/apli_params.h"
#include "app/framework/windows/form_placement.h"

namespace app {

QString ApplicationTitle() {
  return QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok");
}

TForm_PITWindow::TForm_PITWindow(QWidget* parent) : TOrvexMainForm(parent) {
  setWindowTitle(ApplicationTitle());
  resize(1024, 768);
  FormStorage1 = new TFormStorage(this);
  FormStorage1->SetUseRegistry(true);
  FormStorage1->SetIniSection(QStringLiteral("MainForm\\"));
  FormStorage1->SetOptions(fpPosition);
  FormStorage1->Loaded();
  // Window placements always go to the registry, below the settings' root.
  FormStorage1->SetIniFileName(GetApliParams()->RootName());
}

}  // namespace app
