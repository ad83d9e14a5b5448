/*
 * Connects the foreign-income annex to four kinds of parent return and chooses which of its parts
 * the cursor visits. GetMainForm and DoFieldsOrder both switch on the kind of the parent: the
 * first to pick the library interface that hands out the annex, the second to pick the keys of the
 * parts that belong to that return. The module at the end wires both into the program together
 * with formatting, the caption and the country list, and asks for the movement order anew before a
 * whole calculation pass.
 */
#include "app/modules/forms/income/pitzg_6.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

const QString kPitZGSkreslenie36 = QStringLiteral("PIT36.PIT36PIT37.SkresleniePIT36.Logiczny");

}  // namespace

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITZG_6::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  // Stored ahead of the guard, so FIndexZal changes even when the result is null.
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  vaxo::IPtr<vaxo::IDataTransferPITZG> pitzg;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36: {
      // On a PIT-36 the copy belongs to one person, read from the numbered alias; without a match
      // there is nobody to ask the annex for.
      const auto kto =
          OsobaWgAliasu(*this, QStringLiteral("PITZG_Z%n"), QStringLiteral("PITZG_M_Z%n"), Index);
      if (!kto) return nullptr;
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITZG(*kto, Index, true, &pitzg);
      break;
    }
    // This return and the two below have one person's annexes, so the index alone picks the copy.
    case TRodzajZeznania::PIT38:
      if (const auto pit38 = form.As<vaxo::IDataTransferPIT38>())
        pit38->GetDataTransferPITZG(Index, true, &pitzg);
      break;
    case TRodzajZeznania::PIT39:
      if (const auto pit39 = form.As<vaxo::IDataTransferPIT39>())
        pit39->GetDataTransferPITZG(Index, true, &pitzg);
      break;
    case TRodzajZeznania::PIT36L:
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITZG(Index, true, &pitzg);
      break;
    // Kinds without a case, PIT-37 among them, leave the pointer null.
    default:
      break;
  }
  return pitzg;
}

QStringList TPolaFormulPITZG_6::DoFieldsOrder() {
  QStringList keys{QStringLiteral("BAAC3EDE-E06D-4034-B0D5-92EE7F04CD52")};
  TPolaFormulVaxoCalc* owner = ParentCalc();
  // Without a parent the order is just the common first key.
  if (!owner) return keys;
  switch (RodzajZeznania(owner)) {
    case TRodzajZeznania::PIT36L:
      keys << QStringLiteral("5F43AD2A-2233-42e2-9993-202045091186");
      break;
    case TRodzajZeznania::PIT38:
      keys << QStringLiteral("DB62BAE3-6349-4f20-B837-8DD94B83D47F");
      break;
    case TRodzajZeznania::PIT39:
      keys << QStringLiteral("B81A7AFA-8A3E-4123-BE70-5AC09AAAE14C");
      break;
    case TRodzajZeznania::PIT36:
    case TRodzajZeznania::PIT37: {
      // A PIT-36 whose own box is crossed out carries only the business
      // income of art. 27 ust. 8 from abroad.
      const bool skreslony = RodzajZeznania(owner) == TRodzajZeznania::PIT36 &&
                             LogicznyZeznania(*this, kPitZGSkreslenie36);
      // The keys are appended in visiting order, so the two tests of the same flag cannot be
      // merged. A PIT-36 with its box crossed out gives three keys in all, counting the common
      // one, and otherwise five. A PIT-37 gives five as well, since the box is not read for it.
      if (!skreslony) keys << QStringLiteral("55176962-1761-48ca-8D40-049AA4233A0F");
      keys << QStringLiteral("6DEFBB96-6B62-4aed-9408-80BBA8FF26A3");
      if (!skreslony) keys << QStringLiteral("8C786164-D765-4d5b-B7D5-F1A1F4BAFBC6");
      keys << QStringLiteral("F626AEC5-D3D9-44b7-B5C4-5948530DF1C4");
      break;
    }
    default:
      break;
  }
  return keys;
}

const TFormModule* PitZG6Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITZG_6", "PITZG_6", "PITZG", u"PIT/ZG(5)(za 2017)",
                u"PIT/ZG(5)(za 2017) Informacja o wysokości dochodów z zagranicy i zapłaconym "
                u"podatku",
                u"Podatek dochodowy - PIT\\Załączniki", 53, u"PIT/ZG"),
      {[] { return std::make_unique<TPolaFormulPITZG_6>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         if (JestPozycja(nr,
                         QStringLiteral("PITZG.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")))
           PokazNIPBezKresek(c, nr);
       },
       // Surname and first name.
       [](TPITFormulCalc& c) {
         return QStringLiteral("PIT/ZG - ") + c.GetTekst(3) + u' ' + c.GetTekst(4);
       },
       [](TPITFormulCalc& c, std::uint16_t nr) {
         // The country field alone is offered a list; other fields answer that they have none.
         return JestPozycja(nr, QStringLiteral("PITZG.PITZG_Panstwo.Tekst")) ? ListaPanstw(c, true)
                                                                             : BezListy(c);
       },
       [](TPolaFormulVaxoCalc& c) {
         auto* pitzg = dynamic_cast<TPolaFormulPITZG_6*>(&c);
         return pitzg ? pitzg->DoFieldsOrder() : QStringList();
       },
       // The movement follows the main return's state before a whole pass.
       [](TPolaFormulVaxoCalc& c, std::uint16_t nr) {
         // Field number 0 stands for the whole pass, so calculating a single field does not
         // rebuild the order.
         if (nr == 0) c.ZmianaKolPoruszania();
       }});
  return &module;
}

}  // namespace app
