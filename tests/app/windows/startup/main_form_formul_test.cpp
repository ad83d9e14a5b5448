// The program's start-up through its hidden owner: the windows and forms that
// each form of the command line opens (a saved return loaded once, form
// projects, further windows), the text exchange of a set without a window,
// a failed text write reported, a hostile or cut form definition reported in
// one message box, the window captions and their numbers, the
// window's keys, and the program ending with its last document window. With
// the calculation library, as the program runs.
#include "app/windows/startup/main_form_formul.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/startup/form_window.h"
#include "shared/document_container.h"
#include "shared/registry.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace main_form_formul_test {

using generated_forms::FindGenerated;
using generated_forms::FormsDir;

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }

int FindProject(const char* name, const char* kind, const void** data, std::size_t* size) {
  QString n = QString::fromLatin1(name);
  if (!n.endsWith(QStringLiteral("_PXDEF"), Qt::CaseInsensitive)) return 0;
  n = n.chopped(6) + QStringLiteral(".PXDEF");
  return FindGenerated(n.toLatin1().constData(), kind, data, size);
}

// A document window that opens a named file through the frame's open
// command, as the main window does, and counts what its frame loads.
class TTestFormWindow : public TForm_FormWindow {
 public:
  TTestFormWindow() {
    FormulWindowFrame->SetProjectResources(&FindProject);
    FormulWindowFrame->OnBeforeLoadData = [this](TFrame_FormulWindow&, bool&) { ++Loads; };
  }
  void LoadFormul(const QString& AFileName) override {
    FormulWindowFrame->OpenDoc(AFileName, false, nullptr, false, true, false, false);
  }
  int Loads = 0;
};

QStringList Symbols(const TForm_FormWindow* w) {
  QStringList s;
  for (TFormulData* d : w->FormulWindowFrame->Formuls()) s << d->ProjectSymbol();
  return s;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StartupTest : public controls_test::ControlsTest {
 protected:
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ControlsTest::SetUp();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("program")));
    FormWindowClass() = [] { return std::make_unique<TTestFormWindow>(); };
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    QObject::connect(owner.get(), &TForm_MainFormFormul::ProgramEnds, [this] { ++ends; });
  }
  void TearDown() override {
    owner.reset();
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    ControlsTest::TearDown();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Runs what the start-up posted: the deferred opens, then the windows'
  // own refreshes.
  static void Drive() {
    for (int i = 0; i < 3; ++i)
      QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
  }
  static std::vector<TTestFormWindow*> Windows() {
    std::vector<TTestFormWindow*> list;
    for (TForm_FormWindow* w : TForm_FormWindow::WindowBases())
      list.push_back(static_cast<TTestFormWindow*>(w));
    return list;
  }
  // A project file of the program, copied beside the tests' documents.
  QString ProjectFile(const QString& stem) const {
    const QString path = Path(stem + QStringLiteral(".PXDEF"));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(FormsDir().filePath(stem + QStringLiteral(".PXDEF")), path));
    return path;
  }
  // A PIT-37 with revenue 10 000,00, costs 1 335,00 and the surname typed,
  // not calculated: as a saved return (`file`) or as its text form.
  void MakeReturn(const QString& file, QStringList* text) {
    TFrame_FormulWindow frame;
    frame.SetProjectResources(&FindProject);
    TFormulData* pit = frame.LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr,
                                         false, false, false);
    ASSERT_NE(pit, nullptr);
    pit->GetField_(QStringLiteral("35"), QString())->SetAsCurrency(Zl(10000));
    pit->GetField_(QStringLiteral("1036"), QString())->SetAsCurrency(Zl(1335));
    pit->GetField_(QStringLiteral("11"), QString())->SetValue(QStringLiteral("ŻÓŁTOWSKA"));
    if (text != nullptr) {
      ASSERT_TRUE(frame.SaveData(text, true, true, false, false));
      return;
    }
    frame.FormulData1().SetClipboard(QStringLiteral("DataFileName"), file);
    ASSERT_TRUE(frame.SaveData(nullptr, false, false, false, false));
    ASSERT_TRUE(QFile::exists(file));
  }
  static Currency Value(TForm_FormWindow* w, const char* symbol) {
    for (TFormulData* d : w->FormulWindowFrame->Formuls())
      if (TFormulField* f = d->GetField_(QString::fromLatin1(symbol), QString()))
        return f->AsCurrency();
    ADD_FAILURE() << symbol;
    return -1;
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
  std::unique_ptr<TForm_MainFormFormul> owner;
  int ends = 0;
};

TEST_F(StartupTest, EachFormOfTheCommandLineOpensItsWindowsAndForms) {
  const QString doc = Path(QStringLiteral("zeznanie.VAXO2018NG"));
  MakeReturn(doc, nullptr);
  const QString pit37 = ProjectFile(QStringLiteral("PIT37_25"));
  const QString pitd = ProjectFile(QStringLiteral("PITD_27"));
  const QString missing = Path(QStringLiteral("brak.VAXO2018NG"));
  const struct {
    const char* what;
    QStringList args;
    // Per window in creation order: the forms and how often a document was
    // loaded into it.
    std::vector<QStringList> forms;
    std::vector<int> loads;
  } cases[] = {
      {"no arguments: one empty window", {}, {{}}, {0}},
      {"a missing file sets no mark: the next is the document, loaded once",
       {missing, doc},
       {{"PIT37_25"}},
       {1}},
      {"a second bare path is a project for the first window; the walk ends there",
       {doc, pitd, pit37},
       {{"PITD_27"}},
       {1}},
      {"a project, then a saved return in a new window",
       {"-F=" + pit37, "-D=" + doc},
       {{"PIT37_25"}, {"PIT37_25"}},
       {0, 1}},
      {"a project in a new window beside the empty first one",
       {"-FN=" + pitd},
       {{}, {"PITD_27"}},
       {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    owner.reset();  // the windows of the case before go with their owner
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    owner->FormCreate(c.args);
    Drive();
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), c.forms.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
      EXPECT_EQ(Symbols(windows[i]), c.forms[i]) << i;
      EXPECT_EQ(windows[i]->Loads, c.loads[i]) << i;
      EXPECT_TRUE(windows[i]->isVisible()) << i;
    }
    EXPECT_FALSE(owner->Terminated());
    EXPECT_TRUE(dialogs_->ShownBoxes().empty());
    dialogs_->Clear();
  }
  EXPECT_EQ(ends, 0);
}

// The definition block of a generated form project; empty when it has none.
std::string DefinitionBlock(const QString& project) {
  QFile program(FormsDir().filePath(project));
  if (!program.open(QIODevice::ReadOnly)) return {};
  auto c = vaxo::TK3VFile::CreateInMemory(program.readAll().toStdString(), false);
  std::string block;
  for (c->First(); !c->Eof();) {
    std::string data;
    c->LoadBlock(data);
    if (data.rfind(".QRD_", 0) == 0) block = data;
  }
  return block;
}

// A definition file framed soundly around the block, as a project tool
// writes one (compressed or not).
bool WriteDefinition(const QString& path, const std::string& block, bool compressed,
                     const char* name) {
  auto container = vaxo::TK3VFile::CreateInMemory();
  container->AddBlock(block, compressed, std::string(), true, name);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const std::string image = container->Image();
  return out.write(image.data(), static_cast<qint64>(image.size())) ==
         static_cast<qint64>(image.size());
}

// A definition the user agreed to read whose position lies far beyond any
// page stops its reading: the start-up says so in one message box and goes
// on with no form and no window left half made, as the menu does.
TEST_F(StartupTest, AHostileDefinitionIsReportedOnceAndLeavesNothingHalfMade) {
  std::string block = DefinitionBlock(QStringLiteral("PITD_27.PXDEF"));
  ASSERT_FALSE(block.empty());
  block += "\r\n[POLE]\r\nNRP=9999\r\nP1.X=2147483647\r\n*\r\n";
  const QString path = Path(QStringLiteral("wrogi_ść.PXDEF"));
  ASSERT_TRUE(WriteDefinition(path, block, false, "BLOKWROG"));

  for (const QString& option : {QStringLiteral("-F="), QStringLiteral("-FN=")}) {
    SCOPED_TRACE(option.toStdString());
    owner.reset();
    dialogs_->Clear();
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    dialogs_->Answer(IDYES);  // "Czy wczytać definicję formularza z tego pliku?"
    ASSERT_NO_THROW(owner->FormCreate({option + path}));
    Drive();
    const auto& boxes = dialogs_->ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Program nie zna formularza")));
    EXPECT_EQ(boxes[1].text,
              QStringLiteral("Wartość \"2147483647\" klucza P1.X jest poza zakresem od "
                             "-100000 do 100000"));
    EXPECT_EQ(boxes[1].flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
    // One window, shown, with no form; the program goes on.
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(Symbols(Windows()[0]).isEmpty());
    EXPECT_EQ(Windows()[0]->FormulWindowFrame->TabControl->count(), 0);
    EXPECT_TRUE(Windows()[0]->isVisible());
    EXPECT_FALSE(owner->Terminated());
  }
  EXPECT_EQ(ends, 0);
}

// Whether a definition's text ends with the line that closes an element.
bool EndsWithAClosedElement(const std::string& text) {
  std::size_t end = text.find_last_not_of("\r\n \t");
  if (end == std::string::npos || text[end] != '*') return false;
  return end == 0 || text[end - 1] == '\n';
}

// A definition cut short, in a container that frames it soundly, as a
// project tool or a copy that broke off leaves it: wherever the cut falls
// inside an element, the start-up says that the definition is incomplete
// and where it breaks off, and opens no form of boxes without numbers or
// captions. The cut points are drawn from a fixed seed over the whole text.
TEST_F(StartupTest, ADefinitionCutShortIsReportedAndOpensNoForm) {
  std::string block = DefinitionBlock(QStringLiteral("PITD_27.PXDEF"));
  ASSERT_FALSE(block.empty());
  const std::size_t body = block.find('\n') + 1;
  std::mt19937 random(141);
  std::vector<std::size_t> cuts{body + (block.size() - body) / 3};  // the first third
  std::uniform_int_distribution<std::size_t> anywhere(body + 1, block.size() - 2);
  while (cuts.size() < 6) cuts.push_back(anywhere(random));
  const QString path = Path(QStringLiteral("PITD_ucięty.PXDEF"));
  for (std::size_t cut : cuts) {
    // A cut just behind an element's closing line leaves a whole, shorter
    // definition; the next byte starts an element that breaks off.
    while (EndsWithAClosedElement(block.substr(0, cut))) ++cut;
    SCOPED_TRACE(cut);
    const std::string text = block.substr(0, cut);
    ASSERT_TRUE(WriteDefinition(path, text, true, "BLOKUCIETY"));
    // The line the text breaks off in (its last line with anything on it),
    // counted from the definition's first.
    const auto last = static_cast<std::ptrdiff_t>(text.find_last_not_of("\r\n \t"));
    const QString lastLine = QString::number(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(body), text.begin() + last, '\n') +
        1);

    owner.reset();
    dialogs_->Clear();
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    dialogs_->Answer(IDYES);  // "Czy wczytać definicję formularza z tego pliku?"
    ASSERT_NO_THROW(owner->FormCreate({QStringLiteral("-F=") + path}));
    Drive();
    const auto& boxes = dialogs_->ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Program nie zna formularza")));
    EXPECT_EQ(boxes[1].text, QStringLiteral(u"Definicja formularza z pliku %1 jest niepełna: "
                                            u"urywa się w wierszu %2.")
                                 .arg(QFileInfo(path).absoluteFilePath(), lastLine));
    EXPECT_EQ(boxes[1].flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(Symbols(Windows()[0]).isEmpty());
    EXPECT_EQ(Windows()[0]->FormulWindowFrame->TabControl->count(), 0);
    EXPECT_FALSE(owner->Terminated());
  }
  EXPECT_EQ(ends, 0);
}

// A definition file chosen from the menu ("Nowy", a form of a definition
// file) whose second definition breaks off is refused whole: the message
// says where, and no form of the file stays open, not even the sound
// definition before the cut one. The same file without the cut definition
// opens.
TEST_F(StartupTest, ADefinitionFileCutShortChosenFromTheMenuLeavesNoFormOfIt) {
  const std::string block = DefinitionBlock(QStringLiteral("PITD_27.PXDEF"));
  ASSERT_FALSE(block.empty());
  std::size_t cut = block.size() / 2;
  while (EndsWithAClosedElement(block.substr(0, cut))) ++cut;
  const std::string text = block.substr(0, cut);
  const auto last = static_cast<std::ptrdiff_t>(text.find_last_not_of("\r\n \t"));
  const std::size_t body = block.find('\n') + 1;
  const QString lastLine = QString::number(
      std::count(text.begin() + static_cast<std::ptrdiff_t>(body), text.begin() + last, '\n') + 1);
  const QString path = Path(QStringLiteral("PITD_ucięty.PXDEF"));
  owner->FormCreate({});
  ASSERT_EQ(Windows().size(), 1u);
  TFrame_FormulWindow& frame = *Windows()[0]->FormulWindowFrame;
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    auto container = vaxo::TK3VFile::CreateInMemory();
    container->AddBlock(".INF_V_1.0.0#S=PITD_27##\n", true, {}, true, "INF");
    container->AddBlock(block, true, std::string(), true, "BLOKCALY");
    if (!whole) container->AddBlock(text, true, std::string(), true, "BLOKUCIETY");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const std::string image = container->Image();
    ASSERT_EQ(out.write(image.data(), static_cast<qint64>(image.size())),
              static_cast<qint64>(image.size()));
    out.close();
    dialogs_->Clear();
    dialogs_->AnswerDialog([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Wybierz plik ze wzorem formularza"));
      dynamic_cast<QFileDialog&>(d).selectFile(path);
      return int(QDialog::Accepted);
    });
    frame.menu_NewProjectsClick();
    Drive();
    EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
    const auto& boxes = dialogs_->ShownBoxes();
    if (whole) {
      EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
      EXPECT_EQ(Symbols(Windows()[0]).size(), 1);
      EXPECT_EQ(frame.TabControl->count(), 1);
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral(u"Definicja formularza z pliku %1 jest niepełna: "
                                            u"urywa się w wierszu %2.")
                                 .arg(path, lastLine));
    EXPECT_EQ(boxes[0].flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_TRUE(Symbols(Windows()[0]).isEmpty());
    EXPECT_EQ(frame.TabControl->count(), 0);
    EXPECT_TRUE(frame.Formuls().empty());
  }
}

TEST_F(StartupTest, ASavedReturnNamedFirstIsLoadedOnceWithItsValues) {
  const QString doc = Path(QStringLiteral("zeznanie.VAXO2018NG"));
  MakeReturn(doc, nullptr);
  owner->FormCreate({doc});
  Drive();
  ASSERT_EQ(Windows().size(), 1u);
  TTestFormWindow* w = Windows()[0];
  EXPECT_EQ(w->Loads, 1);
  EXPECT_EQ(w->FormulWindowFrame->Formuls().size(), 1u);
  EXPECT_EQ(Value(w, "35"), Zl(10000));
  EXPECT_FALSE(w->FormulWindowFrame->AutoUpdateActive());
  EXPECT_FALSE(w->FormulWindowFrame->Modified());
  EXPECT_EQ(w->windowTitle(), Path(QStringLiteral("zeznanie")) + QStringLiteral(" - VAXO2018NG"));
}

TEST_F(StartupTest, HiddenTextExchangeLoadsWritesAndEndsWithoutAWindow) {
  QStringList text;
  MakeReturn(QString(), &text);
  QByteArray bytes;
  for (const QString& line : text) bytes += StringToAnsi(line) + "\r\n";
  QFile in(Path(QStringLiteral("program/wejscie.txt")));
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(bytes);
  in.close();
  // An older output is replaced whole.
  QFile old(Path(QStringLiteral("program/wyjscie.txt")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("stary plik\r\n");
  old.close();

  owner->FormCreate({QStringLiteral("/DTX=wejscie.txt"), QStringLiteral("-DTXOUT=wyjscie.txt"),
                     QStringLiteral("HIDE")});
  EXPECT_TRUE(owner->Terminated());
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(Windows().size(), 1u);
  TTestFormWindow* w = Windows()[0];
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->NextShow);
  EXPECT_EQ(Value(w, "35"), Zl(10000));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  QFile out(Path(QStringLiteral("program/wyjscie.txt")));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray written = out.readAll();
  EXPECT_FALSE(written.contains("stary plik"));
  EXPECT_TRUE(written.contains(StringToAnsi(QStringLiteral("ŻÓŁTOWSKA"))));
  EXPECT_TRUE(written.endsWith("\r\n"));
  // The written set reads back with its values.
  TFrame_FormulWindow again;
  again.SetProjectResources(&FindProject);
  QStringList lines = DecodeTextLines(written);
  ASSERT_TRUE(again.LoadData(QString(), false, &lines, false, false, false, true));
  ASSERT_EQ(again.Formuls().size(), 1u);
  EXPECT_EQ(again.Formuls()[0]->GetField_(QStringLiteral("35"), QString())->AsCurrency(),
            Zl(10000));
  EXPECT_EQ(again.Formuls()[0]->GetField_(QStringLiteral("1036"), QString())->AsCurrency(),
            Zl(1335));
}

// Without windows the program is a host's tool: each file it cannot read is
// named in an error box (which such a run writes to the standard error
// output, failing the run), and no text is written from a set that did not
// come whole. An older output stays as it was.
TEST_F(StartupTest, HiddenRunNamesEachFileItCannotReadAndWritesNothingFromNothing) {
  const QString doc = Path(QStringLiteral("zeznanie.VAXO2018NG"));
  MakeReturn(doc, nullptr);
  const QString second = Path(QStringLiteral(u"drugie żółte.VAXO2018NG"));
  ASSERT_TRUE(QFile::copy(doc, second));
  QFile bad(Path(QStringLiteral(u"program/zły.txt")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(StringToAnsi(QStringLiteral(u"to nie jest zeznanie, tylko list do Łucji\r\n")));
  bad.close();
  const QString out = Path(QStringLiteral("program/wyjscie.txt"));
  const QString missingDoc = Path(QStringLiteral(u"brak żadnego.VAXO2018NG"));
  const QString missingProject = Path(QStringLiteral("brak.PXDEF"));
  const struct {
    const char* what;
    QStringList args;
    QString box;
  } cases[] = {
      {"a return that does not exist",
       {missingDoc},
       QStringLiteral("Nie znalazłem pliku: %1 ").arg(missingDoc)},
      {"a return of -D= that does not exist",
       {QStringLiteral("-D=") + missingDoc},
       QStringLiteral("Nie znalazłem pliku: %1 ").arg(missingDoc)},
      {"a project that does not exist",
       {QStringLiteral("-F=") + missingProject},
       QStringLiteral("Nie znalazłem pliku: %1 ").arg(missingProject)},
      {"a text that does not exist",
       {QStringLiteral("DTX=brak.txt")},
       QStringLiteral("Nie znalazłem pliku: %1 ").arg(Path(QStringLiteral("program/brak.txt")))},
      {"a text the program does not take",
       {QStringLiteral(u"DTX=zły.txt")},
       QStringLiteral(u"Dane z pliku %1 nie zostały wczytane.")
           .arg(Path(QStringLiteral(u"program/zły.txt")))},
      {"a second return, for a window such a run never opens",
       {doc, QStringLiteral("-D=") + second},
       QStringLiteral(u"Bez okien (HIDE) program nie otwiera kolejnego dokumentu: %1 .")
           .arg(second)},
      {"nothing to write at all",
       {},
       QStringLiteral("Brak danych do zapisania w pliku: %1 .").arg(out)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("stary plik\r\n");
    old.close();
    owner.reset();
    FreeFormWindows();
    dialogs_->Clear();
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    owner->FormCreate(c.args +
                      QStringList{QStringLiteral("DTXOUT=wyjscie.txt"), QStringLiteral("HIDE")});
    Drive();
    EXPECT_TRUE(owner->Terminated());
    const auto& boxes = dialogs_->ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.box);
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(FileBytes(out), QByteArray("stary plik\r\n"));
    for (TForm_FormWindow* w : TForm_FormWindow::WindowBases()) EXPECT_FALSE(w->isVisible());
  }
  // The same run with what it can read writes the text.
  owner.reset();
  FreeFormWindows();
  dialogs_->Clear();
  owner = std::make_unique<TForm_MainFormFormul>();
  owner->SetProgramFolder(Path(QStringLiteral("program/")));
  owner->FormCreate({doc, QStringLiteral("DTXOUT=wyjscie.txt"), QStringLiteral("HIDE")});
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_TRUE(FileBytes(out).contains(StringToAnsi(QStringLiteral(u"ŻÓŁTOWSKA"))));
}

TEST_F(StartupTest, AShownTextExchangeKeepsTheWindowAndTheProgram) {
  QStringList text;
  MakeReturn(QString(), &text);
  QFile in(Path(QStringLiteral("program/wejscie.txt")));
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  for (const QString& line : text) in.write(StringToAnsi(line) + "\r\n");
  in.close();
  owner->FormCreate({QStringLiteral("DTX=wejscie.txt")});
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_TRUE(Windows()[0]->isVisible());
  EXPECT_EQ(Value(Windows()[0], "35"), Zl(10000));
  EXPECT_EQ(ends, 0);
}

// A text of more forms than the program ever writes in a set is refused as
// such a file is, naming the limit, before any form is made: 201 forms of
// a PIT-37 took the program to gigabytes. The limit itself still loads.
TEST_F(StartupTest, ATextOfMoreFormsThanASetHoldsIsRefusedWithTheLimit) {
  QStringList one;
  {
    TFrame_FormulWindow frame;
    frame.SetProjectResources(&FindProject);
    ASSERT_NE(
        frame.LoadProject(QString(), QStringLiteral("UPOA_4.PXDEF"), nullptr, false, false, false),
        nullptr);
    ASSERT_TRUE(frame.SaveData(&one, true, true, false, false));
  }
  ASSERT_EQ(one.count(QStringLiteral("[ENDDATA]")), 1);
  for (const int forms : {kMaxDocumentForms, kMaxDocumentForms + 1}) {
    SCOPED_TRACE(forms);
    QFile in(Path(QStringLiteral("program/wejście.txt")));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < forms; ++i)
      for (const QString& line : one) in.write(StringToAnsi(line) + "\r\n");
    in.close();
    owner.reset();
    FreeFormWindows();
    dialogs_->Clear();
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->SetProgramFolder(Path(QStringLiteral("program/")));
    // The limit is read without a window, as a host has it read.
    QStringList args{QStringLiteral("DTX=wejście.txt")};
    if (forms <= kMaxDocumentForms) args << QStringLiteral("HIDE");
    owner->FormCreate(args);
    Drive();
    ASSERT_EQ(Windows().size(), 1u);
    const auto& boxes = dialogs_->ShownBoxes();
    if (forms <= kMaxDocumentForms) {
      EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
      EXPECT_EQ(Symbols(Windows()[0]).size(), forms);
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral(u"Tekst danych zawiera więcej niż 200 formularzy - tylu program nie "
                             u"zapisuje, dane nie zostaną wczytane."));
    EXPECT_EQ(boxes[0].flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_TRUE(Symbols(Windows()[0]).isEmpty());
  }
}

// The text names only what was typed: revenue 10 000,00 and the payers'
// costs 1 335,00, every calculated position empty. With CALC the library
// works the return out as if the two had been typed:
//   36  = 36a                                  = 1 335,00
//   37  = 35 - 36 = 10 000,00 - 1 335,00       = 8 665,00
//   62/63/64 the totals of the one source      = 10 000,00 / 1 335,00 / 8 665,00
//   104 = 8 665 (already whole złoty)
//   reducing amount (8 000 < base <= 13 000):
//         1 440,00 - 883,98 x (8 665 - 8 000) / 5 000
//       = 1 440,00 - 117,57                    = 1 322,43
//   105 = 18 % x 8 665,00 - 1 322,43 = 1 559,70 - 1 322,43 = 237,27
//   113 = 237,27 rounded to whole złoty        = 237
//   114 = 237 - 0 advances                     = 237,00
TEST_F(StartupTest, ATextLoadedWithCalcIsWorkedOutByTheLibrary) {
  QStringList text;
  MakeReturn(QString(), &text);
  QFile in(Path(QStringLiteral("program/wejscie.txt")));
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  for (const QString& line : text) in.write(StringToAnsi(line) + "\r\n");
  in.close();
  owner->FormCreate({QStringLiteral("DTX=wejscie.txt"), QStringLiteral("CALC"),
                     QStringLiteral("DTXOUT=wyjscie.txt"), QStringLiteral("HIDE")});
  EXPECT_TRUE(owner->Terminated());
  ASSERT_EQ(Windows().size(), 1u);
  TTestFormWindow* w = Windows()[0];
  EXPECT_EQ(Value(w, "35"), Zl(10000));
  EXPECT_EQ(Value(w, "1036"), Zl(1335));
  EXPECT_EQ(Value(w, "36"), Zl(1335));
  EXPECT_EQ(Value(w, "37"), Zl(8665));
  EXPECT_EQ(Value(w, "62"), Zl(10000));
  EXPECT_EQ(Value(w, "63"), Zl(1335));
  EXPECT_EQ(Value(w, "64"), Zl(8665));
  EXPECT_EQ(Value(w, "104"), Zl(8665));
  EXPECT_EQ(Value(w, "105"), 2372700);
  EXPECT_EQ(Value(w, "113"), Zl(237));
  EXPECT_EQ(Value(w, "114"), Zl(237));
  // What was worked out is what the text written back holds.
  QFile out(Path(QStringLiteral("program/wyjscie.txt")));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  TFrame_FormulWindow again;
  again.SetProjectResources(&FindProject);
  QStringList lines = DecodeTextLines(out.readAll());
  ASSERT_TRUE(again.LoadData(QString(), false, &lines, false, false, false, true));
  ASSERT_EQ(again.Formuls().size(), 1u);
  EXPECT_EQ(again.Formuls()[0]->GetField_(QStringLiteral("37"), QString())->AsCurrency(), Zl(8665));
  EXPECT_EQ(again.Formuls()[0]->GetField_(QStringLiteral("113"), QString())->AsCurrency(), Zl(237));
}

// Opening a saved return keeps what was saved, the calculated positions
// that were empty in it among them: the library does not work it out anew
// unless asked.
TEST_F(StartupTest, ASavedReturnOpensWithWhatWasSaved) {
  const QString doc = Path(QStringLiteral("zeznanie.VAXO2018NG"));
  MakeReturn(doc, nullptr);
  owner->FormCreate({doc});
  Drive();
  ASSERT_EQ(Windows().size(), 1u);
  TTestFormWindow* w = Windows()[0];
  EXPECT_EQ(Value(w, "35"), Zl(10000));
  EXPECT_EQ(Value(w, "1036"), Zl(1335));
  EXPECT_EQ(Value(w, "37"), 0);
  EXPECT_TRUE(w->FormulWindowFrame->Formuls()[0]
                  ->GetField_(QStringLiteral("37"), QString())
                  ->FormulaText()
                  .isEmpty());
}

TEST_F(StartupTest, AFailedTextWriteIsReportedAndStartUpGoesOn) {
  const QString target = Path(QStringLiteral("nie/ma/takiego/folderu.txt"));
  owner->FormCreate({"DTXOUT=" + target});
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  const auto& box = dialogs_->ShownBoxes()[0];
  EXPECT_EQ(box.text,
            QStringLiteral("Wystąpił błąd w zapisie pliku: ") + target + QStringLiteral(" ."));
  EXPECT_EQ(box.caption, QStringLiteral("Uwaga !"));
  EXPECT_EQ(box.flags & MB_ICONMASK, MB_ICONERROR);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_TRUE(Windows()[0]->isVisible());
  EXPECT_FALSE(owner->Terminated());
}

TEST_F(StartupTest, CaptionsNumberTheWindowsOnlyWhileSeveralAreOpen) {
  owner->FormCreate({});
  TForm_FormWindow* first = Windows()[0];
  EXPECT_EQ(first->windowTitle(), QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(first->DefFormCaption, QStringLiteral("Okno formularza"));
  TForm_FormWindow* second = CreateFormWindow();
  TForm_FormWindow* third = CreateFormWindow();
  third->show();
  second->show();
  EXPECT_EQ(first->windowTitle(), QStringLiteral("VAXO2018NG (1)"));
  EXPECT_EQ(second->windowTitle(), QStringLiteral("VAXO2018NG (2)"));
  EXPECT_EQ(third->windowTitle(), QStringLiteral("VAXO2018NG (3)"));
  second->SetReadOnly(true);
  EXPECT_EQ(second->windowTitle(), QStringLiteral("VAXO2018NG (2) (Tylko do przeglądania)"));
  EXPECT_TRUE(second->FormulWindowFrame->ReadOnly());
  // The windows after a closed one move up.
  EXPECT_TRUE(second->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(third->windowTitle(), QStringLiteral("VAXO2018NG (2)"));
  EXPECT_TRUE(third->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(ends, 0);
}

TEST_F(StartupTest, ClosingTheLastDocumentWindowEndsTheProgram) {
  owner->FormCreate({});
  TForm_FormWindow* second = CreateFormWindow();
  second->show();
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_TRUE(Windows()[0]->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(owner->Terminated());
  EXPECT_TRUE(second->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(owner->Terminated());
}

TEST_F(StartupTest, AWindowWhoseChangesTheUserKeepsStopsTheProgramsEnd) {
  owner->FormCreate({"-F=" + ProjectFile(QStringLiteral("PIT37_25"))});
  Drive();
  TForm_FormWindow* w = Windows()[0];
  ASSERT_EQ(Symbols(w), QStringList{"PIT37_25"});
  w->FormulWindowFrame->SetModified(true);
  dialogs_->Answer(IDCANCEL);
  EXPECT_FALSE(owner->Close());
  EXPECT_FALSE(owner->Terminated());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  SetEmbeddingMode(true);
  EXPECT_FALSE(owner->Close());  // a host's program ends with its host: nothing asked
  SetEmbeddingMode(false);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  // The user lets the changes go.
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(owner->Close());
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(ends, 1);
}

// Counts the key presses that reach a widget, the modifier keys' own not
// among them.
class KeyCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Control)
      ++presses;
    return false;
  }
};

TEST_F(StartupTest, TheWindowsKeysReachTheFramesCommandsBeforeTheControls) {
  owner->FormCreate({"-F=" + ProjectFile(QStringLiteral("PIT37_25"))});
  Drive();
  TForm_FormWindow* w = Windows()[0];
  ASSERT_EQ(Symbols(w), QStringList{"PIT37_25"});
  const QString file = Path(QStringLiteral("klawisz.VAXO2018NG"));
  w->FormulWindowFrame->FormulData1().SetClipboard(QStringLiteral("DataFileName"), file);
  w->FormulWindowFrame->SetModified(true);
  QWidget* control = w->FormulWindowFrame->TabControl;
  KeyCounter counter;
  control->installEventFilter(&counter);
  // Ctrl+S saves through the frame's command; the caption follows the file.
  QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_FALSE(w->FormulWindowFrame->Modified());
  EXPECT_EQ(w->windowTitle(), Path(QStringLiteral("klawisz")) + QStringLiteral(" - VAXO2018NG"));
  // A command the window does not carry yet still takes its key.
  QTest::keyClick(control, Qt::Key_F12);
  EXPECT_EQ(counter.presses, 0);
  // Any other key goes on to the control.
  QTest::keyClick(control, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(counter.presses, 1);
}

TEST_F(StartupTest, ADocumentWindowKeepsItsPlaceBelowTheSettingsRoot) {
  {
    TForm_FormWindow window;
    window.show();
    window.setGeometry(60, 70, 700, 500);
    EXPECT_TRUE(window.close());
  }
  vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
  // 60 + 700 = 760, 70 + 500 = 570.
  EXPECT_EQ(registry.ReadString("Software\\OrvexPI\\VAXO2018NG\\FormWindow", "NormPos"),
            "60,70,760,570");
  TForm_FormWindow next;
  next.show();
  EXPECT_EQ(next.geometry(), QRect(60, 70, 700, 500));
}

TEST_F(StartupTest, TheMainWindowOpensANamedReturnOrReportsItMissing) {
  const QString doc = Path(QStringLiteral("zeznanie.VAXO2018NG"));
  MakeReturn(doc, nullptr);
  TForm_PITWindow window;
  window.FormulWindowFrame->SetProjectResources(&FindProject);
  const QString missing = Path(QStringLiteral("brak.VAXO2018NG"));
  window.LoadFormul(missing);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Nie znaleziono pliku: ") + missing + QStringLiteral("!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(window.FormulWindowFrame->Formuls().empty());
  window.LoadFormul(doc);
  EXPECT_EQ(Symbols(&window), QStringList{"PIT37_25"});
  EXPECT_EQ(window.windowTitle(),
            Path(QStringLiteral("zeznanie")) +
                QStringLiteral(" - Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"));
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

}  // namespace main_form_formul_test
}  // namespace app
