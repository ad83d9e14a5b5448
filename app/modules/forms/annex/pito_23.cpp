/*
 * Runs the PIT/O annex: finds its library form, links its persons and children with the rest of
 * the set, and decides which fields open an editor and in what order they are visited. GetMainForm
 * records the index of the copy and, in the FDo flags, whose return the annex hangs on;
 * CreateLinks and KwotyUlgiOtwarte read those flags, so they need it to have run. The first copy
 * carries the persons' data and the condition of the child relief, while later copies add donees
 * and children, and much of the branching follows from that.
 */
#include "app/modules/forms/annex/pito_23.h"

#include <algorithm>
#include <array>

#include "app/document/fields/formul_field.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/country_tables.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

using vaxo::IPtr;

// Used for formatting, for links and as the start of an excluded range, so these places name the
// same position.
const QString kNumerIDPodatnika =
    QStringLiteral("PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
const QString kNumerIDMalzonka =
    QStringLiteral("PITO.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
const QString kPierwszyObdarowany =
    QStringLiteral("PITO.PITO_InformacjaOObdarowanymIDarowiznie[1].PITO_NazwaObdarowanego.Tekst");
const QString kWarunekUlgiNaDzieci =
    QStringLiteral("PITO.PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.Wyliczeniowy");
const QString kSposobOpodatkowania37 =
    QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");

// The number of donee and child rows on one copy. The loops, the counts given to the library and
// the key tables in DoFieldsOrder are all sized by these two; the number of children also spaces
// the link groups of successive copies.
constexpr int kObdarowanych = 5;
constexpr int kDzieci = 6;

// Rows are counted from 1: Dziecko(2, "PITO_ImieDziecka.Tekst") gives
// "PITO.PITO_DaneIdentyfikacyjneDziecka[2].PITO_ImieDziecka.Tekst".
QString Dziecko(int Nr, const char* Pole) {
  return QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].%2")
      .arg(Nr)
      .arg(QLatin1String(Pole));
}

// The relief amount of each child in one person's column; made once.
const std::array<QString, kDzieci>& KwotyUlgiDzieci(bool Malzonek) {
  // Turns the slot i, counted from 0, into the library's row i + 1: slot 0 holds the path of child
  // [1], slot 5 that of child [6].
  static const auto make = [](const QString& osoba) {
    std::array<QString, kDzieci> paths;
    for (int i = 0; i < kDzieci; ++i)
      paths[static_cast<std::size_t>(i)] =
          QStringLiteral(
              "PITO.%1.PITO_DaneIdentyfikacyjneDziecka[%2].PITO_OdliczeniePITOsobaFizyczna."
              "PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota")
              .arg(osoba)
              .arg(i + 1);
    return paths;
  };
  // Both columns are built at the first call, whichever is asked for, and the returned reference
  // stays valid until the program ends.
  static const std::array<QString, kDzieci> podatnika = make(QStringLiteral("Podatnik"));
  static const std::array<QString, kDzieci> malzonka = make(QStringLiteral("Malzonek"));
  return Malzonek ? malzonka : podatnika;
}

bool Logiczny(vaxo::IDataTransferForm* Form, const QString& Path) {
  return TPolaFormulVaxoCalc::GetAsBoolByAnalytic(Form, Path);
}

class TPitO23Module : public TAnnexModule {
 public:
  TPitO23Module() : TAnnexModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PITO_23");
    id.FileName = QStringLiteral("PITO_23");
    id.DocGroup = QStringLiteral("PITO");
    id.ShortCaption = QStringLiteral("PIT/O(22)(za 2017)");
    id.DocCaption = QStringLiteral(
        u"PIT/O(22)(za 2017) Informacja o odliczeniach od dochodu (przychodu) i od podatku w roku "
        u"podatkowym");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral(u"Podatek dochodowy - PIT\\Załączniki");
    id.Aktualnosc = 221;
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulpitO_23>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (polaFormul)
      IdentyfikatorBezKresek(*polaFormul, nrPola, {kNumerIDPodatnika, kNumerIDMalzonka});
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    // Null both for a missing context and for one of another form; the two questions answered here
    // then get an empty answer.
    auto* calc = dynamic_cast<TPolaFormulpitO_23*>(PolaFormul);
    switch (Nr) {
      case ir_KolObl:
        // The work is done inside the context, so the answer itself stays empty.
        if (calc) calc->TworzKolOblByAnalytic({kWarunekUlgiNaDzieci});
        return TInfoAnswer();
      case ir_TabWyboru: {
        if (!calc) return TInfoAnswer();
        // Finds out whether the field is the country of one of the five donees and, if so, answers
        // with a choice table built from the list of countries. Other fields get an empty answer,
        // not that of the base class. The test for 0 keeps a field without a number from matching
        // a path the library does not serve.
        for (int i = 1; i <= kObdarowanych; ++i) {
          const QString kraj =
              QStringLiteral(
                  "PITO.PITO_InformacjaOObdarowanymIDarowiznie[%1].PITO_KrajObdarowanego.Tekst")
                  .arg(i);
          if (NrPola != 0 && NumerPozycji(kraj) == NrPola)
            return TInfoAnswer::Number(calc->TworzTabWyboru(DajSpisPanstw(false)));
        }
        return TInfoAnswer();
      }
      default:
        return TFormModule::Info(Nr, PolaFormul, NrPola);
    }
  }

  // Takes over only the question whether an editor may open at all; the sub-field and help events
  // stay with TAnnexModule.
  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override {
    auto* calc = dynamic_cast<TPolaFormulpitO_23*>(FormulCalc);
    if (id == fei_NoEditorFrame) {
      // On the later copies the identification and the first page belong
      // to the first copy: no editor opens there.
      if (!calc || !Field || calc->nrPITO() <= 1) return nullptr;
      // Relies on the library numbering the positions in the order of the form. If the first
      // donee's name were position 100, field 99 would be closed and field 100 open. The 1 in the
      // answer is a flag carried in a pointer, not an address.
      if (NumerPola(*Field) < NumerPozycji(kPierwszyObdarowany))
        return reinterpret_cast<void*>(std::intptr_t{1});
      return nullptr;
    }
    return TAnnexModule::FieldEvent(id, FormulWindow, FormulCalc, EditManager, Field);
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    auto* calc = dynamic_cast<TPolaFormulpitO_23*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }

 protected:
  // Unlike the other annexes, the exclusions here depend on the field asked about, so its library
  // item is passed along. Without a form or a number the item is null, and only the ranges that do
  // not depend on the field are applied.
  bool BezEdytoraPodpol(TPolaFormulVaxoCalc& Calc, TFormulField& Field) const override {
    auto* calc = dynamic_cast<TPolaFormulpitO_23*>(&Calc);
    if (!calc) return false;
    const std::uint16_t nr = NumerPola(Field);
    const IPtr<vaxo::IDataTransferForm> form = calc->MainForm();
    const IPtr<vaxo::IDataTransferItem> item = form && nr ? form->FindItem(nr) : nullptr;
    return calc->NrPolaExistsInTab(nr, calc->WykluczonePodpola(item.get()));
  }
};

}  // namespace

// --- the library form ----------------------------------------------------------------

IPtr<vaxo::IDataTransferForm> TPolaFormulpitO_23::GetMainForm(vaxo::IDataTransferSet*,
                                                              TPolaFormulVaxoCalc* Parent,
                                                              int Index) {
  // Stored before the checks, so even a call that gives null changes the index. GetMainFormIndex0
  // has to allow for this.
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const TRodzajZeznania rodzaj = RodzajZeznania(Parent);
  const IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  IPtr<vaxo::IDataTransferPITO> pito;
  switch (rodzaj) {
    case TRodzajZeznania::PIT28:
      // The parent's own alias tells whose return it is, the suffix _M marking the spouse's. The
      // flags are raised here and not lowered again.
      if (Parent->CzyWlasnyAlias(QStringLiteral("P28_21"))) FDoPIT28Podatnika = true;
      if (Parent->CzyWlasnyAlias(QStringLiteral("P28_21_M"))) FDoPIT28Malzonka = true;
      if (const auto pit28 = form.As<vaxo::IDataTransferPIT28>())
        pit28->GetDataTransferPITO(Index, true, &pito);
      break;
    case TRodzajZeznania::PIT37:
    case TRodzajZeznania::PIT36: {
      // For a PIT-37 the alias PIT37_25 raises the taxpayer's flag and PIT37_25_M the spouse's.
      // CreateLinks spells out the same aliases, so a change of a return's symbol has to be made
      // in both places.
      const QString symbol = rodzaj == TRodzajZeznania::PIT37 ? QStringLiteral("PIT37_25")
                                                              : QStringLiteral("PIT36_26");
      if (Parent->CzyWlasnyAlias(symbol)) FDoPIT3xPodatnika = true;
      if (Parent->CzyWlasnyAlias(symbol + QStringLiteral("_M"))) FDoPIT3xMalzonka = true;
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITO(Index, true, &pito);
      break;
    }
    default:
      break;
  }
  return pito;
}

// Reaches the first copy by the same route as this copy's own form, because the condition of the
// child relief is read from there. Gives null when the context has no set.
IPtr<vaxo::IDataTransferForm> TPolaFormulpitO_23::GetMainFormIndex0() {
  MainForm();
  TZestawVaxoCalc* z = ZestawVaxoCalc();
  if (!z || !z->Zestaw()) return nullptr;
  // Asking for the first copy must not make this copy the first one.
  const std::int32_t own = FIndexZal;
  // The call writes 0 into FIndexZal as its first step: on the copy with index 2 the field goes
  // from 2 to 0 and back to 2. Nothing may return between this line and the restoring one.
  IPtr<vaxo::IDataTransferForm> first = GetMainForm(z->Zestaw(), ParentCalc(), 0);
  FIndexZal = own;
  return first;
}

// False on a PIT-28 and without a set, whatever settlement kind the set holds.
bool TPolaFormulpitO_23::CzyPITWspolny() {
  const TRodzajZeznania rodzaj = RodzajZeznania(ParentCalc());
  const TZestawVaxoCalc* z = ZestawVaxoCalc();
  return (rodzaj == TRodzajZeznania::PIT36 || rodzaj == TRodzajZeznania::PIT37) && z &&
         z->RR() == vaxo::rrMalzonkowRazem;
}

// --- links ---------------------------------------------------------------------------

void TPolaFormulpitO_23::CreateLinks() {
  // Links already present are kept, so repeated calls add nothing.
  if (FieldLinkList().Count() != 0) return;
  // Without the annex's positions in the library there is nothing to link
  // them by.
  if (NumerPozycji(kNumerIDPodatnika) == 0) return;
  TVaxoUtilsGlobalRec& library = GetUtilsGlobalRec();
  // The library is given the same row counts that the loops and paths use, before any link names a
  // row by its number.
  library.CheckCount(QStringLiteral("cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N"),
                     kObdarowanych);
  library.CheckCount(QStringLiteral("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N"), kDzieci);
  ClearLinks();

  const QStringList nipPesel{QStringLiteral("NIP_PESEL")};
  // Kept apart from dane because a later copy links only the identifier, while the first copy
  // links the names and the birth date as well.
  const auto identyfikator = [&](const char* osoba, const QString& grupa) {
    AddLinksEx({SciezkaDanychOsoby("PITO", osoba, "NumerID.Tekst")}, true, nipPesel, grupa);
  };
  const auto dane = [&](const char* osoba, const QString& grupa) {
    identyfikator(osoba, grupa);
    AddLinks({SciezkaDanychOsoby("PITO", osoba, "Nazwisko.Tekst"),
              SciezkaDanychOsoby("PITO", osoba, "Imie.Tekst"),
              SciezkaDanychOsoby("PITO", osoba, "DataUr.Data")},
             grupa);
  };
  const char* const podatnik = "Podatnik";
  const char* const malzonek = "Malzonek";
  // On the spouse's own return the annex's taxpayer is the set's spouse.
  const bool zMalzonka = FDoPIT3xMalzonka || FDoPIT28Malzonka;
  // Group 1 is the taxpayer of the set and group 2 the spouse. On the spouse's return the Podatnik
  // section takes 2 and the Malzonek section 1, so each person's data stay in one group wherever
  // they are written.
  const QString grupaS = zMalzonka ? QStringLiteral("2") : QStringLiteral("1");
  const QString grupaM = zMalzonka ? QStringLiteral("1") : QStringLiteral("2");
  if (nrPITO() == 1) {
    dane(podatnik, grupaS);
    dane(malzonek, grupaM);
  } else {
    identyfikator(podatnik, grupaS);
    // The conditions below apply only to an annex of the taxpayer's PIT-36 or PIT-37; under
    // another return the spouse's identifier is linked on every later copy.
    bool malzonekTez = true;
    if (FDoPIT3xPodatnika) {
      // The spouse's identifier belongs to the spouse's own return when
      // there is one, and to a spouse's PIT-28 unless the spouses file the
      // PIT-37 jointly.
      malzonekTez = !CzyJestAlias(QStringLiteral("PIT36_26_M")) &&
                    !CzyJestAlias(QStringLiteral("PIT37_25_M"));
      if (malzonekTez && CzyJestAlias(QStringLiteral("P28_21_M"))) {
        TPITFormulCalc* parent = ParentCalc();
        // Reached only when the set has a spouse's PIT-28 and no spouse's PIT-36 or PIT-37. The
        // link then depends on the way of taxation chosen in the parent, and without a parent it
        // is not made.
        malzonekTez = parent && parent->Tak(library.FindNum(kSposobOpodatkowania37), {2, 3});
      }
    }
    if (malzonekTez) identyfikator(malzonek, grupaM);
  }

  // A child keeps its data across the copies of the annex and the returns
  // of the set.
  if (FDoPIT3xPodatnika || FDoPIT3xMalzonka) {
    // An annex of a PIT-28 raises neither flag, so its children get no links.
    const QString osoba = FDoPIT3xMalzonka ? QStringLiteral("2") : QStringLiteral("1");
    // The group number runs on over the copies, six to a copy: child 2 on the taxpayer's third
    // copy is 2 * 6 + 2 = 14, group "1_UPR14". Without this, child 1 of two copies would share one
    // group and overwrite each other.
    for (int i = 1; i <= kDzieci; ++i)
      AddLinks({Dziecko(i, "PITO_PESELDziecka.Tekst"), Dziecko(i, "PITO_ImieDziecka.Tekst"),
                Dziecko(i, "PITO_NazwiskoDziecka.Tekst"), Dziecko(i, "PITO_DataUrDziecka.Data")},
               GrupaBlokuZalacznika(osoba, QStringLiteral("_UPR"), nrPITO(), kDzieci, i));
  }
}

// --- fields without a sub-field editor -------------------------------------------------

bool TPolaFormulpitO_23::KwotyUlgiOtwarte() {
  // True when the user may split the relief amounts. The condition is read from the first copy,
  // whichever copy asks; a missing form or item closes the amounts.
  const IPtr<vaxo::IDataTransferForm> first = GetMainFormIndex0();
  const IPtr<vaxo::IDataTransferItem> warunek =
      first ? first->FindItemByAnalytic(kWarunekUlgiNaDzieci.toStdString()) : nullptr;
  if (!warunek) return false;
  vaxo::TSetOfByte bits;
  // One of the two bits must be set. A value that cannot be read counts as neither.
  if (warunek->GetAsBits(&bits) != vaxo::S_OK || !(bits.test(1) || bits.test(2))) return false;
  const TZestawVaxoCalc* z = ZestawVaxoCalc();
  const std::uint8_t k = z ? z->RR() : 0;
  // With one person claiming there is no other return to look at, so the amounts are open at once.
  // Spouses filing jointly are turned away by the next test.
  if (k == vaxo::rrPodatnika || k == vaxo::rrOsobySamotnieWychowujacejDziecko) return true;
  if (k != vaxo::rrMalzonkowOsobno || !z->Zestaw()) return false;
  // Spouses filing apart split the relief only while the other spouse's
  // return has no PIT/O of its own.
  const bool malzonka = FDoPIT3xMalzonka || FDoPIT28Malzonka;
  // An annex on the taxpayer's return looks at the spouse's, and one on the spouse's return at the
  // taxpayer's. No such return in the set means nobody else claims, and the amounts stay open.
  IPtr<vaxo::IDataTransferPITSkala> inny;
  z->Zestaw()->GetPITSkala(malzonka ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, false,
                           vaxo::rp_PIT37, &inny);
  if (!inny) return true;
  // A PIT/O is recognised by its interface among all the forms attached to the other return; one
  // is enough to close the amounts. A child form that cannot be fetched is passed over.
  for (std::int32_t i = 0; i < inny->ChildFormCount(); ++i) {
    IPtr<vaxo::IDataTransferForm> child;
    if (inny->GetChildForm(i, &child) == vaxo::S_OK && child.As<vaxo::IDataTransferPITO>())
      return false;
  }
  return true;
}

// Gathers ranges from three independent rules: the kind of the return, a later copy, and the field
// asked about. They may overlap, since a field is excluded as soon as one of them covers it. Item
// may be null, which leaves out the third rule.
std::vector<TParaAnalytic> TPolaFormulpitO_23::WykluczonePodpola(vaxo::IDataTransferItem* Item) {
  std::vector<TParaAnalytic> r;
  const auto para = [&](const QString& p, const QString& k) { r.push_back({p, k}); };
  if (RodzajZeznania(ParentCalc()) == TRodzajZeznania::PIT28) {
    // Neither the new-technology relief nor the child relief is claimed
    // with a PIT-28.
    para(QStringLiteral("PITO.Podatnik.PITO_Technologie.Kwota"),
         QStringLiteral("PITO.Malzonek.PITO_Technologie.Kwota"));
    para(QStringLiteral("PITO.PITO_LiczbaDzieci.Liczba"),
         QStringLiteral("PITO.Malzonek.PITO_UlgaNaDzieci.Kwota"));
    // Runs from the first child's PESEL to the spouse's amount for the last child and so takes in
    // all the child rows. The [6] is kDzieci written out and must change with it.
    para(Dziecko(1, "PITO_PESELDziecka.Tekst"),
         QStringLiteral("PITO.Malzonek.PITO_DaneIdentyfikacyjneDziecka[6]."
                        "PITO_OdliczeniePITOsobaFizyczna.PITO_PrzyslugOdliczenieZTytUlgiNaDzieci."
                        "Kwota"));
  }
  // GetFormIndex counts from 0, so this is true from the second copy on, whereas nrPITO gives 1
  // for the first copy.
  if (const IPtr<vaxo::IDataTransferForm> own = MainForm(); own && own->GetFormIndex() > 0)
    para(kNumerIDPodatnika, QStringLiteral("PITO.Malzonek.PITO_RazemOdliczeniaOdPodatku.Kwota"));
  if (Item) {
    // The library computes each child's relief amount; the user may split
    // it only where the relief is shared by choice.
    const QString analytic = QString::fromStdString(Item->GetAnalytic());
    // Looks for the column the field belongs to. For the taxpayer's amount of child 3 the first
    // pass matches, and all six taxpayer's amounts are added when the split is closed. Each is a
    // range of its own, so fields between them are not covered. KwotyUlgiOtwarte goes through the
    // set and the other return, and is therefore asked only for a relief amount.
    for (const bool malzonek : {false, true}) {
      const auto& kwoty = KwotyUlgiDzieci(malzonek);
      if (std::find(kwoty.begin(), kwoty.end(), analytic) == kwoty.end()) continue;
      if (!KwotyUlgiOtwarte())
        for (const QString& p : kwoty) para(p, p);
      break;
    }
  }
  return r;
}

// --- the movement order --------------------------------------------------------------

QStringList TPolaFormulpitO_23::DoFieldsOrder() {
  // Builds the list from top to bottom by appending, so the position of each statement is the
  // position of its key in the movement. The conditions are worked out first, as the keys mostly
  // depend on several of them at once.
  const IPtr<vaxo::IDataTransferForm> own = CachedMainForm();
  const IPtr<vaxo::IDataTransferItem> nrZal =
      own ? own->FindItemByAnalytic("PITO.PITO_NrZalacznika.Liczba") : nullptr;
  std::int32_t nr = 0;
  // True for the first copy, and also when the number of the annex is missing or cannot be read.
  // With number 2 it is false, and only two opening keys, the donees and the children are left.
  const bool F = !nrZal || nrZal->GetAsInt(&nr) != vaxo::S_OK || nr <= 1;
  TPolaFormulVaxoCalc* parent = ParentCalc();
  const TRodzajZeznania rodzaj = RodzajZeznania(parent);
  const IPtr<vaxo::IDataTransferForm> glowny = parent ? parent->CachedMainForm() : nullptr;
  // True when the return is taxed for one person, by either of two marks. The prefix supplies the
  // first segment: "PIT37" leads to "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania." followed by
  // the name of the mark.
  const auto jedenPodatnik = [&](const char* prefix) {
    const QString sposob =
        QStringLiteral("%1.PIT36PIT37.PIT36PIT37_SposOpodatkowania.").arg(QLatin1String(prefix));
    return Logiczny(glowny.get(), sposob + QStringLiteral("OpodatkowIndywidualne.Logiczny")) ||
           Logiczny(glowny.get(),
                    sposob + QStringLiteral("OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"));
  };
  const bool P = rodzaj == TRodzajZeznania::PIT28;
  // A PIT-28 counts as one person's return without a look at its data. For the others the kind is
  // tested first, so only the paths of the actual return are read.
  const bool J = P || (rodzaj == TRodzajZeznania::PIT36 && jedenPodatnik("PIT36")) ||
                 (rodzaj == TRodzajZeznania::PIT37 && jedenPodatnik("PIT37"));
  // Needs a PIT-28 with the first mark set and the second clear; with both set, the fields guarded
  // by S stay in the order.
  const bool S = P && Logiczny(glowny.get(), QStringLiteral("PIT28.SkresleniePIT28.Logiczny")) &&
                 !Logiczny(glowny.get(), QStringLiteral("PIT28.SkresleniePIT28S.Logiczny"));
  const bool T37 = rodzaj == TRodzajZeznania::PIT37;
  const TZestawVaxoCalc* z = ZestawVaxoCalc();
  const std::uint8_t k = z ? z->RR() : 0;
  const bool bezMalzonkow = k != vaxo::rrMalzonkowRazem && k != vaxo::rrMalzonkowOsobno;

  QStringList keys;
  // A key of the taxpayer's column, followed by the spouse's unless the
  // return is one person's.
  const auto add = [&](const char* podatnik, const char* malzonek = nullptr) {
    keys << QLatin1String(podatnik);
    if (malzonek && !J) keys << QLatin1String(malzonek);
  };
  add("69E001FB-EFD2-4660-9C04-BD94E169FE1C");
  if (F) add("2DE087C4-6244-439d-A365-41FA9079CE5C");
  add("F1E9DD08-A5EA-4e0f-9386-56EB9C9A80C8");
  if (F) add("1CCB4628-8FB2-4054-88A2-D92092782C9D");
  // Depends on the settlement kind of the set, not on J, so spouses filing apart go without this
  // key even where the return itself is one person's.
  if (F && bezMalzonkow) add("23F03F52-2487-4548-AC22-AE463D0B7648");
  if (F) add("9392F6B4-EFF5-4873-B09C-6B3849DC4894");
  // The spouse's names are the one place where a one-person return takes
  // another list instead of dropping it.
  if (F)
    keys << (J ? QStringLiteral("8AFA0A07-B129-446d-B865-AF3979B2595E")
               : QStringLiteral("6BE2434D-AC22-4a71-9E33-09F460DF517D"));
  if (F && !S) {
    add("3C654E14-10DC-444d-8855-B5D36882C1A0", "25246022-0493-4812-8704-0B7F22156DD0");
    add("ECCBAC93-FCB2-4039-9F5E-DB15969BA2DF", "5FB90E62-68D4-44e6-A0FE-9C09EADF231E");
    add("02AB85BA-177C-4ef5-8FEE-683997DC2BB9", "9E6A6FA3-FA76-4b4c-88AB-2097D76ADBDA");
  }
  if (F) add("0942470B-219A-49d5-852C-08AC0B585B59", "C100EBFE-9C68-42c1-8FC3-4F19530D85F4");
  if (F && !S) {
    add("6FC2EDCB-57C0-4a1f-9944-B69ACE84A2A2", "DCD34DB8-E42D-44ab-8E77-6D9E37B35232");
    add("929EC8A7-EBEA-4f6a-A57C-FB670F65B6D1", "CB2F9C8F-6494-4f86-B9CB-9771418439E0");
    add("2D5E06DC-DF72-466a-8784-089DE83826A0", "EDF3D7D0-7784-4d43-B5E9-4D9E8FD7F99D");
  }
  // Leaves out the PIT-28 and the PIT-37, so among the returns handled here the pair appears only
  // with a PIT-36.
  if (F && !P && !T37)
    add("8DF70951-26B0-4534-B78C-0F82FDD9D3C0", "B0A7D8DD-57A2-4b8f-9F27-B529EACA9931");
  if (F && !S) add("7263CFC6-3A0E-4e33-A237-9528C81461A2", "43ABC26B-8494-4cbd-AD61-4FCFC4154844");
  if (F) {
    add("87C6DC60-2CBD-4c8b-9BD9-4E94B69F14CB", "1AE2D47D-1647-4030-BA87-0D3D17C07731");
    add("C1CA33EA-53D4-4662-9F98-0BCF30D21AA8", "1C83EFEB-A698-41bf-98B8-1CDA2C6D4F6B");
    add("F29D8DE4-1D7E-4e82-A494-5D379AAAB814", "E888BF81-8F99-4aa3-A52C-70E79650CD43");
    add("5E3AA33B-4F9D-432c-966B-D7E366001AE0", "52E222B6-B311-43c5-9873-1839B4AE3CE9");
  }
  if (F && !P) add("4C589B39-E471-4824-8F95-FF581A15319C", "10A805F3-D2C3-40a5-88F5-AC2AF80D7265");
  if (F) {
    add("3ED983C2-A34B-4d88-B103-06D8267B0D89", "2572D51E-EE46-4666-9DA5-136F5C61BD72");
    add("57F11324-98C4-41a8-A3AF-98AFF6DDA35F", "699E0C18-ADF2-42c8-9B51-CF7ED66D9696");
    add("AC2A62DC-2134-4712-B6F9-DA387FD77AC4", "7F98A286-FB3A-46df-AB0D-9C3A2435D0EC");
  }
  // Each donee: its name and country, the taxpayer's limited donations to
  // it, the taxpayer's other donations with the total, the spouse's.
  static constexpr std::array<std::array<const char*, 4>, kObdarowanych> kObdarowani{{
      {"FE712B7E-2226-40c0-A214-7B2E9E3D4881", "42ED0FED-612E-429e-8599-45A90F29E4AC",
       "294FAF3D-92CD-4aee-BF34-52BDF65A1118", "17EE6FA1-D053-466f-AA9D-A512E798E5C3"},
      {"7CA667DC-3ED6-47d8-898F-476ABD9FAE8E", "0C076705-C873-45f5-8AEA-A3CE64B0A659",
       "BE5A35D7-6307-4651-AF62-7CA46E97A810", "A63239A5-62CD-4fcc-A685-DF2E86110B73"},
      {"D1D6A5A9-F670-4298-8E04-174A8F065228", "A390605A-1A46-4514-8475-741E9AD4B91F",
       "20A091A6-E398-4db6-B1FF-726C808243CD", "A230AA6F-2D34-4c85-A35A-8160941A6120"},
      {"B7B9CC2B-596E-4fd2-800D-D10922455225", "9FA61E2A-F2E0-4d70-BE41-D1DAC715F1EE",
       "200E91F0-3EDC-402d-82C8-2F50E2905AD2", "AD0FE25B-9B9D-4d1c-A284-D91F596A3938"},
      {"9C6FDAF1-7367-4a82-B6F6-F263FCC197F9", "54364337-3BB3-45f2-9ABF-22E07F8F86B1",
       "7A52297A-EA91-4837-AB8F-1957D9925595", "E4E2078F-CA1E-4e05-A63F-995811A63F35"},
  }};
  // Not bound to F, so every copy visits its five donees. Each adds four keys on a return with a
  // spouse's column, three on a one-person return and two when S holds: 20, 15 or 10 in all.
  for (const auto& d : kObdarowani) {
    add(d[0]);
    if (!S) add(d[1]);
    add(d[2], d[3]);
  }
  // Each child: its data with the taxpayer's months of relief and the
  // spouse's, then the taxpayer's and the spouse's relief amounts.
  static constexpr std::array<std::array<const char*, 4>, kDzieci> kDzieciKlucze{{
      {"6AD19B33-E025-40aa-A0C1-BF0384294689", "EA370324-8EBB-4c40-85D6-5E87A6C45946",
       "D3386152-2BFA-47c0-8D0B-29AF47BDE247", "9B64CB3E-B5DA-4add-8871-8E59F084417D"},
      {"AE2DA4BB-A00C-4c71-9FB5-B00748931986", "71D5D6B9-44BD-47b3-A483-75BD9D6CF562",
       "3EBBDC23-83AF-41de-930D-65E526861614", "7CB36B9B-D5D9-4ca1-BBB1-CE39041E8AC3"},
      {"4C5D9DC7-483A-4dd8-9A1C-2561AC612917", "BF9F8701-ABAC-4147-920E-2C5B00FDCAC3",
       "D5E587F8-16A8-43ba-9C9F-C735E7478B0E", "614481C5-8BBC-4929-BE3B-D590D9273D1C"},
      {"B0EF3E7E-F2B5-4690-988D-CBBEB514AD46", "1D41B529-8DB8-4608-B867-1D1B67FB6222",
       "6A8082B0-DE71-4741-9372-E55E8B6D97AC", "0D0B2184-527F-4fd0-BD16-4667F03249EF"},
      {"4366926C-B201-4002-8E26-F2BE74624958", "B6043C6C-71FA-4dd0-BCFF-B98E3AC34C25",
       "EF29279A-7E9A-400d-8E41-6EA6B3F4F172", "DA468838-6286-4fa0-BFB2-9D9569CA4F3C"},
      {"57C7121A-2CD2-45fa-893B-7E6124119D88", "8E0586FE-665F-4254-9BBE-ECE20B234445",
       "A0D970A0-C9F5-45e6-B6D2-2037E6309FA2", "2FBDBB5C-D5D1-44f8-A465-78D0182E9CA8"},
  }};
  // Leaves the child rows out on a PIT-28, in step with WykluczonePodpola, which closes their
  // sub-fields there. Otherwise six children add 24 keys with the spouse's column and 12 without
  // it, on later copies too.
  if (!P)
    for (const auto& c : kDzieciKlucze) {
      add(c[0], c[1]);
      add(c[2], c[3]);
    }
  return keys;
}

// One module object serves all copies of the annex; what differs between them lives in the
// contexts that NewCalc makes.
const TFormModule* PitO23Module() {
  static const TPitO23Module module;
  return &module;
}

}  // namespace app
