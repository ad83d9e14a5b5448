/*
 * Builds the child nodes of the composite parts that the NIP-7 notification is made of, and
 * answers a few questions about the boxes ticked in them. Each InitializeChilds first runs its
 * base class's version, then creates the part's own children and stores them in member pointers.
 * Groups and text fields get their children from MakeNode, which takes the caption at once, while
 * choices get their options from AddEnum and are captioned in a second step. The query methods
 * read those pointers without a null check, so they may be called only after InitializeChilds has
 * run.
 */
#include "calc/forms/nip7/nip7_parts.h"

#include <string>

namespace calc::nip7 {

// The statuses are separate nodes under a plain TFormNode, not options of a TPFEnum, because one
// person can have several at once, for example running a business and also paying contributions.
void TNIP7_StatusEwidenc::InitializeChilds() {
  TFormNode::InitializeChilds();
  NIP7_OsProwDG = MakeNode<TNIP7_OsProwDG>(this, "osoba prowadząca działalność gospodarczą");
  NIP7_OsPodlegRejVAT = MakeNode<TNIP7_OsPodlegRejVAT>(
      this,
      "osoba podlegająca zarejestrowaniu jako podatnik podatku od towarów i usług lub będąca "
      "zarejestrowanym podatnikiem podatku od towarów i usług");
  NIP7_PlatnikPodatkow = MakeNode<TNIP7_PlatnikPodatkow>(this, "płatnik podatków");
  NIP7_PlatnikSkladek = MakeNode<TNIP7_PlatnikSkladek>(
      this, "płatnik składek na ubezpieczenia społeczne lub ubezpieczenie zdrowotne");
  // This is a status like the others here, but it also bears on the identity data: it is the box
  // that says the person has no PESEL number.
  NIP7_PodatnNieobjetyRejPESEL =
      MakeNode<TNIP7_PodatnNieobjetyRejPESEL>(this, "podatnik niemający nadanego numeru PESEL");
  NIP7_OsWykonDzialalnNierejestrow = MakeNode<TNIP7_OsWykonDzialalnNierejestrow>(
      this,
      "osoba wykonująca działalność nierejestrową, o której mowa w art. 5 ust. 1 ustawy - Prawo "
      "przedsiębiorców");
}

// One ticked box of the six is enough, and several are fine. The result is false only when none is
// ticked. The "no PESEL" box counts too, so a person with just that box ticked has a status. A
// status added to InitializeChilds must be added here as well, or ticking it alone would still
// read as no status.
bool TNIP7_StatusEwidenc::OkreslonoStatus() {
  return NIP7_OsProwDG->Value() || NIP7_OsPodlegRejVAT->Value() || NIP7_PlatnikPodatkow->Value() ||
         NIP7_PlatnikSkladek->Value() || NIP7_PodatnNieobjetyRejPESEL->Value() ||
         NIP7_OsWykonDzialalnNierejestrow->Value();
}

void TNIP7_PrzeznFormul::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZgloszenIdent = AddEnum<TNIP7_PrzeznFormul_ZgloszenIdent>();
  ZgloszenIdent->SetCaption("zgłoszenie identyfikacyjne");
  ZgloszenAktual = AddEnum<TNIP7_PrzeznFormul_ZgloszenAktual>();
  ZgloszenAktual->SetCaption("zgłoszenie aktualizacyjne");
}

// True only when this purpose is chosen and the other is not. With neither or both options set,
// this method and Aktualizacyjne() both return false, so a false result here does not mean an
// update.
bool TNIP7_PrzeznFormul::Identyfikacyjne() {
  return ZgloszenIdent->Value() && !ZgloszenAktual->Value();
}

// Mirror of Identyfikacyjne(): update set and identification unset gives true, and the other three
// combinations give false.
bool TNIP7_PrzeznFormul::Aktualizacyjne() {
  return ZgloszenAktual->Value() && !ZgloszenIdent->Value();
}

void TPlec::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Kobieta = AddEnum<TPlec_Kobieta>();
  Kobieta->SetCaption("kobieta");
  Mezczyzna = AddEnum<TPlec_Mezczyzna>();
  Mezczyzna->SetCaption("mężczyzna");
}

// The base is TPFTekst, so this node is a text field itself and also the parent of the document's
// kind and its number.
void TDokStwierdzTozsamosc::InitializeChilds() {
  TPFTekst::InitializeChilds();
  RodzDokStwierdzTozsamosc =
      MakeNode<TRodzDokStwierdzTozsamosc>(this, "Rodzaj dokumentu stwierdzającego tożsamość");
  SeriaINrDokStwierdzTozsamosc = MakeNode<TSeriaINrDokStwierdzTozsamosc>(
      this, "Seria i numer dokumentu stwierdzającego tożsamość");
}

void TPozostDaneIdentOsFiz::InitializeChilds() {
  TFormNode::InitializeChilds();
  DrugieImie = MakeNode<TDrugieImie>(this, "Drugie imię");
  ImieOjca = MakeNode<TImieOjca>(this, "Imię ojca");
  ImieMatki = MakeNode<TImieMatki>(this, "Imię matki");
  MiejsceUrodzenia = MakeNode<TMiejsceUrodzenia>(this, "Miejsce (miejscowość) urodzenia");
  Plec = MakeNode<TPlec>(this, "Płeć");
  NazwiskoRodowe = MakeNode<TNazwiskoRodowe>(this, "Nazwisko rodowe");
  // The caption is empty because the two children carry their own.
  DokStwierdzTozsamosc = MakeNode<TDokStwierdzTozsamosc>(this, std::string());
  Obywatelstwo =
      MakeNode<TObywatelstwo>(this, "Obywatelstwo (należy podać wszystkie posiadane obywatelstwa)");
}

void TPowodZgloszeniaNrId::InitializeChilds() {
  TPFEnum::InitializeChilds();
  NrAktualny = AddEnum<TPowodZgloszeniaNrId_NrAktualny>();
  NrAktualny->SetCaption("numer aktualny");
  NrNieaktualny = AddEnum<TPowodZgloszeniaNrId_NrNieaktualny>();
  NrNieaktualny->SetCaption("numer nieaktualny");
}

// One foreign number is a text field with three children: country, number and the reason for
// reporting it. That reason is a choice between a current and a no longer current number.
void TNrIdWInnychKrajach::InitializeChilds() {
  TPFTekst::InitializeChilds();
  KrajWydaniaNrId = MakeNode<TKrajWydaniaNrId>(this, "Kraj");
  NrIdInnyKraj = MakeNode<TNrIdInnyKraj>(this, "Numer");
  PowodZgloszeniaNrId = MakeNode<TPowodZgloszeniaNrId>(this, "Powód zgłoszenia");
}

// The base runs first, and then the ten address parts are set to plain TPFTekst nodes without
// captions. The order matters: these assignments have to come last so that the members end up
// pointing at the plain nodes, whatever the base stored in them.
void TAdresZKrajemNoSynchro::InitializeChilds() {
  TAdresZKrajem::InitializeChilds();
  Kraj = MakeNode<TPFTekst>(this, std::string());
  Wojewodztwo = MakeNode<TPFTekst>(this, std::string());
  Powiat = MakeNode<TPFTekst>(this, std::string());
  Gmina = MakeNode<TPFTekst>(this, std::string());
  Ulica = MakeNode<TPFTekst>(this, std::string());
  NrDomu = MakeNode<TPFTekst>(this, std::string());
  NrLokalu = MakeNode<TPFTekst>(this, std::string());
  Miejscowosc = MakeNode<TPFTekst>(this, std::string());
  KodPocztowy = MakeNode<TPFTekst>(this, std::string());
  Poczta = MakeNode<TPFTekst>(this, std::string());
}

void TPowodZgloszeniaAdresu::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ProwadzDzialalPodAdres = AddEnum<TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres>();
  ProwadzDzialalPodAdres->SetCaption("Powód zgłoszenia adresu");
  ZakonczDzialalPodAdres = AddEnum<TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres>();
  ZakonczDzialalPodAdres->SetCaption("Zakończenie działalności pod tym adresem");
}

// Going through TAdresZKrajemNoSynchro gives this address the plain text parts. Calling
// TAdresZKrajem's version directly would skip them.
void TAdresPozostProwadzDzialaln::InitializeChilds() {
  TAdresZKrajemNoSynchro::InitializeChilds();
  PowodZgloszeniaAdresu = MakeNode<TPowodZgloszeniaAdresu>(this, "Powód zgłoszenia adresu");
  OkreslOpisAdresNietypow =
      MakeNode<TOkreslOpisAdresNietypow>(this, "Określenie opisowe adresu nietypowego");
}

// The notification has a single activity date, NIP7_DataDzialaln, and this choice tells whether it
// is the start or the end of the activity.
void TNIP7_RodzajDaty::InitializeChilds() {
  TPFEnum::InitializeChilds();
  RozpoczDzialaln = AddEnum<TNIP7_RodzajDaty_RozpoczDzialaln>();
  RozpoczDzialaln->SetCaption("rozpoczęcie działalności");
  ZakonczDzialaln = AddEnum<TNIP7_RodzajDaty_ZakonczDzialaln>();
  ZakonczDzialaln->SetCaption("zakończenie działalności");
}

// Yes and no are two separate options, so a question left unanswered can be told apart from an
// explicit "no".
void TNIP7_ZaklPracChronion::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ProwadzZaklPracChronion = AddEnum<TProwadzZaklPracChronion>();
  ProwadzZaklPracChronion->SetCaption("prowadzi zakład pracy chronionej");
  NieProwadzZaklPracChronion = AddEnum<TNieProwadzZaklPracChronion>();
  NieProwadzZaklPracChronion->SetCaption("nie prowadzi zakładu pracy chronionej");
}

void TNIP7_StatusSzczegDzialaln::InitializeChilds() {
  TFormNode::InitializeChilds();
  NIP7_ZaklPracChronion = MakeNode<TNIP7_ZaklPracChronion>(this, std::string());
  NIP7_PrzedsiebiorZagranicz =
      MakeNode<TNIP7_PrzedsiebiorZagranicz>(this, "przedsiębiorca zagraniczny");
}

// Works like TNIP7_RodzajDaty, but for the register entry: it tells whether
// NIP7_DataRejestLubDataZmian is the date of registration or of a change.
void TNIP7_RodzDatRejestLubZmian::InitializeChilds() {
  TPFEnum::InitializeChilds();
  DataRejestracji = AddEnum<TNIP7_RodzDatRejestLubZmian_DataRejestracji>();
  DataRejestracji->SetCaption("Data rejestracji");
  DataZmiany = AddEnum<TNIP7_RodzDatRejestLubZmian_DataZmiany>();
  DataZmiany->SetCaption("Data zmiany");
}

void TNIP7_ProwadzDokumRachunk::InitializeChilds() {
  TPFEnum::InitializeChilds();
  WBiurzeRachLubInnyPodm = AddEnum<TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm>();
  WBiurzeRachLubInnyPodm->SetCaption("w biurze rachunkowym lub przez inny podmiot");
  WeWlasnZakres = AddEnum<TNIP7_ProwadzDokumRachunk_WeWlasnZakres>();
  WeWlasnZakres->SetCaption("we własnym zakresie");
}

// One field takes either a firm's full name or a person's surname, and the first name has its own.
// The fourth node, for name and first name together, is created without a caption, and nothing is
// copied into it here.
void TNIP7_BiuroRachLubInnyPodmProwadzDokumRach::InitializeChilds() {
  TFormNode::InitializeChilds();
  NIP7_NIPProwadzDokumRachunk =
      MakeNode<TNIP7_NIPProwadzDokumRachunk>(this, "Identyfikator podatkowy NIP");
  NIP7_NazwaLubNazwProwadzDokumRachunk =
      MakeNode<TNIP7_NazwaLubNazwProwadzDokumRachunk>(this, "Nazwa pełna / Nazwisko");
  NIP7_ImieProwadzDokumRachunk = MakeNode<TNIP7_ImieProwadzDokumRachunk>(this, "Imię");
  NIP7_NazwaLubNazwIImieProwadzDokumRachunk =
      MakeNode<TNIP7_NazwaLubNazwIImieProwadzDokumRachunk>(this, std::string());
}

// Holds what the kinds of account share: the bank's country, the SWIFT code and the account
// number. Derived accounts call this first and add only their own fields, so a change here reaches
// them too.
void TRachunekBankowy::InitializeChilds() {
  TFormNode::InitializeChilds();
  KrajSiedzibyBanku = MakeNode<TKrajSiedzibyBanku>(this, "Kraj siedziby banku (oddziału)");
  KodSWIFT = MakeNode<TKodSWIFT>(this, "Kod SWIFT");
  NrRachBank = MakeNode<TNrRachBank>(this, "Pełny numer rachunku: numer IBAN");
}

// Adds the holder and a resignation mark to the common account data, whereas
// TRachBankPozostProwadzDzialaln adds a mark that the account was closed.
void TRachBankOsob::InitializeChilds() {
  TRachunekBankowy::InitializeChilds();
  PosiadaczRachunku = MakeNode<TPosiadaczRachunku>(this, "Posiadacz rachunku");
  RezygnacjaRach = MakeNode<TRezygnacjaRach>(this, "Rezygnacja");
}

void TRachBankPozostProwadzDzialaln::InitializeChilds() {
  TRachunekBankowy::InitializeChilds();
  LikwidacjaRach = MakeNode<TLikwidacjaRach>(this, "Likwidacja rachunku");
}

// The captions are the numbers of the form's sections. The three nodes correspond to the
// notification's three attachment lists: foreign identification numbers, places of business and
// bank accounts.
void TNIP7_ListaOKtorejMowaWCzesci::InitializeChilds() {
  TFormNode::InitializeChilds();
  NIP7_CzescIdZagr = MakeNode<TNIP7_CzescIdZagr>(this, "B.2.");
  NIP7_CzescAdrDzial = MakeNode<TNIP7_CzescAdrDzial>(this, "C.3.2.");
  NIP7_CzescRachDzial = MakeNode<TNIP7_CzescRachDzial>(this, "D.2.");
}

void TNIP7_DolaczoneDokum::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Pelnomocnictwo = AddEnum<TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm>();
  Pelnomocnictwo->SetCaption("Pełnomocnictwo");
  PostanowSaduOUstanKurator = AddEnum<TNIP7_DolaczoneDokum_WeWlasnZakres>();
  PostanowSaduOUstanKurator->SetCaption("Postanowienie sądu o ustanowieniu kuratora");
}

}  // namespace calc::nip7
