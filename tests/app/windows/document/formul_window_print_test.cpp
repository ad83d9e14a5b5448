// Printing from the document window through the print module: the module
// bound once and let go at the end, the feedback object keeping printer
// settings in the settings store and handing print definitions to the
// program's own module, and the print set filled with the current form and
// its attachments, with the warning about forms that have errors. Without
// the module the program writes the PDF itself. The classic path shows the
// form in a print window of its own.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/mail_service.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/print/form_print_window.h"
#include "app/print/formul_print_form.h"
#include "app/print/own_print_module.h"
#include "app/print/pdf_export.h"
#include "app/print/print_module_binding.h"
#include "app/windows/document/formul_window.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

// --- printing through the print module ------------------------------------------

// A print module that keeps what it was handed.
class TFakeField : public TDispatchObject<IField_ver1_0> {
 public:
  // The comma operator stores first and then yields the status, so one return statement does both.
  // The other one-line accessors of these fakes work the same way.
  vaxo::HResult Get_FieldValue(TOleVariant& v) override { return v = {}, vaxo::S_OK; }
  vaxo::HResult Set_FieldValue(const TOleVariant&) override { return vaxo::S_OK; }
  vaxo::HResult Get_AsDateTime(TOleVariant& v) override { return v = {}, vaxo::S_OK; }
  vaxo::HResult Set_AsDateTime(const TOleVariant&) override { return vaxo::S_OK; }
  std::string Symbol() override { return {}; }
  vaxo::HResult Get_VisibleText(std::string& v) override { return v = text, vaxo::S_OK; }
  vaxo::HResult Set_VisibleText(const std::string& v) override {
    textSet = true;
    text = v;
    return vaxo::S_OK;
  }
  vaxo::HResult Get_Color(std::int32_t& v) override { return v = color, vaxo::S_OK; }
  vaxo::HResult Set_Color(std::int32_t v) override { return color = v, vaxo::S_OK; }
  vaxo::HResult Get_FontName(std::string& v) override { return v = font, vaxo::S_OK; }
  vaxo::HResult Set_FontName(const std::string& v) override { return font = v, vaxo::S_OK; }
  vaxo::HResult Get_FontItalic(bool& v) override { return v = italic, vaxo::S_OK; }
  vaxo::HResult Set_FontItalic(bool v) override { return italic = v, vaxo::S_OK; }
  vaxo::HResult Get_FontBold(bool& v) override { return v = bold, vaxo::S_OK; }
  vaxo::HResult Set_FontBold(bool v) override { return bold = v, vaxo::S_OK; }

  bool textSet = false;
  // The font starts as "-" and italic as true, values the tests do not expect. The checks for
  // "Liberation Sans" and for no italics therefore pass only if the printing code wrote both
  // properties.
  std::string text, font = "-";
  std::int32_t color = -1;
  bool italic = true, bold = true;
};

class TFakeForm : public TDispatchObject<IForm_ver1_0> {
 public:
  explicit TFakeForm(std::string s) : symbol(std::move(s)) {}
  vaxo::HResult Get_FormSymbol(std::string& v) override { return v = symbol, vaxo::S_OK; }
  vaxo::HResult Get_Title(std::string& v) override { return v = title, vaxo::S_OK; }
  vaxo::HResult Set_Title(const std::string& v) override { return title = v, vaxo::S_OK; }
  vaxo::HResult Get_TitleShort(std::string& v) override { return v = titleShort, vaxo::S_OK; }
  vaxo::HResult Set_TitleShort(const std::string& v) override { return titleShort = v, vaxo::S_OK; }
  // Every field but "36" is in the definition.
  vaxo::HResult Get_Field(const std::string& s, vaxo::IPtr<IField_ver1_0>& f) override {
    // The out pointer is emptied first, so a missing field comes back as S_OK with a null
    // interface. The caller has to test the pointer, because the status does not tell the two
    // cases apart.
    f.reset();
    if (s == "36") return vaxo::S_OK;
    // The map makes an empty slot on the first request and the field object is created into it.
    // Later requests for the same symbol get the same object, so F() can read what was written
    // through the interface.
    auto& kept = fields[s];
    if (!kept) kept = vaxo::MakeInterfaced<TFakeField>();
    f = kept;
    return vaxo::S_OK;
  }
  // Looks a field up with find and not with [], because [] would add an empty entry for a symbol
  // nobody asked for. Null means the printing code never got such a field, which is how the test
  // checks "36".
  TFakeField* F(const char* s) {
    auto it = fields.find(s);
    return it == fields.end() ? nullptr : it->second.get();
  }

  // Both titles start as "-", so a title set to empty can be told from one never set. The
  // attachment's title is checked for exactly that.
  std::string symbol, title = "-", titleShort = "-";
  std::map<std::string, vaxo::IPtr<TFakeField>> fields;
};

class TFakePrintWindow : public TDispatchObject<IPrintWindow_ver1_0> {
 public:
  // Keeps the modal flag of each call in order. An empty list means the window was prepared but
  // never shown, and {true} means one modal showing.
  vaxo::HResult Show(bool modal) override {
    shown.push_back(modal);
    return vaxo::S_OK;
  }
  TPrintWindowHandle WindowHandle() override { return 0; }
  vaxo::HResult Get_DefaultAction(TOleEnum& v) override { return v = action, vaxo::S_OK; }
  vaxo::HResult Set_DefaultAction(TOleEnum v) override { return action = v, vaxo::S_OK; }
  vaxo::HResult Get_PrintTitle(std::string& v) override { return v = title, vaxo::S_OK; }
  vaxo::HResult Set_PrintTitle(const std::string& v) override { return title = v, vaxo::S_OK; }

  std::vector<bool> shown;
  TOleEnum action = -1;
  std::string title = "-";
};

class TFakeSet : public TDispatchObject<ISetForms_ver1_0> {
 public:
  // The request is recorded before it can be refused. A refused symbol is therefore in asked but
  // not in forms, and Symbols() lists just the forms that were really made.
  vaxo::IPtr<IForm_ver1_0> NewForm(const std::string& s) override {
    asked.push_back(s);
    if (s == unknown) return {};
    forms.push_back(vaxo::MakeInterfaced<TFakeForm>(s));
    // The set keeps its own reference beside the one it returns, so a test can still read the form
    // after the printing code has let it go.
    return forms.back();
  }
  vaxo::IPtr<IPrintWindow_ver1_0> NewPrintWindow() override {
    windows.push_back(vaxo::MakeInterfaced<TFakePrintWindow>());
    return windows.back();
  }
  std::vector<std::string> Symbols() const {
    std::vector<std::string> r;
    for (const auto& f : forms) r.push_back(f->symbol);
    return r;
  }

  std::string unknown;
  std::vector<std::string> asked;
  std::vector<vaxo::IPtr<TFakeForm>> forms;
  std::vector<vaxo::IPtr<TFakePrintWindow>> windows;
};

class TFakeMain : public TDispatchObject<IMain_ver1_0> {
 public:
  // The refused symbol is copied into the set when the set is made. A test that changes it on the
  // main object affects later sets and not those already handed out.
  vaxo::IPtr<ISetForms_ver1_0> NewSetForms() override {
    sets.push_back(vaxo::MakeInterfaced<TFakeSet>());
    sets.back()->unknown = unknown;
    return sets.back();
  }
  std::int32_t RegisterFormsDefinitionsFromFile(const std::string&) override { return 0; }
  std::int32_t RegisterFormsDefinitionsFromData(const std::string&) override { return 1; }
  std::int32_t FormDefinitionCount() override { return 0; }
  vaxo::HResult Get_FormDefinitionSymbols(std::int32_t, const char16_t*& v) override {
    // The caller gets a bare pointer and frees nothing. A string literal lives as long as the
    // program, so the pointer stays valid after the return.
    return v = u"", vaxo::S_OK;
  }
  vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& v) override { return v = 0, vaxo::S_OK; }
  vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle) override { return vaxo::S_OK; }
  vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& v) override {
    return v.reset(), vaxo::S_OK;
  }

  std::string unknown;
  std::vector<vaxo::IPtr<TFakeSet>> sets;
};

// Entry is a static function with no object behind it, so what it needs is static too. These
// values outlive a single test, which is why the fixture's SetUp puts them back to their start.
struct TFakeEntry {
  static inline TFakeMain* main = nullptr;
  static inline int calls = 0;
  static inline bool fail = false;
  // Kept as a module keeps it.
  static inline vaxo::IPtr<IFeedBack> events;
  static void Entry(IFeedBack* e, IMain_ver1_0** m) {
    // Counted before the failure check, so refused attempts count as well. The binding test relies
    // on this when it expects 3 calls after one success and two failures.
    ++calls;
    events = e;
    *m = nullptr;
    // The out pointer is already null here, so a failed entry hands back no module, and the caller
    // can see the failure by that alone.
    if (fail || main == nullptr) return;
    // The raw out pointer hands a reference of its own to the caller. Without this AddRef the
    // caller's release would take away the reference the fixture holds.
    main->AddRef();
    *m = main;
  }
};

// Adds nothing to its base. It exists so that a dynamic_cast can tell which feedback class the
// binding created.
class TTestFeedBack : public TFormOrvexFeedBack {};

class FormulWindowPrintTest : public FormulWindowFileTest {
 protected:
  void SetUp() override {
    FormulWindowFileTest::SetUp();
    fake = vaxo::MakeInterfaced<TFakeMain>();
    // A raw pointer that holds no reference. The fixture's fake member owns the object, so
    // TearDown clears this pointer before it resets fake.
    TFakeEntry::main = fake.get();
    TFakeEntry::calls = 0;
    TFakeEntry::fail = false;
    TFakeEntry::events.reset();
    // Installed last, when the fake and the counters are ready, because a request for the module
    // may call the entry from here on.
    SetPrintModuleEntry(&TFakeEntry::Entry);
  }
  void TearDown() override {
    // The entry, the feedback class and the definitions directory are global to the program, so
    // they are put back here. Otherwise the next test would start with this one's module.
    SetPrintModuleEntry(nullptr);
    SetFeedBackClass(nullptr);
    SetPrintDefinitionsDir(QString());
    TFakeEntry::main = nullptr;
    TFakeEntry::events.reset();
    fake.reset();
    FormulWindowFileTest::TearDown();
  }
  // Gives the newest set as a raw pointer owned by fake->sets, or null if no set was requested. A
  // pointer taken earlier keeps naming the older set, so tests call this again after another
  // print.
  TFakeSet* LastSet() const { return fake->sets.empty() ? nullptr : fake->sets.back().get(); }

  vaxo::IPtr<TFakeMain> fake;
};

TEST_F(FormulWindowPrintTest, TheModuleIsBoundOnceAndLetGoWhenTheProgramEnds) {
  // PrintModuleMain() reports the current binding without making one, while GetPrintModuleMain()
  // binds when needed. This is why the first check finds null.
  EXPECT_EQ(PrintModuleMain(), nullptr);
  vaxo::IPtr<IMain_ver1_0> first = GetPrintModuleMain();
  vaxo::IPtr<IMain_ver1_0> second = GetPrintModuleMain();
  EXPECT_EQ(first.get(), fake.get());
  EXPECT_EQ(second.get(), fake.get());
  EXPECT_EQ(PrintModuleMain(), fake.get());
  EXPECT_EQ(TFakeEntry::calls, 1);
  EXPECT_NE(dynamic_cast<TFormOrvexFeedBack*>(TFakeEntry::events.get()), nullptr);
  // The two local references go first, so that the count below covers just the lasting holders.
  first.reset();
  second.reset();
  // Held by the test and by the binding.
  EXPECT_EQ(fake->RefCount(), 2);
  // Ending the utility unit drops the binding's reference, so the count falls from 2 to 1 and the
  // next request has to call the entry again.
  FinalizeUtilityUnit();  // the program ends
  EXPECT_EQ(PrintModuleMain(), nullptr);
  EXPECT_EQ(fake->RefCount(), 1);

  // A failed binding is tried again on the next request.
  TFakeEntry::fail = true;
  EXPECT_FALSE(GetPrintModuleMain());
  EXPECT_FALSE(GetPrintModuleMain());
  // One call from the first binding and two from the failed requests make 3. A remembered failure
  // would have left the count at 2.
  EXPECT_EQ(TFakeEntry::calls, 3);
  TFakeEntry::fail = false;
  // The main window's feedback class takes the place of the base one.
  SetFeedBackClass([] { return vaxo::MakeInterfaced<TTestFeedBack>(); });
  EXPECT_EQ(GetPrintModuleMain().get(), fake.get());
  EXPECT_EQ(TFakeEntry::calls, 4);
  EXPECT_NE(dynamic_cast<TTestFeedBack*>(TFakeEntry::events.get()), nullptr);
}

TEST_F(FormulWindowPrintTest, TheFeedbackKeepsPrinterSettingsInTheSettingsStore) {
  auto fb = vaxo::MakeInterfaced<TFormOrvexFeedBack>();
  TOleVariant id = std::string("Printer");
  TOleVariant data = std::string("HP LaserJet 1020");
  fb->SaveData(id, 3, data);
  // The kind of data becomes part of the section name and the id is the key, so kind 3 with the id
  // "Printer" is read from section PrinterParams_3.
  EXPECT_EQ(GetApliParams()
                ->GetValues(QStringLiteral("PrinterParams_3"), QStringLiteral("Printer"))
                .toString(),
            QStringLiteral("HP LaserJet 1020"));
  // Starts as an integer, so the comparison below shows that loading replaces both the type and
  // the value of what the caller passed in.
  TOleVariant read = std::int64_t{5};
  fb->LoadData(id, 3, read);
  EXPECT_EQ(read, TOleVariant(std::string("HP LaserJet 1020")));
  // Another kind of data is another section.
  fb->LoadData(id, 4, read);
  // The variable still held the printer name from kind 3. Loading a missing entry has to empty it,
  // or the caller would take another kind's value for its own.
  EXPECT_EQ(read, TOleVariant());
  EXPECT_EQ(fb->DeleteData(id, 3), vaxo::S_OK);
  fb->LoadData(id, 3, read);
  EXPECT_EQ(read, TOleVariant());
  EXPECT_FALSE(
      GetApliParams()->IsValue(QStringLiteral("PrinterParams_3"), QStringLiteral("Printer")));
}

TEST(PrintDefinitionText, BlankLinesAndTheXmlDeclarationGo) {
  struct Case {
    const char* text;
    const char* prepared;
  };
  // The first case loses its leading blank lines and the declaration but keeps the newline inside
  // the text. The second also loses the newline after the declaration, and accepts "utf-8" in
  // small letters. The third keeps its trailing newline. In the last case just the blank line
  // goes, because a declaration without an encoding is left in place.
  const Case cases[] = {
      {"\n  \n<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><FDEF/></root>\nX",
       "<root><FDEF/></root>\nX"},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root/>", "<root/>"},
      {"<root/>\n", "<root/>\n"},
      {"\n<?xml version=\"1.0\"?><root/>", "<?xml version=\"1.0\"?><root/>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreparePrintDefinition(QString::fromUtf8(c.text)), QString::fromUtf8(c.prepared))
        << c.text;
}

TEST_F(FormulWindowPrintTest, TheOwnModuleTakesPrintDefinitionsThroughTheFeedback) {
  SetPrintModuleEntry(nullptr);  // the program's own module
  SetPrintDefinitionsDir(FormsDir().path());
  // Definitions the module already holds would answer without asking the feedback. Clearing them
  // makes the request below fetch its definition from the directory just set.
  OwnPrintModule()->ClearDefinitions();
  const vaxo::IPtr<IMain_ver1_0> main = GetPrintModuleMain();
  ASSERT_EQ(main.get(), OwnPrintModule().get());
  const vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
  const vaxo::IPtr<IForm_ver1_0> form = set->NewForm("PITD_27");
  ASSERT_TRUE(form);
  vaxo::IPtr<IField_ver1_0> field;
  EXPECT_EQ(form->Get_Field("10", field), vaxo::S_OK);
  EXPECT_TRUE(field);
  EXPECT_EQ(field->Symbol(), "10");
  // A field the definition lacks reads as empty and takes nothing.
  EXPECT_EQ(form->Get_Field("9999", field), vaxo::S_OK);
  // The own module answers a missing field with an object and not with null, unlike the fake
  // above. Callers can write to it without a check.
  ASSERT_TRUE(field);
  EXPECT_EQ(field->Symbol(), "");
  // The write reports S_OK although the value is dropped. The read below gives an empty text and
  // not "x", and since text starts as "-", the empty value must have been written into it.
  EXPECT_EQ(field->Set_VisibleText("x"), vaxo::S_OK);
  std::string text = "-";
  EXPECT_EQ(field->Get_VisibleText(text), vaxo::S_OK);
  EXPECT_EQ(text, "");
  // A form without a form module: nothing is asked or shown.
  EXPECT_FALSE(set->NewForm("NIEZNANY_1"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // A known form whose print definition is nowhere.
  SetPrintDefinitionsDir(dir_.filePath(QStringLiteral("program")));
  // The directory has changed, but definitions loaded from the old one would still be in the
  // module. They have to go before the missing definition can show.
  OwnPrintModule()->ClearDefinitions();
  EXPECT_FALSE(set->NewForm("PIT37_25"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Definicja wydruku formularza o symbolu PIT37_25 w tej wersji "
                           u"programu jest niedostępna! Proszę o sprawdzenie czy jest nowsza "
                           u"wersja programu."));
  // The flags word also carries the buttons, so the icon bits are masked out before they are
  // compared.
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(FormulWindowPrintTest, APrintSetHoldsTheCurrentFormAndItsAttachmentsInOrder) {
  MakeReturn();
  TFormulData* pit = BySymbol("PIT37_25");
  TFormulData* pito = BySymbol("PITO_23");
  ASSERT_TRUE(pit && pito);
  // The current form decides what the set holds. From the return it is the return with its
  // attachments, and from an attachment, as at the end of this test, it is that form alone.
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  pito->GetField_(QStringLiteral("6"), QString())->SetValue(QStringLiteral("Jan"));
  pit->SetUpperCaseDoc(true);
  pito->SetUpperCaseDoc(true);
  pito->SetFontNameDoc(QStringLiteral("Liberation Sans"));
  pito->SetFontStyleDoc(1);  // bold
  // Two empty boxes of the PIT-37 are struck out, in two ways.
  TFormulField* crossed = pit->GetField_(QStringLiteral("40"), QString());
  TFormulField* lined = pit->GetField_(QStringLiteral("41"), QString());
  ASSERT_TRUE(crossed && lined);
  // The strike-out marks are expected on empty boxes, so the test stops here if the loaded form
  // has values in them.
  ASSERT_TRUE(crossed->ValueVisible().isEmpty());
  ASSERT_TRUE(lined->ValueVisible().isEmpty());
  crossed->SetStrikeOut(sof_OnlyNull);
  // The type of line decides the text handed to the module: a cross becomes "!!X" and a horizontal
  // line "!!-", as checked on fields 40 and 41 below.
  crossed->SetStrikeOutType(sot_Cross);
  lined->SetStrikeOut(sof_ByNullAndChar);
  lined->SetStrikeOutType(sot_HorzLine);

  // With these two flags the window is prepared without being shown and errors raise no question.
  // The warning test passes the opposite pair and gets both. The result is 1 on success and 0 when
  // nothing was opened.
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_CreatePDF), 1);
  TFakeSet* set = LastSet();
  ASSERT_NE(set, nullptr);
  // The return, then its attachments in the order they were attached.
  EXPECT_EQ(set->Symbols(), (std::vector<std::string>{"PIT37_25", "PITD_27", "PITO_23"}));
  TFakeForm* p = set->forms[0].get();
  TFakeForm* o = set->forms[2].get();
  EXPECT_EQ(p->titleShort, "PIT-37");
  EXPECT_EQ(p->title, pit->GetCaption(true).toStdString());
  // Two empty strings would also be equal, so the comparison above needs this check to mean
  // anything. The text of field 35 is checked the same way.
  EXPECT_FALSE(p->title.empty());
  EXPECT_EQ(o->title, "");  // an attachment has no title of its own
  EXPECT_EQ(QString::fromStdString(o->titleShort), pito->GetShortCaption(true));
  ASSERT_NE(o->F("6"), nullptr);
  EXPECT_EQ(o->F("6")->text, "JAN");  // the document shows capitals
  EXPECT_EQ(o->F("5")->text, "KOWALSKI");
  EXPECT_EQ(o->F("6")->font, "Liberation Sans");
  EXPECT_TRUE(o->F("6")->bold);
  EXPECT_FALSE(o->F("6")->italic);
  EXPECT_EQ(o->F("6")->color, static_cast<std::int32_t>(pito->FontColorDoc()));
  ASSERT_NE(p->F("35"), nullptr);
  EXPECT_EQ(QString::fromStdString(p->F("35")->text),
            pit->GetField_(QStringLiteral("35"), QString())->ValueVisible());
  EXPECT_FALSE(p->F("35")->text.empty());
  EXPECT_EQ(p->F("40")->text, "!!X");
  EXPECT_EQ(p->F("41")->text, "!!-");
  EXPECT_EQ(p->F("36"), nullptr);  // not in the module's definition
  // Prepared, not shown; the title and the action for the window.
  ASSERT_EQ(set->windows.size(), 1u);
  EXPECT_TRUE(set->windows[0]->shown.empty());
  EXPECT_EQ(set->windows[0]->action, dpa_CreatePDF);
  EXPECT_EQ(set->windows[0]->title, pit->GetCaption(true).toStdString());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  // Printing the PIT/O prints only it.
  ASSERT_TRUE(frame->GoFormulWindow(pito));
  Drive();
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_Print), 1);
  // Asks for the last set afresh, because the set variable still names the one made for the
  // return.
  EXPECT_EQ(LastSet()->Symbols(), (std::vector<std::string>{"PITO_23"}));
}

TEST_F(FormulWindowPrintTest, FormsWithErrorsAreNamedInOneWarningAndYesGoesBackToThem) {
  MakeReturn();
  TFormulData* pit = BySymbol("PIT37_25");
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  // An error the calculation does not clear, in every form of the set.
  for (TFormulData* d : frame->Formuls())
    d->GetField_(QStringLiteral("1"), QString())
        ->ExtErrors()
        .Add(QStringLiteral("błąd"), fe_TextNotValid, QStringLiteral("test"));
  // Scripted answers are queued before the call, since the message box is answered while the call
  // is still running.
  dialogs_->Answer(IDYES);
  EXPECT_EQ(frame->OpenFormOrvexPrint(false, true, dpa_Print), 0);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  const auto& box = dialogs_->ShownBoxes()[0];
  EXPECT_EQ(box.caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(box.flags & MB_ICONMASK, MB_ICONWARNING);
  // The low four bits of the message box flags hold the kind of buttons. The icon and the default
  // button lie in higher bits.
  EXPECT_EQ(box.flags & 0x0F, MB_YESNO);
  const QString head = QStringLiteral("UWAGA!\n\n");
  const QString tail = QStringLiteral("\n\nAby powrócić i naprawić błędy, naciśnij Tak.");
  // This must hold before the text is cut, because mid() below removes the head and the tail by
  // their lengths alone.
  ASSERT_TRUE(box.text.startsWith(head) && box.text.endsWith(tail)) << box.text.toStdString();
  const QStringList lines =
      box.text.mid(head.size(), box.text.size() - head.size() - tail.size()).split(u'\n');
  // One line for each form in the set. The first begins with a capital letter, and the lines end
  // with a comma except the last, which ends with a full stop.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("- W formularzu \"PIT-37\" wykryto błędy,"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("- w formularzu \"PIT/D")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\" wykryto błędy,")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("- w formularzu \"PIT/O")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\" wykryto błędy.")));
  // Yes: back to the errors, no print window.
  ASSERT_NE(LastSet(), nullptr);
  // The set exists although printing was called off, so the question comes after the set is made
  // but before a print window is asked for.
  EXPECT_TRUE(LastSet()->windows.empty());
  // No: the window opens all the same.
  dialogs_->Clear();
  // The earlier box was cleared just before, so the count of one below belongs to this second call
  // alone.
  dialogs_->Answer(IDNO);
  EXPECT_EQ(frame->OpenFormOrvexPrint(false, true, dpa_Print), 1);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  ASSERT_EQ(LastSet()->windows.size(), 1u);
  EXPECT_EQ(LastSet()->windows[0]->shown, std::vector<bool>{true});
}

TEST_F(FormulWindowPrintTest, TheMenuCommandsPrintAndMakeAPDFThroughTheModule) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  struct Case {
    const char* caption;
    TOleEnum action;
  };
  for (const Case& c : {Case{"Drukuj", dpa_Print}, Case{"Do PDF", dpa_CreatePDF}}) {
    SCOPED_TRACE(c.caption);
    // The fake keeps its sets across both rounds, so the count is taken before the command and has
    // to grow by exactly one.
    const std::size_t sets = fake->sets.size();
    // Whatever the check finds, the user goes on.
    for (int i = 0; i < 3; ++i) dialogs_->Answer(IDNO);
    Click(QString::fromUtf8(c.caption));
    ASSERT_EQ(fake->sets.size(), sets + 1);
    EXPECT_EQ(LastSet()->Symbols(), std::vector<std::string>{"PIT37_25"});
    ASSERT_EQ(LastSet()->windows.size(), 1u);
    EXPECT_EQ(LastSet()->windows[0]->action, c.action);
    EXPECT_EQ(LastSet()->windows[0]->shown, std::vector<bool>{true});
    // Drops the recorded boxes before the next round, so that the second command starts afresh
    // with its own three answers.
    dialogs_->Clear();
  }
  EXPECT_EQ(TFakeEntry::calls, 1);  // bound once for both
}

TEST_F(FormulWindowPrintTest, NothingIsPrintedWithoutAFormADefinitionOrTheOwnersConsent) {
  // Without a current form the call gives up before it asks the module for a set, as the empty
  // list below shows.
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_Print), 0);  // no form
  EXPECT_TRUE(fake->sets.empty());
  MakeReturn();
  ASSERT_TRUE(frame->GoFormulWindow(BySymbol("PIT37_25")));
  Drive();
  // The owner says no.
  frame->OnPrint = [](TFrame_FormulWindow&, bool& print) { print = false; };
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_Print), 0);
  // Still no set, so the owner is asked before the module is. This order spares the work of
  // filling a set that would be thrown away.
  EXPECT_TRUE(fake->sets.empty());
  frame->OnPrint = nullptr;
  // The module has no definition of the PIT/O: the whole request fails,
  // in silence.
  fake->unknown = "PITO_23";
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_Print), 0);
  // A set was made this time, so the refusal came while it was being filled. One missing
  // definition stops the whole set, and no window is made for the forms before it.
  ASSERT_NE(LastSet(), nullptr);
  EXPECT_TRUE(LastSet()->windows.empty());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // No module at all.
  fake->unknown.clear();
  TFakeEntry::fail = true;
  // Setting the entry again must also drop the present binding. If it stayed, the module bound by
  // the request above would be used again and would make another set.
  SetPrintModuleEntry(&TFakeEntry::Entry);
  const std::size_t sets = fake->sets.size();
  EXPECT_EQ(frame->OpenFormOrvexPrint(true, false, dpa_Print), 0);
  EXPECT_EQ(fake->sets.size(), sets);
}

// The number of message boxes with that text.
int Shown(const TScriptedDialogService& dialogs, const QString& text) {
  int n = 0;
  for (const auto& box : dialogs.ShownBoxes()) n += box.text == text ? 1 : 0;
  return n;
}

TEST_F(FormulWindowPrintTest, TheOwnModulesCommandsOpenItsPrintWindowOnTheForm) {
  SetPrintModuleEntry(nullptr);  // the program's own module
  SetPrintDefinitionsDir(FormsDir().path());
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  auto mail = std::make_unique<TScriptedMailService>();
  // The mail service takes ownership below, so this raw pointer is the test's only way to read
  // what was sent. It may be used until the previous service is put back.
  TScriptedMailService* sent = mail.get();
  auto previous = SetMailService(std::move(mail));
  const struct {
    const char* what;
    std::function<void()> run;
    TDefaultPrintAction action;
  } commands[] = {
      {"Drukuj", [this] { Click(QStringLiteral("Drukuj")); }, dpa_Print},
      {"Do PDF", [this] { Click(QStringLiteral("Do PDF")); }, dpa_CreatePDF},
      {"e-mail z PDF", [this] { frame->m_mailPDFClick(); }, dpa_CreatePDFAndEmail},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    dialogs_->Clear();
    // Whatever the check finds, the user goes on.
    for (int i = 0; i < 3; ++i) dialogs_->Answer(IDNO);
    // Stays -1 if no dialog came or if it was not the print window, so the check for one document
    // catches both.
    int documents = -1;
    TDefaultPrintAction action = dpa_Print;
    QString title;
    // Runs when the command opens its dialog and reads the window while it still exists. It
    // captures locals of this loop round by reference, so the command has to run within the same
    // round.
    dialogs_->AnswerDialog([&](QDialog& dialog) {
      auto* window = dynamic_cast<TFormPrintWindow*>(&dialog);
      if (window == nullptr) return int(QDialog::Rejected);
      documents = window->Frame().Formuls()->FormulDataCount();
      action = window->Frame().DefaultPrintAction();
      title = window->Frame().PrintTitle();
      return int(QDialog::Rejected);  // the user closes the window
    });
    c.run();
    // An answer left over would mean that the command never opened a dialog.
    EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
    EXPECT_EQ(documents, 1);
    EXPECT_EQ(action, c.action);
    EXPECT_EQ(title, pit->GetCaption(true));
  }
  // Closing the print window without acting must not send anything, even for the e-mail command.
  // This is read before the service is replaced, while the pointer is still valid.
  EXPECT_TRUE(sent->sent.empty());
  SetMailService(std::move(previous));
}

TEST_F(FormulWindowPrintTest, TheCheckBeforePrintingAsksAndYesGoesBackToTheErrors) {
  MakeReturn();
  TFormulData* pit = BySymbol("PIT37_25");
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  for (TFormulData* d : frame->Formuls())
    for (int i = 0; i < d->FieldList().Count(); ++i)
      if (TFormulField* f = d->FieldList().GetFormulField(i)) {
        // A field keeps its own error code and a list of further errors. Both are emptied, because
        // either could make the check below find something.
        f->SetError(fe_none);
        f->ExtErrors().Clear();
      }
  // Without errors nothing is asked.
  EXPECT_TRUE(frame->CanOpenPrint(nullptr, true));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // An error in an attachment counts for the return.
  TFormulData* pito = BySymbol("PITO_23");
  ASSERT_NE(pito, nullptr);
  pito->GetField_(QStringLiteral("1"), QString())
      ->ExtErrors()
      .Add(QStringLiteral("błąd"), fe_UserTextError1, QStringLiteral("test"));
  // With false the check answers at once and asks nothing: errors simply give false. With true the
  // user decides, and No means printing goes on.
  EXPECT_FALSE(frame->CanOpenPrint(nullptr, false));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(frame->CanOpenPrint(nullptr, true));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("UWAGA!\n\nW formularzu \"PIT-37\" wykryto błędy\n\nAby powrócić i "
                           "naprawić błędy, naciśnij Tak."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & 0x0F, MB_YESNO);
  // Hidden by hand, so that finding it open below can be put down to the answer Yes.
  frame->ErrPanel->hide();
  dialogs_->Answer(IDYES);
  EXPECT_FALSE(frame->CanOpenPrint(nullptr, true));
  // isHidden() tells whether the widget itself was hidden, while isVisible() also depends on its
  // parents being on the screen.
  EXPECT_FALSE(frame->ErrPanel->isHidden());
  EXPECT_TRUE(frame->ErrPanel->ErrListBox()->ShowingHidden());
}

TEST_F(FormulWindowPrintTest, TheClassicPathShowsTheFormInAPrintWindowItReuses) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  frame->SetUseNewPrint(false);
  int before = 0;
  frame->OnBeforeFormulPrintShow = [&](TFrame_FormulWindow&, TForm_FormulPrint& form) {
    // Counts the windows about to be shown. It reaches 3 in this test: the first showing, the
    // reuse and the new window, but not the print the owner refuses.
    ++before;
    EXPECT_EQ(form.GetFormulData(), pit);
  };
  for (int i = 0; i < 3; ++i) dialogs_->Answer(IDNO);
  Click(QStringLiteral("Drukuj"));
  TForm_FormulPrint* first = frame->FormulPrint();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->GetFormulData(), pit);
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(fake->sets.empty());  // the print module is not asked
  // Asked again, the same window comes back.
  first->hide();
  for (int i = 0; i < 3; ++i) dialogs_->Answer(IDNO);
  Click(QStringLiteral("Drukuj"));
  EXPECT_EQ(frame->FormulPrint(), first);
  EXPECT_TRUE(first->isVisible());
  // A window that is to stay makes way for a new one.
  first->SetStayPrint(true);
  for (int i = 0; i < 3; ++i) dialogs_->Answer(IDNO);
  Click(QStringLiteral("Drukuj"));
  ASSERT_NE(frame->FormulPrint(), nullptr);
  EXPECT_NE(frame->FormulPrint(), first);
  EXPECT_EQ(before, 3);
  // The owner says no: the window stays as it was.
  frame->OnPrint = [](TFrame_FormulWindow&, bool& print) { print = false; };
  TForm_FormulPrint* last = frame->FormulPrint();
  // Refusal gives null to the caller but leaves FormulPrint() as it was, so the two must not be
  // taken for the same answer. The count stays at 3, so the handler before showing is not reached.
  EXPECT_EQ(frame->OpenFormulPrint(nullptr, false, true), nullptr);
  EXPECT_EQ(frame->FormulPrint(), last);
  EXPECT_EQ(before, 3);
  frame->OnPrint = nullptr;
  // Prepared but not shown.
  TForm_FormulPrint* hidden = frame->OpenFormulPrint(nullptr, true, false);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(hidden->GetFormulData(), pit);
}

TEST_F(FormulWindowPrintTest, WithoutThePrintModuleThePdfIsWrittenByTheProgramAndMailed) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  frame->SetUseNewPrint(false);
  auto mail = std::make_unique<TScriptedMailService>();
  TScriptedMailService* sent = mail.get();
  auto previous = SetMailService(std::move(mail));
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString pdf = out.filePath(QStringLiteral("pit.pdf"));
  // "Do PDF": the export dialog, given a name, writes the file.
  dialogs_->AnswerDialog([&](QDialog& d) {
    // A cast to a reference throws if another dialog came, so the test fails here and does not go
    // on with the wrong object.
    auto& dialog = dynamic_cast<TForm_ExportPDF&>(d);
    dialog.SetFileName(pdf);
    EXPECT_TRUE(dialog.ConfirmExport());
    // Hands the dialog's own result back to the command, so that it goes on as it does after a
    // user has confirmed.
    return dialog.result();
  });
  Click(QStringLiteral("Do PDF"));
  // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a missing
  // and an empty file.
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
  // Sending: the dialog in send mode writes into the private folder, and
  // the file is attached.
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TForm_ExportPDF&>(d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wyślij jako *.PDF"));
    // No file name is given this time, because in send mode the dialog already has one.
    EXPECT_TRUE(dialog.ConfirmExport());
    return dialog.result();
  });
  frame->m_mailPDFClick();
  ASSERT_EQ(sent->sent.size(), 1u);
  EXPECT_TRUE(fake->sets.empty()) << "the print module is not asked";
  // The fake's entry is installed by the fixture, so 0 calls shows that this path does not even
  // try to bind the module.
  EXPECT_EQ(TFakeEntry::calls, 0);
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  SetMailService(std::move(previous));
  FreeExportDialogs();
}

TEST_F(FormulWindowPrintTest, TheEmfCommandWritesOneMetafilePerPage) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TForm_ExportEMF&>(d);
    // The name is only a pattern. The page number is put before the extension as three digits with
    // leading zeros, so page 1 becomes pit_s001.emf.
    dialog.SetFileName(out.filePath(QStringLiteral("pit.emf")));
    dialog.SetScale(50);
    EXPECT_TRUE(dialog.ConfirmExport());
    return dialog.result();
  });
  Click(QStringLiteral("Do metapliku (EMF)"));
  for (int n = 1; n <= pit->PageCount(); ++n)
    EXPECT_GT(QFileInfo(out.filePath(QStringLiteral("pit_s%1.emf").arg(n, 3, 10, QLatin1Char('0'))))
                  .size(),
              0)
        << n;
  // The number after the last page must have no file. For a form of two pages, pit_s001 and
  // pit_s002 have content and pit_s003 does not exist.
  EXPECT_FALSE(QFileInfo::exists(out.filePath(
      QStringLiteral("pit_s%1.emf").arg(pit->PageCount() + 1, 3, 10, QLatin1Char('0')))));
  FreeExportDialogs();
}

}  // namespace formul_window_test
}  // namespace app
