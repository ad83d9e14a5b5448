// Sending a return through the library file to the stand-in of the e-filing
// component: what the component is given (the templates and the exchange
// text with every value of every form) and what comes back to the caller.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "calc/transfer/exports/data_transfer_exports.h"
#include "calc/transfer/exports/e_filing_exports.h"
#include "ext/eformorvex/eformorvex_standin.h"
#include "shared/data_transfer_set.h"
#include "shared/e_filing.h"
#include "shared/module_loader.h"
#include "shared/string_list.h"
#include "support/e_filing_standin.h"
#include "support/test_paths.h"

namespace calc::test::e_filing_library {
namespace {

using vaxo::IPtr;

// Currency is a whole number of ten-thousandths, so Zl(52000) is 520000000 and travels in the
// exchange text as 52000.
constexpr vaxo::Currency Zl(std::int64_t zlote) { return zlote * 10000; }

// The stand-in, loaded as the library loads it (one file, one state), and
// registered where the library finds an installed component.
struct Komponent {
  vaxo::testpaths::TEFilingLibraryRegistry zarejestrowany{true};
  Komponent() : module(vaxo::testpaths::EFilingStandInFile()) {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("EFormStandInReset", reset);
    module.Bind("EFormStandInSetAnswer", answer);
    module.Bind("EFormStandInSetWizardResult", wizard);
    module.Bind("EFormStandInReceived", received);
    module.Bind("EFormStandInDefinition", definition);
    module.Bind("EFormStandInCallbacks", callbacks);
    module.Bind("EFormStandInSetNoInterface", noInterface);
    if (reset) reset();
  }
  ~Komponent() {
    // The body of the destructor runs before the members are destroyed, so the function is still
    // loaded when it is called.
    if (reset) reset();
  }
  // The exchange text that the component was last handed. Each of the two outputs may be null when
  // it is not wanted, which is how this method and Definicje share one function.
  std::string Dane() const {
    std::string data;
    received(&data, nullptr);
    return data;
  }
  // The names of the templates handed over, each followed by a line feed, so one template gives
  // "PIT37_25.QRDX\n".
  std::string Definicje() const {
    std::string names;
    received(nullptr, &names);
    return names;
  }
  vaxo::Module module;
  EFormStandInResetFunc reset = nullptr;
  EFormStandInSetAnswerFunc answer = nullptr;
  EFormStandInSetWizardResultFunc wizard = nullptr;
  EFormStandInReceivedFunc received = nullptr;
  EFormStandInDefinitionFunc definition = nullptr;
  EFormStandInCallbacksFunc callbacks = nullptr;
  EFormStandInSetNoInterfaceFunc noInterface = nullptr;
};

// The library loaded from its file and used through its exported functions alone. Each test makes
// its own and declares it before the component, so that the component is reset and released first.
struct Biblioteka {
  Biblioteka() : module(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so") {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("SetDateFormatSettings", dates);
    module.Bind("CreateDataTransferSet", create);
    module.Bind("GetSendToEDeklaracjeEx", sender);
    module.Bind("GetSendToEDeklaracje", senderPlain);
    // The date format is set inside the library, not in this object. The expected values are dates
    // as dd-MM-yyyy, and the destructor sets a point and no pattern, so that the choice does not
    // reach later tests.
    if (dates) dates('-', "dd-MM-yyyy");
  }
  ~Biblioteka() {
    if (dates) dates('.', nullptr);
  }
  // Makes an empty set. The status is checked before the raw pointer is wrapped, so a failure
  // shows up with the library's message and not as a null set later on.
  IPtr<vaxo::IDataTransferSet> Zestaw() const {
    vaxo::IDataTransferSet* raw = nullptr;
    ::calc::RaiseIfFailed(module, create(&raw, vaxo::rrPodatnika));
    return IPtr<vaxo::IDataTransferSet>::Adopt(raw);
  }
  // Makes the sender for a set, in the same order as above: call, check, wrap. The test of a null
  // set calls the exported function directly, because there the null result is what it looks at.
  IPtr<vaxo::ISendToEDeklaracjeEx> Nadawca(vaxo::IDataTransferSet* set) const {
    vaxo::ISendToEDeklaracjeEx* raw = nullptr;
    ::calc::RaiseIfFailed(module, sender(&raw, set));
    return IPtr<vaxo::ISendToEDeklaracjeEx>::Adopt(raw);
  }
  // Types text into an item as a user would. A failed ASSERT leaves this helper but not the test
  // that called it, so the caller carries on with the item unset.
  void Wpisz(vaxo::IDataTransferForm* form, std::string_view symbol, std::string_view text) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    EXPECT_EQ(item->SetAsString(text), vaxo::S_OK) << symbol << ::calc::LastLibraryError(module);
  }
  // Sets an amount as Currency and not as text, so no decimal separator has to be agreed on.
  void Kwota(vaxo::IDataTransferForm* form, std::string_view symbol, vaxo::Currency value) const {
    IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
    ASSERT_TRUE(item) << symbol;
    EXPECT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol << ::calc::LastLibraryError(module);
  }

  vaxo::Module module;
  SetDateFormatSettingsFunc dates = nullptr;
  CreateDataTransferSetFunc create = nullptr;
  GetSendToEDeklaracjeExFunc sender = nullptr;
  GetSendToEDeklaracjeFunc senderPlain = nullptr;
};

// A PIT-37 of one taxpayer with a PIT/O.
struct Zeznanie {
  // Fills in the return, then its attachment, then recalculates. Since a constructor cannot stop
  // the test, it records failures and may leave pit or pito null; each test has to check those it
  // uses.
  explicit Zeznanie(const Biblioteka& lib) : set(lib.Zestaw()) {
    EXPECT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    if (!pit) return;
    lib.Wpisz(pit.get(), "1", "80010112343");
    lib.Wpisz(pit.get(), "11", "Żółkiewska-Ćwik");
    lib.Wpisz(pit.get(), "12", "Łucja");
    // Income and the other amounts must be in place before UpdateCalculations, which works from
    // what the set holds at that moment.
    lib.Kwota(pit.get(), "35", Zl(52000));
    lib.Kwota(pit.get(), "39", Zl(4100));
    // The display texts cover the different cases of the exchange text: item 1 has one equal to
    // its value, items 12 and 35 have one that differs, and item 11 is left without any. The one
    // for item 12 holds a comma on purpose, so that it has to be quoted.
    pit->FindItem("1")->SetFormattedValue("80010112343");
    pit->FindItem("12")->SetFormattedValue("Łucja, córka Jana");
    pit->FindItem("35")->SetFormattedValue("52000.00");
    EXPECT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    if (pito) lib.Kwota(pito.get(), "1027", Zl(1500));  // 27a
    // Recalculated once here, after the last amount is typed. A test that changes the return
    // afterwards has to do it again, as the one with the correction does.
    EXPECT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  }
  // Declared first and therefore released last, after the return and the attachment that belong to
  // it.
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
};

// The caller's store of results.
class Wyniki final : public vaxo::TInterfacedObject<vaxo::ISendToEdeklaracje_OnSaveData> {
 public:
  // The form is kept as a bare pointer that holds no reference; the texts are copies and outlive
  // the sending.
  struct Wynik {
    vaxo::IDataTransferForm* form;
    std::string status, nrRef, data;
  };
  void OnSaveData(vaxo::ICustomSendToEDeklaracje* Sender, vaxo::IDataTransferForm* Form,
                  std::string_view Data) noexcept override {
    // The status and the reference number are asked of the sender during the call, so they must be
    // ready before it reports. Data is a view and has to be copied. The method is noexcept, so an
    // exception thrown here would end the program.
    lista.push_back({Form, Sender->eDekStatus(Form), Sender->eDekNrRef(Form), std::string(Data)});
  }
  std::vector<Wynik> lista;
};

// The lines of the exchange text by section.
std::map<std::string, std::vector<std::string>> Sekcje(const std::string& text) {
  // The string list does the splitting into lines, so the CR LF ends do not have to be handled
  // here.
  vaxo::TStringList lines;
  lines.SetText(text);
  std::map<std::string, std::vector<std::string>> out;
  std::string section;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line.front() == '[') {
      section = line;
      // Naming the key is enough to create it, so a section without lines still counts as present.
      // Lines ahead of the first heading would go under an empty name.
      out[section];
    } else {
      out[section].push_back(line);
    }
  }
  // The map sorts by heading and loses the order of the sections in the text; a test that cares
  // about order has to search the text itself.
  return out;
}

std::string Wartosc(const std::vector<std::string>& lines, std::string_view name) {
  // The equals sign is part of the prefix, so asking for p1 does not stop at the line of p11. The
  // first matching line wins.
  const std::string prefix = std::string(name) + "=";
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
  // A marker instead of an empty string, so that a line that is not there can be told from one
  // with an empty value.
  return "<brak>";
}

// The value a form's item should travel with: its own value, amounts with a
// point, dates as dd-MM-yyyy.
std::string WartoscPozycji(vaxo::IDataTransferItem* item) {
  std::string v;
  if (item->DataType() == vaxo::dtt_DateTime) {
    vaxo::TDateTime d = 0;
    // A date that cannot be read, or is zero, counts as no value and gives an empty text.
    if (item->GetAsDate(&d) != vaxo::S_OK || d == 0) return {};
  }
  EXPECT_EQ(item->GetAsString(&v), vaxo::S_OK);
  // Just numbers have their comma turned into a point, so 12,5 becomes 12.5. Commas in ordinary
  // text have to stay as they are.
  if (item->DataType() == vaxo::dtt_Currency || item->DataType() == vaxo::dtt_Float)
    for (char& c : v)
      if (c == ',') c = '.';
  return v;
}

// Every item line of a section against the form's items.
void PorownajZFormularzem(vaxo::IDataTransferForm* form, const std::vector<std::string>& lines) {
  // Counts the values really compared, so that the check at the end fails when a form comes out
  // nearly empty and the loop had nothing to prove.
  int compared = 0;
  for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
    // Boxes and dates are passed over; the rest must have a line, even when the value is empty.
    if (item->DataType() == vaxo::dtt_Bool || item->DataType() == vaxo::dtt_DateTime) continue;
    const std::string line = Wartosc(lines, "p" + item->GetSymbol());
    ASSERT_NE(line, "<brak>") << item->GetSymbol();
    vaxo::TStringList elements;
    // With strict delimiters a space does not split. The line Łucja,"VV=Łucja, córka Jana" gives
    // two elements, Łucja and the whole display text without its quotes.
    elements.SetStrictDelimiter(true);
    elements.SetCommaText(line);
    const std::string expected = WartoscPozycji(item.get());
    // With neither value nor display text the line must be empty. An item that has just a display
    // text falls through both branches and is not compared.
    if (expected.empty() && item->GetFormattedValue().empty()) {
      EXPECT_EQ(line, "") << item->GetSymbol();
    } else if (!expected.empty()) {
      ASSERT_GE(elements.Count(), 1) << item->GetSymbol();
      // The first element is the value itself; the display text that may follow it is tested
      // separately for chosen items.
      EXPECT_EQ(elements[0], expected) << item->GetSymbol();
      ++compared;
    }
  }
  EXPECT_GT(compared, 5);
}

TEST(EFilingThroughTheLibraryFile, APIT37WithPITOReachesTheComponentWithEveryValue) {
  const Biblioteka lib;
  const Komponent komponent;
  ASSERT_TRUE(lib.sender && komponent.reset);
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit && z.pito);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  ASSERT_TRUE(nadawca);
  // The test holds a reference of its own, so the list can still be read after the sending.
  IPtr<Wyniki> wyniki(new Wyniki);
  nadawca->SetOnSaveData(wyniki.get());
  bool added = false;
  // The arguments after the form are its symbol, its alias, its display name, the data of an
  // earlier sending and the name of the template. Empty data means a first sending.
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PIT37_25", "PIT37_25", "PIT-37 [PIT-37]", "",
                             "PIT37_25.QRDX", &added),
            vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(added);
  // The parent has to be added first, since an attachment of a return unknown to the sender is
  // refused.
  EXPECT_TRUE(nadawca->AddChildForm(z.pit.get(), z.pito.get(), "PITO_23", "PITO_23", "PIT/O"));

  // The answer is for the form with ID 1 and describes two attempts, paired by place: 300 goes
  // with 11aa and 200 with 22bb. The second is the accepted one and is what the caller should be
  // given.
  komponent.answer("1", "Type=1\r\nStates=300,200\r\nIdRefs=11aa,22bb\r\nzip=0");
  EXPECT_TRUE(nadawca->SendToEDeklaracje(0));

  // A template name the caller gives travels as given.
  EXPECT_EQ(komponent.Definicje(), "PIT37_25.QRDX\n");
  std::string qrdx;
  komponent.definition("PIT37_25.QRDX", &qrdx);
  EXPECT_NE(qrdx.find("Symbol=PIT37_25"), std::string::npos);

  const auto sekcje = Sekcje(komponent.Dane());
  // Form_1 is the return, Form_1_1 its first attachment. The headings are checked first because
  // at() throws on one that is missing.
  ASSERT_TRUE(sekcje.count("[Form_1]") && sekcje.count("[Form_1_1]") &&
              sekcje.count("[Formularze]"));
  const auto& pit = sekcje.at("[Form_1]");
  EXPECT_EQ(Wartosc(pit, "symbol"), "PIT37_25");
  EXPECT_EQ(Wartosc(pit, "ID"), "1");
  EXPECT_EQ(Wartosc(pit, "QrdXName"), "PIT37_25.QRDX");
  EXPECT_EQ(Wartosc(pit, "name"), "PIT-37 [PIT-37]");
  EXPECT_EQ(Wartosc(pit, "Type"), "01");
  // The return is not marked as a correction, so there must be no such line at all, not one with
  // an empty value.
  EXPECT_EQ(Wartosc(pit, "Korekta"), "<brak>");
  // The display text the program keeps travels beside a value that differs
  // from it, and alone where the two agree.
  EXPECT_EQ(Wartosc(pit, "p11"), "Żółkiewska-Ćwik,VV=");
  // The element is quoted as a whole, VV= included, because the display text has a comma in it.
  EXPECT_EQ(Wartosc(pit, "p12"), "Łucja,\"VV=Łucja, córka Jana\"");
  EXPECT_EQ(Wartosc(pit, "p1"), "80010112343");
  EXPECT_EQ(Wartosc(pit, "p35"), "52000,VV=52000.00");
  PorownajZFormularzem(z.pit.get(), pit);
  const auto& pito = sekcje.at("[Form_1_1]");
  // MDID holds the ID of the return that the attachment belongs to. The attachment names no
  // template of its own, as the return's template serves both.
  EXPECT_EQ(Wartosc(pito, "MDID"), "1");
  EXPECT_EQ(Wartosc(pito, "QrdXName"), "<brak>");
  PorownajZFormularzem(z.pito.get(), pito);
  // Attachments are counted along with the return: one and one make 2.
  EXPECT_EQ(Wartosc(sekcje.at("[Formularze]"), "Count"), "2");

  // Every position typed above is one the template names.
  for (const char* p : {"p1=", "p11=", "p12=", "p35=", "p39="})
    EXPECT_NE(qrdx.find(std::string("\r\n") + p), std::string::npos) << p;

  // The result of the accepted attempt, through the caller's store.
  ASSERT_EQ(wyniki->lista.size(), 1u);
  EXPECT_EQ(wyniki->lista[0].status, "200");
  EXPECT_EQ(wyniki->lista[0].nrRef, "22bb");
  EXPECT_EQ(wyniki->lista[0].data, "Type=1\r\nStates=300,200\r\nIdRefs=11aa,22bb\r\nzip=0");
  // The answer is also kept by the sender and can be read after the sending, word for word as the
  // store received it.
  EXPECT_EQ(nadawca->eDekUPOData(z.pit.get()), wyniki->lista[0].data);
  // Status belongs to the return; its attachment has none and gives an empty text.
  EXPECT_EQ(nadawca->eDekStatus(z.pito.get()), "");
  // The component keeps none of the caller's callbacks after the sending.
  EXPECT_EQ(komponent.callbacks(), 0);
}

// A ZAP-3 goes under either edition's symbol: the library's ZAP-3 is of
// edition 4, the program's project is Zap3_5, and both templates name the
// positions of the one model.
TEST(EFilingThroughTheLibraryFile, AZAP3ReachesTheComponentWithEveryValueUnderEitherEdition) {
  const Biblioteka lib;
  const Komponent komponent;
  const struct {
    const char* symbol;
    const char* qrdx;
    const char* version;
  } editions[] = {{"ZAP3_5", "ZAP3_5_QRDX", "Wersja=5"}, {"ZAP3_4", "ZAP3_4_QRDX", "Wersja=4"}};
  for (const auto& edition : editions) {
    SCOPED_TRACE(edition.symbol);
    // The component outlives each round of the loop, so it is cleared here. Without this the
    // second round could read the template names and the text of the first.
    komponent.reset();
    IPtr<vaxo::IDataTransferSet> set = lib.Zestaw();
    IPtr<vaxo::IDataTransferZAP3> zap3;
    ASSERT_EQ(set->GetZAP3(vaxo::kogo_podatnika, true, &zap3), vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(zap3);
    lib.Wpisz(zap3.get(), "1", "80010112343");
    lib.Wpisz(zap3.get(), "5", "Grzęślewicz");
    lib.Wpisz(zap3.get(), "6", "Żaneta");
    lib.Wpisz(zap3.get(), "7", "Józef");
    lib.Wpisz(zap3.get(), "8", "Bożena");
    lib.Wpisz(zap3.get(), "11", "ŚLĄSKIE");
    lib.Wpisz(zap3.get(), "18", "Łaziska Górne");
    lib.Wpisz(zap3.get(), "19", "600700800");
    lib.Wpisz(zap3.get(), "21", "zaneta@przyklad.pl");
    lib.Wpisz(zap3.get(), "28", "Różana");
    ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);

    IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(set.get());
    ASSERT_TRUE(nadawca);
    bool added = false;
    // The template name is left empty, so the library picks the template by the symbol: ZAP3_5
    // leads to ZAP3_5_QRDX.
    ASSERT_EQ(nadawca->AddForm(zap3.get(), edition.symbol, "ZAP3", "ZAP-3 [ZAP-3]", "", "", &added),
              vaxo::S_OK)
        << ::calc::LastLibraryError(lib.module);
    ASSERT_TRUE(added);
    komponent.answer("1", "States=200\r\nIdRefs=7a6b5c4d");
    EXPECT_TRUE(nadawca->SendToEDeklaracje(0));

    EXPECT_EQ(komponent.Definicje(), std::string(edition.qrdx) + "\n");
    std::string qrdx;
    komponent.definition(edition.qrdx, &qrdx);
    // The line end is part of what is looked for, so a longer symbol with the same beginning does
    // not pass.
    EXPECT_NE(qrdx.find(std::string("Symbol=") + edition.symbol + "\r\n"), std::string::npos);
    EXPECT_NE(qrdx.find(std::string(edition.version) + "\r\n"), std::string::npos);

    const auto sekcje = Sekcje(komponent.Dane());
    ASSERT_TRUE(sekcje.count("[Form_1]"));
    const auto& form = sekcje.at("[Form_1]");
    EXPECT_EQ(Wartosc(form, "symbol"), edition.symbol);
    // The alias stays the same for both editions; the symbol and the template are what change.
    EXPECT_EQ(Wartosc(form, "Alias"), "ZAP3");
    EXPECT_EQ(Wartosc(form, "QrdXName"), edition.qrdx);
    // The library keeps no display text of these: each value travels with
    // an empty one beside it.
    EXPECT_EQ(Wartosc(form, "p5"), "Grzęślewicz,VV=");
    EXPECT_EQ(Wartosc(form, "p28"), "Różana,VV=");
    EXPECT_EQ(Wartosc(form, "p19"), "600700800,VV=");
    PorownajZFormularzem(zap3.get(), form);
    EXPECT_EQ(Wartosc(sekcje.at("[Formularze]"), "Count"), "1");
    // Every position typed above is one the template names, at its path.
    for (const char* p : {"p1=1;", "p5=5;", "p6=6;", "p7=7;", "p8=8;", "p11=11;", "p18=18;",
                          "p19=19;", "p21=21;", "p28=28;"})
      EXPECT_NE(qrdx.find(std::string("\r\n") + p + "ZAP3."), std::string::npos) << p;

    // No store is set in this test, so the results are read from the sender.
    EXPECT_EQ(nadawca->eDekStatus(zap3.get()), "200");
    EXPECT_EQ(nadawca->eDekNrRef(zap3.get()), "7a6b5c4d");
  }
}

TEST(EFilingThroughTheLibraryFile, WithoutTheCallerStoreTheResultsAreReadAfterTheDialogue) {
  const Biblioteka lib;
  const Komponent komponent;
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  bool added = false;
  // A symbol in the short spelling finds the template of the long one.
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "P37_25", "PIT37_25", "PIT-37", "", "", &added),
            vaxo::S_OK);
  EXPECT_TRUE(added);
  // No store has been given to this sender, so the answer can reach the test just through the
  // sender's own methods.
  komponent.answer("1", "States=200\r\nIdRefs=33cc");
  EXPECT_TRUE(nadawca->SendToEDeklaracje(0));
  // The template chosen by the library ends in _QRDX, unlike the name with a dot that a caller
  // passes, and carries the long spelling though P37_25 was asked for.
  EXPECT_EQ(komponent.Definicje(), "PIT37_25_QRDX\n");
  EXPECT_EQ(nadawca->eDekStatus(z.pit.get()), "200");
  EXPECT_EQ(nadawca->eDekNrRef(z.pit.get()), "33cc");
}

TEST(EFilingThroughTheLibraryFile, ARefusedSendingGivesNoAcceptedResult) {
  const Biblioteka lib;
  const Komponent komponent;
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  bool added = false;
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PIT37_25", "", "PIT-37", "", "", &added), vaxo::S_OK);
  // The dialogue is told to end with 0, and the answer carries a status other than 200 and no
  // reference number. The sending then returns false, yet the status remains readable, so the
  // caller can see why.
  komponent.wizard(0);
  komponent.answer("1", "States=408\r\nIdRefs=");
  EXPECT_FALSE(nadawca->SendToEDeklaracje(0));
  EXPECT_EQ(nadawca->eDekStatus(z.pit.get()), "408");
  EXPECT_EQ(nadawca->eDekNrRef(z.pit.get()), "");
}

TEST(EFilingThroughTheLibraryFile, ACorrectionTravelsWithItsORDZUAndTheEarlierReceiptData) {
  const Biblioteka lib;
  const Komponent komponent;
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit && z.pito);
  // The second box of position 10 marks the return as a correction; it comes out as Korekta=1 in
  // the section of the return.
  IPtr<vaxo::IDataTransferItem> korekta = z.pit->FindItem("10_2");
  ASSERT_TRUE(korekta);
  ASSERT_EQ(korekta->SetAsBool(true), vaxo::S_OK) << ::calc::LastLibraryError(lib.module);
  IPtr<vaxo::IDataTransferORDZU> ordzu;
  ASSERT_EQ(z.pit->GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK)
      << ::calc::LastLibraryError(lib.module);
  ASSERT_TRUE(ordzu);
  // The box and the new attachment came after the calculations made in Zeznanie, so the set is
  // recalculated before anything is added to the sender.
  ASSERT_EQ(z.set->UpdateCalculations(), vaxo::S_OK);

  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  bool added = false;
  // The earlier sending's data as stored: hexadecimal single-byte text
  // ("Type=1", CR LF, "States=200").
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PIT37_25", "PIT37_25", "PIT-37",
                             "547970653D310D0A5374617465733D323030", "", &added),
            vaxo::S_OK);
  ASSERT_TRUE(added);
  // Attachments are numbered in the order they are added: PIT/O becomes Form_1_1 and ORD-ZU
  // becomes Form_1_2.
  EXPECT_TRUE(nadawca->AddChildForm(z.pit.get(), z.pito.get(), "PITO_23", "PITO_23", "PIT/O"));
  EXPECT_TRUE(nadawca->AddChildForm(z.pit.get(), ordzu.get(), "ORDZU_2", "ORDZU_2", "ORD-ZU"));
  komponent.answer("1", "States=200\r\nIdRefs=44dd");
  EXPECT_TRUE(nadawca->SendToEDeklaracje(0));

  // The whole text is kept beside the sections, because the position of one section after another
  // can be checked just there.
  const std::string text = komponent.Dane();
  const auto sekcje = Sekcje(text);
  EXPECT_EQ(Wartosc(sekcje.at("[Form_1]"), "Korekta"), "1");
  ASSERT_TRUE(sekcje.count("[Form_1_2]"));
  EXPECT_EQ(Wartosc(sekcje.at("[Form_1_2]"), "symbol"), "ORDZU_2");
  EXPECT_EQ(Wartosc(sekcje.at("[Form_1_2]"), "MDID"), "1");
  ASSERT_TRUE(sekcje.count("[1]"));
  // The section is named by the ID of the return and holds the stored data turned back from
  // hexadecimal, one line for each of its lines.
  EXPECT_EQ(sekcje.at("[1]"), (std::vector<std::string>{"Type=1", "States=200"}));
  // The stored data follow the attachments of their form.
  EXPECT_LT(text.find("[Form_1_2]"), text.find("[1]"));
  // One return and two attachments make 3; the section with the earlier data is not a form and is
  // not counted.
  EXPECT_EQ(Wartosc(sekcje.at("[Formularze]"), "Count"), "3");
}

// The stand-in is the tests' alone: the program's folder holds no component,
// and a library that finds none says so instead of sending.
TEST(EFilingThroughTheLibraryFile, WithoutTheComponentTheSendingSaysItIsMissing) {
  EXPECT_FALSE(std::filesystem::exists(vaxo::testpaths::BinDir() + "/eFormOrvexLib.so"));
  EXPECT_TRUE(std::filesystem::exists(vaxo::testpaths::EFilingStandInFile()));
  const Biblioteka lib;
  // With false the registry offers the library no component to find, so this test stands on the
  // file's absence being noticed by the library.
  const vaxo::testpaths::TEFilingLibraryRegistry rejestr(false);
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  IPtr<Wyniki> wyniki(new Wyniki);
  nadawca->SetOnSaveData(wyniki.get());
  bool added = false;
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PIT37_25", "", "PIT-37", "", "", &added), vaxo::S_OK);
  // Adding the form worked without the component; its absence comes to light at the sending, which
  // leaves no result and no status.
  EXPECT_FALSE(nadawca->SendToEDeklaracje(0));
  EXPECT_TRUE(wyniki->lista.empty());
  EXPECT_EQ(nadawca->eDekStatus(z.pit.get()), "");
  std::int32_t id = 0;
  std::string text;
  ASSERT_TRUE(nadawca->GetLastError(&id, &text));
  EXPECT_EQ(id, 1);
  EXPECT_EQ(text, "Nie znaleziono modułu wysyłania do systemu E-Deklaracje: eFormOrvexLib.so");
}

TEST(EFilingThroughTheLibraryFile, AComponentThatGivesNoInterfaceIsAnErrorAndNothingIsSent) {
  const Biblioteka lib;
  const Komponent komponent;
  ASSERT_TRUE(komponent.noInterface);
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  IPtr<Wyniki> wyniki(new Wyniki);
  nadawca->SetOnSaveData(wyniki.get());
  bool added = false;
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PIT37_25", "", "PIT-37", "", "", &added), vaxo::S_OK);
  ASSERT_TRUE(added);
  // The component can still be loaded but hands out no interface, a different case from a missing
  // file and reported with a different number. The answer is prepared all the same, so that an
  // empty result shows it was not used.
  komponent.noInterface(1);
  komponent.answer("1", "States=200\r\nIdRefs=55ee");
  EXPECT_FALSE(nadawca->SendToEDeklaracje(0));
  // The component was handed nothing and answered nothing.
  EXPECT_EQ(komponent.Dane(), "");
  EXPECT_EQ(komponent.Definicje(), "");
  EXPECT_TRUE(wyniki->lista.empty());
  EXPECT_EQ(nadawca->eDekStatus(z.pit.get()), "");
  std::int32_t id = 0;
  std::string text;
  ASSERT_TRUE(nadawca->GetLastError(&id, &text));
  EXPECT_EQ(id, 2);
  EXPECT_EQ(text, "Nie znaleziono interfejsu wysyłki do systemu E-Deklaracje.");
  // Reading an error takes it off the sender's list, so the second call finds nothing.
  EXPECT_FALSE(nadawca->GetLastError(&id, &text));

  // Once the component answers again, the same sender sends: the failed
  // attempt left no half-bound interface behind.
  komponent.noInterface(0);
  // The form added before the failure is still held by the sender, and the prepared answer is
  // still waiting, so neither has to be given again.
  EXPECT_TRUE(nadawca->SendToEDeklaracje(0));
  ASSERT_EQ(wyniki->lista.size(), 1u);
  EXPECT_EQ(wyniki->lista[0].status, "200");
  EXPECT_EQ(wyniki->lista[0].nrRef, "55ee");
  EXPECT_FALSE(nadawca->GetLastError(&id, &text));
}

TEST(EFilingThroughTheLibraryFile, TwoReturnsWithAnAttachmentEachAreNumberedInOrder) {
  const Biblioteka lib;
  const Komponent komponent;
  // Each return lives in a set of its own. The sender is made for the first set but takes the
  // forms of both.
  Zeznanie a(lib), b(lib);
  ASSERT_TRUE(a.pito && b.pito);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(a.set.get());
  for (Zeznanie* z : {&a, &b}) {
    bool added = false;
    ASSERT_EQ(nadawca->AddForm(z->pit.get(), "PIT37_25", "", "PIT-37", "", "", &added), vaxo::S_OK);
    EXPECT_TRUE(nadawca->AddChildForm(z->pit.get(), z->pito.get(), "PITO_23", "", "PIT/O"));
  }
  EXPECT_TRUE(nadawca->SendToEDeklaracje(0));
  vaxo::TStringList lines;
  lines.SetText(komponent.Dane());
  std::vector<std::string> heads;
  // Headings and parent numbers are gathered in the order of the text, which shows that each
  // attachment directly follows its own return. MDID goes from 1 to 2 with the second return.
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i].rfind("[Form_", 0) == 0 || lines[i].rfind("MDID=", 0) == 0)
      heads.push_back(lines[i]);
  EXPECT_EQ(heads, (std::vector<std::string>{"[Form_1]", "[Form_1_1]", "MDID=1", "[Form_2]",
                                             "[Form_2_1]", "MDID=2"}));
  // The count closes the text: two returns with one attachment each make 4.
  EXPECT_EQ(lines[lines.Count() - 1], "Count=4");
}

TEST(EFilingThroughTheLibraryFile, RefusalsComeBackAsErrorsNewestFirst) {
  const Biblioteka lib;
  const Komponent komponent;
  Zeznanie z(lib);
  ASSERT_TRUE(z.pit && z.pito);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  // Starts as true, so the false expected below must have been written by the call.
  bool added = true;
  // The library carries no template of this kind: an annex is sent with
  // its return.
  ASSERT_EQ(nadawca->AddForm(z.pit.get(), "PITD_27", "", "PIT/D", "", &added), vaxo::S_OK);
  EXPECT_FALSE(added);
  // An attachment of a return that was not added.
  EXPECT_FALSE(nadawca->AddChildForm(z.pit.get(), z.pito.get(), "PITO_23", "", "PIT/O"));
  std::int32_t id = 0;
  std::string text;
  // The refused attachment came last and is read first; then comes the unknown symbol. Both
  // refusals were put on the sender's list, while the calls themselves did not raise an error.
  ASSERT_TRUE(nadawca->GetLastError(&id, &text));
  EXPECT_EQ(id, 12);
  EXPECT_EQ(text, "Nie dodano formularza głównego.");
  ASSERT_TRUE(nadawca->GetLastError(&id, &text));
  EXPECT_EQ(id, 11);
  EXPECT_EQ(text, "Brak definicji wysyłki do e-Deklaracji dla symbolu: PITD_27");
  // With the list empty the call returns false and also sets the number to 0, so an old number is
  // not left behind.
  EXPECT_FALSE(nadawca->GetLastError(&id, &text));
  EXPECT_EQ(id, 0);

  // A missing return fails with the library's message; a template name the
  // library does not carry fails likewise.
  EXPECT_EQ(nadawca->AddForm(nullptr, "PIT37_25", "", "PIT-37", "", &added), vaxo::E_FAIL);
  // A failed call leaves its message with the library and not on the sender's list, hence the
  // different way of reading it.
  EXPECT_EQ(::calc::LastLibraryError(lib.module), "MainForm nie może być nil");
  std::string qrdx;
  EXPECT_EQ(nadawca->GetQRDX(nullptr, "PITD_27", "PITD_27.QRDX", &qrdx), vaxo::E_FAIL);
}

TEST(EFilingThroughTheLibraryFile, EveryReturnWithAFormDescriptionHasItsTemplate) {
  const Biblioteka lib;
  Zeznanie z(lib);
  IPtr<vaxo::ISendToEDeklaracjeEx> nadawca = lib.Nadawca(z.set.get());
  // The symbol as the program names the form, and the first line of
  // positions its template must name: a PIT-28 symbol spelled "PIT28"
  // finds the template of "P28", and the S variants share their form's.
  const struct {
    const char* symbol;
    const char* definition;
  } rows[] = {
      {"PIT37_25", "Symbol=PIT37_25"},   {"PIT36S_26", "Symbol=PIT36S_26"},
      {"PIT28_21", "Symbol=P28_21"},     {"P28S_21", "Symbol=P28S_21"},
      {"P36L_15", "Symbol=P36L_15"},     {"P36LS_15", "Symbol=P36LS_15"},
      {"PIT38_13", "Symbol=PIT38_13"},   {"PIT39_9", "Symbol=PIT39_9"},
      {"PCFC_2", "Symbol=PCFC_2"},       {"PIT16A_9B", "Symbol=PIT16A_9B"},
      {"PIT19A_8B", "Symbol=PIT19A_8B"}, {"PITOP_1B", "Symbol=PITOP_1B"},
      {"ZAP3_5", "Symbol=ZAP3_5"},       {"ZAP3_4", "Symbol=ZAP3_4"},
      {"PITTP_2", "Symbol=PITTP_2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol);
    std::string qrdx;
    // The template is looked up by symbol alone: no form is passed and no component is loaded in
    // this test.
    ASSERT_EQ(nadawca->GetQRDX(nullptr, row.symbol, &qrdx), vaxo::S_OK);
    // On failure the beginning of the text that was found is printed, which is enough to see which
    // template came back.
    EXPECT_NE(qrdx.find(row.definition), std::string::npos) << qrdx.substr(0, 200);
    EXPECT_NE(qrdx.find("[Pozycje]"), std::string::npos);
  }
}

TEST(EFilingThroughTheLibraryFile, OnlyTheLibrarysOwnSetGetsASender) {
  const Biblioteka lib;
  vaxo::ISendToEDeklaracjeEx* raw = nullptr;
  // A null set is not a failure: the call succeeds and gives a null sender, so callers must check
  // the pointer as well as the status.
  ASSERT_EQ(lib.sender(&raw, nullptr), kVaxoOk);
  EXPECT_EQ(raw, nullptr);
  vaxo::ISendToEDeklaracje* plain = nullptr;
  IPtr<vaxo::IDataTransferSet> set = lib.Zestaw();
  ASSERT_EQ(lib.senderPlain(&plain, set.get()), kVaxoOk);
  ASSERT_NE(plain, nullptr);
  // The temporary takes over the pointer and lets it go at once, so the sender does not outlive
  // the test.
  IPtr<vaxo::ISendToEDeklaracje>::Adopt(plain);
}

}  // namespace
}  // namespace calc::test::e_filing_library
