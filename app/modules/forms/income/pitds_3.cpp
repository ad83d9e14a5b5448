/*
 * Binds a copy of the PIT/DS annex to its main return and offers the list of special farming
 * branches for its branch fields. GetMainForm settles the person and fetches the library's form,
 * and CreateLinks depends on the flag it leaves in FZalPodatnika. The module's callbacks sort
 * positions by number: the two small arrays decide which fields get the branch list and which are
 * shown as shares. The branch table is shared by all copies.
 */
#include "app/modules/forms/income/pitds_3.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

// The choice rows, built on the first call and then shared, so the returned reference stays valid
// while the program runs. Row 0 is the heading with an empty code. The codes have gaps, so a row
// index is not a branch number: 08 is row 8, but the next row, 9, holds 21. Look a branch up by
// its code text.
const std::vector<TRTabWyboru>& DzialySpecjalne() {
  static const std::vector<TRTabWyboru> rows{
      {"", "Numer działu", {2, 0, 0}},
      {"01", "01 - Szklarnie ogrzewane, Rośliny ozdobne", {0, 0, 0}},
      {"02", "02 - Szklarnie ogrzewane, Rośliny pozostałe", {0, 0, 0}},
      {"03", "03 - Szklarnie nieogrzewane", {0, 0, 0}},
      {"04", "04 - Tunele foliowe ogrzewane, Rośliny ozdobne", {0, 0, 0}},
      {"05", "05 - Tunele foliowe ogrzewane, Rośliny pozostałe", {0, 0, 0}},
      {"06", "06 - Uprawa grzybów i ich grzybni (powierzchnia uprawowa)", {0, 0, 0}},
      {"07", "07 - Uprawy roślin in vitro (powierzchnia półek)", {0, 0, 0}},
      {"08", "08 - Hodowla entomofagów (powierzchnia upraw roślin żywicielskich)", {0, 0, 0}},
      {"21", "21 - Krowy", {0, 0, 0}},
      {"22", "22 - Cielęta", {0, 0, 0}},
      {"23", "23 - Pozostałe bydło rzeźne, z wyjątkiem opasów", {0, 0, 0}},
      {"31", "31 - Owce - chów i hodowla", {0, 0, 0}},
      {"32", "32 - Owce - tucz", {0, 0, 0}},
      {"33", "33 - Konie rzeźne", {0, 0, 0}},
      {"34", "34 - Konie hodowlane", {0, 0, 0}},
      {"41", "41 - Tuczniki", {0, 0, 0}},
      {"42", "42 - Prosięta i warchlaki", {0, 0, 0}},
      {"51", "51 - Drób rzeźny, Kurczęta", {0, 0, 0}},
      {"52", "52 - Drób rzeźny, Gęsi", {0, 0, 0}},
      {"53", "53 - Drób rzeźny, Kaczki", {0, 0, 0}},
      {"54", "54 - Drób rzeźny, Indyki", {0, 0, 0}},
      {"55", "55 - Drób nieśny (stado reprodukcyjne), Kury nieśne", {0, 0, 0}},
      {"56", "56 - Drób nieśny (stado reprodukcyjne), Kury mięsne", {0, 0, 0}},
      {"57", "57 - Drób nieśny (stado reprodukcyjne), Gęsi", {0, 0, 0}},
      {"58", "58 - Drób nieśny (stado reprodukcyjne), Kaczki", {0, 0, 0}},
      {"59", "59 - Drób nieśny (stado reprodukcyjne), Indyki", {0, 0, 0}},
      {"60", "60 - Drób nieśny - kury (produkcja jaj konsumpcyjnych)", {0, 0, 0}},
      {"61", "61 - Wylęgarnie drobiu, Kurczęta", {0, 0, 0}},
      {"62", "62 - Wylęgarnie drobiu, Gęsi", {0, 0, 0}},
      {"63", "63 - Wylęgarnie drobiu, Kaczki", {0, 0, 0}},
      {"64", "64 - Wylęgarnie drobiu, Indyki", {0, 0, 0}},
      {"71", "71 - Zwierzęta futerkowe, Lisy", {0, 0, 0}},
      {"72", "72 - Zwierzęta futerkowe, Jenoty", {0, 0, 0}},
      {"73", "73 - Zwierzęta futerkowe, Norki", {0, 0, 0}},
      {"74", "74 - Zwierzęta futerkowe, Tchórze", {0, 0, 0}},
      {"75", "75 - Zwierzęta futerkowe, Szynszyle", {0, 0, 0}},
      {"76", "76 - Zwierzęta futerkowe, Nutrie", {0, 0, 0}},
      {"77", "77 - Zwierzęta futerkowe, Króliki", {0, 0, 0}},
      {"78", "78 - Zwierzęta laboratoryjne, Szczury białe", {0, 0, 0}},
      {"79", "79 - Zwierzęta laboratoryjne, Myszy białe", {0, 0, 0}},
      {"80", "80 - Jedwabniki (produkcja kokonów)", {0, 0, 0}},
      {"81", "81 - Pasieki", {0, 0, 0}},
      {"82", "82 - Hodowla dżdżownic (powierzchnia łoża hodowlanego)", {0, 0, 0}},
      {"83", "83 - Pozostała hodowla poza gospodarstwem rolnym, Ryby akwariowe", {0, 0, 0}},
      {"84", "84 - Pozostała hodowla poza gospodarstwem rolnym, Psy rasowe", {0, 0, 0}},
      {"85", "85 - Pozostała hodowla poza gospodarstwem rolnym, Koty rasowe", {0, 0, 0}},
  };
  return rows;
}

namespace {

// The branch number of each of the three rows run alone and of the three
// run jointly; the shares in the joint ones.
constexpr int kPitDSDzialy[] = {9, 19, 29, 46, 66, 86};
// Each share lies two positions after the branch number of its joint row: 46 and 48, 66 and 68, 86
// and 88. Both arrays must follow the form's numbering together.
constexpr int kPitDSUdzialy[] = {48, 68, 88};

// Searches the half-open range from first up to, but not including, last, so an empty range gives
// false. Among the branch positions 66 is found at the fifth entry, while 48 runs through all six
// and gives false.
bool PitDSJedenZ(std::uint16_t nr, const int* first, const int* last) {
  for (const int* p = first; p != last; ++p)
    if (nr == *p) return true;
  return false;
}

}  // namespace

void TPolaFormulPITDS_3::CreateLinks() {
  // Links are added once per copy; with any link present the call does nothing.
  if (FieldLinkList().Count() != 0) return;
  // Identifier, surname, first name, date of birth.
  AddLinks({1, 4, 5, 6}, FZalPodatnika ? QStringLiteral("1") : QStringLiteral("2"));
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITDS_3::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  // The index is stored before the checks, so it changes even on calls that return null.
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  const QString podatnika = QStringLiteral("PITDS_Z%n");
  vaxo::IPtr<vaxo::IDataTransferPITDS> pitds;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36: {
      // Both alias patterns are offered together with the index, and the answer names the person
      // whose annex is fetched. An empty answer leaves the method before the library is asked.
      const auto kto = OsobaWgAliasu(*this, podatnika, QStringLiteral("PITDS_M_Z%n"), Index);
      if (!kto) return nullptr;
      if (*kto == vaxo::kogo_podatnika) FZalPodatnika = true;
      // When the main form lacks this interface the fetch is skipped and pitds stays null.
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITDS(*kto, Index, true, &pitds);
      break;
    }
    case TRodzajZeznania::PIT36L:
      // No person is passed to the library on this return, so the flag rests on whether the copy
      // carries the taxpayer's alias for this index.
      if (CzyWlasnyAlias(AliasKopii(podatnika, Index))) FZalPodatnika = true;
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITDS(Index, true, &pitds);
      break;
    // Any other kind of return leaves pitds null, so the copy gets no library form.
    default:
      break;
  }
  return pitds;
}

// The module is a function-local static, built on the first call, and each call returns the same
// pointer, which the caller must not delete. Its callbacks capture nothing and work on the context
// passed to them.
const TFormModule* PitDS3Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITDS_3", "PITDS_3", "PITDS", u"PIT/DS(2)(za 2017)",
                u"PIT/DS(2)(za 2017) Informacja o wysokości dochodu (straty) z działów "
                u"specjalnych produkcji rolnej (e-deklaracje)",
                u"Podatek dochodowy - PIT\\Załączniki", 20, u"PIT/DS"),
      {[] { return std::make_unique<TPolaFormulPITDS_3>(); },
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         // Position 1 and the three shares get their own shown text. For other numbers no call is
         // made, so 46 is left as it is while 48 goes to PokazDwaMiejsca.
         if (nr == 1)
           PokazBezKresek(c, nr);
         else if (PitDSJedenZ(nr, std::begin(kPitDSUdzialy), std::end(kPitDSUdzialy)))
           PokazDwaMiejsca(c, nr);
       },
       // Number of PIT/DS, surname, first name.
       [](TPITFormulCalc& c) {
         return QStringLiteral(u"PIT/DS - 2016, liczba zał. ") + c.GetTekst(3) + u' ' +
                c.GetTekst(4) + u' ' + c.GetTekst(5);
       },
       [](TPITFormulCalc& c, std::uint16_t nr) {
         // Positions outside the six branch numbers are answered by BezListy, so the branch table
         // is not built for them.
         if (!PitDSJedenZ(nr, std::begin(kPitDSDzialy), std::end(kPitDSDzialy))) return BezListy(c);
         // The table comes back as an integer, and zero turns into the default answer instead of a
         // numeric 0.
         const std::intptr_t a = c.TworzTabWyboru(DzialySpecjalne());
         return a ? TInfoAnswer::Number(a) : TInfoAnswer();
       },
       [](TPolaFormulVaxoCalc&) {
         // The order is one fixed key, the same for each copy whatever its context holds.
         return QStringList{QStringLiteral("C92AA924-0AF5-4523-A240-8FDA56F47E63")};
       },
       {}});
  return &module;
}

}  // namespace app
