/*
 * Sends drawn pages to a system printer or into a PDF file, and turns the settings of either into
 * hex text that can be stored and read back. A job runs BeginDoc, drawing on Canvas, NewPage
 * between sheets, then EndDoc; for a PDF, BeginDoc also picks the file name, and EndDoc names the
 * producer and then moves, opens or mails the file. Both printer classes cache their layout in
 * FMargins, where lpx 0 means not computed, so code that changes paper or orientation has to clear
 * it. The PDF class keeps FPageSetting in portrait and turns it in PrinterMargins. A table at the
 * end makes a printer from its class name.
 */
#include "app/layout/printers/printer_classes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <cmath>
#include <cstring>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/encodings.h"
#include "app/framework/version/version_info.h"
#include "app/layout/printers/pdf_outlines.h"
#include "app/layout/printers/pdf_printer_setup_form.h"
#include "shared/exception.h"

namespace app {

// The object must have been made with new, and the caller may not touch it after the last release.
// A fresh object has count 0, so whoever makes it takes a reference first, as TPrinterRef does.
void TKELT2LIBCustomPrinter::ReleaseRef() {
  if (RefCount == 1) {
    delete this;
    return;
  }
  --RefCount;
}

// The device data goes first because setting it on a system printer also overwrites copies,
// collation and orientation; the three calls after it then put the values reported by this object
// in place. A PDF target ignores copies and collation.
void TKELT2LIBCustomPrinter::AssignTo(TKELT2LIBCustomPrinter* target) {
  if (!target || target == this) return;
  target->SetPrinterData(PrinterData());
  target->SetCopies(Copies());
  target->SetCollate(Collate());
  target->SetOrientation(Orientation());
}

namespace {

// Does not return, so callers need no path of their own after it. The text is in Polish because it
// is meant for the user.
[[noreturn]] void CannotWrite(const QString& file) {
  throw vaxo::Exception(QStringLiteral("Nie można zapisać pliku \"%1\".")
                            .arg(QDir::toNativeSeparators(file))
                            .toStdString());
}

// Rounds halves to the even neighbour, as the margins are specified.
std::int32_t RoundEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

QString UpperHex(const QByteArray& data) { return QString::fromLatin1(data.toHex().toUpper()); }

QPageLayout::Orientation ToQt(TPrinterOrientation o) {
  return o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Falls back to 96 dpi when there is no primary screen, so the layout of a PDF can still be
// computed.
int ScreenDpi(bool vertical) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
  return 96;
}

}  // namespace

// ------------------------------------------------------ system printer

TKELT2LIBPrinter::TKELT2LIBPrinter()
    : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  FPrinter->setOutputFormat(QPrinter::NativeFormat);
}

// A job left open is ended while its QPrinter still exists. FPainter is declared after FPrinter
// and so is destroyed before it; keep that order in the class.
TKELT2LIBPrinter::~TKELT2LIBPrinter() {
  if (FPainter && FPainter->isActive()) FPainter->end();
}

// This sorted order is what a printer index refers to, so PrinterIndex, SetPrinterIndex and SetID
// all go through here. The list is asked for afresh at each call: an index holds only while the
// set of installed printers stays the same.
QStringList TKELT2LIBPrinter::PrinterNames() {
  QStringList names = QPrinterInfo::availablePrinterNames();
  names.sort(Qt::CaseInsensitive);
  return names;
}

// A name that matches no installed printer gives an empty list.
QStringList TKELT2LIBPrinter::PaperSizeNames(const QString& printerName) {
  QStringList names;
  const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
  if (info.isNull()) return names;
  for (const QPageSize& size : info.supportedPageSizes()) names << size.name();
  return names;
}

// Gives -1 when the current printer is not in the list; SetPrinterIndex takes that value as a
// request for the default printer.
int TKELT2LIBPrinter::PrinterIndex() const {
  return PrinterNames().indexOf(FPrinter->printerName());
}

void TKELT2LIBPrinter::SetPrinterIndex(int value) {
  const QStringList names = PrinterNames();
  // An index out of the list selects the system's default printer.
  FPrinter->setPrinterName(value >= 0 && value < names.size() ? names[value]
                                                              : QPrinterInfo::defaultPrinterName());
  // The cached margins belonged to the previous printer.
  FMargins = {};
}

// The printer is switched before the settings follow, so that they land on the device they are
// meant for. A PDF target, or none, fails the cast and goes straight to the base method.
void TKELT2LIBPrinter::AssignTo(TKELT2LIBCustomPrinter* target) {
  if (auto* printer = dynamic_cast<TKELT2LIBPrinter*>(target); printer && printer != this)
    printer->SetPrinterIndex(PrinterIndex());
  TKELT2LIBCustomPrinter::AssignTo(target);
}

// Null until the first BeginDoc. After EndDoc the painter object stays, but inactive, until the
// next BeginDoc replaces it, so ask Printing() and not this pointer whether a job is open.
QPainter* TKELT2LIBPrinter::Canvas() { return FPainter.get(); }

// Collation is tied to support for multiple copies: such a printer gives 1 + 2 + 4 = 7, another
// just 2 for orientation.
unsigned TKELT2LIBPrinter::Capabilities() const {
  unsigned result = pcOrientation;
  if (FPrinter->supportsMultipleCopies()) result |= pcCopies | pcCollation;
  return result;
}

// A printer that cannot collate neither reports nor takes collation.
bool TKELT2LIBPrinter::Collate() const {
  return (Capabilities() & pcCollation) != 0 && FPrinter->collateCopies();
}
void TKELT2LIBPrinter::SetCollate(bool value) {
  if (Capabilities() & pcCollation) FPrinter->setCollateCopies(value);
}

// The requested count stays in FCopies even while the current printer reports 1, so it takes
// effect again after a change to a printer that can make copies.
int TKELT2LIBPrinter::Copies() const { return (Capabilities() & pcCopies) ? FCopies : 1; }
void TKELT2LIBPrinter::SetCopies(int value) { FCopies = value; }

QString TKELT2LIBPrinter::ID() const { return FPrinter->printerName(); }

// An unknown name gives index -1 and thus selects the default printer, so ID() may afterwards
// differ from the value passed in.
void TKELT2LIBPrinter::SetID(const QString& value) {
  SetPrinterIndex(PrinterNames().indexOf(value));
}

TPrinterOrientation TKELT2LIBPrinter::Orientation() const {
  return FPrinter->pageLayout().orientation() == QPageLayout::Landscape
             ? TPrinterOrientation::poLandscape
             : TPrinterOrientation::poPortrait;
}

// Turning the page changes which edge each margin belongs to, hence the cleared cache.
void TKELT2LIBPrinter::SetOrientation(TPrinterOrientation value) {
  FPrinter->setPageOrientation(ToQt(value));
  FMargins = {};
}

// Builds the fixed block, appends the printer's name in UTF-8 and writes it all as upper-case hex.
// With the usual alignment the block takes 36 bytes, so a printer named "lp" gives 36 + 2 = 38
// bytes, or 76 digits. The block is copied in the machine's own byte order.
QByteArray TKELT2LIBPrinter::PrinterData() {
  TDeviceModeBlock block;
  block.dmSize = sizeof(TDeviceModeBlock);
  const QByteArray name = FPrinter->printerName().toUtf8();
  block.dmDriverExtra = static_cast<std::uint16_t>(name.size());
  block.dmFields = 0x1FF;
  block.dmOrientation = Orientation() == TPrinterOrientation::poLandscape ? 2 : 1;
  const QPageSize size = FPrinter->pageLayout().pageSize();
  block.dmPaperSize = static_cast<std::int16_t>(size.id());
  // Millimetres times 100 give the 0.01 mm unit of the block: A4, 210 x 297 mm, becomes 21000 x
  // 29700.
  const QSizeF mm = size.size(QPageSize::Millimeter);
  block.dmPaperWidth = RoundEven(mm.width() * 100);
  block.dmPaperLength = RoundEven(mm.height() * 100);
  // FCopies is stored rather than Copies(), so a count the current printer cannot honour is not
  // lost on the way through storage.
  block.dmCopies = static_cast<std::int16_t>(FCopies);
  block.dmPrintQuality = static_cast<std::int16_t>(FPrinter->resolution());
  block.dmColor = FPrinter->colorMode() == QPrinter::Color ? 2 : 1;
  // Anything but the two explicit duplex modes is stored as 1, and so comes back as DuplexNone.
  block.dmDuplex = static_cast<std::int16_t>(FPrinter->duplex() == QPrinter::DuplexLongSide    ? 2
                                             : FPrinter->duplex() == QPrinter::DuplexShortSide ? 3
                                                                                               : 1);
  block.dmCollate = FPrinter->collateCopies() ? 1 : 0;
  QByteArray bytes(reinterpret_cast<const char*>(&block), sizeof block);
  return UpperHex(bytes + name).toLatin1();
}

// Restores what PrinterData wrote. An empty value, or one too short for the fixed block, leaves
// the printer's settings as they are, though the margins cache is cleared in each case. The chosen
// printer is not changed here; that is the work of SetID or SetPrinterIndex.
void TKELT2LIBPrinter::SetPrinterData(const QByteArray& value) {
  FMargins = {};
  if (value.isEmpty()) return;
  const QByteArray bytes = QByteArray::fromHex(value);
  if (bytes.size() < static_cast<qsizetype>(sizeof(TDeviceModeBlock))) return;
  TDeviceModeBlock stored;
  // Copied out rather than cast in place, since the byte array promises no alignment for the
  // struct.
  std::memcpy(&stored, bytes.constData(), sizeof stored);
  TDeviceModeBlock current;
  current.dmSize = sizeof(TDeviceModeBlock);
  // The stored name is compared with the current one, so "same driver" here means a printer of the
  // same name. For "lp" the sizes must add up as 36 + 2 = 38 bytes.
  const QByteArray name = FPrinter->printerName().toUtf8();
  // The whole block fits only the same driver; otherwise only the public
  // part is taken, when its size matches.
  const bool fits =
      bytes.size() == stored.dmSize + stored.dmDriverExtra && stored.dmSize == current.dmSize &&
      stored.dmSpecVersion == current.dmSpecVersion &&
      stored.dmDriverVersion == current.dmDriverVersion && bytes.mid(stored.dmSize) == name;
  // A fitting block has equal sizes as well, so the size of the public part is what decides: data
  // from another printer is still applied when its dmSize matches.
  if (!fits && stored.dmSize != current.dmSize) return;
  FPrinter->setPageOrientation(stored.dmOrientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
  const auto id = static_cast<QPageSize::PageSizeId>(stored.dmPaperSize);
  // Standard sizes are restored by their id. A custom one is rebuilt from its millimetres, for
  // instance 10500 / 100.0 = 105 mm, and a width or length that is not positive leaves the paper
  // unchanged.
  if (id != QPageSize::Custom)
    FPrinter->setPageSize(QPageSize(id));
  else if (stored.dmPaperWidth > 0 && stored.dmPaperLength > 0)
    FPrinter->setPageSize(QPageSize(
        QSizeF(stored.dmPaperWidth / 100.0, stored.dmPaperLength / 100.0), QPageSize::Millimeter));
  FCopies = stored.dmCopies;
  FPrinter->setColorMode(stored.dmColor == 2 ? QPrinter::Color : QPrinter::GrayScale);
  FPrinter->setDuplex(stored.dmDuplex == 2   ? QPrinter::DuplexLongSide
                      : stored.dmDuplex == 3 ? QPrinter::DuplexShortSide
                                             : QPrinter::DuplexNone);
  // Goes to the device without the capability test of SetCollate; Collate() still reports false on
  // a printer that cannot do it.
  FPrinter->setCollateCopies(stored.dmCollate != 0);
}

// For a printer named "lp" the result is "1_1025_2": driver version 1, block version 0x0401 in
// decimal, and the name's length in bytes. The PDF printer's setup compares this text with the
// stored one before it gives old device data back.
QString TKELT2LIBPrinter::DriverID() {
  const TDeviceModeBlock block;
  return QStringLiteral("%1_%2_%3")
      .arg(block.dmDriverVersion)
      .arg(block.dmSpecVersion)
      .arg(FPrinter->printerName().toUtf8().size());
}

TPrinterMargins TKELT2LIBPrinter::PrinterMargins() {
  // A non-zero lpx marks the cache as filled; setters clear the whole struct to force a new
  // computation.
  if (FMargins.lpx != 0) return FMargins;
  TPrinterMargins m;
  m.lpx = FPrinter->resolution();
  m.lpy = FPrinter->resolution();
  // Without a usable resolution the divisions below would fail, so the result goes back with zero
  // sizes and is not cached; the next call tries again.
  if (m.lpx <= 0) return m;
  const QRectF paper = FPrinter->paperRect(QPrinter::DevicePixel);
  const QRectF page = FPrinter->pageRect(QPrinter::DevicePixel);
  const QRectF pageMM = FPrinter->pageRect(QPrinter::Millimeter);
  // Pixels divided by dots per inch give inches, and one inch is 2540 units of 0.01 mm. At 600 dpi
  // a paper 4960 pixels wide gives 4960 / 600 * 2540 = 20997.
  m.sheetWidth = RoundEven(paper.width() / m.lpx * 2540);
  m.sheetHeight = RoundEven(paper.height() / m.lpy * 2540);
  // The printable area is cut down to whole millimetres: 203.2 mm becomes 203 and then 20300.
  m.sheetAreaW = static_cast<std::int32_t>(pageMM.width()) * 100;
  m.sheetAreaH = static_cast<std::int32_t>(pageMM.height()) * 100;
  const double left = (page.left() - paper.left()) / m.lpx * 2540;
  const double top = (page.top() - paper.top()) / m.lpy * 2540;
  m.LeftMarg = RoundEven(left);
  m.TopMarg = RoundEven(top);
  // The right and bottom margins are what remains of the sheet, so they also take up the fraction
  // of a millimetre cut from the area. With a sheet of 20997, an area of 20300 and a left offset
  // of 423, the right margin is 274.
  m.RightMarg = m.sheetWidth - m.sheetAreaW - static_cast<std::int32_t>(left);
  m.BottomMarg = m.sheetHeight - m.sheetAreaH - static_cast<std::int32_t>(top);
  FMargins = m;
  return m;
}

// Copies and title are set before the painter starts, because the print job takes them as it
// begins. Copies() passes 1 to a printer that cannot repeat a document.
void TKELT2LIBPrinter::BeginDoc() {
  FPrinter->setCopyCount(Copies());
  FPrinter->setDocName(FTitle);
  FPainter = std::make_unique<QPainter>();
  if (!FPainter->begin(FPrinter.get())) {
    // With the painter dropped, Printing() stays false and Canvas() returns null after the
    // failure.
    FPainter.reset();
    throw vaxo::Exception(QStringLiteral("Nie można rozpocząć drukowania na drukarce \"%1\".")
                              .arg(ID())
                              .toStdString());
  }
}

// Ending the painter is what completes the job for the print system. A call without an open job
// does nothing.
void TKELT2LIBPrinter::EndDoc() {
  if (FPainter && FPainter->isActive()) FPainter->end();
}

// Needs a job opened by BeginDoc. The painter keeps its transform and clipping across the page
// change.
void TKELT2LIBPrinter::NewPage() { FPrinter->newPage(); }

bool TKELT2LIBPrinter::Printing() const { return FPainter && FPainter->isActive(); }

// The dialog works on FPrinter itself, so nothing has to be copied back from it. FCopies is not
// updated from the dialog.
bool TKELT2LIBPrinter::SetupDialogExecute(QWidget* handle) {
  QPrintDialog dialog(FPrinter.get(), handle);
  // Only the printer and its paper are chosen here; what to print is the
  // print window's business, and a file is the PDF printer's.
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
  FMargins = {};
  return true;
}

// ---------------------------------------------------------- PDF printer

TKELT2LIBPDFPrinter::TKELT2LIBPDFPrinter() {
  // The page setting starts as A4 portrait, 210 x 297 mm, with margins of 5 mm on each side.
  FPageSetting.sheetWidth = 21000;
  FPageSetting.sheetHeight = 29700;
  FPageSetting.LeftMarg = FPageSetting.TopMarg = 500;
  FPageSetting.RightMarg = FPageSetting.BottomMarg = 500;
  FPageSetting.lpx = ScreenDpi(false);
  FPageSetting.lpy = ScreenDpi(true);
}

// The order matters: the painter finishes writing before its printer goes, and the printer lets go
// of the file before the temporary folder is released. A job cut off here is not opened, moved or
// mailed, since that happens in EndDoc.
TKELT2LIBPDFPrinter::~TKELT2LIBPDFPrinter() {
  if (FPainter && FPainter->isActive()) FPainter->end();
  FPainter.reset();
  FPrinter.reset();
  ReleaseTempFolder();
}

// Without a given name this is the name of the last job's file, which is empty before the first
// job.
QString TKELT2LIBPDFPrinter::PDFFileName() const {
  return FPDFFileName.isEmpty() ? FLastFileName : FPDFFileName;
}

// While the stored name is empty, ChooseFileName makes one from the clock.
void TKELT2LIBPDFPrinter::SetPDFFileName(const QString& value) {
  FPDFFileName = RemoveInvalidFileNameChars(value);
}

void TKELT2LIBPDFPrinter::SetPageSetting(const TPrinterMargins& value) {
  FPageSetting = value;
  FMargins = {};
}

// FPageSetting is left alone, as it is kept in portrait; PrinterMargins does the turning.
void TKELT2LIBPDFPrinter::SetOrientation(TPrinterOrientation value) {
  FOrientation = value;
  FMargins = {};
}

// Copies the printer's identity, device data and layout, so later changes to that printer have no
// effect here. FUsePrinter is not touched: the caller decides whether the source is remembered in
// the stored settings.
void TKELT2LIBPDFPrinter::SetSourcePrinter(TKELT2LIBPrinter* printer) {
  if (!printer) return;
  FPrinterID = printer->ID();
  FPrinterDriverID = printer->DriverID();
  const TPrinterMargins m = printer->PrinterMargins();
  FPageSetting = m;
  FPrinterData = printer->PrinterData();
  SetOrientation(printer->Orientation());
  // The printer reports its sheet as oriented, while FPageSetting is held in portrait, so a
  // landscape sheet is turned back: 29700 x 21000 is stored as 21000 x 29700. Without this
  // PrinterMargins would turn it a second time.
  if (printer->Orientation() == TPrinterOrientation::poLandscape) {
    FPageSetting.sheetWidth = m.sheetHeight;
    FPageSetting.sheetHeight = m.sheetWidth;
    FPageSetting.LeftMarg = m.TopMarg;
    FPageSetting.TopMarg = m.LeftMarg;
    FPageSetting.RightMarg = m.BottomMarg;
    FPageSetting.BottomMarg = m.RightMarg;
  }
  FMargins = {};
}

// Gives the page as it will be written, turned when the orientation is landscape. The resolution
// comes from the screen and not from FPageSetting, whose lpx and lpy may be a source printer's or
// 0.
TPrinterMargins TKELT2LIBPDFPrinter::PrinterMargins() {
  if (FMargins.lpx != 0) return FMargins;
  TPrinterMargins m;
  m.lpx = ScreenDpi(false);
  m.lpy = ScreenDpi(true);
  const TPrinterMargins& s = FPageSetting;
  if (FOrientation == TPrinterOrientation::poPortrait) {
    // A size of 0 means none was set and falls back to A4.
    m.sheetWidth = s.sheetWidth == 0 ? 21000 : s.sheetWidth;
    m.sheetHeight = s.sheetHeight == 0 ? 29700 : s.sheetHeight;
    m.LeftMarg = s.LeftMarg;
    m.TopMarg = s.TopMarg;
    m.RightMarg = s.RightMarg;
    m.BottomMarg = s.BottomMarg;
  } else {
    // Width and height change places, and each margin moves with its pair: a portrait left of 500
    // and top of 1000 become a landscape left of 1000 and top of 500.
    m.sheetWidth = s.sheetHeight == 0 ? 29700 : s.sheetHeight;
    m.sheetHeight = s.sheetWidth == 0 ? 21000 : s.sheetWidth;
    m.LeftMarg = s.TopMarg;
    m.TopMarg = s.LeftMarg;
    m.RightMarg = s.BottomMarg;
    m.BottomMarg = s.RightMarg;
  }
  m.sheetAreaW = m.sheetWidth - m.LeftMarg - m.RightMarg;
  m.sheetAreaH = m.sheetHeight - m.TopMarg - m.BottomMarg;
  FMargins = m;
  return m;
}

// A file written just to be mailed goes to the temporary folder even when FolderPDF is the chosen
// place, because nobody asked to see it.
bool TKELT2LIBPDFPrinter::UsesTempFolder() const {
  return TempFolderPDF || (SendEmail && !AutoLaunch && !OpenFolderAfterSave);
}

// The private folder is made at the first need and then serves the whole job; BeginDoc has already
// released the one before. Callers append the file name directly, so the result has to end in a
// separator.
QString TKELT2LIBPDFPrinter::OutputFolder() {
  if (!UsesTempFolder()) return IncludeTrailingBackslashEx(FolderPDF);
  // Never the shared temporary folder itself: there another user could
  // read the return, or plant a link under the name the file will take.
  if (!FTempFolder) FTempFolder = std::make_unique<TPrivateTempFolder>();
  if (!FTempFolder->IsValid()) CannotWrite(QDir(GetTempDir()).filePath(QStringLiteral("vaxo-*")));
  return IncludeTrailingBackslashEx(FTempFolder->Path());
}

void TKELT2LIBPDFPrinter::ReleaseTempFolder() {
  if (!FTempFolder) return;
  // A file that could not be kept, or one a mail program reads later,
  // stays until this program ends; otherwise the folder goes now (the file
  // the user asked to see was moved out of it).
  if (FHandedOn) KeepUntilExit(std::move(FTempFolder));
  FTempFolder.reset();
  // The next job starts with a clean mark, or its folder would be kept for no reason.
  FHandedOn = false;
}

// Gives the path for the next file: from the set name if there is one, otherwise from the clock.
// It may create the target folder, and it throws through CannotWrite when that fails.
QString TKELT2LIBPDFPrinter::ChooseFileName() {
  if (!FPDFFileName.isEmpty()) {
    QString name = FPDFFileName;
    // The suffix test ignores case, so "a.pdf" stays as it is, while "a.v2" becomes "a.v2.PDF".
    if (QFileInfo(name).suffix().toUpper() != QStringLiteral("PDF")) name += QStringLiteral(".PDF");
    // A name that brings its own path is used where it points, whatever the folder settings say.
    if (!name.contains(u'/')) name = OutputFolder() + name;
    const QString dir = QFileInfo(name).path();
    // Unlike mkpath further down, mkdir makes one level, so the parent folder must already exist.
    if (!QFileInfo::exists(dir) && !QDir().mkdir(dir)) CannotWrite(name);
    // Replaced before the search for a free name, so that the test below sees the name really
    // used. The folder part is left as it is.
    if (SendEmail) {
      QString file = QFileInfo(name).fileName();
      for (QChar c : {u',', u':', u';', u'\\'}) file.replace(c, u'_');
      name = dir + u'/' + file;
    }
    // If "A.PDF" exists, the first round cuts the suffix and tries "A(1).PDF"; the next turns
    // "(1).PDF" into "(2).PDF", and so on until the name is free.
    for (int attempt = 0; QFileInfo::exists(name); ++attempt) {
      if (attempt == 0) {
        name = name.left(name.size() - QFileInfo(name).suffix().size() - 1) +
               QStringLiteral("(1).PDF");
      } else {
        const QString from = QStringLiteral("(%1).PDF").arg(attempt);
        const qsizetype at = name.indexOf(from);
        if (at < 0) break;
        name.replace(at, from.size(), QStringLiteral("(%1).PDF").arg(attempt + 1));
      }
    }
    return name;
  }
  const QString folder = OutputFolder();
  const QDateTime now = Now ? Now() : QDateTime::currentDateTime();
  QString stamp = now.toString(QStringLiteral("dd-MM-yyyy hh:mm"));
  // A colon is not allowed in file names on some file systems, so the time part " 14:07" becomes
  // "g14m07".
  stamp.replace(u':', u'm').replace(u' ', u'g');
  QString name;
  int counter = 0;
  // The stamp is exact to the minute, so a second file within the same minute needs a counter. The
  // first name has none and the next ends in "(2)".
  do {
    ++counter;
    name = folder + (counter == 1 ? QStringLiteral("PDFFormul_%1.PDF").arg(stamp)
                                  : QStringLiteral("PDFFormul_%1(%2).PDF").arg(stamp).arg(counter));
    name = QFileInfo(name).absoluteFilePath();
  } while (QFileInfo::exists(name));
  if (!QDir().mkpath(QFileInfo(name).path())) CannotWrite(name);
  return name;
}

// Runs at the start of every page. The painter lives through the whole document, so the transform
// and clipping left by the previous page must go first, or the margin offsets would add up from
// page to page.
void TKELT2LIBPDFPrinter::StartPage() {
  const TPrinterMargins m = PrinterMargins();
  auto px = [](int v, int dpi) { return RoundEven(v / 2540.0 * dpi); };
  FPainter->resetTransform();
  FPainter->setClipping(false);
  // At 96 dpi a margin of 500 is 500 / 2540 * 96 = 18.9, rounded to 19 pixels.
  FPainter->translate(px(m.LeftMarg, m.lpx), px(m.TopMarg, m.lpy));
  // The clip size is the difference of two rounded edges, so the right edge falls on its own
  // rounded pixel. For a sheet of 21000 with margins of 500 at 96 dpi it is 775 - 19 = 756 pixels
  // wide.
  FPainter->setClipRect(QRect(0, 0, px(m.sheetWidth - m.RightMarg, m.lpx) - px(m.LeftMarg, m.lpx),
                              px(m.sheetHeight - m.BottomMarg, m.lpy) - px(m.TopMarg, m.lpy)));
}

QPainter* TKELT2LIBPDFPrinter::Canvas() { return FPainter.get(); }

// A job still open must be closed with EndDoc first, because the printer and painter are replaced
// here.
void TKELT2LIBPDFPrinter::BeginDoc() {
  const TPrinterMargins m = PrinterMargins();
  // Must come before ChooseFileName, which may create the new job's folder; released afterwards,
  // that new folder would be the one to go.
  ReleaseTempFolder();
  FLastFileName = ChooseFileName();
  FPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  FPrinter->setOutputFormat(QPrinter::PdfFormat);
  FPrinter->setOutputFileName(FLastFileName);
  // The same resolution that StartPage uses to turn margins into pixels; a different one would
  // shift and scale the page.
  FPrinter->setResolution(m.lpx);
  // Puts the origin at the paper's corner. StartPage adds the margins itself, so they must not be
  // applied twice.
  FPrinter->setFullPage(true);
  FPrinter->setDocName(FTitle);
  FPrinter->setCreator(QGuiApplication::applicationDisplayName());
  // The orientation stays Portrait even for a landscape page, because PrinterMargins has already
  // exchanged width and height: a sheet of 29700 x 21000 is passed as 297 x 210 mm.
  FPrinter->setPageLayout(QPageLayout(
      QPageSize(QSizeF(m.sheetWidth / 100.0, m.sheetHeight / 100.0), QPageSize::Millimeter),
      QPageLayout::Portrait, QMarginsF()));
  FPainter = std::make_unique<QPainter>();
  // A file that cannot be created (a folder without the right to write, a
  // full disk) is the caller's to report; no page is drawn on nothing.
  if (!FPainter->begin(FPrinter.get())) {
    FPainter.reset();
    FPrinter.reset();
    CannotWrite(FLastFileName);
  }
  // Set once the file is really open, so that EndDoc after a failed start does not hand on a file
  // that was not written.
  FPrinting = true;
  StartPage();
}

void TKELT2LIBPDFPrinter::NewPage() {
  FPrinter->newPage();
  StartPage();
}

// The painter ends and the printer is freed first, which completes and closes the PDF. The
// producer is then written before the file is handed on, because a viewer or mail program must get
// the final content. FPrinting falls last, so Printing() is still true while HandOnFile shows its
// messages.
void TKELT2LIBPDFPrinter::EndDoc() {
  const bool wasPrinting = FPrinting;
  if (FPainter && FPainter->isActive()) {
    FPainter->setClipping(false);
    FPainter->end();
  }
  FPainter.reset();
  FPrinter.reset();
  if (wasPrinting) NameTheProducer();
  if (wasPrinting) HandOnFile();
  FPrinting = false;
}

void TKELT2LIBPDFPrinter::NameTheProducer() {
  // Qt's writer names itself as the file's producer; the file is this
  // program's, as its own export says. Without qpdf the file stays as Qt
  // wrote it: a name is not worth the document.
  const QString file = FLastFileName;
  if (file.isEmpty() || !QFileInfo::exists(file)) return;
  const vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  TPdfDocumentInfo document;
  // The producer reads as product name, space, version, trimmed in case one of them is empty. If
  // nothing is left the application's display name is used, and without that the file is not
  // touched.
  if (info) {
    document.Author = info->GetCompanyName();
    document.Producer = (info->GetProductName() + u' ' + info->GetProductVersion()).trimmed();
  }
  if (document.Producer.isEmpty()) document.Producer = QGuiApplication::applicationDisplayName();
  if (document.Producer.isEmpty()) return;
  // The changed copy is made in a separate folder, so a failure on the way leaves the finished
  // document as it was.
  TPrivateTempFolder work;
  const QString finished = work.CreateFile(QStringLiteral("gotowy.pdf"));
  if (finished.isEmpty() || !FinishPdf(file, finished, {}, document)) return;
  QFile in(finished);
  // QSaveFile collects the data beside the target and replaces it at commit, so a failed write
  // does not leave half a PDF under the real name.
  QSaveFile out(file);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return;
  out.write(in.readAll());
  out.commit();
}

// Returns an empty name when no keeping folder is set or it cannot be created; HandOnFile then
// treats the file as lost.
QString TKELT2LIBPDFPrinter::KeepFile(const QString& file) {
  QString folder = KeepFolder;
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  folder = IncludeTrailingBackslashEx(folder);
  const QFileInfo info(file);
  QString name = folder + info.fileName();
  // Looks for a free name: "A.PDF", then "A(1).PDF", "A(2).PDF". Links are tested apart because
  // exists() is false for a link whose target is missing, though its name is taken.
  for (int n = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = folder + info.completeBaseName() + QStringLiteral("(%1).").arg(n) + info.suffix();
  // A rename within one file system, else a copy: the file must be whole
  // where it is said to be before the temporary one goes.
  if (!QFile::rename(file, name)) {
    if (!QFile::copy(file, name)) {
      // Clears away a partial copy; the original is still in the temporary folder.
      QFile::remove(name);
      return {};
    }
    QFile::remove(file);
  }
  return name;
}

// Runs in a fixed order: move the file if needed, open or show it, tell the user, then mail it.
// Each later step uses the path the move produced.
void TKELT2LIBPDFPrinter::HandOnFile() {
  QString file = FLastFileName;
  if (file.isEmpty() || !QFileInfo::exists(file)) return;
  // A file in the private temporary folder goes when the program ends. One
  // the user asked to see is first moved to where the user keeps returns
  // and named there: whether a viewer really took it cannot be known (a
  // desktop's stale default program starts and shows nothing), so it never
  // depends on that. Only a file written just to be mailed stays behind.
  const bool inTemp = FTempFolder && QFileInfo(file).absolutePath() ==
                                         QFileInfo(FTempFolder->Path()).absoluteFilePath();
  // The same condition by which UsesTempFolder sends a mail-only file to the temporary folder.
  const bool onlyForMail = SendEmail && !AutoLaunch && !OpenFolderAfterSave;
  bool moved = false;
  bool lost = false;
  if (inTemp && !onlyForMail) {
    const QString kept = KeepFile(file);
    if (kept.isEmpty()) {
      lost = true;
    } else {
      // Both names change together, so LastFileName(), the viewer and the mail attachment all
      // point to the new place.
      FLastFileName = file = kept;
      moved = true;
    }
  }
  // The desktop's programs get the file name as one argument, never
  // through a command line that a shell would read.
  // The desktop may have no program for it: the user is told where the file
  // is rather than left waiting for a window that never comes.
  QStringList failures;
  if (AutoLaunch && !ShellService().Open(file, QString()))
    failures << QStringLiteral(
        "Nie udało się otworzyć pliku PDF: na tym komputerze nie ma programu, "
        "który go pokaże.");
  if (OpenFolderAfterSave && !ShellService().ShowInFileManager(file))
    failures << QStringLiteral(
        "Nie udało się pokazać folderu z plikiem PDF: na tym komputerze nie ma "
        "menedżera plików, który go otworzy.");
  // The blank entry makes the loop run once when there is no failure to tell, so the user still
  // learns where a moved file went or that it could not be kept. Two failures give two messages,
  // each with the path; a file written straight to its folder and opened without trouble gives
  // none.
  if ((moved || lost) && failures.isEmpty()) failures << QString();
  for (QString what : failures) {
    if (!what.isEmpty()) what += u'\n';
    DialogService().MessageBox(
        nullptr,
        what + (lost ? QStringLiteral("Nie udało się zachować pliku PDF - zostanie usunięty po "
                                      "zamknięciu programu: \"%1\".")
                     : QStringLiteral("Plik zapisano jako \"%1\"."))
                   .arg(QDir::toNativeSeparators(file)),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
  }
  // One that could not be kept stays at least while the program runs.
  FHandedOn = lost;
  if (SendEmail) {
    TMailMessage message;
    message.subject = FTitle;
    message.body = QStringLiteral("To jest plik PDF z formularzem utworzony programem \"%1\".")
                       .arg(QGuiApplication::applicationDisplayName());
    message.attachments << file;
    message.show_dialog = true;
    MailService().Send(message);
    // The mail program will read the file after this call, so ReleaseTempFolder must keep the
    // folder until the program ends.
    if (MailService().ReadsAttachmentsLater()) FHandedOn = true;
    // A file written only to be mailed is not needed once the mail has it;
    // one the user placed elsewhere stays.
    const bool ours = FTempFolder && QFileInfo(file).absolutePath() ==
                                         QFileInfo(FTempFolder->Path()).absoluteFilePath();
    if (ours && !AutoLaunch && !OpenFolderAfterSave && !MailService().ReadsAttachmentsLater())
      QFile::remove(file);
  }
}

// Loads the current settings into the window and takes them back when it is accepted. After a
// cancel the settings stay as they were, except that FUsePrinter may have been cleared while the
// window was being filled.
bool TKELT2LIBPDFPrinter::SetupDialogExecute(QWidget* handle) {
  TPDFPrinterSetupForm form(handle);
  if (FUsePrinter) {
    form.SetUsePrinter(true);
    TKELT2LIBPrinter* printer = form.Printer();
    // The printer is chosen first, since DriverID depends on it. The stored device data is applied
    // when the driver matches, and the orientation comes last because the data carries one of its
    // own.
    printer->SetID(FPrinterID);
    if (printer->DriverID() == FPrinterDriverID) printer->SetPrinterData(FPrinterData);
    printer->SetOrientation(FOrientation);
    form.UpdateControls();
    // A printer that tells no page falls back to a page setting of our own.
    if (!form.UsePrinter()) FUsePrinter = false;
  }
  if (!FUsePrinter && FPageSetting.sheetWidth > 0) {
    // The window works in whole millimetres, so a margin of 1050 is shown as 10 and comes back as
    // 1000 if accepted.
    form.SetSheet(FPageSetting.sheetWidth / 100, FPageSetting.sheetHeight / 100,
                  FPageSetting.LeftMarg / 100, FPageSetting.TopMarg / 100,
                  FPageSetting.RightMarg / 100, FPageSetting.BottomMarg / 100);
    form.SetUsePrinter(false);
  }
  form.SetAutoLaunch(AutoLaunch);
  form.SetTempFolder(TempFolderPDF);
  form.SetFolder(FolderPDF);
  form.SetOpenFolder(OpenFolderAfterSave);
  form.SetSendEmail(SendEmail);
  if (!form.Execute(handle)) return false;
  FUsePrinter = form.UsePrinter();
  if (FUsePrinter) {
    SetSourcePrinter(form.Printer());
  } else {
    const TPDFPrinterSetupForm::TSheet sheet = form.Sheet();
    // No source printer means no printer resolution to remember; PrinterMargins uses the screen's.
    FPageSetting.lpx = 0;
    FPageSetting.lpy = 0;
    FPageSetting.sheetWidth = sheet.width * 100;
    FPageSetting.sheetHeight = sheet.height * 100;
    FPageSetting.LeftMarg = sheet.left * 100;
    FPageSetting.TopMarg = sheet.top * 100;
    FPageSetting.RightMarg = sheet.right * 100;
    FPageSetting.BottomMarg = sheet.bottom * 100;
  }
  AutoLaunch = form.AutoLaunch();
  TempFolderPDF = form.TempFolder();
  FolderPDF = form.Folder();
  SendEmail = form.SendEmail();
  OpenFolderAfterSave = form.OpenFolder();
  FFileNameMask.clear();
  // FPageSetting was changed directly above, without SetPageSetting, so the cache has to be
  // cleared here.
  FMargins = {};
  return true;
}

// ---------------------------------------------------------- settings text

QByteArray TKELT2LIBPDFPrinter::PrinterData() {
  // The settings become lines of key=value, joined by CR LF and written as hex. With a source
  // printer, a comma and that printer's own hex data follow. Hex has no comma, so SetPrinterData
  // can split at the first one.
  const TPrinterMargins& s = FPageSetting;
  QStringList lines;
  // An empty value is left out, which reads back the same, since a missing key gives an empty
  // text.
  auto add = [&lines](const QString& key, const QString& value) {
    if (!value.isEmpty()) lines << key + u'=' + value;
  };
  auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  add(QStringLiteral("lpx"), QString::number(s.lpx));
  add(QStringLiteral("lpy"), QString::number(s.lpy));
  add(QStringLiteral("Width"), QString::number(s.sheetWidth));
  add(QStringLiteral("Height"), QString::number(s.sheetHeight));
  add(QStringLiteral("MargLeft"), QString::number(s.LeftMarg));
  add(QStringLiteral("MargTop"), QString::number(s.TopMarg));
  add(QStringLiteral("MargRight"), QString::number(s.RightMarg));
  add(QStringLiteral("MargBottom"), QString::number(s.BottomMarg));
  add(QStringLiteral("AutoLaunch"), flag(AutoLaunch));
  add(QStringLiteral("OpenFolder"), flag(OpenFolderAfterSave));
  add(QStringLiteral("SendEmail"), flag(SendEmail));
  // Written for landscape alone; a missing key is read as portrait.
  if (FOrientation == TPrinterOrientation::poLandscape)
    add(QStringLiteral("Orientation"), QStringLiteral("1"));
  add(QStringLiteral("TempFolder"), flag(TempFolderPDF));
  add(QStringLiteral("FolderPDF"), FolderPDF);
  add(QStringLiteral("FileNameMask"), FFileNameMask);
  if (FUsePrinter) {
    add(QStringLiteral("UsePrinter"), QStringLiteral("1"));
    add(QStringLiteral("PrinterID"), FPrinterID);
    add(QStringLiteral("PrinterDriverID"), FPrinterDriverID);
  }
  QByteArray result = StrToUtf8Hex(lines.join(QStringLiteral("\r\n")));
  if (FUsePrinter) result += ',' + FPrinterData;
  return result;
}

// Reads what PrinterData wrote. A missing number keeps its current value, while a missing flag or
// text is reset to its default, so old settings do not linger there.
void TKELT2LIBPDFPrinter::SetPrinterData(const QByteArray& value) {
  const qsizetype comma = value.indexOf(',');
  const QStringList lines =
      Utf8HexToStr(comma < 0 ? value : value.left(comma)).split(QStringLiteral("\r\n"));
  // The first line with the key wins, letter case ignored. The line is split at its first '=', so
  // a folder such as "/a=b" comes back whole. `present` tells a missing key from an empty value.
  auto find = [&lines](const QString& key, bool* present = nullptr) {
    for (const QString& line : lines) {
      const qsizetype eq = line.indexOf(u'=');
      if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0) {
        if (present) *present = true;
        return line.mid(eq + 1);
      }
    }
    if (present) *present = false;
    return QString();
  };
  auto number = [&find](const QString& key, std::int32_t& target) {
    bool ok = false;
    const int v = find(key).toInt(&ok);
    if (ok) target = v;
  };
  FOrientation = find(QStringLiteral("Orientation")) == QStringLiteral("1")
                     ? TPrinterOrientation::poLandscape
                     : TPrinterOrientation::poPortrait;
  number(QStringLiteral("lpx"), FPageSetting.lpx);
  number(QStringLiteral("lpy"), FPageSetting.lpy);
  number(QStringLiteral("Width"), FPageSetting.sheetWidth);
  number(QStringLiteral("Height"), FPageSetting.sheetHeight);
  number(QStringLiteral("MargLeft"), FPageSetting.LeftMarg);
  number(QStringLiteral("MargTop"), FPageSetting.TopMarg);
  number(QStringLiteral("MargRight"), FPageSetting.RightMarg);
  number(QStringLiteral("MargBottom"), FPageSetting.BottomMarg);
  AutoLaunch = find(QStringLiteral("AutoLaunch")) == QStringLiteral("1");
  SendEmail = find(QStringLiteral("SendEmail")) == QStringLiteral("1");
  bool present = false;
  const QString temp = find(QStringLiteral("TempFolder"), &present);
  // A missing key counts as yes here and for OpenFolder below, the same as the defaults in the
  // class; AutoLaunch and SendEmail count as no.
  TempFolderPDF = !present || temp == QStringLiteral("1");
  const QString open = find(QStringLiteral("OpenFolder"), &present);
  OpenFolderAfterSave = !present || open == QStringLiteral("1");
  FolderPDF = find(QStringLiteral("FolderPDF"));
  FFileNameMask = find(QStringLiteral("FileNameMask"));
  FUsePrinter = find(QStringLiteral("UsePrinter")) == QStringLiteral("1");
  if (FUsePrinter) {
    FPrinterID = find(QStringLiteral("PrinterID"));
    FPrinterDriverID = find(QStringLiteral("PrinterDriverID"));
    // Kept as it came, still in hex, until the settings window gives it to a printer with the same
    // driver ID.
    if (comma >= 0) FPrinterData = value.mid(comma + 1);
  }
  FMargins = {};
}

// ---------------------------------------------------------- class names

namespace {

// Gives each class a plain function of one type, so that a table can hold them. The object comes
// back with no reference counted; the caller takes the first one.
template <typename T>
TKELT2LIBCustomPrinter* MakePrinter() {
  return new T;
}

struct TPrinterClassEntry {
  const char* Name;
  TKELT2LIBPrinterClass Make;
};

// The names are stored in print profiles, so changing one would make existing profiles unreadable.
// They must agree with those returned by PrinterClassName.
const TPrinterClassEntry kPrinterClasses[] = {
    {"TKELT2LIBPrinter", &MakePrinter<TKELT2LIBPrinter>},
    {"TKELT2LIBPDFPrinter", &MakePrinter<TKELT2LIBPDFPrinter>},
};

}  // namespace

// The result has to be checked for null before it is called, as the name may match no entry.
TKELT2LIBPrinterClass FindPrinterClass(const QString& className) {
  for (const TPrinterClassEntry& entry : kPrinterClasses)
    if (className.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) return entry.Make;
  return nullptr;
}

// A new printer class needs a test here as well as an entry in kPrinterClasses; without it the
// name comes back empty. A class derived from one of these two would have to be tested before its
// parent.
QString PrinterClassName(const TKELT2LIBCustomPrinter& printer) {
  if (dynamic_cast<const TKELT2LIBPDFPrinter*>(&printer))
    return QStringLiteral("TKELT2LIBPDFPrinter");
  if (dynamic_cast<const TKELT2LIBPrinter*>(&printer)) return QStringLiteral("TKELT2LIBPrinter");
  return {};
}

}  // namespace app
