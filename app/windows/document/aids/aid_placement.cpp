/*
 * Builds a placement store for a window, files it under a settings section ending in a backslash,
 * and narrows what is kept to the location when the size is unwanted.
 */
#include "app/windows/document/aids/aid_placement.h"

#include "app/framework/settings/apli_params.h"

namespace app {

TFormPlacement* KeepAidPlacement(QWidget* form, const QString& name, bool withSize) {
  auto* placement = new TFormPlacement(form);
  placement->setObjectName(QStringLiteral("FormPlacement1"));
  placement->SetUseRegistry(true);
  if (TApliParams* params = GetApliParams()) placement->SetIniFileName(params->RootName());
  placement->SetIniSection(name + u'\\');
  placement->SetOptions(fpPosition);
  if (!withSize) placement->SetStoreOptions(keeper::fpLocation);
  return placement;
}

}  // namespace app
