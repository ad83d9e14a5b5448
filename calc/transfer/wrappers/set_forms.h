#pragma once
// The forms a set hands out itself: main returns, information returns and
// the pages of the set (receipts, PIT-OP bis, PIT-WZ). Making one adds the
// form of the kind's model to the set's form collection (by class name,
// through the registry of form kinds) and makes its wrapper with the set as
// parent.
#include <cstdint>
#include <functional>
#include <string_view>

#include "calc/engine/form/whose_data.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"

namespace calc {

class TCustomDataTransferSet;

enum class TRodzajFormularzaZestawu : std::uint8_t {
  PITSkala,
  PIT36L,
  PIT38,
  PIT39,
  PIT28,
  PIT16A,
  PIT19A,
  PITCFC,
  ZAP3,
  NIP7,
  PITOP,
  OSDP,
  PITTPNew,
  PIT11,
  PITR,
  PIT40A11A,
  PIT8C,
  UPOA,
  PITOPBIS,
  PITWZ,
  // The ZAP-3 of the edition before the year's (the 2017 library only).
  ZAP3Old,
};

struct TOpisFormularzaZestawu {
  // The model's class; empty for a page without calculation form.
  std::string_view KlasaModelu;
  std::string_view Mapa;
  // The form's name in messages.
  std::string_view Nazwa;
  TDataTransferForm_* (*Utworz)(TWrapperParent AParent, TFormularz* AForm, std::int32_t AIndex);
};

const TOpisFormularzaZestawu& OpisFormularzaZestawu(TRodzajFormularzaZestawu ARodzaj);

// A form of the kind for the person (and of the version, when given) that
// the set's collection holds but no wrapper of the set wraps: one loaded with
// the return from a saved tree. nullptr when there is none.
TFormularz* NieopakowanyFormularzZestawu(TCustomDataTransferSet& ASet,
                                         TRodzajFormularzaZestawu ARodzaj, TKogoDane AKogo,
                                         std::string_view AWersja = {});

// Makes the wrapper of a form the collection already holds, as
// UtworzFormularzZestawu does for a new one.
TDataTransferForm_* OpakujFormularzZestawu(
    TCustomDataTransferSet& ASet, TRodzajFormularzaZestawu ARodzaj, TFormularz* AForm,
    std::int32_t AIndex = 0, const std::function<void(TDataTransferForm_&)>& APrzedMapa = {});

// Adds the kind's form for the person to the set's collection (AWersja, when
// given, becomes its version text) and makes its wrapper with the set as
// parent and AIndex as its index; the wrapper is switched to initial values,
// APrzedMapa (when given) runs on it, and the kind's transfer map fills it.
// A form of the kind that the collection holds without a wrapper (loaded
// from a saved tree) is wrapped instead of adding a new one.
// Answers nullptr when the set has no form collection. A form the collection
// refuses (a kind without model, a person the settlement does not allow,
// one form of that kind too many) throws vaxo::Exception naming the form
// and the reason; so does a failing map, after which neither the wrapper
// nor its form remain.
TDataTransferForm_* UtworzFormularzZestawu(
    TCustomDataTransferSet& ASet, TRodzajFormularzaZestawu ARodzaj, TKogoDane AKogo,
    std::int32_t AIndex = 0, std::string_view AWersja = {},
    const std::function<void(TDataTransferForm_&)>& APrzedMapa = {});

}  // namespace calc
