/*
 * Builds the closing part of the return: tax due against advances, the amount to pay or get back,
 * and the extra child-relief refund. Each class calls its base InitializeChilds before making its
 * own children, so a parent's construction leads down through its branch. Some captions quote
 * position numbers of other nodes, which a node cannot supply for itself; those start empty and
 * are filled from above by TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci once both of its branches
 * exist. Amounts are not computed in these methods.
 */
#include "calc/forms/pit_skala/tax_due.h"

namespace calc {

void TPIT36_ObliczenieZobowiazaniaPodatkowego::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_PodatekNalezny = MakeNode<TPIT36PIT37_PodatekNalezny>(this, "Podatek należny");
  PIT36_SumaNaleznychZaliczek = MakeNode<TPIT36_SumaNaleznychZaliczek>(
      this, "Suma należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez płatników");
  // This difference and the next one compare the same two amounts in opposite directions, giving
  // each kind of surplus its own position instead of one signed value.
  PIT36_RoznicaPomPodatkiemASumaZalNal = MakeNode<TPIT36_RoznicaPomPodatkiemASumaZalNal>(
      this,
      "Różnica między podatkiem należnym a sumą należnych zaliczek za rok podatkowy, w tym "
      "zaliczek pobranych przez płatników");
  PIT36_RoznicaPomSumaZalNalAPodatkiem = MakeNode<TPIT36_RoznicaPomSumaZalNalAPodatkiem>(
      this,
      "Różnica między sumą należnych zaliczek za rok podatkowy, w tym zaliczek pobranych przez "
      "płatników, a podatkiem należnym");
}

void TPIT36_SumaWplaconychZaliczek::InitializeChilds() {
  TKwotaCNieujemna::InitializeChilds();
  PIT36_SumaWplaconychZaliczek_DodatkDzialan =
      MakeNode<TPIT36_SumaWplaconychZaliczek_DodatkDzialan>(this, std::string());
}

void TPIT36PIT37_KwDoZaplaty::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36_SumaWplaconychZaliczek = MakeNode<TPIT36_SumaWplaconychZaliczek>(
      this,
      "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku, o "
      "którym mowa w art. 30g ustawy");
  // Made only when the year's settings have this flag on. Otherwise the member keeps its nullptr
  // from the class definition, so code using it must test the pointer first.
  if (ThisYear().MiesieczneZaliczkiIPodatekArt30g)
    PIT36_RoznNaleznPodatArt30gAPodatkNalezn = MakeNode<TPIT36_RoznNaleznPodatArt30gAPodatkNalezn>(
        this,
        "Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym");
  PIT36PIT37_KwotaDoZaplaty = MakeNode<TPIT36PIT37_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy = MakeNode<TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy>(
      this, "Kwota do zapłaty pomniejszona o przysługującą kwotę różnicy");
  PIT36PIT37_Nadplata = MakeNode<TPIT36PIT37_Nadplata>(this, "NADPŁATA");
  PIT36PIT37_LacznaKwZwrotu = MakeNode<TPIT36PIT37_LacznaKwZwrotu>(this, "Łączna kwota zwrotu");
}

void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The number quoted is that of this node itself, the parent of the amounts below. It is copied
  // into the text now, so it has to be settled before this method runs.
  PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow>(
      this, "Czy program ma obliczyć wartości w podpolach poz. " + NumerPola() +
                " (na podstawie utworzonych formularzy w tym rozliczeniu)?");
  // Eight amounts follow the yes/no question: three of social contributions, then five of health
  // contributions. PIT-16A and PIT-19A appear only in the health group.
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT28 = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28>(
      this,
      "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-28 pomniejszone o składki "
      "odliczone");
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37 =
      MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37>(
          this, "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-36 / PIT-37");
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L>(
      this,
      "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-36L pomniejszone o składki "
      "odliczone");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT16A = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-16A pomniejszone o składki "
      "wykazane jako odliczone");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT19A = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A>(
      this,
      "Składki na ubezpieczenie zdrowotne (dot. PIT-19A) zapłacone a nieodliczone od ryczałtu");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT28 = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT28>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-28 pomniejszone o składki "
      "odliczone");
  // Unlike the PIT-28 and PIT-36L captions, the PIT-36 / PIT-37 ones mention no reduction by
  // contributions already deducted. Keep that difference when editing the texts.
  PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37 = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37>(
      this, "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-36 / PIT-37");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT36L = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-36L pomniejszone o składki "
      "odliczone");
}

void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
      AddEnum<TKwDodatkZwrotUlgaNaDzieciObliczPrzezProgram>();
  // Left blank because the text needs position numbers from outside this node;
  // TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci sets both options' captions later.
  KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetCaption(std::string());
  KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie =
      AddEnum<TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie>();
  KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetCaption(std::string());
}

void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci =
      MakeNode<TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci>(this, std::string());
}

void TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_SkladNaUbezpSpoleczIZdrow = MakeNode<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow>(
      this, "Składki na ubezpieczenia społeczne i zdrowotne");
  // Must be made unconditionally: TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci follows this pointer,
  // and the choice below it, for both persons without a null check.
  PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = MakeNode<
      TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod>(
      this,
      "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym");
}

void TPIT36PIT37_PrzyslugKwRoznicy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The empty caption is replaced by the parent form node, as the final text quotes positions in
  // the persons' branch.
  PIT36PIT37_ppPrzyslugKwRoznicy = MakeNode<TPIT36PIT37_ppPrzyslugKwRoznicy>(this, std::string());
}

// Works in two stages: first both branches are made, then their numbers are read and the captions
// written into nodes deeper down. Moving the second stage earlier would follow pointers that are
// still null.
void TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow =
      MakeNode<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow>(this, std::string());
  PIT36PIT37_PrzyslugKwRoznicy =
      MakeNode<TPIT36PIT37_PrzyslugKwRoznicy>(this, "Przysługująca kwota różnicy");

  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* osoba1 =
      PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(1);
  // The quoted range runs from person 1's difference to the entitled difference. For example, with
  // d1 "201" and k "205" the captions begin "Kwoty w poz. 201 - 205".
  const std::string d1 = osoba1->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->NumerPola();
  const std::string k = PIT36PIT37_PrzyslugKwRoznicy->NumerPola();
  // This is the number of the choice itself, not of the amount above it; it is used only in the
  // last caption, which tells the user where the choice was made.
  const std::string w1 = osoba1->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
                             ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci->NumerPola();
  // The text limits the automatic option to spouses who were both parents or guardians of all the
  // listed children, and married, for the whole year; a spouse's death during the year does not
  // exclude it if the marriage began before that year. Adjacent literals are joined as they stand,
  // so each piece needs its own trailing space.
  const std::string automatycznie =
      "Kwoty w poz. " + d1 + " - " + k +
      " będą obliczone automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) - dotyczy sytuacji gdy oboje małżonkowie byli rodzicami, opiekunami "
      "prawnymi, "
      "rodzicami zastępczymi wszystkich dzieci wymienionych w części E na PIT/O przez cały rok "
      "podatkowy "
      "i pozostawali w związku małżeńskim przez cały rok podatkowy (także w sytuacji gdy podatnik "
      "zawarł "
      "związek małżeński przed rozpoczęciem roku podatkowego a jego małżonek zmarł w trakcie roku "
      "podatkowego)";
  const std::string samodzielnie = "Kwoty w poz. " + d1 + " - " + k +
                                   " będą obliczone samodzielnie - dotyczy pozostałych sytuacji";
  // Persons are numbered from 1. Both receive the same two strings, so person 2's options also
  // quote person 1's position numbers.
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wybor =
        PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(miejsce)
            ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
            ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
    wybor->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetCaption(automatycznie);
    wybor->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetCaption(samodzielnie);
    // Person 1 decides for both, so the second choice is disabled, yet it still exists and has its
    // captions set.
    if (miejsce == 2) wybor->SetEnabled(false);
  }
  // Quotes the opening words of the automatic option, so a change of wording there must be
  // repeated here. With w1 "200", d1 "201" and k "205" it points to position 200 and the option
  // starting "Kwoty w poz. 201 - 205".
  PIT36PIT37_PrzyslugKwRoznicy->PIT36PIT37_ppPrzyslugKwRoznicy->SetCaption(
      "Przysługująca kwota różnicy z odrębnego PIT-36 / PIT-37 małżonka (dotyczy przypadku gdy w "
      "poz. " +
      w1 + " wybrano \"Kwoty w poz. " + d1 + " - " + k +
      " będą obliczone automatycznie na podstawie danych ...\")");
}

}  // namespace calc
