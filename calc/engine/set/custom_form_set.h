#pragma once
// The engine's view of a set of forms: the root of a return's node tree with
// its settlement kind and the switches the host turns on and off (all off
// here). The set of the library's tax year, which knows the return models,
// derives from it in calc/forms/set/form_set.h.
#include <memory>
#include <string>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/application_type.h"
#include "calc/engine/set/form_set_queries.h"

namespace calc {

class TCustomRodzajRozliczenia;
class TGlobalSettings;

// LastError codes of AddForm.
inline constexpr int kOdmowaBrakPrzeznaczenia = 1;
inline constexpr int kOdmowaRodzajRozliczenia = 2;
inline constexpr int kOdmowaJedenFormularz = 3;
inline constexpr int kOdmowaBrakModelu = 4;

inline constexpr const char* kBrakPrzeznaczeniaFormularza =
    "Informacja o przeznaczeniu formularza wymagana!";
inline constexpr const char* kNiedozwoloneFormularzeMalzonka =
    "Niedozwolone tworzenie formularzy małżonka w rozliczeniu tego rodzaju";
inline constexpr const char* kJedenFormularzTegoTypu =
    "W rozliczeniu może istnieć tylko jeden formularz tego typu dla danego podatnika";
inline constexpr const char* kJedenFormularzPodatnikJakoMalzonek =
    "W rozliczeniu może istnieć tylko jeden formularz tego typu dla danego podatnika, podatnik "
    "ten występuje już jako małżonek na formularzu małżonka";

class TCustomZestawFormularzy : public TKogoDaneNode<TFormulDataList>, public TFormSetQueries {
  VAXO_NODE_CLASS(TCustomZestawFormularzy, TFormulDataList)

 public:
  ~TCustomZestawFormularzy() override;
  TNodeKind NodeKind() const override { return TNodeKind::nkZestawFormularzy; }

  // The settlement-kind option group, made by the set of the tax year.
  TCustomRodzajRozliczenia* RodzajRozliczenia = nullptr;

  // ---- Virtual operations added by the set, in slot order ----
  // Readers answer false and writers do nothing here.
  virtual bool AsystentAktywny() { return false; }
  virtual bool BuforDanychIdentyfikacyjnychAktywny() { return false; }
  bool KomunikatyDanychIdentyfikacyjnychAktywne() override { return false; }
  virtual bool KomunikatyNaZakladcePodsumowaniaAktywne() { return false; }
  virtual void SetBuforDanychIdentyfikacyjnychAktywny(bool) {}
  virtual void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool) {}
  virtual void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool) {}
  virtual void SetAsystentAktywny(bool) {}

  // The host of the library (the program or the assistant).
  TApplicationType ApplicationType() const { return calc::ApplicationType(); }

  // The first chosen item of the settlement-kind group, in item order;
  // rroUndefined when none is chosen. Reading it links the reader to the
  // group, so a calculation that depends on the kind runs again when the
  // kind changes.
  TEnumRodzajRozliczenia _RodzajRozliczenia() override;
  bool _IsRodzajRozliczenia(TEnumRodzajRozliczenia pRodzajRozliczenia) {
    return _RodzajRozliczenia() == pRodzajRozliczenia;
  }
  void FormularzDodany(TFormularz*) override {}

 protected:
  TCustomZestawFormularzy(std::unique_ptr<TGlobalSettings> ASettings, const std::string& ACaption,
                          bool AEnabled);
};

}  // namespace calc
