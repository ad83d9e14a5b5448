// Every worked-out position of a PIT-37 and a PIT-36 that the user can lock,
// taken from the forms' descriptions, locked at once with a figure of its
// own, in each settlement kind, converted to each other kind: a locked
// figure the conversion does not carry, locked, to the same person's same
// position is named by the check before the conversion, and one it carries
// is not.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formgen/form_description.h"
#include "support/joint_conversion_support.h"
#include "support/test_paths.h"

namespace calc::test::konwerter_wspolny {
namespace {

using vaxo::rrMalzonkowOsobno;
using vaxo::rrMalzonkowRazem;
using vaxo::rrOsobySamotnieWychowujacejDziecko;
using vaxo::rrPodatnika;
using vaxo::TDataTransfer_RodzajRozliczenia;

constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * kZl; }

constexpr std::string_view kPodatnik = "Podatnik.";
constexpr std::string_view kMalzonek = "Malzonek.";

// One amount position of a description: its printed number and its item.
struct TPozycjaOpisu {
  std::string numer;
  std::string item;
};

struct TOpis {
  formgen::TFormDescription opis;
  std::vector<TPozycjaOpisu> kwoty;
  std::map<std::string, std::string> numerItemu;
};

const TOpis& Opis(bool pit36) {
  static const auto wczytaj = [](const char* plik) {
    TOpis o;
    o.opis =
        formgen::ReadDescription(vaxo::testpaths::SourceDir() + "/app/resources/forms/" + plik);
    const auto kwota = [](formgen::TBoxType t) {
      return t == formgen::TBoxType::Amount || t == formgen::TBoxType::AmountZl;
    };
    for (const formgen::TStatement& s : o.opis.Body) {
      if (s.Kind != formgen::TStatementKind::Box) continue;
      if (kwota(s.Type) && !s.Item.empty()) o.kwoty.push_back({s.Number, s.Item});
      for (const formgen::TSubField& sub : s.Subs)
        if (kwota(sub.Type) && !sub.Item.empty()) o.kwoty.push_back({sub.Name, sub.Item});
    }
    for (const TPozycjaOpisu& p : o.kwoty) o.numerItemu.emplace(p.item, p.numer);
    return o;
  };
  static const TOpis kPIT36 = wczytaj("PIT36_26.form");
  static const TOpis kPIT37 = wczytaj("PIT37_25.form");
  return pit36 ? kPIT36 : kPIT37;
}

std::string NazwaRodzaju(TDataTransfer_RodzajRozliczenia r) {
  switch (r) {
    case rrPodatnika:
      return "1";
    case rrOsobySamotnieWychowujacejDziecko:
      return "2";
    case rrMalzonkowRazem:
      return "3";
    case rrMalzonkowOsobno:
      return "4";
    default:
      return "?";
  }
}

// The person's return of the set, whichever kind it is, with the
// description of that kind.
struct TZeznanie {
  IPtr<vaxo::IDataTransferPITSkala> wrapper;
  bool pit36 = false;
};

TZeznanie ZeznanieOsoby(const ZestawWsp& s, vaxo::TKogoDanePIT kogo) {
  TZeznanie z;
  for (const bool pit36 : {false, true}) {
    IPtr<vaxo::IDataTransferPITSkala> w;
    if (s.intf->GetPITSkala(kogo, false, pit36 ? vaxo::rp_PIT36 : vaxo::rp_PIT37, &w) ==
            vaxo::S_OK &&
        w) {
      z.wrapper = w;
      z.pit36 = pit36;
    }
  }
  return z;
}

// A locked position of the source: where it stands and what it holds.
struct TZablokowana {
  vaxo::TKogoDanePIT osoba;      // whose figure it is
  vaxo::TKogoDanePIT formularz;  // whose return holds it
  std::string numer;
  std::string item;      // without the column's person ("PIT36PIT37_RazemDochod.Kwota")
  bool wspolna = false;  // the common calculation of the return, no column
  vaxo::Currency kwota = 0;
};

std::optional<std::string> BezOsoby(const std::string& item, std::string_view prefix) {
  if (item.rfind(prefix, 0) != 0) return std::nullopt;
  return item.substr(prefix.size());
}

// The employment of the column: revenue, costs and the advances, so that the
// calculation works something out in both columns.
void WpiszZatrudnienie(const TOpis& opis, vaxo::IDataTransferPITSkala* pit, std::string_view osoba,
                       vaxo::Currency przychod) {
  for (const auto& [item, wartosc] : std::vector<std::pair<std::string, vaxo::Currency>>{
           {"PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota", przychod},
           {"PIT36PIT37_ZalSP.Kwota", przychod / 10}}) {
    const std::string pelny = formgen::FullPath(opis.opis, std::string(osoba) + item);
    IPtr<vaxo::IDataTransferItem> pole = pit->FindItemByAnalytic(pelny);
    ASSERT_TRUE(pole) << pelny;
    ASSERT_EQ(pole->SetAsCurr(wartosc), vaxo::S_OK) << pelny;
  }
}

// Locks every worked-out amount of the return's columns and common part
// with a figure of its own; returns those that hold it.
std::vector<TZablokowana> ZablokujWszystkie(const ZestawWsp& s, vaxo::TKogoDanePIT kogo,
                                            bool wspolne, vaxo::Currency od) {
  TZeznanie z = ZeznanieOsoby(s, kogo);
  EXPECT_TRUE(z.wrapper);
  if (!z.wrapper) return {};
  const TOpis& opis = Opis(z.pit36);
  struct TProba {
    TZablokowana pozycja;
    IPtr<vaxo::IDataTransferItem> pole;
  };
  std::vector<TProba> proby;
  vaxo::Currency kwota = od;
  for (const TPozycjaOpisu& p : opis.kwoty) {
    IPtr<vaxo::IDataTransferItem> pole =
        z.wrapper->FindItemByAnalytic(formgen::FullPath(opis.opis, p.item));
    bool wynik = false;
    if (!pole || pole->IsResultField(&wynik) != vaxo::S_OK || !wynik) continue;
    TZablokowana b{kogo, kogo, p.numer, p.item, false, kwota};
    if (auto bez = BezOsoby(p.item, kPodatnik)) {
      b.item = *bez;
    } else if (auto bezM = BezOsoby(p.item, kMalzonek)) {
      // The other spouse's column of a return of one person is no figure
      // of the return's own.
      if (!wspolne) continue;
      b.item = *bezM;
      b.osoba = vaxo::kogo_malzonka;
    } else {
      b.wspolna = true;
    }
    if (pole->SetCalcLockByUser(true) != vaxo::S_OK || pole->SetAsCurr(kwota) != vaxo::S_OK)
      continue;
    kwota += Zl(7);
    proby.push_back({b, pole});
  }
  EXPECT_EQ(s.intf->UpdateCalculations(), vaxo::S_OK);
  std::vector<TZablokowana> zablokowane;
  for (const TProba& p : proby) {
    bool lock = false;
    vaxo::Currency wartosc = -1;
    bool pusta = true;
    p.pole->GetCalcLockByUser(&lock);
    p.pole->GetIsEmpty(&pusta);
    p.pole->GetAsCurr(&wartosc);
    if (lock && !pusta && wartosc == p.pozycja.kwota) zablokowane.push_back(p.pozycja);
  }
  return zablokowane;
}

// The numbers the check names as locked figures it will not carry, with the
// rest of each entry ("114 w PIT-37 małżonka").
std::vector<std::string> NazwaneZablokowane(const std::string& uwaga) {
  std::vector<std::string> nazwane;
  for (std::size_t at = uwaga.find("Kwoty zablokowane"); at != std::string::npos;
       at = uwaga.find("Kwoty zablokowane", at + 1)) {
    const std::size_t od = uwaga.find("(poz. ", at);
    const std::size_t doo = uwaga.find(')', od);
    if (od == std::string::npos || doo == std::string::npos) break;
    const std::string lista = uwaga.substr(od + 6, doo - od - 6);
    for (std::size_t p = 0; p <= lista.size();) {
      const std::size_t k = std::min(lista.find(", ", p), lista.size());
      nazwane.push_back(lista.substr(p, k - p));
      p = k + 2;
    }
  }
  return nazwane;
}

bool Nazwana(const std::vector<std::string>& nazwane, const TZablokowana& b, bool zWieluZeznan) {
  for (const std::string& n : nazwane) {
    const std::size_t spacja = n.find(' ');
    if (n.substr(0, spacja) != b.numer) continue;
    if (!zWieluZeznan) return true;
    const bool malzonka = n.find("małżonka") != std::string::npos;
    if (malzonka == (b.formularz == vaxo::kogo_malzonka)) return true;
  }
  return false;
}

// The converted set's returns of both persons, held as the program holds
// them (a wrapper let go of takes its form out of the return).
struct TZeznaniaCelu {
  TZeznanie podatnika, malzonka;
  explicit TZeznaniaCelu(const ZestawWsp& cel)
      : podatnika(ZeznanieOsoby(cel, vaxo::kogo_podatnika)),
        malzonka(ZeznanieOsoby(cel, vaxo::kogo_malzonka)) {}
};

// The same person's same position in the converted set, locked with the
// same figure.
bool Przeniesiona(const TZeznaniaCelu& cel, TDataTransfer_RodzajRozliczenia doRodzaju,
                  const TZablokowana& b) {
  vaxo::TKogoDanePIT zeznanie = vaxo::kogo_podatnika;
  std::string item;
  if (doRodzaju == rrMalzonkowOsobno) {
    // Each person's own return, the person's figures in its column 1.
    zeznanie = b.osoba;
    item = b.wspolna ? b.item : std::string(kPodatnik) + b.item;
  } else {
    // The taxpayer's return: the joint one, or one of the taxpayer alone
    // whose spouse's column holds what the form asks of the spouse. A
    // common figure of the spouse's own return can only take the common
    // position of the joint return.
    if (b.wspolna && b.formularz == vaxo::kogo_malzonka && doRodzaju != rrMalzonkowRazem)
      return false;
    item = b.wspolna ? b.item
                     : std::string(b.osoba == vaxo::kogo_malzonka ? kMalzonek : kPodatnik) + b.item;
  }
  const TZeznanie& z = zeznanie == vaxo::kogo_malzonka ? cel.malzonka : cel.podatnika;
  if (!z.wrapper) return false;
  IPtr<vaxo::IDataTransferItem> pole =
      z.wrapper->FindItemByAnalytic(formgen::FullPath(Opis(z.pit36).opis, item));
  if (!pole) return false;
  bool lock = false;
  bool pusta = true;
  vaxo::Currency wartosc = -1;
  pole->GetCalcLockByUser(&lock);
  pole->GetIsEmpty(&pusta);
  pole->GetAsCurr(&wartosc);
  return lock && !pusta && wartosc == b.kwota;
}

struct TZrodlo {
  ZestawWsp zestaw;
  // The wrappers the program holds while it shows the returns.
  std::vector<IPtr<vaxo::IDataTransferPITSkala>> zeznania;
  std::vector<TZablokowana> zablokowane;
};

// A return of the kind with the employment of both persons where it has
// them, and every worked-out amount locked.
void ZbudujZrodlo(TZrodlo& z, TDataTransfer_RodzajRozliczenia rodzaj, bool pit36) {
  const TOpis& opis = Opis(pit36);
  const bool wspolne = rodzaj == rrMalzonkowRazem;
  std::vector<vaxo::TKogoDanePIT> osoby = {vaxo::kogo_podatnika};
  if (rodzaj == rrMalzonkowOsobno) osoby.push_back(vaxo::kogo_malzonka);
  for (vaxo::TKogoDanePIT kogo : osoby) {
    ASSERT_NE(NoweZeznanieWsp(z.zestaw, kogo == vaxo::kogo_malzonka ? kdMal : kdPod, pit36),
              nullptr);
    TZeznanie zeznanie = ZeznanieOsoby(z.zestaw, kogo);
    ASSERT_TRUE(zeznanie.wrapper);
    ASSERT_EQ(zeznanie.pit36, pit36);
    z.zeznania.push_back(zeznanie.wrapper);
    WpiszZatrudnienie(opis, zeznanie.wrapper.get(), kPodatnik,
                      kogo == vaxo::kogo_malzonka ? Zl(42000) : Zl(60000));
    if (wspolne) WpiszZatrudnienie(opis, zeznanie.wrapper.get(), kMalzonek, Zl(42000));
  }
  ASSERT_EQ(z.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
  for (vaxo::TKogoDanePIT kogo : osoby) {
    std::vector<TZablokowana> b = ZablokujWszystkie(
        z.zestaw, kogo, wspolne, kogo == vaxo::kogo_malzonka ? Zl(50001) : Zl(4304));
    z.zablokowane.insert(z.zablokowane.end(), b.begin(), b.end());
  }
}

bool Zawiera(const std::vector<TZablokowana>& b, std::string_view numer) {
  return std::any_of(b.begin(), b.end(), [&](const TZablokowana& z) { return z.numer == numer; });
}

TEST(LockedPositionsConversion, EveryLockTheConversionDoesNotCarryIsNamedBeforeIt) {
  const TDataTransfer_RodzajRozliczenia rodzaje[] = {
      rrPodatnika, rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem, rrMalzonkowOsobno};
  for (const bool pit36 : {false, true}) {
    for (TDataTransfer_RodzajRozliczenia z : rodzaje) {
      for (TDataTransfer_RodzajRozliczenia doRodzaju : rodzaje) {
        if (doRodzaju == z) continue;
        const std::string nazwa = std::string(pit36 ? "PIT-36 " : "PIT-37 ") + NazwaRodzaju(z) +
                                  "→" + NazwaRodzaju(doRodzaju);
        SCOPED_TRACE(nazwa);
        TZrodlo zrodlo{ZestawWsp(z), {}, {}};
        ZbudujZrodlo(zrodlo, z, pit36);
        // The positions the cases of the table stand for are among them.
        ASSERT_GE(zrodlo.zablokowane.size(), 20u);
        if (!pit36) {
          EXPECT_TRUE(Zawiera(zrodlo.zablokowane, "114"));
        }
        if (z == rrMalzonkowRazem) {
          EXPECT_TRUE(Zawiera(zrodlo.zablokowane, pit36 ? "96" : "95"));
        }

        TKonwerterZestawu sprawdzenie(*zrodlo.zestaw.impl);
        const std::string uwaga = sprawdzenie.CheckConversionTo(doRodzaju, true);
        EXPECT_EQ(uwaga.find("<poz"), std::string::npos) << uwaga;
        const std::vector<std::string> nazwane = NazwaneZablokowane(uwaga);

        ZestawWsp cel(KonwertujWsp(zrodlo.zestaw, doRodzaju));
        ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
        const TZeznaniaCelu zeznaniaCelu(cel);
        std::string bledy;
        int przeniesione = 0;
        for (const TZablokowana& b : zrodlo.zablokowane) {
          const bool jest = Przeniesiona(zeznaniaCelu, doRodzaju, b);
          const bool nazwana = Nazwana(nazwane, b, z == rrMalzonkowOsobno);
          przeniesione += jest ? 1 : 0;
          if (jest == nazwana)
            bledy += "poz. " + b.numer + (b.formularz == vaxo::kogo_malzonka ? " małżonka" : "") +
                     " (" + b.item +
                     "): " + (jest ? "przeniesiona, a nazwana" : "utracona bez słowa") + "\n";
        }
        EXPECT_TRUE(bledy.empty()) << bledy << "uwaga: " << uwaga;
        // Between the kinds that move the forms whole every lock goes along.
        if (z != rrMalzonkowRazem && doRodzaju != rrMalzonkowRazem && z != rrMalzonkowOsobno &&
            doRodzaju != rrMalzonkowOsobno) {
          EXPECT_EQ(przeniesione, static_cast<int>(zrodlo.zablokowane.size()));
        }
      }
    }
  }
}

}  // namespace
}  // namespace calc::test::konwerter_wspolny

namespace calc::test::konwerter_wspolny {
namespace {

// The number of the item on the return of the person in the set.
std::string NumerWZestawie(const TZeznaniaCelu& cel, vaxo::TKogoDanePIT kogo,
                           const std::string& item) {
  const TZeznanie& z = kogo == vaxo::kogo_malzonka ? cel.malzonka : cel.podatnika;
  const auto& numery = Opis(z.pit36).numerItemu;
  const auto it = numery.find(item);
  return it == numery.end() ? std::string() : it->second;
}

struct TLancuch {
  const char* nazwa;
  bool pit36;
  TDataTransfer_RodzajRozliczenia od, przez;
  std::string numer;
  vaxo::Currency kwota;
};

// Each lock there and back: at every step it is carried to the person's
// same position, or the check before the step names it; carried both ways
// it comes back locked with the figure the user gave.
TEST(LockedPositionsConversion, ALockThereAndBackIsCarriedOrNamedOnTheWay) {
  const TLancuch lancuchy[] = {
      {"kwota do zapłaty PIT-37", false, rrPodatnika, rrMalzonkowRazem, "114", Zl(4304)},
      {"dochód małżonka we wspólnym PIT-37", false, rrMalzonkowRazem, rrMalzonkowOsobno, "95",
       Zl(577)},
      {"dochód podatnika we wspólnym PIT-36", true, rrMalzonkowRazem, rrMalzonkowOsobno, "96",
       Zl(4967)},
  };
  for (const TLancuch& l : lancuchy) {
    SCOPED_TRACE(l.nazwa);
    TZrodlo zrodlo{ZestawWsp(l.od), {}, {}};
    ZbudujZrodlo(zrodlo, l.od, l.pit36);
    ASSERT_FALSE(HasFatalFailure());
    // Only the position of the case locked, with the case's figure.
    const auto it = std::find_if(zrodlo.zablokowane.begin(), zrodlo.zablokowane.end(),
                                 [&](const TZablokowana& b) { return b.numer == l.numer; });
    ASSERT_NE(it, zrodlo.zablokowane.end());
    TZablokowana b = *it;
    const std::string pelny = formgen::FullPath(
        Opis(l.pit36).opis,
        b.wspolna ? b.item
                  : std::string(b.osoba == vaxo::kogo_malzonka ? kMalzonek : kPodatnik) + b.item);
    for (const TZablokowana& inna : zrodlo.zablokowane) {
      if (inna.numer == l.numer) continue;
      const std::string sciezka = formgen::FullPath(
          Opis(l.pit36).opis,
          inna.wspolna
              ? inna.item
              : std::string(inna.osoba == vaxo::kogo_malzonka ? kMalzonek : kPodatnik) + inna.item);
      IPtr<vaxo::IDataTransferItem> pole = zrodlo.zeznania.front()->FindItemByAnalytic(sciezka);
      if (pole) pole->SetCalcLockByUser(false);
    }
    IPtr<vaxo::IDataTransferItem> pole = zrodlo.zeznania.front()->FindItemByAnalytic(pelny);
    ASSERT_TRUE(pole) << pelny;
    ASSERT_EQ(pole->SetAsCurr(l.kwota), vaxo::S_OK);
    ASSERT_EQ(zrodlo.zestaw.intf->UpdateCalculations(), vaxo::S_OK);
    b.kwota = l.kwota;

    IPtr<vaxo::IDataTransferSet> obecny = zrodlo.zestaw.intf;
    TDataTransfer_RodzajRozliczenia rodzaj = l.od;
    bool nazwana = false;
    // The converted returns stay held, as the program holds the returns it
    // shows, until the next step has converted them.
    std::vector<std::unique_ptr<TZeznaniaCelu>> trzymane;
    for (TDataTransfer_RodzajRozliczenia doRodzaju : {l.przez, l.od}) {
      const ZestawWsp teraz(obecny);
      TKonwerterZestawu sprawdzenie(*teraz.impl);
      const std::string uwaga = sprawdzenie.CheckConversionTo(doRodzaju, true);
      nazwana = Nazwana(NazwaneZablokowane(uwaga), b, rodzaj == rrMalzonkowOsobno);
      ZestawWsp cel(KonwertujWsp(teraz, doRodzaju));
      ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);
      trzymane.push_back(std::make_unique<TZeznaniaCelu>(cel));
      const TZeznaniaCelu& zeznania = *trzymane.back();
      const bool przeniesiona = Przeniesiona(zeznania, doRodzaju, b);
      EXPECT_NE(przeniesiona, nazwana) << NazwaRodzaju(rodzaj) << "→" << NazwaRodzaju(doRodzaju)
                                       << " poz. " << b.numer << "\nuwaga: " << uwaga;
      if (!przeniesiona) break;
      // Where it stands now.
      b.formularz = doRodzaju == rrMalzonkowOsobno ? b.osoba : vaxo::kogo_podatnika;
      const std::string item =
          b.wspolna ? b.item
                    : std::string(doRodzaju == rrMalzonkowRazem && b.osoba == vaxo::kogo_malzonka
                                      ? kMalzonek
                                      : kPodatnik) +
                          b.item;
      b.numer = NumerWZestawie(zeznania, b.formularz, item);
      obecny = cel.intf;
      rodzaj = doRodzaju;
    }
    if (!nazwana) {
      EXPECT_EQ(b.numer, l.numer) << "back at its own position";
    }
  }
}

}  // namespace
}  // namespace calc::test::konwerter_wspolny
