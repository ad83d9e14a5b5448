#include "app/document/data/formul_data.h"

#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/lists/formul_data_list.h"

namespace app {

TFormulData::TFormulData() : FFieldList(std::make_unique<TFormulFieldList>()) {}

TFormulData::~TFormulData() {
  if (FFormulDataList) FFormulDataList->RemoveData(this);
  FFieldList->DestroyFields();
}

void TFormulData::DoJestZapisDoPola(TFormulField& Field, bool ChangedValue) {
  if (FOnJestZapisDoPola) FOnJestZapisDoPola(Field, ChangedValue);
}

}  // namespace app
