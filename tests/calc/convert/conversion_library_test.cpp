// Returns converted to another settlement kind through the library file, as
// the program converts them: the identification of each spouse on an
// ORD-ZU through joint filing and out of it, again and again.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "calc/convert/exports/settlement_kind_exports.h"
#include "calc/engine/format/date_time.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc::test::konwersje_biblioteki {
namespace {

using vaxo::IPtr;

// The library file the tests load, for the error a failed call leaves.
const vaxo::Module* gBiblioteka = nullptr;

std::string BladBiblioteki() {
  return gBiblioteka != nullptr ? ::calc::LastLibraryError(*gBiblioteka) : std::string();
}

class ConversionsThroughTheLibraryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module.Loaded()) << module.LastError();
    gBiblioteka = &module;
    ASSERT_TRUE(module.Bind("CreateDataTransferSet", create));
    ASSERT_TRUE(module.Bind("TransformZestawToRodzajRozliczenia", transform));
  }
  void TearDown() override { gBiblioteka = nullptr; }
  std::string Blad() const { return ::calc::LastLibraryError(module); }
  IPtr<vaxo::IDataTransferSet> Zestaw(vaxo::TDataTransfer_RodzajRozliczenia kind) const {
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, kind));
    return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  IPtr<vaxo::IDataTransferSet> Konwertuj(vaxo::IDataTransferSet* set,
                                         vaxo::TDataTransfer_RodzajRozliczenia kind) const {
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, transform(&raw, set, kind));
    EXPECT_NE(raw, nullptr) << static_cast<int>(kind);
    return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }

  vaxo::Module module{vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so"};
  CreateDataTransferSetFunc create = nullptr;
  TransformZestawToRodzajRozliczeniaFunc transform = nullptr;
};

// ---------------------------------------------------------------------------
// The entities of an ORD-ZU

struct Osoba {
  const char* pesel;
  const char* nazwisko;
  const char* imie;
  int rok, miesiac, dzien;
};
// PESEL check digits: 4·1+4·3+0·7+5·9+1·1+4·3+0·7+1·9+3·1+5·3 = 101, 10 − 1 = 9;
// 8·1+5·3+0·7+7·9+1·1+5·3+1·7+2·9+3·1+4·3 = 142, 10 − 2 = 8.
constexpr Osoba kPodatnik{"44051401359", "Żółtowski", "Jan", 1944, 5, 14};
constexpr Osoba kMalzonek{"85071512348", "Żółtowska", "Jadwiga", 1985, 7, 15};

// The positions of an ORD-ZU entity: identifier, surname, first name and
// birth date, and the boxes striking out "NIP" and "numer PESEL"; the first
// entity's or the second's.
struct Pozycje {
  std::uint16_t id, nazwisko, imie, urodzenie;
  const char* skreslenieNIP;
  const char* skresleniePESEL;
};
constexpr Pozycje kPierwszy{1, 5, 6, 7, "101_1", "102_1"};
constexpr Pozycje kDrugi{2, 9, 10, 11, "201_1", "202_1"};

void Wpisz(vaxo::IDataTransferForm* ordzu, const Pozycje& p, const Osoba& o) {
  ASSERT_EQ(ordzu->FindItem(p.id)->SetAsString(o.pesel), vaxo::S_OK);
  ASSERT_EQ(ordzu->FindItem(p.nazwisko)->SetAsString(o.nazwisko), vaxo::S_OK);
  ASSERT_EQ(ordzu->FindItem(p.imie)->SetAsString(o.imie), vaxo::S_OK);
  ASSERT_EQ(ordzu->FindItem(p.urodzenie)->SetAsDate(EncodeDate(o.rok, o.miesiac, o.dzien)),
            vaxo::S_OK);
}

std::string Tekst(vaxo::IDataTransferForm* form, std::uint16_t nrPola) {
  std::string text;
  EXPECT_EQ(form->FindItem(nrPola)->GetAsString(&text), vaxo::S_OK)
      << nrPola << ": " << BladBiblioteki();
  return text;
}

void SprawdzPodmiot(vaxo::IDataTransferForm* ordzu, const Pozycje& p, const Osoba& o,
                    const std::string& gdzie) {
  ASSERT_NE(ordzu, nullptr) << gdzie;
  EXPECT_EQ(Tekst(ordzu, p.id), o.pesel) << gdzie;
  EXPECT_EQ(Tekst(ordzu, p.nazwisko), o.nazwisko) << gdzie;
  EXPECT_EQ(Tekst(ordzu, p.imie), o.imie) << gdzie;
  vaxo::TDateTime data = 0;
  EXPECT_EQ(ordzu->FindItem(p.urodzenie)->GetAsDate(&data), vaxo::S_OK)
      << gdzie << ": " << BladBiblioteki();
  EXPECT_EQ(data, EncodeDate(o.rok, o.miesiac, o.dzien)) << gdzie;
  // A PESEL: "NIP" is struck out, "numer PESEL" is not.
  bool skreslony = false;
  EXPECT_EQ(ordzu->FindItem(std::string_view(p.skreslenieNIP))->GetAsBool(&skreslony), vaxo::S_OK);
  EXPECT_TRUE(skreslony) << gdzie;
  EXPECT_EQ(ordzu->FindItem(std::string_view(p.skresleniePESEL))->GetAsBool(&skreslony),
            vaxo::S_OK);
  EXPECT_FALSE(skreslony) << gdzie;
}

// The ORD-ZU of the person's return in the set (the joint return is the
// taxpayer's), held with its return as the program holds what it shows: a
// form whose wrapper the program lets go of leaves the set.
struct ORDZUZeznania {
  ORDZUZeznania(vaxo::IDataTransferSet* set, vaxo::TKogoDanePIT kogo) {
    EXPECT_EQ(set->GetPITSkala(kogo, false, vaxo::rp_Default, &pit), vaxo::S_OK);
    EXPECT_TRUE(pit);
    if (!pit) return;
    EXPECT_EQ(pit->ORDZUCount(), 1);
    EXPECT_EQ(pit->GetDataTransferORDZU(0, false, &ordzu), vaxo::S_OK);
  }
  vaxo::IDataTransferForm* get() const { return ordzu.get(); }

  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferORDZU> ordzu;
};

void WpiszOsobe(vaxo::IDataTransferSet* set, vaxo::TKogoDanePIT kogo, const Osoba& o) {
  IPtr<vaxo::IPodatnik> osoba = set->GetPodatnik(kogo);
  ASSERT_TRUE(osoba);
  ASSERT_EQ(osoba->GetNrIdent()->SetAsString(o.pesel), vaxo::S_OK);
  ASSERT_EQ(osoba->GetNazwisko()->SetAsString(o.nazwisko), vaxo::S_OK);
  ASSERT_EQ(osoba->GetImie()->SetAsString(o.imie), vaxo::S_OK);
  ASSERT_EQ(osoba->GetDataUrodzenia()->SetAsDate(EncodeDate(o.rok, o.miesiac, o.dzien)),
            vaxo::S_OK);
}

// A joint return with an ORD-ZU naming both spouses, split into the
// spouses' returns and merged back three times: each spouse's return names
// that spouse as its first entity, and the joint return names the taxpayer
// first and the spouse second. The persons are named on the ORD-ZU itself,
// or in the set's identification data as the program names them, with the
// set's buffer of that data on or off.
TEST_F(ConversionsThroughTheLibraryFile, EachSpouseStaysTheEntityOfTheOrdZuThroughEveryRoundTrip) {
  const struct {
    const char* opis;
    bool bufor;
    bool wOsobach;
    vaxo::TPITSkalaRodzajPowiazan rodzaj;
  } przypadki[] = {
      {"PIT-37, typed on the ORD-ZU, buffer on", true, false, vaxo::rp_PIT37},
      {"PIT-37, typed on the ORD-ZU, buffer off", false, false, vaxo::rp_PIT37},
      {"PIT-36, typed on the ORD-ZU, buffer on", true, false, vaxo::rp_PIT36},
      {"PIT-37, the persons' data, buffer on", true, true, vaxo::rp_PIT37},
      {"PIT-36, the persons' data, buffer on", true, true, vaxo::rp_PIT36},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    IPtr<vaxo::IDataTransferSet> set = Zestaw(vaxo::rrMalzonkowRazem);
    ASSERT_EQ(set->SetBuforDanychIdentyfikacyjnychAktywny(p.bufor), vaxo::S_OK);
    ASSERT_EQ(set->SetKomunikatyDanychIdentyfikacyjnychAktywne(true), vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, p.rodzaj, &pit), vaxo::S_OK) << Blad();
    IPtr<vaxo::IDataTransferORDZU> ordzu;
    ASSERT_EQ(pit->GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK) << Blad();
    ASSERT_TRUE(ordzu);
    if (p.wOsobach) {
      WpiszOsobe(set.get(), vaxo::kogo_podatnika, kPodatnik);
      WpiszOsobe(set.get(), vaxo::kogo_malzonka, kMalzonek);
    } else {
      Wpisz(ordzu.get(), kPierwszy, kPodatnik);
      Wpisz(ordzu.get(), kDrugi, kMalzonek);
    }
    ASSERT_EQ(ordzu->FindItem(std::uint16_t{13})->SetAsString("Korekta przychodu małżonków."),
              vaxo::S_OK);
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
    SprawdzPodmiot(ordzu.get(), kPierwszy, kPodatnik, "joint, as typed");
    SprawdzPodmiot(ordzu.get(), kDrugi, kMalzonek, "joint, as typed");
    // What the program shows of each new set stays held while it converts
    // on.
    std::deque<ORDZUZeznania> trzymane;

    for (int runda = 1; runda <= 3; ++runda) {
      const std::string ktora = " (round " + std::to_string(runda) + ")";
      IPtr<vaxo::IDataTransferSet> osobno = Konwertuj(set.get(), vaxo::rrMalzonkowOsobno);
      ASSERT_TRUE(osobno);
      ASSERT_EQ(osobno->UpdateCalculations(), vaxo::S_OK) << Blad();
      const ORDZUZeznania& podatnika = trzymane.emplace_back(osobno.get(), vaxo::kogo_podatnika);
      const ORDZUZeznania& malzonka = trzymane.emplace_back(osobno.get(), vaxo::kogo_malzonka);
      SprawdzPodmiot(podatnika.get(), kPierwszy, kPodatnik, "taxpayer's return" + ktora);
      SprawdzPodmiot(malzonka.get(), kPierwszy, kMalzonek, "spouse's return" + ktora);
      set = Konwertuj(osobno.get(), vaxo::rrMalzonkowRazem);
      ASSERT_TRUE(set);
      ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << Blad();
      const ORDZUZeznania& wspolne = trzymane.emplace_back(set.get(), vaxo::kogo_podatnika);
      SprawdzPodmiot(wspolne.get(), kPierwszy, kPodatnik, "joint, taxpayer" + ktora);
      SprawdzPodmiot(wspolne.get(), kDrugi, kMalzonek, "joint, spouse" + ktora);
    }
  }
}

}  // namespace
}  // namespace calc::test::konwersje_biblioteki
