#pragma once
// The program's one current printer, shared by the classic preview and the
// dialogs that choose a printer: the list of the system's printers, the one
// selected, and its device settings (paper, orientation, copies, colour,
// duplex) kept as one device-mode block so that a profile can store them and
// give them back. Choosing a printer here changes it for every user of it.
#include <QByteArray>
#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/layout/printers/printer_classes.h"

namespace app {

// The second device of a print job, for measuring only: the page and
// resolution of the job's printer, from its own copy of the device
// settings; whatever is drawn on it is dropped, so it never prints.
class TPrinterInfoContext {
 public:
  TPrinterInfoContext(const QPageLayout& layout, int resolution);
  QPaintDevice& Device() { return FWriter; }
  const QPdfWriter& Writer() const { return FWriter; }
  // Bytes drawn on it so far (and dropped).
  qint64 Dropped() const { return FSink.Dropped(); }

 private:
  class TSink : public QIODevice {
   public:
    qint64 Dropped() const { return FDropped; }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override {
      FDropped += len;
      return len;
    }

   private:
    qint64 FDropped = 0;
  };
  TSink FSink;
  QPdfWriter FWriter;
};

class TAppPrinter {
 public:
  TAppPrinter();
  ~TAppPrinter();
  TAppPrinter(const TAppPrinter&) = delete;
  TAppPrinter& operator=(const TAppPrinter&) = delete;

  // The printers as last read from the system, in its order.
  const QStringList& Printers() const { return FPrinters; }
  // Reads the system's printers again; the selected one stays selected
  // when it is still there.
  void Refresh();
  // -1: no printer selected.
  int PrinterIndex() const { return FIndex; }
  // An index outside the list selects nothing; the new printer starts with
  // its driver's default settings.
  void SetPrinterIndex(int index);
  QString PrinterName() const { return FIndex >= 0 ? FPrinters.value(FIndex) : QString(); }
  // The device, driver and port of the selected printer set again without a
  // device mode: the driver's defaults.
  void ResetDevMode();
  // The selected printer's device-mode block (public part, then the
  // driver's part); empty without a printer.
  QByteArray DevMode() const;
  // Applies a block as it is (same driver) or field by field (another
  // driver's block): the device settings follow it.
  void SetDevMode(const QByteArray& block);

  TPrinterOrientation Orientation() const {
    return FBlock.dmOrientation == 2 ? TPrinterOrientation::poLandscape
                                     : TPrinterOrientation::poPortrait;
  }
  void SetOrientation(TPrinterOrientation value);
  int Copies() const { return FBlock.dmCopies; }
  void SetCopies(int value);
  // Colours the device reports (NUMCOLORS): 2 for a monochrome device, -1
  // for more than 256.
  int NumColors() const { return FBlock.dmColor == 2 ? -1 : 2; }
  // The printer the preview measures its sheet on.
  QPrinter& Device() { return *FDevice; }
  // A new device with the selected printer and its own copy of the device
  // settings, for one print job; the file output goes to `output_file`
  // when one is given.
  std::unique_ptr<QPrinter> NewJobDevice(const QString& output_file) const;
  // The measuring device of a print job on the selected printer.
  std::unique_ptr<TPrinterInfoContext> NewInfoContext() const;

  // Where the printed file goes instead of the printer's queue: set by the
  // printer set-up dialog's "print to file" (empty: the printer).
  QString OutputFileName() const { return FOutputFileName; }
  void SetOutputFileName(const QString& value) { FOutputFileName = value; }

  // The printer set-up dialog of the system, on the selected printer; true
  // when accepted.
  bool SetupDialogExecute(QWidget* owner);

  // Where the list of printers comes from (the system's, until a test
  // gives its own).
  using TPrinterSource = std::function<QStringList()>;
  static void SetPrinterSource(TPrinterSource source);

 private:
  void ApplyToDevice(QPrinter& device) const;
  static TDeviceModeBlock DefaultBlock();

  QStringList FPrinters;
  int FIndex = -1;
  TDeviceModeBlock FBlock;
  QString FOutputFileName;
  std::unique_ptr<QPrinter> FDevice;
};

// The program's current printer.
TAppPrinter& AppPrinter();

// Upper-case hexadecimal text of a block, two digits per byte, and back
// (reading stops at the first character that is not a hexadecimal digit).
QString DevModeToHex(const QByteArray& block);
QByteArray DevModeFromHex(const QString& text);

}  // namespace app
