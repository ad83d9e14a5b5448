/*
 * Two receipt forms with different needs. UPO-A has a context tied to the main return: its library
 * form comes from the parent, and the calculation first copies the parent's e-filing status into
 * it. UPO-B creates no context and calculates nothing. Both describe themselves by the text of
 * position 23 and answer the remaining requests from their identity.
 */
#include "app/modules/forms/receipts/upoa_4.h"

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/forms/receipts/receipt_parents.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

// The receipt's position of the taxpayer's name.
const QString kUpoImieNazwisko = QStringLiteral("23");

// The receipts' own answers: the description names the taxpayer; the
// positions are the library's to fill, so there is no movement order and
// no sub-field table.
TInfoAnswer UpoInfo(std::uint8_t Nr, TPITFormulCalc* PolaFormul, const char* Naglowek) {
  // The callers also send the movement-order and sub-field requests here, and these end in the
  // empty answer.
  if (Nr != ir_DefCaption || !PolaFormul) return TInfoAnswer();
  return Opis(*PolaFormul, QLatin1String(Naglowek) + PolaFormul->GetTekst(23));
}

class TUpoA4Module : public TFormModule {
 public:
  TUpoA4Module()
      : TFormModule(Tozsamosc("UPOA_4", "UPOA_4", "UPO", u"UPOA(4)",
                              u"UPOA(4) Urzędowe poświadczenie odbioru dokumentu elektronicznego",
                              u"Pozostałe", 10, u"UPO-A")) {}

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulUPOA_4>();
  }

  void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                  TPITFormulCalc* PolaFormul) const override {
    // A null or foreign context gives null here; the data transfer is then skipped while the
    // general calculation still runs.
    auto* calc = dynamic_cast<TPolaFormulUPOA_4*>(PolaFormul);
    // Only a call for position 0 hands the data over, and it does so before the general
    // calculation so that this works on the current receipt.
    if (calc && NrPola == 0) calc->PrzekazDaneUPO();
    TFormModule::Obliczenia(NrPola, NrPolaZmienianego, PolaFormul);
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul, std::uint16_t) const override {
    // These three requests are caught before IdentityAnswer, which handles whatever else is asked.
    if (Nr == ir_DefCaption || Nr == ir_KolPor || Nr == ir_TabPodpol)
      return UpoInfo(Nr, PolaFormul, "UPO-A - ");
    return IdentityAnswer(Nr);
  }
};

// The second receipt: its forms get the plain context and stay as their
// documents hold them.
class TUpoB4Module : public TFormModule {
 public:
  TUpoB4Module()
      : TFormModule(Tozsamosc("UPOB_4", "UPOB_4", "UPO", u"UPOB(4)",
                              u"UPOB(4) Urzędowe poświadczenie odbioru dokumentu elektronicznego",
                              u"Pozostałe", 10, u"UPO-B")) {}

  // The false answer goes together with the null result of NewCalc; a change to one needs the
  // other.
  bool HasOwnClass() const override { return false; }
  bool HasFieldEvents() const override { return false; }
  std::unique_ptr<TPITFormulCalc> NewCalc() const override { return nullptr; }

  // Left empty on purpose of the override: the base calculation must not run on a form without its
  // own context.
  void Obliczenia(std::uint16_t, std::uint16_t, TPITFormulCalc*) const override {}

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul, std::uint16_t) const override {
    if (Nr == ir_DefCaption || Nr == ir_KolPor || Nr == ir_TabPodpol)
      return UpoInfo(Nr, PolaFormul, "UPO-B - ");
    return IdentityAnswer(Nr);
  }
};

}  // namespace

// It replaces the inherited linking without calling it, and only marks fields. The scan does not
// stop at the first hit, so the mark reaches each field with the symbol 23 if the form has
// several.
void TPolaFormulUPOA_4::CreateLinks() {
  TFormulData* doc = FormulData();
  if (!doc) return;
  const TFormulFieldList& fields = doc->FieldList();
  for (int i = 0; i < fields.Count(); ++i)
    if (TFormulField* f = fields.GetFormulField(i); f && f->Symbol() == kUpoImieNazwisko)
      f->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulUPOA_4::GetMainForm(vaxo::IDataTransferSet*,
                                                                   TPolaFormulVaxoCalc* Parent,
                                                                   int Index) {
  // The set is not used; the receipt is found through the parent return alone.
  return ZalacznikZeznania(Parent, Index, TRodzajZalacznikaZeznania::UPOA);
}

// Reads the status text from the parent's context and writes it to the item "UPOA.UpoData" of this
// form. If the item is not found, nothing is written.
void TPolaFormulUPOA_4::PrzekazDaneUPO() {
  TPolaFormulVaxoCalc* parent = ParentCalc();
  // A receipt always belongs to a main return; alone it has no data to show.
  if (!parent) return;
  const QString status = parent->Text(QStringLiteral("eDeklaracje_Status"));
  if (const vaxo::IPtr<vaxo::IDataTransferItem> item =
          FindItemByAnalytic(QStringLiteral("UPOA.UpoData"), false))
    item->SetAsString(status.toStdString());
}

// One shared instance, built on first use; the caller does not own it.
const TFormModule* UpoA4Module() {
  static const TUpoA4Module module;
  return &module;
}

const TFormModule* UpoB4Module() {
  static const TUpoB4Module module;
  return &module;
}

}  // namespace app
