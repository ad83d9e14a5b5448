/*
 * Three report forms: SPR/MT OF, PIT/TP and PIT/MIT. Each has a context class that obtains its
 * library form and a module put together from small functions for formatting, description, lists
 * and movement order. SPR/MT OF and PIT/MIT are annexes, fetched from the parent return according
 * to its kind. PIT/TP is asked of the set itself and depends on no parent.
 */
#include "app/modules/forms/reports/report_modules.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/year/country_tables.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

constexpr const char16_t* kRaportyFolder = u"Pozostałe";

// The person of a report on a PIT-36: the spouse's only under the alias
// the spouse's report has.
vaxo::TKogoDanePIT OsobaRaportu(const TPITFormulCalc& Calc, const char* AliasMalzonka) {
  // Any alias but the exact one given means the taxpayer, so a report added under another name
  // falls to the taxpayer.
  return Calc.CzyWlasnyAlias(QLatin1String(AliasMalzonka)) ? vaxo::kogo_malzonka
                                                           : vaxo::kogo_podatnika;
}

// Position 600 keeps its letter case. A form without that field is left alone.
void NrDokumentuRaportu(TPolaFormulVaxoCalc& Calc) {
  if (TFormulField* nr = Calc.GetDajPole(600)) nr->SetNoUpperCase(true);
}

// The identifier and the related entity's NIP without dashes, on their
// own pass; the texts read while formatting are the stored values.
void RaportBezKresek(TPITFormulCalc& c, std::uint16_t nr, std::uint16_t zmieniane,
                     std::initializer_list<int> Pola) {
  // Set for every position and not just the listed ones, because other positions are formatted in
  // the same call.
  c.SetOrgValue(true);
  for (const int p : Pola)
    if (nr == p) PokazBezKresekWlasnyPrzebieg(c, nr, zmieniane);
}

}  // namespace

// --- SPR/MT OF ---------------------------------------------------------------------------

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulSPROF_1::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  // The index is stored before the checks, so it is kept even when no form can be given.
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  vaxo::IPtr<vaxo::IDataTransferSPRMT> sprmt;
  // The kind of the return decides which interface is asked. Only the PIT-36 call takes a person,
  // because that return can hold reports of both spouses; the other two take the index alone. An
  // unlisted kind, or a form that does not offer the expected interface, leaves the result nil.
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36:
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferSPRMT(OsobaRaportu(*this, "SPROFPIT36_M_Z1"), Index, true, &sprmt);
      break;
    case TRodzajZeznania::PIT36L:
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferSPRMT(Index, true, &sprmt);
      break;
    case TRodzajZeznania::PIT28:
      if (const auto pit28 = form.As<vaxo::IDataTransferPIT28>())
        pit28->GetDataTransferSPRMT(Index, true, &sprmt);
      break;
    default:
      break;
  }
  return sprmt;
}

// The module is built once, on the first call, and the pointer stays valid until the program ends.
// The functions in the braces go by position, so their order must not change.
const TFormModule* SPROF1Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("SPROF_1", "SPROF_1", "SPROF", u"SPR/MT OF(1)",
                u"SPR/MT OF(1) Sprawozdanie o realizacji uznanej metody ustalania ceny "
                u"transakcyjnej dla celów podatku dochodowego od osób fizycznych (e-deklaracje)",
                kRaportyFolder, 10, u"SPR/MT OF"),
      {[] { return std::make_unique<TPolaFormulSPROF_1>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t zmieniane) {
         // Position 1 is the form's own identifier, 14 the related entity's NIP.
         RaportBezKresek(c, nr, zmieniane, {1, 14});
       },
       // The surname and the related entity's name.
       [](TPITFormulCalc& c) {
         // The separator is fixed: the texts "Nowak" and "Alfa" give "SPR/MT - Nowak,  Alfa", and
         // an empty position still leaves the comma.
         return QStringLiteral("SPR/MT - ") + c.GetTekst(6) + QStringLiteral(",  ") +
                c.GetTekst(12);
       },
       [](TPITFormulCalc& c, std::uint16_t nr) {
         // The country code of the related entity's tax identifier, and its
         // country.
         if (nr == 16) return ListaKodowPanstw(c, false);
         if (nr == 17) return ListaPanstw(c, false);
         // Positions without a list must still be answered, so this is the common end of the
         // function.
         return BezListy(c);
       },
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("DCBF8356-3163-4fb7-8B89-84FCD2AEC1E9")};
       },
       {}});
  return &module;
}

// --- PIT/TP ------------------------------------------------------------------------------

void TPolaFormulPITTP_2::CreateLinks() {
  // Links already present mean the work was done; a second call must not add them again or repeat
  // the marking.
  if (FieldLinkList().Count() != 0) return;
  // The call names the base class outright, so linking defined in classes between it and this one
  // is passed over.
  TCustomFormulCalc::CreateLinks();
  NrDokumentuRaportu(*this);
}

// The report comes from the set at the fixed index 0, so each person has one; the parent and the
// copy's index play no part. The alias test runs opposite to OsobaRaportu: here the known alias
// marks the taxpayer and anything else means the spouse.
vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITTP_2::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                    TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPITTPNew> pittp;
  zestaw->GetPITTPNew(
      CzyWlasnyAlias(QStringLiteral("PITTP_2")) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, 0,
      true, &pittp);
  return pittp;
}

// The position is recognised by the path of its library item and not by its number, so all rows of
// the two country columns are covered. Both the start and the end of the path must match, letter
// case aside.
bool TPolaFormulPITTP_2::KodKrajuStrony(std::uint16_t NrPola) {
  // The countries of the parties stand in one column of each kind of
  // transaction of the report's map.
  const vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  // Without a form, or for position 0, no lookup is made and the answer is false.
  const vaxo::IPtr<vaxo::IDataTransferItem> item =
      form && NrPola ? form->FindItem(NrPola) : nullptr;
  if (!item) return false;
  const QString path = QString::fromStdString(item->GetAnalytic());
  return path.startsWith(QStringLiteral("GlowWStosDoPITTP.PITTPNew."), Qt::CaseInsensitive) &&
         (path.endsWith(QStringLiteral(".PITTPNew_KodyPanstwStronTransakInnychZdarz.Tekst"),
                        Qt::CaseInsensitive) ||
          path.endsWith(QStringLiteral(".PITTPNew_KodyPanstwStronTransak.Tekst"),
                        Qt::CaseInsensitive));
}

QStringList TPolaFormulPITTP_2::DoFieldsOrder() {
  QStringList keys{QStringLiteral("DA9706BB-30CA-4049-BACA-7E5DD5BF21B7")};
  const vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  // The middle block is dropped only when the "Nie" box on changes in functions, risks and assets
  // is ticked. An unanswered question therefore keeps it: three keys then, two with "Nie".
  if (!GetAsBoolByAnalytic(form.get(),
                           QStringLiteral("GlowWStosDoPITTP.PITTPNew."
                                          "PITTPNew_ZmianWFunkcjachRyzykachAktywach.Nie.Logiczny")))
    keys << QStringLiteral("4633F78B-B2AD-4aee-A4E0-2F1F4B7C4FF5");
  keys << QStringLiteral("ABCC8441-77F0-4639-8067-547BCEBC6836");
  return keys;
}

const TFormModule* PitTP2Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITTP_2", "PTP_2", "PITTP", u"PIT/TP(1)",
                u"PIT/TP(1) Uproszczone sprawozdanie o podatnikach powiązanych.", kRaportyFolder,
                10, u"PIT/TP"),
      {[] { return std::make_unique<TPolaFormulPITTP_2>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t zmieniane) {
         RaportBezKresek(c, nr, zmieniane, {1, 12});
       },
       // The tax office and the related entity's NIP.
       [](TPITFormulCalc& c) {
         return QStringLiteral("PIT/TP - ") + c.GetTekst(6) + QStringLiteral(",  ") +
                c.GetTekst(12);
       },
       [](TPITFormulCalc& c, std::uint16_t nr) {
         // The tax office is found by its path first, then the country columns; what is left has
         // no list.
         if (JestPozycja(nr, QStringLiteral("GlowWStosDoPITTP.PITTPNew.UrzadSkarbowy.Tekst")))
           return ListaUrzedow(c);
         // The country test belongs to the context class, so a context of another class goes
         // straight to the empty answer.
         auto* pittp = dynamic_cast<TPolaFormulPITTP_2*>(&c);
         if (pittp && pittp->KodKrajuStrony(nr)) {
           const std::intptr_t a = c.TworzTabWyboru(DajKodyKrajow());
           // A list that could not be made is answered as empty, not as the number 0.
           return a ? TInfoAnswer::Number(a) : TInfoAnswer();
         }
         return BezListy(c);
       },
       [](TPolaFormulVaxoCalc& c) {
         auto* pittp = dynamic_cast<TPolaFormulPITTP_2*>(&c);
         // The order depends on what is filled in, so it is worked out by the context at each
         // request.
         return pittp ? pittp->DoFieldsOrder() : QStringList();
       },
       {}});
  return &module;
}

// --- PIT/MIT -----------------------------------------------------------------------------

void TPolaFormulPITMIT_1::CreateLinks() {
  // The same guard as in PIT/TP: once links exist, nothing is repeated.
  if (FieldLinkList().Count() != 0) return;
  TCustomFormulCalc::CreateLinks();
  NrDokumentuRaportu(*this);
}

// Works like the SPR/MT OF lookup, with its own alias for the spouse, but only PIT-36 and PIT-36L
// carry this annex. Under a PIT-28 the result is nil.
vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITMIT_1::GetMainForm(vaxo::IDataTransferSet*,
                                                                     TPolaFormulVaxoCalc* Parent,
                                                                     int Index) {
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  vaxo::IPtr<vaxo::IDataTransferPITMIT> pitmit;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36:
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITMIT(OsobaRaportu(*this, "PITMITPIT36_M_Z1"), Index, true, &pitmit);
      break;
    case TRodzajZeznania::PIT36L:
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITMIT(Index, true, &pitmit);
      break;
    default:
      break;
  }
  return pitmit;
}

const TFormModule* PitMIT1Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITMIT_1", "PMIT_1", "PITMIT", u"PIT/MIT(1)",
                u"PIT/MIT(1) Informacja ośrodkach trwałych (...) art. 30g ustawy.", kRaportyFolder,
                10, u"PIT/MIT"),
      {[] { return std::make_unique<TPolaFormulPITMIT_1>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t zmieniane) {
         // Only the form's own identifier loses its dashes here; position 12, used in the
         // description, is not treated.
         RaportBezKresek(c, nr, zmieniane, {1});
       },
       [](TPITFormulCalc& c) {
         return QStringLiteral("PIT/MIT - ") + c.GetTekst(6) + QStringLiteral(",  ") +
                c.GetTekst(12);
       },
       {},
       [](TPolaFormulVaxoCalc&) {
         // The order is a single fixed key and does not depend on the context.
         return QStringList{QStringLiteral("1284430C-BDB8-4004-8593-1328244DA658")};
       },
       {}});
  return &module;
}

}  // namespace app
