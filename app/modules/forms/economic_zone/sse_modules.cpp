/*
 * Sets up the SSE-R of a PIT-36 and its two annexes, SSE/A and SSE/RA. The SSE-R takes its library
 * form from the return, while an annex finds the SSE-R's calc by name and asks that calc's form
 * for its own. The SSE-R's calc must therefore exist and have its main form before an annex can
 * get one. Each GetMainForm also records the copy's index and whether it is the taxpayer's. The
 * modules at the end are tables of small functions over one common class.
 */
#include "app/modules/forms/economic_zone/sse_modules.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/forms/annex/annex_format_rules.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

// This is all that CreateLinks does for the three forms: no links are added, and a form without
// field 600 is left alone.
void NrDokumentuSSE(TPolaFormulVaxoCalc& Calc) {
  if (TFormulField* nr = Calc.GetDajPole(600)) nr->SetNoUpperCase(true);
}

namespace {

constexpr const char16_t* kSseFolder = u"Podatek dochodowy - PIT\\Załączniki";

// The library form of the SSE-R an annex belongs to: the taxpayer's or the
// spouse's, as the annex's alias says, found through the SSE-R's own context.
vaxo::IPtr<vaxo::IDataTransferSSER> SSERKopii(TPolaFormulVaxoCalc& Calc,
                                              TPolaFormulVaxoCalc* Parent, int Index,
                                              const char* WzorPodatnika, const char* WzorMalzonka,
                                              std::int32_t& Podatnika) {
  // A negative index, a missing parent or a return other than PIT-36 ends the search before the
  // alias is examined.
  if (Index < 0 || !Parent || RodzajZeznania(Parent) != TRodzajZeznania::PIT36) return nullptr;
  const auto kto =
      OsobaWgAliasu(Calc, QLatin1String(WzorPodatnika), QLatin1String(WzorMalzonka), Index);
  if (!kto || !Calc.CalcManager()) return nullptr;
  // Set before the SSE-R is looked up, so the caller learns whose annex it is even when null is
  // returned below.
  if (*kto == vaxo::kogo_podatnika) Podatnika = 1;
  auto* sser = dynamic_cast<TPolaFormulVaxoCalc*>(Calc.CalcManager()->FormulCalcByName(
      *kto == vaxo::kogo_podatnika ? QStringLiteral("SSER") : QStringLiteral("SSER_MAL")));
  // Null when no calc bears that name or when it is of another kind; the cast covers both.
  if (!sser) return nullptr;
  return sser->MainForm().As<vaxo::IDataTransferSSER>();
}

// The filer's names and date of birth are printed together elsewhere on
// the form, so the separate boxes stay empty.
void PustePola(TPITFormulCalc& c, std::uint16_t nr, int Od, int Do) {
  // Both ends belong to the range: 106 to 108 blanks three boxes. Only the shown text is emptied.
  if (nr >= Od && nr <= Do) c.SetWynikTekst(QString());
}

}  // namespace

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulSSER_5A::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  // Stored before any check, so the copy knows its index even if no form is found.
  FIndexZal = Index;
  if (Index < 0 || !Parent || RodzajZeznania(Parent) != TRodzajZeznania::PIT36) return nullptr;
  const auto kto = OsobaWgAliasu(*this, QStringLiteral("SSER"), QStringLiteral("SSER_MAL"), Index);
  if (!kto) return nullptr;
  // The flag is only ever raised here; a spouse's copy leaves it at the value it had.
  if (*kto == vaxo::kogo_podatnika) FZalPodatnika = true;
  vaxo::IPtr<vaxo::IDataTransferSSER> sser;
  // If the return's main form does not offer the PITSkala interface, sser stays null and that is
  // the answer.
  if (const auto skala = Parent->MainForm().As<vaxo::IDataTransferPITSkala>())
    skala->GetDataTransferSSER(*kto, Index, true, &sser);
  return sser;
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulSSEA_2::GetMainForm(vaxo::IDataTransferSet*,
                                                                   TPolaFormulVaxoCalc* Parent,
                                                                   int Index) {
  FIndexZal = Index;
  std::int32_t podatnika = 0;
  // The annex's own alias patterns decide the person, and the person decides which SSE-R is
  // searched. The same Index then picks the annex within that SSE-R.
  const auto sser = SSERKopii(*this, Parent, Index, "SSEA_Z%n", "SSEA_MAL_Z%n", podatnika);
  if (podatnika) FZalPodatnika = true;
  vaxo::IPtr<vaxo::IDataTransferSSEA> ssea;
  if (sser) sser->GetDataTransferSSEA(Index, true, &ssea);
  return ssea;
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulSERA_3A::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  FIndexZal = Index;
  std::int32_t podatnika = 0;
  const auto sser = SSERKopii(*this, Parent, Index, "SERA_Z%n", "SERA_MAL_Z%n", podatnika);
  // Copied from the helper's output even when sser is null, since the person may be known without
  // the SSE-R being found.
  if (podatnika) FZalPodatnika = true;
  vaxo::IPtr<vaxo::IDataTransferSSERA> sera;
  if (sser) sser->GetDataTransferSSERA(Index, true, &sera);
  return sera;
}

const TFormModule* SSER5AModule() {
  // The functions in braces are matched by position: making the calc, formatting, caption, an
  // empty entry, field order, another empty entry. Keep the empty braces, or the later functions
  // land in the wrong place.
  static const TOpisanyZalacznikModule module(
      Tozsamosc("SSER_5A", "SSER_5A", "SSER", u"SSE-R(5)(za 2016)",
                u"SSE-R(5)(za 2016) Rozliczenie podatku dochodowego od dochodów osiąganych z "
                u"tytułu prowadzonej działalności na terenie specjalnej strefy ekonomicznej na "
                u"podstawie zezwolenia.",
                kSseFolder, 50, u"SSE-R"),
      {[] { return std::make_unique<TPolaFormulSSER_5A>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         // The identifier and the partnerships' NIP.
         if (nr == 1 || nr == 63 || nr == 68) PokazBezKresek(c, nr);
         PustePola(c, nr, 106, 108);
       },
       // The filer, the tax year from and to.
       [](TPITFormulCalc& c) {
         return QStringLiteral("SSE-R - ") + c.GetTekst(3) + u' ' + c.GetTekst(4) + u' ' +
                c.GetTekst(5);
       },
       {},
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("E8DE4242-3503-4f61-A8AC-B10F51ED1DE4")};
       },
       {}});
  return &module;
}

const TFormModule* SSEA2Module() {
  // The partnership test takes every fifth field: 6, 11, 16, 21, 26, 31 and 36 leave 1 when
  // divided by 5, while 7 leaves 2 and is not touched.
  static const TOpisanyZalacznikModule module(
      Tozsamosc("SSEA_2", "SSEA_2", "SSEA", u"SSE/A(2)(za 2016)", u"SSE/A(2)(za 2016) ", kSseFolder,
                10, u"SSE/A"),
      {[] { return std::make_unique<TPolaFormulSSEA_2>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         // The identifier and the NIP of each of the seven partnerships.
         if (nr == 1 || (nr >= 6 && nr <= 36 && nr % 5 == 1)) PokazBezKresek(c, nr);
         // The boxes to blank have different numbers on each form: 105 to 107 here, 106 to 108 on
         // the SSE-R.
         PustePola(c, nr, 105, 107);
       },
       // Number of annexes, the annex's number, the filer.
       [](TPITFormulCalc& c) {
         return QStringLiteral(u"SSE/A - 2016, liczba zał. ") + c.GetTekst(3) + u' ' +
                c.GetTekst(4) + u' ' + c.GetTekst(5);
       },
       {},
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("8B422216-5378-4664-9C06-A07DB968E341")};
       },
       {}});
  return &module;
}

const TFormModule* SERA3AModule() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("SERA_3A", "SERA_3A", "SERA", u"SSE/RA(3)(za 2016)", u"SSE/RA(3)(za 2016) ",
                kSseFolder, 10, u"SSE/RA"),
      {[] { return std::make_unique<TPolaFormulSERA_3A>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         // Field 1 is the only one shown without dashes on this form; there are no partnership
         // fields in the test.
         if (nr == 1) PokazBezKresek(c, nr);
         PustePola(c, nr, 173, 175);
       },
       [](TPITFormulCalc& c) {
         return QStringLiteral(u"SSE/RA - 2016, liczba zał. ") + c.GetTekst(3) + u' ' +
                c.GetTekst(4) + u' ' + c.GetTekst(5);
       },
       {},
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("2105DFC7-E052-4dae-979F-5156C59E495B")};
       },
       {}});
  // The module is a local static: it is built on the first call, and later calls return the same
  // address, which the caller must not delete.
  return &module;
}

}  // namespace app
