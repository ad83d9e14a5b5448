#pragma once
// What differs between the tax years the library is built for. Both library
// files are built from the same code; each carries one definition of
// ThisYear() (calc/year/<year>/), and every difference between the years is
// a member here rather than a branch on the year in the code that reads it.
#include <cstdint>

namespace calc {

struct YearTraits {
  // The tax year of the returns: 2018, or 2017 in the library that reads
  // last year's returns.
  int Rok = 0;
  // Nodes get a fresh GUID when built (the 2017 models had none).
  bool WezlyMajaGuid = false;
  // Writes under an assistant's calculation lock are refused.
  bool BlokadaAsystenta = false;
  // A message drops the second "zł" of "zł zł" (an amount formatted with its
  // currency meeting a template that carries one).
  bool PojedynczeZl = false;
  // The annex-name list of a return includes the names that only returns
  // (not annexes) know.
  bool ZalacznikiTylkoDlaZeznan = false;
  // The tax-limit table reads an identifier from its low 7 bits.
  bool IdentyfikatorLimituSiedemBitow = false;
  // The new PIT/TP form exists and may repeat per person.
  bool FormularzPITTPNew = false;
  // The PIT/MIT annex exists.
  bool FormularzPITMIT = false;
  // PIT-11A can replace PIT-40A (its "Zastąpienie PIT-40A" box and the set's
  // check of the pair).
  bool ZastapieniePIT40A = false;
  // The set checks the spouses' lump-sum rental income against the joint cap.
  bool LimitNajmuMalzonkow = false;
  // PIT-11 carries the scholarship, the harvest-help pay and the revenue
  // under art. 20 ust. 1 with its total.
  bool PIT11PrzychodyArt20Ust1 = false;
  // The messages on a struck-out identifier word say "mimo że" (the older
  // wording says "chociaż").
  bool SkreslenieIdentyfikatoraMimoZe = false;
  // Returns filed by an enterprise in inheritance exist: the PIT-36/PIT-36S
  // strike-out boxes, the art. 44 ust. 7f/7l add-back box with its year and
  // the signature of the succession manager.
  bool ZeznaniaPrzedsiebiorstwaWSpadku = false;
  // Without a PIT/B the amounts of PIT/Z part C other than revenue and
  // costs stay empty; otherwise they are typed by hand.
  bool KwotyCzesciCPITZBezPITBPuste = false;
  // The message on a year of the art. 44 ust. 7a exemption outside the five
  // years before.
  const char* KomunikatPieciuLatArt44Ust7a = "";
  // The caption of the income or loss of a partnership falling to the
  // taxpayer on PIT/B.
  const char* PodpisDochoduPodatnikaPITB = "";
  // Unregistered activity (art. 20 ust. 1ba) is a source of income.
  bool DzialalnoscNierejestrowana = false;
  // The PIT-36/PIT-37 and the PIT-36L carry the art. 30g tax and the
  // art. 44 ust. 1 advances paid month by month; otherwise only the
  // advances due (a pair on PIT-36/PIT-37, twelve months on PIT-36L), and
  // the PIT-36L settles against one sum of the advances paid, its advances
  // due for the year kept in grosze.
  bool MiesieczneZaliczkiIPodatekArt30g = false;
  // The PIT-37 refund account and the large family card (KDR) parts.
  bool RachunekZwrotuIKDR = false;
  // The PIT-36/PIT-37 block of a person's losses also holds the exempt income
  // of art. 21 ust. 1 pkt 63b and the income after deductions in part.
  bool BlokStratRozszerzony = false;
  // The business advance of the PIT-36 and the PIT-36L has two sub-positions.
  bool ZaliczkaDGZPodpozycjami = false;
  // Equal business revenue and costs give an income of 0 beside the loss of
  // 0 (in the older year the income stays empty).
  bool DochodDGPrzyRownychKwotach = false;
  // A person's queries over his PIT-11 and PIT-8C forms take only the forms
  // of the version asked; otherwise every version counts.
  bool WersjeFormularzyWejsciowych = false;
  // The data on a person's payers' forms include his joint scholarship
  // amount when no PIT-11 of his carries data.
  bool StypendiumWDanychFormularzyPlatnikow = false;
  // The number of payers of a person's scholarship is taken from his PIT-8C
  // forms rather than chosen by the user.
  bool IloscPlatnikowStypendiumWyliczana = false;
  // A person's missing address is reported for a form that is not filed by
  // an enterprise in inheritance, and not for a deceased spouse.
  bool AdresOsobyPomijaSpadekIZmarlego = false;
  // The PIT-36/PIT-37 positions are numbered as on PIT-36 (25) and PIT-37
  // (24), the numbering of the library's PIT-36/PIT-37 map.
  bool NumeracjaPozycjiPITSkala2018 = false;
  // The NIP-7 form exists.
  bool FormularzNIP7 = false;
  // The spouse's half of every PIT/O of a return follows the switch "Nie
  // wypełniam danych małżonka na PIT/O" of the return's first PIT/O (in the
  // older year each annex followed its own).
  bool PrzelacznikMalzonkaPierwszegoPITO = false;
  // PIT/O asks in which earlier years the internet relief was used with an
  // option group of two periods; otherwise with one yes/no box.
  bool OkresUlgiInternetowejWyborem = false;
  // The donee blocks of PIT/O carry the donee's address.
  bool AdresObdarowanegoNaPITO = false;
  // The child sections of PIT/O count the months of the child relief.
  bool LiczbaMiesiecyUlgiNaDzieci = false;
  // Captions write an age as an ordinal with a full stop ("16. roku życia").
  bool WiekLiczebnikiemPorzadkowym = false;
  // A spouse's address typed on a return taxed jointly with a deceased
  // spouse is reported (that return shows no address of the spouse).
  bool AdresMalzonkaZmarlegoZglaszany = false;
  // The PIT-36/PIT-37 cuts the health contribution deducted from the tax to
  // the tax, the taxpayer's first and the spouse's from what is left.
  bool SkladkaZdrowotnaDoWysokosciPodatku = false;
  // One amount to pay and one overpayment serve both forms; otherwise a
  // PIT-37 has positions of its own and the common ones are the PIT-36's.
  bool WspolneKwotyDoZaplatyPIT36PIT37 = false;
  // The informations that a deduction was cut name the S variants of the
  // returns (PIT-28/PIT-28S, PIT-36/PIT-36S) and the social insurance
  // contributions in the plural; the older wording names the returns alone,
  // the insurance in the singular, and its PIT-37 text also deducts exempt
  // income and losses, as the PIT-36 text does.
  bool KomunikatyOdliczenZWariantamiS = false;
  // The deductions shown on PIT-40A/11A fit a PIT-36/PIT-37 without a PIT/O
  // up to its income after deductions (both kinds); otherwise up to the
  // person's income after the earlier deductions (PIT-36) or his income
  // less his social contributions (PIT-37).
  bool PodzialOdliczenPITWejscDoDochoduPoOdliczeniach = false;
  // The PIT/D amounts a PIT-28 takes go to its housing deductions before
  // the limit; otherwise to its housing deductions from revenue and from the
  // lump-sum tax.
  bool OdliczeniaPITDNaPIT28PrzedLimitem = false;
  // A PIT-16A beside a PIT-28 showing revenue other than rental is reported.
  bool KonfliktPIT16AZPIT28 = false;
  // The health contribution a business deducts from the lump-sum tax at the
  // year's lowest base: 12 × 7,75 % of the monthly base (in units). A
  // larger amount typed is usually the 9 % paid and is told, not cut: the
  // base may be higher.
  std::int64_t OdliczalnaSkladkaZdrowotnaPrzyNajnizszejPodstawie = 0;
  // The health contributions fit the PIT-36/PIT-37 up to its one tax
  // position whichever the kind; otherwise a PIT-37 counts its computed tax
  // and the additions to it.
  bool LimitSkladkiZdrowotnejZJednegoPodatku = false;
  // The messages about a return missing for a person's payers' data name
  // the parts of the forms, and a PIT-8C's revenue of art. 20 ust. 1 asks
  // for a PIT-36 beside a PIT-37.
  bool KomunikatyBrakuZeznanZCzesciami = false;
  // The return named by the message on a PIT/BR count that differs from the
  // annexes attached.
  const char* ZeznanieKomunikatuIlosciPITBR = "PIT-36/PIT-36S";
  // The message on an art. 26ea box left blank beside a PIT/BR amount has a
  // comma before "a".
  bool KomunikatArt26eaZPrzecinkiem = false;
  // The qualified costs left for the following years follow the published
  // interpretation (the costs to deduct, or the costs left from the earlier
  // years when the PIT/BR asks for a refund, less this year's deduction);
  // otherwise the total to deduct less this year's deduction.
  bool KosztyKwalifikowaneNastepnychLatWgInterpretacji = false;
  // The foreign social contributions are capped on a PIT-37 too.
  bool ZagraniczneSkladkiNaPIT37 = false;
  // A missing difference of the extra child-relief refund is asked for only
  // on a return with income and contributions.
  bool DodatkowyZwrotWymagaDochodowISkladek = false;
  // The own-computation box of the extra child-relief refund is captioned
  // "samodzielnie / nie będą obliczane"; otherwise "samodzielnie".
  bool KwadratSamodzielnieNieBedaObliczane = false;
  // ORD-ZU reports a birth date given together with a REGON.
  bool ORDZUDataUrodzeniaIREGON = false;
  // PIT/B and PIT/DS ask for the statement on tax documentation (art. 25a
  // ust. 7) before the questions on its elements.
  bool OswiadczenieDokumentacjiArt25aUst7 = false;
  // The year's PIT/BR is the form of version 3 (the research-centre status,
  // the art. 26ea amounts, the company); otherwise the form of version 2,
  // whose deductions the program fills up to their limits.
  bool ModelPITBR = false;
  // The PIT-36L has the exempt income of art. 21 ust. 1 pkt 63b, the loss a
  // deceased entrepreneur did not deduct and the other deductions from
  // income and from tax.
  bool PIT36LOdliczeniaRozszerzone = false;
  // The PIT-36 footnote that lets the flat-rate tax less the tax paid abroad
  // keep its grosze, as the other information names it.
  const char* PrzypisRoznicyZryczaltowanej = "9)";
  // The ZAP-3 asks for the parents' first names, a NIP and the loss of the
  // correspondence address, and checks its account both ways (the edition
  // of 2018); the older edition asks for the bank's name instead, keeps the
  // telephone to 16 characters and the account to its text field's limit.
  bool ZAP3ZImionamiRodzicowINIP = false;
};

// The traits of the library's own tax year.
const YearTraits& ThisYear();

// The traits of a year the library knows (2017 or 2018); throws
// vaxo::Exception for another year.
const YearTraits& YearTraitsFor(int rok);

// ThisYear().Rok.
int RokPodatkowy();

}  // namespace calc
