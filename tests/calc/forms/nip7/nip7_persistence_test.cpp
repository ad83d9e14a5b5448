// The NIP-7 notification saved with its three attachment lists and built
// again from the saved element, as a set builds a saved form: every value and
// every attachment comes back. Also the shape of a new notification.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "support/nip7_test_support.h"

namespace calc::test::nip7 {
namespace {

using calc::nip7::TNIP7AdrDzial;
using calc::nip7::TNIP7IdZagr;
using calc::nip7::TNIP7RachDzial;

// Walks two trees of the same model side by side and compares the value and
// the emptiness of every field; answers how many fields hold a value.
int PorownajPola(TFormNode* pZapisany, TFormNode* pWczytany) {
  EXPECT_EQ(pZapisany->ClassName(), pWczytany->ClassName());
  // EXPECT_EQ records the failure but does not stop the walk. Returning here protects the static
  // casts below, which rely on both nodes having the same class, and leaves the whole branch out
  // of the count.
  if (pZapisany->ClassName() != pWczytany->ClassName()) return 0;
  int wypelnione = 0;
  // Option boxes are tried before the general field branch, so that a box is compared by its
  // choice alone and not by Empty.
  if (auto* pole = dynamic_cast<TEnumItem*>(pZapisany)) {
    // A box of an option group is chosen or not; the box a choice cleared
    // is not kept apart from one never touched.
    EXPECT_EQ(pole->Value(), static_cast<TEnumItem*>(pWczytany)->Value())
        << pole->ClassName() << " " << pole->Caption();
    // Only a chosen box counts as filled, so a group with one choice adds one however many boxes
    // it has.
    if (pole->Value()) ++wypelnione;
  } else if (auto* pole = dynamic_cast<TPoleFormularza*>(pZapisany)) {
    auto* wczytane = static_cast<TPoleFormularza*>(pWczytany);
    // Emptiness is compared apart from the value, so that a field that was empty and came back as
    // zero or false is noticed even where the values might look alike.
    EXPECT_EQ(pole->Empty(), wczytane->Empty()) << pole->ClassName() << " " << pole->Caption();
    EXPECT_TRUE(pole->GetAsVariant() == wczytane->GetAsVariant())
        << pole->ClassName() << " " << pole->Caption() << ": " << pole->GetAsText() << " / "
        << wczytane->GetAsText();
    if (!pole->Empty()) ++wypelnione;
  }
  const auto& dzieci = pZapisany->Childs();
  const auto& wczytane_dzieci = pWczytany->Childs();
  EXPECT_EQ(dzieci.size(), wczytane_dzieci.size()) << pZapisany->ClassName();
  // Children are paired by position, so a changed order shows up as a difference. The loop stops
  // at the shorter list because a failed size comparison above does not end the function.
  for (std::size_t i = 0; i < dzieci.size() && i < wczytane_dzieci.size(); ++i)
    wypelnione += PorownajPola(dzieci[i], wczytane_dzieci[i]);
  // The count covers this node and everything under it, and it is taken from the saved tree, so a
  // value lost in loading fails a comparison without lowering the count.
  return wypelnione;
}

// Fills the ten plain address fields, reached through the derived type because its Kraj is a
// different field from the Kraj of its base. Only the town varies between calls, so it is what
// tells one address from another if two were swapped on loading.
void WypelnijAdres(calc::nip7::TAdresZKrajemNoSynchro* pAdres, const char* pMiejscowosc) {
  pAdres->Kraj->SetValue("Polska");
  pAdres->Wojewodztwo->SetValue("łódzkie");
  pAdres->Powiat->SetValue("zgierski");
  pAdres->Gmina->SetValue("Głowno");
  pAdres->Ulica->SetValue("Źródlana");
  pAdres->NrDomu->SetValue("7a");
  pAdres->NrLokalu->SetValue("12");
  pAdres->Miejscowosc->SetValue(pMiejscowosc);
  pAdres->KodPocztowy->SetValue("95-015");
  pAdres->Poczta->SetValue("Głowno");
}

TEST(NIP7Model, ANewNotificationIsVersionFiveWithItsPartsInPrintedOrder) {
  Zgloszenie z;
  ASSERT_NE(z.f, nullptr);
  EXPECT_EQ(z.f->Caption(), "NIP-7");
  EXPECT_EQ(z.f->Version(), "5");
  // The three attachment lists come before the printed fields among the children. The vector
  // covers the start of the form only, and the last child is checked separately below.
  const std::vector<TFormNode*> kolejnosc = {z.f->FNIP7IdZagrList,
                                             z.f->FNIP7AdrDzialList,
                                             z.f->FNIP7RachDzialList,
                                             z.f->NIP7_IdNIP,
                                             z.f->NrDokumentu,
                                             z.f->NIP7_ZgloszenIdentSkr,
                                             z.f->NIP7_ZgloszenAktualSkr,
                                             z.f->NIP7_StatusEwidenc,
                                             z.f->NIP7_PrzeznFormul,
                                             z.f->NaczelnikAdresowaniaZgloszenia,
                                             z.f->NIP7_PESEL,
                                             z.f->DaneIdentOsFiz,
                                             z.f->PozostDaneIdentOsFiz,
                                             z.f->NIP7_ZmianaNazwisko};
  // This has to stop the test when it fails, since the loop below indexes Childs without a check
  // of its own.
  ASSERT_GE(z.f->Childs().size(), kolejnosc.size());
  for (std::size_t i = 0; i < kolejnosc.size(); ++i) EXPECT_EQ(z.f->Childs()[i], kolejnosc[i]) << i;
  EXPECT_EQ(z.f->Childs().back(), z.f->NIP7_SkresleniePodpisOsReprezentujSklad);
  EXPECT_EQ(z.f->NIP7_SkreslenieNIPOsReprezentujacej->Caption(), "Skreśl: \"NIP\"");
  EXPECT_EQ(z.f->PozostDaneIdentOsFiz->Plec->Mezczyzna->Caption(), "mężczyzna");
  EXPECT_EQ(z.f->NIP7_DolaczoneDokum->PostanowSaduOUstanKurator->Caption(),
            "Postanowienie sądu o ustanowieniu kuratora");
  // The ten plain fields of an address follow the typed ones of its base.
  auto* adres = z.f->NIP7_AdresDoKorespond;
  // The derived address declares a Kraj that hides the one of its base, and the cast to
  // TAdresZKrajem reaches the hidden one. Both are turned into TFormNode pointers so that fields
  // of different types can be compared by identity.
  EXPECT_NE(static_cast<TFormNode*>(adres->Kraj),
            static_cast<TFormNode*>(static_cast<TAdresZKrajem*>(adres)->Kraj));
  EXPECT_EQ(adres->Childs().back(), adres->Poczta);
}

TEST(NIP7Model, AttachmentsAreAddedToTheirListsCaptionedAsTheForm) {
  Zgloszenie z;
  TNIP7IdZagr* id = z.f->FNIP7IdZagrList->AddNIP7IdZagr();
  TNIP7AdrDzial* adr1 = z.f->FNIP7AdrDzialList->AddNIP7AdrDzial();
  TNIP7AdrDzial* adr2 = z.f->FNIP7AdrDzialList->AddNIP7AdrDzial();
  ASSERT_NE(id, nullptr);
  ASSERT_NE(adr2, nullptr);
  // Each list keeps its own count: adding addresses changes neither the list of identifiers nor
  // the list of accounts.
  EXPECT_EQ(z.f->FNIP7IdZagrList->Count(), 1);
  EXPECT_EQ(z.f->FNIP7AdrDzialList->Count(), 2);
  EXPECT_EQ(z.f->FNIP7RachDzialList->Count(), 0);
  EXPECT_EQ(z.f->FNIP7AdrDzialList->ItemIndex(adr1), 0);
  EXPECT_EQ(z.f->FNIP7AdrDzialList->ItemIndex(adr2), 1);
  // An attachment presents itself with the caption and version of the notification and belongs to
  // the same person, kdPod, although AddNIP7IdZagr and AddNIP7AdrDzial are given none of these.
  for (TFormularz* zal : std::vector<TFormularz*>{id, adr1, adr2}) {
    EXPECT_EQ(zal->Caption(), "NIP-7");
    EXPECT_EQ(zal->Version(), "5");
    EXPECT_EQ(zal->GetKogoForm(), kdPod);
  }
  // Removing the first item moves the second from index 1 to 0. The pointer adr2 must still name
  // that same object, so the remaining attachment is kept and not rebuilt.
  EXPECT_TRUE(z.f->FNIP7AdrDzialList->RemoveItem(0));
  EXPECT_EQ(z.f->FNIP7AdrDzialList->Count(), 1);
  EXPECT_EQ(z.f->FNIP7AdrDzialList->Item(0), adr2);
}

TEST(NIP7Zapis, ANotificationWithItsAttachmentsComesBackWithEveryValue) {
  Zgloszenie z;
  TNIP7* f = z.f;
  f->NIP7_IdNIP->SetValue(kDobryNIP);
  f->NrDokumentu->SetValue("ŻÓŁW-1");
  // The mark in the short header and the purpose chosen in NIP7_PrzeznFormul are separate fields,
  // so both are set and both have to come back.
  f->NIP7_ZgloszenAktualSkr->SetValue(true);
  f->NIP7_StatusEwidenc->NIP7_OsProwDG->SetValue(true);
  // Two status boxes are set together, so the saved form must carry several of them at once.
  f->NIP7_StatusEwidenc->NIP7_PlatnikSkladek->SetValue(true);
  f->NIP7_PrzeznFormul->ZgloszenAktual->SetValue(true);
  f->NaczelnikAdresowaniaZgloszenia->SetValue("Naczelnik Urzędu Skarbowego w Łowiczu");
  f->NIP7_PESEL->SetValue(kDobryPESEL);
  f->DaneIdentOsFiz->Nazwisko->SetValue("Gęślarz-Wójcik");
  f->DaneIdentOsFiz->Imie->SetValue("Łucja");
  f->DaneIdentOsFiz->DataUrodzenia->SetValue(EncodeDate(1944, 5, 14));
  auto* dane = f->PozostDaneIdentOsFiz;
  dane->DrugieImie->SetValue("Żaneta");
  dane->ImieOjca->SetValue("Świętosław");
  dane->ImieMatki->SetValue("Bożena");
  dane->MiejsceUrodzenia->SetValue("Kętrzyn");
  // One box of the group is chosen and the other is left alone, which is the case the option
  // branch of PorownajPola compares by value.
  dane->Plec->Kobieta->SetValue(true);
  dane->NazwiskoRodowe->SetValue("Źrebiec");
  dane->DokStwierdzTozsamosc->RodzDokStwierdzTozsamosc->SetValue("dowód osobisty");
  dane->DokStwierdzTozsamosc->SeriaINrDokStwierdzTozsamosc->SetValue("AĄB 123456");
  dane->Obywatelstwo->SetValue("polskie");
  f->NIP7_ZmianaNazwisko->SetValue(true);
  f->NIP7_ZmianaNazwiskoRodowe->SetValue(true);
  f->AdresOsobyFizycznej->Kraj->SetValue("Polska");
  f->AdresOsobyFizycznej->Miejscowosc->SetValue("Łódź");
  f->AdresOsobyFizycznej->Ulica->SetValue("Piotrkowska");
  f->AdresOsobyFizycznej->KodPocztowy->SetValue("90-001");
  f->NrIdWInnychKrajach->KrajWydaniaNrId->SetValue("Węgry");
  f->NrIdWInnychKrajach->NrIdInnyKraj->SetValue("HU-8123");
  f->NrIdWInnychKrajach->PowodZgloszeniaNrId->NrNieaktualny->SetValue(true);
  f->Telefon->SetValue("+48 600 100 200");
  f->Email->SetValue("łucja@przykład.pl");
  f->NIP7_RezygnZAdresElektroniczn->SetValue(true);
  // The four addresses filled by this helper get different towns: Głowno here, then Zgierz,
  // Ozorków and Łęczyca.
  WypelnijAdres(f->NIP7_AdresDoKorespond, "Głowno");
  f->NIP7_UtrataAktualnOstWskAdresDoKorespond->SetValue(true);
  f->NIP7_RodzajDaty->ZakonczDzialaln->SetValue(true);
  // Typed as text here and read back as a date after loading, so the test covers the step from
  // text to date as well as the saving.
  f->NIP7_DataDzialaln->SetAsText("2018-12-31");
  f->NIP7_NrIdentREGON->SetValue("123456785");
  f->NIP7_RodzPrzewazajDzialaln->SetValue("wytwarzanie wyrobów z żywicy");
  f->NIP7_KodPKD->SetValue("22.29.Z");
  f->NIP7_StatusSzczegDzialaln->NIP7_ZaklPracChronion->NieProwadzZaklPracChronion->SetValue(true);
  f->NIP7_StatusSzczegDzialaln->NIP7_PrzedsiebiorZagranicz->SetValue(true);
  f->NIP7_NazwaPelna->SetValue("Pracownia Żywic Łucja Gęślarz-Wójcik");
  f->NIP7_NazwOrgProwEwidLubRejestr->SetValue("Minister Przedsiębiorczości i Technologii");
  f->NIP7_NazwEwidLubRejestr->SetValue("CEIDG");
  f->NIP7_RodzDatRejestLubZmian->DataZmiany->SetValue(true);
  f->NIP7_DataRejestLubDataZmian->SetValue(EncodeDate(2018, 3, 1));
  f->NIP7_NrWEwidLubWRejestr->SetValue("ŁÓ/0001");
  f->NIP7BrakAdresGlownProwadzDzialaln->SetValue(true);
  WypelnijAdres(f->AdresGlownProwadzDzialaln, "Zgierz");
  WypelnijAdres(f->AdresPozostProwadzDzialaln, "Ozorków");
  f->AdresPozostProwadzDzialaln->PowodZgloszeniaAdresu->ZakonczDzialalPodAdres->SetValue(true);
  f->AdresPozostProwadzDzialaln->OkreslOpisAdresNietypow->SetValue("za młynem");
  f->NIP7_ProwadzDokumRachunk->WBiurzeRachLubInnyPodm->SetValue(true);
  auto* biuro = f->NIP7_BiuroRachLubInnyPodmProwadzDokumRach;
  // The NIP is entered with hyphens, so the comparison after loading also covers an identifier
  // typed in that form.
  biuro->NIP7_NIPProwadzDokumRachunk->SetValue("526-025-09-95");
  biuro->NIP7_NazwaLubNazwProwadzDokumRachunk->SetValue("Księgowość Ćwik");
  biuro->NIP7_ImieProwadzDokumRachunk->SetValue("Józef");
  biuro->NIP7_NazwaLubNazwIImieProwadzDokumRachunk->SetValue("Ćwik Józef");
  WypelnijAdres(f->NIP7_AdresPrzechowDokumentRach, "Łęczyca");
  f->RachBankOsob->KrajSiedzibyBanku->SetValue("Polska");
  f->RachBankOsob->KodSWIFT->SetValue("PKOPPLPW");
  f->RachBankOsob->NrRachBank->SetValue("PL61109010140000071219812874");
  f->RachBankOsob->PosiadaczRachunku->SetValue("Łucja Gęślarz-Wójcik");
  f->RachBankOsob->RezygnacjaRach->SetValue(true);
  f->RachBankDoZwrotPodatNadpl->NrRachBank->SetValue("PL61109010140000071219812874");
  f->RachBankPozostProwadzDzialaln->KrajSiedzibyBanku->SetValue("Niemcy");
  f->RachBankPozostProwadzDzialaln->NrRachBank->SetValue("DE89370400440532013000");
  // The two accounts are closed in different ways, RezygnacjaRach on the first and LikwidacjaRach
  // here, so different boxes have to return to different account parts.
  f->RachBankPozostProwadzDzialaln->LikwidacjaRach->SetValue(true);
  f->NIP7_ListaOKtorejMowaWCzesci->NIP7_CzescIdZagr->SetValue(true);
  f->NIP7_ListaOKtorejMowaWCzesci->NIP7_CzescAdrDzial->SetValue(true);
  f->NIP7_ListaOKtorejMowaWCzesci->NIP7_CzescRachDzial->SetValue(true);
  f->NIP7_DolaczoneDokum->PostanowSaduOUstanKurator->SetValue(true);
  f->NIP7_ImieOsReprezentujacej->SetValue("Grzegorz");
  f->NIP7_NazwiskoOsReprezentujacej->SetValue("Brzęczyszczykiewicz");
  f->NIP7_NumerIDOsReprezentujacej->SetValue(kDobryNIP);
  f->NIP7_SkresleniePESELOsReprezentujacej->SetValue(true);
  f->NIP7_AdresOsReprezentujacej->SetValue("ul. Chrząszczyżewoszycka 1, Łękołody");
  f->NIP7_DataWypZgloszenia->SetValue(EncodeDate(2019, 1, 15));
  f->NIP7_SkresleniePodpisSkladajacego->SetValue(true);
  // The lists get two, one and three attachments. As the numbers differ, attachments loaded into
  // the wrong list would show in the counts.
  ASSERT_NE(f->FNIP7IdZagrList->AddNIP7IdZagr(), nullptr);
  ASSERT_NE(f->FNIP7IdZagrList->AddNIP7IdZagr(), nullptr);
  ASSERT_NE(f->FNIP7AdrDzialList->AddNIP7AdrDzial(), nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_NE(f->FNIP7RachDzialList->AddNIP7RachDzial(), nullptr);
  // The form goes through a run before it is saved, and the loaded one goes through Licz below, so
  // neither side is compared in the state left by setting fields alone.
  z.Sprawdz(false);

  const std::string tekst = SaveToXmlText(*f);
  // The document owns the parsed tree and the element passed to AddForm is only a handle into it,
  // so it has to stay alive while the form is being built.
  pugi::xml_document dokument;
  ASSERT_TRUE(dokument.load_string(tekst.c_str()));
  // A second set receives the saved form, so nothing held by the first one can stand in for a
  // value that was not saved.
  wejsciowe::Zestaw drugi(rroPodatnika);
  // The cast gives null both when no form was built and when one of another class came back. The
  // test then stops with the last error of the set, before w is used.
  auto* w = dynamic_cast<TNIP7*>(drugi->AddForm("TNIP7", kdPod, dokument.document_element()));
  ASSERT_NE(w, nullptr) << drugi->LastErrorMessage();
  drugi.Licz();

  EXPECT_EQ(w->FNIP7IdZagrList->Count(), 2);
  EXPECT_EQ(w->FNIP7AdrDzialList->Count(), 1);
  EXPECT_EQ(w->FNIP7RachDzialList->Count(), 3);
  // The count alone would not show what was built, so the last account attachment is also checked
  // for its class.
  EXPECT_NE(w->FNIP7RachDzialList->ItemAs<TNIP7RachDzial>(2), nullptr);
  EXPECT_EQ(w->FNIP7RachDzialList->Item(0)->Caption(), "NIP-7");
  // A few values by name, then every field against the saved form.
  EXPECT_EQ(w->NIP7_NazwaPelna->Value(), "Pracownia Żywic Łucja Gęślarz-Wójcik");
  EXPECT_EQ(w->NIP7_AdresPrzechowDokumentRach->Miejscowosc->Value(), "Łęczyca");
  EXPECT_TRUE(w->PozostDaneIdentOsFiz->Plec->Kobieta->Value());
  EXPECT_EQ(w->NIP7_DataDzialaln->Value(), EncodeDate(2018, 12, 31));
  EXPECT_EQ(w->DaneIdentOsFiz->Imie->Value(), "Łucja");
  // The number of filled fields matters because two empty trees would agree everywhere. The bound
  // below fails if the walk missed branches or if the setters left the fields empty.
  const int wypelnione = PorownajPola(f, w);
  // Every field typed above holds a value: 74 positions written one by one
  // and 4 addresses of 10 plain fields, 114 (the shared parts and the chosen
  // groups add more).
  EXPECT_GE(wypelnione, 114);
}

}  // namespace
}  // namespace calc::test::nip7
