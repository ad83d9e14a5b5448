/*
 * Registers the statement of reasons for a correction and binds it to the main return it belongs
 * to. The module creates the context, formats the two identifiers and describes the form; the
 * context fetches its library form through the parent return. The parent also decides the movement
 * order, because a joint return brings in the spouse's blocks.
 */
#include "app/modules/forms/receipts/orzu_2b.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/forms/receipts/receipt_parents.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

class TOrZU2BModule : public TAnnexModule {
 public:
  TOrZU2BModule()
      : TAnnexModule(Tozsamosc("ORZU_2B", "Orzu_2B", "ORZU", u"ORD-ZU(3)",
                               u"ORD-ZU(3) Uzasadnienie przyczyn korekty deklaracji", u"Pozostałe",
                               22, u"ORD-ZU")) {}

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulORDZU_2B>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul) return;
    // Set for every position, before the identifier pass runs.
    polaFormul->SetOrgValue(true);
    // Both persons' identifiers.
    if (nrPola == 1 || nrPola == 2)
      PokazBezKresekWlasnyPrzebieg(*polaFormul, nrPola, nrPolaZmienianego);
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    switch (Nr) {
      case ir_DefCaption:
        // A description needs the texts of a filled form, so without a context the answer is
        // empty.
        if (!PolaFormul) return TInfoAnswer();
        // Full name or surname, then short name or first name.
        return Opis(*PolaFormul, QStringLiteral("ORD-ZU- ") + PolaFormul->GetTekst(5) + u' ' +
                                     PolaFormul->GetTekst(6));
      case ir_RefreshModuleVars:
        return TInfoAnswer();
      default:
        // This calls TFormModule directly and so passes over the Info of TAnnexModule, the
        // immediate base.
        return TFormModule::Info(Nr, PolaFormul, NrPola);
    }
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    // A context of another class has no order of its own here and gets an empty list.
    auto* calc = dynamic_cast<TPolaFormulORDZU_2B*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }
};

}  // namespace

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulORDZU_2B::GetMainForm(vaxo::IDataTransferSet*,
                                                                     TPolaFormulVaxoCalc* Parent,
                                                                     int Index) {
  return ZalacznikZeznania(Parent, Index, TRodzajZalacznikaZeznania::ORDZU);
}

// The kind of the parent picks the first word of the path, since PIT-36 and PIT-37 hold the same
// choice under different roots. For PIT-36 the path starts "PIT36.PIT36PIT37.", for PIT-37
// "PIT37.PIT36PIT37.". Any other kind answers false before the parent's form is touched.
bool TPolaFormulORDZU_2B::ZMalzonkiem() {
  TPolaFormulVaxoCalc* owner = ParentCalc();
  const char* pierwsze = nullptr;
  switch (RodzajZeznania(owner)) {
    case TRodzajZeznania::PIT36:
      pierwsze = "PIT36";
      break;
    case TRodzajZeznania::PIT37:
      pierwsze = "PIT37";
      break;
    default:
      return false;
  }
  const vaxo::IPtr<vaxo::IDataTransferForm> form = owner->MainForm();
  const auto sposob = [&](const char* ogon) {
    return GetAsBoolByAnalytic(form.get(),
                               QLatin1String(pierwsze) +
                                   QStringLiteral(".PIT36PIT37.PIT36PIT37_SposOpodatkowania.") +
                                   QLatin1String(ogon));
  };
  // Either box is enough: joint taxation with a living spouse or with a deceased one.
  return sposob("OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny") ||
         sposob("OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny");
}

// The blocks must stay in this sequence. Without a spouse there are three keys; with one there are
// five, the spouse's standing second and fourth, each after a block that is present in both cases.
QStringList TPolaFormulORDZU_2B::DoFieldsOrder() {
  const bool j = ZMalzonkiem();
  QStringList keys{QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724")};
  if (j) keys << QStringLiteral("CA91CB3F-DCC3-48ab-A671-194325EFBCF8");
  keys << QStringLiteral("4797C817-A059-417c-B514-D3F0B1FEF422");
  if (j) keys << QStringLiteral("2C079970-F800-4974-959C-2A4223830B74");
  keys << QStringLiteral("9640F5D8-8875-4a8d-B4AD-C38DB6AB16CE");
  return keys;
}

// The module is built on the first call and lives until the program ends, so callers may keep the
// pointer and must not delete it.
const TFormModule* OrZU2BModule() {
  static const TOrZU2BModule module;
  return &module;
}

}  // namespace app
