/*
 * Ties two annex contexts to the data object of their parent return and describes both to the
 * program as form modules. GetMainForm stores the copy index, finds out what kind of return the
 * parent is and asks that return's library interface for the annex, so a null result means there
 * is no matching annex to work on. DoFieldsOrder builds the movement order of the PIT/Z from the
 * parent's state, and the module reaches it through a hook, while the PIT/M module gives a fixed
 * order.
 */
#include "app/modules/forms/income/pitz_7.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITZ_7::GetMainForm(vaxo::IDataTransferSet*,
                                                                   TPolaFormulVaxoCalc* Parent,
                                                                   int Index) {
  // The index is stored before the guard, so a call that returns null still changes FIndexZal.
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  vaxo::IPtr<vaxo::IDataTransferPITZ> pitz;
  switch (RodzajZeznania(Parent)) {
    // The PIT-36 interface wants the person as well as the index, and the person comes from the
    // alias this copy was opened under; an alias that matches neither name gives no annex.
    case TRodzajZeznania::PIT36: {
      // One PIT/Z a person.
      const auto kto =
          OsobaWgAliasu(*this, QStringLiteral("PITZ"), QStringLiteral("PITZ_M"), Index);
      if (!kto) return nullptr;
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITZ(*kto, Index, true, &pitz);
      break;
    }
    // The PIT-36L call takes the index alone, with no person to look up.
    case TRodzajZeznania::PIT36L:
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITZ(Index, true, &pitz);
      break;
    default:
      break;
  }
  return pitz;
}

QStringList TPolaFormulPITZ_7::DoFieldsOrder() {
  QStringList keys{QStringLiteral("2A072A36-3D83-416d-BD43-68E68BDBD86D")};
  const TRodzajZeznania rodzaj = RodzajZeznania(ParentCalc());
  if (rodzaj == TRodzajZeznania::PIT36L) return keys;
  // On a PIT-36 the exempt activity stands in the return's own part, not
  // in its part for the special-zone PIT-36S alone.
  bool dzialalnosc = true;
  // With PIT-36 crossed out and PIT-36S not, the flag turns false and the order has two keys; with
  // both or neither crossed out it stays true and there are three.
  if (rodzaj == TRodzajZeznania::PIT36)
    dzialalnosc =
        !LogicznyZeznania(*this, QStringLiteral("PIT36.PIT36PIT37.SkresleniePIT36.Logiczny")) ||
        LogicznyZeznania(*this, QStringLiteral("PIT36.PIT36PIT37.SkresleniePIT36S.Logiczny"));
  if (dzialalnosc) keys << QStringLiteral("EFA45FD4-F5EC-43da-84EB-0828B2949C1E");
  keys << QStringLiteral("E13F72A2-411F-4588-92A8-5057297EA0B8");
  return keys;
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITM_7C::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  // A PIT/M hangs only on a PIT-36.
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  const auto skala = form.As<vaxo::IDataTransferPITSkala>();
  const auto kto =
      OsobaWgAliasu(*this, QStringLiteral("PITM_Z%n"), QStringLiteral("PITM_M_Z%n"), Index);
  // Both pointers are dereferenced just below, so a parent without the PIT-36 interface or an
  // unmatched alias has to leave here.
  if (!skala || !kto) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPITM> pitm;
  skala->GetDataTransferPITM(*kto, Index, true, &pitm);
  return pitm;
}

const TFormModule* PitZ7Module() {
  // A function-local static is built on the first call and lives until the program ends, so
  // callers may keep the returned pointer.
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITZ_7", "PITZ_7", "PITZ", u"PIT/Z(6)(za 2017)",
                u"PIT/Z(6)(za 2017) Informacja o wysokości dochodu (straty) z pozarolniczej "
                u"działalności gospodarczej, prowadzonej przez podatników korzystających ze "
                u"zwolnienia na podstawie art.44 ust.7a  ustawy",
                u"Podatek dochodowy - PIT\\Załączniki", 62, nullptr),
      {[] { return std::make_unique<TPolaFormulPITZ_7>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         if (JestPozycja(nr,
                         QStringLiteral("PITZ.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")))
           PokazBezKresek(c, nr);
       },
       // Surname and first name.
       [](TPITFormulCalc& c) {
         return QStringLiteral("PIT/Z ") + c.GetTekst(3) + u' ' + c.GetTekst(4);
       },
       {},
       [](TPolaFormulVaxoCalc& c) {
         // The hook receives the base context, and a context of another class gets an empty order
         // instead of a bad cast.
         auto* pitz = dynamic_cast<TPolaFormulPITZ_7*>(&c);
         return pitz ? pitz->DoFieldsOrder() : QStringList();
       },
       {}});
  return &module;
}

const TFormModule* PitM7CModule() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITM_7C", "PITM_7C", "PITM", u"PIT/M(7)(za 2017)",
                u"PIT/M(7)(za 2017) Informacja o dochodach małoletnich dzieci, podlegających "
                u"łącznemu opodatkowaniu z dochodami rodziców w roku podatkowym",
                u"Podatek dochodowy - PIT\\Załączniki", 72, nullptr),
      {[] { return std::make_unique<TPolaFormulPITM_7C>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         if (JestPozycja(nr,
                         QStringLiteral("PITM.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")))
           PokazNIPBezKresek(c, nr);
       },
       {},
       {},
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("10C76917-B6D1-4d45-AE13-E90921772AFA")};
       },
       {}});
  return &module;
}

}  // namespace app
