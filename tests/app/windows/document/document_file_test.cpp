// The saved-return document file: a return of PIT-37 with PIT/O and PIT/D,
// bound to the calculation library, saved and opened again with the same
// values and results; saves that fail (a full disk, a write-protected file)
// leaving the old file, its backup and the modified mark as they were; a
// damaged file refused with the container's own message; the host's extra
// blocks; the text form of a set; the question before closing.
#include "app/windows/document/document_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace document_file_test {

// Saves sets of forms through TDocumentFile and opens them again, with TTestWindow in the part of
// the document window. The window owns the forms and their calculations, answers the calls
// TDocumentFile makes on its host and writes many of them to a log. The DocumentFile fixture adds
// a temporary folder, scripted dialogs, the calculation library and the holder of the current
// return. A typical test opens forms, types amounts, saves to a file or a string list, starts
// afresh with NewSet and loads. Files made directly with the container cover what a save would not
// produce. Removing the forms comes before replacing the holder.
constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
// Currency counts ten-thousandths of a złoty, so one grosz is 100 units: Gr(286398) is 28 639 800,
// the same as 2 863,98 zł.
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray ReadAll(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document window's part, as a test window without a screen: its forms
// (all shown, in creation order), their calculation contexts and a record
// of the events it received.
class TTestWindow : public TDocumentFileHost {
 public:
  // The forms are taken down one by one while the manager is still alive, because RemoveFormul has
  // to unlink annexes through it.
  ~TTestWindow() override { RemoveFormuls(); }

  // A form made from its generated project, as the window's project loader
  // makes it.
  TFormulData* Open(const QString& stem, const QString& alias = {}) {
    // The order matters: the project gives the form its fields, the alias is set next, and the
    // calculation made by BeforeFormDataLoad then finds both in place.
    TFormulData* form = CreateNewFormul(true);
    EXPECT_TRUE(LoadFormProject(*form, stem, stem + QStringLiteral(".PXDEF"), true));
    if (!alias.isEmpty()) form->SetAliasSymbol(alias);
    BeforeFormDataLoad(*form);
    return form;
  }
  // The annex is a complete form with its own calculation before it is joined to its main form
  // under the alias.
  TFormulData* Attach(const QString& stem, const QString& alias, TFormulData* main) {
    TFormulData* form = Open(stem, alias);
    manager.ConnectSubDataToMainData(form, alias, main, true);
    return form;
  }
  // at() throws for a form without a calculation, where operator[] would quietly add an empty
  // entry.
  TPITFormulCalc* Calc(TFormulData* form) { return calcs.at(form).get(); }
  TFormulData* Form(int i) const { return docs.at(static_cast<std::size_t>(i)).get(); }
  TFormulData* BySymbol(const QString& symbol) const {
    for (const auto& d : docs)
      if (d->ProjectSymbol() == symbol) return d.get();
    return nullptr;
  }
  int Count() const { return static_cast<int>(docs.size()); }

  // --- TDocumentFileHost ---
  std::vector<TFormulData*> AllForms() override {
    std::vector<TFormulData*> all;
    for (const auto& d : docs) all.push_back(d.get());
    return all;
  }
  // By default the tabs show the forms in order of creation. With shownOnTabs off, hiddenOrder
  // gives another order and may leave forms out.
  std::vector<TFormulData*> TabForms() override { return shownOnTabs ? AllForms() : hiddenOrder; }
  int TabCount() override { return Count(); }
  QString DataFileName() override { return fileName; }
  void SetDataFileName(const QString& name) override { fileName = name; }
  bool Modified() override { return modified; }
  void SetModified(bool m) override { modified = m; }
  bool OnGetExtraDataBlock(int index, QByteArray& stream, QString& name) override {
    // The request is logged before the range check, so the final call that ends the list appears
    // too. Returning false tells the caller there are no more blocks.
    log.push_back(QStringLiteral("get %1").arg(index));
    if (index >= static_cast<int>(extraOut.size())) return false;
    stream = extraOut[static_cast<std::size_t>(index)].second;
    name = extraOut[static_cast<std::size_t>(index)].first;
    return true;
  }
  void OnSetExtraDataBlock(int index, const QByteArray& stream, const QString& name) override {
    // An entry reads "set 0 alpha one": index, name, then the bytes as Latin-1 text.
    log.push_back(QStringLiteral("set %1 %2 ").arg(index).arg(name) + QString::fromLatin1(stream));
  }
  void OnAfterSave() override {
    log.push_back(QStringLiteral("saved"));
    // The hook runs inside the save that triggered it, which lets a test try a second save from
    // there.
    if (onAfterSave) onAfterSave();
  }
  bool PrintWindowCloseQuery() override { return printWindowMayClose; }
  TFormulData* CreateNewFormul(bool) override {
    log.push_back(QStringLiteral("new form"));
    // The window owns the form; the pointer returned stays valid until RemoveFormul, since growing
    // the vector moves the unique_ptr and not the form.
    docs.push_back(std::make_unique<TFormulData>());
    docs.back()->SetFormulDataList(&list);
    return docs.back().get();
  }
  void RemoveFormul(TFormulData* form) override {
    // The main forms are collected first, because unlinking changes the list that MainData(i)
    // reads.
    std::vector<TFormulData*> mains;
    for (int i = 0; i < form->MainDataCount(); ++i) mains.push_back(form->MainData(i));
    for (TFormulData* m : mains) manager.UnconnectSubData(form, m);
    // The calculation goes before the form it works on, and the form is destroyed by the erase
    // below.
    calcs.erase(form);
    for (auto it = docs.begin(); it != docs.end(); ++it)
      if (it->get() == form) {
        docs.erase(it);
        break;
      }
  }
  // Working from the back removes annexes ahead of the main form they were attached to, as they
  // were created after it.
  void RemoveFormuls() override {
    while (!docs.empty()) RemoveFormul(docs.back().get());
  }
  bool LoadFormProject(TFormulData& form, const QString& symbol, const QString& fileName,
                       bool) override {
    log.push_back(QStringLiteral("project ") + symbol + u' ' + fileName);
    // The part before the first dot names the generated definition: "PITD_27.PXDEF" gives
    // "PITD_27". The parameter fileName hides the member of the same name here.
    const QString stem = fileName.section(u'.', 0, 0);
    const QStringList lines = ProjectDefinition(stem);
    // An unknown stem has no lines, and the form is then left as it was.
    if (lines.isEmpty()) return false;
    form.LoadProject(lines, fft_QRD, 1);
    // With an empty symbol the form keeps the one its project brought.
    if (!symbol.isEmpty()) form.SetProjectSymbol(symbol);
    form.SetClipboard(QStringLiteral("ProjectFileName"), stem + QStringLiteral(".PXDEF"));
    return true;
  }
  void BeforeFormDataLoad(TFormulData& form) override {
    // Both Open and the loader come through here; a form that already has a calculation keeps it,
    // as a new one would cut the links made so far.
    if (!calcs.count(&form)) {
      calcs[&form] = manager.CreateFormulCalc(&form, false);
      manager.EndCalc();
    }
  }
  // Annexes to their main forms, by the ids they were saved with.
  void FormulKitMerge() override {
    for (const auto& d : docs) {
      // Forms without a saved main id, and those already joined, are passed over, so the merge may
      // run again on a set that is partly linked.
      if (d->MainDataIDCount() == 0 || d->MainDataCount() > 0) continue;
      for (const auto& m : docs)
        if (m != d && m->ID() == d->GetMainDataID(0))
          manager.ConnectSubDataToMainData(d.get(), d->AliasSymbol(), m.get(), true);
    }
  }
  void CalculateLoaded(const std::vector<TFormulData*>& forms, bool) override {
    for (TFormulData* f : forms) calcs.at(f)->CalcAll(nullptr, false, true, false, false);
  }
  void AfterLoadData() override { log.push_back(QStringLiteral("after load")); }
  void SelectTab(int index) override { selectedTab = index; }
  bool LoadProjectFile(const QString& name, bool add, bool) override {
    log.push_back(QStringLiteral("project file ") + name + (add ? " add" : ""));
    return true;
  }

  // Members are destroyed in reverse order, so the calculations go first, then the forms, and the
  // list and manager they refer to go last.
  TFormulCalcManager manager;
  TFormulDataList list;
  std::vector<std::unique_ptr<TFormulData>> docs;
  std::map<TFormulData*, std::unique_ptr<TPITFormulCalc>> calcs;
  QString fileName;
  bool modified = false;
  bool shownOnTabs = true;
  std::vector<TFormulData*> hiddenOrder;
  bool printWindowMayClose = true;
  // -2 is no tab index, so a test can tell that SelectTab was not called.
  int selectedTab = -2;
  std::vector<std::pair<QString, QByteArray>> extraOut;
  std::vector<QString> log;
  std::function<void()> onAfterSave;
};

// Common ground for the file tests. The library is loaded once for the suite, while registries,
// folder, dialogs, holder and window are new for each test.
struct DocumentFile : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The registries are global to the process, so they are emptied before the form modules
    // register; registering on top of old entries would mix two tests.
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    NewSet();
  }
  // The window goes first, while its calculations can still reach the holder. The locator is
  // cleared before the holder it hands out is destroyed.
  void TearDown() override {
    window.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
  // A new return of one taxpayer, as a new window starts it.
  void NewSet() {
    // The forms' calculations were made against the old holder, so they go before it is replaced.
    // The window object itself stays, because a TDocumentFile built on it may still be in use.
    if (window) window->RemoveFormuls();
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    // The lambda reads the member at the moment of the call, so it returns the holder that is
    // current then.
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    if (!window) window = std::make_unique<TTestWindow>();
  }
  // A null form and an unknown symbol end in the same failed expectation, which names the symbol
  // looked for.
  TFormulField* F(TFormulData* form, const char* symbol) {
    TFormulField* f = form ? form->GetField_(QString::fromLatin1(symbol), QString()) : nullptr;
    EXPECT_NE(f, nullptr) << symbol;
    return f;
  }
  // Does by hand what an edit in the real window sets off: the value, a calculation started from
  // that field, and the modified mark.
  void Type(TFormulData* form, const char* symbol, Currency value) {
    F(form, symbol)->SetAsCurrency(value);
    window->Calc(form)->CalcAll(F(form, symbol), false, true, false, false);
    window->modified = true;
  }
  // PIT-37 with 20 000 zł from employment, a PIT/D of 1 000 zł housing
  // interest and a PIT/O carrying the taxpayer's name.
  void MakeReturn() {
    TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
    Type(pit37, "35", Zl(20000));
    TFormulData* pito = window->Attach(QStringLiteral("PITO_23"), QStringLiteral("PITO_Z1"), pit37);
    F(pito, "5")->SetValue(QStringLiteral("KOWALSKI"));
    F(pito, "6")->SetValue(QStringLiteral("JAN"));
    // Joined to the same main form as the PIT/O. Its field 10 is what arrives in field 101 of
    // PIT-37 as the interest relief.
    TFormulData* pitd = window->Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD"), pit37);
    Type(pitd, "10", Zl(1000));
    // One more calculation of the main form, with no field as the starting point, takes in the
    // annexes joined after its own amount was typed.
    window->Calc(pit37)->CalcAll(nullptr, false, true, false, false);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  std::unique_ptr<TTestWindow> window;
};

// 2018 scale between 13 000 and 85 528 zł of tax base: 18 % less the
// tax-reducing amount of 556,02 zł.
void ExpectReturnResults(TFormulData* pit37) {
  // A fatal check leaves this helper alone; the test that called it goes on.
  ASSERT_NE(pit37, nullptr);
  auto cur = [&](const char* s) {
    return pit37->GetField_(QString::fromLatin1(s), {})->AsCurrency();
  };
  EXPECT_EQ(cur("35"), Zl(20000));    // revenue from employment as typed
  EXPECT_EQ(cur("101"), Zl(1000));    // interest relief from PIT/D
  EXPECT_EQ(cur("102"), Zl(19000));   // 20 000 − 1 000
  EXPECT_EQ(cur("105"), Gr(286398));  // 19 000 × 18 % = 3 420,00 − 556,02 = 2 863,98
  EXPECT_EQ(cur("113"), Zl(2864));    // due in whole złoty
}

TEST_F(DocumentFile, ASetSavedAndOpenedAgainHasItsValuesAndResults) {
  MakeReturn();
  ExpectReturnResults(window->BySymbol(QStringLiteral("PIT37_25")));
  const QString file = Path(QStringLiteral("zeznanie") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  EXPECT_FALSE(window->modified);
  // A real save clears the mark of each form as well as that of the window.
  for (TFormulData* f : window->AllForms()) EXPECT_FALSE(f->Changed());
  EXPECT_TRUE(dialogs->ShownBoxes().empty());

  // The blocks: one per form, the file information only in the first.
  auto container = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), false);
  QStringList symbols;
  int fileInfos = 0;
  while (!container->Eof()) {
    vaxo::TStringList lines;
    // Each LoadBlock moves on to the next block, so the loop visits the blocks in file order until
    // Eof().
    container->LoadBlock(lines);
    EXPECT_EQ(container->Err(), 0);
    EXPECT_TRUE(container->InfoBlock().isCompress);
    symbols << QString::fromStdString(lines.Values("ProjectSymbol"));
    EXPECT_EQ(lines.Values("DedicationId"), "VAXO2018NG_2_0");
    EXPECT_EQ(QString::fromStdString(lines.Values("DedicationName")),
              QStringLiteral(u"VAXO2018NG wersja późniejsza od 1.0.0.0"));
    if (lines.IndexOf("[FileInfo]") >= 0) ++fileInfos;
  }
  EXPECT_EQ(symbols, (QStringList{"PIT37_25", "PITO_23", "PITD_27"}));
  EXPECT_EQ(fileInfos, 1);
  // The reader is closed before the same file is opened by LoadData.
  container.reset();

  // Closed, and opened in a new return.
  NewSet();
  ASSERT_EQ(window->Count(), 0);
  // Cleared so that the name checked after loading must have come from LoadData.
  window->fileName.clear();
  ASSERT_TRUE(doc.LoadData(file, false, nullptr, false, true, true, false));
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  ASSERT_EQ(window->Count(), 3);
  EXPECT_EQ(window->fileName, file);
  EXPECT_FALSE(window->modified);
  TFormulData* pit37 = window->BySymbol(QStringLiteral("PIT37_25"));
  TFormulData* pito = window->BySymbol(QStringLiteral("PITO_23"));
  TFormulData* pitd = window->BySymbol(QStringLiteral("PITD_27"));
  ASSERT_TRUE(pit37 && pito && pitd);
  EXPECT_EQ(pito->AliasSymbol(), QStringLiteral("PITO_Z1"));
  EXPECT_EQ(pitd->AliasSymbol(), QStringLiteral("PITD"));
  // Fatal, because the next check takes the first main form without looking whether there is one.
  ASSERT_EQ(pitd->MainDataCount(), 1);
  EXPECT_EQ(pitd->MainData(0), pit37);
  EXPECT_EQ(F(pito, "5")->ValueText(), QStringLiteral("KOWALSKI"));
  EXPECT_EQ(F(pito, "6")->ValueText(), QStringLiteral("JAN"));
  EXPECT_EQ(F(pitd, "10")->AsCurrency(), Zl(1000));
  // The library's return was made anew from the file alone.
  window->Calc(pit37)->CalcAll(nullptr, false, true, false, false);
  ExpectReturnResults(pit37);
  // The project came by the symbol and the bare name the file recorded.
  EXPECT_NE(std::find(window->log.begin(), window->log.end(),
                      QStringLiteral("project PITD_27 PITD_27.PXDEF")),
            window->log.end());
}

TEST_F(DocumentFile, TheTextFormOfASetLoadsTheSameForms) {
  MakeReturn();
  QStringList text;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(&text, false, false, false, true));
  // Kept marks: the list is a snapshot, not a save.
  EXPECT_TRUE(window->modified);
  // One pair of markers for each form: PIT-37, PIT/O and PIT/D.
  EXPECT_EQ(text.count(QStringLiteral("[BEGINDATA]")), 3);
  EXPECT_EQ(text.count(QStringLiteral("[ENDDATA]")), 3);
  EXPECT_EQ(text.first(), QStringLiteral("[BEGINDATA]"));
  EXPECT_EQ(text.at(1), QStringLiteral("[FileInfo]"));
  EXPECT_EQ(text.at(2), QStringLiteral("UseSymbols=PIT37_25"));

  NewSet();
  ASSERT_TRUE(doc.LoadData(QString(), false, &text, false, true, true, false));
  ASSERT_EQ(window->Count(), 3);
  // Loading uses up the list it is given, so the text cannot be loaded a second time and the next
  // part saves it anew.
  EXPECT_TRUE(text.isEmpty());
  window->Calc(window->Form(0))->CalcAll(nullptr, false, true, false, false);
  ExpectReturnResults(window->BySymbol(QStringLiteral("PIT37_25")));

  // The same lines as one comma list per line.
  QStringList again;
  ASSERT_TRUE(doc.SaveData(&again, false, false, false, false));
  QStringList comma;
  int from = 0;
  for (int i = 0; i < again.size(); ++i)
    if (again[i] == QLatin1String("[ENDDATA]")) {
      comma << ToCommaText(again.mid(from, i - from + 1));
      from = i + 1;
    }
  NewSet();
  // The true after the list says that each string is a whole block in comma form, not a single
  // line.
  ASSERT_TRUE(doc.LoadData(QString(), false, &comma, true, true, true, false));
  EXPECT_EQ(window->Count(), 3);
}

// A file edited by hand (or damaged) may name each of two forms the main form
// of the other. Joined as it says, every walk up to the main return would go
// round for ever; the file is refused instead.
TEST_F(DocumentFile, MainFormsThatFormACycleAreRefused) {
  MakeReturn();
  QStringList text;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(&text, false, false, false, false));
  const QString pit37Id = window->BySymbol(QStringLiteral("PIT37_25"))->ID();
  const QString pitdId = window->BySymbol(QStringLiteral("PITD_27"))->ID();
  // PIT-37 becomes an annex of its own PIT/D: PIT-37 -> PIT/D -> PIT-37.
  const qsizetype at = text.indexOf(QStringLiteral("ID=") + pit37Id);
  ASSERT_GE(at, 0);
  // Put straight after the id, the line falls inside the PIT-37 block, where the main ids of a
  // form are read.
  text.insert(at + 1, QStringLiteral("MDID1=") + pitdId);

  NewSet();
  // Boxes recorded so far are dropped, so that the count below speaks for this load alone.
  dialogs->Clear();
  EXPECT_FALSE(doc.LoadData(QString(), false, &text, false, true, true, false));
  // Forms already created during the load have been removed again; a refused set leaves none
  // behind.
  EXPECT_EQ(window->Count(), 0);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Dokumenty nie mogą zostać wczytane ponieważ formularz jest "
                           u"załącznikiem samego siebie!"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONWARNING);
}

// A PIT/O whose saved main id is its own: the joining passes over it, so
// it opens as an annex without its return and is calculated as one, as the
// program opens a PIT/O saved alone.
TEST_F(DocumentFile, AFormNamingItselfItsMainFormOpensAsAnAnnexOfNoReturn) {
  // The same id is used for the form and for its main form, which is the whole point of the text
  // below.
  const QString id = QStringLiteral("{A0000001-0000-0000-0000-000000000001}");
  QStringList text = {QStringLiteral("[BEGINDATA]"),
                      QStringLiteral("[Files]"),
                      QStringLiteral("ProjectSymbol=PITO_23"),
                      QStringLiteral("ProjectFileName=PITO_23.PXDEF"),
                      QStringLiteral("[PARAM]"),
                      QStringLiteral("ID=") + id,
                      QStringLiteral("MDID1=") + id,
                      QStringLiteral("alias=PITO_Z1"),
                      QStringLiteral("[FormulData]"),
                      QStringLiteral("1=44051401458"),
                      QStringLiteral(u"5=Żółtowski"),
                      QStringLiteral(u"6=Łukasz"),
                      QStringLiteral("[ENDDATA]")};
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.LoadData(QString(), false, &text, false, true, true, false));
  ASSERT_EQ(window->Count(), 1);
  TFormulData* pito = window->Form(0);
  EXPECT_EQ(pito->MainDataCount(), 0);
  EXPECT_EQ(F(pito, "5")->ValueText(), QStringLiteral(u"Żółtowski"));
  EXPECT_EQ(F(pito, "6")->ValueText(), QStringLiteral(u"Łukasz"));
  // The calculation behind the window's pointer has to be the library's own kind for ParentCalc to
  // be asked.
  auto* calc = dynamic_cast<TPolaFormulVaxoCalc*>(window->Calc(pito));
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->ParentCalc(), nullptr);
  // Saved again, it names the main forms it has: none.
  QStringList again;
  ASSERT_TRUE(doc.SaveData(&again, false, false, false, false));
  EXPECT_TRUE(again.contains(QStringLiteral("ID=") + id));
  // The line is written from the links that exist, not from the id that was read, so it does not
  // come back.
  EXPECT_FALSE(again.contains(QStringLiteral("MDID1=") + id));
}

// Hidden forms follow the shown ones; every form once.
TEST_F(DocumentFile, TheShownFormsComeFirstInTabOrder) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  TFormulData* pito = window->Attach(QStringLiteral("PITO_23"), QStringLiteral("PITO_Z1"), pit37);
  TFormulData* pitd = window->Attach(QStringLiteral("PITD_27"), QStringLiteral("PITD"), pit37);
  // The first list is what the tabs show, the second holds the whole set. PIT/D and PIT-37 keep
  // their tab order and the PIT/O, which no tab shows, follows.
  EXPECT_EQ(DocumentBlockOrder({pitd, pit37}, {pit37, pito, pitd}),
            (std::vector<TFormulData*>{pitd, pit37, pito}));
  window->shownOnTabs = false;
  // The PIT/O is left out and the order is turned round against creation, so the file order must
  // follow the tabs.
  window->hiddenOrder = {pitd, pit37};
  QStringList text;
  ASSERT_TRUE(TDocumentFile(*window).SaveData(&text, false, false, false, false));
  QStringList symbols;
  // "ProjectSymbol=" has 14 characters, so mid(14) is the symbol itself.
  for (const QString& line : text)
    if (line.startsWith(QLatin1String("ProjectSymbol="))) symbols << line.mid(14);
  EXPECT_EQ(symbols, (QStringList{"PITD_27", "PIT37_25", "PITO_23"}));
  EXPECT_EQ(text.count(QStringLiteral("[FileInfo]")), 1);
  // The file information names the form of the first block, which is now PIT/D and no longer
  // PIT-37.
  EXPECT_EQ(text.at(2), QStringLiteral("UseSymbols=PITD_27"));
}

TEST_F(DocumentFile, ExtraBlocksGoFirstAndComeBackInOrderBeforeAnyForm) {
  window->Open(QStringLiteral("PIT37_25"));
  window->extraOut = {{QStringLiteral("alpha"), QByteArray("one")},
                      {QStringLiteral("beta"), QByteArray("two")}};
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  {
    auto container = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), false);
    std::vector<std::string> ids;
    while (!container->Eof()) {
      std::string data;
      ids.push_back(container->LoadBlock(data));
      // The id was added just before, so sizes 1 and 2 stand for the two extra blocks, which are
      // binary, and size 3 for the form, which is not.
      EXPECT_EQ(container->InfoBlock().IsBin, ids.size() <= 2) << ids.back();
    }
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], "#000_alpha");
    EXPECT_EQ(ids[1], "#001_beta");
  }
  window->RemoveFormuls();
  // The log is emptied so that its first entries are those of the load: both extra blocks must
  // arrive before a form is made.
  window->log.clear();
  ASSERT_TRUE(doc.LoadData(file, false, nullptr, false, true, false, false));
  ASSERT_GE(window->log.size(), 3u);
  EXPECT_EQ(window->log[0], QStringLiteral("set 0 alpha one"));
  EXPECT_EQ(window->log[1], QStringLiteral("set 1 beta two"));
  EXPECT_EQ(window->log[2], QStringLiteral("new form"));
  EXPECT_EQ(window->log.back(), QStringLiteral("after load"));

  // A file of extra blocks alone: no form, no message, loaded.
  window->RemoveFormuls();
  window->log.clear();
  {
    auto container =
        vaxo::TK3VFile::Create(QFile::encodeName(Path("extra.VAXO2018NG")).toStdString(), true);
    // The bytes, the binary flag and an id in the "#000_name" pattern make this an extra block;
    // the file gets no form block at all.
    container->AddBlock(std::string_view("x"), true, {}, true, "#000_only");
    container->Flush();
  }
  EXPECT_TRUE(doc.LoadData(Path("extra.VAXO2018NG"), false, nullptr, false, true, false, false));
  EXPECT_EQ(window->Count(), 0);
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  EXPECT_EQ(window->log.front(), QStringLiteral("set 0 only x"));
}

TEST_F(DocumentFile, SavingTwiceKeepsOneBackupOfTheStateBefore) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  Type(pit37, "35", Zl(100));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  // The first save found no earlier file, so there was nothing to back up.
  EXPECT_FALSE(QFile::exists(DocumentBackupFileName(file)));
  const QByteArray first = ReadAll(file);
  Type(pit37, "35", Zl(200));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  const QByteArray second = ReadAll(file);
  EXPECT_NE(first, second);
  // The backup holds the bytes from before the second save, under the same name with the other
  // extension.
  EXPECT_EQ(ReadAll(Path(QStringLiteral("z.~VAXO2018NG"))), first);
  // Nothing else is left in the folder: no temporary file, one backup.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  // With the backup switched off the backup stays as it was.
  doc.BackupR3E = false;
  Type(pit37, "35", Zl(300));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  // The backup still has the first state and not the second, although the file has been through a
  // third save.
  EXPECT_EQ(ReadAll(Path(QStringLiteral("z.~VAXO2018NG"))), first);
}

// The backup's extension is one byte longer than the document's, so merely exchanging the two
// would give a name of 256 bytes, one too many. The name has to be shortened, and still be told
// apart from that of a similar document.
TEST_F(DocumentFile, ANameAsLongAsTheSystemAllowsIsSavedAgainWithItsBackup) {
  // 255 bytes: 121 two-byte letters (242), "ab" (2) and ".VAXO2018NG" (11).
  QString name;
  for (int i = 0; i < 121; ++i) name += QStringLiteral("ż");
  name += QStringLiteral("ab");
  const QString file = Path(name + DocumentExtension());
  // The limit counts encoded bytes: the name has 134 characters but takes 255 bytes.
  ASSERT_EQ(QFile::encodeName(QFileInfo(file).fileName()).size(), 255);
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  window->fileName = file;
  TDocumentFile doc(*window);
  // Empty in the first round, when no backup exists yet to compare.
  QByteArray saved;
  for (const int zl : {100, 200, 300}) {
    Type(pit37, "35", Zl(zl));
    ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false)) << zl;
    EXPECT_TRUE(dialogs->ShownBoxes().empty()) << zl;
    const QString backup = DocumentBackupFileName(file);
    EXPECT_LE(QFile::encodeName(QFileInfo(backup).fileName()).size(), 255);
    EXPECT_TRUE(backup.endsWith(DocumentBackupExtension()));
    // The backup holds what the file held before this save.
    if (!saved.isEmpty()) {
      EXPECT_EQ(ReadAll(backup), saved) << zl;
    }
    saved = ReadAll(file);
  }
  // Another long name that differs only in its last letter keeps a backup
  // of its own.
  QString other = name;
  other.back() = u'c';
  // "…ab" and "…ac" differ at the very end, the part a simple cut would lose, so two documents
  // would then share one backup.
  EXPECT_NE(DocumentBackupFileName(Path(other + DocumentExtension())),
            DocumentBackupFileName(file));
  // After three saves there are the document and a single backup, so the shortened name came out
  // the same each time.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A disk that fills up during a save: the process may write files no larger
// than the limit.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that the save has to deal with.
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowering the soft limit alone keeps the hard one, up to which an ordinary process may raise
    // it again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  // A copy would restore the saved state a second time and lift the limit too early.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = nullptr;
};

TEST_F(DocumentFile, AnInterruptedSaveLeavesTheFileTheBackupAndTheMarks) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  const QString backup = DocumentBackupFileName(file);
  window->fileName = file;
  TDocumentFile doc(*window);
  Type(pit37, "35", Zl(100));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  const QByteArray first = ReadAll(file);
  Type(pit37, "35", Zl(200));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  const QByteArray second = ReadAll(file);
  // The starting point for both cases: the file holds the second state and the backup the first.
  ASSERT_EQ(ReadAll(backup), first);

  // The next save carries a block of 64 KiB that does not compress, so the
  // new file is far larger than the old one.
  QByteArray noise(64 * 1024, '\0');
  // A small shift-and-xor generator with a fixed, non-zero start gives the same noise in every
  // run; from zero it would produce zeros for ever.
  std::uint32_t x = 2463534242u;
  for (char& c : noise) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  window->extraOut = {{QStringLiteral("noise"), noise}};
  // The limits are taken from the size of the saved file. With 1024 bytes to spare the copy for
  // the backup fits and the 64 KiB block does not; with half the size even the copy fails.
  const struct {
    const char* what;
    rlim_t limit;
    // When the copy succeeds, the backup already holds the second state at the moment the write
    // fails; otherwise it keeps the first.
    QByteArray backupAfter;
    QString says;  // the return the user saved comes first
  } cases[] = {
      // The backup fits, the new file does not.
      {"while writing the file", static_cast<rlim_t>(second.size() + 1024), second,
       QStringLiteral(u"Nie udało się zapisać pliku \"%1\" - poprzednia zawartość pliku "
                      u"pozostała bez zmian !")
           .arg(file)},
      // Not even the backup fits: the previous backup stays.
      {"while writing the backup", static_cast<rlim_t>(second.size() / 2), first,
       QStringLiteral(u"Nie udało się zapisać pliku \"%1\" - poprzednia zawartość pliku "
                      u"pozostała bez zmian !\nNie udało się utworzyć kopii zapasowej \"%2\".")
           .arg(file, backup)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The backup of the previous round is put back.
    ASSERT_TRUE(QFile::remove(backup));
    {
      QFile b(backup);
      ASSERT_TRUE(b.open(QIODevice::WriteOnly));
      b.write(first);
    }
    dialogs->Clear();
    Type(pit37, "35", Zl(300));
    // Starts as true, so the false checked below must be the answer of SaveData.
    bool saved = true;
    {
      // The limit ends with this block, so the checks and any output of the test run without it.
      TFileSizeLimit full(c.limit);
      saved = doc.SaveData(nullptr, false, false, false, false);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(file), second);
    EXPECT_EQ(ReadAll(backup), c.backupAfter);
    EXPECT_TRUE(window->modified);
    // The form's own mark counts as well as the window's: cleared after a failed save, the change
    // could be lost without a question.
    EXPECT_TRUE(pit37->Changed());
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    const auto& box = dialogs->ShownBoxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("UWAGA!"));
    EXPECT_EQ(box.flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(box.text, c.says);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }
  // With room again the save goes through.
  EXPECT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  EXPECT_FALSE(window->modified);
}

TEST_F(DocumentFile, AWriteProtectedFileIsRefusedWithAMessage) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  Type(pit37, "35", Zl(100));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  const QByteArray before = ReadAll(file);
  // Protected after a good save, so there is content on disk that the refused save must leave
  // alone.
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
  Type(pit37, "35", Zl(200));
  EXPECT_FALSE(doc.SaveData(nullptr, false, false, false, false));
  // Write access is given back before the checks, whatever they find.
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_TRUE(window->modified);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Plik istniejący na dysku jest zabezpieczony przed zapisem lub "
                           u"używany przez inną aplikację.\nUsuń zabezpieczenie i ponów zapis lub "
                           u"zapisz dane do pliku o innej nazwie."));
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
  // One entry from the first save: OnAfterSave is not reported for the refused one.
  EXPECT_EQ(std::count(window->log.begin(), window->log.end(), QStringLiteral("saved")), 1);
}

TEST_F(DocumentFile, ADamagedFileIsRefusedWithTheContainersMessageAndNothingChanges) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  Type(pit37, "35", Zl(100));
  const QString good = Path(QStringLiteral("good") + DocumentExtension());
  window->fileName = good;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  Type(pit37, "35", Zl(200));
  // The file has the amount 100 while the open form has 200, so a reload or a stray save would
  // show in one of the two.
  const QByteArray whole = ReadAll(good);

  // Cut short: no end marker.
  const QString cut = Path(QStringLiteral("cut") + DocumentExtension());
  {
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Dropping the last 10 bytes leaves the blocks at the front intact and damages the end of the
    // file alone.
    f.write(whole.left(whole.size() - 10));
  }
  QString expected;
  // The expected text is taken from the container by opening the same file directly, so the test
  // follows its wording and does not repeat it.
  try {
    vaxo::TK3VFile::Create(QFile::encodeName(cut).toStdString(), false);
  } catch (const vaxo::Exception& e) {
    expected = QString::fromStdString(e.what());
  }
  // Were no exception thrown, the text would be empty and the comparison below would prove
  // nothing.
  ASSERT_FALSE(expected.isEmpty());
  const QByteArray cutBytes = ReadAll(cut);
  EXPECT_FALSE(doc.LoadData(cut, false, nullptr, false, true, false, false));
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text, expected);
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
  // The open return stays, unsaved; neither file was written.
  ASSERT_EQ(window->Count(), 1);
  EXPECT_EQ(window->Form(0), pit37);
  EXPECT_EQ(F(pit37, "35")->AsCurrency(), Zl(200));
  EXPECT_TRUE(window->modified);
  EXPECT_EQ(window->fileName, good);
  EXPECT_EQ(ReadAll(cut), cutBytes);
  EXPECT_EQ(ReadAll(good), whole);
  // The host is told that loading has ended even when the load was refused.
  EXPECT_EQ(window->log.back(), QStringLiteral("after load"));

  // Not a container at all, and a missing file.
  dialogs->Clear();
  const QString text = Path(QStringLiteral("text.txt"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("zwykly tekst\r\n");
  }
  // Two refusals in a row: the first box must name the text file, the second the file that is not
  // there.
  EXPECT_FALSE(doc.LoadData(text, false, nullptr, false, true, false, false));
  EXPECT_FALSE(doc.LoadData(Path("none.VAXO2018NG"), false, nullptr, false, true, false, false));
  ASSERT_EQ(dialogs->ShownBoxes().size(), 2u);
  EXPECT_TRUE(dialogs->ShownBoxes()[0].text.contains(text));
  EXPECT_EQ(dialogs->ShownBoxes()[1].text,
            QStringLiteral(u"Nie znalazłem pliku: ") + Path("none.VAXO2018NG") + u' ');
  EXPECT_EQ(window->Count(), 1);
}

// Files far beyond what the program writes: a few kilobytes of repeated
// compressed forms once took gigabytes and minutes to open. They are
// refused, naming the file and the limit, and the open return stays as it
// was.
TEST_F(DocumentFile, AFileBeyondWhatTheProgramWritesIsRefusedAndNothingChanges) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  Type(pit37, "35", Zl(300));
  const QString own = Path(QStringLiteral(u"własny") + DocumentExtension());
  window->fileName = own;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  vaxo::TStringList form;
  // The form's lines are read back from a real save, so the oversized files differ from good ones
  // in amount alone. The container is a temporary and is closed at the end of the statement.
  vaxo::TK3VFile::Create(QFile::encodeName(own).toStdString(), false)->LoadBlock(form);
  ASSERT_GT(form.Count(), 0);

  // Writes the same lines as a number of form blocks and returns the path, so a case can be built
  // inside the table below.
  const auto write = [&](const QString& name, int blocks, const vaxo::TStringList& lines) {
    const QString file = Path(name);
    auto out = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), true);
    out->SetNoSave(false);
    for (int i = 0; i < blocks; ++i) out->AddBlock(lines, true, {}, false);
    out->Flush();
    return file;
  };
  vaxo::TStringList padded;
  padded.AddStrings(form);
  // 15 << 20 is 15 728 640 bytes of one letter. It compresses to very little, so the file stays
  // small while its unpacked size counts against the limit.
  padded.Add(std::string(15 << 20, 'x'));  // 15 MiB more in one line
  const struct {
    QString file;
    QString says;
  } cases[] = {
      {write(QStringLiteral(u"dwieście jeden.VAXO2018NG"), 201, form),
       QStringLiteral(u"Plik %1 zawiera więcej niż 200 formularzy - tylu program nie zapisuje, "
                      u"plik nie zostanie wczytany.")},
      // 5 × 15 MiB = 75 MiB, past the 64 MiB the file may hold
      {write(QStringLiteral(u"rozdęty.VAXO2018NG"), 5, padded),
       QStringLiteral(u"Dane w pliku \"%1\" po rozpakowaniu przekraczają 64 MB - program nie "
                      u"zapisuje tak dużych plików, plik nie zostanie wczytany !")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    dialogs->Clear();
    EXPECT_FALSE(doc.LoadData(c.file, false, nullptr, false, true, true, false));
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs->ShownBoxes()[0].text, c.says.arg(c.file));
    EXPECT_EQ(dialogs->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
    // The return opened before must still be there, the same object with its amount and its file
    // name.
    ASSERT_EQ(window->Count(), 1);
    EXPECT_EQ(window->Form(0), pit37);
    EXPECT_EQ(F(pit37, "35")->AsCurrency(), Zl(300));
    EXPECT_EQ(window->fileName, own);
  }
  // Every block counts: the host's extra blocks ahead of one form, 200 in
  // all, still open; one more is refused.
  for (const int extras : {200, 199}) {
    const QString file = Path(QStringLiteral(u"bloki %1.VAXO2018NG").arg(extras));
    {
      auto out = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), true);
      out->SetNoSave(false);
      // The number is padded to three digits, as the block ids need: 7 gives "#007_notatka".
      for (int i = 0; i < extras; ++i)
        out->AddBlock(std::string("dane"), true, {}, true,
                      QStringLiteral("#%1_notatka").arg(i, 3, 10, QLatin1Char('0')).toStdString());
      out->AddBlock(form, true, {}, false);
      out->Flush();
    }
    dialogs->Clear();
    const bool opened = doc.LoadData(file, false, nullptr, false, true, true, false);
    EXPECT_EQ(opened, extras == 199) << extras;
    if (!opened) {
      ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
      // The message is the one for too many forms, although 200 of the 201 blocks are extras.
      EXPECT_EQ(dialogs->ShownBoxes()[0].text, cases[0].says.arg(file));
      EXPECT_EQ(window->Form(0), pit37);
    } else {
      EXPECT_TRUE(dialogs->ShownBoxes().empty());
      EXPECT_EQ(window->Count(), 1);
      EXPECT_EQ(window->fileName, file);
    }
  }
}

TEST_F(DocumentFile, ABlockWithAWrongChecksumLoadsWithTheDamageShown) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  Type(pit37, "35", Zl(100));
  // Stored without compression, so that the amount can be found and altered in the bytes of the
  // file.
  GetApliParams()->SetParam(QStringLiteral("NOZIP"), true);
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  // The parameter store is shared by the process, so the switch is turned off again straight after
  // the save.
  GetApliParams()->SetParam(QStringLiteral("NOZIP"), false);
  QByteArray bytes = ReadAll(file);
  // The typed amount, stored as text, changed by hand.
  const qsizetype line = bytes.indexOf("\n35=");
  ASSERT_GE(line, 0);
  const qsizetype at = bytes.indexOf("100", line);
  ASSERT_GT(at, line);
  // The value begins 4 bytes after the line break, behind "35=". A match before offset 8 therefore
  // belongs to this line and not to a later one.
  ASSERT_LT(at, line + 8);
  // One digit for another turns 100 into 900: the length stays right and the checksum no longer
  // fits.
  bytes[at] = '9';
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  NewSet();
  // The load succeeds in spite of the damage, which is reported through the form's error list and
  // not by refusing the file.
  ASSERT_TRUE(doc.LoadData(file, false, nullptr, false, true, false, false));
  ASSERT_EQ(window->Count(), 1);
  const TErrorList& errors = window->Form(0)->Err();
  bool shown = false;
  for (int i = 0; i < errors.Count(); ++i)
    shown = shown ||
            errors.GetErrorText(i) == QStringLiteral(
                                          u"W odczytanych danych dokumentu stwierdzono uszkodzenia "
                                          u"lub celowe zmiany!");
  EXPECT_TRUE(shown);
}

TEST_F(DocumentFile, AFileOfAnotherProgramIsRefused) {
  const struct {
    const char* id;
    // A null text marks the case that must open; otherwise it is the message, with %1 for the
    // path.
    const char* expected;
  } cases[] = {
      {"VAXO2018NG", nullptr},
      {"VAXO2017NG_2_0",
       "Dane z pliku %1 są przeznaczone dla programu \"Inny\". \n\nAby otworzyć plik uruchom "
       "program \"Inny\"."},
      {"",
       "Dane z pliku %1 nie są przeznaczone dla programu \"VAXO2018NG wersja późniejsza od "
       "1.0.0.0\"!"},
  };
  TDocumentFile doc(*window);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    dialogs->Clear();
    // Each round starts without forms, so the count after the load tells whether this file brought
    // one.
    window->RemoveFormuls();
    const QString file = Path(QStringLiteral("d") + DocumentExtension());
    {
      auto container = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), true);
      vaxo::TStringList lines;
      for (const char* l : {"[Files]", "ProjectSymbol=PIT37_25", "ProjectFileName=PIT37_25.PXDEF"})
        lines.Add(l);
      // The id comes from the case while the program's name is the same in each round, so the
      // choice of message depends on the id.
      lines.Add(std::string("DedicationId=") + c.id);
      lines.Add("DedicationName=Inny");
      lines.Add("[FormulData]");
      lines.Add("35=100,00");
      container->AddBlock(lines, true, {}, false);
      container->Flush();
    }
    const bool loaded = doc.LoadData(file, false, nullptr, false, true, false, false);
    if (!c.expected) {
      EXPECT_TRUE(loaded);
      EXPECT_EQ(window->Count(), 1);
      EXPECT_TRUE(dialogs->ShownBoxes().empty());
    } else {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(window->Count(), 0);
      ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
      EXPECT_EQ(dialogs->ShownBoxes()[0].text, QString::fromUtf8(c.expected).arg(file));
    }
  }
}

TEST_F(DocumentFile, TheQuestionBeforeClosing) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  TDocumentFile doc(*window);
  // Nothing changed: no question.
  EXPECT_EQ(doc.SaveQuery(), IDNO);
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  Type(pit37, "35", Zl(100));
  // The answer is laid down before the call that shows the box.
  dialogs->Answer(IDCANCEL);
  EXPECT_FALSE(doc.CloseQuery());
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Czy zapisać zmienione dane w formularzach?"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral(u"UWAGA! Zamykanie dokumentów!"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(window->modified);
  // The print window refuses: the return stays modified.
  window->printWindowMayClose = false;
  dialogs->Answer(IDNO);
  // The user said No, yet the result is IDCANCEL: the print window is asked as well and can stop
  // the closing.
  EXPECT_EQ(doc.SaveQuery(), IDCANCEL);
  EXPECT_TRUE(window->modified);
  window->printWindowMayClose = true;
  // Yes with a save that fails (no file name, the dialog cancelled).
  dialogs->Answer(IDYES);
  // A save that did not happen counts as a cancelled closing, so the changes are not lost.
  EXPECT_EQ(doc.SaveQuery(), IDCANCEL);
  EXPECT_TRUE(window->modified);
  // No: may close.
  dialogs->Answer(IDNO);
  EXPECT_TRUE(doc.CloseQuery());
  // Declining clears the mark, so a further question about the same changes would not come up.
  EXPECT_FALSE(window->modified);
}

TEST_F(DocumentFile, SaveAsAsksForANameAndGuardsFormProjects) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  Type(pit37, "35", Zl(100));
  TDocumentFile doc(*window);
  const QString project = Path(QStringLiteral("wzor.PXDEF"));
  const QString file = Path(QStringLiteral("nowy") + DocumentExtension());
  // Builds the answer to the file dialog. The name is captured by value because the inner function
  // runs later, when choose has already returned.
  auto choose = [](const QString& name) {
    return [name](QDialog& d) {
      // A cast to a reference throws if some other dialog turns up, so a wrong one cannot be
      // answered by mistake.
      auto& fd = dynamic_cast<QFileDialog&>(d);
      EXPECT_EQ(fd.windowTitle(), QStringLiteral("Zapisz dane"));
      fd.selectFile(name);
      return int(QDialog::Accepted);
    };
  };
  // A project file: asked, refused, nothing saved.
  dialogs->AnswerDialog(choose(project));
  dialogs->Answer(IDNO);
  doc.menu_SaveAsClick();
  EXPECT_FALSE(doc.IsSaveAs);
  EXPECT_FALSE(QFile::exists(project));
  EXPECT_TRUE(window->fileName.isEmpty());
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Czy na pewno chcesz zastąpić plik wzor.PXDEF zawierający wzór "
                           u"formularza?"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  // Cancelled: name and marks unchanged.
  doc.SaveForm();
  EXPECT_TRUE(window->fileName.isEmpty());
  EXPECT_TRUE(window->modified);
  // A document name: saved.
  dialogs->AnswerDialog(choose(file));
  doc.SaveForm();
  EXPECT_EQ(window->fileName, file);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_FALSE(window->modified);
}

// Covers the file to be removed once a save under a new name has worked. It must not be the saved
// file itself in disguise, must survive a failed save, and goes after a good one.
TEST_F(DocumentFile, AFileIsDeletedAfterASaveOnlyWhenItIsAnotherFile) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  const QString old = Path(QStringLiteral("old") + DocumentExtension());
  const QString link = Path(QStringLiteral("link") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  // A symbolic link: another name that leads to the file just saved.
  ASSERT_TRUE(QFile::link(file, link));
  // The saved file under another name stays, by a link or another
  // spelling of its path.
  for (const QString& same : {link, dir.path() + QStringLiteral("/./z") + DocumentExtension()}) {
    SCOPED_TRACE(same.toStdString());
    doc.FileNameToDeleteAfterSave = same;
    Type(pit37, "35", Zl(100));
    ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The request is used up by a successful save even though nothing was deleted, so it cannot
    // strike at a later one.
    EXPECT_TRUE(doc.FileNameToDeleteAfterSave.isEmpty());
  }
  // A failed save deletes nothing.
  QFile::copy(file, old);
  doc.FileNameToDeleteAfterSave = old;
  // Taking away write access makes the save fail, as in the test of the write-protected file.
  QFile::setPermissions(file, QFileDevice::ReadOwner);
  Type(pit37, "35", Zl(200));
  EXPECT_FALSE(doc.SaveData(nullptr, false, false, false, false));
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_TRUE(QFile::exists(old));
  // Another file goes after a save that succeeded.
  doc.FileNameToDeleteAfterSave = old;
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  EXPECT_FALSE(QFile::exists(old));
}

TEST_F(DocumentFile, ASaveStartedDuringASaveReturnsAtOnce) {
  window->Open(QStringLiteral("PIT37_25"));
  window->fileName = Path(QStringLiteral("z") + DocumentExtension());
  TDocumentFile doc(*window);
  std::vector<bool> inner;
  // OnAfterSave is called while the outer save is still running, so both inner calls, to a list
  // and to the file, have to come back with false.
  window->onAfterSave = [&] {
    QStringList text;
    inner.push_back(doc.SaveData(&text, false, false, false, false));
    inner.push_back(doc.SaveData(nullptr, false, false, false, false));
  };
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));
  EXPECT_EQ(inner, (std::vector<bool>{false, false}));
  // The running mark is cleared once the outer save returns; left standing, it would block the
  // save to a list below.
  EXPECT_FALSE(doc.SaveDataTime());
  window->onAfterSave = nullptr;
  QStringList text;
  EXPECT_TRUE(doc.SaveData(&text, false, false, false, false));
}

TEST_F(DocumentFile, AddingToASetKeepsItsNameAndSelectsTheFirstNewTab) {
  window->Open(QStringLiteral("PIT37_25"));
  const QString file = Path(QStringLiteral("z") + DocumentExtension());
  window->fileName = file;
  TDocumentFile doc(*window);
  // Stored uncompressed when the command line says so.
  SetCmdLineParams({QStringLiteral("-NOZIP")});
  const bool saved = doc.SaveData(nullptr, false, false, false, false);
  FreeCmdLineParams();
  ASSERT_TRUE(saved);
  {
    auto container = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), false);
    vaxo::TStringList lines;
    container->LoadBlock(lines);
    EXPECT_FALSE(container->InfoBlock().isCompress);
  }
  const QString other = Path(QStringLiteral("inny") + DocumentExtension());
  window->fileName = other;
  // The form gets another id before it is saved a second time, so the two files do not hold forms
  // with one and the same id.
  window->Form(0)->SetID(QStringLiteral("INNY"));
  ASSERT_TRUE(doc.SaveData(nullptr, false, false, false, false));

  // Opened alone: its own name, the first tab, not modified.
  window->RemoveFormuls();
  ASSERT_TRUE(doc.LoadData(file, false, nullptr, false, true, false, false));
  EXPECT_EQ(window->fileName, file);
  EXPECT_EQ(window->selectedTab, 0);
  EXPECT_FALSE(window->modified);
  // Added: the set keeps its name, the new form's tab is chosen, and the
  // set is changed.
  ASSERT_TRUE(doc.LoadData(other, true, nullptr, false, true, false, false));
  EXPECT_EQ(window->Count(), 2);
  EXPECT_EQ(window->fileName, file);
  // The set had one form on tab 0, so the first one added is on tab 1.
  EXPECT_EQ(window->selectedTab, 1);
  // Unlike opening a file alone, adding one makes the set differ from the file whose name it
  // keeps.
  EXPECT_TRUE(window->modified);
}

TEST_F(DocumentFile, AFormProjectGivenAsADocumentOpensAsAProject) {
  const QString file = Path(QStringLiteral("wzor.PXDEF"));
  {
    auto container = vaxo::TK3VFile::Create(QFile::encodeName(file).toStdString(), true);
    vaxo::TStringList lines;
    // The content is a form project put into a container, not a saved return.
    lines.Add(".INF_V1");
    lines.Add("Symbol=X");
    container->AddBlock(lines, true, {}, false);
    container->Flush();
  }
  TDocumentFile doc(*window);
  EXPECT_TRUE(doc.LoadData(file, true, nullptr, false, true, false, false));
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  ASSERT_GE(window->log.size(), 2u);
  // The path and the "add" flag reach the host's project loader unchanged, and no new form was
  // logged before that.
  EXPECT_EQ(window->log[0], QStringLiteral("project file ") + file + QStringLiteral(" add"));
  EXPECT_EQ(window->log[1], QStringLiteral("after load"));
}

TEST(DocumentFileNames, ExtensionsFilterAndBlockIds) {
  EXPECT_EQ(DocumentExtension(), QStringLiteral(".VAXO2018NG"));
  EXPECT_EQ(DocumentBackupExtension(), QStringLiteral(".~VAXO2018NG"));
  EXPECT_EQ(DocumentFilter(), QStringLiteral("Zeznania PIT za 2018 r.|*.VAXO2018NG"));
  // The last extension alone is exchanged: "c.d" keeps its inner dot. In the next case the dot in
  // the folder name is not taken for one, and the backup extension is simply added.
  EXPECT_EQ(DocumentBackupFileName(QStringLiteral("/a.b/c.d.VAXO2018NG")),
            QStringLiteral("/a.b/c.d.~VAXO2018NG"));
  EXPECT_EQ(DocumentBackupFileName(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c.~VAXO2018NG"));
  EXPECT_EQ(ExtraBlockId(7, QStringLiteral("Uwagi")), QStringLiteral("#007_Uwagi"));
  int index = -1;
  QString name;
  // The first underscore ends the number and later ones belong to the name, so "Uwagi_2" comes
  // back whole.
  EXPECT_TRUE(ParseExtraBlockId(QStringLiteral("#012_Uwagi_2"), index, name));
  EXPECT_EQ(index, 12);
  EXPECT_EQ(name, QStringLiteral("Uwagi_2"));
  // In turn: two digits where three are needed, a letter among the digits, no "#" in front, no
  // underscore after the number, and nothing at all.
  for (const char* id : {"#12_x", "#0a1_x", "X000_x", "#000x", ""})
    EXPECT_FALSE(ParseExtraBlockId(QString::fromLatin1(id), index, name)) << id;
}

}  // namespace document_file_test
}  // namespace app
