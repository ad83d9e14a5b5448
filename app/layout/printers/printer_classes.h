#pragma once
// Printer objects: what the layout engine prints on. One abstract class
// hands out a painter per page between BeginDoc, NewPage and EndDoc and
// tells the sheet, margins and resolution; one implementation drives a
// system printer through Qt PrintSupport (CUPS), the other writes a PDF
// file. A machine without any printer is normal: the PDF printer works
// everywhere. Objects are shared by a reference count of their own.
#include <QByteArray>
#include <QDateTime>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace app {

class TPrivateTempFolder;

struct TPrinterMargins {
  std::int32_t LeftMarg = 0;  // all lengths 0.01 mm
  std::int32_t TopMarg = 0;
  std::int32_t RightMarg = 0;
  std::int32_t BottomMarg = 0;
  std::int32_t sheetWidth = 0;  // as the output is oriented
  std::int32_t sheetHeight = 0;
  std::int32_t sheetAreaW = 0;
  std::int32_t sheetAreaH = 0;
  std::int32_t lpx = 0;  // pixels per inch; 0: not computed yet
  std::int32_t lpy = 0;
  friend bool operator==(const TPrinterMargins&, const TPrinterMargins&) = default;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

enum TPrinterCapability : unsigned { pcCopies = 1, pcOrientation = 2, pcCollation = 4 };

class TKELT2LIBCustomPrinter {
 public:
  TKELT2LIBCustomPrinter() = default;
  TKELT2LIBCustomPrinter(const TKELT2LIBCustomPrinter&) = delete;
  TKELT2LIBCustomPrinter& operator=(const TKELT2LIBCustomPrinter&) = delete;
  virtual ~TKELT2LIBCustomPrinter() = default;

  void AddRef() { ++RefCount; }
  // Frees the object when the count goes from 1 to 0; a release without a
  // reference only lowers the count.
  void ReleaseRef();
  int RefCountValue() const { return RefCount; }

  QString Title() const { return FTitle; }
  void SetTitle(const QString& value) { FTitle = value; }

  // Copies this object's settings onto `target`: device data, copies,
  // collation and orientation, in that order. Nothing without a target.
  virtual void AssignTo(TKELT2LIBCustomPrinter* target);
  void Assign(TKELT2LIBCustomPrinter* source) {
    if (source) source->AssignTo(this);
  }

  // The painter of the current page: its origin is the printable area's
  // corner and nothing reaches the margins.
  virtual QPainter* Canvas() = 0;
  virtual unsigned Capabilities() const = 0;
  virtual bool Collate() const = 0;
  virtual void SetCollate(bool value) = 0;
  virtual int Copies() const = 0;
  virtual void SetCopies(int value) = 0;
  virtual QString ID() const = 0;
  virtual void SetID(const QString& value) = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  virtual void SetOrientation(TPrinterOrientation value) = 0;
  virtual QByteArray PrinterData() = 0;
  virtual void SetPrinterData(const QByteArray& value) = 0;
  virtual TPrinterMargins PrinterMargins() = 0;
  virtual void BeginDoc() = 0;
  virtual QString DriverID() = 0;
  virtual void EndDoc() = 0;
  virtual void NewPage() = 0;
  virtual bool PauseInclude() const = 0;
  virtual bool Printing() const = 0;
  // The printer's own settings dialog, owned by `handle`; true when the
  // user accepted it.
  virtual bool SetupDialogExecute(QWidget* handle) = 0;

 protected:
  QString FTitle;

 private:
  int RefCount = 0;
};

// Holds one reference for as long as it lives.
template <typename T>
class TPrinterRef {
 public:
  TPrinterRef() = default;
  explicit TPrinterRef(T* obj) : FObj(obj) {
    if (FObj) FObj->AddRef();
  }
  TPrinterRef(const TPrinterRef& other) : TPrinterRef(other.FObj) {}
  TPrinterRef& operator=(const TPrinterRef& other) {
    Reset(other.FObj);
    return *this;
  }
  ~TPrinterRef() { Reset(nullptr); }
  void Reset(T* obj) {
    if (obj) obj->AddRef();
    if (FObj) FObj->ReleaseRef();
    FObj = obj;
  }
  T* get() const { return FObj; }
  T* operator->() const { return FObj; }
  explicit operator bool() const { return FObj != nullptr; }

 private:
  T* FObj = nullptr;
};

// The device settings of a system printer, kept as one block so that they
// can be stored and given back: the public part in a fixed layout, the
// driver's own part (here the CUPS printer's name) after it.
struct TDeviceModeBlock {
  std::uint16_t dmSpecVersion = 0x0401;
  std::uint16_t dmDriverVersion = 1;
  std::uint16_t dmSize = 0;  // size of the public part
  std::uint16_t dmDriverExtra = 0;
  std::uint32_t dmFields = 0;
  std::int16_t dmOrientation = 1;  // 1 portrait, 2 landscape
  std::int16_t dmPaperSize = 0;    // QPageSize::PageSizeId
  std::int32_t dmPaperWidth = 0;   // 0.01 mm
  std::int32_t dmPaperLength = 0;
  std::int16_t dmCopies = 1;
  std::int16_t dmPrintQuality = 0;  // dpi
  std::int16_t dmColor = 1;         // 1 mono, 2 colour
  std::int16_t dmDuplex = 1;        // 1 simplex, 2 long edge, 3 short edge
  std::int16_t dmCollate = 0;
  std::int16_t dmReserved = 0;
};

class TKELT2LIBPrinter : public TKELT2LIBCustomPrinter {
 public:
  TKELT2LIBPrinter();
  ~TKELT2LIBPrinter() override;

  // The installed printers and the paper sizes one of them offers.
  static QStringList PrinterNames();
  static QStringList PaperSizeNames(const QString& printerName);

  int PrinterIndex() const;
  void SetPrinterIndex(int value);
  // Another system printer takes the chosen printer first.
  void AssignTo(TKELT2LIBCustomPrinter* target) override;

  QPainter* Canvas() override;
  unsigned Capabilities() const override;
  bool Collate() const override;
  void SetCollate(bool value) override;
  int Copies() const override;
  void SetCopies(int value) override;
  QString ID() const override;
  void SetID(const QString& value) override;
  TPrinterOrientation Orientation() const override;
  void SetOrientation(TPrinterOrientation value) override;
  QByteArray PrinterData() override;
  void SetPrinterData(const QByteArray& value) override;
  TPrinterMargins PrinterMargins() override;
  void BeginDoc() override;
  QString DriverID() override;
  void EndDoc() override;
  void NewPage() override;
  bool PauseInclude() const override { return true; }
  bool Printing() const override;
  // The system's print dialog limited to choosing the printer and its
  // paper; accepting it clears the margins cache.
  bool SetupDialogExecute(QWidget* handle) override;

  QPrinter* Device() const { return FPrinter.get(); }

 private:
  std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<QPainter> FPainter;
  TPrinterMargins FMargins;
  int FCopies = 1;
};

class TKELT2LIBPDFPrinter : public TKELT2LIBCustomPrinter {
 public:
  TKELT2LIBPDFPrinter();
  ~TKELT2LIBPDFPrinter() override;

  QString PDFFileName() const;
  void SetPDFFileName(const QString& value);
  // Whether a name was given, rather than the last one chosen by itself.
  bool HasPDFFileName() const { return !FPDFFileName.isEmpty(); }
  // Takes the page setting and device data of a system printer.
  void SetSourcePrinter(TKELT2LIBPrinter* printer);

  bool AutoLaunch = false;
  bool OpenFolderAfterSave = true;
  bool SendEmail = false;
  bool TempFolderPDF = true;
  QString FolderPDF;
  QString FFileNameMask;
  // Where a file written to the private temporary folder goes before a
  // viewer or the file manager is asked for it, so that it outlives the
  // program: the folder where the user keeps returns, given by the print
  // window.
  QString KeepFolder;

  // The page setting (portrait) used when no printer is the source.
  TPrinterMargins PageSetting() const { return FPageSetting; }
  void SetPageSetting(const TPrinterMargins& value);

  QPainter* Canvas() override;
  // A file is written once: copies and collation are the reader's business.
  unsigned Capabilities() const override { return pcOrientation; }
  bool Collate() const override { return false; }
  void SetCollate(bool) override {}
  int Copies() const override { return 1; }
  void SetCopies(int) override {}
  QString ID() const override { return FID; }
  void SetID(const QString& value) override { FID = value; }
  TPrinterOrientation Orientation() const override { return FOrientation; }
  void SetOrientation(TPrinterOrientation value) override;
  QByteArray PrinterData() override;
  void SetPrinterData(const QByteArray& value) override;
  TPrinterMargins PrinterMargins() override;
  void BeginDoc() override;
  QString DriverID() override { return QStringLiteral("400"); }
  void EndDoc() override;
  void NewPage() override;
  bool PauseInclude() const override { return false; }
  bool Printing() const override { return FPrinting; }
  // The settings window of PDF files.
  bool SetupDialogExecute(QWidget* handle) override;

  // Whether the page setting comes from a system printer (the source
  // printer's ID, driver and device data are kept with it).
  bool UsePrinter() const { return FUsePrinter; }
  QString SourcePrinterID() const { return FPrinterID; }

  // The name of the file the last job wrote.
  QString LastFileName() const { return FLastFileName; }
  // The clock of the automatic file name (tests set it).
  std::function<QDateTime()> Now;

 private:
  // Whether the file goes to a temporary folder (of the program's own).
  bool UsesTempFolder() const;
  QString OutputFolder();
  // Drops the temporary folder of the last job, or keeps it until the
  // program ends when another program was handed its file.
  void ReleaseTempFolder();
  QString ChooseFileName();
  void StartPage();
  // Names this program as the finished file's producer.
  void NameTheProducer();
  // Opens, shows or mails the finished file as the settings ask.
  void HandOnFile();
  // Moves the file out of the private temporary folder into the keeping
  // folder; its new name, or empty when it could not be kept.
  QString KeepFile(const QString& file);

  QString FID = QStringLiteral("WPPDFPrinter");
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  TPrinterMargins FPageSetting;
  TPrinterMargins FMargins;
  QString FPDFFileName;
  QString FLastFileName;
  bool FUsePrinter = false;
  QString FPrinterID;
  QString FPrinterDriverID;
  QByteArray FPrinterData;
  bool FPrinting = false;
  std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TPrivateTempFolder> FTempFolder;
  bool FHandedOn = false;
};

// Printer objects are made by the name of their class, as the print
// profiles store them: "TKELT2LIBPrinter" or "TKELT2LIBPDFPrinter".
using TKELT2LIBPrinterClass = TKELT2LIBCustomPrinter* (*)();
// The class of that name, letter case ignored; none for another name.
TKELT2LIBPrinterClass FindPrinterClass(const QString& className);
// The name of the class the object was made as.
QString PrinterClassName(const TKELT2LIBCustomPrinter& printer);

}  // namespace app
