// Print jobs of the classic preview: each request is a token in a queue, and
// the jobs run one after the other on the main thread while the progress
// window reports them and lets the user stop them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>

#include "app/document/data/formul_data.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/dialogs/print_info.h"

namespace app {

namespace {

// Lets the progress window and its break button work, without waiting.
void PumpPrintEvents(int ms) { QCoreApplication::processEvents(QEventLoop::AllEvents, ms); }

// A file output is written beside its final name and moved into place only
// when the job ends well, so that a stopped job leaves no half-written file
// and the previous file stays as it was.
class TJobOutput {
 public:
  explicit TJobOutput(const QString& target) : FTarget(target) {
    if (FTarget.isEmpty()) return;
    QTemporaryFile temp(QFileInfo(FTarget).absoluteDir().filePath(QFileInfo(FTarget).fileName() +
                                                                  QStringLiteral(".XXXXXX.part")));
    temp.setAutoRemove(false);
    if (temp.open()) FTemp = temp.fileName();
    if (FTemp.isEmpty())
      throw std::runtime_error(
          QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(FTarget).toStdString());
  }
  ~TJobOutput() {
    if (!FTemp.isEmpty()) QFile::remove(FTemp);
  }
  QString WriteName() const { return FTemp; }
  void Commit() {
    if (FTemp.isEmpty()) return;
    const QByteArray from = QFile::encodeName(FTemp), to = QFile::encodeName(FTarget);
    // rename() replaces the old file in one step.
    if (std::rename(from.constData(), to.constData()) != 0)
      throw std::runtime_error(
          QStringLiteral("Nie można zapisać pliku \"%1\".").arg(FTarget).toStdString());
    FTemp.clear();
  }

 private:
  QString FTarget;
  QString FTemp;
};

}  // namespace

bool TFrame_FormulPrint::BreakPrint() const { return FormulPrinterSheet1->BreakPrint; }

void TFrame_FormulPrint::SetBreakPrint(bool value) { FormulPrinterSheet1->BreakPrint = value; }

void TFrame_FormulPrint::b_PrintClick() {
  AppPrinter().SetCopies(GetCopyCount());
  Print();
}

void TFrame_FormulPrint::Print() {
  auto* token = new TPrintThread;
  PrintThreadList.Add(FormulData() ? FormulData()->GetCaption(true) : QString(), token);
  if (PrintThreadList.Count() > 1) return;
  if (PrintInfo->OpenCount() == 0) {
    PrintInfo->Open();
    PrintInfo->Clear();
  } else {
    PrintInfo->Open();
  }
  SetBreakPrint(false);
  struct TCloseInfo {
    TPrintInfo* info;
    ~TCloseInfo() { info->Close(); }
  } close_info{PrintInfo};
  QThread* current = token;
  while (current != nullptr) {
    // A stop asked for the job before is not one for this job.
    SetBreakPrint(false);
    try {
      ExecutePrintJob();
    } catch (...) {
      PrintThreadList.RemoveThread(current);
      delete current;
      throw;
    }
    PrintThreadList.RemoveThread(current);
    delete current;
    if (FreeAllPrintThreads) {
      for (int i = 0; i < PrintThreadList.Count(); ++i) delete PrintThreadList.GetThread(i);
      PrintThreadList.Clear();
      FreeAllPrintThreads = false;
    }
    current = PrintThreadList.Count() > 0 ? PrintThreadList.GetThread(0) : nullptr;
  }
}

void TFrame_FormulPrint::ExecutePrintJob() {
  if (FStayPrint) return;
  FStayPrint = true;
  TFormulData* data = FormulData();
  struct TFinish {
    TFrame_FormulPrint* frame;
    ~TFinish() {
      frame->FStayPrint = false;
      TFormulData* d = frame->FormulData();
      if (d != nullptr && frame->OwnsData()) {
        frame->SetFormulData(nullptr);
        if (QWidget* w = frame->Window()) w->hide();
      }
    }
  } finish{this};
  if (data == nullptr) return;
  ApplyParams();
  std::vector<int> pages;
  for (int n = ForPage(); n <= ToPage(); ++n) pages.push_back(n);
  const QString title = QStringLiteral("\"%1\" ").arg(data->GetCaption(true)) +
                        QStringLiteral("Strony od: %1 do %2").arg(ForPage()).arg(ToPage());
  PrintInfo->AddText(QStringLiteral("<b>Rozpoczęcie tworzenia wydruku:</b> %1").arg(title));
  PrintInfo->AddText(QStringLiteral("Inicjalizacja sterownika drukarki..."));
  PumpPrintEvents(0);

  TAppPrinter& printer = AppPrinter();
  TJobOutput output(printer.OutputFileName());
  // One device prints; the other, of the same printer and settings, is
  // where the pages are measured.
  const std::unique_ptr<QPrinter> device = printer.NewJobDevice(output.WriteName());
  const std::unique_ptr<TPrinterInfoContext> info = printer.NewInfoContext();
  device->setDocName(title);
  QPainter painter;
  {
    TWaitCursor wait;
    if (!painter.begin(device.get()))
      throw std::runtime_error("Wystapił nieznany problem z inicjalizacją sterownika drukarki !");
  }
  int alias_level = GetApliParams()->GetParam(QStringLiteral("AALevelPrint")).toInt();
  // A device of fewer than 4 colours prints without smoothing.
  const int colours = printer.NumColors();
  if (alias_level > 0 && (colours < 4)) alias_level = 0;
  bool aborted = false;
  try {
    if (!BreakPrint()) {
      TPrinterPrintJob job(*device, painter);
      FormulPrinterSheet1->DrawToPrinter(
          job, &info->Device(), pages, alias_level,
          [this](TLogPagesRec* lp, TPagesRec* page, const QString& text) {
            PrintProgress(lp, page, text);
          });
    }
    data->SetPrinted(true);
    data->SetChanged(true);
  } catch (...) {
    // The job is ended or stopped below all the same.
    aborted = true;
    SetBreakPrint(true);
    try {
      device->abort();
      painter.end();
    } catch (...) {
    }
    throw;
  }
  try {
    if (BreakPrint()) {
      aborted = true;
      device->abort();
      painter.end();
      PrintInfo->AddText(QStringLiteral("<b>Tworzenie wydruku zostało przerwane!</b>"));
    } else {
      painter.end();
      output.Commit();
      PrintInfo->AddText(QStringLiteral("<b>Koniec tworzenia wydruku.</b>"));
    }
  } catch (...) {
    if (!aborted) throw;
  }
  if (OnInfoContextDone) OnInfoContextDone(*info);
  PumpPrintEvents(0);
}

void TFrame_FormulPrint::PrintProgress(TLogPagesRec* log_page, TPagesRec* page,
                                       const QString& text) {
  if (log_page == nullptr) return;
  const QString list = FormulPrinterSheet1->MakePagesString(log_page);
  if (!text.isEmpty())
    PrintInfo->AddText(text);
  else if (page == nullptr)
    PrintInfo->AddText(QStringLiteral("Tworzenie stron(y) %1").arg(list));
  else if (log_page->IdPages.size() > 1)
    PrintInfo->AddText(
        QStringLiteral("Tworzenie stron(y) %1 - rysowanie podstrony %2").arg(list).arg(page->Num));
  if (page == nullptr && text.isEmpty() && OnSheetStarted) OnSheetStarted(log_page->LogNum);
  PumpPrintEvents(0);
}

void TFrame_FormulPrint::PrintInfoBreak() {
  if (PrintThreadList.Count() == 1) {
    SetBreakPrint(true);
  } else if (PrintThreadList.Count() > 1) {
    if (DialogService().MessageBox(
            this, QStringLiteral("Czy anulować także wszystkie oczekujące wydruki?"),
            QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
      FreeAllPrintThreads = true;
      SetBreakPrint(true);
    }
  }
}

bool TFrame_FormulPrint::PrintThreadCloseQuery() {
  if (PrintThreadList.Count() == 0) return true;
  if (DialogService().MessageBox(this, QStringLiteral("Czy przerwać wydruk?"),
                                 QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  SetBreakPrint(true);
  if (PrintThreadList.Count() > 0) FreeAllPrintThreads = true;
  return true;
}

}  // namespace app
