/*
 * Ties a PIT/D to the library form its main return hands out, and brings along the values the set
 * holds for the same index under a PIT-28. GetMainForm reads those values first, then asks the new
 * return for its annex and writes them in only when both ends exist. CreateLinks ties the persons'
 * fields to link groups, and the queries supply the module's answers on caption, field order and
 * sub-field editors. PitD27DefaultFields works without any form, but needs the calculation library
 * to turn paths into position numbers.
 */
#include "app/modules/forms/annex/pitd_27.h"

#include "app/document/data/field_builder.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"

namespace app {
namespace {

using vaxo::IPtr;

class TPitD27Module : public TAnnexModule {
 public:
  TPitD27Module() : TAnnexModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PITD_27");
    id.FileName = QStringLiteral("PITD_27");
    id.DocGroup = QStringLiteral("PITD");
    id.ShortCaption = QStringLiteral("PIT/D(26)(za 2017)");
    id.DocCaption = QStringLiteral(
        u"PIT/D(26)(za 2017) Informacja o odliczeniu wydatków mieszkaniowych w roku podatkowym");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral(u"Podatek dochodowy - PIT\\Załączniki");
    id.Aktualnosc = 261;
    id.ShortCaption2 = QStringLiteral("PIT/D");
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPITD_27>();
  }

  // NumerID may hold a PESEL as well as a NIP; the helper changes only a text shaped like a NIP,
  // so both persons' fields can be passed to it unconditionally.
  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (polaFormul)
      IdentyfikatorBezKresek(*polaFormul, nrPola,
                             {SciezkaDanychOsoby("PITD", "Podatnik", "NumerID.Tekst"),
                              SciezkaDanychOsoby("PITD", "Malzonek", "NumerID.Tekst")});
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    // The caption is built from the data of the form, so a missing or foreign context gives an
    // empty answer here and does not fall back to the base class; other questions go to the base.
    if (Nr == ir_DefCaption) {
      auto* calc = dynamic_cast<TPolaFormulPITD_27*>(PolaFormul);
      return calc ? TInfoAnswer(calc->TworzOpis(calc->Opis())) : TInfoAnswer();
    }
    return TFormModule::Info(Nr, PolaFormul, NrPola);
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    auto* calc = dynamic_cast<TPolaFormulPITD_27*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }

 protected:
  // The list is built anew for each question, so a change of the settlement kind in the set takes
  // effect at the next field asked about.
  bool BezEdytoraPodpol(TPolaFormulVaxoCalc& Calc, TFormulField& Field) const override {
    auto* calc = dynamic_cast<TPolaFormulPITD_27*>(&Calc);
    return calc && calc->NrPolaExistsInTab(NumerPola(Field), calc->DoExceludeSubFields());
  }
};

// The PIT/D and its PIT-2K at Index that the library holds under another
// PIT-28 of the set than Own.
struct TZrodlo {
  IPtr<vaxo::IDataTransferForm> pitd, pit2k;
};
// Looks at the taxpayer's PIT-28 first, then the spouse's, and takes the first one that holds a
// PIT/D at Index. With Own the spouse's form, only the taxpayer's can be the source; with Own null
// neither is skipped. Set must not be null. The result has both pointers empty when nothing is
// found.
TZrodlo ZrodloPIT28(vaxo::IDataTransferSet* Set, vaxo::IDataTransferForm* Own, int Index,
                    bool ZPIT2K) {
  for (const vaxo::TKogoDanePIT kto : {vaxo::kogo_podatnika, vaxo::kogo_malzonka}) {
    IPtr<vaxo::IDataTransferPIT28> q;
    // The cast brings q to the same interface type as Own, so that the two pointers are compared
    // as one kind and the return does not become its own source.
    if (Set->GetPIT28(kto, false, &q) != vaxo::S_OK || !q ||
        static_cast<vaxo::IDataTransferForm*>(q.get()) == Own)
      continue;
    IPtr<vaxo::IDataTransferPITD> d;
    q->GetDataTransferPITD(Index, false, &d);
    // A PIT-28 without this PIT/D does not end the search, and its PIT-2K is not looked at: the
    // PIT-2K travels only together with a PIT/D.
    if (!d) continue;
    TZrodlo r;
    r.pitd = d;
    if (ZPIT2K) {
      // May stay empty although it was asked for; the caller tests it on its own.
      IPtr<vaxo::IDataTransferPIT2K> k;
      q->GetDataTransferPIT2K(Index, false, &k);
      r.pit2k = k;
    }
    return r;
  }
  return {};
}

}  // namespace

// --- the library form ----------------------------------------------------------------

IPtr<vaxo::IDataTransferForm> TPolaFormulPITD_27::GetMainForm(vaxo::IDataTransferSet* Set,
                                                              TPolaFormulVaxoCalc* Parent,
                                                              int Index) {
  const IPtr<vaxo::IDataTransferForm> p = Parent ? Parent->MainForm() : nullptr;
  // Both are needed: the parent's form hands out the annex, and the set is searched for the values
  // to bring along.
  if (!p || !Set) return nullptr;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT28: {
      // Moved between the spouses' PIT-28s or from a PIT-36/PIT-37: the
      // values the library holds under the other return come along, with
      // the PIT-2K of the same index.
      const TZrodlo zrodlo = ZrodloPIT28(Set, p.get(), Index, true);
      // Read before the new return is asked for its annex, so the copied values are those from
      // before that call. Without a source the results are not used, as the writing below depends
      // on zrodlo.pitd. The source form is only read, not removed.
      const TFormValues d = GetFormValues(zrodlo.pitd.get());
      const TFormValues k = GetFormValues(zrodlo.pit2k.get());
      const auto pit28 = p.As<vaxo::IDataTransferPIT28>();
      if (!pit28) return nullptr;
      IPtr<vaxo::IDataTransferPITD> wynik;
      pit28->GetDataTransferPITD(Index, true, &wynik);
      if (wynik && zrodlo.pitd) {
        SetFormValues(wynik.get(), d, false);
        // The new return is asked for a PIT-2K only when the source had one, so moving a PIT/D
        // alone does not bring in a PIT-2K.
        if (zrodlo.pit2k) {
          IPtr<vaxo::IDataTransferPIT2K> pit2k;
          pit28->GetDataTransferPIT2K(Index, true, &pit2k);
          if (pit2k) SetFormValues(pit2k.get(), k, false);
        }
      }
      return wynik;
    }
    case TRodzajZeznania::PIT36:
    case TRodzajZeznania::PIT37: {
      // The parent is no PIT-28, so there is no form to skip and either spouse's PIT-28 may be the
      // source. The last argument leaves the PIT-2K out: only the PIT/D values are carried over
      // here.
      const TZrodlo zrodlo = ZrodloPIT28(Set, nullptr, Index, false);
      const TFormValues d = GetFormValues(zrodlo.pitd.get());
      const auto skala = p.As<vaxo::IDataTransferPITSkala>();
      if (!skala) return nullptr;
      IPtr<vaxo::IDataTransferPITD> wynik;
      skala->GetDataTransferPITD(Index, true, &wynik);
      if (wynik && zrodlo.pitd) SetFormValues(wynik.get(), d, false);
      return wynik;
    }
    default:
      return nullptr;
  }
}

// --- links ---------------------------------------------------------------------------

void TPolaFormulPITD_27::CreateLinks() {
  // The flag stops a nested call made while the links are being added; a list that is not empty
  // means they are already in place.
  if (FTworzenieLinkow || FieldLinkList().Count() != 0) return;
  FTworzenieLinkow = true;
  ClearLinks();
  // The two aliases tell whose annex this is. With neither of them it is the annex of a joint
  // return, and both persons are linked.
  const bool podatnika = CzyWlasnyAlias(QStringLiteral("PITD"));
  const bool malzonka = CzyWlasnyAlias(QStringLiteral("PITD_M"));
  const QStringList nipPesel{QStringLiteral("NIP_PESEL")};
  const auto dane = [&](const char* sekcja, const QString& grupa) {
    // The identifier is linked by a call of its own because it alone carries the NIP_PESEL list;
    // the names and the birth date share its group.
    AddLinksEx({SciezkaDanychOsoby("PITD", sekcja, "NumerID.Tekst")}, true, nipPesel, grupa);
    AddLinks({SciezkaDanychOsoby("PITD", sekcja, "Nazwisko.Tekst"),
              SciezkaDanychOsoby("PITD", sekcja, "Imie.Tekst"),
              SciezkaDanychOsoby("PITD", sekcja, "DataUr.Data")},
             grupa);
  };
  // On the spouse's own annex the spouse fills the Podatnik section. With the alias PITD_M that
  // section therefore joins group 2, the same group the Malzonek section joins on a joint return,
  // and the Malzonek section gets no links.
  dane("Podatnik", malzonka ? QStringLiteral("2") : QStringLiteral("1"));
  // The annex of a joint return carries the spouse's data too.
  if (!podatnika && !malzonka) dane("Malzonek", QStringLiteral("2"));
  FTworzenieLinkow = false;
}

// --- queries -------------------------------------------------------------------------

std::uint8_t TPolaFormulPITD_27::RodzajRozliczenia() {
  // A context without a set yields 0, which the callers compare with the settlement constants like
  // any other value.
  const TZestawVaxoCalc* z = ZestawVaxoCalc();
  return z ? z->RR() : 0;
}

bool TPolaFormulPITD_27::jestP36() {
  return RodzajZeznania(ParentCalc()) == TRodzajZeznania::PIT36;
}
bool TPolaFormulPITD_27::jestP37() {
  return RodzajZeznania(ParentCalc()) == TRodzajZeznania::PIT37;
}
// False on a PIT-28 whatever the set says, since the settlement kind is that of the set and not of
// this return.
bool TPolaFormulPITD_27::czyPITWspolny() {
  return (jestP36() || jestP37()) && RodzajRozliczenia() == vaxo::rrMalzonkowRazem;
}
bool TPolaFormulPITD_27::PITZDzieckiem() {
  return (jestP36() || jestP37()) &&
         RodzajRozliczenia() == vaxo::rrOsobySamotnieWychowujacejDziecko;
}

// Reads the texts by position number, found by path at each call. With year 2017, surname X and
// first names A and B the result is "PIT/D - 2017 X A B"; with surnames X and Y it is "PIT/D -
// 2017 X A Y B". The comparison ignores case, and the taxpayer's spelling is the one shown.
QString TPolaFormulPITD_27::Opis() {
  TVaxoUtilsGlobalRec& library = GetUtilsGlobalRec();
  const auto tekst = [&](const QString& path) { return GetTekst(library.FindNum(path)); };
  const QString rok = tekst(QStringLiteral("PITD.Rok.Rok"));
  const QString s1 = tekst(SciezkaDanychOsoby("PITD", "Podatnik", "Nazwisko.Tekst"));
  const QString f1 = tekst(SciezkaDanychOsoby("PITD", "Podatnik", "Imie.Tekst"));
  const QString s2 = tekst(SciezkaDanychOsoby("PITD", "Malzonek", "Nazwisko.Tekst"));
  const QString f2 = tekst(SciezkaDanychOsoby("PITD", "Malzonek", "Imie.Tekst"));
  // Spouses of one surname have it written once.
  if (s1.toUpper() != s2.toUpper())
    return QStringLiteral("PIT/D - ") + rok + u' ' + s1 + u' ' + f1 + u' ' + s2 + u' ' + f2;
  return QStringLiteral("PIT/D - ") + rok + u' ' + s1 + u' ' + f1 + u' ' + f2;
}

// Only the taxpayer's surname loses its sub-field editor, and only for the two settlement kinds of
// spouses.
std::vector<TParaAnalytic> TPolaFormulPITD_27::DoExceludeSubFields() {
  const std::uint8_t k = RodzajRozliczenia();
  if (k != vaxo::rrMalzonkowRazem && k != vaxo::rrMalzonkowOsobno) return {};
  const QString nazwisko = SciezkaDanychOsoby("PITD", "Podatnik", "Nazwisko.Tekst");
  return {{nazwisko, nazwisko}};
}

// Three keys in general, two for spouses filing jointly or apart, whose order goes without the
// middle one. The kind of the main return plays no part.
QStringList TPolaFormulPITD_27::DoFieldsOrder() {
  const std::uint8_t k = RodzajRozliczenia();
  QStringList keys{QStringLiteral("22E43645-AEC4-4b3d-B36C-5B0C7BA26128")};
  if (k != vaxo::rrMalzonkowRazem && k != vaxo::rrMalzonkowOsobno)
    keys << QStringLiteral("DA6F283C-688D-408a-8613-F0F940133309");
  keys << QStringLiteral("64D755FB-AD7F-4435-8D8C-D7255C76366A");
  return keys;
}

const TFormModule* PitD27Module() {
  static const TPitD27Module module;
  return &module;
}

// Enters parameters for three positions, one year and two amounts, under the same symbol that Own
// gives the module as ProjectSymbol; the two strings must stay equal for the entries to belong to
// this form.
void PitD27DefaultFields() {
  // The positions are known by their numbers in the calculation library,
  // which the program binds at start; where it cannot be loaded nothing of
  // the return calculates, and its own error is shown when a form needs it.
  TVaxoUtilsGlobalRec* library = UtilsGlobalRecOrNull();
  // A library already bound is used as it is. Otherwise binding is tried here, and a
  // vaxo::Exception ends the function with no parameters entered; exceptions of other types pass
  // to the caller.
  if (!library) {
    try {
      library = &GetUtilsGlobalRec();
    } catch (const vaxo::Exception&) {
      SetUtilsGlobalRec(nullptr);
      return;
    }
  }
  // The key of an entry is the position number written as text. The lambda uses library, so it
  // must come after the block that makes sure the pointer is set.
  const auto add = [&](const char* path, const std::vector<TParamRec>& params) {
    DefFields().Add(QStringLiteral("PITD_27"),
                    QString::number(library->FindNum(QLatin1String(path))), QString(), params);
  };
  // Both formats are "yyyy", so the position takes a year such as 2006, without a month or a day.
  add("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppRokZakonczeniaInwestycji.Rok",
      {{QStringLiteral("DATATYPE"), 4},
       {QStringLiteral("DATEFORMAT"), QStringLiteral("yyyy")},
       {QStringLiteral("DATEFORMATVISIBLE"), QStringLiteral("yyyy")}});
  // One list serves both amounts below, so a change here alters the two fields together.
  const std::vector<TParamRec> kwota{{QStringLiteral("DATATYPE"), 1},
                                     {QStringLiteral("DECIMAL"), 2},
                                     {QStringLiteral("ROUND"), 100.0}};
  add("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota", kwota);
  add("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaKredytu.Kwota", kwota);
}

}  // namespace app
