/*
 * Builds the entries that lie below the amount positions of the PIT-28 and gives them their Polish
 * captions. When the tree is set up, a position's InitializeChilds first runs its base class, then
 * hangs its children under itself with MakeNode and keeps a pointer to them in its members.
 * Calculation appears here only for the revenue total of the DG source, which reaches its sibling
 * positions through PIT28Wezla. The positions fed from the PIT/D also decide here whether a
 * differing value deserves a message, by searching this return and the other returns of the set
 * for an attached PIT/D.
 */
#include "calc/forms/pit28/pit28_amounts.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"

namespace calc {

// Puts the bare position number into the middle of the sentence; the spaces around it belong to
// the two literals, so callers pass only the number. For "45" the text ends with "dla poz. 45 na
// tym zeznaniu". The result is a finished string, composed once when the entry is created.
std::string TekstDoliczen(const std::string& pNumerPola) {
  return "Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy (tj. "
         "otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od przychodów "
         "wymienionych dla poz. " +
         pNumerPola + " na tym zeznaniu";
}

// ---------------------------------------------------------------------------
// Positions the set's generator fills from the PIT/D

namespace {

// Some annex below the form is a PIT/D.
bool MaPITD(TFormNode* pForm) {
  // Accepts nullptr so that the result of FormularzOsoby can be passed straight in: a person
  // without such a return simply has no PIT/D.
  if (pForm == nullptr) return false;
  for (TFormNode* dziecko : pForm->Childs()) {
    // Only descendants are tested, not pForm itself. The match goes by class name and takes in
    // derived classes, so a form's own variant of the PIT/D counts as well.
    if (KlasaDziedziczyPoNazwie(dziecko->ClassType(), klasy::kPITD)) return true;
    // Goes down depth first, since annexes do not have to be direct children: they can sit below a
    // list node. The search stops at the first hit.
    if (MaPITD(dziecko)) return true;
  }
  return false;
}

// Looks up the return of the given class and person in the set that pNode belongs to. A node for
// which no set queries are found gives nullptr, the same answer as a lookup that finds nothing, so
// callers handle both cases alike.
TFormularz* FormularzOsoby(TFormNode* pNode, std::string_view pKlasa, TKogoDane pOsoba) {
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(pNode);
  return zestaw != nullptr ? zestaw->FormularzOsoby(pKlasa, pOsoba) : nullptr;
}

// The PIT/D the return declares in 149 and 150 is really attached there.
bool PITDZadeklarowanyIstnieje(TPIT28* pPIT28) {
  // Both fields are dereferenced below without a test, so this may be called only on a return
  // whose tree has been built.
  TPIT28_ZalacznikPITDDolacza* dolacza = pPIT28->PIT28_ZalacznikPITDDolacza;
  TPIT28_KodFormularzaDlaPITD* kod = pPIT28->PIT28_KodFormularzaDlaPITD;
  // PIT-36 and PIT-37 are merged into one flag because both are looked up under the single class
  // name kPITSkala. Which of the two was marked no longer matters after this line.
  const bool na_skali = kod->PIT36EnumItem->Value() || kod->PIT37EnumItem->Value();
  const TKogoDane osoba = pPIT28->GetKogoForm();
  // The taxpayer's branch returns at once, so the spouse's mark is not looked at when both are
  // set. The PIT-28 code plays no part here: with only PIT-28 marked na_skali is false and the
  // answer is false. The && also spares the lookup in the set in that case.
  if (dolacza->PodatnikEnumItem->Value())
    return na_skali && MaPITD(FormularzOsoby(pPIT28, klasy::kPITSkala, osoba));
  if (dolacza->MalzonekEnumItem->Value()) {
    // The spouse is the other person of the set relative to this return, not always kdMal: on a
    // return of kdMal the spouse is kdPod, on any other it is kdMal.
    const TKogoDane malzonek = osoba == kdMal ? kdPod : kdMal;
    // The spouse may attach the PIT/D to a PIT-28 of their own. A miss here does not settle the
    // question, because a scale return may be marked too, so control falls through to the next
    // test.
    if (kod->PIT28EnumItem->Value() && MaPITD(FormularzOsoby(pPIT28, klasy::kPIT28, malzonek)))
      return true;
    return na_skali && MaPITD(FormularzOsoby(pPIT28, klasy::kPITSkala, malzonek));
  }
  // With neither the taxpayer nor the spouse marked nothing has been declared, so a PIT/D lying
  // elsewhere in the set is not taken into account.
  return false;
}

}  // namespace

// Supplies the message for a position that differs from its calculated value, shared by the
// housing positions derived from this class. A null result means that there is no message, and the
// caller becomes the owner of the error it receives.
TOwned<TError> TPIT28_GeneratorCalcs::ValueNotEqualMessage() {
  TPIT28* pit = PIT28Wezla(this);
  // A node outside a PIT-28 has no annex list to ask, and the next line would dereference the
  // pointer.
  if (pit == nullptr) return nullptr;
  // The amount is worth a warning only if some PIT/D can supply it. With one PIT/D in the return's
  // own list the message is given without looking at 149 and 150; with an empty list the declared
  // return is searched; if that fails too, the user's own amount stands without comment.
  if (pit->PIT28_VaxoD->Count() == 0 && !PITDZadeklarowanyIstnieje(pit)) return nullptr;
  // The text has one %s, filled by the single element of the list: the number of the position on
  // which the message was raised. The two must be kept in step when the wording changes.
  return BladPozycjiPIT28(errHigh,
                          "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/D. "
                          "Proszę wypełnić odpowiednie pozycje w załączniku PIT/D.",
                          {NumerPola()});
}

// The variant of the housing deduction from revenue that has a limit. The position itself carries
// the amount after the limit, so the amount before it and the part left for later years need
// entries of their own.
void TPIT28_OdliczMieszkOdPrzychPoLimicie::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // Holds the PIT/D amount before it is cut. By the captions, 8000 of expenses against a limit of
  // 5000 would show 8000 here, 5000 in the position and 3000 in the entry for later years.
  PIT28_OdliczMieszkOdPrzychPrzedLimitem = MakeNode<TPIT28_OdliczMieszkOdPrzychPrzedLimitem>(
      this,
      "Odliczenia od przychodów wydatków mieszkaniowych (z PIT/D) przed przycięciem do limitu");
  PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast =
      MakeNode<TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast>(
          this, "Wydatki mieszkaniowe do odliczenia w latach następnych");
}

// The counterpart for reliefs taken from the tax instead of from revenue. It has the same two
// entries, but with classes of its own, so a change to one variant does not reach the other.
void TPIT28_OdliczMieszkOdPodPoLimicie::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_OdliczMieszkOdPodPrzedLimitem = MakeNode<TPIT28_OdliczMieszkOdPodPrzedLimitem>(
      this,
      "Odliczenia od ryczałtu z tytułu poniesienia wydatków mieszkaniowych (z PIT/D) przed "
      "przycięciem do limitu");
  PIT28_UlgiMieszkDoOdliczOdPodWLatachNast = MakeNode<TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast>(
      this, "Ulgi mieszkaniowe do odliczenia w latach następnych");
}

// The variant that takes the PIT/D amount as it stands. Its base is TPIT28_GeneratorCalcs, not
// TKwota2Nieujemna directly, and this is what gives it the message about filling in the PIT/D; the
// base call has to name that class so that its step is not skipped.
void TPIT28_OdliczeniaMieszkanioweOdPrzychodu::InitializeChilds() {
  TPIT28_GeneratorCalcs::InitializeChilds();
  PIT28_WydatkiMieszkDoOdliczWRokuPodatk = MakeNode<TPIT28_WydatkiMieszkDoOdliczWRokuPodatk>(
      this, "Wydatki mieszkaniowe do odliczenia w roku podatkowym");
  // The part for later years is kept apart from the part for the tax year, so that what is carried
  // forward does not enter the current year's deduction.
  PIT28_WydatkiMieszkDoOdliczWLatachNast = MakeNode<TPIT28_WydatkiMieszkDoOdliczWLatachNast>(
      this, "Wydatki mieszkaniowe do odliczenia w latach następnych");
}

// The tax-side twin of the position above: the same base and the same split into this year and
// later years, for reliefs deducted from the lump-sum tax.
void TPIT28_OdliczeniaMieszkanioweOdRyczaltu::InitializeChilds() {
  TPIT28_GeneratorCalcs::InitializeChilds();
  PIT28_UlgiMieszkDoOdliczWRokuPodatk = MakeNode<TPIT28_UlgiMieszkDoOdliczWRokuPodatk>(
      this, "Ulgi mieszkaniowe do odliczenia w roku podatkowym");
  PIT28_UlgiMieszkDoOdliczWLatachNast = MakeNode<TPIT28_UlgiMieszkDoOdliczWLatachNast>(
      this, "Ulgi mieszkaniowe do odliczenia w latach następnych");
}

// ---------------------------------------------------------------------------
// Totals the other forms read, with the entries they are made of

void TPIT28_OgolemPrzychodDG::DoCalculate() {
  // The base class calculates first and the sum then replaces its result. In the opposite order
  // the base could overwrite the total.
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  // Outside a PIT-28 there are no rate positions to add, so the value stays as the base class left
  // it.
  if (pit == nullptr) return;
  // Starts as an empty Variant and not as the number zero, so what comes out when no rate has been
  // filled in is decided by VarAdd.
  Variant suma;
  // The casts give the braced list one element type; the six position classes differ, and without
  // a common pointer type the loop would not compile. The 12,5 % rate is absent because this
  // source has no position for it. The list is written by hand: a new rate for this source must be
  // added here, or its revenue will be missing from the total.
  for (TPFKwotowe* stawka : {static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG30),
                             static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG55),
                             static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG85),
                             static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG100),
                             static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG170),
                             static_cast<TPFKwotowe*>(pit->PIT28_PrzychDG200)})
    suma = VarAdd(suma, stawka->AsVariant());
  // Only the rate positions are added, not the entries below them, so nothing is counted twice.
  // With 1000, 2000, 0, 500, 0 and 0 in the six rates the total becomes 3500.
  SetAsVariant(suma);
}

// Keeps the losses of earlier years separately for three sources: processed plant and animal
// products, business activity and rental. Each source has a pair of entries: pp1 is the loss that
// can be used, limited to the revenue of that source, and pp2 is the full loss. A loss from one
// source therefore cannot be set against the revenue of another.
void TPIT28_StratyZLatUbieglych::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1StratyZLatUbieglychSPPRiZ = MakeNode<TPIT28_pp1StratyZLatUbieglychSPPRiZ>(
      this,
      "Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych - w "
      "wysokości nieprzekraczającej przychodu z tego źródła");
  // The uncut loss from which the entry above is limited. By the captions, a loss of 5000 against
  // revenue of 3000 from this source means 5000 here and 3000 in pp1. The digits in the names do
  // not give the order of calculation.
  PIT28_pp2StratyZLatUbieglychSPPRiZ = MakeNode<TPIT28_pp2StratyZLatUbieglychSPPRiZ>(
      this,
      "Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
  PIT28_pp1StratyZLatUbieglychDG = MakeNode<TPIT28_pp1StratyZLatUbieglychDG>(
      this,
      "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej - w wysokości "
      "nieprzekraczającej przychodu z tego źródła");
  PIT28_pp2StratyZLatUbieglychDG = MakeNode<TPIT28_pp2StratyZLatUbieglychDG>(
      this, "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej");
  PIT28_pp1StratyZLatUbieglychNajem = MakeNode<TPIT28_pp1StratyZLatUbieglychNajem>(
      this,
      "Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
      "podobnym charakterze - w wysokości nieprzekraczającej przychodu z tego źródła");
  // The last of the pairs. All three keep the order of limited amount first and full amount
  // second, so an entry added for a new source should follow it too.
  PIT28_pp2StratyZLatUbieglychNajem = MakeNode<TPIT28_pp2StratyZLatUbieglychNajem>(
      this,
      "Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
      "podobnym charakterze");
}

// The position has a single entry below it, which keeps the contributions as entered apart from
// the amount that is printed in the position.
void TPIT28_SkladkiZUS::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppSkladkiZUS = MakeNode<TPIT28_ppSkladkiZUS>(this, "Składki na ubezpieczenia społeczne");
}

void TPIT28_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The caption has two parts divided by a line break: the name of the entry and the rule for
  // filling it in. The 7,75% is only told to the user here and is not applied by this method: for
  // an assessment base of 10 000 the most that may be entered is 775.
  PIT28_ppSkladkaZdrowotna = MakeNode<TPIT28_ppSkladkaZdrowotna>(
      this,
      "Składka na ubezpieczenie zdrowotne\r\nKwota składki na ubezpieczenie zdrowotne, o którą "
      "zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tej składki.");
}

// The amount before the limit gets a node of its own, so that the position can show the limited
// amount without losing the one it came from.
void TPIT28_PrzychodPoOdliczeniach::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_PrzychodPoOdliczeniachPrzedLimitem =
      MakeNode<TPIT28_PrzychodPoOdliczeniachPrzedLimitem>(this, std::string());
}

// ---------------------------------------------------------------------------
// Exemption and advances

void TPIT28_CzyZwolnienie::InitializeChilds() {
  // The items are added in the order of the choices: exemption of all revenue, exemption of a
  // part, no exemption. The first two both mean that the exemption is used, so code that asks
  // whether there is any exemption has to test both of them.
  TPFEnum::InitializeChilds();
  TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal =
      AddEnum<TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal>();
  TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal->SetCaption("tak, od całości przychodów");
  TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal =
      AddEnum<TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal>();
  TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal->SetCaption("tak, od części przychodów");
  // Declining is an explicit item of its own, so "nie" can be told from a field in which nothing
  // has been marked.
  NieKorzystZwolnieniePrzychPrzyRyczal = AddEnum<TNieKorzystZwolnieniePrzychPrzyRyczal>();
  NieKorzystZwolnieniePrzychPrzyRyczal->SetCaption("nie");
}

void TPIT28_SumaZaliczekWplaconych::InitializeChilds() {
  // This position derives from TKwotaCNieujemna, unlike most of its neighbours, and the base call
  // has to name that class. Copying the method from a TKwota2Nieujemna position without changing
  // this line would go wrong.
  TKwotaCNieujemna::InitializeChilds();
  PIT28_SumaZaliczekWplaconych_DodatkDzialan =
      MakeNode<TPIT28_SumaZaliczekWplaconych_DodatkDzialan>(this, std::string());
}

// ---------------------------------------------------------------------------
// Revenue by rate and source

void TPIT28_PrzychDG30::InitializeChilds() {
  // The pattern for the revenue positions of the DG and SP sources. Four entries cross the place
  // of origin (Poland or abroad) with the exemption (pp1 not exempt, pp2 exempt), and pp3 takes
  // the additions. The number in the names is the rate in tenths of a percent: 30 is 3,0%, 85 is
  // 8,5% and 170 is 17%.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG30Polska = MakeNode<TPIT28_pp1PrzychDG30Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG30Zagranica = MakeNode<TPIT28_pp1PrzychDG30Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  // Exempt revenue is entered apart from taxed revenue and not as a part of it. Out of 1000 earned
  // in Poland with 400 exempt, 600 belongs in pp1 and 400 here.
  PIT28_pp2PrzychDG30Polska = MakeNode<TPIT28_pp2PrzychDG30Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG30Zagranica = MakeNode<TPIT28_pp2PrzychDG30Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  // The additions have no split by country or exemption. Their caption quotes the number of this
  // position, the parent, and not of the new entry, so NumerPola() must already give the right
  // number while the tree is being built.
  PIT28_pp3PrzychDG30 = MakeNode<TPIT28_pp3PrzychDG30>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychDG55::InitializeChilds() {
  // The same five entries for 5,5%. Foreign revenue is separated from Polish revenue at every rate
  // of this source, which matches the foreign tax position further down, where the tax paid abroad
  // is also entered rate by rate.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG55Polska = MakeNode<TPIT28_pp1PrzychDG55Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG55Zagranica = MakeNode<TPIT28_pp1PrzychDG55Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychDG55Polska = MakeNode<TPIT28_pp2PrzychDG55Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG55Zagranica = MakeNode<TPIT28_pp2PrzychDG55Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychDG55 = MakeNode<TPIT28_pp3PrzychDG55>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychDG85::InitializeChilds() {
  // Of the DG rates only this one is also found among the rental positions. Rental revenue at 8,5%
  // has its own position and must not be entered here, or the joint total for the rate would take
  // it from the wrong source.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG85Polska = MakeNode<TPIT28_pp1PrzychDG85Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG85Zagranica = MakeNode<TPIT28_pp1PrzychDG85Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychDG85Polska = MakeNode<TPIT28_pp2PrzychDG85Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG85Zagranica = MakeNode<TPIT28_pp2PrzychDG85Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychDG85 = MakeNode<TPIT28_pp3PrzychDG85>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychDG100::InitializeChilds() {
  // The rate appears both in the class names, as 100, and in the captions, as 10%. The compiler
  // can notice a wrong class, but not a wrong percentage in a caption, so the texts need checking
  // by eye when a block is copied for another rate.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG100Polska = MakeNode<TPIT28_pp1PrzychDG100Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG100Zagranica = MakeNode<TPIT28_pp1PrzychDG100Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychDG100Polska = MakeNode<TPIT28_pp2PrzychDG100Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG100Zagranica = MakeNode<TPIT28_pp2PrzychDG100Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychDG100 = MakeNode<TPIT28_pp3PrzychDG100>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychDG170::InitializeChilds() {
  // The line break in the captions sets the words about the exemption on a line of their own,
  // since they are the only difference between the pp1 and pp2 entries of the same country.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG170Polska = MakeNode<TPIT28_pp1PrzychDG170Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG170Zagranica = MakeNode<TPIT28_pp1PrzychDG170Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychDG170Polska = MakeNode<TPIT28_pp2PrzychDG170Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG170Zagranica = MakeNode<TPIT28_pp2PrzychDG170Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychDG170 = MakeNode<TPIT28_pp3PrzychDG170>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychDG200::InitializeChilds() {
  // The last rate of this source, and also the last term in the sum of TPIT28_OgolemPrzychodDG.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychDG200Polska = MakeNode<TPIT28_pp1PrzychDG200Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychDG200Zagranica = MakeNode<TPIT28_pp1PrzychDG200Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychDG200Polska = MakeNode<TPIT28_pp2PrzychDG200Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychDG200Zagranica = MakeNode<TPIT28_pp2PrzychDG200Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychDG200 = MakeNode<TPIT28_pp3PrzychDG200>(this, TekstDoliczen(NumerPola()));
}

// The SP positions repeat the five entries of the DG positions, and the captions of the first four
// are word for word the same. Only the class and the parent position tell the sources apart, so an
// entry must not be identified by its caption.
void TPIT28_PrzychSP30::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP30Polska = MakeNode<TPIT28_pp1PrzychSP30Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP30Zagranica = MakeNode<TPIT28_pp1PrzychSP30Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP30Polska = MakeNode<TPIT28_pp2PrzychSP30Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP30Zagranica = MakeNode<TPIT28_pp2PrzychSP30Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  // Here the caption does differ from that of the DG position at the same rate, because it carries
  // the number of this position.
  PIT28_pp3PrzychSP30 = MakeNode<TPIT28_pp3PrzychSP30>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychSP55::InitializeChilds() {
  // Separate classes are used although the structure equals that of TPIT28_PrzychDG55, so entries
  // of the two sources can be reached and calculated independently of each other.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP55Polska = MakeNode<TPIT28_pp1PrzychSP55Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP55Zagranica = MakeNode<TPIT28_pp1PrzychSP55Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP55Polska = MakeNode<TPIT28_pp2PrzychSP55Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP55Zagranica = MakeNode<TPIT28_pp2PrzychSP55Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychSP55 = MakeNode<TPIT28_pp3PrzychSP55>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychSP85::InitializeChilds() {
  // Together with the DG and rental positions this is one of three places for revenue at 8,5%, and
  // the only one of them for the SP source.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP85Polska = MakeNode<TPIT28_pp1PrzychSP85Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP85Zagranica = MakeNode<TPIT28_pp1PrzychSP85Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP85Polska = MakeNode<TPIT28_pp2PrzychSP85Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP85Zagranica = MakeNode<TPIT28_pp2PrzychSP85Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychSP85 = MakeNode<TPIT28_pp3PrzychSP85>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychSP100::InitializeChilds() {
  // The exempt entries quote art. 21 ust. 6-13 as the basis of the exemption, as they do at the
  // other rates. If that reference changes, it has to be changed in each caption, since the text
  // is not shared the way TekstDoliczen is.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP100Polska = MakeNode<TPIT28_pp1PrzychSP100Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP100Zagranica = MakeNode<TPIT28_pp1PrzychSP100Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP100Polska = MakeNode<TPIT28_pp2PrzychSP100Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP100Zagranica = MakeNode<TPIT28_pp2PrzychSP100Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychSP100 = MakeNode<TPIT28_pp3PrzychSP100>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychSP170::InitializeChilds() {
  // The order of the entries is the same as at the other rates: taxed, exempt, additions, with
  // Poland before abroad within a pair.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP170Polska = MakeNode<TPIT28_pp1PrzychSP170Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP170Zagranica = MakeNode<TPIT28_pp1PrzychSP170Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP170Polska = MakeNode<TPIT28_pp2PrzychSP170Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP170Zagranica = MakeNode<TPIT28_pp2PrzychSP170Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychSP170 = MakeNode<TPIT28_pp3PrzychSP170>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_PrzychSP200::InitializeChilds() {
  // The highest rate of the SP source; the set of rates is the same as for DG, with no 12,5%
  // position.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSP200Polska = MakeNode<TPIT28_pp1PrzychSP200Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSP200Zagranica = MakeNode<TPIT28_pp1PrzychSP200Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSP200Polska = MakeNode<TPIT28_pp2PrzychSP200Polska>(
      this,
      "Przychody z Polski podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. art. 21 "
      "ust. 6-13 ustawy");
  PIT28_pp2PrzychSP200Zagranica = MakeNode<TPIT28_pp2PrzychSP200Zagranica>(
      this,
      "Przychody z zagranicy podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. art. "
      "21 ust. 6-13 ustawy");
  PIT28_pp3PrzychSP200 = MakeNode<TPIT28_pp3PrzychSP200>(this, TekstDoliczen(NumerPola()));
}

// Rental revenue has no exempt entries, so there are three children instead of five. For that
// reason the additions are called pp2 here, while in the DG and SP positions pp2 is exempt revenue
// and the additions are pp3. Code that treats the sources alike must not rely on that digit.
void TPIT28_PrzychNajem85::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychNajem85Polska = MakeNode<TPIT28_pp1PrzychNajem85Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychNajem85Zagranica = MakeNode<TPIT28_pp1PrzychNajem85Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychNajem85 = MakeNode<TPIT28_pp2PrzychNajem85>(this, TekstDoliczen(NumerPola()));
}

// No test of the year is needed in this method: the whole position exists only in the years that
// have the 12,5% rate. The foreign tax position differs, as it exists in other years too and has
// to test for each such entry.
void TPIT28_PrzychNajem125::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychNajem125Polska = MakeNode<TPIT28_pp1PrzychNajem125Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychNajem125Zagranica = MakeNode<TPIT28_pp1PrzychNajem125Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychNajem125 = MakeNode<TPIT28_pp2PrzychNajem125>(this, TekstDoliczen(NumerPola()));
}

// The only source at 2,0%, and this is its only rate. Like the rental positions it has no exempt
// entries, so pp2 again means the additions.
void TPIT28_PrzychSprzedProdRosliZwierz20::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychSprzedProdRosliZwierz20Polska =
      MakeNode<TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska>(
          this, "Przychody z Polski podatnika objęte ryczałtem 2,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica =
      MakeNode<TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica>(
          this, "Przychody z zagranicy podatnika objęte ryczałtem 2,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychSprzedProdRosliZwierz20 =
      MakeNode<TPIT28_pp2PrzychSprzedProdRosliZwierz20>(this, TekstDoliczen(NumerPola()));
}

// The joint position for a rate has no entry for additions; it keeps only the split by country
// and, where it applies, by exemption. At 2,0% the only source has no exempt revenue, so two
// entries are enough.
void TPIT28_PrzychRazem20::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem20Polska = MakeNode<TPIT28_pp1PrzychRazem20Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 2,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem20Zagranica = MakeNode<TPIT28_pp1PrzychRazem20Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 2,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
}

// Here the exempt pair is present, because the DG and SP positions at this rate both have one. The
// digits agree with theirs: pp1 is not exempt and pp2 is exempt.
void TPIT28_PrzychRazem30::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem30Polska = MakeNode<TPIT28_pp1PrzychRazem30Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem30Zagranica = MakeNode<TPIT28_pp1PrzychRazem30Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem30Polska = MakeNode<TPIT28_pp2PrzychRazem30Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem30Zagranica = MakeNode<TPIT28_pp2PrzychRazem30Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 3,0%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

void TPIT28_PrzychRazem55::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem55Polska = MakeNode<TPIT28_pp1PrzychRazem55Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem55Zagranica = MakeNode<TPIT28_pp1PrzychRazem55Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem55Polska = MakeNode<TPIT28_pp2PrzychRazem55Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem55Zagranica = MakeNode<TPIT28_pp2PrzychRazem55Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

// At this rate three sources meet: DG, SP and rental. The rental position has no exempt entries,
// so only the other two can supply the pp2 pair.
void TPIT28_PrzychRazem85::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem85Polska = MakeNode<TPIT28_pp1PrzychRazem85Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem85Zagranica = MakeNode<TPIT28_pp1PrzychRazem85Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem85Polska = MakeNode<TPIT28_pp2PrzychRazem85Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem85Zagranica = MakeNode<TPIT28_pp2PrzychRazem85Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

void TPIT28_PrzychRazem100::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem100Polska = MakeNode<TPIT28_pp1PrzychRazem100Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem100Zagranica = MakeNode<TPIT28_pp1PrzychRazem100Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem100Polska = MakeNode<TPIT28_pp2PrzychRazem100Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem100Zagranica = MakeNode<TPIT28_pp2PrzychRazem100Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

// Only rental revenue is taxed at 12,5%, and it has no exempt entries, so the exempt pair is left
// out as it is at 2,0%.
void TPIT28_PrzychRazem125::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem125Polska = MakeNode<TPIT28_pp1PrzychRazem125Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem125Zagranica = MakeNode<TPIT28_pp1PrzychRazem125Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
}

void TPIT28_PrzychRazem170::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem170Polska = MakeNode<TPIT28_pp1PrzychRazem170Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem170Zagranica = MakeNode<TPIT28_pp1PrzychRazem170Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem170Polska = MakeNode<TPIT28_pp2PrzychRazem170Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem170Zagranica = MakeNode<TPIT28_pp2PrzychRazem170Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

// The word "Razem" at the start of the captions is what separates these entries from those of the
// single sources, whose wording is otherwise the same.
void TPIT28_PrzychRazem200::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychRazem200Polska = MakeNode<TPIT28_pp1PrzychRazem200Polska>(
      this, "Razem przychody z Polski podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychRazem200Zagranica = MakeNode<TPIT28_pp1PrzychRazem200Zagranica>(
      this, "Razem przychody z zagranicy podatnika objęte ryczałtem 20%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp2PrzychRazem200Polska = MakeNode<TPIT28_pp2PrzychRazem200Polska>(
      this,
      "Razem przychody z Polski podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
  PIT28_pp2PrzychRazem200Zagranica = MakeNode<TPIT28_pp2PrzychRazem200Zagranica>(
      this,
      "Razem przychody z zagranicy podatnika objęte ryczałtem 20%\r\nOBJĘTE ZWOLNIENIEM na podst. "
      "art. 21 ust. 6-13 ustawy");
}

// Revenue determined by the tax authority under art. 17 is kept apart from recorded revenue, with
// its own entries for each rate. It has a split by country but none by exemption, so pp2 holds the
// additions.
void TPIT28_Przych20art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych20art17Polska =
      MakeNode<TPIT28_pp1Przych20art17Polska>(this,
                                              "Przychód z Polski określony przez organ podatkowy "
                                              "na podstawie art. 17 ustawy według stawki 2,0%");
  PIT28_pp1Przych20art17Zagranica = MakeNode<TPIT28_pp1Przych20art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 2,0%");
  PIT28_pp2Przych20art17 = MakeNode<TPIT28_pp2Przych20art17>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_Przych30art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych30art17Polska =
      MakeNode<TPIT28_pp1Przych30art17Polska>(this,
                                              "Przychód z Polski określony przez organ podatkowy "
                                              "na podstawie art. 17 ustawy według stawki 3,0%");
  PIT28_pp1Przych30art17Zagranica = MakeNode<TPIT28_pp1Przych30art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 3,0%");
  PIT28_pp2Przych30art17 = MakeNode<TPIT28_pp2Przych30art17>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_Przych55art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych55art17Polska =
      MakeNode<TPIT28_pp1Przych55art17Polska>(this,
                                              "Przychód z Polski określony przez organ podatkowy "
                                              "na podstawie art. 17 ustawy według stawki 5,5%");
  PIT28_pp1Przych55art17Zagranica = MakeNode<TPIT28_pp1Przych55art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 5,5%");
  PIT28_pp2Przych55art17 = MakeNode<TPIT28_pp2Przych55art17>(this, TekstDoliczen(NumerPola()));
}

// 8,5% is the one rate that both DG and rental positions have, so here the determined revenue is
// divided by source as well as by country. Each source also gets its own entry for additions,
// which makes six children instead of three.
void TPIT28_Przych85art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppPrzych85art17DGPolska = MakeNode<TPIT28_ppPrzych85art17DGPolska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "8,5% z działalności gospodarczej");
  PIT28_ppPrzych85art17DGZagranica = MakeNode<TPIT28_ppPrzych85art17DGZagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 8,5% z działalności gospodarczej");
  PIT28_ppPrzych85art17NajemPolska = MakeNode<TPIT28_ppPrzych85art17NajemPolska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym charakterze");
  PIT28_ppPrzych85art17NajemZagranica = MakeNode<TPIT28_ppPrzych85art17NajemZagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze");
  // The caption quotes the number of the Polish entry of the same source, not of this position as
  // at the other rates, so that the two additions can be told apart. That entry must therefore be
  // created first: moving this line above it would call NumerPola() on a child that does not exist
  // yet.
  PIT28_ppPrzych85art17DoliczenDG = MakeNode<TPIT28_ppPrzych85art17DoliczenDG>(
      this, TekstDoliczen(PIT28_ppPrzych85art17DGPolska->NumerPola()));
  // Depends in the same way on the rental entry for Poland created above.
  PIT28_ppPrzych85art17DoliczenNajem = MakeNode<TPIT28_ppPrzych85art17DoliczenNajem>(
      this, TekstDoliczen(PIT28_ppPrzych85art17NajemPolska->NumerPola()));
}

void TPIT28_Przych100art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych100art17Polska =
      MakeNode<TPIT28_pp1Przych100art17Polska>(this,
                                               "Przychód z Polski określony przez organ podatkowy "
                                               "na podstawie art. 17 ustawy według stawki 10%");
  PIT28_pp1Przych100art17Zagranica = MakeNode<TPIT28_pp1Przych100art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 10%");
  PIT28_pp2Przych100art17 = MakeNode<TPIT28_pp2Przych100art17>(this, TekstDoliczen(NumerPola()));
}

// No division by source is needed here, because rental is the only source with a 12,5% position;
// the usual three entries return.
void TPIT28_Przych125art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych125art17Polska =
      MakeNode<TPIT28_pp1Przych125art17Polska>(this,
                                               "Przychód z Polski określony przez organ podatkowy "
                                               "na podstawie art. 17 ustawy według stawki 12,5%");
  PIT28_pp1Przych125art17Zagranica = MakeNode<TPIT28_pp1Przych125art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 12,5%");
  PIT28_pp2Przych125art17 = MakeNode<TPIT28_pp2Przych125art17>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_Przych170art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych170art17Polska =
      MakeNode<TPIT28_pp1Przych170art17Polska>(this,
                                               "Przychód z Polski określony przez organ podatkowy "
                                               "na podstawie art. 17 ustawy według stawki 17%");
  PIT28_pp1Przych170art17Zagranica = MakeNode<TPIT28_pp1Przych170art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 17%");
  PIT28_pp2Przych170art17 = MakeNode<TPIT28_pp2Przych170art17>(this, TekstDoliczen(NumerPola()));
}

void TPIT28_Przych200art17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1Przych200art17Polska =
      MakeNode<TPIT28_pp1Przych200art17Polska>(this,
                                               "Przychód z Polski określony przez organ podatkowy "
                                               "na podstawie art. 17 ustawy według stawki 20%");
  PIT28_pp1Przych200art17Zagranica = MakeNode<TPIT28_pp1Przych200art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 20%");
  PIT28_pp2Przych200art17 = MakeNode<TPIT28_pp2Przych200art17>(this, TekstDoliczen(NumerPola()));
}

// ---------------------------------------------------------------------------
// Deductions, tax and advances

void TPIT28_WtymSkladki::InitializeChilds() {
  // The position states a part ("w tym") of the social contributions, namely those under art. 26
  // ust. 1 pkt 2a. The amount is already contained in the contributions and is not to be deducted
  // a second time.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppWtymSkladki =
      MakeNode<TPIT28_ppWtymSkladki>(this,
                                     "w tym składki, o których mowa w art. 26 ust. 1 pkt 2a ustawy "
                                     "o podatku dochodowym w związku z art. 11 ustawy");
}

void TPIT28_PodatekZaplaconyZaGranica::InitializeChilds() {
  // Foreign tax is entered by rate and not as one sum, first for recorded revenue and then for
  // revenue determined under art. 17. With the 12,5% rate there are eight entries in each series
  // and one joint entry, 17 in all; without it there are 15.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppPodatekZaplaconyZaGranicaPrzych20 = MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20>(
      this,
      "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem według "
      "stawki 2,0%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych30 = MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30>(
      this,
      "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem według "
      "stawki 3,0%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych55 = MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55>(
      this,
      "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem według "
      "stawki 5,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych85 = MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych85>(
      this,
      "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem według "
      "stawki 8,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych100 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem "
          "według stawki 10%)");
  // In a year without the 12,5% rate this entry is not created, and code that reads the member has
  // to allow for that. The test stands in the middle so that the entries remain in rising order of
  // rates.
  if (StawkaRyczaltu125())
    PIT28_ppPodatekZaplaconyZaGranicaPrzych125 =
        MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych125>(
            this,
            "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem "
            "według stawki 12,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych170 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem "
          "według stawki 17%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych200 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych200>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych ryczałtem "
          "według stawki 20%)");
  // The second series starts here. It repeats the rates of the first, so a rate added to or
  // removed from one series has to be changed in the other as well.
  PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 2,0%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych30art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 3,0%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 5,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych85art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 8,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych100art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 10%)");
  // The same condition as in the first series, so in any year the two 12,5% entries are either
  // both present or both absent.
  if (StawkaRyczaltu125())
    PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17 =
        MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17>(
            this,
            "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
            "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 12,5%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych170art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 17%)");
  PIT28_ppPodatekZaplaconyZaGranicaPrzych200art17 =
      MakeNode<TPIT28_ppPodatekZaplaconyZaGranicaPrzych200art17>(
          this,
          "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
          "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 20%)");
  // The joint entry comes after all the rates. By its caption it is the total after cutting to the
  // statutory limits, so it can be lower than the plain sum of the entries above: 300 paid abroad
  // where the limit allows 200 counts as 200.
  PIT28_ppPodatekZaplaconyZaGranica = MakeNode<TPIT28_ppPodatekZaplaconyZaGranica>(
      this,
      "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w "
      "związku z art. 12 ust. 12 ustawy - razem po przycięciu do limitów wynikających z ustawy");
}

void TPIT28_WtymSkladkaZdrowotnaZagraniczna::InitializeChilds() {
  // Like the social contributions above, this is a part already included in the health
  // contribution, here the one under art. 27b ust. 1 pkt 2, and not a further amount.
  TKwota2Nieujemna::InitializeChilds();
  PIT28_ppWtymSkladkaZdrowotnaZagraniczna = MakeNode<TPIT28_ppWtymSkladkaZdrowotnaZagraniczna>(
      this,
      "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym w związku "
      "z art. 13 ustawy");
}

void TPIT28_KwotaNaleznegoRyczaltu::InitializeChilds() {
  // The entry shows how much of the tax due falls under the exemption; it is contained in the
  // position and not added to it. With 1000 of tax due, 300 of it exempt, the position stays at
  // 1000. The base here is TKwotaCNieujemna, as for the sum of advances paid.
  TKwotaCNieujemna::InitializeChilds();
  PIT28_ppKwotaNaleznegoRyczaltu = MakeNode<TPIT28_ppKwotaNaleznegoRyczaltu>(
      this,
      "W tym kwota należnego ryczałtu OBJĘTEGO ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy");
}

}  // namespace calc
