/*
 * Binds a PIT-2K to the library form its main return hands out, and answers the questions that
 * depend on that return. GetMainForm picks the library interface by the kind of the parent; the
 * queries start from the same parent and from the settlement kind of the set. The module adds no
 * fields to its base: its field-order and sub-field overrides cast the context they receive and
 * pass the question on, answering with an empty list or false when the cast fails.
 */
#include "app/modules/forms/annex/pit2k_8d.h"

#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

using vaxo::IPtr;

class TPit2K8DModule : public TAnnexModule {
 public:
  // Own is static because it runs before the base class is constructed, when no member of this
  // object may be used yet.
  TPit2K8DModule() : TAnnexModule(Own()) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = QStringLiteral("PIT2K_8D");
    id.FileName = QStringLiteral("PIT2K_8D");
    id.DocGroup = QStringLiteral("PIT2K");
    id.ShortCaption = QStringLiteral("PIT-2K(8)");
    id.DocCaption = QStringLiteral(
        u"PIT-2K(8) Oświadczenie o wysokości wydatków związanych z inwestycją służącą "
        u"zaspokojeniu potrzeb mieszkaniowych");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral(u"Podatek dochodowy - PIT\\Oświadczenia");
    id.Aktualnosc = 83;
    return id;
  }

  // The casts in DoFieldsOrder and BezEdytoraPodpol count on the context being of the type made
  // here.
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaformulPIT2K_8D>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul) return;
    IdentyfikatorBezKresek(*polaFormul, nrPola,
                           {SciezkaDanychOsoby("PIT2K", "Podatnik", "NumerID.Tekst"),
                            SciezkaDanychOsoby("PIT2K", "Malzonek", "NumerID.Tekst")});
    // The signatures are the persons' own handwriting on paper: the
    // program shows an empty field, whatever the data holds.
    for (const char* path :
         {"PIT2K.Podatnik.PIT2K_Podpis.Tekst", "PIT2K.Malzonek.PIT2K_Podpis.Tekst"}) {
      // NumerPozycji gives 0 for a path the library does not serve, so without the first test a
      // field numbered 0 would match such a path and be blanked.
      if (nrPola != 0 && NumerPozycji(QLatin1String(path)) == nrPola)
        polaFormul->SetWynikTekst(QStringLiteral(" "));
    }
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    auto* calc = dynamic_cast<TPolaformulPIT2K_8D*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }

 protected:
  bool BezEdytoraPodpol(TPolaFormulVaxoCalc& Calc, TFormulField& Field) const override {
    auto* calc = dynamic_cast<TPolaformulPIT2K_8D*>(&Calc);
    return calc && calc->NrPolaExistsInTab(NumerPola(Field), calc->DoExceludeSubFields());
  }
};

}  // namespace

// Gives null for a negative Index, without a parent, for a return of another kind, or when the
// parent's form does not offer the expected interface.
IPtr<vaxo::IDataTransferForm> TPolaformulPIT2K_8D::GetMainForm(vaxo::IDataTransferSet*,
                                                               TPolaFormulVaxoCalc* Parent,
                                                               int Index) {
  if (Index < 0 || !Parent) return nullptr;
  // RodzajZeznania answers Brak when the parent has no library form, so the cases that use form
  // are entered only when there is one.
  const IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  IPtr<vaxo::IDataTransferPIT2K> pit2k;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT28:
      if (const auto pit28 = form.As<vaxo::IDataTransferPIT28>())
        pit28->GetDataTransferPIT2K(Index, true, &pit2k);
      break;
    // One interface serves both returns, so an undecided PIT-36/PIT-37 needs no choice here.
    case TRodzajZeznania::PIT36:
    case TRodzajZeznania::PIT37:
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPIT2K(Index, true, &pit2k);
      break;
    default:
      break;
  }
  return pit2k;
}

std::uint8_t TPolaformulPIT2K_8D::RodzajRozliczenia() {
  const TZestawVaxoCalc* z = ZestawVaxoCalc();
  return z ? z->RR() : 0;
}

// Worked out afresh at each call and not stored, because the library form can be either return by
// its own choice.
bool TPolaformulPIT2K_8D::jestP36() {
  return RodzajZeznania(ParentCalc()) == TRodzajZeznania::PIT36;
}
bool TPolaformulPIT2K_8D::jestP37() {
  return RodzajZeznania(ParentCalc()) == TRodzajZeznania::PIT37;
}
// The settlement kind belongs to the whole set, so the kind of the parent is tested too: on a
// PIT-28 the answer is false even when the set says joint.
bool TPolaformulPIT2K_8D::czyPITWspolny() {
  return (jestP36() || jestP37()) && RodzajRozliczenia() == vaxo::rrMalzonkowRazem;
}
bool TPolaformulPIT2K_8D::PITZDzieckiem() {
  return (jestP36() || jestP37()) &&
         RodzajRozliczenia() == vaxo::rrOsobySamotnieWychowujacejDziecko;
}

bool TPolaformulPIT2K_8D::ZMalzonkiemZmarlym() {
  TPolaFormulVaxoCalc* owner = ParentCalc();
  if (!owner) return false;
  const char* path = nullptr;
  // The two paths differ only in their first segment, the name of the return; a PIT-28 has no such
  // path here and gives false.
  switch (RodzajZeznania(owner)) {
    case TRodzajZeznania::PIT36:
      path =
          "PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
          "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny";
      break;
    case TRodzajZeznania::PIT37:
      path =
          "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
          "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny";
      break;
    default:
      return false;
  }
  const IPtr<vaxo::IDataTransferForm> form = owner->MainForm();
  return form && GetAsBoolByAnalytic(form.get(), QLatin1String(path));
}

// A pair holds the first and the last path of a range, so the surname paired with itself excludes
// just that field. For other settlement kinds the list is empty and no field loses its editor.
std::vector<TParaAnalytic> TPolaformulPIT2K_8D::DoExceludeSubFields() {
  const std::uint8_t k = RodzajRozliczenia();
  if (k != vaxo::rrMalzonkowRazem && k != vaxo::rrMalzonkowOsobno) return {};
  const QString nazwisko = SciezkaDanychOsoby("PIT2K", "Podatnik", "Nazwisko.Tekst");
  return {{nazwisko, nazwisko}};
}

// The order of appending is the order of movement. Of the five keys, spouses filing jointly get
// four, as the second is left out, and three when the joint filing is with a deceased spouse.
QStringList TPolaformulPIT2K_8D::DoFieldsOrder() {
  const std::uint8_t k = RodzajRozliczenia();
  QStringList keys{QStringLiteral("614C00D2-ACA1-41b9-BA7E-A8329539D671")};
  if (k != vaxo::rrMalzonkowRazem && k != vaxo::rrMalzonkowOsobno)
    keys << QStringLiteral("681B2F5B-9020-469c-8063-35C09678304D");
  keys << QStringLiteral("3B5B8AE6-574D-4e0e-B650-5767A388734E");
  if (!ZMalzonkiemZmarlym()) keys << QStringLiteral("4A73B08E-2E5C-496e-B09E-837BF6997683");
  keys << QStringLiteral("A620ABBD-8D46-44f7-BE32-ED936830BAAB");
  return keys;
}

const TFormModule* Pit2K8DModule() {
  // Made at the first call and kept until the program ends; callers share this one object and must
  // not delete it.
  static const TPit2K8DModule module;
  return &module;
}

}  // namespace app
