// Opening a saved return in the main window until its first page is drawn:
// the file read, its forms built and bound to this year's library, the set
// calculated, and the window painted with the first form's page (off-screen
// unless a platform is named). Last measured: 229.3 M instructions, 74 to
// 84 ms of CPU on one core of a shared machine (the last round below).
//
// The return is a PIT-36 with a PIT/O and a PIT/D made through the
// program's own new-return wizard and saved through the main window; it is
// made once, in a scratch folder that also holds the settings. The program
// has no PIT-11 form of its own, so the saved return carries none.
//
// A second benchmark opens the same return with 5 000 and 20 000 fields of
// its PIT-36 written, each a changed field that loading queues for the
// library.
//
// The benchmark links the program's layers without their embedded
// resources: the generated form files of the build stand in for them.
//
// Measured in Release on one core (taskset -c 2) of a shared machine under
// a load of 8 to 13, medians of five runs, three rounds taken in turn:
//   form definitions parsed on every open: 128, 131, 135 ms of CPU a run;
//   kept once parsed (the definition cache):  120, 115, 112 ms.
// The same opening counted in instructions by callgrind, file to forms
// calculated (drawing not included): 602 M before, 446 M after; the form
// projects fell from 278 M to 122 M, while joining the annexes to their
// return (132 M, mostly the library building its transfer maps) and the
// full calculation with the check of every position (117 M) are unchanged.
// Measured earlier on a quieter machine: 121 ms, of which 87 ms reading and
// calculating and 34 ms drawing.
//
// The program's side made cheaper (fields found through a hash of their
// folded key, position numbers kept by the path as asked for, copy captions
// matched by their fixed text, element symbols sorted only when looked up,
// a page's unbuilt elements in a hash set, the smoothed labels shaded from
// a table), counted by callgrind for one opening after the first, file to
// first page drawn: 518 M instructions before, 422 M after; reading and
// calculating 317 M to 255 M, drawing 192 M to 158 M. In time, one core
// (taskset -c 3) of the shared machine under a load of 12 to 15, medians of
// five runs taken in turn: 138 ms of CPU before, 126 ms after. What is left:
// about half of the reading is the library (the first calculation and the
// check of every position, joining the annexes to their return, handing
// the fields over); of the drawing, most is shaping and rasterising the
// labels' text in Qt, once per label and page.
//
// The labels' text laid out once per process rather than once per label
// object (measurements, pitches, glyph runs and the smoothed labels'
// images kept by text, font, box and flags), the field index ordering
// plain ASCII keys by a rank table and finding a symbol and sub-symbol
// without joining them, the project containers' blocks decoded once per
// process: counted by callgrind for a later opening in the process (each
// run of the benchmark function a fresh program), file to forms calculated
// 236 M instructions before, 218 M after; the first page drawn 157 M
// before, 59 M after. In time, one core (taskset -c 2) of the shared
// machine under a load of 4 to 6, five runs taken in turn, medians: 110 ms
// of CPU before, 98.5 ms after (wall 124 ms to 109 ms; drawing 26.9 ms to
// 15.8 ms, loading 96 ms to 94 ms). When the machine was quiet (load 1)
// the code before took 68 ms a run; the code after was not timed so. The
// first opening in a process is not faster: fontconfig's first use and
// the first layout of each label are in it. What is left: of reading, the library's first
// calculation with the check of every position (TestAll, 73 M), the
// library building the annexes' forms and maps when they are joined
// (GetMainForm, 33 M), the form definitions copied into each form's
// elements and fields (45 M), the saved values read (17 M) and the undo
// snapshot (11 M); of drawing, laying the smoothed labels over the page
// (15 M), the texts Qt lays out at each paint (plain texts and those of
// one character to a cell, 20 M) and the page's elements built at its
// first paint (11 M).
//
// The fields' external symbols indexed once, plain ASCII keys kept
// without a UTF-8 conversion, a form's layer names listed once, the blank
// cells of a text of one character to a cell not laid out, the window's
// list of fields not filled again with the fields it holds and its names
// sorted without padded copies, only the inked part of a smoothed label
// multiplied over the page, and a page's elements still to build counted
// in a table: counted by callgrind for a later opening in the process,
// file to forms calculated 223 M instructions before, 204 M after; the
// first page drawn 59 M before, 43 M after (282 M to 247 M in all), the
// page pixel for pixel the same. In time, one core (taskset -c 13) of the
// shared machine, five runs taken in turn, medians of the CPU time, the
// code before against the code as it stood: under a load of 7 to 9, two
// rounds without the last two changes gave 59.1 and 61.2 ms before and
// 54.5 and 54.4 ms after (drawing 10.8 ms to 8.9 and 9.2 ms); under a
// load of 11 to 19, one round without the last change gave 82.4 ms
// before and 79.3 ms after, and one with all of them 63.8 ms before and
// 73.1 ms after (drawing 11.3 ms to 10.8 ms), its runs of the same code
// spread from 59 to 88 ms. The time swings more with the machine than
// with the change; the instructions are the figure to go by.
// What is left of reading (204 M): the first calculation with the check
// of every position (71 M, 9 M of it the program handing the fields over)
// and building the annexes' forms and maps when they are joined (37 M,
// 19 M of it the program's tables of sub-forms and field order), about
// 80 M in the library all told; the form definitions copied into each
// form's elements (13 M, of which the text copies are only 3 M: Qt shares
// the texts, so sharing the definition would save at most the 10 M of
// making and filling the element objects); the fields built and indexed
// (21 M, the index 13 M); the saved values read (16 M); every page built
// as a panel and as a thumbnail (13 M); the list of fields filled again
// each time another form becomes current while the forms are read
// (9 M); the undo snapshot (11 M). Of drawing (43 M): the page's
// elements built at its first paint (10 M), the fitted labels' glyph runs
// (8 M), the smoothed labels (7 M), the shapes (6 M) and Qt's own widgets
// and backing store (7 M).
//
// Fifth round. The open command reads the file without calculating it
// (OpenDoc with Calculate off), so TestAll after the reading is not a
// second pass over a finished calculation: it is the first and only one.
// It hands the saved values to the library (the whole of each form, 8 M),
// and the library calculates the set three times, each time over all of
// it: the set as it stood before the values came, asked for its
// calculated positions (16.5 M), the set in loading mode (7.7 M) and the
// set as loading ends (19.7 M). Its error pass reads no value back, and
// the formatting pass only runs the modules' formatting. The first of
// the three is what the program could leave out, but the positions it
// reports are the ones read back into the fields at the first edit, so
// leaving it out would change what the user sees then; it stays.
// Changed on the program's side, counted by callgrind for a later
// opening in the process (six runs less one, divided by five), from the
// file to the first page drawn (LoadFormul, the posted events, repaint):
//   the scale return's formatting finding its four positions by path
//     for every field: TestAll 68.1 M to 62.6 M, with
//   the push's written symbols in a hashed set asked once (PushForm
//     9.2 M to 8.1 M);
//   the field-order lists decoded and cleaned once per process (the
//     movement order 10.0 M to 4.4 M);
//   the window's list of fields filled once when the reading ends
//     instead of at each refresh within it (2.4 M less);
//   all told 242.3 M before, 229.3 M after (reading 193.3 M to 180.2 M,
//   the posted events 6.2 M, drawing 42.8 M and 42.9 M); the page pixel
//   for pixel the same, and the error panel, the lists of pages and
//   fields and every field's texts, errors and marks the same.
// In time, one core (taskset -c 13) of the shared machine, five runs
// taken in turn, medians of the CPU time: under a load of 9 to 13, 85.3 ms
// before and 73.9 ms after; under a load of 10 to 18, 84.9 ms before and
// 83.5 ms after; single runs from 62.7 to 95.8 ms. The instructions are
// the figure to go by.
// What is left of reading (180 M): TestAll 62.6 M, of it the library's
// three calculations about 45 M and handing the values over 8 M (the
// library's own writes 5 M of it); the annexes' library forms made when
// they are joined (19.6 M) and their sub-field tables (9 M); the forms'
// definitions, fields and index (LoadOneForm 60 M: the fields 21 M, the
// index 13 M, the definitions copied 13 M, the saved values 16 M); the
// undo snapshot (11 M); choosing the first tab (5.8 M). Drawing is as
// before.
//
// Sixth round, the cuts made for a file of many forms (the orders sorted
// once per kind, the elements told apart by type, the comma text written
// straight): the first opening in a process, file to forms calculated,
// 153.3 M instructions before, 149.3 M after; one form of each kind gains
// little from what the forms of a kind share. In time, one core
// (taskset -c 13) with the tests running on other cores, medians of five
// runs taken in turn: 89.8 ms of CPU before, 102.9 ms after, single runs
// of both from 85 to 105 ms: the machine, not the change. The 30 ms this
// opening is to take is not met.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/save/save_naming.h"
#include "app/windows/program_main.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "shared/registry.h"

namespace app {
namespace {

// A generated form file read once and kept, as an embedded resource is.
int FindGenerated(const char* name, const char*, const void** data, std::size_t* size) {
  static std::map<std::string, std::string> loaded;
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    QFile f(QDir(QStringLiteral(VAXO_FORMS_DIR)).filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    it = loaded.emplace(name, f.readAll().toStdString()).first;
  }
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

// Form projects by their resource name ("PIT36_26_PXDEF").
int FindProject(const char* name, const char* kind, const void** data, std::size_t* size) {
  QString n = QString::fromLatin1(name);
  if (!n.endsWith(QStringLiteral("_PXDEF"), Qt::CaseInsensitive)) return 0;
  n = n.chopped(6) + QStringLiteral(".PXDEF");
  return FindGenerated(n.toLatin1().constData(), kind, data, size);
}

std::unique_ptr<TForm_PITWindow> NewMainWindow() {
  auto w = std::make_unique<TForm_PITWindow>();
  w->FormulWindowFrame->SetProjectResources(&FindProject);
  w->resize(1000, 800);
  return w;
}

void Drive(TForm_PITWindow& w) {
  QCoreApplication::sendPostedEvents(w.FormulWindowFrame, TWindowMessageEvent::EventType());
}

void Put(TFrame_FormulWindow& frame, TFormulData* d, const char* s, Currency v) {
  if (d == nullptr) return;
  TFormulField* f = d->GetField_(QString::fromLatin1(s), QString());
  if (f == nullptr) return;
  f->SetAsCurrency(v);
  frame.FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
}

// The return, made and saved as the user makes it; its file, empty when it
// could not be made.
QString MakeSavedReturn(TScriptedDialogService& dialogs, const QString& docs) {
  dialogs.AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    for (const char* name : {"b_PIT36", "b_PITO36", "b_PITD"})
      if (QToolButton* b = w.Form_Podatnik->Button(QLatin1String(name)); b && b->isEnabled())
        b->click();
    w.b_OK->click();
    return dialog.result();
  });
  SetSaveFormsAsker([](QWidget*, const QString&, bool) {
    return TSaveFormsAnswer{QStringLiteral("Zeznanie do otwarcia"), false};
  });
  std::unique_ptr<TForm_PITWindow> w = NewMainWindow();
  w->show();
  if (!w->NewFunction()) return {};
  TFrame_FormulWindow& frame = *w->FormulWindowFrame;
  TFormulData* pit = nullptr;
  for (TFormulData* d : frame.Formuls())
    if (d->ProjectSymbol() == QLatin1String("PIT36_26")) pit = d;
  if (pit == nullptr || frame.Formuls().size() != 3) return {};
  Put(frame, pit, "1043", 86000 * 10000LL);  // employment revenue in Poland
  Put(frame, pit, "1044", 1335 * 10000LL);   // its costs
  Put(frame, pit, "47", 9100 * 10000LL);     // advances
  w->FormulWindowmenu_SaveClick();
  SetSaveFormsAsker(nullptr);
  const QString file = QDir(docs).filePath(QStringLiteral("Zeznanie do otwarcia.VAXO2018NG"));
  return QFileInfo(file).isFile() ? file : QString();
}

// The program's settings, documents folder and this year's library, in a
// scratch folder, for the length of one benchmark.
class TBenchProgram {
 public:
  TBenchProgram() {
    if (!FScratch.isValid()) {
      FError = "no scratch folder";
      return;
    }
    qputenv("XDG_CONFIG_HOME", FScratch.path().toLocal8Bit());
    vaxo::SetRegistryFolder(FScratch.path().toStdString());
    ClearCachedFolders();
    FDocs = FScratch.filePath(QStringLiteral("docs"));
    QDir().mkpath(FDocs);
    GetApliParams()->SetValues(QStringLiteral("UserFolders"), QStringLiteral("DocumentsDir_def"),
                               FDocs + u'/');
    ClearFormFolders();
    if (!StartProgramModules(QStringLiteral(VAXO_BIN_DIR))) {
      FError = "this year's library could not be bound";
      return;
    }
    FStarted = true;
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    RegisterGeneratedSubFields(&FindGenerated);
  }
  ~TBenchProgram() {
    if (FStarted) EndProgramModules();
    FinalizeUtilityUnit();
    vaxo::SetRegistryFolder("");
  }
  TBenchProgram(const TBenchProgram&) = delete;
  TBenchProgram& operator=(const TBenchProgram&) = delete;
  // Why the program could not be set up; nil when it was.
  const char* Error() const { return FError; }
  const QString& Docs() const { return FDocs; }

 private:
  QTemporaryDir FScratch;
  QString FDocs;
  const char* FError = nullptr;
  bool FStarted = false;
};

void BM_OpenASavedReturnUntilItsFirstPageIsDrawn(benchmark::State& state) {
  TBenchProgram program;
  if (program.Error() != nullptr) {
    state.SkipWithError(program.Error());
    return;
  }
  // A question no one answers would stop the benchmark: every box and
  // dialog goes through the script, and one asked while opening is a fault.
  TScopedScriptedDialogs dialogs;
  const QString file = MakeSavedReturn(*dialogs, program.Docs());
  if (file.isEmpty()) {
    state.SkipWithError("the return could not be made and saved");
    return;
  }
  const std::size_t asked = dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size();
  // Where the time goes: the file read into its forms and calculated, and
  // the window drawn.
  using Clock = std::chrono::steady_clock;
  double loading = 0, drawing = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The program as it waits on its start page.
    std::unique_ptr<TForm_PITWindow> w = NewMainWindow();
    w->show();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    const auto start = Clock::now();
    w->LoadFormul(file);
    Drive(*w);
    const auto loaded = Clock::now();
    w->repaint();
    const auto drawn = Clock::now();
    state.PauseTiming();
    loading += std::chrono::duration<double, std::milli>(loaded - start).count();
    drawing += std::chrono::duration<double, std::milli>(drawn - loaded).count();
    const bool opened = w->FormulWindowFrame->Formuls().size() == 3 &&
                        dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size() == asked;
    w.reset();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the return did not open without a question");
      break;
    }
  }
  state.counters["load_ms"] = benchmark::Counter(loading, benchmark::Counter::kAvgIterations);
  state.counters["draw_ms"] = benchmark::Counter(drawing, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenASavedReturnUntilItsFirstPageIsDrawn)->Unit(benchmark::kMillisecond);

// The saved return with Count fields of its PIT-36 written, saved as a file
// of its own: the positions the form has and, beyond them, fields it has
// not, as an old or foreign file may carry. Every one of them is a changed
// field that loading hands to the library. Empty when it could not be made.
QString WithManyChangedFields(const QString& saved, int count) {
  const QString file =
      QFileInfo(saved).absolutePath() + QStringLiteral("/Zmienione %1.VAXO2018NG").arg(count);
  QFile::remove(file);
  if (!QFile::copy(saved, file)) return {};
  std::unique_ptr<TForm_PITWindow> w = NewMainWindow();
  w->LoadFormul(file);
  Drive(*w);
  TFormulData* pit = nullptr;
  for (TFormulData* d : w->FormulWindowFrame->Formuls())
    if (d->ProjectSymbol() == QLatin1String("PIT36_26")) pit = d;
  if (pit == nullptr) return {};
  int written = 0;
  for (int nr = 1; written < count && nr < 65535; ++nr) {
    TFormulField* f = pit->GetField(QString::number(nr), QString(), 0, dt_Currency, true);
    if (f == nullptr || f->DataType() != dt_Currency || f->NoSave()) continue;
    f->SetAsCurrency((nr % 997 + 1) * 10000LL);
    ++written;
  }
  if (written < count) return {};
  w->FormulWindowmenu_SaveClick();
  return file;
}

// Opening a saved return with many changed fields through the document
// window's loading, its forms bound and the set calculated: every field the
// file sets is queued as changed and handed to the library once. The queue
// used to rebuild its lookup after each symbol it handed out: 5 000 fields
// took 1.6 s, 10 000 6.6 s and 20 000 30.7 s. Linear now: measured in the
// test build (-O1 with the address and undefined-behaviour sanitizers, on a
// shared machine under a load of 11), 5 000 fields 1.2 s and 20 000 fields
// 3.0 s a load, the set's own forms and their calculation included.
void BM_OpenASavedReturnWithManyChangedFields(benchmark::State& state) {
  TBenchProgram program;
  if (program.Error() != nullptr) {
    state.SkipWithError(program.Error());
    return;
  }
  TScopedScriptedDialogs dialogs;
  const QString saved = MakeSavedReturn(*dialogs, program.Docs());
  const QString file =
      saved.isEmpty() ? QString() : WithManyChangedFields(saved, static_cast<int>(state.range(0)));
  if (file.isEmpty()) {
    state.SkipWithError("the return with many changed fields could not be made and saved");
    return;
  }
  const std::size_t asked = dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TForm_PITWindow> w = NewMainWindow();
    state.ResumeTiming();
    w->LoadFormul(file);
    Drive(*w);
    state.PauseTiming();
    // Every field the file set came back: the loading went through all of
    // them, not only through the form's own positions.
    int filled = 0;
    for (TFormulData* d : w->FormulWindowFrame->Formuls())
      if (d->ProjectSymbol() == QLatin1String("PIT36_26"))
        for (int i = 0; i < d->FieldList().Count(); ++i)
          if (!d->FieldList().GetFormulField(i)->ValueText().isEmpty()) ++filled;
    state.counters["filled"] = filled;
    const bool opened = w->FormulWindowFrame->Formuls().size() == 3 && filled >= state.range(0) &&
                        dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size() == asked;
    w.reset();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the return did not open without a question");
      break;
    }
  }
  state.counters["fields"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenASavedReturnWithManyChangedFields)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The process's resident memory now and at its peak since the peak was last
// reset, and the heap it has in use, in MiB; -1 where the system does not
// tell.
struct TResidentMemory {
  double now = -1, peak = -1, heap = -1;
};

TResidentMemory ReadResidentMemory() {
  TResidentMemory m;
  const struct mallinfo2 heap = mallinfo2();
  m.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return m;
  for (const QByteArray& line : status.readAll().split('\n')) {
    const auto kib = [&line](const char* key) {
      return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').value(0).toDouble() /
             1024.0;
    };
    if (line.startsWith("VmRSS:")) m.now = kib("VmRSS:");
    if (line.startsWith("VmHWM:")) m.peak = kib("VmHWM:");
  }
  return m;
}

// Lets the next peak be measured from the memory as it is now: what the
// heap holds free goes back to the system first, or the run would reuse it
// unseen.
void ResetPeakResidentMemory() {
  malloc_trim(0);
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// A saved file of Count PIT-36, each made as its own return and each with
// figures of its own; empty when it could not be made.
QString MakeSavedFileOfReturns(const QString& docs, int count) {
  const QString file = QDir(docs).filePath(QStringLiteral("Zeznania %1.VAXO2018NG").arg(count));
  TFrame_FormulWindow frame;
  frame.SetProjectResources(&FindProject);
  for (int i = 0; i < count; ++i) {
    TFormulData* pit =
        frame.LoadProject(QString(), QStringLiteral("PIT36_26.PXDEF"), nullptr, true, false, false);
    if (pit == nullptr) return {};
    // Typed first and calculated once as a whole: one calculation of the
    // growing set per figure would make the file take longer than its
    // opening.
    const auto type = [pit](const char* s, Currency v) {
      if (TFormulField* f = pit->GetField_(QString::fromLatin1(s), QString())) f->SetAsCurrency(v);
    };
    type("1043", (86000 + 10 * i) * 10000LL);  // employment revenue in Poland
    type("1044", 1335 * 10000LL);              // its costs
    type("47", (9100 + i) * 10000LL);          // advances
  }
  if (static_cast<int>(frame.Formuls().size()) != count) return {};
  frame.FormulCalcManager1().CalcAll(nullptr, false, true, nullptr, false, false);
  frame.FormulData1().SetClipboard(QStringLiteral("DataFileName"), file);
  if (!frame.SaveData(nullptr, false, false, false, false)) return {};
  return QFileInfo(file).isFile() ? file : QString();
}

// Opening a saved file of 10, 50 and 200 PIT-36 (200 is the most a file
// holds) in the main window until its first page is drawn, with the time
// and the memory it takes: the resident memory the process gained by the
// end of the run and the most it gained during it, and the heap the open
// forms hold, each in MiB.
//
// Measured in Release on one core (taskset -c 9) of a shared machine,
// medians of five runs, CPU time, resident memory gained and heap held:
//                  first      the locks once    pages when shown
//   10 forms:     288 ms          301 ms            373 ms
//   50 forms:   1 491 ms        1 371 ms          1 145 ms
//   200 forms:  9 662 ms        6 457 ms          4 417 ms
//   200 forms: 1 333 / 1 329 MiB first, 1 309 / 1 304 MiB last.
// (Under a load of 11 to 17; single runs of 10 forms spread from 290 to
// 380 ms.) At first, of the 200 forms' opening, 43 % was the check of every
// form after the reading locking and unlocking the positions of all forms
// around each form's errors, 36 % making the forms and 6 % building every
// page of every form. Then time was about linear, 22 ms a form, and memory
// 6.5 MiB a form, 5 MiB of it the definition's elements copied into every
// form (about 3 700 for a PIT-36).
//
// The elements shared by the forms of one kind (each form shows the
// definition's elements themselves, with the field defaults of its form
// written into one set of copies by the first form of the kind; a form
// that changes an element gets its own copy of that one): one core
// (taskset -c 14) of the shared machine, the tests building on the other
// cores, medians of five runs taken in turn, CPU time, then the resident
// memory gained at its peak and the heap held:
//                  copied          shared
//   10 forms:     303 ms          249 ms     74.1 / 71.8 MiB to 23.9 / 21.7
//   50 forms:   1 142 ms          796 ms    327.8 / 328.0 MiB to 76.3 / 76.5
//   200 forms:  4 424 ms        3 146 ms    1 307 / 1 304 MiB to 302.7 / 296.8
// Counted by callgrind over the opening of 50 forms: 2 130 M instructions
// before, 1 804 M after (the elements' copying, 390 M, gone; most of the
// time saved was the fresh memory's page faults, which callgrind does not
// count). Memory is 1.5 MiB a form now. What is left, of the 50 forms'
// instructions: the first calculation of every form through the library
// (TestAll, 38 %, of it 13 % the calculation and movement orders sorted
// again for every form), building and indexing the fields (31 %, the
// index 16 %), the undo snapshots of the whole set (14 %) and the saved
// values read (8 %); of the memory, the fields (0.7 MiB a form) and their
// indexes (0.45 MiB).
//
// The fields' indexes keeping each key once (the first entry of a key
// found under a view of that entry's own key, not a copy of it), the
// element list's symbols waiting without copies, and the fields' members
// ordered by size so that their many flags pack together: 200 forms, the
// same core and load, medians of five runs taken in turn, CPU time and
// resident memory gained at its peak / heap held:
//   shared elements:   3 625 ms, 305.0 / 300.7 MiB
//   indexes trimmed:   3 251 ms, 292.0 / 287.8 MiB
//   fields packed:     3 285 ms, 280.3 / 276.2 MiB (294 MB)
// (the time swings by a second between runs of the same code here).
//
// The fields' calculation and movement orders sorted once per kind, the
// definition's elements told apart by their type rather than cast, and
// the comma text of the form data and the undo snapshot written straight
// from its texts: counted by callgrind over the opening of 50 forms,
// 1 797 M instructions before, 1 610 M, 1 513 M and 1 482 M after each
// step. In time, one core (taskset -c 13) of the shared machine with the
// tests building and running on other cores, medians of five runs taken
// in turn, CPU time, then the resident memory gained at its peak:
//                  before          after
//   10 forms:     245 ms          225 ms
//   50 forms:     813 ms          697 ms
//   200 forms:  3 175 ms        2 838 ms     278.3 MiB to 275.2 MiB
// (single runs of 200 forms spread from 2 620 to 3 410 ms). Still about
// 14 ms and 1.4 MiB a form: linear, and three times the second the 200
// forms are to take. What is left, of the 50 forms' 1 482 M instructions:
// the fields built and indexed (BuildFormulFields 481 M, the four
// indexes' sorted trees 280 M of it: a key is collated about twelve
// times on its way in, and every entry takes three allocations); the
// first calculation of every form (TestAll 488 M), of it the library's
// part through the calculation modules (TPolaFormulVaxoCalc::Obliczenia
// 314 M, the values handed over in FirstFill and PushForm 242 M, the
// library's own SetIsEmpty and SetAsBits 57 M of those); the saved
// values read (DataLoad 154 M); the undo snapshot of the whole set
// (98 M), which an undo needs exactly as it was at the opening.
void BM_OpenASavedFileOfManyReturns(benchmark::State& state) {
  TBenchProgram program;
  if (program.Error() != nullptr) {
    state.SkipWithError(program.Error());
    return;
  }
  TScopedScriptedDialogs dialogs;
  const int count = static_cast<int>(state.range(0));
  const QString file = MakeSavedFileOfReturns(program.Docs(), count);
  if (file.isEmpty()) {
    state.SkipWithError("the file of returns could not be made and saved");
    return;
  }
  const std::size_t asked = dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size();
  double grown = 0, peak = 0, heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TForm_PITWindow> w = NewMainWindow();
    w->show();
    QCoreApplication::processEvents();
    ResetPeakResidentMemory();
    const TResidentMemory before = ReadResidentMemory();
    state.ResumeTiming();
    w->LoadFormul(file);
    Drive(*w);
    w->repaint();
    state.PauseTiming();
    const TResidentMemory after = ReadResidentMemory();
    grown += after.now - before.now;
    peak += after.peak - before.now;
    heap += after.heap - before.heap;
    const bool opened = static_cast<int>(w->FormulWindowFrame->Formuls().size()) == count &&
                        dialogs->ShownBoxes().size() + dialogs->ShownDialogs().size() == asked;
    w.reset();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the file did not open without a question");
      break;
    }
  }
  state.counters["forms"] = count;
  state.counters["rss_grown_mb"] = benchmark::Counter(grown, benchmark::Counter::kAvgIterations);
  state.counters["rss_peak_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  state.counters["heap_mb"] = benchmark::Counter(heap, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenASavedFileOfManyReturns)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
