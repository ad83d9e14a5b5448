#include "app/modules/forms/income/pitb_16.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/library/calc_library.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

const QString kPitBWzorPodatnika = QStringLiteral("PITB_Z%n");
const QString kPitBWzorMalzonka = QStringLiteral("PITB_M_Z%n");
constexpr int kPitBDzialalnosci = 2;
constexpr int kPitBSpolki = 3;

QString PitBSpolka(int k, const char* Pole) {
  return QStringLiteral("PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%1].%2")
      .arg(k)
      .arg(QLatin1String(Pole));
}

QString PitBDzialalnosc(int k, const char* Pole) {
  return QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[%1].%2")
      .arg(k)
      .arg(QLatin1String(Pole));
}

// The positions that name a country abroad: of each activity's revenue,
// shown again at its costs, and of each partnership's revenue, shown again
// at the taxpayer's revenue, the partnership's costs and the taxpayer's
// costs. The paths are the library's own: a path it does not know names no
// position, and the country list would be missing there.
bool PitBKrajZagraniczny(std::uint16_t nr) {
  for (int k = 1; k <= kPitBDzialalnosci; ++k)
    if (JestPozycjaZ(nr, {PitBDzialalnosc(k, "PITB_PrzychDG.PITB_ppZagrKraj.Tekst"),
                          PitBDzialalnosc(k, "PITB_KosztyDG.PITB_ppZagrKraj_koszty.Tekst")}))
      return true;
  for (int k = 1; k <= kPitBSpolki; ++k)
    if (JestPozycjaZ(
            nr, {PitBSpolka(k, "PITB_ppZagrPrzychIKosztPodatnikaKraj_SP.Tekst"),
                 PitBSpolka(k, "PITB_PrzychPodatnika.PITB_ppZagrPrzychIKosztPodatnikaKraj.Tekst"),
                 PitBSpolka(k, "PITB_KosztySP.PITB_ppZagrPrzychIKosztPodatnikaKraj_kosztySP.Tekst"),
                 PitBSpolka(
                     k, "PITB_KosztyPodatnika.PITB_ppZagrPrzychIKosztPodatnikaKraj_koszty.Tekst")}))
      return true;
  return false;
}

// The positions of an income or a loss: the form prints a loss without
// its minus ("Strata wykazywana jest bez znaku minus."), while the value
// keeps its sign for the sums it feeds.
bool PitBDochodLubStrata(std::uint16_t nr) {
  for (int k = 1; k <= kPitBDzialalnosci; ++k)
    if (JestPozycja(nr, PitBDzialalnosc(k, "PITB_DochodDG.Kwota"))) return true;
  for (int k = 1; k <= kPitBSpolki; ++k)
    if (JestPozycjaZ(nr, {PitBSpolka(k, "PITB_DochodSP.Kwota"),
                          PitBSpolka(k, "PITB_DochodPodatnika.Kwota")}))
      return true;
  return false;
}

void PitBFormatuj(TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
  if (JestPozycja(nr, QStringLiteral("PITB.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))) {
    PokazBezKresek(c, nr);
    return;
  }
  if (PitBDochodLubStrata(nr)) {
    PokazBezKresek(c, nr);
    return;
  }
  for (int k = 1; k <= kPitBSpolki; ++k) {
    if (JestPozycja(nr, PitBSpolka(k, "PITB_NIPSP.Tekst"))) {
      PokazBezKresek(c, nr);
      return;
    }
    if (JestPozycja(nr, PitBSpolka(k, "PITB_Udzial.Procent"))) {
      PokazDwaMiejsca(c, nr, 30);
      return;
    }
  }
}

}  // namespace

void TPolaFormulPITB_16::CreateLinks() {
  if (FieldLinkList().Count() != 0) return;
  // The library's layout of the form: two activities and three
  // partnerships a copy, numbered on from copy to copy.
  TVaxoUtilsGlobalRec& library = GetUtilsGlobalRec();
  library.CheckCount(QStringLiteral("cPITB.PITB.DaneDotyczaceDzialalnosciGospodarczej.%N"),
                     kPitBDzialalnosci);
  library.CheckCount(
      QStringLiteral("cPITB.PITB.DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce.%N"),
      kPitBSpolki);
  const QString g = FZalPodatnika ? QStringLiteral("1") : QStringLiteral("2");
  AddLinksEx(std::vector<int>{1}, true, {QStringLiteral("NIP_PESEL")}, g);
  // Year, surname, first name, date of birth.
  AddLinks({2, 4, 5, 6}, g);
  // Kind, REGON and place of each activity.
  const int dzialalnosci[kPitBDzialalnosci][3] = {{7, 8, 9}, {13, 14, 15}};
  for (int k = 1; k <= kPitBDzialalnosci; ++k) {
    const int* p = dzialalnosci[k - 1];
    AddLinks({p[0], p[1], p[2]},
             GrupaBlokuZalacznika(g, QStringLiteral("_DG"), nrPITB(), kPitBDzialalnosci, k));
  }
  // Name, NIP, REGON and place of each partnership; its share is the
  // copy's own.
  const int spolki[kPitBSpolki][4] = {{19, 21, 22, 23}, {30, 32, 33, 34}, {41, 43, 44, 45}};
  for (int k = 1; k <= kPitBSpolki; ++k) {
    const int* p = spolki[k - 1];
    AddLinks({p[0], p[1], p[2], p[3]},
             GrupaBlokuZalacznika(g, QStringLiteral("_SPDG"), nrPITB(), kPitBSpolki, k));
  }
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITB_16::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  vaxo::IPtr<vaxo::IDataTransferPITB> pitb;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36: {
      const auto kto = OsobaWgAliasu(*this, kPitBWzorPodatnika, kPitBWzorMalzonka, Index);
      if (!kto) return nullptr;
      if (*kto == vaxo::kogo_podatnika) FZalPodatnika = true;
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITB(*kto, Index, true, &pitb);
      break;
    }
    case TRodzajZeznania::PIT36L:
      if (CzyWlasnyAlias(AliasKopii(kPitBWzorPodatnika, Index))) FZalPodatnika = true;
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITB(Index, true, &pitb);
      break;
    default:
      break;
  }
  return pitb;
}

const TFormModule* PitB16Module() {
  static const TOpisanyZalacznikModule module(
      Tozsamosc("PITB_16", "PITB_16", "PITB", u"PIT/B(15)(za 2017)",
                u"PIT/B(15)(za 2017) Informacja o wysokości dochodu (straty) z pozarolniczej "
                u"działalności gospodarczej",
                u"Podatek dochodowy - PIT\\Załączniki", 150, u"PIT/B"),
      {[] { return std::make_unique<TPolaFormulPITB_16>(); },
       &PitBFormatuj,
       // Number of PIT/B, surname, first name.
       [](TPITFormulCalc& c) {
         return QStringLiteral(u"PIT/B - liczba zał. ") + c.GetTekst(3) + u' ' + c.GetTekst(4) +
                u' ' + c.GetTekst(5);
       },
       [](TPITFormulCalc& c, std::uint16_t nr) {
         return PitBKrajZagraniczny(nr) ? ListaPanstw(c, true) : BezListy(c);
       },
       [](TPolaFormulVaxoCalc&) {
         return QStringList{QStringLiteral("96E432C6-1D26-45eb-A669-DE4B4ECDEB0A")};
       },
       {}});
  return &module;
}

}  // namespace app
