/*
 * Binds a copy of the PIT/BR annex to its main return and describes the form as a module.
 * GetMainForm works out whose copy it is and fetches the library's annex form; CreateLinks reads
 * the resulting FZalPodatnika, so the person must be settled before linking. DoFieldsOrder reads
 * the research-centre answers from the copy's own form and picks the field lists to visit.
 * PitBR3Module hands these pieces to one shared module object.
 */
#include "app/modules/forms/income/pitbr_3.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/library/calc_library.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

constexpr int kPitBRJednostek = 3;

// The eleven positions of one research unit: its name and its address.
QStringList PitBRJednostka(int Nr) {
  // Units count from 1, so unit 2 gives paths starting with PITBR.PITBR_DaneJednostkiNaukowej[2].
  const QString blok = QStringLiteral("PITBR.PITBR_DaneJednostkiNaukowej[%1].").arg(Nr);
  QStringList paths{blok + QStringLiteral("PITBR_NazwaPelnaJednostkiNaukowej.Tekst")};
  for (const char* pole : {"Kraj", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                           "Miejscowosc", "KodPocztowy", "Poczta"})
    paths << blok + QStringLiteral("PITBR_AdresSiedzibyJednostkiNaukowej.") + QLatin1String(pole) +
                 QStringLiteral(".Tekst");
  return paths;
}

bool PitBROwn(TPolaFormulVaxoCalc& Calc, const char* Path) {
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm();
  return TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form.get(), QLatin1String(Path));
}

}  // namespace

void TPolaFormulPITBR_3::CreateLinks() {
  // A non-empty list ends the call, so repeated calls add nothing.
  if (FieldLinkList().Count() != 0) return;
  const QString g = FZalPodatnika ? QStringLiteral("1") : QStringLiteral("2");
  AddLinks({QStringLiteral("PITBR.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
            QStringLiteral("PITBR.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
            QStringLiteral("PITBR.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            QStringLiteral("PITBR.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data")},
           g);
  TVaxoUtilsGlobalRec& library = GetUtilsGlobalRec();
  for (int i = 1; i <= kPitBRJednostek; ++i) {
    std::vector<int> numbers;
    // Paths are resolved to position numbers in list order, name first, so a given part holds the
    // same place in the list of each unit.
    for (const QString& path : PitBRJednostka(i)) numbers.push_back(library.FindNum(path));
    AddLinksEx(numbers, false, {},
               GrupaBlokuZalacznika(g, QStringLiteral("_JN"), nrPITBR(), kPitBRJednostek, i));
  }
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPITBR_3::GetMainForm(vaxo::IDataTransferSet*,
                                                                    TPolaFormulVaxoCalc* Parent,
                                                                    int Index) {
  FIndexZal = Index;
  if (Index < 0 || !Parent) return nullptr;
  const vaxo::IPtr<vaxo::IDataTransferForm> form = Parent->MainForm();
  const QString podatnika = QStringLiteral("PITBR_Z%n");
  vaxo::IPtr<vaxo::IDataTransferPITBR> pitbr;
  switch (RodzajZeznania(Parent)) {
    case TRodzajZeznania::PIT36: {
      const auto kto = OsobaWgAliasu(*this, podatnika, QStringLiteral("PITBR_M_Z%n"), Index);
      // Without a person for the alias there is no annex form, and the library is not asked for
      // one.
      if (!kto) return nullptr;
      if (*kto == vaxo::kogo_podatnika) FZalPodatnika = true;
      // The form arrives through the output argument, so pitbr stays null, and null is returned,
      // when the main form does not offer this interface.
      if (const auto skala = form.As<vaxo::IDataTransferPITSkala>())
        skala->GetDataTransferPITBR(*kto, Index, true, &pitbr);
      break;
    }
    case TRodzajZeznania::PIT36L:
      // The library call for this return takes no person, so the alias alone decides the flag.
      if (CzyWlasnyAlias(AliasKopii(podatnika, Index))) FZalPodatnika = true;
      if (const auto pit36l = form.As<vaxo::IDataTransferPIT36L>())
        pit36l->GetDataTransferPITBR(Index, true, &pitbr);
      break;
    default:
      break;
  }
  return pitbr;
}

// Compares this copy with the first one in the owner's list that has the same person. With copies
// for taxpayer, spouse and taxpayer in that order, the first two answer true and the third false.
// A copy without an owner, or with no match in the list, counts as first.
bool TPolaFormulPITBR_3::PierwszyOsoby() {
  TPolaFormulVaxoCalc* owner = ParentCalc();
  if (!owner) return true;
  const vaxo::TKogoDane_transfer kogo = Kogo();
  for (TPolaFormulPITBR* pitbr : owner->FormulListByClass<TPolaFormulPITBR>())
    if (pitbr->Kogo() == kogo) return pitbr == this;
  return true;
}

// The Nie answer drops two lists and the Tak answer drops one, so a first copy gets eight keys
// with neither marked, six with Nie alone and seven with Tak alone. Later copies of a person get
// just the opening and closing keys.
QStringList TPolaFormulPITBR_3::DoFieldsOrder() {
  QStringList keys{QStringLiteral("E888362C-DAB4-4c49-BF1B-A9935FD9CCA1")};
  if (PierwszyOsoby()) {
    keys << QStringLiteral("3BC8F31D-C3EE-40ad-9C76-559E724B82A0");
    const bool nieCBR = PitBROwn(*this, "PITBR.PITBR_PodatPosiadStatusCBR.Nie.Logiczny");
    if (!nieCBR) keys << QStringLiteral("2C8607A3-B9D7-456d-A416-461F5406F9A0");
    keys << QStringLiteral("FD9C73C4-9C31-4e4c-AD1F-B4253548EFDC");
    if (!nieCBR) keys << QStringLiteral("E0A2F288-FEE9-4050-BC36-971EFD33B5AD");
    keys << QStringLiteral("0E8DD4FC-E8AA-4edc-AF54-CF543E7ADCE8");
    if (!PitBROwn(*this, "PITBR.PITBR_PodatPosiadStatusCBR.Tak.Logiczny"))
      keys << QStringLiteral("B0A6539D-FBF9-49d9-982B-1407A79DA364");
  }
  keys << QStringLiteral("DF62EE6C-F8FB-48d4-98CB-CAD76A4EB842");
  return keys;
}

const TFormModule* PitBR3Module() {
  static const TOpisanyZalacznikModule module(
      [] {
        // The identity is completed inside a lambda because the module takes it at construction.
        // The date packs into one integer, here 132120576 + 1024 + 2 = 132121602, so a later date
        // compares greater.
        TFormModuleIdentity id = Tozsamosc(
            "PITBR_3", "PITBR_3", "PITBR", u"PIT/BR(2)(za 2017)",
            u"PIT/BR(2)(za 2017) Informacja o odliczeniu od podstawy obliczenia podatku kosztów "
            u"uzyskania przychodów poniesionych na działalność badawczo-rozwojową "
            u"(e-deklaracje)",
            u"Podatek dochodowy - PIT\\Załączniki", 20, nullptr);
        // In force since 2 April 2016.
        id.DataWaznocciOd = 2016 * 65536 + 4 * 256 + 2;
        return id;
      }(),
      {[] { return std::make_unique<TPolaFormulPITBR_3>(); },
       // The identifier and the partnership's NIP.
       [](TPITFormulCalc& c, std::uint16_t nr, std::uint16_t) {
         if (nr == 1 || nr == 53) PokazBezKresek(c, nr);
       },
       // Year, number of PIT/BR, identifier.
       [](TPITFormulCalc& c) {
         return QStringLiteral("PIT-BR - 2016, ") + c.GetTekst(4) + u' ' + c.GetTekst(5) +
                QStringLiteral(" NIP ") + c.GetTekst(1);
       },
       {},
       [](TPolaFormulVaxoCalc& c) {
         auto* pitbr = dynamic_cast<TPolaFormulPITBR_3*>(&c);
         return pitbr ? pitbr->DoFieldsOrder() : QStringList();
       },
       {}});
  return &module;
}

}  // namespace app
