/*
 * Drives the handling of a set's forms from one constant table: the kind picks a row, and the row
 * gives the model class, the transfer map, the name for messages and the function that makes the
 * wrapper. Making a form first looks for a matching form without a wrapper, adds one to the
 * collection when none is found, and then goes through the same wrapping step as a form that was
 * already held. That step builds the wrapper, prepares it and runs the map, and undoes the wrapper
 * when any of this throws.
 */
#include "calc/transfer/wrappers/set_forms.h"

#include <array>
#include <string>

#include "calc/engine/form/forms.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "calc/transfer/wrappers/wrapper_objects.h"
#include "shared/exception.h"

namespace calc {

namespace {

// Indexed by TRodzajFormularzaZestawu.
const std::array<TOpisFormularzaZestawu, 21> kOpisyFormularzyZestawu = {{
    {"TPITSkala", "TransferPITSkala", "PIT-36/PIT-37", &NewDataTransferPITSkala},
    {"TPIT36L", "TransferPIT36L", "PIT-36L", &NewDataTransferPIT36L},
    {"TPIT38", "TransferPIT38", "PIT-38", &NewDataTransferPIT38},
    {"TPIT39", "TransferPIT39", "PIT-39", &NewDataTransferPIT39},
    {"TPIT28", "TransferPIT28", "PIT-28", &NewDataTransferPIT28},
    {"TPIT16A", "TransferPIT16A", "PIT-16A", &NewDataTransferPIT16A},
    {"TPIT19A", "TransferPIT19A", "PIT-19A", &NewDataTransferPIT19A},
    {"TPITCFC", "TransferPITCFC", "PIT-CFC", &NewDataTransferPITCFC},
    {"TZAP3", "TransferZAP3", "ZAP-3", &NewDataTransferZAP3},
    {"TNIP7", "TransferNIP7", "NIP-7", &NewDataTransferNIP7},
    {"TPITOP", "TransferPITOP", "PIT-OP", &NewDataTransferPITOP},
    {"TOSDP", "TransferOSDP", "OSDP", &NewDataTransferOSDP},
    {"TPITTPNew", "TransferPITTPNew", "PIT/TP", &NewDataTransferPITTPNew},
    {"TPIT11", "TransferPIT11", "PIT-11", &NewDataTransferPIT11},
    {"TPITR", "TransferPITR", "PIT-R", &NewDataTransferPITR},
    {"TPIT40A11A", "TransferPIT40A11A", "PIT-40A/11A", &NewDataTransferPIT40A11A},
    {"TPIT8C", "TransferPIT8C", "PIT-8C", &NewDataTransferPIT8C},
    {"", "TransferUPOA", "UPO-A", &NewDataTransferUPOA},
    {"", "TransferPITOPBIS", "PIT-OP bis", &NewDataTransferPITOPBIS},
    {"", "TransferPITWZ", "PIT-WZ", &NewDataTransferPITWZ},
    {"TZAP3Old", "TransferZAP3Old", "ZAP-3", &NewDataTransferZAP3Old},
}};

}  // namespace

// The enum's number is the row and is not checked, so the table and the enum must keep the same
// order and length: PIT38 has the value 2 and gets the third row, "TPIT38", and ZAP3Old has 20,
// the last of the 21.
const TOpisFormularzaZestawu& OpisFormularzaZestawu(TRodzajFormularzaZestawu ARodzaj) {
  return kOpisyFormularzyZestawu[static_cast<std::size_t>(ARodzaj)];
}

TFormularz* NieopakowanyFormularzZestawu(TCustomDataTransferSet& ASet,
                                         TRodzajFormularzaZestawu ARodzaj, TKogoDane AKogo,
                                         std::string_view AWersja) {
  const TOpisFormularzaZestawu& opis = OpisFormularzaZestawu(ARodzaj);
  // A kind without a model class has no form in the collection, so there is nothing to search for.
  if (opis.KlasaModelu.empty()) return nullptr;
  return ASet.UnwrappedForm(opis.KlasaModelu, [&](TFormularz& form) {
    // The person must match exactly, while an empty version accepts a form of whatever version.
    return form.GetKogoForm() == AKogo && (AWersja.empty() || form.Version() == AWersja);
  });
}

TDataTransferForm_* OpakujFormularzZestawu(
    TCustomDataTransferSet& ASet, TRodzajFormularzaZestawu ARodzaj, TFormularz* AForm,
    std::int32_t AIndex, const std::function<void(TDataTransferForm_&)>& APrzedMapa) {
  const TOpisFormularzaZestawu& opis = OpisFormularzaZestawu(ARodzaj);
  TDataTransferForm_* wrapper = opis.Utworz(&ASet, AForm, AIndex);
  TPodtrzymanieWrappera keep(wrapper);
  try {
    wrapper->SetToInitValues(true);
    // The hook runs before the map, so that what it sets on the wrapper is already in place when
    // the items are filled.
    if (APrzedMapa) APrzedMapa(*wrapper);
    UruchomMapeTransferu(opis.Mapa, AForm, wrapper);
  } catch (...) {
    // The wrapper ends unreferenced, and its form leaves the return with it
    // (unless the set keeps forms).
    keep.Zwolnij();
    // A reference taken and dropped at once ends a wrapper that nobody else holds. The hold has to
    // be given up first, or the wrapper would outlive this line.
    TObjectRef<TDataTransferForm>(wrapper).reset();
    throw;
  }
  return wrapper;
}

TDataTransferForm_* UtworzFormularzZestawu(
    TCustomDataTransferSet& ASet, TRodzajFormularzaZestawu ARodzaj, TKogoDane AKogo,
    std::int32_t AIndex, std::string_view AWersja,
    const std::function<void(TDataTransferForm_&)>& APrzedMapa) {
  const TOpisFormularzaZestawu& opis = OpisFormularzaZestawu(ARodzaj);
  TFormularz* form = nullptr;
  // Kinds without a model class skip this block: they need no collection, and their wrapper is
  // made with a null form.
  if (!opis.KlasaModelu.empty()) {
    TZestawFormularzy* collection = ASet.GetFormulDataList();
    if (collection == nullptr) return nullptr;
    // A form loaded with the return is the person's form of that kind; a
    // new one beside it would hide what the user saved.
    form = NieopakowanyFormularzZestawu(ASet, ARodzaj, AKogo, AWersja);
    if (form == nullptr) {
      // A refusal comes back as a null form, and its reason is read from the collection. For PIT38
      // the message begins "Nie można utworzyć formularza PIT-38: ".
      form = collection->AddForm(opis.KlasaModelu, AKogo);
      if (form == nullptr)
        throw vaxo::Exception("Nie można utworzyć formularza " + std::string(opis.Nazwa) + ": " +
                              collection->LastErrorMessage());
      // Only a new form is given the version; a reused one already matched it in the search.
      if (!AWersja.empty()) form->SetVersion(std::string(AWersja));
    }
  }
  return OpakujFormularzZestawu(ASet, ARodzaj, form, AIndex, APrzedMapa);
}

}  // namespace calc
