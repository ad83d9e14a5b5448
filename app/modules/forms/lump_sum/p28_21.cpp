/*
 * Implements the PIT-28 return as a module and a calculation context. The module holds what the
 * program asks about the form: its identity, formatting, captions, choice lists and e-filing
 * template. The context links fields to the other forms, fetches the library form for the taxpayer
 * or the spouse, and builds the movement order. One alias test decides whose return it is, and
 * both the links and the library call depend on it. The helpers JestZwyklyPIT28 and
 * KluczeKolejnosci are shared with the annexes, so that the return and its annexes leave out the
 * second columns by the same rule.
 */
#include "app/modules/forms/lump_sum/p28_21.h"

#include "app/document/data/field_builder.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/library/calc_library.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

// The same string is the project symbol, the file name, the key of the default fields and the
// alias that marks the taxpayer's own return, so these change together.
const QString kPit28Alias = QStringLiteral("P28_21");

// Puts the form's prefix before a field path: P28("Rok.Rok") gives "PIT28.Rok.Rok". The tail is
// read as Latin-1, so Polish letters outside that set would not survive.
QString P28(const char* Tail) { return QStringLiteral("PIT28.") + QString::fromLatin1(Tail); }

// Kept without the "PIT28." prefix, because both users, the recalculation trigger and the movement
// order, add it through P28.
const char* const kPit28Zwolnienie =
    "PIT28_CzyZwolnienie.TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal.Logiczny";
const char* const kPit28PITDPodatnika = "PIT28_ZalacznikPITDDolacza.Podatnik.Logiczny";

class TPit28_21Module : public TPersonReturnModule {
 public:
  // Own is static because its result is an argument of the base constructor, at a time when this
  // object has no members to use yet.
  TPit28_21Module() : TPersonReturnModule(Own(), QStringLiteral("PIT28")) {}
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = kPit28Alias;
    id.FileName = kPit28Alias;
    id.DocGroup = QStringLiteral("PIT28");
    id.ShortCaption = QStringLiteral("PIT-28/PIT-28S (za 2018)");
    id.DocCaption = QStringLiteral(
        u"PIT-28 / PIT-28S (za 2018) Zeznanie o wysokości uzyskanego przychodu, wysokości "
        u"dokonanych odliczeń i należnego ryczałtu od przychodów ewidencjonowanych");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
    id.Aktualnosc = 210;
    id.ShortCaption2 = QStringLiteral("PIT-28");
    return id;
  }

  // DoFieldsOrder below casts to this same class; creating another class here would leave the form
  // with an empty order.
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT28_21>();
  }

  void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                  TPITFormulCalc* PolaFormul) const override {
    // The base calculation runs first. After it, a whole pass (field 0) that was started by a
    // change of one of the two boxes asks for a new movement order, since DoFieldsOrder adds or
    // drops a key by each of them.
    TFormModule::Obliczenia(NrPola, NrPolaZmienianego, PolaFormul);
    // The movement order depends on the PIT/D box and the exemption box.
    if (NrPola == 0 &&
        PersonIsOneOf(NrPolaZmienianego, {P28(kPit28PITDPodatnika), P28(kPit28Zwolnienie)}))
      PolaFormul->ZmianaKolPoruszania();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul || nrPola == 0) return;
    // Two fields are shown differently from their stored value: the identifier loses its dashes,
    // and the taxpayer's signature field is replaced by a single space. Other fields keep the text
    // they have.
    if (PersonIsOneOf(nrPola, {P28("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")}))
      ShowIdentifierWithoutDashes(*polaFormul, nrPola, true);
    else if (PersonIsOneOf(nrPola, {P28("PIT28_PodpisPodatnika.Tekst")}))
      polaFormul->SetWynikTekst(QStringLiteral(" "));
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    if (Nr == ir_QRDXName) {
      // Read from the form at each request: crossing out changes it at once.
      const bool pit28S =
          PolaFormul && PolaFormul->Tak(PersonNum(P28("SkresleniePIT28.Logiczny")), {1});
      // Without a calculation context the test above is false and the plain PIT-28 template is
      // named.
      return pit28S ? QStringLiteral("P28S_21.QRDX") : QStringLiteral("P28_21.QRDX");
    }
    return TPersonReturnModule::Info(Nr, PolaFormul, NrPola);
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    // A context of a foreign class gives an empty list, not an error.
    auto* calc = dynamic_cast<TPolaFormulPIT28_21*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }

 protected:
  QString Description(TPITFormulCalc& Calc) const override {
    // A return without its year yet is named without one.
    const int year = PersonYearOf(Calc, PersonNum(P28("Rok.Rok")));
    // Year 2018 gives "PIT-28 - 2018, Surname First"; with no year the separators stay and the
    // text begins "PIT-28 - , ".
    return QStringLiteral("PIT-28 - ") + (year > 0 ? QString::number(year) : QString()) +
           QStringLiteral(", ") +
           Calc.GetTekst(PersonNum(P28("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"))) +
           u' ' + Calc.GetTekst(PersonNum(P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst")));
  }
  bool ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                  std::intptr_t& Answer) const override {
    // The two tax office fields, the taxpayer's and the spouse's, share one list. For other fields
    // the result is false and Answer is left as the caller set it.
    if (!PersonIsOneOf(NrPola,
                       {P28("UrzadAdresowaniaZeznRocznPIT.Tekst"),
                        P28("PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppUSMalzonka.Tekst")}))
      return false;
    Answer = TaxOfficeList(Calc);
    return true;
  }
};

}  // namespace

bool JestZwyklyPIT28(vaxo::IDataTransferForm* PIT28Form) {
  // The box means "PIT-28 is crossed out", hence the negation: a ticked box makes the return a
  // PIT-28S.
  return !TPolaFormulVaxoCalc::GetAsBoolByAnalytic(PIT28Form, P28("SkresleniePIT28.Logiczny"));
}

// Keeps the order of the pairs and puts a second key right after its first. The pairs {A, B} and
// {C, nullptr} give A, B, C on a plain PIT-28 and A, C otherwise. The first key must not be null,
// as it is appended without a test and would become an empty key.
QStringList KluczeKolejnosci(std::initializer_list<TParaListKolejnosci> Pary, bool ZwyklyPIT28) {
  QStringList keys;
  for (const TParaListKolejnosci& p : Pary) {
    keys.append(QString::fromLatin1(p.Zawsze));
    if (p.TylkoPIT28 && ZwyklyPIT28) keys.append(QString::fromLatin1(p.TylkoPIT28));
  }
  return keys;
}

// The class serves both spouses, so the alias is the one thing that tells their returns apart.
bool TPolaFormulPIT28_21::OrgToJestPIT28() const { return CzyWlasnyAlias(kPit28Alias); }

void TPolaFormulPIT28_21::CreateLinks() {
  // Links are made once; a second call finds them and leaves, so no field is linked twice. The
  // field settings at the end of the method are skipped with them.
  if (FieldLinkList().Count() != 0) return;
  // The spouse's PIT-28 in a separate settlement is the spouse's data of
  // the other forms.
  const QString g = OrgToJestPIT28() ? QStringLiteral("1") : QStringLiteral("2");
  // The identifier is linked apart from the rest because it carries the symbol NIP_PESEL, while
  // the fields below go without a symbol. Both calls must use the same group, or the number would
  // part from the name and address it belongs to.
  AddLinksEx({P28("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")}, true,
             {QStringLiteral("NIP_PESEL")}, g);
  AddLinks({P28("Rok.Rok"), P28("UrzadAdresowaniaZeznRocznPIT.Tekst"),
            P28("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
            P28("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            P28("DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
            P28("AdresOsobyFizycznej.Kraj.Tekst"), P28("AdresOsobyFizycznej.Wojewodztwo.Tekst"),
            P28("AdresOsobyFizycznej.Powiat.Tekst"), P28("AdresOsobyFizycznej.Gmina.Tekst"),
            P28("AdresOsobyFizycznej.Ulica.Tekst"), P28("AdresOsobyFizycznej.NrDomu.Tekst"),
            P28("AdresOsobyFizycznej.NrLokalu.Tekst"), P28("AdresOsobyFizycznej.Miejscowosc.Tekst"),
            P28("AdresOsobyFizycznej.KodPocztowy.Tekst"), P28("AdresOsobyFizycznej.Poczta.Tekst")},
           g);
  // The spouse's identifier on this return gets the symbol but joins no group here, since the
  // group in use is that of the person filing. The lookup may find no field, so the pointer is
  // tested.
  if (TFormulField* id = GetDajPole(
          PersonNum(P28("PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"))))
    id->SetLinkSymbols(QStringLiteral("NIP_PESEL"));
  // Text typed into field 600 keeps its lower-case letters.
  if (TFormulField* nr = GetDajPole(600)) nr->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT28_21::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  // The return is the top form of its set, so it needs the set itself and ignores the parent and
  // the index that annexes go by.
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT28> pit;
  zestaw->GetPIT28(OrgToJestPIT28() ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true, &pit);
  return pit;
}

QStringList TPolaFormulPIT28_21::DoFieldsOrder() {
  // The form is fetched once and all the tests below read it, so the whole order reflects one
  // state of the return. It may be null, and then it counts as a plain PIT-28.
  vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  const bool plain = JestZwyklyPIT28(form.get());
  const auto is = [&](const char* tail) { return GetAsBoolByAnalytic(form.get(), P28(tail)); };
  // The list position is the visiting position, so the parts are appended strictly from the top of
  // the form down. This first part has 46 pairs, the last without a second key: 91 keys on a plain
  // PIT-28 and 46 on a PIT-28S.
  QStringList keys = KluczeKolejnosci(
      {
          {"32249929-BF0E-4ac8-9866-077002D74D1E", "C8C26B9C-40E5-4632-9D5C-8B5F95EEA26B"},
          {"29B8DF39-B1C7-45d2-9CB8-9664B32A7944", "627C780B-933D-420a-B239-DC23AB1AFC96"},
          {"38F7B619-5474-4c78-A482-A92CE8DE7298", "217DB8EF-0B0F-49f7-9AA7-40B3E6759B49"},
          {"FB46E003-50E8-4690-AC00-F511F0CC228B", "207881B6-7E6A-4158-A50A-230B046C3FF2"},
          {"0F800258-5297-49b4-818D-672166B417A0", "2F7BDE4B-03D3-45b1-BA4A-22F959512D9C"},
          {"677D3452-E6AA-4914-A8D5-7B4E58A14489", "A8BE1519-C9E4-411d-BFF4-E203D9E524AE"},
          {"CE58E97E-0608-4fd8-BA57-6FA90574A5C5", "D6CBD586-34C9-4e61-B4B6-E497B61680C0"},
          {"973E3C7E-0FBB-4a11-A425-FB1F75253F24", "7471ABD0-17FF-4aea-B6AC-27CF9F3EC78F"},
          {"C101FC0D-5D37-4e3a-8A17-D86B878FDEF7", "FFD9E96B-D673-4a23-8938-7BE52D513289"},
          {"9B065CDC-82A1-4986-97A5-93C3F04E9327", "57B721E1-0244-4add-8A87-00F8D2267BB5"},
          {"F373EE60-F283-49fb-BA62-4F869A4E3C10", "8295FC0A-3323-46a6-A62C-54EB5F0BD72F"},
          {"554A7AE9-ADAC-46e0-8A16-32A9C5BF0AB4", "E5C79C4E-3FB6-47a0-AA02-28FCEB10259A"},
          {"267DB399-324A-4a25-ACEA-8DEAF0C6888D", "FCF1CC16-ECF0-439c-A251-EFF2EED0BD83"},
          {"CFA01F76-EA42-4ce1-9E68-A5DD8610F485", "54562CAC-BC35-484b-B045-EBC09394F484"},
          {"14E504EB-4F92-4bfe-9D60-26620555749D", "15EFACA4-EFF3-42e4-9F6D-943A5355F60F"},
          {"7C28F556-F731-4926-8FC3-E260A49B6606", "A1DAC5FD-FE24-47c5-ADF4-A16A5ED0ABE8"},
          {"4049BE5E-C6AD-45e3-A29E-971C401F76D3", "46684851-9A3A-427c-A005-99256CAA3CA5"},
          {"38318029-2EB3-4ffb-88E6-CAC35AC66D98", "DFE8471B-8D52-48c2-B86A-EC883B314513"},
          {"DFF43C6A-879D-4a61-ABAC-A4363D326594", "87548727-614E-494b-99E5-3F7AA9674A6E"},
          {"8FB737A8-14CD-4ae8-8CAF-F8818E98E1F3", "EED67785-BD2B-4078-B360-073410626FCC"},
          {"8B049D87-5B89-4d96-B47F-314EC9693CCC", "FCD16DCE-FF7E-41e2-A0AA-770967DBEC74"},
          {"FD71B299-1AE1-4a22-B860-E20C2AEFE38F", "8E94EF52-4382-4419-8F60-B66DE65C717F"},
          {"5DA3C19C-7196-4ad4-AD1D-07FB8E4D5CFF", "706E35C5-E4AF-4d3a-B6B4-44B7B5135CBE"},
          {"5BAC9E79-7873-4d21-8B02-BF7F1F65C4BB", "9270212C-14F6-4094-AA70-F658F64E1427"},
          {"3C64E28F-F2FA-4280-8BA4-021EACC5AF2A", "BD87D20D-5696-4ee5-BE5D-A14920535794"},
          {"CE7D5675-CBC7-4fa4-80F0-96FC1C84C805", "1876B355-D385-4049-BD85-EF7343CF8862"},
          {"3BE35CD0-C017-4eec-BD05-6F7B999A14BD", "40FA4934-47CE-44c9-90A0-5D33D3D3F628"},
          {"788A7BF1-5990-472b-924E-24BB8362484B", "2189EE1F-3AEC-446f-9CBC-DF1A2683E82D"},
          {"868FF0CA-6DF1-4023-AEED-1A835B1BCFF6", "B663462F-33B4-4df6-8A21-7C8705A1F541"},
          {"3D6A353B-76F9-4715-9CA8-24004D9B19C5", "06A43AB4-DE00-456f-85D2-2ECEBE58EBA9"},
          {"0CCEB443-6F36-4ed7-8F13-99FCFB1E7056", "DE678FA9-0250-4a38-A769-30B6B14C8FA4"},
          {"03678CC5-5350-4a80-824A-1DC733E60999", "08945017-C24A-4616-8CC2-E73A09A3B143"},
          {"59B7B22A-6456-42c5-9BA4-7B6C38C3F6F9", "F8192E1C-58D9-4221-BEE5-67FCD6420E45"},
          {"6C7A7A7F-B078-482a-B4CA-354B8D29BF42", "6CE60221-5F3F-4ab3-BC7B-9C16425F284A"},
          {"CB993703-4DAF-4ad1-8E95-97140F8A0B46", "88229521-022A-4e47-AC48-DCCA989641E7"},
          {"99A62D09-A434-453d-8D09-0378F2DE44BC", "A3651059-D29D-4a72-86FB-A8EAE97BA803"},
          {"DA1E92BF-DEF4-4f2c-BE93-DA8CFBA42FF9", "2FD5F74B-2401-4ef5-BE0F-1E6B147FE809"},
          {"CEAE96D4-B424-47ad-AC91-B6430FB65875", "69382BBF-92B0-4989-A160-45AFEC4BE75E"},
          {"51891B93-8B4F-4f2f-A061-EA6BA9626197", "7A1C042B-3039-4c07-A077-D3097629FA1A"},
          {"94324988-97D4-485b-89E9-8D055E8BD94E", "717C2BD8-F0B9-4f5e-B722-F2A87A225AA3"},
          {"6A400A5F-45F8-4bec-9588-B9609E78BDEF", "F3DB5326-38FB-4624-8343-629C690C5C3E"},
          {"50B45BC8-F2F3-41fa-8AE0-66F11E907C29", "E1FA63CE-A0A4-41f8-92A7-50F546464B4C"},
          {"77E6D4BF-AD9A-48a9-A273-3F433B67CA8B", "B1D689E9-D025-4f65-932B-FEFC3E88A746"},
          {"FD19B5F4-CBD0-44c9-9CFB-0DBB9DD1E59F", "73766A85-402A-4157-A418-89F171EB8A75"},
          {"83CC4843-F071-45fd-95BD-D3669817B9B2", "AAD67717-7CF2-486d-BA0B-B57D9029AB23"},
          {"7A99E8B8-4426-4265-A51D-D80D42FFC5BE", nullptr},
      },
      plain);
  // Exempt from the whole revenue: no advances to list.
  if (!is(kPit28Zwolnienie)) keys << QStringLiteral("EBBCE36A-5DF3-4e25-88FE-D8BA64BE64C5");
  // Two full pairs: four keys on a plain PIT-28, two on a PIT-28S.
  keys << KluczeKolejnosci(
      {
          {"A3494F08-C402-4ef7-95F3-0503D550E55C", "5A9A9503-F52E-4862-BB3F-95DCA74A731E"},
          {"D935B006-AC20-4750-BD03-E4306E0121E9", "177DAECB-E54D-41d6-9983-97D419DA63EA"},
      },
      plain);
  // This key is visited while the taxpayer's PIT/D box is empty and dropped once the box is
  // ticked, which is why a change of that box triggers a new order in Obliczenia.
  if (!is(kPit28PITDPodatnika)) keys << QStringLiteral("67900106-0FB3-4e9f-A33E-6B24676E6304");
  keys << KluczeKolejnosci(
      {
          {"8CBFCA02-87CC-402e-BD9A-48AA49E3C149", "CFB0D627-B34F-4b6b-BC47-9AE22B0C8596"},
          {"3EA9AC29-5E32-47a1-9562-B79DEA34999D", nullptr},
      },
      plain);
  // The succession administrator signs only while "PIT-28S" is not
  // crossed out.
  if (!is("SkresleniePIT28S.Logiczny"))
    keys << QStringLiteral("1DF5AA81-EACD-477f-B97C-1AA079F221D0");
  // With no box ticked at all the parts add up to 91 + 1 + 4 + 1 + 3 + 1 = 101 keys. Crossing out
  // PIT-28 alone leaves 46 + 1 + 2 + 1 + 2 + 1 = 53.
  return keys;
}

const TFormModule* Pit28_21Module() {
  // Built at the first call and kept to the end of the program, so the pointer stays valid for
  // whoever registers it.
  static const TPit28_21Module module;
  return &module;
}

void Pit28_21DefaultFields() {
  // The entry is keyed by the module's own alias, so it concerns forms known under "P28_21".
  DefFields().Add(kPit28Alias, QStringLiteral("999"), QString(), {{QStringLiteral("HIDE"), true}});
}

}  // namespace app
